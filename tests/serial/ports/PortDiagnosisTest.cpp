#include "PortDiagnosis.h"
#include "linux/DeviceInspection.h"

#include "AsAnotherUser.h"
#include "Deadline.h"
#include "DeviceNodes.h"
#include "FakeTracker.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSerialPort>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace rq817;
using Cause = OpenFailure::Cause;

namespace {

TEST(SerialLockFile, IsNamedAfterThePathBelowDevWithSlashesMadeUnderscores)
{
    QTemporaryDir folder;
    struct Case
    {
        const char *device;
        const char *lockName;
    };
    for (const Case &c : {Case{"/dev/ttyUSB0", "LCK..ttyUSB0"}, Case{"/dev/pts/3", "LCK..pts_3"},
                          Case{"/dev/serial/by-id/usb-x", "LCK..serial_by-id_usb-x"},
                          Case{"/tmp/ttyV0", "LCK.._tmp_ttyV0"}}) {
        SCOPED_TRACE(c.device);
        EXPECT_EQ(serialLockFilePath(QString::fromLatin1(c.device), {folder.path()}),
                  folder.path() + QLatin1Char('/') + QString::fromLatin1(c.lockName));
    }
}

TEST(SerialLockFile, LiesInTheFirstFolderThatCanBeUsed)
{
    QTemporaryDir first;
    QTemporaryDir second;
    const QString missing = first.path() + QStringLiteral("/missing");
    const QString plainFile = first.path() + QStringLiteral("/file");
    QFile(plainFile).open(QIODevice::WriteOnly);

    EXPECT_EQ(serialLockFilePath(QStringLiteral("/dev/ttyS0"), {missing, plainFile, second.path()}),
              second.path() + QStringLiteral("/LCK..ttyS0"));
    EXPECT_TRUE(serialLockFilePath(QStringLiteral("/dev/ttyS0"), {missing, plainFile}).isEmpty());
}

// The lock folders are writable by every user, who may leave anything there.
TEST(SerialLockFile, WhatIsNoLockFileNamesNoHolderAndNothingWaitsOnIt)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("LCK..fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    const QString huge = dir.filePath(QStringLiteral("LCK..huge"));
    QFile out(huge);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(QByteArray::number(::getpid()) + '\n' + QByteArray(1 << 20, ' ')),
              (1 << 20) + QByteArray::number(::getpid()).size() + 1);
    out.close();
    for (const QString &path : {fifo, huge, dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        using namespace std::chrono_literals;
        EXPECT_EQ(test::finishedWithin<qint64>(5s, [path] { return lockFilePid(path); }), 0);
    }
}

TEST(OpenFailureText, NamesTheDeviceTheCauseAndTheFix)
{
    const QString device = QStringLiteral("/dev/ttyUSB0");
    struct Case
    {
        const char *name;
        OpenFailure failure;
        QStringList expected;
    };
    const auto failure = [](Cause cause) {
        OpenFailure f;
        f.cause = cause;
        return f;
    };
    OpenFailure inDialout = failure(Cause::Permissions);
    inDialout.group = QStringLiteral("uucp");
    OpenFailure byMinicom = failure(Cause::Held);
    byMinicom.holderPid = 4242;
    byMinicom.holderName = QStringLiteral("minicom");
    OpenFailure byUnnamed = failure(Cause::Held);
    byUnnamed.holderPid = 4242;
    OpenFailure other = failure(Cause::Other);
    other.systemMessage = QStringLiteral("Input/output error");

    const Case cases[] = {
        {"absent", failure(Cause::Absent), {"/dev/ttyUSB0", "does not exist", "COM7=", "[Ports]"}},
        {"permissions",
         inDialout,
         {"/dev/ttyUSB0", "group uucp", "usermod -aG uucp", "log in again"}},
        {"permissions, group unknown", failure(Cause::Permissions), {"dialout", "log in again"}},
        {"not a device",
         failure(Cause::NotADevice),
         {"/dev/ttyUSB0", "not a serial device", "COM7="}},
        {"held by a named program",
         byMinicom,
         {"/dev/ttyUSB0", "another program, minicom (process 4242)"}},
        {"held by a process without a name", byUnnamed, {"another program (process 4242)"}},
        {"held, holder unknown", failure(Cause::Held), {"in use by another program"}},
        {"no lock folder", failure(Cause::NoLockFolder), {"/dev/ttyUSB0", "lock", "/var/lock"}},
        {"other", other, {"/dev/ttyUSB0", "Input/output error"}},
    };
    QStringList texts;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = describeOpenFailure(QStringLiteral("COM7"), device, c.failure);
        for (const QString &part : c.expected)
            EXPECT_TRUE(text.contains(part))
                << text.toStdString() << "\nlacks: " << part.toStdString();
        EXPECT_FALSE(texts.contains(text));
        texts << text;
    }
}

