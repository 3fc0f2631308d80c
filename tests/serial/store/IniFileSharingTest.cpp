// Programs sharing one port store (the window, rq817ctl and rq817-sim can run at
// once): real processes storing into it, and one holding its lock.
#include "IniFile.h"
#include "IniFileLock.h"
#include "QtPrinters.h"
#include "TempSettings.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <chrono>
#include <gtest/gtest.h>

using namespace rq817;
using namespace std::chrono;

namespace {

class IniFileSharing : public ::testing::Test
{
protected:
    test::TempSettings settings;
    QString file = settings.folder() + QStringLiteral("/RUDEdar.ini");

    static void start(QProcess &helper, const QStringList &arguments)
    {
        helper.start(QStringLiteral(RQ817_INI_STORE_HELPER), arguments);
        ASSERT_TRUE(helper.waitForStarted(10000)) << helper.errorString().toStdString();
    }
    void writeFile(const QByteArray &bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readFile() const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Each program stores entries of its own again and again, and port choices over each
// other's. Reading the file, changing it and replacing it without the lock, one
// program's replacement would drop what the other stored meanwhile.
TEST_F(IniFileSharing, TwoProgramsStoringAtOnceLoseNothing)
{
    constexpr int Count = 100;
    const QByteArray kept("; kept\n[Ports]\nCOM1=/dev/ttyS0\n");
    writeFile(kept);

    QProcess first;
    QProcess second;
    start(first, {"store", file, "first", QString::number(Count)});
    start(second, {"store", file, "second", QString::number(Count)});
    for (QProcess *helper : {&first, &second}) {
        ASSERT_TRUE(helper->waitForFinished(100000));
        EXPECT_EQ(helper->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(helper->exitCode(), 0) << helper->readAllStandardError().toStdString();
    }

    QMap<QString, QString> stored;
    for (const IniEntry &entry : iniEntries("Entries", file))
        stored.insert(entry.key, entry.value);
    EXPECT_EQ(stored.size(), 4 * Count);
    for (const char *name : {"first", "second"}) {
        for (int i = 0; i < Count; ++i) {
            for (const char *half : {"a", "b"}) {
                const QString key = QString::fromLatin1(name) + QString::number(i) + half;
                EXPECT_EQ(stored.value(key), QString::number(i)) << key.toStdString();
            }
        }
    }
    EXPECT_EQ(iniKeys("RUDEdar", file),
              QStringList({"par5", "par4", "par1", "par3", "par2", "par0", "InBuff", "OutBuff"}));
    EXPECT_TRUE(readFile().startsWith(kept));
    EXPECT_FALSE(QFile::exists(file + ".lock"));
}

// A program that keeps the lock (stopped, or hung on a slow disk) makes a write fail
// after a bounded wait, saying so; one that ended without giving it back holds
// nothing.
TEST_F(IniFileSharing, ALockHeldTooLongFailsTheWriteAndOneLeftByAProgramThatEndedDoesNot)
{
    const QByteArray before("[RUDEdar]\npar5=COM1\n");
    writeFile(before);
    QProcess holder;
    start(holder, {"hold", file});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readAllStandardOutput(), "held\n");

    const auto started = steady_clock::now();
    const FileOutcome locked = writeIniValue("RUDEdar", "par5", "COM2", file);
    EXPECT_FALSE(locked);
    EXPECT_GE(steady_clock::now() - started, IniFileLock::Wait);
    EXPECT_EQ(locked.kind(), FileError::Kind::Locked);
    const QString why = locked.reason();
    EXPECT_TRUE(why.contains("locked by another program")) << why.toStdString();
    EXPECT_TRUE(why.contains(QString::number(holder.processId()))) << why.toStdString();
    EXPECT_EQ(readFile(), before);

    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(10000));
    ASSERT_TRUE(QFile::exists(file + ".lock")) << "left behind by the program killed";
    const FileOutcome after = writeIniValue("RUDEdar", "par5", "COM2", file);
    EXPECT_TRUE(after) << after.reason().toStdString();
    EXPECT_EQ(readIniValue("RUDEdar", "par5", file), QStringLiteral("COM2"));
    EXPECT_FALSE(QFile::exists(file + ".lock"));
}

} // namespace
