// rq817ctl as a separate process, as a script runs it: its exit status, its output
// and what a tracker emulator on a pseudo-terminal received. Standard error is no
// terminal here, so no progress is drawn.
#include "Backups.h"
#include "ConfigFile.h"
#include "ConsoleView.h"
#include "CtlFixture.h"
#include "DeviceNodes.h"
#include "ExitStatus.h"
#include "IniFile.h"
#include "LoadDefault.h"
#include "PortDiagnosis.h"
#include "PortStore.h"
#include "QtPrinters.h"
#include "RegularFiles.h"
#include "SessionTexts.h"
#include "SettingsTable.h"
#include "TempSettings.h"
#include "TrackerEmulator.h"
#include "TrackerSession.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSerialPort>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace rq817;
// TempSettings stays in rq817::test; the emulator is there, or in rq817::sim where it
// is part of the simulator.
namespace rq817::sim {
}
using namespace rq817::test;
using namespace rq817::sim;
using namespace std::chrono;

namespace {

// Standard output that takes nothing, and what the program is to say of it.
struct LostOutput
{
    const char *name;
    std::function<void(QProcess &)> redirect;
    QString why;
};

const LostOutput LostOutputs[] = {
    {"a full disk", [](QProcess &p) { p.setStandardOutputFile(QStringLiteral("/dev/full")); },
     QStringLiteral("No space left on device")},
    {"standard output closed",
     [](QProcess &p) { p.setChildProcessModifier([] { ::close(STDOUT_FILENO); }); },
     QStringLiteral("Bad file descriptor")},
};

const QString LostOutputText = QStringLiteral("rq817ctl: standard output could not be written: ");

class Ctl : public CtlFixture
{
};

// Whatever cannot be used is found out before a port is opened: each has its status
// and names what is wrong.
TEST_F(Ctl, WhatCannotBeUsedEndsWithItsOwnStatus)
{
    tracker.port().nameAs(1, environment.file());
    const QString defaults = settingsFile(QStringLiteral("defaults.json"));
    const QString plainFile = path(QStringLiteral("plain"));
    ASSERT_TRUE(QFile(plainFile).open(QIODevice::WriteOnly));
    QFile malformed(path(QStringLiteral("malformed.json")));
    ASSERT_TRUE(malformed.open(QIODevice::WriteOnly));
    malformed.write("{\n    \"format\": \"rq817-config settings\",\n    \"formatVersion\": 1,\n"
                    "    \"settings\": {\n        \"Ssid\": 9,\n");
    malformed.close();
    // A value outside its field's domain, on the line that holds the field.
    QFile ssid(settingsFile(QStringLiteral("ssid.json")));
    ASSERT_TRUE(ssid.open(QIODevice::ReadWrite));
    QByteArray text = ssid.readAll();
    const int ssidLine = int(text.left(text.indexOf("\"Ssid\"")).count('\n')) + 1;
    ssid.resize(0);
    ssid.write(text.replace("\"Ssid\": \"9\"", "\"Ssid\": \"208\""));
    ssid.close();
    // Devices that are no serial line get no COMn name.
    const QString nullDevice = path(QStringLiteral("null"));
    ASSERT_TRUE(makeNullDeviceNode(nullDevice));
    const QString fifo = path(QStringLiteral("fifo"));
    ASSERT_TRUE(makeFifo(fifo));

    const struct
    {
        const char *name;
        QStringList arguments;
        ExitStatus status;
        QString says;
    } cases[] = {
        // First, before any port is stored as the one used last.
        {"no port given, none used before", {"read"}, ExitStatus::Usage, "--port"},
        {"a COMn with no device", {"read", "--port", "COM9"}, ExitStatus::NoSuchPort, "COM9"},
        {"a write to a COMn with no device",
         {"write", defaults, "--port", "COM9"},
         ExitStatus::NoSuchPort,
         "COM9 cannot be opened"},
        {"a file as the port",
         {"read", "--port", plainFile},
         ExitStatus::NoSuchPort,
         "is not a serial device"},
        {"a device with no line settings",
         {"read", "--port", nullDevice},
         ExitStatus::NoSuchPort,
         nullDevice + " is not a serial device."},
        {"a FIFO",
         {"write", defaults, "--port", fifo},
         ExitStatus::NoSuchPort,
         fifo + " is not a serial device."},
        {"a device that does not exist",
         {"write", defaults, "--port", "/dev/rq817-none"},
         ExitStatus::NoSuchPort,
         "/dev/rq817-none does not exist"},
        {"a file that does not parse",
         {"write", path("malformed.json"), "--port", "COM1"},
         ExitStatus::BadFile,
         "malformed.json, line 6: "},
        {"a value outside its field's domain",
         {"show", ssid.fileName()},
         ExitStatus::BadFile,
         QStringLiteral("ssid.json, line %1: Ssid must be").arg(ssidLine)},
        {"a file that is not there",
         {"diff", defaults, path("missing.json")},
         ExitStatus::BadFile,
         "missing.json cannot be read"},
        {"a read into a folder that is not there",
         {"read", "-o", path("none/read.json"), "--port", "COM1"},
         ExitStatus::BadFile,
         "read.json cannot be written"},
        {"a port that is neither", {"read", "--port", "ttyUSB0"}, ExitStatus::Usage, "ttyUSB0"},
        {"no command", {}, ExitStatus::Usage, "command"},
        {"a file too many", {"show", defaults, defaults}, ExitStatus::Usage, "show FILE"},
        {"a port where none is used",
         {"show", defaults, "--port", "COM1"},
         ExitStatus::Usage,
         "show uses no port"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Ended run = ctl(c.arguments);
        EXPECT_EQ(run.status, code(c.status));
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(sessionTexts::partlyWrittenText())) << "nothing was sent";
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_TRUE(tracker.port().received().isEmpty());
    for (const IniEntry &entry : iniEntries(PortsSection, environment.file())) {
        SCOPED_TRACE(entry.key.toStdString());
        EXPECT_FALSE(QStringList({nullDevice, fifo, plainFile}).contains(entry.value));
    }
}

// A port another program has open ends a read and a write with the status of its
// own, before anything is sent.
TEST_F(Ctl, APortInUseByAnotherProgramEndsWithItsOwnStatus)
{
    tracker.port().nameAs(1, environment.file());
    const QString defaults = settingsFile(QStringLiteral("defaults.json"));
    QSerialPort holder(tracker.devicePath());
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
    for (const QStringList &arguments : {QStringList{"read", "--port", "COM1"},
                                         QStringList{"write", defaults, "--port", "COM1"}}) {
        SCOPED_TRACE(arguments.first().toStdString());
        const Ended run = ctl(arguments);
        EXPECT_EQ(run.status, code(ExitStatus::PortHeld));
        EXPECT_TRUE(run.err.contains("COM1 cannot be opened: ")) << run.err.toStdString();
    }
    EXPECT_TRUE(tracker.port().received().isEmpty());
}

// Each cause of a port that cannot be used has its status; root, which runs the
// tests, is never denied a device, so permission is shown on the cause alone.
TEST(CtlExitStatus, FollowsThePortFaultsCause)
{
    const struct
    {
        PortFault::Cause cause;
        ExitStatus status;
    } cases[] = {
        {PortFault::Cause::Absent, ExitStatus::NoSuchPort},
        {PortFault::Cause::Permission, ExitStatus::PortDenied},
        {PortFault::Cause::Held, ExitStatus::PortHeld},
        {PortFault::Cause::Lost, ExitStatus::PortFault},
        {PortFault::Cause::Stalled, ExitStatus::PortFault},
        {PortFault::Cause::Other, ExitStatus::PortFault},
    };
    for (const auto &c : cases)
        EXPECT_EQ(exitStatusFor(c.cause), c.status) << int(c.cause);
    EXPECT_EQ(code(ExitStatus::PortDenied), 8);
    EXPECT_EQ(code(ExitStatus::PortHeld), 9);
    EXPECT_EQ(code(ExitStatus::NoSuchPort), 10);
}

// A file name whose bytes are no UTF-8 is said to be so, not to be missing: the file
// is there, under bytes that the name Qt decodes does not give back.
TEST_F(Ctl, AFileNameThatIsNotUtf8IsSaidToBeSo)
{
    QFile source(settingsFile(QStringLiteral("d.json")));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray text = source.readAll();
    const QByteArray name = QFile::encodeName(folder.path()) + "/\xff.json";
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, text.constData(), size_t(text.size())), ssize_t(text.size()));
    ::close(fd);

