/*
 * Fixes what the ini store promises: how entries are read, which bytes a write may change, and
 * when it refuses and leaves the file alone. Most tests put exact bytes on disk with writeFile,
 * store through writeIniValue, writeIniEntries or storePortChoice, and compare the whole file
 * afterwards, because a changed line end or a lost line matters as much as a wrong value. Refusals
 * come back as a FileOutcome, whose kind and reason are checked together with the untouched file.
 * The last tests cover the text form of line settings and the place of the settings file.
 */
#include "IniFile.h"
#include "AsAnotherUser.h"
#include "FileReplacements.h"
#include "LineSettings.h"
#include "PortNames.h"
#include "PortStore.h"
#include "TempSettings.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace rq817;

namespace {

class IniFileTest : public ::testing::Test
{
protected:
    // Has to stand before file, which is initialised from its folder.
    test::TempSettings settings;
    QString file = settings.folder() + QStringLiteral("/test.ini");

    // Opened without QIODevice::Text, so CR and LF reach the disk exactly as given, and any
    // earlier content is cut off. The QFile closes on return, so the bytes are on file before the
    // code under test reads them.
    void writeFile(const QByteArray &text)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Gives empty bytes when the file cannot be opened, so a missing file and an empty one look
    // alike to the caller.
    QByteArray readFile() const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(IniFileTest, MissingFileSectionOrKeyReadsAsEmptyText)
{
    // Nothing has been written yet, so this is the missing file; the same call after writeFile
    // covers the missing key.
    EXPECT_EQ(readIniValue("RUDEdar", "par5", file), QString());
    // par5 stands only in [Other]: a search that ran past section borders would find COM3 there.
    writeFile("[Other]\npar5=COM3\n[RUDEdar]\npar0=0\n");
    EXPECT_EQ(readIniValue("RUDEdar", "par5", file), QString());
    EXPECT_EQ(readIniValue("Missing", "par0", file), QString());
}

TEST_F(IniFileTest, SectionsAndKeysIgnoreCaseAndValuesAreTrimmed)
{
    // Section and key differ in case from the names asked for, and the value has blanks and a CR
    // around it, none of which may show in the result.
    writeFile("; a comment\n[rudedar]\r\n  PAR5 =  COM3  \r\n");
    EXPECT_EQ(readIniValue("RUDEdar", "par5", file), QStringLiteral("COM3"));
}

TEST_F(IniFileTest, AValueStartingWithAByteOrderMarkReadsBackWhole)
{
    // The character that may mark the start of a file is ordinary text inside a value, so neither
    // writing nor decoding may drop it.
    const QString value = QStringLiteral("\uFEFFx");
    ASSERT_TRUE(writeIniValue("RUDEdar", "par5", value, file));
    EXPECT_EQ(readIniValue("RUDEdar", "par5", file), value);
}

TEST_F(IniFileTest, LongValueReadsBackAsItsFirst254Characters)
{
    // Storing 300 characters succeeds; it is reading that hands back no more than 254.
    const QString value = QString(300, QLatin1Char('x'));
    ASSERT_TRUE(writeIniValue("RUDEdar", "par5", value, file));
    EXPECT_EQ(readIniValue("RUDEdar", "par5", file), value.left(254));
}

TEST_F(IniFileTest, WritingReplacesInPlaceAndKeepsEveryOtherLine)
{
    // Three writes follow. par5 is found as Par5 and keeps that spelling, InBuff is added to a
    // section named in another case, and COM4 goes into a section in the middle of the file.
    writeFile(
        "; kept\n[Ports]\nCOM3=/dev/ttyUSB0\n\n[RUDEdar]\nPar5=COM1\npar0=0\n\n[Tail]\nx=1\n");
    ASSERT_TRUE(writeIniValue("RUDEdar", "par5", "COM3", file));
    ASSERT_TRUE(writeIniValue("rudedar", "InBuff", "2048", file));
    ASSERT_TRUE(writeIniValue("Ports", "COM4", "/dev/pts/7", file));
    // A new key goes after the last entry of its section and before the blank line, so the gaps
    // between sections stay where they were.
    EXPECT_EQ(readFile(), QByteArray("; kept\n[Ports]\nCOM3=/dev/ttyUSB0\nCOM4=/dev/pts/7\n\n"
                                     "[RUDEdar]\nPar5=COM3\npar0=0\nInBuff=2048\n\n[Tail]\nx=1\n"));
}

TEST_F(IniFileTest, KeepsWindowsLineEnds)
{
    writeFile("[RUDEdar]\r\npar5=COM1\r\n");
    // The added line must take CR LF from the file rather than bring in a bare LF.
    ASSERT_TRUE(writeIniValue("RUDEdar", "par0", "0", file));
    EXPECT_EQ(readFile(), QByteArray("[RUDEdar]\r\npar5=COM1\r\npar0=0\r\n"));
}

// Each line keeps its own line end, and a write changes only the bytes it must:
// writing the same value twice gives the same file.
TEST_F(IniFileTest, EveryLineKeepsItsOwnLineEndAndTheMarkBeforeTheFirst)
{
    // In the mixed case only the 1 of COM1 becomes a 2 and both kinds of line end stay. Where the
    // last line has no end, one is added first so that the new key does not run on from par0=0,
    // and it is of the kind the file already uses.
    const struct
    {
        const char *name;
        QByteArray before;
        const char *key;
        QByteArray after;
    } cases[] = {
        {"mixed line ends", "[A]\r\nx=1\n[RUDEdar]\npar5=COM1\n", "par5",
         "[A]\r\nx=1\n[RUDEdar]\npar5=COM2\n"},
        {"last line ends in a lone CR", "[RUDEdar]\npar5=COM1\r", "par5", "[RUDEdar]\npar5=COM2\r"},
        {"no line end after the last line, a key added", "[RUDEdar]\npar0=0", "par5",
         "[RUDEdar]\npar0=0\npar5=COM2\n"},
        {"a byte-order mark before the section", "\xEF\xBB\xBF[RUDEdar]\r\npar5=COM1\r\n", "par5",
         "\xEF\xBB\xBF[RUDEdar]\r\npar5=COM2\r\n"},
        {"a section added to a file with CR LF", "[A]\r\nx=1\r\n", "par5",
         "[A]\r\nx=1\r\n[RUDEdar]\r\npar5=COM2\r\n"},
        {"a key added after a last line with no line end, CR LF", "[RUDEdar]\r\npar0=0", "par5",
         "[RUDEdar]\r\npar0=0\r\npar5=COM2\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.before);
        ASSERT_TRUE(writeIniValue("RUDEdar", c.key, "COM2", file));
        EXPECT_EQ(readFile(), c.after);
        // The second store of the same value must not change a byte, such as by adding another
        // line end or a second par5.
        ASSERT_TRUE(writeIniValue("RUDEdar", c.key, "COM2", file));
        EXPECT_EQ(readFile(), c.after);
        EXPECT_EQ(readIniValue("RUDEdar", c.key, file), QStringLiteral("COM2"));
    }
}

TEST_F(IniFileTest, CreatesFolderAndFile)
{
    // Neither a nor b exists beforehand, so the write has to make both folders before the file.
    const QString nested = settings.folder() + QStringLiteral("/a/b/new.ini");
    ASSERT_TRUE(writeIniValue("RUDEdar", "par5", "COM2", nested));
    EXPECT_EQ(readIniValue("RUDEdar", "par5", nested), QStringLiteral("COM2"));
}

TEST_F(IniFileTest, RefusesLineBreaksThatWouldAddEntries)
{
    writeFile("[RUDEdar]\npar5=COM1\n");
    // Written as it is, this value would read back as three lines, the last of them naming a
    // device for COM1 in [Ports].
    const FileOutcome refused =
        writeIniValue("RUDEdar", "par5", "COM1\n[Ports]\nCOM1=/dev/sda", file);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.kind(), FileError::Kind::BadEntry);
    EXPECT_EQ(refused.reason(), QStringLiteral("[RUDEdar] par5 would hold a line break"));
    // A lone CR is refused too, and in the key as well as in the value.
    EXPECT_FALSE(writeIniValue("RUDEdar", "par5\r", "COM1", file));
    EXPECT_EQ(readFile(), QByteArray("[RUDEdar]\npar5=COM1\n"));
    EXPECT_EQ(readIniValue("Ports", "COM1", file), QString());
}

// A name that reading would not find again is refused, rather than written again
// and again as a line nobody reads.
TEST_F(IniFileTest, RefusesNamesThatReadingWouldNotFindAgain)
{
    const QByteArray before("[RUDEdar]\npar5=COM1\n");
    // Reading trims blanks, so " par5" would come back as par5. A line starting with a semicolon
    // is a comment, one starting with a bracket looks like a section, a=b would split into key a
    // and value b, and a section a]b would end at its first bracket.
    const struct
    {
        const char *section;
        const char *key;
    } cases[] = {
        {"RUDEdar", " par5"}, {"RUDEdar", "par5 "}, {"RUDEdar", ";par5"}, {"RUDEdar", "#par5"},
        {"RUDEdar", "[a]b"},  {"RUDEdar", ""},      {" RUDEdar", "par5"}, {"RUDEdar ", "par5"},
        {"a]b", "par5"},      {"RUDEdar", "a=b"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.section) + " / " + c.key);
        // Written anew for each case, so that one which did change the file would not spoil the
        // next.
        writeFile(before);
        EXPECT_FALSE(writeIniValue(c.section, c.key, "x", file));
        EXPECT_EQ(readFile(), before);
    }
}

// What a file that is there holds is kept when it cannot be read: writing what could
// be read of it, nothing, with the new entry would lose every other entry. Checked as
// an ordinary user, whom the file's permissions bind (the tests run as root), and for
// every way of storing, start-up's naming of new devices included.
TEST_F(IniFileTest, AFileThatCannotBeReadIsNeverReplaced)
{
    // Lets the ordinary user create files in the folder, so that the refusal comes from the ini
    // file itself and not from a folder that cannot be written.
    ASSERT_EQ(::chmod(QFile::encodeName(settings.folder()).constData(), 0777), 0);
    const QByteArray path = QFile::encodeName(file);
    const QByteArray kept("[RUDEdar]\npar5=COM3\n[Ports]\nCOM3=/dev/ttyUSB0\n");
    // Each kind gives a way to make the obstacle, the file type it must still have afterwards, and
    // the exact reason expected.
    const struct
    {
        const char *name;
        std::function<void()> make;
        mode_t type;
        const char *reason;
    } kinds[] = {
        {"no read permission",
         [&] {
             // Mode 0222 allows writing and denies reading, the case in which a careless store
             // could still put a new file in place of the old one.
             writeFile(kept);
             ::chmod(path.constData(), 0222);
         },
         S_IFREG, "it cannot be read (permission denied)"},
        {"a folder", [&] { QDir().mkpath(file + "/inside"); }, S_IFDIR, "it is a folder"},
        {"a FIFO, which a plain open would wait on", [&] { ::mkfifo(path.constData(), 0666); },
         S_IFIFO, "it is not a regular file"},
    };
    // Every way of storing is run against every kind, twelve passes in all, since each must give
    // the same reason for the same obstacle.
    const struct
    {
        const char *name;
        std::function<FileOutcome()> store;
    } writers[] = {
        {"writeIniValue",
         [&] {
             return writeIniValue("RUDEdar", "par5", "COM4", file);
         }},
        {"writeIniEntries",
         [&] {
             return writeIniEntries("Ports", {{"COM4", "/dev/ttyUSB1"}}, file);
         }},
        {"storePortChoice",
         [&] {
             return storePortChoice(file, "COM4");
         }},
        {"assignNewDevices",
         [&] {
             return assignNewDevices({{"/dev/ttyUSB1", "", ""}}, file);
         }},
    };
    for (const auto &kind : kinds) {
        for (const auto &writer : writers) {
            SCOPED_TRACE(std::string(kind.name) + ", " + writer.name);
            // The pass before may have left a folder or a file under this name; this call clears
            // the one and QFile::remove the other.
            QDir(file).removeRecursively();
            QFile::remove(file);
            kind.make();
            // Storing and reading both run as the ordinary user, and the check holds only if the
            // store fails with the expected reason and the read gives empty text.
            EXPECT_TRUE(test::holdsForAnOrdinaryUser([&] {
                const FileOutcome stored = writer.store();
                return !stored && stored.reason() == QLatin1String(kind.reason) &&
                       readIniValue("RUDEdar", "par5", file).isEmpty();
            }));
            // lstat looks at the entry without opening it, so a FIFO cannot make the test wait.
            struct stat after = {};
            ASSERT_EQ(::lstat(path.constData(), &after), 0);
            EXPECT_EQ(after.st_mode & S_IFMT, kind.type);
            // Only a regular file has content to compare, and opening the FIFO to read would wait
            // for a writer.
            if (kind.type == S_IFREG) {
                EXPECT_EQ(readFile(), kept);
            }
            EXPECT_FALSE(QFile::exists(file + ".lock"));
        }
    }
}

// A file of the programs' own has a small limit: beyond it, it is no file of theirs.
TEST_F(IniFileTest, AFileOverItsLimitIsNeitherReadNorReplaced)
{
    // The file is 3023 bytes long, and Language comes after the first 2048, the limit used below.
    const QByteArray big = "[General]\n" + QByteArray(3000, ';') + "\nLanguage=de\n";
    writeFile(big);
    // Over the limit the value reads as empty, just as if the file were missing.
    EXPECT_EQ(readIniValue("General", "Language", file, 2048), QString());
    EXPECT_EQ(readIniValue("General", "Language", file), QStringLiteral("de")) << "the usual limit";
    // The write has to obey the same limit: storing on top of an empty reading would replace the
    // file and lose what it holds.
    const FileOutcome stored = writeIniValue("General", "Language", "fr", file, 2048);
    EXPECT_FALSE(stored);
    EXPECT_EQ(stored.kind(), FileError::Kind::TooLarge);
    EXPECT_EQ(stored.reason(), QStringLiteral("it is larger than 2 KiB"));
    EXPECT_EQ(readFile(), big);
}

// The file ends as storing each entry in turn would leave it; a key given twice ends
// with the last value.
TEST_F(IniFileTest, SeveralEntriesAtOnceEndAsStoringThemInTurn)
{
    // In the second case par5 is given as COM3 and then as COM4, so COM4 must remain, on the line
    // where PAR5 already stands.
    const struct
    {
        const char *name;
        QByteArray before;
        QList<IniEntry> entries;
    } cases[] = {
        {"a new file", {}, {{"par5", "COM3"}, {"par4", "9600"}, {"par1", "1"}}},
        {"keys there and new, CR LF, a key twice",
         "; note\r\n[rudedar]\r\nPAR5=COM1\r\n\r\n[Ports]\r\nCOM1=/dev/ttyS0\r\n",
         {{"par5", "COM3"}, {"InBuff", "2048"}, {"par5", "COM4"}}},
        {"no line end at the end, a new section",
         "[Ports]\nCOM1=/dev/ttyS0",
         {{"par5", "COM2"}, {"par0", "0"}}},
    };
    const QString inTurn = file + QStringLiteral(".in-turn");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file);
        // QFile::copy does not overwrite, so the copy of the previous case has to go first.
        QFile::remove(inTurn);
        // A null before means that there is no file at all, which is not the same as an empty one.
        if (!c.before.isNull()) {
            writeFile(c.before);
            ASSERT_TRUE(QFile::copy(file, inTurn));
        }
        const FileOutcome stored = writeIniEntries("RUDEdar", c.entries, file);
        ASSERT_TRUE(stored) << stored.reason().toStdString();
        // Builds the expected file by storing the same entries one by one, so the test compares
        // two routes instead of spelling out the bytes.
        for (const IniEntry &entry : c.entries)
            ASSERT_TRUE(writeIniValue("RUDEdar", entry.key, entry.value, inTurn));
        QFile expected(inTurn);
        ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
        EXPECT_EQ(readFile(), expected.readAll());
    }
}

