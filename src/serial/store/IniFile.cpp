#include "IniFile.h"

#include "IniFileLock.h"
#include "RegularFiles.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <optional>
#include <variant>

namespace rq817 {
namespace {

// Longest value handed back, as the classic profile reader does with its 255-byte buffer.
constexpr int MaxValueLength = 254;

const QByteArray Utf8Bom("\xEF\xBB\xBF");

// The file's bytes, or why a file that is there cannot be read. A missing file reads
// as empty.
struct FileBytes
{
    QByteArray bytes;
    std::optional<FileError> unreadable; // when the file is there but cannot be read
};

FileBytes readFile(const QString &fileName, qint64 maxBytes)
{
    auto read = readRegularFile(fileName, maxBytes);
    if (auto *bytes = std::get_if<QByteArray>(&read))
        return {std::move(*bytes), {}};
    const FileError &error = std::get<FileError>(read);
    switch (error.kind) {
    case FileError::Kind::Missing:
        return {};
    case FileError::Kind::Folder:
    case FileError::Kind::NotRegular:
    case FileError::Kind::TooLarge:
        return {{}, error};
    default:
        return {
            {},
            FileError{error.kind, QCoreApplication::translate("IniFile", "it cannot be read (%1)")
                                      .arg(error.reason)}};
    }
}

// The file is walked as lines of raw bytes where they lie, never copied line by line:
// a file of a million short lines costs one pass and no memory beyond its own bytes.
// Lines the program does not change are written back byte for byte, whatever their
// encoding, and every line keeps its own line end.
struct IniLine
{
    QByteArrayView text; // what is parsed: no line end, no byte-order mark
    qsizetype textEnd;   // where its text ends in the file: at its CR or LF, or the end
    qsizetype end;       // where the next line starts: after its LF, or the end
};

// The lines one after another. A file that ends in LF has no empty line after it; a
// CR before an LF, or a lone CR at the very end, belongs to the line's end.
class LineWalk
{
public:
    explicit LineWalk(QByteArrayView all)
        : m_all(all)
    {
    }