// What a front end acts on: a path that reaches no serial line is as absent as one
// that reaches nothing; the holder goes with Held, the system's words with Other.
TEST(PortFaultOf, GivesEachFailureItsCause)
{
    const struct
    {
        Cause failure;
        PortFault::Cause fault;
    } cases[] = {
        {Cause::Absent, PortFault::Cause::Absent},
        {Cause::NotADevice, PortFault::Cause::Absent},
        {Cause::Permissions, PortFault::Cause::Permission},
        {Cause::Held, PortFault::Cause::Held},
        {Cause::NoLockFolder, PortFault::Cause::Other},
        {Cause::Other, PortFault::Cause::Other},
    };
    for (const auto &c : cases) {
        OpenFailure failure;
        failure.cause = c.failure;
        EXPECT_EQ(portFaultOf(failure).cause, c.fault) << int(c.failure);
    }
    OpenFailure held;
    held.cause = Cause::Held;
    held.holderName = QStringLiteral("minicom");
    held.holderPid = 4242;
    const PortFault heldFault = portFaultOf(held);
    EXPECT_EQ(heldFault.holderName, QStringLiteral("minicom"));
    EXPECT_EQ(heldFault.holderPid, 4242);
    OpenFailure other;
    other.systemMessage = QStringLiteral("Input/output error");
    EXPECT_EQ(portFaultOf(other).systemMessage, QStringLiteral("Input/output error"));
}

TEST(OpenFailureExamination, AMissingDeviceIsAbsentWhateverQtSaid)
{
    QTemporaryDir folder;
    const OpenFailure failure =
        examineOpenFailure(folder.path() + QStringLiteral("/ttyUSB9"), QSerialPort::PermissionError,
                           QStringLiteral("Permission denied"), EACCES);
    EXPECT_EQ(failure.cause, Cause::Absent);
}

TEST(OpenFailureExamination, AnUnexplainedFailureKeepsTheSystemsWords)
{
    // A serial line with nothing in its way.
    const sim::FakeTracker tracker;
    const OpenFailure failure =
        examineOpenFailure(tracker.devicePath(), QSerialPort::UnsupportedOperationError,
                           QStringLiteral("Inappropriate ioctl for device"), ENOTTY);
    EXPECT_EQ(failure.cause, Cause::Other);
    EXPECT_EQ(failure.systemMessage, QStringLiteral("Inappropriate ioctl for device"));
}

// A program other than the test: `sleep`, alive until the test ends, optionally with
// a device open as its standard input.
class OtherProgram
{
public:
    explicit OtherProgram(const QString &deviceOpen = QString())
    {
        if (!deviceOpen.isEmpty())
            m_process.setStandardInputFile(deviceOpen);
        m_process.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        m_process.waitForStarted();
    }
    ~OtherProgram()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    qint64 pid() const { return m_process.processId(); }

private:
    QProcess m_process;
};

// A lock file of the test's making, removed at the end.
class LockFile
{
public:
    LockFile(const QString &path, const QByteArray &content)
        : m_path(path)
    {
        QFile file(path);
        m_written = file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }
    ~LockFile() { QFile::remove(m_path); }
    bool written() const { return m_written; }

private:
    QString m_path;
    bool m_written = false;
};

QByteArray binaryPid(qint64 pid)
{
    const qint32 value = static_cast<qint32>(pid);
    return QByteArray(reinterpret_cast<const char *>(&value), sizeof value);
}

