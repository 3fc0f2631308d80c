// A stand-in RQ817 on a pseudo-terminal, for trying the program without the tracker:
// it answers the handshake, the settings request and every write as a tracker with
// factory settings would, and prints each command it receives.

#include "IniFile.h"
#include "PortNames.h"
#include "SettingsFile.h"
#include "TrackerEmulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>

using namespace rq817;
using namespace rq817::sim;
using namespace std::chrono;

namespace {

volatile std::sig_atomic_t interrupted = 0;

void onSignal(int)
{
    interrupted = 1;
}

QByteArray describe(const TrackerCommand &command)
{
    QByteArray text = command.printable();
    if (command.kind == TrackerCommand::Kind::Stray)
        text = "stray bytes " + text;
    else if (!command.complete)
        text += "  (cut short)";
    if (command.kind == TrackerCommand::Kind::Disp && !command.answer.isEmpty())
        text += "  -> settings reply, " + QByteArray::number(command.answer.size()) + " bytes";
    else if (!command.answer.isEmpty())
        text += "  -> " + printableBytes(command.answer);
    return text;
}

// Prints each command with its wall-clock time and the pause since the one before, as
// the pauses between commands are what a person checks the program's timing by.
class Printer
{
public:
    void print(const TrackerEmulator::Arrival &arrival)
    {
        const auto age = duration_cast<milliseconds>(TrackerEmulator::Clock::now() - arrival.at);
        const QByteArray clock = QDateTime::currentDateTime()
                                     .addMSecs(-age.count())
                                     .toString(QStringLiteral("HH:mm:ss.zzz"))
                                     .toLatin1();
        std::lock_guard lock(m_mutex);
        QByteArray pause;
        if (m_previous) {
            const double seconds = duration<double>(arrival.at - *m_previous).count();
            pause = "+" + QByteArray::number(seconds, 'f', 3) + " s";
        }
        m_previous = arrival.at;
        std::printf("%s %10s  %s\n", clock.constData(), pause.constData(),
                    describe(arrival.command).constData());
        std::fflush(stdout);
    }

private:
    std::mutex m_mutex;
    std::optional<TrackerEmulator::Clock::time_point> m_previous;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rq817-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("An RQ817 stand-in on a pseudo-terminal. Runs until Ctrl+C."));
    parser.addHelpOption();
    const QCommandLineOption name(QStringLiteral("name"),
                                  QStringLiteral("Enter the terminal as this port (COM1 to "
                                                 "COM16) in the [Ports] section of the "
                                                 "settings file."),
                                  QStringLiteral("COMn"));
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QStringLiteral("The settings file for --name (default: "
                                                     "the program's own, %1).")
                                          .arg(settingsFilePath()),
                                      QStringLiteral("file"));
    const QCommandLineOption noHandshake(QStringLiteral("no-handshake"),
                                         QStringLiteral("Never answer @SETUP."));
    const QCommandLineOption handshakeFrom(
        QStringLiteral("handshake-from"),
        QStringLiteral("Answer @SETUP only from its nth arrival on, as a tracker that is still "
                       "starting up."),
        QStringLiteral("n"));
    const QCommandLineOption noAck(QStringLiteral("no-ack"),
                                   QStringLiteral("Never acknowledge a write command."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("The version text of reply line 00 (default "
                                                    "\"%1\"). \"A817T...\" greys Digi Enable, "
                                                    "\"A8174...\" the auto-off box.")
                                         .arg(QString::fromLatin1(TrackerModel::NeutralVersion)),
                                     QStringLiteral("text"));
    const QCommandLineOption delay(QStringLiteral("delay"),
                                   QStringLiteral("Answer everything this many milliseconds late."),
                                   QStringLiteral("ms"));
    parser.addOptions({name, settings, noHandshake, handshakeFrom, noAck, version, delay});
    parser.process(app);

    if (parser.isSet(settings) && !parser.isSet(name)) {
        std::fprintf(stderr, "--settings needs --name\n");
        return 2;
    }
    std::optional<int> portNumber;
    if (parser.isSet(name)) {
        portNumber = portNumberFromName(parser.value(name));
        if (!parser.value(name).startsWith(QLatin1String("COM")) || !portNumber ||
            *portNumber < FirstPortNumber || *portNumber > LastPortNumber) {
            std::fprintf(stderr, "--name takes COM1 to COM16, the names the program lists\n");
            return 2;
        }
    }
    bool ok = true;
    const int nth = parser.isSet(handshakeFrom) ? parser.value(handshakeFrom).toInt(&ok) : 1;
    const int delayMs = parser.isSet(delay) && ok ? parser.value(delay).toInt(&ok) : 0;
    if (!ok || nth < 1 || delayMs < 0) {
        std::fprintf(stderr, "--handshake-from takes a count from 1, --delay milliseconds\n");
        return 2;
    }

    TrackerModel model = TrackerModel::factory();
    model.setAnswersHandshake(!parser.isSet(noHandshake));
    model.setHandshakeFrom(nth);
    model.setAcknowledges(!parser.isSet(noAck));
    if (parser.isSet(version))
        model.setVersion(parser.value(version).toLatin1());

    TrackerEmulator tracker(model);
    tracker.setAnswerDelay(milliseconds(delayMs));
    Printer printer;
    tracker.setObserver([&printer](const TrackerEmulator::Arrival &a) { printer.print(a); });

    std::printf("RQ817 stand-in on %s, version \"%s\"\n", qPrintable(tracker.devicePath()),
                model.version().constData());
    if (portNumber) {
        const QString file = parser.isSet(settings) ? parser.value(settings) : settingsFilePath();
        if (!WriteINI(PortsSection, portName(*portNumber), tracker.devicePath(), file)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("entered as %s in %s\n", qPrintable(portName(*portNumber)), qPrintable(file));
    }
    std::printf("Ctrl+C ends it.\n");
    std::fflush(stdout);

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    while (!interrupted)
        std::this_thread::sleep_for(milliseconds(100));
    tracker.setObserver({});
    std::printf("\n%d commands received\n", static_cast<int>(tracker.commands().size()));
    return 0;
}
