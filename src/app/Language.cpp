#include "Language.h"

#include "IniFile.h"
#include "UserFolders.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace rq817 {
namespace {

struct LanguageRow
{
    const char *code; // as --lang takes it, and the .qm file's suffix
    const char *nativeName;
};

// The order the languages' translations were made in, which a menu keeps.
constexpr LanguageRow Languages[] = {
    {"en", "English"}, {"zh_CN", "简体中文"},           {"ru", "Русский"}, {"de", "Deutsch"},
    {"es", "Español"}, {"pt_BR", "Português (Brasil)"}, {"ja", "日本語"},
};

const QString PreferencesSection = QStringLiteral("General");
const QString LanguageKey = QStringLiteral("Language");
// The file holds a line or two; anything much larger is not the programs' own, and
// is neither read at every start nor replaced.
constexpr qint64 MaxPreferencesBytes = 64 * 1024;

// Whether a locale reads the translation made for `code`: the same language, and
// for Chinese the same script, as a reader of traditional characters is better served
// by English than by simplified ones they may not read.
bool reads(const QLocale &locale, const QString &code)
{
    const QLocale translation(code);
    if (locale.language() != translation.language())
        return false;
    // German for Austria reads the "de" translation and Portuguese for Portugal reads "pt_BR",
    // since only the language counts there. Chinese for Taiwan has the traditional script and
    // zh_CN the simplified one, so that pair does not match.
    return locale.language() != QLocale::Chinese || locale.script() == translation.script();
}

struct Installed
{
    QString code = SourceLanguage;
    QPointer<QTranslator> ours;
    QPointer<QTranslator> qts;
    // Neither --lang nor a choice made in the window: the system's language is spoken.
    bool systems = true;
};

Installed &installed()
{
    static Installed state;
    return state;
}

// A null pointer means there is nothing to remove. After the delete the QPointer is null by
// itself, so calling this again does nothing.
void removeTranslator(QPointer<QTranslator> &translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

} // namespace

const QStringList &translatedLanguages()
{
    static const QStringList codes = [] {
        QStringList list;
        for (const LanguageRow &row : Languages) {
            if (QLatin1String(row.code) != SourceLanguage)
                list << QLatin1String(row.code);
        }
        return list;
    }();
    return codes;
}

QStringList selectableLanguages()
{
    // English is put in front here, whatever its place in the table, because translatedLanguages
    // leaves it out.
    return QStringList{SourceLanguage} + translatedLanguages();
}

QString languageNativeName(const QString &code)
{
    for (const LanguageRow &row : Languages) {
        if (code == QLatin1String(row.code))
            return QString::fromUtf8(row.nativeName);
    }
    return code;
}

namespace {

// A name as the environment gives a locale (de_DE.UTF-8, sr_RS@latin) in the form
// QLocale takes; nothing for a name that is no language.
std::optional<QLocale> localeNamed(const QString &name)
{
    QString text = name.trimmed();
    text = text.left(text.indexOf(QLatin1Char('.'))).left(text.indexOf(QLatin1Char('@')));
    text.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (text.isEmpty())
        return std::nullopt;
    if (text.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0 ||
        text.compare(QLatin1String("POSIX"), Qt::CaseInsensitive) == 0)
        return QLocale::c();
    for (const QString &code : selectableLanguages()) {
        if (text.compare(code, Qt::CaseInsensitive) == 0)
            return QLocale(code);
    }
    // QLocale takes anything that is no language for the C locale.
    const QLocale locale(text);
    if (locale.language() == QLocale::C)
        return std::nullopt;
    return locale;
}

} // namespace

std::optional<QString> languageNamed(const QString &name)
{
    const auto locale = localeNamed(name);
    if (!locale)
        return std::nullopt;
    if (locale->language() == QLocale::C || locale->language() == QLocale::English)
        return SourceLanguage;
    for (const QString &code : translatedLanguages()) {
        if (reads(*locale, code))
            return code;
    }
    return std::nullopt;
}

std::optional<QString> languageOfOption(const QString &name)
{
    if (const auto code = languageNamed(name))
        return code;
    if (localeNamed(name))
        return SourceLanguage;
    return std::nullopt;
}

QString languageForSystem(const QStringList &uiLanguages)
{
    // Names without a translation are skipped, so French followed by Austrian German gives "de".
    for (const QString &name : uiLanguages) {
        if (const auto code = languageNamed(name))
            return *code;
    }
    return SourceLanguage;
}

QString unknownLanguageText(const QString &given)
{
    return QCoreApplication::translate("Language",
                                       "there is no language \"%1\"; the languages are %2.")
        .arg(given, selectableLanguages().join(QStringLiteral(", ")));
}

QString preferencesFilePath()
{
    return userConfigFolder() + QStringLiteral("/rq817-config/preferences.ini");
}

std::optional<QString> rememberedLanguage(const QString &preferencesFile)
{
    if (preferencesFile.isEmpty())
        return std::nullopt;
    return languageNamed(
        readIniValue(PreferencesSection, LanguageKey, preferencesFile, MaxPreferencesBytes));
}

FileOutcome rememberLanguage(const QString &preferencesFile, const QString &code)
{
    return writeIniValue(PreferencesSection, LanguageKey, code, preferencesFile,
                         MaxPreferencesBytes);
}

QString chosenLanguage(const std::optional<QString> &given, const QString &preferencesFile,
                       const QStringList &uiLanguages)
{
    if (given)
        return *given;
    if (const auto remembered = rememberedLanguage(preferencesFile))
        return *remembered;
    return languageForSystem(uiLanguages);
}

bool installLanguage(const QString &code)
{
    Installed &state = installed();
    // The old translators go and the state returns to English before anything is loaded. If the
    // new file cannot be loaded, the program is left in English and installedLanguage() says so.
    removeTranslator(state.ours);
    removeTranslator(state.qts);
    state.code = SourceLanguage;
    if (code == SourceLanguage)
        return true;

    auto *application = QCoreApplication::instance();
    auto ours = new QTranslator(application);
    if (!ours->load(QStringLiteral(":/i18n/rq817_%1.qm").arg(code))) {
        delete ours;
        return false;
    }
    QCoreApplication::installTranslator(ours);
    state.ours = ours;
    state.code = code;
    // Qt's own texts are a convenience: without the package that holds them, Qt's
    // buttons and its command-line help stay English.
    auto qts = new QTranslator(application);
    if (qts->load(QStringLiteral("qtbase_%1").arg(code),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qts);
        state.qts = qts;
    } else {
        delete qts;
    }
    return true;
}

std::optional<QString> languageArgument(const QStringList &arguments)
{
    const QString option = QStringLiteral("--lang");
    std::optional<QString> value;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        // The value is consumed together with the option, so in "--lang -- x" the "--" is the
        // value and does not end the search. A "--lang" in last place has no value and is ignored.
        if (argument == option && i + 1 < arguments.size())
            value = arguments.at(++i);
        else if (argument.startsWith(option + QLatin1Char('=')))
            value = argument.mid(option.size() + 1);
    }
    return value;
}

std::optional<QString> installStartLanguage(const QStringList &arguments,
                                            const QString &preferencesFile,
                                            const QStringList &uiLanguages)
{
    const std::optional<QString> given = languageArgument(arguments);
    std::optional<QString> language;
    if (given)
        language = languageOfOption(*given);
    installLanguage(chosenLanguage(language, preferencesFile, uiLanguages));
    installed().systems = !language && !rememberedLanguage(preferencesFile);
    if (given && !language)
        return given;
    return std::nullopt;
}

void chooseLanguage(const QString &code)
{
    if (code != installedLanguage())
        installLanguage(code);
    installed().systems = false;
}

void followSystemLanguage(const QStringList &uiLanguages)
{
    const QString code = languageForSystem(uiLanguages);
    if (code != installedLanguage())
        installLanguage(code);
    installed().systems = true;
}

bool followsSystemLanguage()
{
    return installed().systems;
}

FileOutcome forgetLanguage(const QString &preferencesFile)
{
    if (!rememberedLanguage(preferencesFile))
        return {};
    return writeIniValue(PreferencesSection, LanguageKey, QString(), preferencesFile);
}

QString installedLanguage()
{
    return installed().code;
}

} // namespace rq817
