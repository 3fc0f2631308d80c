/*
 * Takes a stored list of recently used files through first use, reuse, loss of a listed file,
 * damage and a failed write, all on a real disk. noteRecentFile adds a path and hands back an
 * error text on failure; recentFiles reads the list as files, gone and error. The tests tie the
 * calls together by the list path alone, inside a temporary folder made for each test.
 */
#include "RecentFiles.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace rq817;

namespace {

class RecentFilesTest : public ::testing::Test
{
protected:
    // Must stand before list, which is built from it: members are initialised in order of
    // declaration.
    QTemporaryDir dir;
    // In a folder not made yet, as on a first run.
    const QString list = dir.filePath(QStringLiteral("state/rq817-config/recent-files.json"));

    // Makes an empty file, since a listed path has to exist to stay listed. It checks with EXPECT
    // because ASSERT returns without a value, which a function with a result cannot do.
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
    // Prepending leaves f12 down to f1, the order the list must have, so mid() cuts off the
    // oldest.
    for (int n = 1; n <= 12; ++n) {
        made.prepend(file(n));
        ASSERT_FALSE(noteRecentFile(list, made.first()));
    }
    EXPECT_EQ(recentFiles(list).files, made.mid(0, RecentFilesKept));

    // Used again: first, and not twice.
    ASSERT_FALSE(noteRecentFile(list, made.at(4)));
    // made.at(4) is f8, which is still listed: it moves up, and the size stays the same.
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
    // Back in the old folder before the read, so a path stored as typed would no longer lead to
    // the file.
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

    // This read must also take f2 out of the stored list, or the second read would list it again.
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

TEST_F(RecentFilesTest, AListThatIsNoListIsSaidAndStartedAfresh)
{
    for (const QByteArray &bytes :
         {QByteArray("not json"), QByteArray("{\"recentFiles\": 3}"), QByteArray("[\"/a\"]")}) {
        SCOPED_TRACE(bytes.constData());
        // QFile makes no folders, so the list's folder has to exist before the bad bytes can be
        // written.
        QDir().mkpath(QFileInfo(list).absolutePath());
        QFile out(list);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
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
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // With a plain file named state in the way, state/rq817-config cannot be made, whatever rights
    // the user has.
    const auto error = noteRecentFile(list, file(1));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(list)) << qPrintable(*error);
}

} // namespace
