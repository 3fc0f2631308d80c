#include "ConfigFile.h"

#include "Excerpt.h"
#include "FieldDomain.h"
#include "RegularFiles.h"
#include "TypedText.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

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

// The keys, with each one's first line and the first key named twice, found once:
// no fault, however many a file holds, makes another pass over them.
class KeyIndex
{
public:
    explicit KeyIndex(const QByteArray &text)
        : m_keys(keyLines(text))
    {
        for (qsizetype i = 0; i < m_keys.size(); ++i) {
            const QPair<int, QString> at{m_keys[i].depth, m_keys[i].key};
            if (!m_firstLine.contains(at))
                m_firstLine.insert(at, m_keys[i].line);
            else if (m_firstRepeat < 0)
                m_firstRepeat = i;
        }
    }

    // Every key, in the order of the file.
    const QVector<KeyAt> &keys() const { return m_keys; }

    // The line of a key, the first time it appears at that depth; 1 when not found.
    int lineOf(const QString &key, int depth) const { return m_firstLine.value({depth, key}, 1); }

    // The first key, in the order of the file, that an earlier one at its depth
    // named already; nullptr when there is none.
    const KeyAt *firstRepeat() const
    {
        return m_firstRepeat < 0 ? nullptr : &m_keys.at(m_firstRepeat);
    }

private:
    QVector<KeyAt> m_keys;
    QHash<QPair<int, QString>, int> m_firstLine;
    qsizetype m_firstRepeat = -1;
};

// A key or a value as a message quotes it: one of any length gives a short message.
QString quoted(const QString &text)
{
    return QLatin1Char('"') + excerpt(text) + QLatin1Char('"');
}

int lineAtOffset(const QByteArray &text, qsizetype offset)
{
    return static_cast<int>(text.left(offset).count('\n')) + 1;
}

// Where a comma is missing between two entries: just after the value that ends the
// first. The parser stops only at the next entry's name, often a line later, where
// nothing needs correcting.
std::optional<qsizetype> missingCommaAt(const QByteArray &text, const QJsonParseError &error)
{
    if (error.error != QJsonParseError::UnterminatedObject &&
        error.error != QJsonParseError::MissingValueSeparator)
        return std::nullopt;
    // The parser stands on the next entry's name, or just inside its opening quote.
    qsizetype next = std::min<qsizetype>(error.offset, text.size());
    if (next > 0 && text[next - 1] == '"')
        --next;
    if (next >= text.size() || text[next] != '"')
        return std::nullopt;
    qsizetype end = next;
    while (end > 0 && QByteArrayView(" \t\r\n").contains(text[end - 1]))
        --end;
    if (end == 0 || QByteArrayView(",{[:").contains(text[end - 1]))
        return std::nullopt;
    return end - 1;
}

std::optional<Field> fieldNamed(const QString &name)
{
    for (const FieldRow &row : fieldTable()) {
        if (name == QLatin1String(row.name))
            return row.field;
    }
    return std::nullopt;
}

ConfigError errorAt(int line, std::optional<Field> field, const QString &what)
{
    return {line, field,
            QCoreApplication::translate("ConfigFile", "Line %1: %2").arg(line).arg(what)};
}

// A fault at a key: of the file itself at depth 1, of a field at depth 2.
ConfigError errorAt(const KeyAt &k, const QString &what)
{
    return errorAt(k.line, k.depth == 2 ? fieldNamed(k.key) : std::nullopt, what);
}

ConfigError errorAt(const KeyIndex &keys, const QString &key, int depth, const QString &what)
{
    return errorAt({key, depth, keys.lineOf(key, depth)}, what);
}

