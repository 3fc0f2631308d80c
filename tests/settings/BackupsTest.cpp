#include "Backups.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <thread>
#include <vector>

using namespace rq817;

namespace {

ConfigFile readOf(const QString &callsign, const QString &ssid)
{
    ConfigFile file;
    putFactoryValues(file.settings);
    file.settings.setText(Field::Callsign, callsign);
    file.settings.setText(Field::Ssid, ssid);
    file.trackerVersion = QStringLiteral("RQ817 V2.1");
    return file;
}

const QDateTime Noon(QDate(2026, 12, 17), QTime(12, 0, 5));

} // namespace

TEST(Backups, aReadIsKeptUnderItsCallsignSsidAndTimeAndOpensAgain)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data/backups"));
    const BackupResult kept = keepBackup(folder, readOf(QStringLiteral("N0CALL"), "7"), Noon);
    ASSERT_TRUE(kept.error.isEmpty()) << kept.error.toStdString();
    EXPECT_EQ(kept.path, folder + QStringLiteral("/N0CALL-7_2026-12-17_120005.json"));

    const auto opened = readConfigFile(kept.path);
    ASSERT_TRUE(std::holds_alternative<ConfigFile>(opened));
    EXPECT_EQ(std::get<ConfigFile>(opened).settings.text(Field::Callsign), "N0CALL");
    EXPECT_EQ(std::get<ConfigFile>(opened).trackerVersion, "RQ817 V2.1");
}

TEST(Backups, twoReadsInOneSecondAreBothKept)
{
    QTemporaryDir dir;
    const BackupResult first = keepBackup(dir.path(), readOf("N0CALL", "7"), Noon);
    const BackupResult second = keepBackup(dir.path(), readOf("N0CALL", "7"), Noon);
    EXPECT_NE(first.path, second.path);
    EXPECT_TRUE(second.path.endsWith(QStringLiteral("N0CALL-7_2026-12-17_120005-2.json")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST(Backups, onlyTheNewestAreKeptAndOtherFilesAreLeftAlone)
{
    QTemporaryDir dir;
    QFile mine(dir.filePath(QStringLiteral("my-notes.json")));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.close();

    // Callsigns sort in another order than the times: the times decide.
    const QStringList calls = {"ZZ9ZZ", "AA1AA", "MM5MM"};
    for (int i = 0; i < 7; ++i)
        keepBackup(dir.path(), readOf(calls[i % 3], "1"), Noon.addSecs(i * 60), 4);

    QStringList left = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_TRUE(left.removeOne(QStringLiteral("my-notes.json")));
    EXPECT_EQ(left,
              (QStringList{"AA1AA-1_2026-12-17_120405.json", "MM5MM-1_2026-12-17_120505.json",
                           "ZZ9ZZ-1_2026-12-17_120305.json", "ZZ9ZZ-1_2026-12-17_120605.json"}));
}

TEST(Backups, aReadIsKeptEvenWhenEveryOtherBackupIsDatedAheadOfIt)
{
    // A clock that was a year fast left a full folder of backups from the future.
    QTemporaryDir dir;
    const QDateTime ahead = Noon.addYears(1);
    for (int i = 0; i < 5; ++i)
        keepBackup(dir.path(), readOf("N0CALL", "7"), ahead.addSecs(i), 5);

    const BackupResult kept = keepBackup(dir.path(), readOf("N0CALL", "7"), Noon, 5);
    ASSERT_TRUE(kept.error.isEmpty()) << kept.error.toStdString();
    EXPECT_TRUE(QFileInfo::exists(kept.path)) << "said to be kept: " << kept.path.toStdString();
    const QStringList left = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(left.size(), 5);
    EXPECT_FALSE(left.contains(QStringLiteral("N0CALL-7_2027-12-17_120005.json")))
        << "the oldest of the others goes instead";
}

TEST(Backups, readsKeptAtOnceInOneSecondNeverShareAName)
{
    // The window and rq817ctl can each keep a read in the same second.
    QTemporaryDir dir;
    constexpr int Readers = 8;
    std::vector<BackupResult> results(Readers);
    std::vector<std::thread> readers;
    for (int i = 0; i < Readers; ++i)
        readers.emplace_back([&, i] {
            results[i] = keepBackup(dir.path(), readOf("N0CALL", QString::number(i % 2)), Noon);
        });
    for (std::thread &reader : readers)
        reader.join();

    QSet<QString> paths;
    for (const BackupResult &result : results) {
        EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
        EXPECT_TRUE(QFileInfo::exists(result.path)) << result.path.toStdString();
        paths.insert(result.path);
    }
    EXPECT_EQ(paths.size(), Readers);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), Readers);
}

TEST(Backups, aFolderThatCannotBeMadeIsSaidAndNothingIsWritten)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("data")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should go
    blocker.close();
    const BackupResult kept =
        keepBackup(dir.filePath(QStringLiteral("data/backups")), readOf("N0CALL", "7"), Noon);
    EXPECT_TRUE(kept.path.isEmpty());
    EXPECT_FALSE(kept.error.isEmpty());
}

TEST(Backups, theStemHoldsOnlyCharactersEveryFileSystemTakes)
{
    const struct
    {
        QString callsign, ssid, stem;
    } cases[] = {
        {"N0CALL", "9", "N0CALL-9"},
        {"N0CALL", "", "N0CALL"},
        {"N0/CA L", "1", "N0_CA_L-1"},
        {"", "", "rq817"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(settingsFileStem(readOf(c.callsign, c.ssid).settings), c.stem)
            << c.callsign.toStdString();
}
