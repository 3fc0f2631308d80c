// The settings file: any bytes as the file, then one write into it, of one entry or
// of several at once.
//
// Input: the section, the key and the value to write (each ending at a backslash and
// another byte, as FuzzedDataProvider reads strings; taken as UTF-8), for several
// entries a second key and value, then the file's bytes. The last three bytes choose
// where the file is, whether the key and the section are taken from the file itself,
// so that writes also hit existing entries, and whether several entries are written
// (the second key then perhaps the first again, in capitals).
// Checked:
// - reading any bytes never crashes;
// - a write is refused exactly when a name or the value would break a line, the key
//   is blank or holds '=', the section holds ']', or reading would not find a name
//   again (white space at an end, a key that reads as a comment or a section header),
//   and then the file is untouched;
// - after a write the value reads back trimmed and cut to 254 characters, and the
//   section's keys are the old ones, plus the key where it is new;
// - every other line is kept byte for byte and in order, with its own line end; a
//   changed line keeps its key as spelled and its line end; an added line ends as
//   the file's first line does;
// - the same write again leaves the same bytes;
// - several entries at once are refused exactly when one of them would be, and then
//   change nothing; otherwise they leave the bytes that writing each in turn leaves.
#include "FuzzSupport.h"
#include "IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>

using namespace rq817;
using rq817::fuzz::printable;

namespace {

// One line of the file as it stands in the bytes: its text, then its line end
// (CR LF, LF, a lone CR at the very end, or nothing).
struct Line
{
    QByteArray text;
    QByteArray end;

    QByteArray bytes() const { return text + end; }
    friend bool operator==(const Line &a, const Line &b)
    {
        return a.text == b.text && a.end == b.end;
    }
};

QList<Line> linesOf(const QByteArray &bytes)
{
    QList<Line> lines;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', at);
        Line line;
        line.text = bytes.mid(at, lf < 0 ? -1 : lf - at);
        line.end = lf < 0 ? "" : "\n";
        if (line.text.endsWith('\r')) {
            line.text.chop(1);
            line.end.prepend('\r');
        }
        lines << line;
        at = lf < 0 ? bytes.size() : lf + 1;
    }
    return lines;
}