TEST_F(IniFileTest, SeveralEntriesWithOneRefusedStoreNothing)
{
    const QByteArray before("[RUDEdar]\npar5=COM1\n");
    writeFile(before);
    // The good entry comes first, so a store that wrote entries as it checked them would already
    // have changed par5.
    const QList<IniEntry> entries = {{"par5", "COM3"}, {"par4", "96\n00"}};
    const FileOutcome refused = writeIniEntries("RUDEdar", entries, file);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.kind(), FileError::Kind::BadEntry);
    EXPECT_TRUE(refused.reason().contains("line break")) << refused.reason().toStdString();
    EXPECT_EQ(readFile(), before);

    // Entries must be checked before anything is created, so not even the missing folder may
    // appear.
    const QString elsewhere = settings.folder() + QStringLiteral("/new/RUDEdar.ini");
    EXPECT_FALSE(writeIniEntries("RUDEdar", entries, elsewhere));
    EXPECT_FALSE(QFileInfo::exists(settings.folder() + QStringLiteral("/new")));
}

// One port choice is one replacement of the file: a program reading it in between sees
// the old choice or the new one, never a mix. A store that changes nothing leaves the
// file alone.
TEST_F(IniFileTest, APortChoiceReplacesTheFileOnceAndAnUnchangedOneNotAtAll)
{
    // The count starts before the file exists, so the first store, which creates it, counts as one
    // although it sets several keys.
    test::FileReplacements replacements(file);
    ASSERT_TRUE(storePortChoice(file, "COM3"));
    EXPECT_EQ(replacements.count(), 1);
    ASSERT_TRUE(storePortChoice(file, "COM3"));
    EXPECT_EQ(replacements.count(), 1);
    ASSERT_TRUE(storePortChoice(file, "COM4"));
    EXPECT_EQ(replacements.count(), 2);
    EXPECT_EQ(readCommSettings(file).port, QStringLiteral("COM4"));
}

