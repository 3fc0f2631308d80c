#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

namespace rq817 {
namespace {

// Longest value handed back, as the classic profile reader does with its 255-byte buffer.
constexpr int MaxValueLength = 254;

// The file as lines of raw bytes. Lines the program does not change are written
// back byte for byte, whatever their encoding or line end.
struct IniLines
{
    QList<QByteArray> lines; // without their line ends
    QByteArray eol = "\n";
};

IniLines load(const QString &fileName)
{
    IniLines ini;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return ini;
    const QByteArray all = file.readAll();
    if (all.isEmpty())
        return ini;
    if (all.contains("\r\n"))
        ini.eol = "\r\n";
    ini.lines = all.split('\n');
    if (all.endsWith('\n'))
        ini.lines.removeLast();
    for (QByteArray &line : ini.lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return ini;
}

std::optional<QString> sectionName(const QByteArray &line)
{
    const QByteArray t = line.trimmed();
    if (!t.startsWith('['))
        return std::nullopt;
    const int close = t.indexOf(']');
    if (close < 0)
        return std::nullopt;
    return QString::fromUtf8(t.mid(1, close - 1)).trimmed();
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
    return QString::fromUtf8(line.left(eq)).trimmed();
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
    for (int i = 0; i < ini.lines.size(); ++i) {
        const auto name = sectionName(ini.lines[i]);
        if (!name || !sameName(*name, section))
            continue;
        int end = i + 1;
        while (end < ini.lines.size() && !sectionName(ini.lines[end]))
            ++end;
        return SectionRange{i, end};
    }
    return std::nullopt;
}

int findKey(const IniLines &ini, const SectionRange &range, const QString &key)
{
    for (int i = range.header + 1; i < range.end; ++i) {
        const auto k = entryKey(ini.lines[i]);
        if (k && sameName(*k, key))
            return i;
    }
    return -1;
}

} // namespace

QString ReadINI(const QString &section, const QString &keyName, const QString &fileName)
{
    const IniLines ini = load(fileName);
    const auto range = findSection(ini, section);
    if (!range)
        return {};
    const int at = findKey(ini, *range, keyName);
    if (at < 0)
        return {};
    const QByteArray &line = ini.lines[at];
    return QString::fromUtf8(line.mid(line.indexOf('=') + 1)).trimmed().left(MaxValueLength);
}

QStringList iniKeys(const QString &section, const QString &fileName)
{
    const IniLines ini = load(fileName);
    QStringList keys;
    const auto range = findSection(ini, section);
    if (!range)
        return keys;
    for (int i = range->header + 1; i < range->end; ++i) {
        if (const auto k = entryKey(ini.lines[i]))
            keys << *k;
    }
    return keys;
}

bool WriteINI(const QString &section, const QString &keyName, const QString &value,
              const QString &fileName)
{
    // A line break in any part would smuggle extra lines into the file.
    for (const QString *part : {&section, &keyName, &value}) {
        if (part->contains(QLatin1Char('\n')) || part->contains(QLatin1Char('\r')))
            return false;
    }
    if (keyName.trimmed().isEmpty() || keyName.contains(QLatin1Char('=')) ||
        section.contains(QLatin1Char(']')))
        return false;

    IniLines ini = load(fileName);
    const QByteArray entry = keyName.toUtf8() + '=' + value.toUtf8();
    if (const auto range = findSection(ini, section)) {
        const int at = findKey(ini, *range, keyName);
        if (at >= 0) {
            // Keep the key as it was spelled in the file.
            const QByteArray &old = ini.lines[at];
            ini.lines[at] = old.left(old.indexOf('=') + 1) + value.toUtf8();
        } else {
            // After the section's last entry, before any blank lines that separate it
            // from the next section.
            int insertAt = range->end;
            while (insertAt > range->header + 1 && ini.lines[insertAt - 1].trimmed().isEmpty())
                --insertAt;
            ini.lines.insert(insertAt, entry);
        }
    } else {
        ini.lines << '[' + section.toUtf8() + ']' << entry;
    }

    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(ini.lines.join(ini.eol) + ini.eol);
    return file.commit();
}

} // namespace rq817
