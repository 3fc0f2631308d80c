/*
 * Runs the file, settings-folder and port code against a real Windows file system and port
 * namespace. The file tests save and read inside a temporary folder and check both the outcome
 * returned and the bytes left on disk. The settings-folder test changes what surrounds a program
 * folder and asks for the store path again after each change. The port tests need no adapter: they
 * rely on high COM numbers being absent, and follow one such port from the path check to a failed
 * open and send.
 */
#include "FileBytes.h"
#include "PlainSerialComm.h"
#include "PortAccess.h"
#include "PortNames.h"
#include "PortStore.h"
#include "RegularFiles.h"
#include "TempSettings.h"
#include "UserFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

using namespace rq817;
using namespace rq817::test;

namespace {

// GoogleTest builds the fixture anew for each test, so each starts with an empty folder, which
// QTemporaryDir removes with its contents afterwards.
class WindowsFiles : public ::testing::Test
{
protected:
    // What is in the folder: a save leaves nothing of its own behind.
    QStringList entries() const
    {
        // Hidden and system entries are asked for by name because QDir would otherwise leave them
        // out, and a leftover with such an attribute would go unnoticed.
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
};

TEST_F(WindowsFiles, ASaveReplacesTheFileWholeAndLeavesNothingBeside)
{
    // Non-ASCII folder names, as in C:\Users\Jürgen, reach the wide-character calls.
    const QString folder = dir.filePath(QStringLiteral("Jürgen 李"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/RUDEdar.ini");

    ASSERT_TRUE(saveRegularFile(file, "first"));
    EXPECT_EQ(fileBytes(file), "first");
    ASSERT_TRUE(saveRegularFile(file, "second, longer"));
    EXPECT_EQ(fileBytes(file), "second, longer");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"RUDEdar.ini"});

    const auto read = readRegularFile(file, MaxSettingsFileBytes);
    ASSERT_TRUE(std::holds_alternative<QByteArray>(read));
    EXPECT_EQ(std::get<QByteArray>(read), "second, longer");
}

TEST_F(WindowsFiles, ASaveThatFailsAtAnyStepKeepsTheOldFile)
{
    const QString file = dir.filePath(QStringLiteral("kept.ini"));
    for (const auto step :
         {faults::SaveStep::Create, faults::SaveStep::Write, faults::SaveStep::Sync,
          faults::SaveStep::Close, faults::SaveStep::Rename}) {
        // The old bytes are written again in each round, so a round does not depend on how the one
        // before it ended.
        ASSERT_TRUE(putFileBytes(file, "old"));
        // The same ENOSPC is injected at each step, so DiskFull must come out whichever step
        // reports it.
        faults::failNextSave(step, ENOSPC);
        const FileOutcome saved = saveRegularFile(file, "new");
        EXPECT_FALSE(saved) << static_cast<int>(step);
        EXPECT_EQ(saved.kind(), FileError::Kind::DiskFull) << static_cast<int>(step);
        EXPECT_EQ(fileBytes(file), "old") << static_cast<int>(step);
        EXPECT_EQ(entries(), QStringList{"kept.ini"}) << static_cast<int>(step);
    }
}

TEST_F(WindowsFiles, OnlyRegularFilesAreReadOrReplaced)
{
    const QString folder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct
    {
        QString path;
        FileError::Kind read;
        std::optional<FileError::Kind> save; // nullopt: the file is made
    } cases[] = {
        {folder, FileError::Kind::Folder, FileError::Kind::Folder},
        {dir.filePath(QStringLiteral("missing.ini")), FileError::Kind::Missing, std::nullopt},
        {dir.filePath(QStringLiteral("no folder/x.ini")), FileError::Kind::Missing,
         FileError::Kind::Missing},
    };
    for (const auto &c : cases) {
        // The read has to come before the save: for missing.ini the save creates the file, and a
        // read after it would no longer report Missing.
        const auto read = readRegularFile(c.path, MaxSettingsFileBytes);
        ASSERT_TRUE(std::holds_alternative<FileError>(read)) << qPrintable(c.path);
        EXPECT_EQ(std::get<FileError>(read).kind, c.read) << qPrintable(c.path);
        const FileOutcome saved = saveRegularFile(c.path, "x");
        // With nullopt in the table, !c.save is true and the save must succeed; the two rows that
        // name a kind must fail with it.
        EXPECT_EQ(static_cast<bool>(saved), !c.save) << qPrintable(c.path);
        if (c.save) {
            EXPECT_EQ(saved.kind(), *c.save) << qPrintable(c.path);
        }
    }
}

TEST_F(WindowsFiles, ALargerFileIsNotReadWhole)
{
    const QString file = dir.filePath(QStringLiteral("large.ini"));
    // 2048 bytes against a limit of 1024: the answer is TooLarge, not the first 1024 bytes.
    ASSERT_TRUE(putFileBytes(file, QByteArray(2048, 'x')));
    const auto read = readRegularFile(file, 1024);
    ASSERT_TRUE(std::holds_alternative<FileError>(read));
    EXPECT_EQ(std::get<FileError>(read).kind, FileError::Kind::TooLarge);
}

// RUDEdar.ini lies beside a program unpacked from the zip, and in the user's roaming
// folder for an installed one or one whose folder cannot be written.
TEST(WindowsSettingsFolder, BesideAnUnpackedProgramElseInTheRoamingFolder)
{
    const TempSettings settings;
    QTemporaryDir program;
    const QString roaming = QDir::cleanPath(settings.folder()) + QStringLiteral("/rq817-config");

    setProgramFolderForTests(program.path());
    EXPECT_EQ(portStorePath(), program.path() + QStringLiteral("/RUDEdar.ini"));

    // The program folder stays the same; the uninstaller appearing in it is enough to move the
    // store to the roaming folder.
    ASSERT_TRUE(putFileBytes(program.filePath(QStringLiteral("uninstall.exe")), "MZ"));
    EXPECT_EQ(portStorePath(), roaming + QStringLiteral("/RUDEdar.ini"));

    // This folder is never created, so it stands for one that cannot be written.
    setProgramFolderForTests(program.filePath(QStringLiteral("gone")));
    EXPECT_EQ(portStorePath(), roaming + QStringLiteral("/RUDEdar.ini"));
    setProgramFolderForTests(QString());
}

// COMn is the system's own port: an entry in [Ports] changes nothing, and new
// adapters are given no entries.
TEST(WindowsPorts, ComNamesAreTheSystemsOwn)
{
    const TempSettings settings;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings.file()).path()));
    ASSERT_TRUE(putFileBytes(settings.file(), "[Ports]\r\nCOM3=/dev/ttyUSB0\r\n"));
    EXPECT_EQ(devicePathForPort(3, settings.file()), "COM3");
    // The list is indexed by port number, so entry 16 is COM16 itself.
    EXPECT_EQ(devicePathsForPorts(settings.file())[16], "COM16");

    const QByteArray before = fileBytes(settings.file());
    // Having nothing to assign counts as success, and the file must stay the same byte for byte.
    EXPECT_TRUE(assignNewDevices({{"COM7", {}, "USB Serial Port"}}, settings.file()));
    EXPECT_EQ(fileBytes(settings.file()), before);
}

