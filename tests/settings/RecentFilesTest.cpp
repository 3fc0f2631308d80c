/*
 * Checks a list of recently used files kept as JSON on disk, through one call that notes a path
 * and one that reads the list back. What the two calls share here is the file, so a test prepares
 * it by noting paths or by writing it directly, then looks at what a read returns. Reading also
 * changes the file: an entry whose file is gone or is no regular file is reported once and taken
 * out, so a second read can differ from the first.
 */
#include "RecentFiles.h"
#include "DeviceNodes.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <thread>
#include <vector>

#include <unistd.h>

using namespace rq817;

namespace {

class RecentFilesTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // In a folder not made yet, as on a first run.
    const QString list = dir.filePath(QStringLiteral("state/rq817-config/recent-files.json"));

    // Writes the JSON directly, so a test can store entries that noting a path would not leave,
    // such as a relative one. The file closes as the helper returns, before the caller reads it.
    void writeList(const QStringList &files) const
    {
        QDir().mkpath(QFileInfo(list).absolutePath());
        QFile out(list);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(QJsonDocument(QJsonObject{{"recentFiles", QJsonArray::fromStringList(files)}})
                      .toJson());
    }

    // Makes an empty file, since an entry whose file does not exist would be dropped from the
    // list. Called again with the same number, it puts a removed file back.
    QString file(int n) const
    {
        const QString path = dir.filePath(QStringLiteral("f%1.rq817.json").arg(n));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        return path;
    }
};

TEST_F(RecentFilesTest, NewestFirstEachOnceAndTenAtMost)
{
    EXPECT_EQ(recentFiles(list).files, QStringList()) << "a list never written is empty";
    QStringList made;
    for (int n = 1; n <= 12; ++n) {
        // Prepending keeps this list in the order expected of the stored one: after 12 files it
        // runs f12 to f1, and its first ten, f12 to f3, are what should remain.
        made.prepend(file(n));
        ASSERT_FALSE(noteRecentFile(list, made.first()));
    }
    EXPECT_EQ(recentFiles(list).files, made.mid(0, RecentFilesKept));

    // Used again: first, and not twice.
    ASSERT_FALSE(noteRecentFile(list, made.at(4)));
    const QStringList files = recentFiles(list).files;
    ASSERT_EQ(files.size(), RecentFilesKept);
    EXPECT_EQ(files.first(), made.at(4));
    EXPECT_EQ(files.count(made.at(4)), 1);
}

TEST_F(RecentFilesTest, ARelativePathIsKeptAbsolute)
{
    const QString path = file(1);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    ASSERT_FALSE(noteRecentFile(list, QStringLiteral("f1.rq817.json")));
    // Back in the old directory before reading, so the absolute path must have been stored when
    // the file was noted and not worked out at the read.
    QDir::setCurrent(previous);
    EXPECT_EQ(recentFiles(list).files, QStringList{path});
}

TEST_F(RecentFilesTest, AFileThatIsGoneIsNamedOnceAndDroppedForGood)
{
    const QString kept = file(1);
    const QString gone = file(2);
    ASSERT_FALSE(noteRecentFile(list, kept));
    ASSERT_FALSE(noteRecentFile(list, gone));
    ASSERT_TRUE(QFile::remove(gone));

    // This read both reports the missing file and removes its entry from the stored list; the
    // second read below depends on that.
    const RecentFiles first = recentFiles(list);
    EXPECT_EQ(first.files, QStringList{kept});
    EXPECT_EQ(first.gone, QStringList{gone});
    EXPECT_TRUE(first.error.isEmpty()) << qPrintable(first.error);

    // Put back, it is not listed again until it is used again.
    file(2);
    const RecentFiles second = recentFiles(list);
    EXPECT_EQ(second.files, QStringList{kept});
    EXPECT_TRUE(second.gone.isEmpty());
}

TEST_F(RecentFilesTest, ProgramsAddingAtOnceLoseNoFile)
{
    // Two windows and rq817ctl can each save a file at the same moment.
    constexpr int Programs = 8;
    QStringList made;
    for (int n = 1; n <= Programs; ++n)
        made << file(n);
    std::vector<std::thread> programs;
    // Sized before the threads start, so each thread assigns its own element and none moves. Eight
    // files stay below the ten kept, so the limit cannot be what drops one.
    std::vector<std::optional<QString>> errors(Programs);
    for (int i = 0; i < Programs; ++i)
        programs.emplace_back([&, i] { errors[i] = noteRecentFile(list, made.at(i)); });
    for (std::thread &program : programs)
        program.join();

    for (const auto &error : errors)
        EXPECT_FALSE(error) << qPrintable(error.value_or(QString()));
    QStringList kept = recentFiles(list).files;
    kept.sort();
    made.sort();
    EXPECT_EQ(kept, made);
}

