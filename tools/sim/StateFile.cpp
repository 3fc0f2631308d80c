#include "StateFile.h"

#include "PrintableBytes.h"
#include "RegularFiles.h"

#include <QMap>

namespace rq817::sim {

namespace {

const QByteArray Heading = "# rq817-sim state: reply line number, a blank, its value"
                           " (escapes \\\\ \\0 \\r \\n \\xNN)\n";

QByteArray lineNumber(int number)
{
    return QByteArray::number(number).rightJustified(2, '0');
}

QByteArray stateText(const TrackerModel &model)
{
    QByteArray text = Heading;
    for (const int number : TrackerModel::lineNumbers()) {
        QByteArray value = printableBytes(model.value(number));
        int blanks = 0;
        for (; value.endsWith(' '); ++blanks)
            value.chop(1);
        text += lineNumber(number) + ' ' + value + QByteArray("\\x20").repeated(blanks) + '\n';
    }
    return text;
}

// Sets the settings that a state file's text gives, all or, on a malformed line,
// none; then says which line and what is wrong with it.
std::optional<QString> applyStateText(const QByteArray &text, TrackerModel &model)
{
    QMap<int, QByteArray> values;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const auto wrong = [i](const QString &what) {
            return QStringLiteral("line %1: %2").arg(i + 1).arg(what);
        };
        if (line.size() < 2 || !isAsciiDigit(line[0]) || !isAsciiDigit(line[1]) ||
            (line.size() > 2 && line[2] != ' '))
            return wrong(QStringLiteral("does not begin with a two-digit line number and a blank"));
        const int number = line.left(2).toInt();
        if (!TrackerModel::lineNumbers().contains(number))
            return wrong(QStringLiteral("the tracker has no reply line %1").arg(number));
        if (values.contains(number))
            return wrong(QStringLiteral("reply line %1 again").arg(QLatin1String(line.left(2))));
        const std::optional<QByteArray> value = bytesFromPrintable(line.mid(3));
        if (!value)
            return wrong(QStringLiteral("a backslash that starts none of \\\\ \\0 \\r \\n \\xNN"));
        values.insert(number, *value);
    }
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        model.setValue(it.key(), it.value());
    return std::nullopt;
}

} // namespace

bool StateFile::load(TrackerModel &model, QString *error)
{
    auto read = readRegularFile(m_path, MaxSettingsFileBytes);
    if (const auto *problem = std::get_if<FileError>(&read)) {
        if (problem->kind == FileError::Kind::Missing)
            return true;
        *error = QStringLiteral("%1: cannot read it: %2").arg(m_path, problem->reason);
        return false;
    }
    if (const std::optional<QString> wrong = applyStateText(std::get<QByteArray>(read), model)) {
        *error = QStringLiteral("%1: %2").arg(m_path, *wrong);
        return false;
    }
    m_saved = stateText(model);
    return true;
}

bool StateFile::save(const TrackerModel &model, QString *error)
{
    const QByteArray text = stateText(model);
    if (text == m_saved)
        return true;
    if (const FileOutcome saved = saveRegularFile(m_path, text); !saved) {
        *error = QStringLiteral("%1: cannot write it: %2").arg(m_path, saved.reason());
        return false;
    }
    m_saved = text;
    return true;
}

} // namespace rq817::sim
