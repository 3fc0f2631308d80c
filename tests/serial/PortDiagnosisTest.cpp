#include "PortDiagnosis.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

TEST(OpenFailureExamination, AMissingDeviceIsAbsentWhateverQtSaid)
{
    QTemporaryDir folder;
    const OpenFailure failure =
        examineOpenFailure(folder.path() + QStringLiteral("/ttyUSB9"), QSerialPort::PermissionError,
                           QStringLiteral("Permission denied"));
    EXPECT_EQ(failure.cause, Cause::Absent);
}

TEST(OpenFailureExamination, AnUnexplainedFailureKeepsTheSystemsWords)
{
    QTemporaryDir folder;
    const QString device = folder.path() + QStringLiteral("/ttyFake");
    QFile(device).open(QIODevice::WriteOnly);
    const OpenFailure failure =
        examineOpenFailure(device, QSerialPort::UnsupportedOperationError,
                           QStringLiteral("Inappropriate ioctl for device"));
    EXPECT_EQ(failure.cause, Cause::Other);
    EXPECT_EQ(failure.systemMessage, QStringLiteral("Inappropriate ioctl for device"));
}

} // namespace
