#include "ConfigFile.h"

#include "FieldDomain.h"
#include "RegularFiles.h"
#include "TypedText.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace rq817 {
namespace {

const QString FormatKey = QStringLiteral("format");
const QString VersionKey = QStringLiteral("formatVersion");
const QString ProgramKey = QStringLiteral("program");
const QString SavedKey = QStringLiteral("saved");
const QString TrackerKey = QStringLiteral("trackerVersion");
const QString SettingsKey = QStringLiteral("settings");
const QString Greyed = QStringLiteral("greyed");

// Where each object key stands in the text, for messages that name a line. Qt's
// parser gives no positions, so a small scan over the text finds them: keys at
// depth 1 are the file's own, keys at depth 2 the fields.
struct KeyAt
{
    QString key;
    int depth;
    int line;
};

QVector<KeyAt> keyLines(const QByteArray &text)
{
    QVector<KeyAt> keys;
    int depth = 0;
    int line = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '"') {
            const qsizetype start = i + 1;
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\')
                    ++i;
            }
            const qsizetype end = i;
            qsizetype next = i + 1;
            while (next < text.size() && QByteArrayView(" \t\r\n").contains(text[next]))
                ++next;
            if (next < text.size() && text[next] == ':')
                keys.append({QString::fromUtf8(text.mid(start, end - start)), depth, line});
        }
    }
    return keys;
}

int lineAtOffset(const QByteArray &text, qsizetype offset)
{
    return static_cast<int>(text.left(offset).count('\n')) + 1;
}

class Checker
{
public:
    explicit Checker(const QByteArray &text)
        : m_keys(keyLines(text))
    {
    }

    // The line of a key, the first time it appears at that depth; 1 when not found.
    int lineOf(const QString &key, int depth) const
    {
        for (const KeyAt &k : m_keys) {
            if (k.depth == depth && k.key == key)
                return k.line;
        }
        return 1;
    }

    std::optional<ConfigError> duplicateKey() const
    {
        QHash<QPair<int, QString>, int> seen;
        for (const KeyAt &k : m_keys) {
            if (seen.contains({k.depth, k.key})) {
                return ConfigError{
                    k.line, fieldNamed(k.key),
                    QStringLiteral("Line %1: \"%2\" appears twice.").arg(k.line).arg(k.key)};
            }
            seen.insert({k.depth, k.key}, k.line);
        }
        return std::nullopt;
    }

    static std::optional<Field> fieldNamed(const QString &name)
    {
        for (const FieldRow &row : fieldTable()) {
            if (name == QLatin1String(row.name))
                return row.field;
        }
        return std::nullopt;
    }

    ConfigError error(const QString &key, int depth, const QString &what) const
    {
        const int line = lineOf(key, depth);
        return {line, depth == 2 ? fieldNamed(key) : std::nullopt,
                QStringLiteral("Line %1: %2").arg(line).arg(what)};
    }

    const QVector<KeyAt> &keys() const { return m_keys; }

private:
    QVector<KeyAt> m_keys;
};

QJsonValue jsonValue(const SettingsControls &settings, const FieldRow &row)
{
    switch (row.kind) {
    case FieldKind::Check:
        if (settings.state(row.field) == 2)
            return Greyed;
        return settings.state(row.field) == 1;
    case FieldKind::Option: {
        const int index = settings.state(row.field);
        return index >= 0 && index < row.items.size() ? row.items.at(index) : QString();
    }
    default:
        return settings.text(row.field);
    }
}

// A text as the window takes it: as typing leaves it (capitals in the callsign, no
// end blanks where the box trims), and the CTCSS placeholder that earlier versions
// saved as a value read as the empty value it stood for.
QString openedText(const FieldRow &row, const QString &text)
{
    if (row.field == Field::Ctcss && text == QLatin1String(CtcssPlaceholder))
        return {};
    return asTyped(row.field, text);
}

