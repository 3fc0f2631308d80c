#include "ProgramStart.h"

#include "ConfigFile.h"
#include "Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <functional>

#ifdef RQ817_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace rq817 {
namespace {

QString usage()
{
    return QCoreApplication::translate(
        "ProgramStart",
        "Usage: rq817-config [--help] [--version] [--lang LANGUAGE] [FILE]\n"
        "\n"
        "Configures the RQ817 APRS tracker over its serial cable: pick the port, click\n"
        "Read Config and restart the tracker, change what you need, click Write Config.\n"
        "\n"
        "  FILE       a settings file to show at start, ready for Write Config\n"
        "  --help     show this text and exit\n"
        "  --version  show the program's version and exit\n"
        "  --lang     the language to speak (en, de, es, ja, pt_BR, ru, zh_CN), remembered\n"
        "             from the window's Language menu otherwise\n"
        "\n"
        "rq817ctl does the same from the command line; rq817-sim is a stand-in tracker\n"
        "on a pseudo-terminal for trying either without one.\n");
}

// The help in the language the window would speak, before there is a display: a
// core application object is enough for the translation.
void printInStartLanguage(const QStringList &arguments, FILE *stream,
                          const std::function<QString()> &text)
{
    int argc = 1;
    char name[] = "rq817-config";
    char *argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    installStartLanguage(arguments, preferencesFilePath(), QLocale::system().uiLanguages());
    std::fputs(text().toLocal8Bit().constData(), stream);
}

// A mistake in the arguments, said as the help is.
void printMistake(const QStringList &arguments, const std::function<QString()> &text)
{
    printInStartLanguage(arguments, stderr,
                         [&text] { return QStringLiteral("rq817-config: ") + text() + '\n'; });
}

QtMessageHandler previousHandler = nullptr;

// Qt says why in several warnings before it gives up; the user gets one line. It stays
// English: it is said while the application object is being made, before any language
// can be installed.
void onStartMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "rq817-config: no display could be opened (is DISPLAY or "
                             "WAYLAND_DISPLAY set to a running desktop?)\n");
        std::fflush(stderr);
        std::_Exit(1);
    }
    const QLatin1String category(context.category ? context.category : "");
    if (category.startsWith(QLatin1String("qt.qpa")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

// "--lang de" takes the next argument as its value, "--lang=de" carries it.
bool isLanguageOption(const QString &argument)
{
    return argument == QLatin1String("--lang") || argument.startsWith(QLatin1String("--lang="));
}

// The arguments that are not --lang and its value.
QStringList withoutLanguage(const QStringList &arguments)
{
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--"))
            return rest + arguments.mid(i);
        if (arguments.at(i) == QLatin1String("--lang"))
            ++i;
        else if (!isLanguageOption(arguments.at(i)))
            rest << arguments.at(i);
    }
    return rest;
}

} // namespace

std::optional<int> answerCommandLine(const QStringList &givenArguments)
{
    // Refused here, where no display is needed yet; the translation is installed
    // once the application object stands.
    if (const auto language = languageArgument(givenArguments);
        language && !languageOfOption(*language)) {
        // In the language that would otherwise have been spoken.
        printMistake(givenArguments, [&language] { return unknownLanguageText(*language); });
        return 2;
    }
    if (givenArguments.endsWith(QStringLiteral("--lang")) &&
        !givenArguments.contains(QStringLiteral("--"))) {
        printMistake(givenArguments, [] {
            return QCoreApplication::translate("ProgramStart",
                                               "--lang needs a language; see rq817-config --help");
        });
        return 2;
    }
    const QStringList arguments = withoutLanguage(givenArguments);
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            printInStartLanguage(givenArguments, stdout, usage);
            return 0;
        }
        if (argument == QLatin1String("--version")) {
            std::printf("%s\n", qPrintable(programNameAndVersion()));
            return 0;
        }
    }
    // Qt's own options (-platform, -style ...) are for QApplication to take.
    for (const QString &argument : arguments.mid(1)) {
        if (argument.startsWith(QLatin1String("--"))) {
            printMistake(givenArguments, [&argument] {
                return QCoreApplication::translate("ProgramStart",
                                                   "unknown option %1; see rq817-config --help")
                    .arg(argument);
            });
            return 2;
        }
    }
    return std::nullopt;
}

std::variant<QString, int> fileToOpen(const QStringList &arguments)
{
    QStringList files;
    for (const QString &argument : withoutLanguage(arguments).mid(1)) {
        if (!argument.startsWith(QLatin1Char('-')))
            files << argument;
    }
    if (files.size() > 1) {
        std::fprintf(
            stderr, "rq817-config: %s\n",
            qPrintable(QCoreApplication::translate(
                "ProgramStart", "give one settings file at most; see rq817-config --help")));
        return 2;
    }
    return files.value(0);
}

void endPlainlyWithoutDisplay()
{
    previousHandler = qInstallMessageHandler(onStartMessage);
}

void displayReached()
{
    qInstallMessageHandler(previousHandler);
}

std::future<void> loadFontConfiguration()
{
#ifdef RQ817_HAVE_FONTCONFIG
    return std::async(std::launch::async, [] { FcInit(); });
#else
    // No Fontconfig to begin early: Qt finds the system's fonts its own way.
    std::promise<void> nothingToLoad;
    nothingToLoad.set_value();
    return nothingToLoad.get_future();
#endif
}

} // namespace rq817