    bool next(IniLine *line)
    {
        if (m_pos >= m_all.size())
            return false;
        const qsizetype begin = m_pos;
        const qsizetype lf = m_all.indexOf('\n', begin);
        qsizetype textEnd = lf < 0 ? m_all.size() : lf;
        m_pos = lf < 0 ? m_all.size() : lf + 1;
        if (textEnd > begin && m_all[textEnd - 1] == '\r')
            --textEnd;
        qsizetype textBegin = begin;
        if (begin == 0 && m_all.startsWith(Utf8Bom) && textEnd >= Utf8Bom.size())
            textBegin = Utf8Bom.size();
        *line = {m_all.sliced(textBegin, textEnd - textBegin), textEnd, m_pos};
        return true;
    }

private:
    QByteArrayView m_all;
    qsizetype m_pos = 0;
};

// A name or value as written: QString::fromUtf8 would drop a U+FEFF at its start, so
// that a value beginning with one would not read back as it was written.
QString text(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

// The text between the brackets of a section header, or an empty view with false.
bool headerName(QByteArrayView line, QByteArrayView *name)
{
    const QByteArrayView t = line.trimmed();
    if (!t.startsWith('['))
        return false;
    const qsizetype close = t.indexOf(']');
    if (close < 0)
        return false;
    *name = t.sliced(1, close - 1);
    return true;
}

bool isHeader(QByteArrayView line)
{
    QByteArrayView name;
    return headerName(line, &name);
}

std::optional<QString> sectionName(QByteArrayView line)
{
    QByteArrayView name;
    if (!headerName(line, &name))
        return std::nullopt;
    return text(name).trimmed();
}

bool isComment(QByteArrayView line)
{
    const QByteArrayView t = line.trimmed();
    return t.startsWith(';') || t.startsWith('#');
}

// Key of an entry line, or nullopt for blank lines, comments and section headers.
std::optional<QString> entryKey(QByteArrayView line)
{
    if (isComment(line) || isHeader(line))
        return std::nullopt;
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return std::nullopt;
    return text(line.first(eq)).trimmed();
}

QString entryValue(QByteArrayView line)
{
    return text(line.sliced(line.indexOf('=') + 1)).trimmed().left(MaxValueLength);
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Walks the lines of the first section of the name, after its header, up to the next
// header, calling `each` for every line. False when there is no such section.
template <typename Each> bool walkSection(QByteArrayView all, const QString &section, Each each)
{
    LineWalk walk(all);
    IniLine line;
    bool inside = false;
    while (walk.next(&line)) {
        if (isHeader(line.text)) {
            if (inside)
                return true;
            inside = sameName(*sectionName(line.text), section);
            if (inside)
                each(line, true);
            continue;
        }
        if (inside)
            each(line, false);
    }
    return inside;
}

QList<IniEntry> sectionEntries(QByteArrayView all, const QString &section)
{
    QList<IniEntry> entries;
    walkSection(all, section, [&entries](const IniLine &line, bool header) {
        if (header)
            return;
        if (const auto k = entryKey(line.text))
            entries.append({*k, entryValue(line.text)});
    });
    return entries;
}

// Why an entry cannot be written, or nothing.
std::optional<FileError> refusal(const QString &section, const QString &keyName,
                                 const QString &value)
{
    const auto bad = [](const QString &reason) {
        return FileError{FileError::Kind::BadEntry, reason};
    };
    // A line break in any part would smuggle extra lines into the file.
    for (const QString *part : {&section, &keyName, &value}) {
        if (part->contains(QLatin1Char('\n')) || part->contains(QLatin1Char('\r')))
            return bad(QCoreApplication::translate("IniFile", "[%1] %2 would hold a line break")
                           .arg(section, keyName));
    }
    // Only names that reading finds again: no blank at an end, no key that reads as
    // a comment or a section header, nothing that ends the header or the key early.
    const QByteArray header = '[' + section.toUtf8() + ']';
    const QByteArray entryText = keyName.toUtf8() + '=' + value.toUtf8();
    if (section.contains(QLatin1Char(']')) || sectionName(header) != section ||
        keyName.contains(QLatin1Char('=')) || entryKey(entryText) != keyName || keyName.isEmpty())
        return bad(
            QCoreApplication::translate("IniFile", "[%1] %2 would not be found again on reading")
                .arg(section, keyName));
    return std::nullopt;
}

// The file with the entry set, keeping every other byte: a value replaced in place
// (the key as spelled in the file), else a line added after the section's last entry,
// before any blank lines that separate it from the next section, else the section
// added at the end.
QByteArray withEntry(const QByteArray &all, const QString &section, const QString &keyName,
                     const QString &value)
{
    const QByteArray newLine = [&all] {
        const qsizetype lf = all.indexOf('\n');
        return QByteArray(lf > 0 && all[lf - 1] == '\r' ? "\r\n" : "\n");
    }();
    // The line after which something is added needs a line end of its own.
    const auto ended = [&newLine](QByteArray bytes) {
        if (!bytes.isEmpty() && !bytes.endsWith('\n'))
            bytes += bytes.endsWith('\r') ? QByteArray("\n") : newLine;
        return bytes;
    };
    const QByteArray entry = keyName.toUtf8() + '=' + value.toUtf8() + newLine;

    std::optional<qsizetype> valueAt; // from after '=' to the end of the key's text
    qsizetype valueEnd = 0;
    qsizetype addAt = 0; // after the header or the last line that is not blank
    const bool found = walkSection(all, section, [&](const IniLine &line, bool header) {
        if (valueAt)
            return;
        if (header || !line.text.trimmed().isEmpty())
            addAt = line.end;
        if (header)
            return;
        if (const auto k = entryKey(line.text); k && sameName(*k, keyName)) {
            valueAt = line.textEnd - line.text.size() + line.text.indexOf('=') + 1;
            valueEnd = line.textEnd;
        }
    });
    if (valueAt)
        return all.first(*valueAt) + value.toUtf8() + all.sliced(valueEnd);
    if (found)
        return ended(all.first(addAt)) + entry + all.sliced(addAt);
    return ended(all) + '[' + section.toUtf8() + ']' + newLine + entry;
}

// The file's bytes with the entries `choose` picks set, or why one cannot be.
std::variant<QByteArray, FileError> updatedBytes(const QByteArray &bytes, const QString &section,
                                                 const IniEntriesChoice &choose)
{
    const QList<IniEntry> entries = choose(sectionEntries(bytes, section));
    for (const IniEntry &entry : entries) {
        if (auto why = refusal(section, entry.key, entry.value))
            return *why;
    }
    QByteArray updated = bytes;
    for (const IniEntry &entry : entries)
        updated = withEntry(updated, section, entry.key, entry.value);
    return updated;
}

} // namespace

QString readIniValue(const QString &section, const QString &keyName, const QString &fileName,
                     qint64 maxBytes)
{
    const QByteArray all = readFile(fileName, maxBytes).bytes;
    std::optional<QString> value;
    walkSection(all, section, [&](const IniLine &line, bool header) {
        if (value || header)
            return;
        if (const auto k = entryKey(line.text); k && sameName(*k, keyName))
            value = entryValue(line.text);
    });
    return value.value_or(QString());
}

QList<IniEntry> IniSnapshot::entries(const QString &section) const
{
    return sectionEntries(m_bytes, section);
}

IniSnapshot readIniFile(const QString &fileName)
{
    return IniSnapshot(readFile(fileName, MaxIniFileBytes).bytes);
}

QList<IniEntry> iniEntries(const QString &section, const QString &fileName)
{
    return sectionEntries(readFile(fileName, MaxIniFileBytes).bytes, section);
}

FileOutcome updateIniSection(const QString &section, const QString &fileName,
                             const IniEntriesChoice &choose, qint64 maxBytes, IniSnapshot *after)
{
    // The file as it is when this returns, from the bytes at hand.
    const auto holding = [&](const QByteArray &bytes) {
        if (after)
            *after = IniSnapshot(bytes);
    };
    // What would change nothing needs no lock: a program that only finds its port
    // named and chosen already works beside a settings folder it may not write in.
    const FileBytes before = readFile(fileName, maxBytes);
    holding(before.bytes);
    if (before.unreadable)
        return *before.unreadable;
    auto planned = updatedBytes(before.bytes, section, choose);
    if (const auto *refused = std::get_if<FileError>(&planned))
        return *refused;
    if (std::get<QByteArray>(planned) == before.bytes)
        return {};

    IniFileLock lock(fileName);
    if (FileOutcome locked = lock.acquire(); !locked)
        return locked;

    // Read again under the lock: another program may have changed it meanwhile. A
    // file that is there but cannot be read is kept: writing what could be read of
    // it, nothing, would lose every entry it holds.
    const FileBytes file = readFile(fileName, maxBytes);
    holding(file.bytes);
    if (file.unreadable)
        return *file.unreadable;
    auto updated = updatedBytes(file.bytes, section, choose);
    if (const auto *refused = std::get_if<FileError>(&updated))
        return *refused;
    const QByteArray &bytes = std::get<QByteArray>(updated);
    if (bytes == file.bytes)
        return {}; // nothing to change

    if (const FileOutcome saved = saveRegularFile(fileName, bytes); !saved)
        return FileError{saved.kind(),
                         QCoreApplication::translate("IniFile", "it cannot be written (%1)")
                             .arg(saved.reason())};
    holding(bytes);
    return {};
}

FileOutcome writeIniEntries(const QString &section, const QList<IniEntry> &entries,
                            const QString &fileName, qint64 maxBytes, IniSnapshot *after)
{
    // Refused before anything is made, not even the folder.
    for (const IniEntry &entry : entries) {
        if (auto why = refusal(section, entry.key, entry.value)) {
            if (after)
                *after = IniSnapshot(readFile(fileName, maxBytes).bytes);
            return *why;
        }
    }
    return updateIniSection(
        section, fileName, [&entries](const QList<IniEntry> &) { return entries; }, maxBytes,
        after);
}

FileOutcome writeIniValue(const QString &section, const QString &keyName, const QString &value,
                          const QString &fileName, qint64 maxBytes)
{
    return writeIniEntries(section, {{keyName, value}}, fileName, maxBytes);
}

QStringList iniKeys(const QString &section, const QString &fileName)
{
    QStringList keys;
    for (const IniEntry &entry : iniEntries(section, fileName))
        keys << entry.key;
    return keys;
}

} // namespace rq817