TEST_F(IniFileTest, ListsTheKeysOfASection)
{
    // The comment line is no key, and par5 belongs to the next section, so neither may be listed.
    // COM17 is, because any key counts here, whatever its number.
    writeFile("[Ports]\nCOM3=/dev/a\n; note\nCOM17=/dev/b\n[RUDEdar]\npar5=COM3\n");
    EXPECT_EQ(iniKeys("ports", file), QStringList({"COM3", "COM17"}));
}

TEST_F(IniFileTest, WriteCommSettingsStoresTheEightKeysInOrderAndKeepsOtherSections)
{
    // Stored through settings.file() and read back through portStorePath(), so the test holds only
    // while both lead to the same file.
    ASSERT_TRUE(
        writeCommSettings(settings.file(), "COM3", "9600", "1", "n", "8", "0", "2048", "2048"));
    QFile f(portStorePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The whole content is compared, which fixes the order of the keys as well as their values.
    EXPECT_EQ(f.readAll(), QByteArray("[RUDEdar]\npar5=COM3\npar4=9600\npar1=1\npar3=n\npar2=8\n"
                                      "par0=0\nInBuff=2048\nOutBuff=2048\n"));
    f.close();

    ASSERT_TRUE(writeIniValue("Ports", "COM3", "/dev/ttyUSB0", portStorePath()));
    ASSERT_TRUE(
        writeCommSettings(settings.file(), "COM4", "9600", "1", "n", "8", "0", "2048", "2048"));
    EXPECT_EQ(readIniValue("RUDEdar", "par5", portStorePath()), QStringLiteral("COM4"));
    EXPECT_EQ(readIniValue("Ports", "COM3", portStorePath()), QStringLiteral("/dev/ttyUSB0"));
}

TEST_F(IniFileTest, APortChoiceIsStoredInTheFilesTextAndHandedBackAsTheFileHoldsIt)
{
    // Three of the eight keys are there, with values that must all change. They keep their places,
    // and the other five follow in storing order: par4, par1, par3, par2, OutBuff.
    writeFile("[RUDEdar]\r\npar5=COM9\r\npar0=2\r\nInBuff=big\r\n");
    IniSnapshot after;
    // The snapshot spares the caller a second reading, so the settings taken from it must match
    // those that readCommSettings finds in the file.
    ASSERT_TRUE(storePortChoice(file, "COM3", &after));
    const CommSettings stored = commSettingsOf(after);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[RUDEdar]\r\npar5=COM3\r\npar0=0\r\nInBuff=2048\r\n"
                                      "par4=9600\r\npar1=1\r\npar3=n\r\npar2=8\r\n"
                                      "OutBuff=2048\r\n"));
    const CommSettings read = readCommSettings(file);
    EXPECT_EQ(stored.port, read.port);
    EXPECT_EQ(stored.handshaking, read.handshaking);
    EXPECT_EQ(stored.inBufferBytes, read.inBufferBytes);
    EXPECT_EQ(stored.outBufferBytes, read.outBufferBytes);
    EXPECT_EQ(read.port, QStringLiteral("COM3"));
    EXPECT_EQ(read.handshaking, 0);
    EXPECT_EQ(read.inBufferBytes, 2048);

    // Values typed by hand stay as they are, read as no number.
    writeFile("[RUDEdar]\npar5= COMx \npar0=none\nInBuff=\nOutBuff=2048\n");
    const CommSettings typed = readCommSettings(file);
    EXPECT_EQ(typed.port, QStringLiteral("COMx"));
    // Text that is no number and an empty value both give no value rather than 0, which is itself
    // a handshaking code.
    EXPECT_EQ(typed.handshaking, std::nullopt);
    EXPECT_EQ(typed.inBufferBytes, std::nullopt);
    EXPECT_EQ(typed.outBufferBytes, 2048);
}