std::optional<ConfigError> repeatedKey(const KeyIndex &keys)
{
    if (const KeyAt *k = keys.firstRepeat())
        return errorAt(
            *k, QCoreApplication::translate("ConfigFile", "%1 appears twice.").arg(quoted(k->key)));
    return std::nullopt;
}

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
    if (row.kind == FieldKind::Check) {
        if (!value.isBool() && value != QJsonValue(Greyed))
            return QCoreApplication::translate("ConfigFile", "must be true, false or \"greyed\"");
        settings.setState(row.field, value.isBool() ? int(value.toBool()) : 2);
        return std::nullopt;
    }
    if (!value.isString())
        return QCoreApplication::translate("ConfigFile", "must be text in quotes");
    const QString inFile = value.toString();
    const QString text = openedText(row, inFile);
    if (row.kind == FieldKind::Option) {
        const int index = static_cast<int>(row.items.indexOf(text));
        if (index < 0)
            return QCoreApplication::translate("ConfigFile", "must be one of \"%1\" (it is %2)")
                .arg(row.items.join(QStringLiteral("\", \"")), quoted(inFile));
        settings.setState(row.field, index);
        return std::nullopt;
    }
    if (const auto problem = textDomainProblem(row.field, text))
        return QCoreApplication::translate("ConfigFile", "%1 (it is %2)")
            .arg(*problem, quoted(inFile));
    settings.setText(row.field, text);
    return std::nullopt;
}

std::optional<ConfigError> checkHeader(const QJsonObject &top, const KeyIndex &keys)
{
    static const QStringList known{FormatKey, VersionKey, ProgramKey,
                                   SavedKey,  TrackerKey, SettingsKey};
    for (const KeyAt &k : keys.keys()) {
        if (k.depth == 1 && !known.contains(k.key))
            return errorAt(
                k, QCoreApplication::translate("ConfigFile", "%1 has no place in a settings file.")
                       .arg(quoted(k.key)));
    }
    if (top.value(FormatKey).toString() != QLatin1String(ConfigFormatName))
        return errorAt(keys, FormatKey, 1,
                       QCoreApplication::translate(
                           "ConfigFile", "this is no RQ817 settings file (\"format\" must be "
                                         "\"%1\").")
                           .arg(QLatin1String(ConfigFormatName)));
    const QJsonValue version = top.value(VersionKey);
    if (!version.isDouble() || version.toDouble() != ConfigFormatVersion)
        return errorAt(
            keys, VersionKey, 1,
            QCoreApplication::translate("ConfigFile",
                                        "the file has format version %1; this program reads "
                                        "version %2.")
                .arg(version.isDouble() ? QString::number(version.toDouble())
                                        : QCoreApplication::translate("ConfigFile", "(none)"))
                .arg(ConfigFormatVersion));
    for (const QString &key : {ProgramKey, SavedKey, TrackerKey}) {
        if (top.contains(key) && !top.value(key).isString())
            return errorAt(
                keys, key, 1,
                QCoreApplication::translate("ConfigFile", "\"%1\" must be text in quotes.")
                    .arg(key));
    }
    if (top.contains(SavedKey) &&
        !QDateTime::fromString(top.value(SavedKey).toString(), Qt::ISODate).isValid())
        return errorAt(keys, SavedKey, 1,
                       QCoreApplication::translate("ConfigFile",
                                                   "\"saved\" must be a date and time such as "
                                                   "\"2026-12-16T21:40:00Z\"."));
    if (!top.value(SettingsKey).isObject())
        return errorAt(
            keys, SettingsKey, 1,
            QCoreApplication::translate("ConfigFile",
                                        "the file must hold its values in \"settings\": { ... }."));
    return std::nullopt;
}

// Edits that turn one name into the other, letters compared without regard to case.
int editDistance(const QString &a, const QString &b)
{
    QVector<int> previous(b.size() + 1);
    QVector<int> current(b.size() + 1);
    for (int j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const bool same = a[i - 1].toCaseFolded() == b[j - 1].toCaseFolded();
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + !same});
        }
        std::swap(previous, current);
    }
    return previous[b.size()];
}

// The missing field an unknown key most likely meant: "Callsign" for "Callsing" or
// "callsign". Only for a near miss, so that a stray key is not given a meaning.
std::optional<QString> meantField(const QString &unknown, const QJsonObject &values)
{
    constexpr int LongestName = 40; // the table's names are far shorter
    if (unknown.size() > LongestName)
        return std::nullopt;
    std::optional<QString> best;
    int bestDistance = 3;
    for (const FieldRow &row : fieldTable()) {
        const QString name = QLatin1String(row.name);
        if (values.contains(name))
            continue;
        const int distance = editDistance(unknown, name);
        if (distance < bestDistance && distance < name.size() / 2) {
            best = name;
            bestDistance = distance;
        }
    }
    return best;
}