QByteArray describe(const QList<Line> &lines)
{
    QByteArray out;
    for (const Line &l : lines)
        out += "\n    \"" + printable(l.bytes()) + "\"";
    return out;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool containsName(const QStringList &names, const QString &name)
{
    for (const QString &n : names) {
        if (sameName(n, name))
            return true;
    }
    return false;
}

// Names as they stand in the file, for writes that hit what is there: the text of
// section headers and the text before '=' of other lines.
QString nameFromFile(const QList<Line> &lines, unsigned choice, bool section)
{
    QStringList names;
    for (const Line &l : lines) {
        const QByteArray t = l.text.trimmed();
        if (section && t.startsWith('[') && t.contains(']'))
            names << QString::fromUtf8(t.mid(1, t.indexOf(']') - 1)).trimmed();
        else if (!section && !t.startsWith('[') && t.contains('='))
            names << QString::fromUtf8(t.left(t.indexOf('='))).trimmed();
    }
    if (names.isEmpty())
        return {};
    QString name = names[choice % names.size()];
    // Sections and keys are found whatever their case.
    return (choice / names.size()) % 2 ? name.toUpper() : name;
}

bool breaksLine(const QString &s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

// Whether a write of the entry must be refused.
bool refusedEntry(const QString &section, const QString &key, const QString &value)
{
    const bool unfindable = section != section.trimmed() || key != key.trimmed() ||
                            key.startsWith(QLatin1Char(';')) || key.startsWith(QLatin1Char('#')) ||
                            (key.startsWith(QLatin1Char('[')) &&
                             (key + QLatin1Char('=') + value).contains(QLatin1Char(']')));
    return breaksLine(section) || breaksLine(key) || breaksLine(value) || key.trimmed().isEmpty() ||
           key.contains(QLatin1Char('=')) || section.contains(QLatin1Char(']')) || unfindable;
}

// A write is taken exactly when none of its entries is refused, and a refused one
// leaves the file as it was, there or not. Returns whether it was taken.
bool takenUnlessRefused(const FileOutcome &outcome, bool refused, const QByteArray &what,
                        const QString &fileName, const QByteArray &before, bool existed)
{
    const bool written = static_cast<bool>(outcome);
    FUZZ_CHECK(written == !refused, what + (written ? " was taken" : " was refused"));
    FUZZ_CHECK(written || outcome.kind() == FileError::Kind::BadEntry,
               what + " failed: " + outcome.reason().toUtf8());
    if (!written) {
        const QByteArray after = fuzz::readBytes(fileName);
        FUZZ_CHECK(after == before && QFileInfo::exists(fileName) == existed,
                   what + " changed the file to \"" + printable(after) + "\"");
    }
    return written;
}

void checkWrite(const QString &section, const QString &key, const QString &value,
                const QString &fileName)
{
    const QByteArray before = fuzz::readBytes(fileName);
    const bool existed = QFileInfo::exists(fileName);
    const QStringList keysBefore = iniKeys(section, fileName);
    const QByteArray what = "write [" + printable(section) + "] \"" + printable(key) + "\" = \"" +
                            printable(value) + "\" into \"" + printable(before) + "\"";

    const FileOutcome written = writeIniValue(section, key, value, fileName);
    if (!takenUnlessRefused(written, refusedEntry(section, key, value), what, fileName, before,
                            existed))
        return;
    const QByteArray after = fuzz::readBytes(fileName);

    const QString readBack = readIniValue(section, key, fileName);
    FUZZ_CHECK(readBack == value.trimmed().left(254), what + " reads back \"" +
                                                          printable(readBack) + "\", giving \"" +
                                                          printable(after) + "\"");

    const QList<Line> old = linesOf(before);
    const QList<Line> now = linesOf(after);
    const QByteArray addedEnd = !old.isEmpty() && old.first().end == "\r\n" ? "\r\n" : "\n";
    const Line entry{key.toUtf8() + '=' + value.toUtf8(), addedEnd};
    const QByteArray lines = what + ", giving" + describe(now);
    const QStringList keysAfter = iniKeys(section, fileName);

    if (now.size() == old.size()) {
        // The key was there: its line alone changes, keeping the key as spelled.
        FUZZ_CHECK(containsName(keysBefore, key), lines);
        FUZZ_CHECK(keysAfter == keysBefore, lines);
        int changed = 0;
        for (qsizetype i = 0; i < old.size(); ++i) {
            if (old[i] == now[i])
                continue;
            ++changed;
            const QByteArray &text = old[i].text;
            FUZZ_CHECK(now[i].end == old[i].end &&
                           now[i].text == text.left(text.indexOf('=') + 1) + value.toUtf8(),
                       lines);
        }
        FUZZ_CHECK(changed <= 1, lines);
        return;
    }

    FUZZ_CHECK(!containsName(keysBefore, key), lines);
    QStringList expectedKeys = keysBefore;
    expectedKeys << key.trimmed();
    FUZZ_CHECK(keysAfter == expectedKeys, lines);

    // Lines added at the very end make the old last line end, if it did not: as added
    // lines end, or, after a lone CR, with the LF it lacked.
    const auto withAdded = [&old, &addedEnd](qsizetype at, const QList<Line> &added) {
        QList<Line> expected = old;
        if (at == expected.size() && !expected.isEmpty() && !expected.last().end.endsWith('\n')) {
            QByteArray &end = expected.last().end;
            end = end.isEmpty() ? addedEnd : end + '\n';
        }
        for (qsizetype i = 0; i < added.size(); ++i)
            expected.insert(at + i, added[i]);
        return expected;
    };

    if (now.size() == old.size() + 1) {
        // The section was there: the entry goes into it, where the first difference is,
        // or at the very end after an old last line that gained its line end.
        qsizetype at = 0;
        while (at < old.size() && old[at] == now[at])
            ++at;
        FUZZ_CHECK(now == withAdded(at, {entry}) ||
                       (at + 1 == old.size() && now == withAdded(old.size(), {entry})),
                   lines);
        return;
    }

    // A new section at the end.
    const Line header{'[' + section.toUtf8() + ']', addedEnd};
    FUZZ_CHECK(now == withAdded(old.size(), {header, entry}), lines);
}

// Several entries at once: `fileName` is `folder` + `place`; the same writes one at a
// time go to a copy in a folder of its own.
void checkSeveral(const QString &section, const QList<IniEntry> &entries, const QString &folder,
                  const QString &place)
{
    const QString fileName = folder + place;
    const QByteArray before = fuzz::readBytes(fileName);
    const bool existed = QFileInfo::exists(fileName);
    QByteArray what = "write [" + printable(section) + "]";
    bool refused = false;
    for (const IniEntry &e : entries) {
        what += " \"" + printable(e.key) + "\" = \"" + printable(e.value) + "\"";
        refused = refused || refusedEntry(section, e.key, e.value);
    }
    what += " into \"" + printable(before) + "\"";

    const FileOutcome written = writeIniEntries(section, entries, fileName);
    if (!takenUnlessRefused(written, refused, what, fileName, before, existed))
        return;
    const QByteArray after = fuzz::readBytes(fileName);

    const QString turnsFolder = folder + QStringLiteral("-in-turn");
    QDir(turnsFolder).removeRecursively();
    const QString inTurn = turnsFolder + place;
    if (existed) {
        QDir().mkpath(QFileInfo(inTurn).absolutePath());
        fuzz::writeBytes(inTurn, before);
    }
    for (const IniEntry &e : entries)
        FUZZ_CHECK(writeIniValue(section, e.key, e.value, inTurn), what + ", in turn, was refused");
    const QByteArray expected = fuzz::readBytes(inTurn);
    FUZZ_CHECK(after == expected, what + " gave \"" + printable(after) + "\", in turn \"" +
                                      printable(expected) + "\"");

    FUZZ_CHECK(writeIniEntries(section, entries, fileName) && fuzz::readBytes(fileName) == after,
               what + " again changed \"" + printable(after) + "\" into \"" +
                   printable(fuzz::readBytes(fileName)) + "\"");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::uint8_t flags = input.ConsumeIntegral<std::uint8_t>();
    const std::uint8_t keyChoice = input.ConsumeIntegral<std::uint8_t>();
    const std::uint8_t sectionChoice = input.ConsumeIntegral<std::uint8_t>();
    QString section = QString::fromStdString(input.ConsumeRandomLengthString(40));
    QString key = QString::fromStdString(input.ConsumeRandomLengthString(40));
    const QString value = QString::fromStdString(input.ConsumeRandomLengthString(400));
    const bool several = flags & 8;
    QString secondKey;
    QString secondValue;
    if (several) {
        secondKey = QString::fromStdString(input.ConsumeRandomLengthString(40));
        secondValue = QString::fromStdString(input.ConsumeRandomLengthString(100));
    }
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QByteArray file(rest.data(), static_cast<qsizetype>(rest.size()));

    const QList<Line> lines = linesOf(file);
    if (flags & 1)
        section = nameFromFile(lines, sectionChoice, true);
    if (flags & 2)
        key = nameFromFile(lines, keyChoice, false);

    // A settings file in the scratch folder, or one whose folder does not exist yet.
    const QString folder = fuzz::scratchFolder() + QStringLiteral("/ini");
    QDir(folder).removeRecursively();
    const QString place =
        (flags & 4) ? QStringLiteral("/new/RUDEdar.ini") : QStringLiteral("/RUDEdar.ini");
    const QString fileName = folder + place;
    if (!(flags & 4)) {
        QDir().mkpath(folder);
        fuzz::writeBytes(fileName, file);
    }

    // Reading takes any bytes.
    (void)readIniValue(section, key, fileName);
    (void)iniKeys(section, fileName);

    if (several) {
        // A key given twice ends with its last value.
        checkSeveral(section, {{key, value}, {flags & 16 ? key.toUpper() : secondKey, secondValue}},
                     folder, place);
        return 0;
    }

    checkWrite(section, key, value, fileName);
    const QByteArray once = fuzz::readBytes(fileName);
    if (writeIniValue(section, key, value, fileName)) {
        const QByteArray twice = fuzz::readBytes(fileName);
        FUZZ_CHECK(twice == once, "the same write again turned \"" + printable(once) +
                                      "\" into \"" + printable(twice) + "\"");
    }
    return 0;
}
