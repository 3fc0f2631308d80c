#include "IniFile.h"
#include "SettingsFile.h"
#include "TempSettings.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace rq817;

namespace {

class IniFileTest : public ::testing::Test
{
protected:
    test::TempSettings settings;
    QString file = settings.folder() + QStringLiteral("/test.ini");

    void writeFile(const QByteArray &text)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray readFile() const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(IniFileTest, MissingFileSectionOrKeyReadsAsEmptyText)
{
    EXPECT_EQ(ReadINI("RUDEdar", "par5", file), QString());
    writeFile("[Other]\npar5=COM3\n[RUDEdar]\npar0=0\n");
    EXPECT_EQ(ReadINI("RUDEdar", "par5", file), QString());
    EXPECT_EQ(ReadINI("Missing", "par0", file), QString());
}

TEST_F(IniFileTest, SectionsAndKeysIgnoreCaseAndValuesAreTrimmed)
{
    writeFile("; a comment\n[rudedar]\r\n  PAR5 =  COM3  \r\n");
    EXPECT_EQ(ReadINI("RUDEdar", "par5", file), QStringLiteral("COM3"));
}

TEST_F(IniFileTest, AValueStartingWithAByteOrderMarkReadsBackWhole)
{
    const QString value = QStringLiteral("\uFEFFx");
    ASSERT_TRUE(WriteINI("RUDEdar", "par5", value, file));
    EXPECT_EQ(ReadINI("RUDEdar", "par5", file), value);
}

TEST_F(IniFileTest, LongValueReadsBackAsItsFirst254Characters)
{
    const QString value = QString(300, QLatin1Char('x'));
    ASSERT_TRUE(WriteINI("RUDEdar", "par5", value, file));
    EXPECT_EQ(ReadINI("RUDEdar", "par5", file), value.left(254));
}

TEST_F(IniFileTest, WritingReplacesInPlaceAndKeepsEveryOtherLine)
{
    writeFile(
        "; kept\n[Ports]\nCOM3=/dev/ttyUSB0\n\n[RUDEdar]\nPar5=COM1\npar0=0\n\n[Tail]\nx=1\n");
    ASSERT_TRUE(WriteINI("RUDEdar", "par5", "COM3", file));
    ASSERT_TRUE(WriteINI("rudedar", "InBuff", "2048", file));
    ASSERT_TRUE(WriteINI("Ports", "COM4", "/dev/pts/7", file));
    EXPECT_EQ(readFile(), QByteArray("; kept\n[Ports]\nCOM3=/dev/ttyUSB0\nCOM4=/dev/pts/7\n\n"
                                     "[RUDEdar]\nPar5=COM3\npar0=0\nInBuff=2048\n\n[Tail]\nx=1\n"));
}

TEST_F(IniFileTest, KeepsWindowsLineEnds)
{
    writeFile("[RUDEdar]\r\npar5=COM1\r\n");
    ASSERT_TRUE(WriteINI("RUDEdar", "par0", "0", file));
    EXPECT_EQ(readFile(), QByteArray("[RUDEdar]\r\npar5=COM1\r\npar0=0\r\n"));
}

// Each line keeps its own line end, and a write changes only the bytes it must:
// writing the same value twice gives the same file.
TEST_F(IniFileTest, EveryLineKeepsItsOwnLineEndAndTheMarkBeforeTheFirst)
{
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
        ASSERT_TRUE(WriteINI("RUDEdar", c.key, "COM2", file));
        EXPECT_EQ(readFile(), c.after);
        ASSERT_TRUE(WriteINI("RUDEdar", c.key, "COM2", file));
        EXPECT_EQ(readFile(), c.after);
        EXPECT_EQ(ReadINI("RUDEdar", c.key, file), QStringLiteral("COM2"));
    }
}

TEST_F(IniFileTest, CreatesFolderAndFile)
{
    const QString nested = settings.folder() + QStringLiteral("/a/b/new.ini");
    ASSERT_TRUE(WriteINI("RUDEdar", "par5", "COM2", nested));
    EXPECT_EQ(ReadINI("RUDEdar", "par5", nested), QStringLiteral("COM2"));
}

TEST_F(IniFileTest, RefusesLineBreaksThatWouldAddEntries)
{
    writeFile("[RUDEdar]\npar5=COM1\n");
    EXPECT_FALSE(WriteINI("RUDEdar", "par5", "COM1\n[Ports]\nCOM1=/dev/sda", file));
    EXPECT_FALSE(WriteINI("RUDEdar", "par5\r", "COM1", file));
    EXPECT_EQ(readFile(), QByteArray("[RUDEdar]\npar5=COM1\n"));
    EXPECT_EQ(ReadINI("Ports", "COM1", file), QString());
}

// A name that reading would not find again is refused, rather than written again
// and again as a line nobody reads.
TEST_F(IniFileTest, RefusesNamesThatReadingWouldNotFindAgain)
{
    const QByteArray before("[RUDEdar]\npar5=COM1\n");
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
        writeFile(before);
        EXPECT_FALSE(WriteINI(c.section, c.key, "x", file));
        EXPECT_EQ(readFile(), before);
    }
}

TEST_F(IniFileTest, ListsTheKeysOfASection)
{
    writeFile("[Ports]\nCOM3=/dev/a\n; note\nCOM17=/dev/b\n[RUDEdar]\npar5=COM3\n");
    EXPECT_EQ(iniKeys("ports", file), QStringList({"COM3", "COM17"}));
}

TEST_F(IniFileTest, WriteCommSetStoresTheEightKeysInOrderAndKeepsOtherSections)
{
    ASSERT_TRUE(WriteCommSet(settings.file(), "COM3", "9600", "1", "n", "8", "0", "2048", "2048"));
    QFile f(settingsFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[RUDEdar]\npar5=COM3\npar4=9600\npar1=1\npar3=n\npar2=8\n"
                                      "par0=0\nInBuff=2048\nOutBuff=2048\n"));
    f.close();

    ASSERT_TRUE(WriteINI("Ports", "COM3", "/dev/ttyUSB0", settingsFilePath()));
    ASSERT_TRUE(WriteCommSet(settings.file(), "COM4", "9600", "1", "n", "8", "0", "2048", "2048"));
    EXPECT_EQ(ReadINI("RUDEdar", "par5", settingsFilePath()), QStringLiteral("COM4"));
    EXPECT_EQ(ReadINI("Ports", "COM3", settingsFilePath()), QStringLiteral("/dev/ttyUSB0"));
}

TEST(SettingsFilePath, LivesInTheUsersConfigurationFolder)
{
    test::TempSettings settings;
    EXPECT_EQ(settingsFilePath(), settings.folder() + QStringLiteral("/rq817-config/RUDEdar.ini"));
    qputenv("XDG_CONFIG_HOME", "relative/ignored");
    EXPECT_TRUE(settingsFilePath().endsWith(QStringLiteral("/.config/rq817-config/RUDEdar.ini")));
}

} // namespace
