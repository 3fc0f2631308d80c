// rq817ctl in the user's language: --lang, else the system's locale; English, the
// language the texts are written in, is printed exactly as written.
#include "CtlFixture.h"
#include "ExitStatus.h"
#include "Language.h"
#include "TempSettings.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace rq817;
using namespace rq817::test;

namespace {

class CtlLanguage : public ::testing::Test
{
protected:
    TempSettings environment; // holds the preferences file too

    // rq817ctl on a system whose locale is `locale` (LANG; LC_ALL and LANGUAGE unset).
    static Ended ctl(const QString &locale, const QStringList &arguments)
    {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.remove(QStringLiteral("LC_ALL"));
        variables.remove(QStringLiteral("LC_MESSAGES"));
        variables.remove(QStringLiteral("LANGUAGE"));
        variables.insert(QStringLiteral("LANG"), locale);
        QProcess process;
        process.setProcessEnvironment(variables);
        process.start(QStringLiteral(RQ817CTL), arguments);
        return finished(process);
    }
};

const QString EnglishExitStatuses =
    QStringLiteral("Exit status:\n"
                   "  0    success\n"
                   "  1    diff: the files differ; symbols: no symbol matches the words\n");

TEST_F(CtlLanguage, EnglishIsTheHelpAsWrittenWhateverChoseIt)
{
    const Ended c = ctl(QStringLiteral("C"), {QStringLiteral("--help")});
    ASSERT_EQ(c.status, 0) << c.err.toStdString();
    EXPECT_TRUE(c.out.contains(QStringLiteral("\n\nCommands:\n  ports               the ports "
                                              "COM1 to COM16, their devices, and whether they "
                                              "can be\n")))
        << c.out.toStdString();
    EXPECT_TRUE(c.out.contains(EnglishExitStatuses)) << c.out.toStdString();
    EXPECT_TRUE(c.out.contains(QStringLiteral("\nOptions:\n"))) << c.out.toStdString();

    const struct
    {
        const char *locale;
        QStringList arguments;
    } sameAsC[] = {
        {"en_US.UTF-8", {"--help"}},
        {"fr_FR.UTF-8", {"--help"}}, // no translation: English
        {"zh_TW.UTF-8", {"--help"}}, // traditional characters: no translation either
        {"de_DE.UTF-8", {"--lang", "en", "--help"}},
        {"de_DE.UTF-8", {"--help", "--lang=C"}},
    };
    for (const auto &other : sameAsC) {
        const Ended run = ctl(QString::fromLatin1(other.locale), other.arguments);
        EXPECT_EQ(run.status, 0) << other.locale;
        EXPECT_EQ(run.out, c.out) << other.locale << ' ' << other.arguments.join(' ').toStdString();
    }
}

TEST_F(CtlLanguage, TheHelpAndTheMessagesAreInTheLanguageChosen)
{
    const Ended byOption = ctl(QStringLiteral("C"), {"--lang", "de", "--help"});
    ASSERT_EQ(byOption.status, 0) << byOption.err.toStdString();
    EXPECT_TRUE(byOption.out.contains(QStringLiteral("\nBefehle:\n")))
        << byOption.out.toStdString();
    EXPECT_TRUE(byOption.out.contains(QStringLiteral("Exit-Status:\n  0    Erfolg\n")))
        << byOption.out.toStdString();
    EXPECT_FALSE(byOption.out.contains(EnglishExitStatuses));
    // Option names, commands and their placeholders stay as they are typed.
    EXPECT_TRUE(
        byOption.out.contains(QStringLiteral("  write FILE [--set NAME=VALUE]... [--verify]\n")));
    EXPECT_TRUE(byOption.out.contains(QStringLiteral("--lang <language>")));

    // Qt's own texts, the frame of the help and the parser's errors, are German too.
    EXPECT_TRUE(byOption.out.contains(QStringLiteral("\nOptionen:\n")))
        << byOption.out.toStdString();
    const Ended missingValue = ctl(QStringLiteral("C"), {"--lang", "de", "read", "--port"});
    EXPECT_EQ(missingValue.err, QStringLiteral("rq817ctl: Nach '--port' fehlt der Wert.\n"
                                               "Siehe rq817ctl --help.\n"));

    const Ended bySystem = ctl(QStringLiteral("de_DE.UTF-8"), {"--help"});
    EXPECT_EQ(bySystem.out, byOption.out);

    const Ended usage = ctl(QStringLiteral("de_AT.UTF-8"), {"nonsense"});
    EXPECT_EQ(usage.status, static_cast<int>(ExitStatus::Usage));
    EXPECT_EQ(usage.err,
              QStringLiteral("rq817ctl: „nonsense“ ist kein Befehl.\nSiehe rq817ctl --help.\n"));

    const Ended chinese = ctl(QStringLiteral("C"), {"--lang", "zh_CN", "frobnicate"});
    EXPECT_EQ(chinese.err,
              QStringLiteral("rq817ctl: “frobnicate”不是命令。\n请参阅 rq817ctl --help。\n"));
}

// What scripts read is the same in every language: the values of the tables, the
// field names, the settings files.
TEST_F(CtlLanguage, WhatScriptsReadIsNotTranslated)
{
    for (const QStringList &arguments :
         {QStringList{"fields"}, QStringList{"defaults"}, QStringList{"symbols", "car"}}) {
        const Ended english = ctl(QStringLiteral("C"), arguments);
        const Ended chinese = ctl(QStringLiteral("zh_CN.UTF-8"), arguments);
        ASSERT_EQ(english.status, 0) << english.err.toStdString();
        EXPECT_EQ(chinese.status, 0);
        if (arguments.first() == QLatin1String("defaults")) {
            // Saved now, in either: only the time may differ.
            const auto undated = [](QString text) {
                return text.remove(QRegularExpression(QStringLiteral("\"saved\": \"[^\"]*\"")));
            };
            EXPECT_EQ(undated(chinese.out), undated(english.out));
            continue;
        }
        // The field names and values; only the sentences of the shortcuts are words.
        const QStringList englishLines = english.out.split(QLatin1Char('\n'));
        const QStringList chineseLines = chinese.out.split(QLatin1Char('\n'));
        ASSERT_EQ(chineseLines.size(), englishLines.size());
        for (int i = 0; i < englishLines.size(); ++i)
            EXPECT_EQ(chineseLines[i].section(QLatin1Char(' '), 0, 0),
                      englishLines[i].section(QLatin1Char(' '), 0, 0));
    }
}

TEST_F(CtlLanguage, ANameThatIsNoLanguageIsAUsageErrorThatNamesTheLanguages)
{
    for (const char *name : {"xx", "klingon", ""}) {
        const Ended run = ctl(QStringLiteral("C"), {"--lang", name, "fields"});
        EXPECT_EQ(run.status, static_cast<int>(ExitStatus::Usage)) << name;
        EXPECT_TRUE(run.out.isEmpty()) << name;
        EXPECT_EQ(run.err, QStringLiteral("rq817ctl: there is no language \"%1\"; the languages "
                                          "are en, zh_CN, ru, de, es, pt_BR, ja.\n"
                                          "See rq817ctl --help.\n")
                               .arg(QString::fromLatin1(name)))
            << name;
    }
    // Said in the language that would have been spoken.
    const Ended german = ctl(QStringLiteral("de_DE.UTF-8"), {"--lang", "xx", "fields"});
    EXPECT_EQ(german.err, QStringLiteral("rq817ctl: es gibt keine Sprache „xx“; die Sprachen sind "
                                         "en, zh_CN, ru, de, es, pt_BR, ja.\n"
                                         "Siehe rq817ctl --help.\n"));
}

// A language there is no translation of is English, given as an option as in the
// environment.
TEST_F(CtlLanguage, AnOptionForALanguageWithoutATranslationSpeaksEnglish)
{
    const Ended english = ctl(QStringLiteral("C"), {"nonsense"});
    for (const char *name : {"fr", "fr_FR.UTF-8", "zh_TW"}) {
        const Ended run = ctl(QStringLiteral("de_DE.UTF-8"), {"--lang", name, "nonsense"});
        EXPECT_EQ(run.status, static_cast<int>(ExitStatus::Usage)) << name;
        EXPECT_EQ(run.err, english.err) << name;
    }
}

// The window's choice, kept in the preferences file, is the window's: rq817ctl follows
// --lang, then its environment, as a script expects.
TEST_F(CtlLanguage, TheWindowsChoiceIsNotRq817ctls)
{
    ASSERT_TRUE(rememberLanguage(preferencesFilePath(), QStringLiteral("zh_CN")));
    const Ended bySystem = ctl(QStringLiteral("de_DE.UTF-8"), {"nonsense"});
    EXPECT_EQ(bySystem.err,
              QStringLiteral("rq817ctl: „nonsense“ ist kein Befehl.\nSiehe rq817ctl --help.\n"));
    const Ended given = ctl(QStringLiteral("de_DE.UTF-8"), {"--lang", "en", "nonsense"});
    EXPECT_EQ(given.err, QStringLiteral("rq817ctl: \"nonsense\" is no command.\n"
                                        "See rq817ctl --help.\n"));
    const Ended c = ctl(QStringLiteral("C"), {"nonsense"});
    EXPECT_EQ(c.err, given.err);
}

} // namespace