// Puts one field's value from the file into `settings`, or says why it cannot be
// the field's value: the wrong type, or outside the field's domain.
std::optional<QString> takeValue(const QJsonValue &value, const FieldRow &row,
                                 TrackerSettings &settings)
{
    const QString quoted = QLatin1Char('"') + value.toVariant().toString() + QLatin1Char('"');
    if (row.kind == FieldKind::Check) {
        if (!value.isBool() && value != QJsonValue(Greyed))
            return QStringLiteral("must be true, false or \"greyed\"");
        settings.setState(row.field, value.isBool() ? int(value.toBool()) : 2);
        return std::nullopt;
    }
    if (!value.isString())
        return QStringLiteral("must be text in quotes");
    const QString text = openedText(row, value.toString());
    if (row.kind == FieldKind::Option) {
        const int index = static_cast<int>(row.items.indexOf(text));
        if (index < 0)
            return QStringLiteral("must be one of \"%1\" (it is %2)")
                .arg(row.items.join(QStringLiteral("\", \"")), quoted);
        settings.setState(row.field, index);
        return std::nullopt;
    }
    if (const auto problem = textDomainProblem(row.field, text))
        return QStringLiteral("%1 (it is %2)").arg(*problem, quoted);
    settings.setText(row.field, text);
    return std::nullopt;
}

std::optional<ConfigError> checkHeader(const QJsonObject &top, const Checker &check)
{
    for (const KeyAt &k : check.keys()) {
        if (k.depth == 1 &&
            !QStringList{FormatKey, VersionKey, ProgramKey, SavedKey, TrackerKey, SettingsKey}
                 .contains(k.key))
            return check.error(
                k.key, 1, QStringLiteral("\"%1\" has no place in a settings file.").arg(k.key));
    }
    if (top.value(FormatKey).toString() != QLatin1String(ConfigFormatName))
        return check.error(FormatKey, 1,
                           QStringLiteral("this is no RQ817 settings file (\"format\" must be "
                                          "\"%1\").")
                               .arg(QLatin1String(ConfigFormatName)));
    const QJsonValue version = top.value(VersionKey);
    if (!version.isDouble() || version.toDouble() != ConfigFormatVersion)
        return check.error(VersionKey, 1,
                           QStringLiteral("the file has format version %1; this program reads "
                                          "version %2.")
                               .arg(version.isDouble() ? QString::number(version.toDouble())
                                                       : QStringLiteral("(none)"))
                               .arg(ConfigFormatVersion));
    for (const QString &key : {ProgramKey, SavedKey, TrackerKey}) {
        if (top.contains(key) && !top.value(key).isString())
            return check.error(key, 1, QStringLiteral("\"%1\" must be text in quotes.").arg(key));
    }
    if (top.contains(SavedKey) &&
        !QDateTime::fromString(top.value(SavedKey).toString(), Qt::ISODate).isValid())
        return check.error(SavedKey, 1,
                           QStringLiteral("\"saved\" must be a date and time such as "
                                          "\"2026-12-16T21:40:00Z\"."));
    if (!top.value(SettingsKey).isObject())
        return check.error(
            SettingsKey, 1,
            QStringLiteral("the file must hold its values in \"settings\": { ... }."));
    return std::nullopt;
}

std::optional<ConfigError> takeSettings(const QJsonObject &values, const Checker &check,
                                        TrackerSettings &settings)
{
    // Faults are reported in the order of the file, the first one only.
    std::optional<ConfigError> first;
    auto note = [&first](ConfigError e) {
        if (!first || e.line < first->line)
            first = std::move(e);
    };
    for (const KeyAt &k : check.keys()) {
        if (k.depth == 2 && !Checker::fieldNamed(k.key))
            note(check.error(k.key, 2,
                             QStringLiteral("\"%1\" is no setting of the tracker.").arg(k.key)));
    }
    for (const FieldRow &row : fieldTable()) {
        const QString name = QLatin1String(row.name);
        if (!values.contains(name)) {
            const int line = check.lineOf(SettingsKey, 1);
            note({line, row.field,
                  QStringLiteral("Line %1: the setting \"%2\" is missing.").arg(line).arg(name)});
            continue;
        }
        if (const auto problem = takeValue(values.value(name), row, settings))
            note(check.error(name, 2, QStringLiteral("%1 %2.").arg(name, *problem)));
    }
    return first;
}

} // namespace

