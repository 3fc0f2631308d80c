// The window program as a user starts it from a shell, with no display at all.
#include "Language.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Finished
{
    int status;
    QProcess::ExitStatus how;
    QString out;
    QString err;
};

Finished runWithoutDisplay(const QStringList &arguments, const QString &platform = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    // A language the user chose in the window is not this test's.
    const QTemporaryDir config;
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    if (!platform.isEmpty()) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
    }
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(RQ817_PROGRAM), arguments);
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), p.exitStatus(), QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

TEST(Program, HelpAndVersionNeedNoDisplay)
{
    const Finished help = runWithoutDisplay({QStringLiteral("--help")});
    EXPECT_EQ(help.how, QProcess::NormalExit);
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(QLatin1String("Usage: rq817-config"))) << qPrintable(help.out);
    EXPECT_TRUE(help.err.isEmpty()) << qPrintable(help.err);

    const Finished version = runWithoutDisplay({QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QStringLiteral("rq817-config " RQ817_VERSION "\n"));
}

TEST(Program, WithoutADisplayItSaysSoInOneLine)
{
    // No display named at all, and one named that is not there.
    for (const QString &platform : {QString(), QStringLiteral("xcb")}) {
        const Finished run = runWithoutDisplay({}, platform);
        EXPECT_EQ(run.how, QProcess::NormalExit) << "no abort";
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << qPrintable(run.err);
        EXPECT_TRUE(run.err.startsWith(QLatin1String("rq817-config: no display")))
            << qPrintable(run.err);
    }
}

TEST(Program, AnUnknownOptionIsAUsageError)
{
    const Finished run = runWithoutDisplay({QStringLiteral("--frobnicate")});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(QLatin1String("--frobnicate"))) << qPrintable(run.err);
}

// Qt takes its own options (and their values) first: only what is left counts as files.
TEST(Program, MoreThanOneFileIsAUsageError)
{
    const Finished run =
        runWithoutDisplay({QStringLiteral("-platform"), QStringLiteral("offscreen"),
                           QStringLiteral("a.rq817.json"), QStringLiteral("b.rq817.json")},
                          QStringLiteral("offscreen"));
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(QLatin1String("rq817-config: give one settings file")))
        << qPrintable(run.err);
}

TEST(Program, LangChoosesTheLanguageItSpeaks)
{
    const QStringList twoFiles{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                               QStringLiteral("a.rq817.json"), QStringLiteral("b.rq817.json")};
    const Finished german =
        runWithoutDisplay(QStringList{QStringLiteral("--lang"), QStringLiteral("de")} + twoFiles,
                          QStringLiteral("offscreen"));
    EXPECT_EQ(german.status, 2);
    EXPECT_TRUE(german.err.contains(QStringLiteral("höchstens eine Einstellungsdatei")))
        << qPrintable(german.err);

    // Given as --lang=en, English: the texts as written.
    const Finished english = runWithoutDisplay(QStringList{QStringLiteral("--lang=en")} + twoFiles,
                                               QStringLiteral("offscreen"));
    EXPECT_TRUE(english.err.contains(QLatin1String("rq817-config: give one settings file")))
        << qPrintable(english.err);
}

// The help is made before there is a display, in the language chosen.
TEST(Program, TheHelpSpeaksTheLanguageOfLang)
{
    const Finished help =
        runWithoutDisplay({QStringLiteral("--lang=de"), QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Aufruf: rq817-config")))
        << qPrintable(help.out);
}

// Refused before any display is needed, naming the languages there are.
TEST(Program, AnUnknownLanguageIsAUsageError)
{
    const Finished run = runWithoutDisplay({QStringLiteral("--lang"), QStringLiteral("xx")});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(QLatin1String("xx"))) << qPrintable(run.err);
    EXPECT_TRUE(run.err.contains(QLatin1String("zh_CN"))) << qPrintable(run.err);
    EXPECT_EQ(runWithoutDisplay({QStringLiteral("--lang")}).status, 2);

    // A language there is no translation of is English, as the system's would be.
    const Finished french =
        runWithoutDisplay({QStringLiteral("--lang=fr"), QStringLiteral("--help")});
    EXPECT_EQ(french.status, 0);
    EXPECT_TRUE(french.out.startsWith(QStringLiteral("Usage: rq817-config")))
        << qPrintable(french.out);
}

// A mistake in the arguments is said in the language the program would speak, and in
// English as it always was.
TEST(Program, ArgumentMistakesSpeakTheLanguageOfLang)
{
    const struct
    {
        QStringList arguments;
        const char *english;
    } cases[] = {
        {{"--frob"}, "rq817-config: unknown option --frob; see rq817-config --help\n"},
        {{"--lang"}, "rq817-config: --lang needs a language; see rq817-config --help\n"},
    };
    for (const auto &c : cases) {
        const Finished english = runWithoutDisplay(QStringList{"--lang=en"} + c.arguments);
        EXPECT_EQ(english.status, 2);
        EXPECT_EQ(english.err, QLatin1String(c.english));
    }

    const Finished german = runWithoutDisplay({"--lang=de", "--frob"});
    ASSERT_TRUE(rq817::installLanguage(QStringLiteral("de")));
    EXPECT_EQ(german.err, QStringLiteral("rq817-config: ") +
                              QCoreApplication::translate(
                                  "ProgramStart", "unknown option %1; see rq817-config --help")
                                  .arg(QStringLiteral("--frob")) +
                              QLatin1Char('\n'));
    rq817::installLanguage(rq817::SourceLanguage);
}

} // namespace
