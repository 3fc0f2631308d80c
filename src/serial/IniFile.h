#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace rq817 {

// One entry of one section of a sectioned INI file. Sections and keys compare
// without regard to case; values are trimmed; a value reads back as at most
// 254 characters. A missing file, section or key reads as empty text.
QString ReadINI(const QString &section, const QString &keyName, const QString &fileName);

// The keys of a section, in file order.
QStringList iniKeys(const QString &section, const QString &fileName);

// Every entry of a section in file order, values as ReadINI gives them, from one
// reading of the file. Where a key stands twice, ReadINI finds the first.
struct IniEntry
{
    QString key;
    QString value;
};
QList<IniEntry> iniEntries(const QString &section, const QString &fileName);

// Creates the file, section or key as needed and replaces an existing value,
// keeping every other line as it was. The file is replaced atomically, so a
// crash never leaves half of it. Returns false when it could not be written.
bool WriteINI(const QString &section, const QString &keyName, const QString &value,
              const QString &fileName);

} // namespace rq817