QString programVersion()
{
    return QStringLiteral(RQ817_VERSION);
}

QString programNameAndVersion()
{
    return QStringLiteral("rq817-config ") + programVersion();
}

QByteArray toConfigJson(const ConfigFile &file)
{
    QJsonObject values;
    for (const FieldRow &row : fieldTable())
        values.insert(QLatin1String(row.name), jsonValue(file.settings, row));
    QJsonObject top{{FormatKey, QLatin1String(ConfigFormatName)},
                    {VersionKey, ConfigFormatVersion},
                    {SettingsKey, values}};
    if (!file.program.isEmpty())
        top.insert(ProgramKey, file.program);
    if (file.saved.isValid())
        top.insert(SavedKey, file.saved.toUTC().toString(Qt::ISODate));
    if (!file.trackerVersion.isEmpty())
        top.insert(TrackerKey, file.trackerVersion);
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

std::variant<ConfigFile, ConfigError> parseConfig(const QByteArray &bytes)
{
    if (bytes.trimmed().isEmpty())
        return ConfigError{1, std::nullopt, QStringLiteral("Line 1: the file is empty.")};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        const int line = lineAtOffset(bytes, parseError.offset);
        return ConfigError{line, std::nullopt,
                           QStringLiteral("Line %1: this is no settings file (%2).")
                               .arg(line)
                               .arg(parseError.errorString())};
    }
    if (!document.isObject())
        return ConfigError{1, std::nullopt,
                           QStringLiteral("Line 1: this is no settings file (it must be one "
                                          "object, { ... }).")};

    const Checker check(bytes);
    const QJsonObject top = document.object();
    if (auto error = check.duplicateKey())
        return *error;
    if (auto error = checkHeader(top, check))
        return *error;

    ConfigFile file;
    if (auto error = takeSettings(top.value(SettingsKey).toObject(), check, file.settings))
        return *error;
    file.program = top.value(ProgramKey).toString();
    file.saved = QDateTime::fromString(top.value(SavedKey).toString(), Qt::ISODate);
    file.trackerVersion = top.value(TrackerKey).toString();
    return file;
}

std::variant<ConfigFile, ConfigError> readConfigFile(const QString &path)
{
    auto bytes = readRegularFile(path, MaxSettingsFileBytes);
    if (const auto *error = std::get_if<FileError>(&bytes))
        return ConfigError{0, std::nullopt, fileErrorSentence(path, "read", *error)};
    auto result = parseConfig(std::get<QByteArray>(bytes));
    if (auto *error = std::get_if<ConfigError>(&result))
        error->message =
            path + QStringLiteral(", ") + error->message.left(1).toLower() + error->message.mid(1);
    return result;
}

std::optional<QString> unsavableValue(const SettingsControls &settings)
{
    for (const FieldRow &row : fieldTable()) {
        if (const auto problem = domainProblem(settings, row.field))
            return QStringLiteral("%1 %2").arg(QLatin1String(row.name), *problem);
    }
    return std::nullopt;
}

std::optional<QString> writeConfigFile(const QString &path, const ConfigFile &file)
{
    if (const auto problem = unsavableValue(file.settings))
        return QStringLiteral("%1 was not saved: %2.").arg(path, *problem);
    if (const auto error = saveRegularFile(path, toConfigJson(file)))
        return fileErrorSentence(path, "written", *error);
    return std::nullopt;
}

} // namespace rq817