std::optional<ConfigError> takeSettings(const QJsonObject &values, const KeyIndex &keys,
                                        TrackerSettings &settings)
{
    // Only the first fault in the order of the file is reported: the first unknown
    // key, or a field out of its domain on an earlier line. A missing field counts
    // only where no key is unknown: a misspelt key is the reason its field is missing,
    // and is what to correct.
    std::optional<ConfigError> first;
    auto note = [&first](ConfigError e) {
        if (!first || e.line < first->line)
            first = std::move(e);
    };
    bool unknownKey = false;
    for (const KeyAt &k : keys.keys()) {
        if (k.depth == 2 && !fieldNamed(k.key)) {
            const auto meant = meantField(k.key, values);
            note(errorAt(k, meant ? QCoreApplication::translate("ConfigFile",
                                                                "unknown setting %1; is it \"%2\"?")
                                        .arg(quoted(k.key), *meant)
                                  : QCoreApplication::translate("ConfigFile",
                                                                "unknown setting %1: the tracker "
                                                                "has no setting of that name.")
                                        .arg(quoted(k.key))));
            unknownKey = true;
            break;
        }
    }
    for (const FieldRow &row : fieldTable()) {
        const QString name = QLatin1String(row.name);
        if (!values.contains(name)) {
            if (!unknownKey)
                note(errorAt(
                    keys.lineOf(SettingsKey, 1), row.field,
                    QCoreApplication::translate("ConfigFile", "the setting \"%1\" is missing.")
                        .arg(name)));
            continue;
        }
        if (const auto problem = takeValue(values.value(name), row, settings))
            note(errorAt(keys, name, 2, QStringLiteral("%1 %2.").arg(name, *problem)));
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

QString savedText(const QDateTime &saved)
{
    const QDateTime utc = saved.toUTC();
    return utc.toString(utc.time().msec() == 0 ? Qt::ISODate : Qt::ISODateWithMs);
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
        top.insert(SavedKey, savedText(file.saved));
    if (!file.trackerVersion.isEmpty())
        top.insert(TrackerKey, file.trackerVersion);
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

std::variant<ConfigFile, ConfigError> parseConfig(const QByteArray &bytes)
{
    if (bytes.trimmed().isEmpty())
        return ConfigError{1, std::nullopt,
                           QCoreApplication::translate("ConfigFile", "Line 1: the file is empty.")};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (const auto comma = missingCommaAt(bytes, parseError)) {
            const int line = lineAtOffset(bytes, *comma);
            return ConfigError{line, std::nullopt,
                               QCoreApplication::translate(
                                   "ConfigFile", "Line %1: a comma is missing at the end of "
                                                 "the line.")
                                   .arg(line)};
        }
        const int line = lineAtOffset(bytes, parseError.offset);
        return ConfigError{
            line, std::nullopt,
            QCoreApplication::translate("ConfigFile", "Line %1: this is no settings file (%2).")
                .arg(line)
                .arg(parseError.errorString())};
    }
    if (!document.isObject())
        return ConfigError{1, std::nullopt,
                           QCoreApplication::translate(
                               "ConfigFile", "Line 1: this is no settings file (it must be one "
                                             "object, { ... }).")};

    const KeyIndex keys(bytes);
    const QJsonObject top = document.object();
    if (auto error = repeatedKey(keys))
        return *error;
    if (auto error = checkHeader(top, keys))
        return *error;

    ConfigFile file;
    if (auto error = takeSettings(top.value(SettingsKey).toObject(), keys, file.settings))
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
        return QCoreApplication::translate("ConfigFile", "%1 was not saved: %2.")
            .arg(path, *problem);
    if (const FileOutcome saved = saveRegularFile(path, toConfigJson(file)); !saved)
        return fileErrorSentence(path, "written", saved.error());
    return std::nullopt;
}

} // namespace rq817