    for (const char *command : {"show \"$f\"", "defaults -o \"$f\"", "diff \"$f\" \"$f\""}) {
        SCOPED_TRACE(command);
        // Through a shell: QProcess hands on only names that UTF-8 encodes.
        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"),
                     QStringLiteral("f=$(printf '%s/\\377.json' \"$1\"); exec \"$0\" %1")
                         .arg(QLatin1String(command)),
                     QStringLiteral(RQ817CTL), folder.path()});
        const Ended run = finish(shell);
        EXPECT_EQ(run.status, code(ExitStatus::BadFile));
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("rq817ctl: the file name %1/\uFFFD.json is "
                                                      "not valid UTF-8; rename the file.")
                                           .arg(folder.path())))
            << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("\uFFFD.json")))) << "no file made";
    ::unlink(name.constData());
}

// A FIFO, a device or a huge file is no settings file: none is read (a FIFO would
// hold rq817ctl in open() for good, /dev/zero fill the memory) and none is replaced
// (a save onto a device node would destroy it; the node is made here, as root).
TEST_F(Ctl, WhatIsNoRegularFileIsNeitherReadNorReplaced)
{
    const QString fifo = path(QStringLiteral("fifo.json"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    const QString node = path(QStringLiteral("null.json"));
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    }
    const QString huge = path(QStringLiteral("huge.json"));
    QFile big(huge);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_EQ(big.write(QByteArray(MaxSettingsFileBytes + 1, ' ')), MaxSettingsFileBytes + 1);
    big.close();
    const QString defaults = settingsFile(QStringLiteral("defaults.json"));

    const struct
    {
        QStringList arguments;
        QString says;
    } cases[] = {
        {{"show", fifo}, fifo + " cannot be read: it is not a regular file."},
        {{"show", "/dev/zero"}, "/dev/zero cannot be read: it is not a regular file."},
        {{"diff", defaults, huge}, huge + " cannot be read: it is larger than 1024 KiB."},
        {{"write", fifo, "--port", tracker.devicePath()},
         fifo + " cannot be read: it is not a regular file."},
        {{"defaults", "-o", fifo}, fifo + " cannot be written: it is not a regular file."},
        {{"read", "-o", fifo, "--port", tracker.devicePath()},
         fifo + " cannot be written: it is not a regular file."},
        {{"defaults", "-o", folder.path()}, folder.path() + " cannot be written: it is a folder."},
        {{"defaults", "-o", node}, node + " cannot be written: it is not a regular file."},
    };
    for (const auto &c : cases) {
        if (!root && c.arguments.contains(node))
            continue;
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Ended run = ctl(c.arguments);
        EXPECT_EQ(run.status, code(ExitStatus::BadFile));
        EXPECT_EQ(run.err.trimmed(), c.says);
        EXPECT_TRUE(run.out.isEmpty());
    }
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    if (root) {
        ASSERT_EQ(::stat(QFile::encodeName(node).constData(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode));
    }
    EXPECT_TRUE(tracker.port().received().isEmpty()) << "the tracker was never asked";
}

// A value that the write's checks refuse ends it before the port is even chosen:
// nothing reaches the tracker, and the device never gets a COMn name.
TEST_F(Ctl, AValueThatFailsItsCheckLeavesThePortAlone)
{
    const QString file = settingsFile(QStringLiteral("short.json"), [](TrackerSettings &s) {
        s.setText(Field::Callsign, QStringLiteral("AB"));
    });
    const Ended run =
        ctl({QStringLiteral("write"), file, QStringLiteral("--port"), tracker.devicePath()});
    EXPECT_EQ(run.status, code(ExitStatus::CheckFailed));
    EXPECT_EQ(run.err, QStringLiteral("%1, \"Callsign\": Callsigh must be more than three "
                                      "character\n")
                           .arg(file));
    EXPECT_TRUE(tracker.port().received().isEmpty());
    EXPECT_TRUE(iniEntries(PortsSection, environment.file()).isEmpty());
    EXPECT_TRUE(
        readIniValue(CommSettingsSection, QStringLiteral("par5"), environment.file()).isEmpty());
}

TEST_F(Ctl, PortsTellsWhichCanBeUsedWithoutOpeningThem)
{
    tracker.port().nameAs(1, environment.file());
    writeIniValue(PortsSection, QStringLiteral("COM2"), QStringLiteral("/dev/rq817-none"),
                  environment.file());
    const QString plainFile = path(QStringLiteral("plain"));
    ASSERT_TRUE(QFile(plainFile).open(QIODevice::WriteOnly));
    writeIniValue(PortsSection, QStringLiteral("COM3"), plainFile, environment.file());

    const Ended run = ctl({QStringLiteral("ports")});
    EXPECT_EQ(run.status, code(ExitStatus::Success));
    const QStringList lines = run.out.split(QLatin1Char('\n'));
    auto row = [](const QString &port, const QString &state, const QString &device) {
        return QRegularExpression(
            QStringLiteral("^%1 +%2 +%3$")
                .arg(port, QRegularExpression::escape(state), QRegularExpression::escape(device)));
    };
    EXPECT_TRUE(lines.indexOf(row("COM1", "usable", tracker.devicePath())) >= 0);
    EXPECT_TRUE(lines.indexOf(row("COM2", "not present", "/dev/rq817-none")) >= 0);
    EXPECT_TRUE(lines.indexOf(row("COM3", "not a serial device", plainFile)) >= 0);
    EXPECT_TRUE(lines.contains(QStringLiteral("COM3: %1 is not a serial device. Correct the line "
                                              "COM3= in the [Ports] section of RUDEdar.ini.")
                                   .arg(plainFile)))
        << run.out.toStdString();
    EXPECT_TRUE(tracker.port().received().isEmpty());
}

// What is printed must arrive: each command that prints ends with the file status
// when it could not, and says why in one line.
TEST_F(Ctl, OutputThatCannotBeWrittenEndsWithTheFileStatus)
{
    const QString defaults = settingsFile(QStringLiteral("d.json"));
    const QString changed = settingsFile(QStringLiteral("changed.json"),
                                         [](TrackerSettings &s) { s.setState(Field::MicE, 2); });
    const QList<QStringList> commands = {
        {"defaults"},   {"show", defaults}, {"diff", defaults, changed}, {"ports"}, {"--help"},
        {"--help-all"}, {"--version"}};
    for (const LostOutput &output : LostOutputs) {
        for (const QStringList &arguments : commands) {
            SCOPED_TRACE(output.name + (' ' + arguments.join(' ')).toStdString());
            QProcess process;
            output.redirect(process);
            start(process, arguments);
            const Ended run = finish(process);
            EXPECT_EQ(run.status, code(ExitStatus::BadFile));
            EXPECT_EQ(run.err, LostOutputText + output.why + ".\n");
        }
    }
}

TEST_F(Ctl, HelpAllIsTheHelp)
{
    const Ended help = ctl({QStringLiteral("--help")});
    EXPECT_EQ(help.status, code(ExitStatus::Success));
    EXPECT_TRUE(help.out.contains(QStringLiteral("Exit status:"))) << help.out.toStdString();
    const Ended all = ctl({QStringLiteral("--help-all")});
    EXPECT_EQ(all.status, code(ExitStatus::Success));
    EXPECT_EQ(all.out, help.out);
    EXPECT_TRUE(all.err.isEmpty()) << all.err.toStdString();
}

// Every word must match; no match ends with 1, as grep does.
TEST_F(Ctl, SymbolsListsThoseMatchingEveryWord)
{
    const Ended all = ctl({QStringLiteral("symbols")});
    EXPECT_EQ(all.status, code(ExitStatus::Success));
    EXPECT_EQ(all.out.count(QLatin1Char('\n')), 2 * 94);
    EXPECT_TRUE(all.out.contains(QRegularExpression(QStringLiteral("\n/>  car +SSID -9\n"))))
        << all.out.toStdString();

    const Ended trucks =
        ctl({QStringLiteral("symbols"), QStringLiteral("Truck"), QStringLiteral("wheeler")});
    EXPECT_EQ(trucks.status, code(ExitStatus::Success));
    EXPECT_EQ(trucks.out, QStringLiteral("/u  truck (18 wheeler)  SSID -14\n"));

    const Ended byCode = ctl({QStringLiteral("symbols"), QStringLiteral("/[")});
    EXPECT_EQ(byCode.out, QStringLiteral("/[  human/person (jogger)  SSID -7\n"));

    const Ended none =
        ctl({QStringLiteral("symbols"), QStringLiteral("car"), QStringLiteral("balloon")});
    EXPECT_EQ(none.status, code(ExitStatus::NoMatch));
    EXPECT_TRUE(none.out.isEmpty()) << none.out.toStdString();
    EXPECT_EQ(none.err, QStringLiteral("No symbol matches \"car balloon\".\n"));
}

TEST_F(Ctl, TheFactoryValuesAsAFileAndAsATable)
{
    const Ended defaults = ctl({QStringLiteral("defaults")});
    ASSERT_EQ(defaults.status, code(ExitStatus::Success));
    const auto parsed = parseConfig(defaults.out.toUtf8());
    ASSERT_TRUE(std::holds_alternative<ConfigFile>(parsed));
    TrackerSettings factory;
    loadDefaults(factory);
    EXPECT_EQ(differences(factory, std::get<ConfigFile>(parsed).settings), QStringList());

    const QString file = settingsFile(QStringLiteral("changed.json"), [](TrackerSettings &s) {
        s.setState(Field::MicE, 2);
        s.setState(Field::OutputMode, 2);
    });
    const Ended show = ctl({QStringLiteral("show"), file});
    EXPECT_EQ(show.status, code(ExitStatus::Success));
    for (const char *row : {"^Main +MIC-E +greyed$", "^Output +OutputMode +UI Out$",
                            "^Beep +Enable +checked$", "^Main +Callsign +NOCALL$"}) {
        EXPECT_TRUE(show.out.contains(
            QRegularExpression(QString::fromLatin1(row), QRegularExpression::MultilineOption)))
            << row;
    }

    const Ended diff = ctl({QStringLiteral("diff"), file, settingsFile(QStringLiteral("d.json"))});
    EXPECT_EQ(diff.status, code(ExitStatus::Different));
    EXPECT_EQ(diff.out, QStringLiteral("MicE: greyed -> checked\n"
                                       "OutputMode: \"UI Out\" -> \"KISS Out\"\n"));
}

// The files saved last, newest first, as the window's Open menu lists them; a file
// that is gone is said on standard error and dropped.
TEST_F(Ctl, RecentListsTheFilesSavedLastAndDropsThoseGone)
{
    const QString first = path(QStringLiteral("first.rq817.json"));
    const QString second = path(QStringLiteral("second.rq817.json"));
    for (const QString &file : {first, second})
        ASSERT_EQ(ctl({QStringLiteral("defaults"), QStringLiteral("-o"), file}).status,
                  code(ExitStatus::Success));
    const Ended both = ctl({QStringLiteral("recent")});
    EXPECT_EQ(both.status, code(ExitStatus::Success));
    EXPECT_EQ(both.out, second + '\n' + first + '\n');
    EXPECT_EQ(both.err, QString());

    ASSERT_TRUE(QFile::remove(second));
    const Ended one = ctl({QStringLiteral("recent")});
    EXPECT_EQ(one.status, code(ExitStatus::Success));
    EXPECT_EQ(one.out, first + '\n');
    EXPECT_EQ(one.err,
              second + QStringLiteral(" is no longer there; it is dropped from the list.\n"));
    EXPECT_EQ(ctl({QStringLiteral("recent")}).err, QString()) << "said once";

    // Something else where the file was is there, not gone: what it is is said.
    ASSERT_TRUE(QFile::remove(first));
    ASSERT_TRUE(QDir().mkpath(first));
    const Ended folder = ctl({QStringLiteral("recent")});
    EXPECT_EQ(folder.out, QString());
    EXPECT_EQ(folder.err, first + QStringLiteral(" is dropped from the list: it is a folder.\n"));
}

// The table says when the file was saved as the file does, milliseconds and all.
TEST(SettingsTableHeader, SaysWhenTheFileWasSavedAsTheFileDoes)
{
    const struct
    {
        QTime time;
        QString says;
    } cases[] = {
        {QTime(21, 40, 0, 123), QStringLiteral("2026-12-16T21:40:00.123Z")},
        {QTime(21, 40, 0), QStringLiteral("2026-12-16T21:40:00Z")},
    };
    for (const auto &c : cases) {
        ConfigFile file;
        loadDefaults(file.settings);
        file.saved = QDateTime(QDate(2026, 12, 16), c.time, Qt::UTC);
        EXPECT_TRUE(settingsTable(file).contains("Saved: " + c.says + '\n'))
            << c.says.toStdString();
        EXPECT_TRUE(toConfigJson(file).contains("\"saved\": \"" + c.says.toUtf8() + '"'))
            << "as the file says it";
    }
}

// A tracker whose settings differ from the factory's where their wire forms do.
TrackerModel changedTracker()
{
    TrackerModel m = TrackerModel::factory();
    m.setValue(1, "AB1   ?"); // a three-letter callsign, SSID 15
    m.setValue(3, "3");       // UI Out
    m.setValue(7, "4");       // Smart
    return m;
}

using CtlTracker = Ctl;

// What a read saves, a write sends back unchanged: the tracker ends with the same
// settings, and a read afterwards gives the same file.
TEST_F(CtlTracker, AReadFileWrittenBackAndReadAgainIsTheSame)
{
    tracker.port().nameAs(1, environment.file());
    tracker.edit([](TrackerModel &m) { m = changedTracker(); });
    const QString first = path(QStringLiteral("first.json"));
    const Ended read = ctl({QStringLiteral("read"), QStringLiteral("-o"), first,
                            QStringLiteral("--port"), QStringLiteral("COM1")});
    ASSERT_EQ(read.status, code(ExitStatus::Success)) << read.err.toStdString();
    const QStringList backups = QDir(backupFolderPath()).entryList(QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(read.err, QStringLiteral("ComPortCOM1 is Open , Connecting.....\n%1\n"
                                       "Connection is successful\nRead successfully\n"
                                       "Kept as %2\n")
                            .arg(ConsoleView::restartPrompt(),
                                 QDir(backupFolderPath()).filePath(backups[0])));
    EXPECT_EQ(opened(QDir(backupFolderPath()).filePath(backups[0])).settings.text(Field::Ssid),
              QStringLiteral("15"));
    EXPECT_TRUE(read.out.isEmpty());
    const ConfigFile file = opened(first);
    EXPECT_EQ(file.trackerVersion, QString::fromLatin1(TrackerModel::NeutralVersion));
    EXPECT_EQ(file.settings.text(Field::Callsign), QStringLiteral("AB1"));
    EXPECT_EQ(file.settings.text(Field::Ssid), QStringLiteral("15"));

    // Into a tracker with factory settings, through the port used last.
    tracker.edit([](TrackerModel &m) { m = TrackerModel::factory(); });
    tracker.clear();
    const Ended write = ctl({QStringLiteral("write"), first});
    ASSERT_EQ(write.status, code(ExitStatus::Success)) << write.err.toStdString();
    EXPECT_EQ(write.err, QStringLiteral("Writing ......\nWrite successful !\n"));
    const QVector<TrackerCommand> commands = tracker.commands();
    EXPECT_EQ(commands.size(), 19);
    for (const TrackerCommand &command : commands) {
        EXPECT_EQ(command.kind, TrackerCommand::Kind::Write) << command.printable().constData();
        EXPECT_TRUE(command.complete) << command.printable().constData();
    }
    const TrackerModel expected = changedTracker();
    for (const int line : TrackerModel::lineNumbers().mid(1)) // all but the version
        EXPECT_EQ(tracker.model().value(line), expected.value(line)) << "line " << line;

    const QString second = path(QStringLiteral("second.json"));
    ASSERT_EQ(ctl({QStringLiteral("read"), QStringLiteral("-o"), second}).status,
              code(ExitStatus::Success));
    const Ended diff = ctl({QStringLiteral("diff"), first, second});
    EXPECT_EQ(diff.status, code(ExitStatus::Success));
    EXPECT_TRUE(diff.out.isEmpty()) << diff.out.toStdString();
}

// A read whose file cannot be printed fails as the file does, and says that the read
// itself is kept. Printed to a closed standard output, it reaches no file the
// program opened instead: neither the port nor the settings file.
TEST_F(CtlTracker, AReadThatCannotBePrintedSaysWhereItIsKept)
{
    tracker.port().nameAs(1, environment.file());
    const QRegularExpression kept(QStringLiteral("The read itself succeeded and is kept as "
                                                 "(.+)\\.\n$"));
    for (const LostOutput &output : LostOutputs) {
        SCOPED_TRACE(output.name);
        tracker.clear();
        QProcess process;
        output.redirect(process);
        start(process, {QStringLiteral("read"), QStringLiteral("--port"), QStringLiteral("COM1")});
        const Ended run = finish(process);
        EXPECT_EQ(run.status, code(ExitStatus::BadFile));
        EXPECT_TRUE(run.err.contains(QStringLiteral("Read successfully\nKept as ")));
        EXPECT_TRUE(run.err.contains(LostOutputText + output.why + QStringLiteral(". The read")))
            << run.err.toStdString();
        const QRegularExpressionMatch match = kept.match(run.err);
        ASSERT_TRUE(match.hasMatch()) << run.err.toStdString();
        EXPECT_EQ(opened(match.captured(1)).settings.text(Field::Callsign),
                  QStringLiteral("NOCALL"));
        EXPECT_FALSE(tracker.port().received().contains("formatVersion"));
        QFile ini(environment.file());
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        EXPECT_FALSE(ini.readAll().contains("formatVersion"));
    }
}

// verify reads the tracker as read does and compares it with a file, writing nothing:
// 0 when it holds every value, 11 when one differs, a read's status when the read fails.
TEST_F(CtlTracker, VerifyComparesTheTrackerWithAFile)
{
    tracker.port().nameAs(1, environment.file());
    const QString factory = settingsFile(QStringLiteral("factory.json"));
    const Ended same =
        ctl({QStringLiteral("verify"), factory, QStringLiteral("--port"), QStringLiteral("COM1")});
    EXPECT_EQ(same.status, code(ExitStatus::Success)) << same.err.toStdString();
    EXPECT_TRUE(same.out.endsWith(QStringLiteral("\nThe tracker holds every value written.\n")))
        << same.out.toStdString();
    EXPECT_TRUE(same.err.contains(QStringLiteral("Connection is successful\nRead successfully\n"
                                                 "Kept as ")))
        << same.err.toStdString();
    EXPECT_EQ(QDir(backupFolderPath()).entryList(QDir::Files).size(), 1);
    for (const TrackerCommand &command : tracker.commands())
        EXPECT_NE(command.kind, TrackerCommand::Kind::Write) << command.printable().constData();

    const QString other = settingsFile(QStringLiteral("other.json"), [](TrackerSettings &s) {
        s.setText(Field::Callsign, QStringLiteral("AB1CD"));
    });
    const Ended differs = ctl({QStringLiteral("verify"), other});
    EXPECT_EQ(differs.status, code(ExitStatus::ValuesDiffer)) << differs.err.toStdString();
    const QStringList lines = differs.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.last(), QStringLiteral("1 of 30 values differs: Callsign"));
    const QRegularExpression callsignRow(
        QStringLiteral("^Callsign +\"AB1CD\" +\"NOCALL\" +DIFFERS$"),
        QRegularExpression::MultilineOption);
    EXPECT_TRUE(callsignRow.match(differs.out).hasMatch()) << differs.out.toStdString();
    EXPECT_EQ(differs.out.count(QStringLiteral("DIFFERS")), 1);

    tracker.edit([](TrackerModel &m) { m.setRepliesToDisp(false); });
    const Ended unread = ctl({QStringLiteral("verify"), factory});
    EXPECT_EQ(unread.status, code(ExitStatus::NoAnswer)) << unread.err.toStdString();
    EXPECT_TRUE(unread.out.isEmpty()) << unread.out.toStdString();
}

// write --verify reads the tracker back once it has acknowledged: a command the
// tracker dropped shows as the values it carries.
TEST_F(CtlTracker, WriteVerifyFindsACommandTheTrackerDropped)
{
    tracker.port().nameAs(1, environment.file());
    const QString file = settingsFile(QStringLiteral("mine.json"), [](TrackerSettings &s) {
        s.setText(Field::Callsign, QStringLiteral("AB1CD"));
        s.setText(Field::StatusText, QStringLiteral("Club tracker"));
    });
    tracker.edit([](TrackerModel &m) { m.setIgnoredCommand(9); });
    const Ended dropped = ctl({QStringLiteral("write"), file, QStringLiteral("--verify"),
                               QStringLiteral("--port"), QStringLiteral("COM1")});
    EXPECT_EQ(dropped.status, code(ExitStatus::ValuesDiffer)) << dropped.err.toStdString();
    EXPECT_TRUE(dropped.err.startsWith(QStringLiteral("Writing ......\nWrite successful !\n")))
        << dropped.err.toStdString();
    EXPECT_TRUE(dropped.out.endsWith(QStringLiteral("\n1 of 30 values differs: StatusText\n")))
        << dropped.out.toStdString();

    tracker.edit([](TrackerModel &m) { m.setIgnoredCommand(0); });
    const Ended held = ctl({QStringLiteral("write"), file, QStringLiteral("--verify")});
    EXPECT_EQ(held.status, code(ExitStatus::Success)) << held.err.toStdString();
    EXPECT_TRUE(held.out.endsWith(QStringLiteral("\nThe tracker holds every value written.\n")))
        << held.out.toStdString();

    const Ended misplaced = ctl({QStringLiteral("read"), QStringLiteral("--verify")});
    EXPECT_EQ(misplaced.status, code(ExitStatus::Usage));
}

TEST_F(CtlTracker, AWriteWithoutAcknowledgementSaysSo)
{
    tracker.port().nameAs(1, environment.file());
    tracker.edit([](TrackerModel &m) { m.setAcknowledges(false); });
    const Ended run = ctl({QStringLiteral("write"), settingsFile(QStringLiteral("d.json")),
                           QStringLiteral("--port"), QStringLiteral("COM1")});
    EXPECT_EQ(run.status, code(ExitStatus::NotAcknowledged));
    EXPECT_TRUE(run.err.endsWith(QStringLiteral("Write failure , Please try again !\n")))
        << run.err.toStdString();
    EXPECT_EQ(tracker.commands().size(), 19);
}

// A tracker that answered the first nine commands and fell silent: the write failed,
// and the tracker may hold a mix; one that answers once has acknowledged.
TEST_F(CtlTracker, AWriteWhoseAnswersStoppedFailsAndOneAnsweredOnceSucceeds)
{
    tracker.port().nameAs(1, environment.file());
    const QStringList write = {QStringLiteral("write"), settingsFile(QStringLiteral("d.json")),
                               QStringLiteral("--port"), QStringLiteral("COM1")};
    tracker.edit([](TrackerModel &m) { m.setAcknowledgesUpTo(9); });
    const Ended stopped = ctl(write);
    EXPECT_EQ(stopped.status, code(ExitStatus::NotAcknowledged));
    EXPECT_TRUE(stopped.err.endsWith(
        QStringLiteral("Write failure: the tracker stopped answering after command 9 of 19.\n") +
        sessionTexts::partlyWrittenText() + '\n'))
        << stopped.err.toStdString();
    EXPECT_EQ(tracker.commands().size(), 19);

    tracker.edit([](TrackerModel &m) {
        m.setAcknowledgesUpTo(0);
        m.setAcknowledgesOnly(20);
    });
    const Ended once = ctl(write);
    EXPECT_EQ(once.status, code(ExitStatus::Success)) << once.err.toStdString();
    EXPECT_TRUE(once.err.endsWith(QStringLiteral("Write successful !\n")))
        << once.err.toStdString();
}

// Ctrl+C, SIGTERM and SIGHUP stop a read or a write where it stands: the program
// ends by itself with 128 and the signal's number, and the port it had open is
// closed, its lock file gone. A write stopped after its first command says once what
// the tracker may hold.
TEST_F(CtlTracker, ASignalStopsAReadOrAWriteAndClosesThePort)
{
    tracker.port().nameAs(1, environment.file());
    tracker.edit([](TrackerModel &m) { m.setAnswersHandshake(false); });
    const QString lockFile = serialLockFilePath(tracker.devicePath());
    ASSERT_FALSE(lockFile.isEmpty());
    const QString readStopped = QStringLiteral("Interrupted: the read was stopped and the port "
                                               "closed.\n");
    const QString writeStopped = "Interrupted: the write was stopped and the port closed. " +
                                 sessionTexts::partlyWrittenText() + '\n';
    const QStringList write = {"write", settingsFile(QStringLiteral("d.json")), "--port", "COM1"};
    const struct
    {
        const char *name;
        QStringList arguments;
        int signal;
        ExitStatus status;
        QString says;
    } cases[] = {
        {"Ctrl+C in a read",
         {"read", "--port", "COM1"},
         SIGINT,
         ExitStatus::Interrupted,
         readStopped},
        {"Ctrl+C in a write", write, SIGINT, ExitStatus::Interrupted, writeStopped},
        {"SIGTERM in a write", write, SIGTERM, ExitStatus::Terminated, writeStopped},
        {"SIGHUP in a read", {"read", "--port", "COM1"}, SIGHUP, ExitStatus::HungUp, readStopped},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        tracker.clear();
        QProcess process;
        start(process, c.arguments);
        ASSERT_TRUE(tracker.waitForCommands(1, seconds(10)));
        ASSERT_TRUE(QFile::exists(lockFile));
        ASSERT_EQ(::kill(static_cast<pid_t>(process.processId()), c.signal), 0);
        const Ended run = finish(process, seconds(5));
        EXPECT_EQ(run.status, code(c.status));
        EXPECT_TRUE(run.err.endsWith(c.says)) << run.err.toStdString();
        EXPECT_LE(run.err.count(sessionTexts::partlyWrittenText()), 1);
        EXPECT_FALSE(QFile::exists(lockFile));
        EXPECT_LT(tracker.commands().size(), 19);
    }
}

} // namespace
