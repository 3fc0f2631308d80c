// The language the programs speak: chosen from --lang, the remembered choice and
// the system's, and installed so that texts are looked up in it.
#include "Language.h"
#include "QtPrinters.h"
#include "TempSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace rq817;
using namespace rq817::test;

namespace {

TEST(Language, NamesTakeTheFormsOfLocalesAndFallBackToATranslation)
{
    const struct
    {
        const char *name;
        std::optional<QString> language;
    } cases[] = {
        {"de", QStringLiteral("de")},
        {"de_AT", QStringLiteral("de")},
        {"de-DE", QStringLiteral("de")},
        {"de_DE.UTF-8", QStringLiteral("de")},
        {"zh_CN", QStringLiteral("zh_CN")},
        {"zh-cn", QStringLiteral("zh_CN")},
        {"zh", QStringLiteral("zh_CN")},
        {"zh_SG", QStringLiteral("zh_CN")},
        {"zh-Hans-CN", QStringLiteral("zh_CN")},
        // Traditional characters: the simplified ones are no translation for them.
        {"zh_TW", std::nullopt},
        {"zh-Hant", std::nullopt},
        {"pt", QStringLiteral("pt_BR")},
        {"pt_PT", QStringLiteral("pt_BR")},
        {"ja_JP", QStringLiteral("ja")},
        {"ru_RU.UTF-8", QStringLiteral("ru")},
        {"es_MX", QStringLiteral("es")},
        {"en", QStringLiteral("en")},
        {"en_GB", QStringLiteral("en")},
        {"C", QStringLiteral("en")},
        {"POSIX", QStringLiteral("en")},
        {"fr", std::nullopt},
        {"klingon", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(languageNamed(QString::fromUtf8(c.name)), c.language) << c.name;
}

// --lang takes what the environment takes: a language without a translation is
// English there too. Only a name that is no language is refused.
TEST(Language, AnOptionForALanguageWithoutATranslationIsEnglish)
{
    const struct
    {
        const char *name;
        std::optional<QString> language;
    } cases[] = {
        {"de_AT", QStringLiteral("de")},
        {"C", QStringLiteral("en")},
        {"fr", QStringLiteral("en")},
        {"fr_FR.UTF-8", QStringLiteral("en")},
        {"zh_TW", QStringLiteral("en")},
        {"zh-Hant", QStringLiteral("en")},
        {"xx", std::nullopt},
        {"klingon", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(languageOfOption(QString::fromUtf8(c.name)), c.language) << c.name;
}

TEST(Language, TheSystemsFirstLanguageWithATranslationIsSpoken)
{
    EXPECT_EQ(languageForSystem({"fr-FR", "de-DE", "en-US"}), QStringLiteral("de"));
    EXPECT_EQ(languageForSystem({"en-US", "de-DE"}), QStringLiteral("en"));
    EXPECT_EQ(languageForSystem({"fr-FR", "it"}), QStringLiteral("en"));
    EXPECT_EQ(languageForSystem({"C"}), QStringLiteral("en"));
    EXPECT_EQ(languageForSystem({}), QStringLiteral("en"));
}

TEST(Language, AnUnknownNameIsToldTheLanguagesThereAre)
{
    EXPECT_EQ(unknownLanguageText(QStringLiteral("fr")),
              QStringLiteral("there is no language \"fr\"; the languages are en, zh_CN, ru, de, "
                             "es, pt_BR, ja."));
}

TEST(Language, EveryLanguageHasANameOfItsOwnAndATranslationInThePrograms)
{
    for (const QString &code : selectableLanguages()) {
        EXPECT_NE(languageNativeName(code), code);
        if (code != SourceLanguage) {
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/rq817_%1.qm").arg(code)))
                << code.toStdString();
        }
    }
}

TEST(Language, TheLastLangOptionBeforeTheEndOfOptionsCounts)
{
    const struct
    {
        QStringList arguments;
        std::optional<QString> value;
    } cases[] = {
        {{"rq817ctl", "--lang", "de", "fields"}, QStringLiteral("de")},
        {{"rq817ctl", "fields", "--lang=ja"}, QStringLiteral("ja")},
        {{"rq817ctl", "--lang=", "fields"}, QString()},
        {{"rq817ctl", "--lang", "de", "--lang=ru"}, QStringLiteral("ru")},
        {{"rq817ctl", "--lang"}, std::nullopt}, // no value: the parser says so
        {{"rq817ctl", "show", "--", "--lang", "de"}, std::nullopt},
        {{"rq817ctl", "--language", "de"}, std::nullopt},
        // The first is the program's name, whatever it is.
        {{"--lang=de", "fields"}, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(languageArgument(c.arguments), c.value) << c.arguments.join(' ').toStdString();
}

// The remembered choice lives in the programs' own preferences file in the user's
// configuration folder, and the command line's comes before it, the system's after.
TEST(Language, TheChoiceIsRememberedAndComesBetweenTheCommandLineAndTheSystem)
{
    TempSettings environment;
    const QString preferences = preferencesFilePath();
    EXPECT_TRUE(preferences.startsWith(environment.folder()));
    EXPECT_TRUE(preferences.endsWith(QStringLiteral("/rq817-config/preferences.ini")));
    EXPECT_NE(preferences, environment.file());

    EXPECT_EQ(rememberedLanguage(preferences), std::nullopt);
    EXPECT_EQ(chosenLanguage(std::nullopt, preferences, {"ja_JP"}), QStringLiteral("ja"));

    ASSERT_TRUE(rememberLanguage(preferences, QStringLiteral("zh_CN")));
    EXPECT_EQ(rememberedLanguage(preferences), QStringLiteral("zh_CN"));
    EXPECT_EQ(chosenLanguage(std::nullopt, preferences, {"ja_JP"}), QStringLiteral("zh_CN"));
    EXPECT_EQ(chosenLanguage(QStringLiteral("de"), preferences, {"ja_JP"}), QStringLiteral("de"));

    // English chosen over a system in another language stays chosen.
    ASSERT_TRUE(rememberLanguage(preferences, SourceLanguage));
    EXPECT_EQ(chosenLanguage(std::nullopt, preferences, {"ja_JP"}), SourceLanguage);

    // A file edited by hand to a language there is none of counts as no choice.
    ASSERT_TRUE(rememberLanguage(preferences, QStringLiteral("tlh")));
    EXPECT_EQ(chosenLanguage(std::nullopt, preferences, {"ru_RU"}), QStringLiteral("ru"));

    // No preferences file at all: no choice.
    EXPECT_EQ(chosenLanguage(std::nullopt, QString(), {"ru_RU"}), QStringLiteral("ru"));
}

// The system's language is followed until one is chosen, and again once the choice is
// dropped; a start with --lang or a choice remembered follows a choice.
TEST(Language, TheSystemsLanguageIsFollowedUntilOneIsChosen)
{
    TempSettings environment;
    const QString preferences = preferencesFilePath();
    const QStringList german{QStringLiteral("de_DE")};

    EXPECT_FALSE(installStartLanguage({"rq817-config"}, preferences, german));
    EXPECT_EQ(installedLanguage(), QStringLiteral("de"));
    EXPECT_TRUE(followsSystemLanguage());

    chooseLanguage(QStringLiteral("de")); // the system's, but chosen
    EXPECT_FALSE(followsSystemLanguage());
    chooseLanguage(QStringLiteral("ja"));
    EXPECT_EQ(installedLanguage(), QStringLiteral("ja"));
    followSystemLanguage(german);
    EXPECT_EQ(installedLanguage(), QStringLiteral("de"));
    EXPECT_TRUE(followsSystemLanguage());

    installStartLanguage({"rq817-config", "--lang=fr"}, preferences, german);
    EXPECT_EQ(installedLanguage(), SourceLanguage);
    EXPECT_FALSE(followsSystemLanguage());

    ASSERT_TRUE(rememberLanguage(preferences, QStringLiteral("ru")));
    installStartLanguage({"rq817-config"}, preferences, german);
    EXPECT_EQ(installedLanguage(), QStringLiteral("ru"));
    EXPECT_FALSE(followsSystemLanguage());
    // A program that keeps no choice of its own speaks the system's language.
    installStartLanguage({"rq817ctl"}, QString(), german);
    EXPECT_EQ(installedLanguage(), QStringLiteral("de"));

    ASSERT_TRUE(forgetLanguage(preferences));
    EXPECT_EQ(rememberedLanguage(preferences), std::nullopt);
    installStartLanguage({"rq817-config"}, preferences, german);
    EXPECT_TRUE(followsSystemLanguage());
    // Nothing to forget: no file is made.
    EXPECT_TRUE(forgetLanguage(environment.folder() + QStringLiteral("/none.ini")));
    EXPECT_FALSE(QFile::exists(environment.folder() + QStringLiteral("/none.ini")));

    installLanguage(SourceLanguage);
}

// A preferences file far beyond a line or two is not the programs' own: it is no
// choice, read at no start, and kept as it is.
TEST(Language, AHugePreferencesFileIsNoChoiceAndIsKept)
{
    TempSettings environment;
    const QString preferences = preferencesFilePath();
    ASSERT_TRUE(rememberLanguage(preferences, QStringLiteral("de")));
    QFile file(preferences);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(QByteArray(100'000, ';') + '\n');
    file.close();
    const qint64 size = QFileInfo(preferences).size();

    EXPECT_EQ(rememberedLanguage(preferences), std::nullopt);
    EXPECT_FALSE(rememberLanguage(preferences, QStringLiteral("fr")));
    EXPECT_EQ(QFileInfo(preferences).size(), size);
}

// Installed translations are looked up by every later text, Qt's own included; English
// takes them away again, so that a switch at run time leaves no text of the last one.
TEST(Language, AnInstalledLanguageTranslatesUntilAnotherIsInstalled)
{
    const auto text = [] {
        return QCoreApplication::translate("Ctl", "give a command.");
    };
    ASSERT_EQ(installedLanguage(), SourceLanguage);
    EXPECT_EQ(text(), QStringLiteral("give a command."));

    ASSERT_TRUE(installLanguage(QStringLiteral("de")));
    EXPECT_EQ(installedLanguage(), QStringLiteral("de"));
    EXPECT_EQ(text(), QStringLiteral("geben Sie einen Befehl an."));

    ASSERT_TRUE(installLanguage(QStringLiteral("zh_CN")));
    EXPECT_EQ(text(), QStringLiteral("请给出一个命令。"));

    ASSERT_TRUE(installLanguage(SourceLanguage));
    EXPECT_EQ(installedLanguage(), SourceLanguage);
    EXPECT_EQ(text(), QStringLiteral("give a command."));
    // Qt's own texts went with ours.
    EXPECT_EQ(QCoreApplication::translate("QCommandLineParser", "Displays version information."),
              QStringLiteral("Displays version information."));
}

} // namespace
