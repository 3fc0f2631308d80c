// Every file the programs write, on a disk that fails: the old file stays whole and
// the user is told why, in the writer's own sentence.
#include "ConfigFile.h"
#include "FileBytes.h"
#include "IniFile.h"
#include "LoadDefault.h"
#include "RegularFiles.h"
#include "SmallDisk.h"
#include "StateFile.h"
#include "TrafficLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include <cerrno>

using namespace rq817;
using namespace rq817::test;

namespace {

// What was there before: a settings file the INI writer can read, which the others
// do not read at all.
const QByteArray Old("[RUDEdar]\npar5=COM3\n[Ports]\nCOM3=/dev/ttyUSB0\n");

// Each writer writes more than Old's few bytes, so that the disk's last block is
// not enough. An empty text is success.
struct Writer
{
    const char *name;
    std::function<QString(const QString &path)> write;
};

const Writer Writers[] = {
    {"settings file",
     [](const QString &path) {
         ConfigFile file;
         loadDefaults(file.settings);
         return writeConfigFile(path, file).value_or(QString());
     }},
    {"INI file",
     [](const QString &path) {
         return writeIniValue(QStringLiteral("RUDEdar"), QStringLiteral("par6"),
                              QString(200, QLatin1Char('9')), path)
             .reason();
     }},
    {"traffic log",
     [](const QString &path) {
         TrafficLog log;
         log.add(TrafficLog::Direction::Received, QByteArray(2000, 'x'));
         return log.save(path);
     }},
    {"simulator state",
     [](const QString &path) {
         sim::TrackerModel model;
         model.setValue(9, QByteArray(200, 'x'));
         QString error;
         sim::StateFile(path).save(model, &error);
         return error;
     }},
};

// Anything a save left behind beside the file.
QStringList leftovers(const QString &path)
{
    return QDir(QFileInfo(path).absolutePath())
        .entryList(QDir::Files | QDir::Hidden)
        .filter(QLatin1Char('.') + QFileInfo(path).fileName() + QLatin1Char('.'));
}

} // namespace

TEST(EveryWriter, FailingAtAnyStepKeepsTheOldFileAndSaysWhy)
{
    using faults::SaveStep;
    for (const Writer &writer : Writers) {
        for (const SaveStep step : {SaveStep::Create, SaveStep::Write, SaveStep::Sync,
                                    SaveStep::Close, SaveStep::Rename}) {
            SCOPED_TRACE(std::string(writer.name) + ", step " +
                         std::to_string(static_cast<int>(step)));
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("file"));
            ASSERT_TRUE(putFileBytes(path, Old));
            faults::failNextSave(step, ENOSPC);
            const QString error = writer.write(path);
            EXPECT_TRUE(error.contains(QLatin1String("the disk is full"))) << error.toStdString();
            EXPECT_EQ(fileBytes(path), Old);
            EXPECT_EQ(leftovers(path), QStringList());
        }
    }
}

TEST(EveryWriter, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    for (const Writer &writer : Writers) {
        SCOPED_TRACE(writer.name);
        test::SmallDisk disk;
        if (!disk.mounted())
            GTEST_SKIP() << "no tmpfs can be mounted here; the injected faults stand in";
        const QString path = disk.filePath(QStringLiteral("file"));
        ASSERT_TRUE(putFileBytes(path, Old));
        disk.fill();
        const QString error = writer.write(path);
        EXPECT_TRUE(error.contains(QLatin1String("the disk is full"))) << error.toStdString();
        EXPECT_EQ(fileBytes(path), Old);
        EXPECT_EQ(leftovers(path), QStringList());
    }
}