// No process ever has this number: the kernel hands out only smaller ones.
qint64 pidThatNeverRuns()
{
    QFile max(QStringLiteral("/proc/sys/kernel/pid_max"));
    if (!max.open(QIODevice::ReadOnly))
        return 4194304;
    return max.readAll().trimmed().toLongLong();
}

class DeviceExamination : public ::testing::Test
{
protected:
    sim::FakeTracker tracker;
    QString device = tracker.devicePath();
};

TEST_F(DeviceExamination, APresentUnlockedDeviceHasNothingInItsWay)
{
    EXPECT_EQ(examineDevice(device), std::nullopt);
    QTemporaryDir folder;
    const QString link = folder.path() + QStringLiteral("/usb-RQ817-if00");
    ASSERT_TRUE(QFile::link(device, link));
    EXPECT_EQ(examineDevice(link), std::nullopt);
}

TEST_F(DeviceExamination, APathThatIsNoDeviceIsAbsentOrNotADevice)
{
    QTemporaryDir folder;
    const QString file = folder.path() + QStringLiteral("/ttyUSB0");
    ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
    const QString dangling = folder.path() + QStringLiteral("/by-id-of-unplugged");
    ASSERT_TRUE(QFile::link(folder.path() + QStringLiteral("/gone"), dangling));
    const QString nullDevice = folder.path() + QStringLiteral("/null");
    ASSERT_TRUE(test::makeNullDeviceNode(nullDevice));
    const QString fifo = folder.path() + QStringLiteral("/fifo");
    ASSERT_TRUE(test::makeFifo(fifo));
    struct Case
    {
        QString path;
        Cause cause;
    };
    for (const Case &c : {Case{folder.path() + QStringLiteral("/ttyUSB9"), Cause::Absent},
                          Case{file + QStringLiteral("/below-a-file"), Cause::Absent},
                          Case{dangling, Cause::Absent}, Case{file, Cause::NotADevice},
                          Case{folder.path(), Cause::NotADevice},
                          Case{nullDevice, Cause::NotADevice}, Case{fifo, Cause::NotADevice}}) {
        SCOPED_TRACE(c.path.toStdString());
        const auto obstacle = examineDevice(c.path);
        ASSERT_TRUE(obstacle.has_value());
        EXPECT_EQ(obstacle->cause, c.cause);
    }
}

TEST_F(DeviceExamination, ALockNamingARunningProcessHoldsTheDeviceInEveryUsualForm)
{
    OtherProgram other;
    ASSERT_GT(other.pid(), 0);
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(device).constData(), &info), 0);
    const QString numbers =
        QString::asprintf("%03u.%03u", major(info.st_rdev), minor(info.st_rdev));
    const QString svr4 = QString::asprintf("/run/lock/LK.%03u.", major(info.st_dev)) + numbers;
    const QString uucp = QStringLiteral("       %1\n").arg(other.pid()).right(11);
    const QString qlockfile =
        QStringLiteral("%1\nsleep\n%2\n").arg(other.pid()).arg(QSysInfo::machineHostName());
    struct Case
    {
        const char *form;
        QString path;
        QByteArray content;
    };
    const Case cases[] = {
        {"QSerialPort's", serialLockFilePath(device), qlockfile.toUtf8()},
        {"QSerialPort's, UUCP content", serialLockFilePath(device), uucp.toUtf8()},
        {"device name", QStringLiteral("/run/lock/LCK..") + QFileInfo(device).fileName(),
         uucp.toUtf8()},
        {"device numbers", QStringLiteral("/var/lock/LCK.") + numbers, binaryPid(other.pid())},
        {"SVR4", svr4, QByteArray::number(other.pid()) + '\n'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.form);
        {
            const LockFile lock(c.path, c.content);
            ASSERT_TRUE(lock.written()) << c.path.toStdString();
            const auto obstacle = examineDevice(device);
            ASSERT_TRUE(obstacle.has_value());
            EXPECT_EQ(obstacle->cause, Cause::Held);
            EXPECT_EQ(obstacle->holderPid, other.pid());
            EXPECT_EQ(obstacle->holderName, QStringLiteral("sleep"));
        }
        EXPECT_EQ(examineDevice(device), std::nullopt) << "the lock is gone";
    }
}

