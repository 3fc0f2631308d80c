// rq817-sim as a user runs it, with --state.
#include "Dispatch.h"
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

// One run of the simulator, ended as Ctrl+C ends it.
class Simulator
{
public:
    explicit Simulator(const QString &stateFile)
    {
        m_process.start(QStringLiteral(RQ817_SIM_PROGRAM), {QStringLiteral("--state"), stateFile});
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

    int stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            m_process.waitForFinished(5000);
        }
        return m_process.exitCode();
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

} // namespace

TEST(SimProgram, keepsTheSettingsAWriteChangedForTheNextRun)
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state"));
    {
        Simulator sim(state);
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

    Simulator again(state);
    ProgramSide program(again.devicePath());
    ASSERT_TRUE(program.isOpen());
    program.send("@DISP");
    TrackerModel expected;
    expected.setValue(1, "MYCALL7");
    EXPECT_EQ(program.receive(expected.reply().size(), seconds(5)), expected.reply());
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
    sim.start(QStringLiteral(RQ817_SIM_PROGRAM), {QStringLiteral("--state"), state});
    ASSERT_TRUE(sim.waitForFinished(10000));
    EXPECT_EQ(sim.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(sim.exitCode(), 2);
    EXPECT_EQ(QString::fromLocal8Bit(sim.readAllStandardError()),
              state + QStringLiteral(": line 2: the tracker has no reply line 11\n"));
    EXPECT_EQ(sim.readAllStandardOutput(), QByteArray());
    EXPECT_EQ(fileText(state), "01 MYCALL7\n11 X\n");
}
