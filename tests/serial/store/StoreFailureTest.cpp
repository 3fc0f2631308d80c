// Every way of storing in the port store fails with the kind of what stopped it,
// so that a caller can tell a full or read-only disk without reading the words, and
// with the same words as before.
#include "FileBytes.h"
#include "IniFile.h"
#include "PortNames.h"
#include "PortStore.h"
#include "SmallDisk.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using namespace rq817;
using namespace rq817::test;

namespace {

// Starting content for the situations that put a file in place. The writers below ask for
// something this text lacks, COM4 instead of COM3 or /dev/ttyUSB1 beside /dev/ttyUSB0, so none of
// them can succeed by finding nothing to change.
const QByteArray Old("[RUDEdar]\npar5=COM3\n[Ports]\nCOM3=/dev/ttyUSB0\n");

} // namespace

// Runs the four situations against the five writers, twenty pairs in all.
TEST(StoreFailure, CarriesItsKindForEveryWayOfStoring)
{
    const struct
    {
        const char *name;
        // Makes the situation on the disk and gives the port store's path.
        std::function<QString(const test::SmallDisk &)> make;
        // Kind and reason text are checked separately: callers branch on the kind, people read the
        // words.
        FileError::Kind kind;
        const char *reasonEnd;
    } situations[] = {
        {"a full disk",
         [](const test::SmallDisk &disk) {
             // The file has to be written before the disk is filled, since afterwards there would
             // be no room for it.
             const QString file = disk.filePath(QStringLiteral("RUDEdar.ini"));
             EXPECT_TRUE(putFileBytes(file, Old));
             disk.fill();
             return file;
         },
         FileError::Kind::DiskFull, "(the disk is full)"},
        {"a read-only disk",
         [](const test::SmallDisk &disk) {
             const QString file = disk.filePath(QStringLiteral("RUDEdar.ini"));
             EXPECT_TRUE(putFileBytes(file, Old));
             EXPECT_TRUE(disk.makeReadOnly());
             return file;
         },
         FileError::Kind::ReadOnly, "(the disk is read-only)"},
        {"a read-only disk without the file's folder",
         [](const test::SmallDisk &disk) {
             // Nothing is put in place first, so the store already fails at making the missing
             // folder, before there is a file to write.
             EXPECT_TRUE(disk.makeReadOnly());
             return disk.filePath(QStringLiteral("rq817-config/RUDEdar.ini"));
         },
         FileError::Kind::ReadOnly, "/rq817-config cannot be made"},
        {"a folder where the file should be",
         [](const test::SmallDisk &disk) {
             const QString file = disk.filePath(QStringLiteral("RUDEdar.ini"));
             // Makes a directory under the file's own name.
             EXPECT_TRUE(QDir().mkpath(file));
             return file;
         },
         FileError::Kind::Folder, "it is a folder"},
    };
    const struct
    {
        const char *name;
        // Brings writers with different parameters to one signature, so that the loop only has to
        // supply the path.
        std::function<FileOutcome(const QString &file)> store;
    } writers[] = {
        {"writeIniValue",
         [](const QString &file) {
             return writeIniValue("RUDEdar", "par5", "COM4", file);
         }},
        {"writeIniEntries",
         [](const QString &file) {
             return writeIniEntries("Ports", {{"COM4", "/dev/ttyUSB1"}}, file);
         }},
        {"writeCommSettings",
         [](const QString &file) {
             return writeCommSettings(file, "COM4", "9600", "1", "n", "8", "0", "2048", "2048");
         }},
        {"storePortChoice",
         [](const QString &file) {
             return storePortChoice(file, "COM4");
         }},
        {"assignNewDevices",
         [](const QString &file) {
             return assignNewDevices({{"/dev/ttyUSB1", "", ""}}, file);
         }},
    };
    for (const auto &situation : situations) {
        for (const auto &writer : writers) {
            SCOPED_TRACE(std::string(situation.name) + ", " + writer.name);
            // A new disk for each pair, so that a full or read-only state never reaches the next
            // one.
            const test::SmallDisk disk;
            // The skip leaves the whole test, not just this pair.
            if (!disk.mounted())
                GTEST_SKIP() << "no tmpfs can be mounted here";
            const QString file = situation.make(disk);
            const QByteArray before = fileBytes(file);

            const FileOutcome stored = writer.store(file);
            EXPECT_FALSE(stored);
            EXPECT_EQ(stored.kind(), situation.kind);
            EXPECT_TRUE(stored.reason().endsWith(QLatin1String(situation.reasonEnd)))
                << stored.reason().toStdString();
            // A failed store must leave the file as it was, neither cut short nor half written.
            EXPECT_EQ(fileBytes(file), before);
        }
    }
}