TEST_F(DeviceExamination, ALockWhoseProcessHasGoneIsNoObstacle)
{
    const qint64 gone = pidThatNeverRuns();
    const QByteArray contents[] = {
        QStringLiteral("%1").arg(gone, 10).toUtf8() + '\n',
        QByteArray::number(gone) + "\nminicom\n" + QSysInfo::machineHostName().toUtf8() + '\n',
        binaryPid(gone),
        "",
        "not a number\n",
    };
    for (const QByteArray &content : contents) {
        SCOPED_TRACE(content.toStdString());
        const LockFile lock(serialLockFilePath(device), content);
        ASSERT_TRUE(lock.written());
        EXPECT_EQ(examineDevice(device), std::nullopt);
    }
}

// The program holds nothing at start-up; later its own port's lock names this process.
// Any other lock of this process, as a second port object's, still holds the device.
// The number of a process long gone, left in a lock, that a process started since has
// been given: a crashed program's lock after the numbers came round.
TEST_F(DeviceExamination, ALockOlderThanTheProcessItNamesIsNoObstacle)
{
    OtherProgram other;
    ASSERT_GT(other.pid(), 0);
    const LockFile lock(serialLockFilePath(device), QByteArray::number(other.pid()) + '\n');
    ASSERT_TRUE(lock.written());
    QFile file(serialLockFilePath(device));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(examineDevice(device), std::nullopt);
}

TEST_F(DeviceExamination, OnlyTheProgramsOwnPortsLockIsNoObstacle)
{
    QSerialPort port(device);
    ASSERT_TRUE(port.open(QIODevice::ReadWrite)) << port.errorString().toStdString();
    const auto held = examineDevice(device);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(held->cause, Cause::Held);
    EXPECT_EQ(held->holderPid, QCoreApplication::applicationPid());

    EXPECT_EQ(examineDevice(device, device), std::nullopt);
    QTemporaryDir folder;
    const QString link = folder.path() + QStringLiteral("/usb-RQ817-if00");
    ASSERT_TRUE(QFile::link(device, link));
    EXPECT_EQ(examineDevice(link, device), std::nullopt);
    EXPECT_EQ(examineDevice(device, link), std::nullopt);

    sim::FakeTracker another;
    ASSERT_TRUE(examineDevice(device, another.devicePath()).has_value());
}

TEST_F(DeviceExamination, ADeviceTheUserMayNotUseNamesItsGroup)
{
    ASSERT_EQ(::chmod(QFile::encodeName(device).constData(), 0), 0);
    EXPECT_TRUE(test::holdsForAnOrdinaryUser([this] {
        const auto obstacle = examineDevice(device);
        return obstacle && obstacle->cause == Cause::Permissions && !obstacle->group.isEmpty();
    }));
}

// A program that took the device for itself alone (TIOCEXCL) leaves no lock file: the
// failure says busy, and the holder is found among the processes' open descriptors.
TEST_F(DeviceExamination, ABusyDeviceNamesTheProgramThatHasItOpen)
{
    EXPECT_EQ(processHoldingDevice(device), 0) << "this process's descriptors count for none";
    OtherProgram other(device);
    ASSERT_GT(other.pid(), 0);
    EXPECT_EQ(processHoldingDevice(device), other.pid());

    const OpenFailure failure =
        examineOpenFailure(device, QSerialPort::PermissionError, qt_error_string(EBUSY), EBUSY);
    EXPECT_EQ(failure.cause, Cause::Held);
    EXPECT_EQ(failure.holderPid, other.pid());
    EXPECT_EQ(failure.holderName, QStringLiteral("sleep"));

    // The code decides, not the words: the same words in another language, or with
    // no code, say nothing of a holder.
    for (const auto &[words, code] :
         {std::pair{QStringLiteral("Gerät oder Ressource belegt"), EBUSY},
          std::pair{qt_error_string(EBUSY), 0}}) {
        const OpenFailure judged =
            examineOpenFailure(device, QSerialPort::PermissionError, words, code);
        EXPECT_EQ(judged.cause, code == EBUSY ? Cause::Held : Cause::Other) << code;
    }
}

} // namespace