TEST(LineSettingsText, IsWrittenAsTheSettingsFileAndTheMessagesWriteIt)
{
    EXPECT_EQ(lineSettingsText(TrackerLine), QStringLiteral("9600,n,8,1"));
    // The order is rate, parity letter, data bits, stop bits, and one and a half stop bits are
    // written with a point, as 1.5.
    EXPECT_EQ(lineSettingsText(
                  {4800, QSerialPort::EvenParity, QSerialPort::Data7, QSerialPort::OneAndHalfStop}),
              QStringLiteral("4800,e,7,1.5"));
    EXPECT_EQ(lineSettingsText(
                  {19200, QSerialPort::MarkParity, QSerialPort::Data5, QSerialPort::TwoStop}),
              QStringLiteral("19200,m,5,2"));
    EXPECT_EQ(parityLetter(QSerialPort::OddParity), QStringLiteral("o"));
    EXPECT_EQ(parityLetter(QSerialPort::SpaceParity), QStringLiteral("s"));
    // Codes on both sides of 0 to 3 must give no value, as they may come from a file edited by
    // hand.
    for (int code : {-1, 4, 1009})
        EXPECT_EQ(handshakingOfCode(code), std::nullopt) << code;
    // Turning each code into a setting and back must return the same code; the dereference relies
    // on all four being known.
    for (int code : {0, 1, 2, 3})
        EXPECT_EQ(handshakingCode(*handshakingOfCode(code)), code);
}

TEST(SettingsFilePath, LivesInTheUsersConfigurationFolder)
{
    test::TempSettings settings;
    EXPECT_EQ(portStorePath(), settings.folder() + QStringLiteral("/rq817-config/RUDEdar.ini"));
    // A relative XDG_CONFIG_HOME does not count, so the path falls back to .config. The variable
    // belongs to the whole process, so it is set only after the path in the temporary folder has
    // been checked.
    qputenv("XDG_CONFIG_HOME", "relative/ignored");
    EXPECT_TRUE(portStorePath().endsWith(QStringLiteral("/.config/rq817-config/RUDEdar.ini")));
}

} // namespace
