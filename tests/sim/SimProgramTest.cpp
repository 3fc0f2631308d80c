// rq817-sim as a user runs it, with --state and --name.
#include "Dispatch.h"
#include "FakeTracker.h"
#include "IniFile.h"
#include "ProgramSide.h"
#include "QtPrinters.h"
#include "TrackerModel.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rq817::sim;
using namespace rq817::test;
using namespace std::chrono;

namespace {

QByteArray fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The simulator enters itself in the settings file: never the real user's.
QProcessEnvironment ownConfigFolder(const QTemporaryDir &folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
    return environment;
}

// One run of the simulator, ended as Ctrl+C ends it.
class Simulator
{
public:
    explicit Simulator(const QStringList &arguments)
    {
        m_process.setProcessEnvironment(ownConfigFolder(m_config));
        m_process.start(QStringLiteral(RQ817_SIM_PROGRAM), arguments);
    }
    ~Simulator() { stop(); }

    // The terminal it offers once it says it is ready; empty if it does not in time.
    QString devicePath()
    {
        dispatchUntil(
            [this] {
                m_output += m_process.readAllStandardOutput();
                return m_output.contains("Ctrl+C ends it.") ||
                       m_process.state() == QProcess::NotRunning;
            },
            seconds(10));
        const QRegularExpression device(QStringLiteral(" on (/dev/pts/[0-9]+)"));
        return device.match(QString::fromLocal8Bit(m_output)).captured(1);
    }

    QByteArray output() const { return m_output; }

    int stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            m_process.waitForFinished(5000);
        }
        return m_process.exitCode();
    }

private:
    QTemporaryDir m_config;
    QProcess m_process;
    QByteArray m_output;
};

} // namespace

TEST(SimProgram, keepsTheSettingsAWriteChangedForTheNextRun)
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state"));
    {
        Simulator sim({"--state", state});
        const QString device = sim.devicePath();
        ASSERT_FALSE(device.isEmpty());
        EXPECT_TRUE(fileText(state).contains("\n01 NOCALL9\n")) << "created at start";

        ProgramSide program(device);
        ASSERT_TRUE(program.isOpen());
        program.send("@01MYCALL7");
        ASSERT_EQ(program.receive(4, seconds(5)), "OK\r\n");
        EXPECT_TRUE(
            dispatchUntil([&] { return fileText(state).contains("\n01 MYCALL7\n"); }, seconds(5)));
        EXPECT_EQ(sim.stop(), 0);
    }

    Simulator again({"--state", state});
    ProgramSide program(again.devicePath());
    ASSERT_TRUE(program.isOpen());
    program.send("@DISP");
    TrackerModel expected;
    expected.setValue(1, "MYCALL7");
    EXPECT_EQ(program.receive(expected.reply().size(), seconds(5)), expected.reply());
}

// --ignore drops one command number: it is neither kept nor acknowledged, the next
// command is; a number that is no command is refused.
TEST(SimProgram, ignoresTheCommandItIsToldTo)
{
    {
        Simulator sim({"--ignore", "1"});
        ProgramSide program(sim.devicePath());
        ASSERT_TRUE(program.isOpen());
        program.send("@01MYCALL7");
        program.send("@040");
        ASSERT_EQ(program.receive(4, seconds(5)), "OK\r\n");
        program.send("@DISP");
        TrackerModel expected;
        expected.setValue(4, "0");
        EXPECT_EQ(program.receive(expected.reply().size(), seconds(5)), expected.reply());
    }
    for (const char *number : {"11", "21", "x"}) {
        QTemporaryDir config;
        QProcess sim;
        sim.setProcessEnvironment(ownConfigFolder(config));
        sim.start(QStringLiteral(RQ817_SIM_PROGRAM), {QStringLiteral("--ignore"), number});
        ASSERT_TRUE(sim.waitForFinished(10000));
        EXPECT_EQ(sim.exitCode(), 2) << number;
    }
}

TEST(SimProgram, refusesAMalformedStateFileAndStartsNothing)
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state"));
    {
        QFile file(state);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("01 MYCALL7\n11 X\n");
    }
    QProcess sim;
    sim.setProcessEnvironment(ownConfigFolder(dir));
    sim.start(QStringLiteral(RQ817_SIM_PROGRAM), {QStringLiteral("--state"), state});
    ASSERT_TRUE(sim.waitForFinished(10000));
    EXPECT_EQ(sim.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(sim.exitCode(), 2);
    EXPECT_EQ(QString::fromLocal8Bit(sim.readAllStandardError()),
              state + QStringLiteral(": line 2: the tracker has no reply line 11\n"));
    EXPECT_EQ(sim.readAllStandardOutput(), QByteArray());
    EXPECT_EQ(fileText(state), "01 MYCALL7\n11 X\n");
}

// Tried as the README shows, the simulator entered as COM1 and started again and again,
// it gives the name back when it ends and takes it again; but a second one started
// while the first runs leaves the first its name.
TEST(SimProgram, TakesItsNameBackFromAnEarlierRunButNotFromOneRunning)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("RUDEdar.ini"));
    const QStringList asCom1 = {"--name", "COM1", "--settings", settings};
    Simulator first(asCom1);
    const QString device = first.devicePath();
    ASSERT_FALSE(device.isEmpty());
    EXPECT_EQ(rq817::readIniValue("Ports", "COM1", settings), device);

    QProcess second;
    second.setProcessEnvironment(ownConfigFolder(dir));
    second.start(QStringLiteral(RQ817_SIM_PROGRAM), asCom1);
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_EQ(QString::fromLocal8Bit(second.readAllStandardError()),
              QStringLiteral("COM1 already names %1 in the [Ports] section of %2; the simulator "
                             "takes no other device's name. COM2 is free: use --name COM2.\n")
                  .arg(device, settings));
    EXPECT_EQ(second.readAllStandardOutput(), QByteArray());
    EXPECT_EQ(rq817::readIniValue("Ports", "COM1", settings), device);

    EXPECT_EQ(first.stop(), 0);
    EXPECT_EQ(rq817::readIniValue("Ports", "COM1", settings), QString()) << "emptied when it ended";
    Simulator again(asCom1);
    const QString next = again.devicePath();
    ASSERT_FALSE(next.isEmpty());
    EXPECT_EQ(rq817::readIniValue("Ports", "COM1", settings), next);
}

// Run without --name, as the README shows, on a computer whose COM1 is a real port:
// the simulator takes the first name free, says which, and gives it back at the end.
TEST(SimProgram, WithoutANameTakesTheFirstFreeOneAndSaysWhich)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("RUDEdar.ini"));
    FakeTracker realPort;
    ASSERT_TRUE(rq817::writeIniValue("Ports", "COM1", realPort.devicePath(), settings));

    Simulator sim({"--settings", settings});
    const QString device = sim.devicePath();
    ASSERT_FALSE(device.isEmpty());
    EXPECT_EQ(rq817::readIniValue("Ports", "COM1", settings), realPort.devicePath());
    EXPECT_EQ(rq817::readIniValue("Ports", "COM2", settings), device);
    EXPECT_TRUE(sim.output().contains(
        QStringLiteral("entered as COM2 in %1, the first name free: choose COM2 in the program\n")
            .arg(settings)
            .toLocal8Bit()))
        << sim.output().constData();

    EXPECT_EQ(sim.stop(), 0);
    EXPECT_EQ(rq817::readIniValue("Ports", "COM2", settings), QString()) << "emptied when it ended";
}
