#pragma once

#include "FileError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace rq817 {

// The port store may hold other programs' sections, each line of which is kept:
// it is taken far beyond its own few lines, but not without end. A file of the
// programs' own takes a smaller limit (`maxBytes` below). Reading and writing take
// time in proportion to the file's size, and memory for little more than its bytes.
inline constexpr qint64 MaxIniFileBytes = 16 << 20;

// One entry of one section of a sectioned INI file. Sections and keys compare
// without regard to case; values are trimmed; a value reads back as at most
// 254 characters. A missing file, section or key reads as empty text, and so does a
// file that cannot be read, is no regular file or is larger than maxBytes.
QString readIniValue(const QString &section, const QString &keyName, const QString &fileName,
                     qint64 maxBytes = MaxIniFileBytes);

// The keys of a section, in file order.
QStringList iniKeys(const QString &section, const QString &fileName);

// Every entry of a section in file order, values as readIniValue gives them, from one
// reading of the file. Where a key stands twice, readIniValue finds the first.
struct IniEntry
{
    QString key;
    QString value;
};
QList<IniEntry> iniEntries(const QString &section, const QString &fileName);

// A file's entries as one reading found them, for looking up sections without reading
// the file again. Empty for a file that could not be read, as iniEntries() reads one.
class IniSnapshot
{
public:
    IniSnapshot() = default;
    explicit IniSnapshot(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
    }
    // A section's entries as iniEntries() gives them.
    QList<IniEntry> entries(const QString &section) const;

private:
    QByteArray m_bytes;
};

// The file read once, for looking up several sections.
IniSnapshot readIniFile(const QString &fileName);

// Creates the file, section or key as needed and replaces an existing value,
// keeping every other line as it was. The file is replaced atomically, so a
// crash never leaves half of it, and under its lock (IniFileLock), so that programs
// storing at once lose nothing. When it could not be written, the outcome says why
// and the file is as it was. A file that exists but cannot be read (no permission,
// a folder, a FIFO, one larger than maxBytes) is never replaced. An entry the file
// cannot hold fails as BadEntry.
FileOutcome writeIniValue(const QString &section, const QString &keyName, const QString &value,
                          const QString &fileName, qint64 maxBytes = MaxIniFileBytes);

// Several entries of one section in one reading and one replacement of the file,
// under one lock: the file ends as writeIniValue for each entry in turn would leave it. If
// any entry would be refused, none is written. `after`, where given, gets the file as
// iniEntries() would read it afterwards, written or not, so that the caller need not
// read it again.
FileOutcome writeIniEntries(const QString &section, const QList<IniEntry> &entries,
                            const QString &fileName, qint64 maxBytes = MaxIniFileBytes,
                            IniSnapshot *after = nullptr);

// The same for entries that depend on what the section holds (the lowest free port
// name): `choose` is handed the section's entries as iniEntries() reads them, and
// returns those to set; it may be asked twice, first without the lock and then under
// it. What changes nothing is neither written nor locked for. `after` as for
// writeIniEntries().
using IniEntriesChoice = std::function<QList<IniEntry>(const QList<IniEntry> &current)>;
FileOutcome updateIniSection(const QString &section, const QString &fileName,
                             const IniEntriesChoice &choose, qint64 maxBytes = MaxIniFileBytes,
                             IniSnapshot *after = nullptr);

} // namespace rq817