TEST(WindowsPorts, WhatIsNoPortIsToldWithoutOpeningIt)
{
    QTemporaryDir dir;
    const struct
    {
        QString path;
        DevicePathCheck::Kind kind;
    } cases[] = {
        {QStringLiteral("COM200"), DevicePathCheck::Kind::Absent},
        {QStringLiteral("\\\\.\\COM201"), DevicePathCheck::Kind::Absent},
        {dir.path(), DevicePathCheck::Kind::NotASerialLine},
        {dir.filePath(QStringLiteral("nothing")), DevicePathCheck::Kind::Absent},
    };
    for (const auto &c : cases)
        EXPECT_EQ(checkDevicePath(c.path).kind, c.kind) << qPrintable(c.path);
    EXPECT_TRUE(reachedDevice(QStringLiteral("COM200")).isEmpty());
}

TEST(WindowsPorts, AnAbsentPortFailsAsAbsentInPlainWords)
{
    // The resolver ignores the number it is given, so port 16 leads to the absent COM200.
    PlainSerialComm comm([](int) { return QStringLiteral("COM200"); });
    ASSERT_TRUE(comm.setPortNumber(16));
    EXPECT_FALSE(comm.open());
    EXPECT_EQ(comm.fault().cause, PortFault::Cause::Absent);
    // Checked before send(), whose own failure replaces this text. The failed open names the
    // device path, COM200, while the failed send names the chosen port, COM16.
    EXPECT_EQ(comm.errorString(),
              "COM200 does not exist. Plug the adapter in, or choose another port.");
    EXPECT_FALSE(comm.isOpen());
    EXPECT_FALSE(comm.send("@SETUP"));
    EXPECT_EQ(comm.errorString(), "COM16 is not open.");
}

} // namespace
