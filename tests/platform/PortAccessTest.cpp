// What both platform layers must tell alike of a path typed as a device's, and of a
// device reached through a link. The Linux layer's further findings (lock files,
// /dev/null, FIFOs, groups) are tested in tests/serial/ports/PortDiagnosisTest.cpp.
#include "PortAccess.h"

#include "FakeTracker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rq817;
using Kind = DevicePathCheck::Kind;
using sim::FakeTracker;

TEST(PortAccess, APathIsASerialLineOnlyWhenItReachesOne)
{
    QTemporaryDir dir;
    const FakeTracker tracker;
    const QString folder = dir.filePath(QStringLiteral("folder"));
    const QString file = dir.filePath(QStringLiteral("file"));
    const QString toTracker = dir.filePath(QStringLiteral("to-tracker"));
    const QString dangling = dir.filePath(QStringLiteral("dangling"));
    ASSERT_TRUE(QDir().mkdir(folder));
    QFile plain(file);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(tracker.devicePath(), toTracker));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone")), dangling));

    const struct
    {
        const char *name;
        QString path;
        Kind kind;
        std::optional<OpenFailure::Cause> obstacle;
        QString reached;
    } cases[] = {
        {"a pseudo-terminal", tracker.devicePath(), Kind::SerialLine, std::nullopt,
         tracker.devicePath()},
        {"a link to one", toTracker, Kind::SerialLine, std::nullopt, tracker.devicePath()},
        {"nothing", dir.filePath(QStringLiteral("missing")), Kind::Absent,
         OpenFailure::Cause::Absent, QString()},
        {"a link to nothing", dangling, Kind::Absent, OpenFailure::Cause::Absent, QString()},
        {"a folder", folder, Kind::NotASerialLine, OpenFailure::Cause::NotADevice, folder},
        {"a regular file", file, Kind::NotASerialLine, OpenFailure::Cause::NotADevice, file},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checkDevicePath(c.path).kind, c.kind);
        const auto obstacle = examineDevice(c.path);
        EXPECT_EQ(obstacle ? std::optional(obstacle->cause) : std::nullopt, c.obstacle);
        EXPECT_EQ(reachedDevice(c.path), c.reached);
    }
}
