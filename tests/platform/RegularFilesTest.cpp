#include "RegularFiles.h"
#include "FileBytes.h"

#include "AsAnotherUser.h"
#include "Deadline.h"
#include "SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace rq817;
using namespace rq817::test;
using namespace std::chrono_literals;

namespace {

class RegularFilesTest : public ::testing::Test
{
protected:
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    static mode_t type(const QString &file)
    {
        struct stat info = {};
        ::lstat(QFile::encodeName(file).constData(), &info);
        return info.st_mode & S_IFMT;
    }

    // What is in the folder: a save leaves nothing of its own behind.
    QStringList entries() const
    {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
};

FileOutcome saveWithin(const QString &file, const QByteArray &bytes)
{
    const auto result =
        test::finishedWithin<FileOutcome>(5s, [=] { return saveRegularFile(file, bytes); });
    EXPECT_TRUE(result.has_value()) << "the save blocked";
    return result.value_or(FileError{});
}

std::variant<QByteArray, FileError> readWithin(const QString &file, qint64 limit)
{
    const auto result = test::finishedWithin<std::variant<QByteArray, FileError>>(
        5s, [=] { return readRegularFile(file, limit); });
    EXPECT_TRUE(result.has_value()) << "the read blocked";
    return result.value_or(FileError{});
}

} // namespace

TEST_F(RegularFilesTest, ASaveReplacesTheFileWholeAndKeepsItsPermissions)
{
    const QString file = path("kept.json");
    ASSERT_TRUE(putFileBytes(file, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);

    EXPECT_TRUE(saveRegularFile(file, "new contents"));
    EXPECT_EQ(fileBytes(file), "new contents");
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), QStringList{"kept.json"});