TEST_F(RecentFilesTest, AStoredListIsTakenOnlyAsFarAsItCanBeUsed)
{
    // As a hand edit or another program's version could leave it.
    QStringList stored;
    for (int n = 1; n <= 15; ++n)
        stored << file(n);
    stored.insert(1, QStringLiteral("f2.rq817.json")); // relative: no file in particular
    stored.insert(2, stored.at(0));                    // twice
    stored.insert(3, QString());
    writeList(stored);

    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path()); // where the relative one would be found
    const RecentFiles recent = recentFiles(list);
    QDir::setCurrent(previous);
    // The stored list is f1, the relative f2, f1 again, an empty entry, then f2 to f15. Index 4 is
    // therefore the absolute f2, and nine entries from there, f2 to f10, make ten with f1 in
    // front.
    const QStringList expected = QStringList{stored.at(0)} + stored.mid(4, RecentFilesKept - 1);
    EXPECT_EQ(recent.files, expected);
    EXPECT_TRUE(recent.gone.isEmpty()) << qPrintable(recent.gone.join(' '));
}

TEST_F(RecentFilesTest, WhatIsNoFileNowIsDroppedSayingWhatIsThereNotThatItIsGone)
{
    const QString kept = file(1);
    const QString folder = dir.filePath(QStringLiteral("folder.rq817.json"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString fifo = dir.filePath(QStringLiteral("fifo.rq817.json"));
    ASSERT_TRUE(test::makeFifo(fifo));
    const QString device = dir.filePath(QStringLiteral("device.rq817.json"));
    // Making a device node takes root's rights, so that case is added only when the test runs as
    // root.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_TRUE(test::makeNullDeviceNode(device));
    }
    QStringList stored = {kept, folder, fifo};
    if (root)
        stored << device;
    writeList(stored);

    const RecentFiles recent = recentFiles(list);
    EXPECT_EQ(recent.files, QStringList{kept});
    EXPECT_TRUE(recent.gone.isEmpty()) << qPrintable(recent.gone.join(' '));
    ASSERT_EQ(recent.notFiles.size(), stored.size() - 1);
    EXPECT_EQ(recent.notFiles.at(0).path, folder);
    EXPECT_EQ(recent.notFiles.at(0).reason, QStringLiteral("it is a folder"));
    for (qsizetype i = 1; i < recent.notFiles.size(); ++i) {
        EXPECT_EQ(recent.notFiles.at(i).path, stored.at(i + 1));
        EXPECT_EQ(recent.notFiles.at(i).reason, QStringLiteral("it is not a regular file"));
    }
    EXPECT_TRUE(recent.error.isEmpty()) << qPrintable(recent.error);
    EXPECT_EQ(recentFiles(list).notFiles.size(), 0) << "dropped for good";
}

TEST_F(RecentFilesTest, AListThatIsNoListIsSaidAndStartedAfresh)
{
    for (const QByteArray &bytes :
         {QByteArray("not json"), QByteArray("{\"recentFiles\": 3}"), QByteArray("[\"/a\"]")}) {
        SCOPED_TRACE(bytes.constData());
        QDir().mkpath(QFileInfo(list).absolutePath());
        QFile out(list);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        // Closed by hand because the list is read within the same scope, when buffered bytes might
        // not be in the file yet.
        out.close();

        const RecentFiles recent = recentFiles(list);
        EXPECT_TRUE(recent.files.isEmpty());
        EXPECT_TRUE(recent.error.contains(list)) << qPrintable(recent.error);
        const QString path = file(1);
        ASSERT_FALSE(noteRecentFile(list, path));
        EXPECT_EQ(recentFiles(list).files, QStringList{path});
    }
}

TEST_F(RecentFilesTest, AListThatCannotBeWrittenIsSaid)
{
    // A folder where the list's folder should be.
    QFile blocker(dir.filePath(QStringLiteral("state")));
    // A regular file named state makes it impossible to create the list's folder, even for root,
    // whom a missing write permission would not stop.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto error = noteRecentFile(list, file(1));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(list)) << qPrintable(*error);
}

} // namespace
