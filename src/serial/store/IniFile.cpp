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

// The file as lines of raw bytes. Lines the program does not change are written
// back byte for byte, whatever their encoding, and every line keeps its own line end.
struct IniLine
{
    QByteArray text;   // what is parsed: no line end, no byte-order mark
    QByteArray prefix; // a UTF-8 byte-order mark before the first line, kept as it was
    QByteArray cr;     // "\r" when the line ended in CR LF (or, last, in a lone CR)
};

struct IniLines
{
    QList<IniLine> lines;
    bool finalNewline = true; // whether the last line ends with LF
    QByteArray newLineCr;     // for added lines: CR LF when the file's first line has it

    int size() const { return lines.size(); }
    const QByteArray &operator[](int i) const { return lines[i].text; }
};

const QByteArray Utf8Bom("\xEF\xBB\xBF");

// The file's bytes, or why a file that is there cannot be read. A missing file reads
// as empty.
struct FileBytes
{
    QByteArray bytes;
    std::optional<FileError> unreadable; // when the file is there but cannot be read
};

// The file may hold other programs' sections, each line of which is kept: it is
// taken far beyond its own few lines, but not without end.
constexpr qint64 MaxIniFileBytes = 16 << 20;

FileBytes readFile(const QString &fileName)
{
    auto read = readRegularFile(fileName, MaxIniFileBytes);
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

IniLines parse(const QByteArray &all)
{
    IniLines ini;
    if (all.isEmpty())
        return ini;
    QList<QByteArray> pieces = all.split('\n');
    ini.finalNewline = all.endsWith('\n');
    if (ini.finalNewline)
        pieces.removeLast();
    for (QByteArray &piece : pieces) {
        IniLine line;
        if (piece.endsWith('\r')) {
            piece.chop(1);
            line.cr = "\r";
        }
        line.text = piece;
        ini.lines << line;
    }
    if (ini.lines.first().text.startsWith(Utf8Bom)) {
        ini.lines.first().prefix = Utf8Bom;
        ini.lines.first().text.remove(0, Utf8Bom.size());
    }
    if (ini.lines.size() > 1 || ini.finalNewline)
        ini.newLineCr = ini.lines.first().cr;
    return ini;
}

// For reading: a file that cannot be read reads as empty.
IniLines load(const QString &fileName)
{
    return parse(readFile(fileName).bytes);
}

// Lines are to follow the last one: it needs a line end now, in the file's style.
void endLastLine(IniLines &ini)
{
    if (!ini.finalNewline && !ini.lines.isEmpty() && ini.lines.last().cr.isEmpty())
        ini.lines.last().cr = ini.newLineCr;
    ini.finalNewline = true;
}

QByteArray serialised(const IniLines &ini)
{
    QByteArray out;
    for (int i = 0; i < ini.lines.size(); ++i) {
        const IniLine &line = ini.lines[i];
        out += line.prefix + line.text + line.cr;
        if (i + 1 < ini.lines.size() || ini.finalNewline)
            out += '\n';
    }
    return out;
}

// A name or value as written: QString::fromUtf8 would drop a U+FEFF at its start, so
// that a value beginning with one would not read back as it was written.
QString text(const QByteArray &utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

std::optional<QString> sectionName(const QByteArray &line)
{
    const QByteArray t = line.trimmed();
    if (!t.startsWith('['))
        return std::nullopt;
    const int close = t.indexOf(']');
    if (close < 0)
        return std::nullopt;
    return text(t.mid(1, close - 1)).trimmed();
}

bool isComment(const QByteArray &line)
{
    const QByteArray t = line.trimmed();
    return t.startsWith(';') || t.startsWith('#');
}

// Key of an entry line, or nullopt for blank lines, comments and section headers.
std::optional<QString> entryKey(const QByteArray &line)
{
    if (isComment(line) || sectionName(line))
        return std::nullopt;
    const int eq = line.indexOf('=');
    if (eq < 0)
        return std::nullopt;
    return text(line.left(eq)).trimmed();
}

QString entryValue(const QByteArray &line)
{
    return text(line.mid(line.indexOf('=') + 1)).trimmed().left(MaxValueLength);
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index range [first, end) of the lines after a section's header, or nullopt.
struct SectionRange
{
    int header;
    int end;
};

std::optional<SectionRange> findSection(const IniLines &ini, const QString &section)
{
    for (int i = 0; i < ini.size(); ++i) {
        const auto name = sectionName(ini[i]);
        if (!name || !sameName(*name, section))
            continue;
        int end = i + 1;
        while (end < ini.size() && !sectionName(ini[end]))
            ++end;
        return SectionRange{i, end};
    }
    return std::nullopt;
}

int findKey(const IniLines &ini, const SectionRange &range, const QString &key)
{
    for (int i = range.header + 1; i < range.end; ++i) {
        const auto k = entryKey(ini[i]);
        if (k && sameName(*k, key))
            return i;
    }
    return -1;
}

QList<IniEntry> sectionEntries(const IniLines &ini, const QString &section)
{
    QList<IniEntry> entries;
    const auto range = findSection(ini, section);
    if (!range)
        return entries;
    for (int i = range->header + 1; i < range->end; ++i) {
        if (const auto k = entryKey(ini[i]))
            entries.append({*k, entryValue(ini[i])});
    }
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

void setEntry(IniLines &ini, const QString &section, const QString &keyName, const QString &value)
{
    const QByteArray entryText = keyName.toUtf8() + '=' + value.toUtf8();
    const IniLine entry{entryText, {}, ini.newLineCr};
    if (const auto range = findSection(ini, section)) {
        const int at = findKey(ini, *range, keyName);
        if (at >= 0) {
            // Keep the key as it was spelled in the file.
            QByteArray &old = ini.lines[at].text;
            old = old.left(old.indexOf('=') + 1) + value.toUtf8();
        } else {
            // After the section's last entry, before any blank lines that separate it
            // from the next section.
            int insertAt = range->end;
            while (insertAt > range->header + 1 && ini[insertAt - 1].trimmed().isEmpty())
                --insertAt;
            if (insertAt == ini.size())
                endLastLine(ini);
            ini.lines.insert(insertAt, entry);
        }
    } else {
        endLastLine(ini);
        ini.lines << IniLine{'[' + section.toUtf8() + ']', {}, ini.newLineCr} << entry;
    }
}

// The file's bytes with the entries `choose` picks set, or why one cannot be.
std::variant<QByteArray, FileError> updatedBytes(const QByteArray &bytes, const QString &section,
                                                 const IniEntriesChoice &choose)
{
    IniLines ini = parse(bytes);
    const QList<IniEntry> entries = choose(sectionEntries(ini, section));
    for (const IniEntry &entry : entries) {
        if (auto why = refusal(section, entry.key, entry.value))
            return *why;
    }
    for (const IniEntry &entry : entries)
        setEntry(ini, section, entry.key, entry.value);
    return serialised(ini);
}

} // namespace

QString readIniValue(const QString &section, const QString &keyName, const QString &fileName)
{
    const IniLines ini = load(fileName);
    const auto range = findSection(ini, section);
    if (!range)
        return {};
    const int at = findKey(ini, *range, keyName);
    if (at < 0)
        return {};
    return entryValue(ini[at]);
}

QList<IniEntry> iniEntries(const QString &section, const QString &fileName)
{
    return sectionEntries(load(fileName), section);
}

FileOutcome updateIniSection(const QString &section, const QString &fileName,
                             const IniEntriesChoice &choose)
{
    // What would change nothing needs no lock: a program that only finds its port
    // named and chosen already works beside a settings folder it may not write in.
    const FileBytes before = readFile(fileName);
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
    const FileBytes file = readFile(fileName);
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
    return {};
}

FileOutcome writeIniEntries(const QString &section, const QList<IniEntry> &entries,
                            const QString &fileName)
{
    // Refused before anything is made, not even the folder.
    for (const IniEntry &entry : entries) {
        if (auto why = refusal(section, entry.key, entry.value))
            return *why;
    }
    return updateIniSection(section, fileName,
                            [&entries](const QList<IniEntry> &) { return entries; });
}

FileOutcome writeIniValue(const QString &section, const QString &keyName, const QString &value,
                          const QString &fileName)
{
    return writeIniEntries(section, {{keyName, value}}, fileName);
}

QStringList iniKeys(const QString &section, const QString &fileName)
{
    QStringList keys;
    for (const IniEntry &entry : iniEntries(section, fileName))
        keys << entry.key;
    return keys;
}

} // namespace rq817