    // A new file takes the usual permissions, the umask's.
    const mode_t previous = ::umask(022);
    EXPECT_TRUE(saveRegularFile(path("new.json"), "x"));
    ::umask(previous);
    ASSERT_EQ(::stat(QFile::encodeName(path("new.json")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST_F(RegularFilesTest, ASymbolicLinkToAFileIsWrittenThrough)
{
    ASSERT_TRUE(putFileBytes(path("target.json"), "old"));
    ASSERT_TRUE(QFile::link(path("target.json"), path("link.json")));

    EXPECT_TRUE(saveRegularFile(path("link.json"), "new"));
    EXPECT_EQ(type(path("link.json")), mode_t(S_IFLNK));
    EXPECT_EQ(fileBytes(path("target.json")), "new");
}

// A save that replaced these would destroy them (a device node is how /dev/null is
// lost); reading them would block, act on a device or never end. Nothing blocks.
TEST_F(RegularFilesTest, WhatIsNoRegularFileIsNeitherReplacedNorRead)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0666), 0);
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    ASSERT_TRUE(QFile::link(path("fifo"), path("link-to-fifo")));
    const bool root = ::geteuid() == 0;
    if (root) { // the same device as /dev/null, made here
        ASSERT_EQ(
            ::mknod(QFile::encodeName(path("null")).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    }

    const struct
    {
        const char *name;
        FileError::Kind kind;
        const char *reason;
    } targets[] = {
        {"fifo", FileError::Kind::NotRegular, "it is not a regular file"},
        {"link-to-fifo", FileError::Kind::NotRegular, "it is not a regular file"},
        {"folder", FileError::Kind::Folder, "it is a folder"},
        {"null", FileError::Kind::NotRegular, "it is not a regular file"},
    };
    for (const auto &target : targets) {
        if (!root && QLatin1String(target.name) == QLatin1String("null"))
            continue;
        SCOPED_TRACE(target.name);
        const QString file = path(target.name);
        const mode_t before = type(file);

        const FileOutcome saved = saveWithin(file, "settings");
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.kind(), target.kind);
        EXPECT_EQ(saved.reason(), QLatin1String(target.reason));
        const FileOutcome checked = checkSaveTarget(file);
        EXPECT_FALSE(checked);
        EXPECT_EQ(checked.kind(), target.kind);
        EXPECT_EQ(type(file), before);

        const auto read = readWithin(file, MaxSettingsFileBytes);
        ASSERT_TRUE(std::holds_alternative<FileError>(read));
        EXPECT_EQ(std::get<FileError>(read).kind, target.kind);
    }

    // Reading only: /dev/zero would fill the memory if it were read to its end.
    const auto zero = readWithin(QStringLiteral("/dev/zero"), MaxSettingsFileBytes);
    ASSERT_TRUE(std::holds_alternative<FileError>(zero));
    EXPECT_EQ(std::get<FileError>(zero).kind, FileError::Kind::NotRegular);
}

TEST_F(RegularFilesTest, AWriteProtectedFileIsKeptForAUserWhoMayNotWriteIt)
{
    // The folder lets anyone make and rename files: only the file's own mode protects it.
    const QString file = path("kept.json");
    ASSERT_TRUE(putFileBytes(file, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);

    EXPECT_TRUE(holdsForAnOrdinaryUser([&] {
        const FileOutcome saved = saveRegularFile(file, "new");
        const FileOutcome checked = checkSaveTarget(file);
        return !saved && saved.kind() == FileError::Kind::NoPermission &&
               saved.reason() == QLatin1String("it is write-protected") && !checked &&
               checked.kind() == FileError::Kind::NoPermission;
    }));
    EXPECT_EQ(fileBytes(file), "old");
    EXPECT_EQ(entries(), QStringList{"kept.json"});
}

TEST_F(RegularFilesTest, AFileOverTheLimitIsRefusedAndOneAtItIsRead)
{
    ASSERT_TRUE(putFileBytes(path("at"), QByteArray(MaxSettingsFileBytes, '{')));
    ASSERT_TRUE(putFileBytes(path("over"), QByteArray(MaxSettingsFileBytes + 1, '{')));

    const auto at = readRegularFile(path("at"), MaxSettingsFileBytes);
    ASSERT_TRUE(std::holds_alternative<QByteArray>(at));
    EXPECT_EQ(std::get<QByteArray>(at).size(), MaxSettingsFileBytes);

    const auto over = readRegularFile(path("over"), MaxSettingsFileBytes);
    ASSERT_TRUE(std::holds_alternative<FileError>(over));
    EXPECT_EQ(std::get<FileError>(over).kind, FileError::Kind::TooLarge);
    EXPECT_EQ(std::get<FileError>(over).reason, "it is larger than 1024 KiB");

    const auto missing = readRegularFile(path("missing"), MaxSettingsFileBytes);
    ASSERT_TRUE(std::holds_alternative<FileError>(missing));
    EXPECT_EQ(std::get<FileError>(missing).kind, FileError::Kind::Missing);
}

// Wherever the save fails, the old file stays as it was, byte for byte, and the
// reason is said in plain words.
TEST_F(RegularFilesTest, AFailureAtAnyStepKeepsTheOldFileWhole)
{
    using faults::SaveStep;
    const QString file = path("settings.json");
    const QByteArray old("the old file\n");
    const struct
    {
        int error;
        FileError::Kind kind;
        const char *reason;
    } errors[] = {
        {ENOSPC, FileError::Kind::DiskFull, "the disk is full"},
        {EDQUOT, FileError::Kind::DiskFull, "the disk is full"},
        {EACCES, FileError::Kind::NoPermission, "permission denied"},
        {EROFS, FileError::Kind::ReadOnly, "the disk is read-only"},
        {EIO, FileError::Kind::Other, "input/output error"},
    };
    for (const SaveStep step :
         {SaveStep::Create, SaveStep::Write, SaveStep::Sync, SaveStep::Close, SaveStep::Rename}) {
        for (const auto &e : errors) {
            SCOPED_TRACE(::testing::PrintToString(static_cast<int>(step)) + " " + e.reason);
            ASSERT_TRUE(putFileBytes(file, old));
            faults::failNextSave(step, e.error);
            const FileOutcome saved = saveRegularFile(file, "the new file, which is longer\n");
            ASSERT_FALSE(saved);
            EXPECT_EQ(saved.kind(), e.kind);
            EXPECT_EQ(saved.reason(), QLatin1String(e.reason));
            EXPECT_EQ(saved.error().systemCode, e.error);
            EXPECT_EQ(fileBytes(file), old);
            EXPECT_EQ(entries(), QStringList{"settings.json"});
        }
    }
    EXPECT_EQ(
        fileErrorSentence(file, "written",
                          FileError{FileError::Kind::DiskFull, QStringLiteral("the disk is full")}),
        file + " cannot be written: the disk is full.");
}

TEST_F(RegularFilesTest, AFullDiskKeepsTheOldFileWhole)
{
    test::SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here; the injected faults stand in";
    const QString file = disk.filePath(QStringLiteral("settings.json"));
    const QByteArray old("the old file\n");
    ASSERT_TRUE(putFileBytes(file, old));
    disk.fill();

    const FileOutcome saved = saveRegularFile(file, QByteArray(8192, 'n'));
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.kind(), FileError::Kind::DiskFull);
    EXPECT_EQ(fileBytes(file), old);
    EXPECT_EQ(QDir(QFileInfo(file).absolutePath())
                  .entryList(QDir::Files | QDir::Hidden)
                  .filter(QStringLiteral(".settings.json")),
              QStringList());
}

TEST_F(RegularFilesTest, ACheckedTargetIsLeftUntouched)
{
    EXPECT_TRUE(checkSaveTarget(path("new.json")));
    const FileOutcome noFolder = checkSaveTarget(path("no/such/folder/new.json"));
    EXPECT_FALSE(noFolder);
    EXPECT_EQ(noFolder.kind(), FileError::Kind::Missing);
    EXPECT_TRUE(entries().isEmpty());
}
