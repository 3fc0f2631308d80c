// A stand-in RQ817 on a pseudo-terminal, for trying the program without the tracker:
// it answers the handshake, the settings request and every write as a tracker would,
// and prints each command it receives. Its settings start at the factory values, or
// at those kept in the --state file, which each change is saved to.

#include "PortEntry.h"
#include "PortNames.h"
#include "PortStore.h"
#include "StateFile.h"
#include "TrackerEmulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <optional>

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
    const QCommandLineOption name(
        QStringLiteral("name"),
        QStringLiteral("Enter the terminal as this port (COM1 to COM16) in the [Ports] section "
                       "of the settings file. A name whose entry names another device, present "
                       "or unplugged for now, is not taken: the simulator then says which name "
                       "is free and ends. An entry naming a pseudo-terminal that is gone (from "
                       "an earlier run) is taken over. The entry is emptied when the simulator "
                       "ends. Without --name, the first free name is taken and shown."),
        QStringLiteral("COMn"));
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QStringLiteral("The settings file the terminal is entered "
                                                     "in (default: the program's own, %1).")
                                          .arg(portStorePath()),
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
    const QCommandLineOption ignore(
        QStringLiteral("ignore"),
        QStringLiteral("Ignore every write command of this number (1 to 20): keep nothing of it "
                       "and acknowledge it not, as if it got lost on the cable. The program's "
                       "verify then finds the values it carries differ."),
        QStringLiteral("NN"));
    const QCommandLineOption ackUntil(
        QStringLiteral("ack-until"),
        QStringLiteral("In each write, acknowledge the commands up to the one of this number "
                       "(1 to 20) and none after it, as a tracker that fell silent part-way."),
        QStringLiteral("NN"));
    const QCommandLineOption ackOnly(
        QStringLiteral("ack-only"),
        QStringLiteral("Acknowledge only the write command of this number (1 to 20), as a "
                       "tracker that answers a write once."),
        QStringLiteral("NN"));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("The version text of reply line 00 (default "
                                                    "\"%1\"). \"A817T...\" greys Digi Enable, "
                                                    "\"A8174...\" the auto-off box.")
                                         .arg(QString::fromLatin1(TrackerModel::NeutralVersion)),
                                     QStringLiteral("text"));
    const QCommandLineOption delay(QStringLiteral("delay"),
                                   QStringLiteral("Answer everything this many milliseconds late."),
                                   QStringLiteral("ms"));
    const QCommandLineOption state(
        QStringLiteral("state"),
        QStringLiteral("Keep the tracker's settings in this file across runs: read at start, "
                       "written at once if it does not exist (factory settings) or --version "
                       "changes it, and again after every write that changes a setting. One "
                       "line per reply line: its number, a blank, its value with the escapes "
                       "\\\\ \\0 \\r \\n \\xNN; lines left out keep factory values, "
                       "lines starting with # are ignored."),
        QStringLiteral("file"));
    parser.addOptions({name, settings, noHandshake, handshakeFrom, noAck, ignore, ackUntil, ackOnly,
                       version, delay, state});
    parser.process(app);

    std::optional<int> portNumber;
    if (parser.isSet(name)) {
        portNumber = usableComNumber(parser.value(name));
        if (!portNumber) {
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
    // A write command's number, 1 to 20 but 11; 0 when the option is not given.
    const auto commandNumber = [&](const QCommandLineOption &option) -> std::optional<int> {
        if (!parser.isSet(option))
            return 0;
        bool isNumber = false;
        const int number = parser.value(option).toInt(&isNumber);
        if (!isNumber || number < 0 || number > 20 || number == 11) {
            std::fprintf(stderr, "--%s takes a write command's number, 1 to 20 but 11\n",
                         qPrintable(option.names().constFirst()));
            return std::nullopt;
        }
        return number;
    };
    const auto ignored = commandNumber(ignore);
    const auto lastAcknowledged = commandNumber(ackUntil);
    const auto onlyAcknowledged = commandNumber(ackOnly);
    if (!ignored || !lastAcknowledged || !onlyAcknowledged)
        return 2;

    TrackerModel model = TrackerModel::factory();
    model.setAnswersHandshake(!parser.isSet(noHandshake));
    model.setHandshakeFrom(nth);
    model.setAcknowledges(!parser.isSet(noAck));
    model.setIgnoredCommand(*ignored);
    model.setAcknowledgesUpTo(*lastAcknowledged);
    model.setAcknowledgesOnly(*onlyAcknowledged);
    std::optional<StateFile> stateFile;
    QString error;
    if (parser.isSet(state)) {
        stateFile.emplace(parser.value(state));
        if (!stateFile->load(model, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
    }
    if (parser.isSet(version))
        model.setVersion(parser.value(version).toLatin1());
    if (stateFile && !stateFile->save(model, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }

    TrackerEmulator tracker(model);
    tracker.setAnswerDelay(milliseconds(delayMs));
    Printer printer;
    // Write commands wake the main thread, which saves the state file: saving on the
    // emulator's thread would hold back the tracker's answer for the disk's sake.
    std::mutex writesMutex;
    std::condition_variable writesArrived;
    bool written = false;
    tracker.setObserver([&](const TrackerEmulator::Arrival &a) {
        printer.print(a);
        if (a.command.kind != TrackerCommand::Kind::Write)
            return;
        {
            std::lock_guard lock(writesMutex);
            written = true;
        }
        writesArrived.notify_one();
    });
    const auto keepState = [&] {
        if (stateFile && !stateFile->save(tracker.model(), &error))
            std::fprintf(stderr, "%s\n", qPrintable(error));
    };

    std::optional<PortEntryOutcome> entry;
    const QString settingsFile = parser.isSet(settings) ? parser.value(settings) : portStorePath();
    if (portNumber) {
        entry = enterAsPort(*portNumber, tracker.devicePath(), settingsFile);
        if (entry->result != PortEntryOutcome::Result::Entered) {
            std::fprintf(stderr, "%s\n", qPrintable(entry->message));
            return 1;
        }
    } else {
        // No name asked for: a name makes it easy to pick, but the terminal serves
        // without one, by its path typed into the port box.
        entry = enterAsFirstFreePort(tracker.devicePath(), settingsFile);
        if (entry->result != PortEntryOutcome::Result::Entered) {
            std::fprintf(stderr,
                         "No port name was entered: %s Type %s into the port box instead.\n",
                         qPrintable(entry->message), qPrintable(tracker.devicePath()));
            entry.reset();
        }
    }

    std::printf("RQ817 stand-in on %s, version \"%s\"\n", qPrintable(tracker.devicePath()),
                model.version().constData());
    if (entry)
        std::printf("%s\n", qPrintable(entry->message));
    if (stateFile)
        std::printf("settings kept in %s\n", qPrintable(stateFile->path()));
    std::printf("Ctrl+C ends it.\n");
    std::fflush(stdout);

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    while (!interrupted) {
        std::unique_lock lock(writesMutex);
        if (!writesArrived.wait_for(lock, milliseconds(100), [&] { return written; }))
            continue;
        written = false;
        lock.unlock();
        keepState();
    }
    tracker.setObserver({});
    keepState();
    if (entry) {
        if (const FileOutcome left = leavePort(entry->number, tracker.devicePath(), settingsFile);
            !left) {
            std::fprintf(stderr, "%s was left in %s: %s\n", qPrintable(portName(entry->number)),
                         qPrintable(settingsFile), qPrintable(left.reason()));
        }
    }
    std::printf("\n%d commands received\n", static_cast<int>(tracker.commands().size()));
    return 0;
}
