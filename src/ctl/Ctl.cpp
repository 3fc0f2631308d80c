#include "Ctl.h"

#include "AprsReport.h"
#include "ConsoleView.h"
#include "Excerpt.h"
#include "FieldList.h"
#include "FieldTable.h"
#include "Interrupt.h"
#include "Language.h"
#include "LoadDefault.h"
#include "PortList.h"
#include "PortNames.h"
#include "PortStore.h"
#include "ReceiveView.h"
#include "RecentFiles.h"
#include "RegularFiles.h"
#include "SerialComm.h"
#include "SerialDevices.h"
#include "SessionTexts.h"
#include "SetCommand.h"
#include "SettingsTable.h"
#include "StandardStreams.h"
#include "SymbolList.h"
#include "TrackerCore.h"
#include "VerifyReport.h"
#include "WriteChecks.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <functional>
#include <optional>

namespace rq817 {
namespace {

const QString ProgramName = QStringLiteral("rq817ctl");

// Looked up when used, after main() has installed the translation.
QString description()
{
    return QCoreApplication::translate(
        "Ctl",
        "Configures the RQ817 APRS tracker over its serial cable, as rq817-config does.\n"
        "\n"
        "Commands:\n"
        "  ports               the ports COM1 to COM16, their devices, and whether they can be\n"
        "                      used now\n"
        "  read [-o FILE]      reads the tracker's settings into a settings file (to standard\n"
        "                      output without -o); restart the tracker when asked; every\n"
        "                      read is kept in the backups folder too\n"
        "  write FILE [--set NAME=VALUE]... [--verify]\n"
        "                      writes the settings of a file to the tracker (about 5 seconds),\n"
        "                      changed as set would change them; the file stays as it is; with\n"
        "                      --verify, reads the tracker back and compares afterwards\n"
        "  verify FILE         reads the tracker and compares what it holds with a file, value\n"
        "                      by value; writes nothing\n"
        "  defaults [-o FILE]  the factory settings as a settings file\n"
        "  show FILE           the settings of a file as a table, then the symbol by name, the\n"
        "                      fixed position decoded and advice on the APRS conventions\n"
        "  set FILE NAME=VALUE... [-o OUT]\n"
        "                      changes settings of a file, checked as the window checks them,\n"
        "                      and writes it whole over itself (or to OUT). NAME is a field as\n"
        "                      the file names it, in any case, or Position=LAT,LON (as\n"
        "                      30.5833,114.2833 or 30 35.00N 114 17.00E), Locator=JO62qm or\n"
        "                      Symbol=/> (or a name, as car); check boxes take on or off\n"
        "  diff FILE1 FILE2    the settings that differ between two files\n"
        "  symbols [WORDS...]  the APRS symbols (table and code, name, suggested SSID), or\n"
        "                      those whose name or code matches every word\n"
        "  fields              the names set and --set take, with the values each takes\n"
        "  recent              the settings files opened or saved last, newest first (the\n"
        "                      window's Open menu lists the same)\n"
        "\n"
        "read, write and verify use the port given with --port, else the port used last.");
}

QString exitStatuses()
{
    return QCoreApplication::translate(
        "Ctl", "Exit status:\n"
               "  0    success\n"
               "  1    diff: the files differ; symbols: no symbol matches the words\n"
               "  2    the command line is wrong, or set names no field\n"
               "  3    a settings file cannot be read (also: its name is not UTF-8), is\n"
               "       malformed, or cannot be written; or standard output cannot be\n"
               "       written\n"
               "  4    write, set: a value fails its check; nothing was sent or changed\n"
               "  5    the port cannot be opened for a reason other than those of 8 to\n"
               "       10, or was lost or stalled\n"
               "  6    read, verify: the tracker did not answer, or its reply was\n"
               "       incomplete\n"
               "  7    write: the tracker did not acknowledge\n"
               "  8    the port's device may not be used by this user (permission denied)\n"
               "  9    the port is in use by another program\n"
               "  10   no such port: no device is entered for it, or its path reaches\n"
               "       no serial device\n"
               "  11   verify, write --verify: the tracker holds a value other than the\n"
               "       one written\n"
               "  129  SIGHUP (its terminal closed) stopped a read or a write; the port\n"
               "       is closed\n"
               "  130  Ctrl+C (SIGINT) stopped a read or a write; the port is closed\n"
               "  143  SIGTERM stopped a read or a write; the port is closed\n");
}

// After a signal the port is closed again this soon whenever a sequence opens it.
constexpr int KeepClosedMs = 20;

// The core on a plain settings record, its status line on standard error.
struct Tracker
{
    explicit Tracker(const CtlContext &context, const QString &port = {})
        : view(context.err, context.terminal)
        , core(settings, view, received, context.portStore, context.clock)
    {
        view.setPortText(port);
    }

    // Runs a sequence with Ctrl+C, SIGTERM and SIGHUP as its Stop: the port is closed
    // at once and kept closed, and the sequence ends where it next looks at the port.
    SequenceResult run(const std::function<SequenceResult()> &sequence)
    {
        QTimer keepClosed;
        keepClosed.setInterval(KeepClosedMs);
        const auto closePort = [this] {
            if (core.comm().isOpen())
                core.comm().close();
        };
        QObject::connect(&keepClosed, &QTimer::timeout, closePort);
        // The sequence's own account of its end would only repeat what the
        // interruption's text says.
        const InterruptWatch watch([&](int signal) {
            if (interruption == 0)
                interruption = signal;
            view.mute();
            closePort();
            keepClosed.start();
        });
        return sequence();
    }

    // The status texts have said what went wrong; an interrupted sequence says so too.
    ExitStatus exitStatus(const SequenceResult &result, const QString &whenInterrupted)
    {
        if (result.outcome != Outcome::Done && interruption != 0) {
            view.say(whenInterrupted);
            switch (interruption) {
            case SignalHangUp:
                return ExitStatus::HungUp;
            case SignalTerminate:
                return ExitStatus::Terminated;
            default:
                return ExitStatus::Interrupted;
            }
        }
        switch (result.outcome) {
        case Outcome::Done:
            return ExitStatus::Success;
        case Outcome::CheckFailed:
            return ExitStatus::CheckFailed;
        case Outcome::NoAnswer:
        case Outcome::ReplyIncomplete:
            return ExitStatus::NoAnswer;
        case Outcome::NotAcknowledged:
        case Outcome::AnswersStopped:
            return ExitStatus::NotAcknowledged;
        case Outcome::PortUnavailable:
            return exitStatusFor(result.fault.cause);
        case Outcome::Busy:
        case Outcome::Stopped: // the port was closed under the sequence, not by a signal
        case Outcome::PortLost:
        case Outcome::PortStalled:
            break;
        }
        return ExitStatus::PortFault;
    }

    TrackerSettings settings;
    ConsoleView view;
    RecordedReceiveView received;
    TrackerCore core;
    int interruption = 0; // the signal that stopped the sequence
};

struct Invocation
{
    const CtlContext &context;
    QStringList files;
    QString port;
    QString output;
    // Said after standard output failed: what the command did all the same.
    QString doneAnyway{};
    QStringList words{};     // a command's words that are no files
    QStringList overrides{}; // write's --set changes
    bool verify = false;     // write: read the tracker back afterwards
};

std::optional<ConfigFile> openSettingsFile(const QString &path, const CtlContext &c)
{
    auto parsed = readConfigFile(path);
    if (const auto *error = std::get_if<ConfigError>(&parsed)) {
        c.err << error->message << '\n' << Qt::flush;
        return std::nullopt;
    }
    return std::get<ConfigFile>(std::move(parsed));
}

// Whether a file can be written there, found out before a read: its values would
// be lost with the file, and the tracker restarted for nothing.
std::optional<QString> unwritable(const QString &path)
{
    if (const FileOutcome target = checkSaveTarget(path); !target)
        return fileErrorSentence(path, "written", target.error());
    return std::nullopt;
}

// Among the files used last, as the window's Open menu lists them. The file is
// written all the same when the list cannot be: that is said and changes no status.
void noteUsed(const QString &path, const CtlContext &c)
{
    if (c.recentFilesList.isEmpty())
        return;
    if (const auto error = noteRecentFile(c.recentFilesList, path))
        c.err << QCoreApplication::translate("Ctl", "Not kept among the files used last: %1")
                     .arg(*error)
              << '\n'
              << Qt::flush;
}

// To the file, whole or not at all, or to standard output without one.
ExitStatus save(const ConfigFile &file, const QString &path, const CtlContext &c)
{
    if (!path.isEmpty()) {
        if (const auto error = writeConfigFile(path, file)) {
            c.err << *error << '\n' << Qt::flush;
            return ExitStatus::BadFile;
        }
        noteUsed(path, c);
        return ExitStatus::Success;
    }
    // Checked as a file is: what is printed must open again.
    if (const auto problem = unsavableValue(file.settings)) {
        c.err << QCoreApplication::translate("Ctl", "The settings were not printed: %1.")
                     .arg(*problem)
              << '\n'
              << Qt::flush;
        return ExitStatus::BadFile;
    }
    c.out << QString::fromUtf8(toConfigJson(file)) << Qt::flush;
    return ExitStatus::Success;
}

// As at the window's start-up, so that an adapter plugged in since has its COMn name.
void nameNewDevices(const CtlContext &c)
{
    assignNewDevices(c.devices.devices(), c.portStore);
}

ExitStatus portsCommand(Invocation &run)
{
    const CtlContext &c = run.context;
    c.out << portList(c.devices.devices(), c.portStore) << Qt::flush;
    return ExitStatus::Success;
}

ExitStatus readCommand(Invocation &run)
{
    const CtlContext &c = run.context;
    if (!run.output.isEmpty()) {
        if (const auto problem = unwritable(run.output)) {
            c.err << *problem << '\n' << Qt::flush;
            return ExitStatus::BadFile;
        }
    }
    nameNewDevices(c);
    Tracker t(c, run.port);
    t.core.keepBackupsIn(c.backupFolder);
    const SequenceResult result = t.run([&t] { return t.core.read(); });
    const ExitStatus status =
        t.exitStatus(result, QCoreApplication::translate(
                                 "Ctl", "Interrupted: the read was stopped and the port closed."));
    if (status != ExitStatus::Success)
        return status;
    t.view.finish();
    // As in the window, and whether or not -o was given: a read the user restarted the
    // tracker for is never lost. A backup that fails is said; the read still counts.
    const BackupResult &backup = t.core.lastBackup();
    if (!backup.path.isEmpty())
        t.view.say(QCoreApplication::translate("Ctl", "Kept as %1").arg(backup.path));
    else if (!backup.error.isEmpty())
        t.view.say(QCoreApplication::translate("Ctl", "No backup kept: %1").arg(backup.error));
    run.doneAnyway =
        backup.path.isEmpty()
            ? QCoreApplication::translate("Ctl",
                                          "The read itself succeeded, but no copy of it was kept.")
            : QCoreApplication::translate("Ctl", "The read itself succeeded and is kept as %1.")
                  .arg(backup.path);
    return save(t.core.config(t.core.readVersion()), run.output, c);
}

// Reads the tracker back and prints what it holds beside what was written (or what
// the tracker's settings were given as), value by value.
ExitStatus verifyTracker(Tracker &t, const CtlContext &c)
{
    t.core.keepBackupsIn(c.backupFolder); // a read the tracker was restarted for is kept
    std::optional<Verification> comparison;
    const SequenceResult read = t.run([&] {
        VerifyResult verified = t.core.verify();
        comparison = std::move(verified.comparison);
        return verified.read;
    });
    const ExitStatus status =
        t.exitStatus(read, QCoreApplication::translate(
                               "Ctl", "Interrupted: the verify was stopped and the port closed."));
    if (status != ExitStatus::Success || !comparison)
        return status;
    t.view.finish();
    if (const QString &kept = t.core.lastBackup().path; !kept.isEmpty())
        t.view.say(QCoreApplication::translate("Ctl", "Kept as %1").arg(kept));
    c.out << verificationTable(*comparison) << Qt::flush;
    return verificationStatus(*comparison);
}

ExitStatus writeCommand(Invocation &run)
{
    const CtlContext &c = run.context;
    const QString &path = run.files.first();
    auto file = openSettingsFile(path, c);
    if (!file)
        return ExitStatus::BadFile;
    if (const auto refused = applyOverrides(*file, path, run.overrides, c))
        return *refused;
    Tracker t(c, run.port);
    t.core.applyConfig(file->settings);
    // Every value is checked before the port is even chosen: a refused write neither
    // touches the tracker nor raises the port's control lines.
    if (const auto failed = checkForWrite(t.settings)) {
        t.view.say(QStringLiteral("%1, \"%2\": %3")
                       .arg(path, QLatin1String(fieldRow(failed->field).name), failed->message));
        return ExitStatus::CheckFailed;
    }
    nameNewDevices(c);
    const SequenceResult result = t.run([&t] { return t.core.write(); });
    QString interrupted = QCoreApplication::translate(
        "Ctl", "Interrupted: the write was stopped and the port closed.");
    if (result.partlyWritten)
        interrupted += QLatin1Char(' ') + sessionTexts::partlyWrittenText();
    const ExitStatus status = t.exitStatus(result, interrupted);
    if (status != ExitStatus::Success || !run.verify)
        return status;
    return verifyTracker(t, c);
}

ExitStatus verifyCommand(Invocation &run)
{
    const CtlContext &c = run.context;
    const auto file = openSettingsFile(run.files.first(), c);
    if (!file)
        return ExitStatus::BadFile;
    nameNewDevices(c);
    Tracker t(c, run.port);
    t.core.applyConfig(file->settings);
    return verifyTracker(t, c);
}

ExitStatus defaultsCommand(Invocation &run)
{
    Tracker t(run.context);
    loadDefaults(t.settings);
    return save(t.core.config({}), run.output, run.context);
}

ExitStatus showCommand(Invocation &run)
{
    const auto file = openSettingsFile(run.files.first(), run.context);
    if (!file)
        return ExitStatus::BadFile;
    // The report quotes the texts it decodes: nothing in them may act on the terminal.
    run.context.out << settingsTable(*file) << '\n'
                    << escapedLines(aprsReport(file->settings)) << Qt::flush;
    return ExitStatus::Success;
}

ExitStatus setCommand(Invocation &run)
{
    return setCommand(run.context, run.files.first(), run.words, run.output);
}

ExitStatus diffCommand(Invocation &run)
{
    const auto from = openSettingsFile(run.files.at(0), run.context);
    if (!from)
        return ExitStatus::BadFile;
    const auto to = openSettingsFile(run.files.at(1), run.context);
    if (!to)
        return ExitStatus::BadFile;
    const QStringList lines = differences(from->settings, to->settings);
    for (const QString &line : lines)
        run.context.out << line << '\n';
    run.context.out << Qt::flush;
    return lines.isEmpty() ? ExitStatus::Success : ExitStatus::Different;
}

ExitStatus symbolsCommand(Invocation &run)
{
    const QVector<AprsSymbol> found = findSymbols(run.words);
    if (found.isEmpty()) {
        run.context.err << QCoreApplication::translate("Ctl", "No symbol matches \"%1\".")
                               .arg(excerpt(run.words.join(' ')))
                        << '\n'
                        << Qt::flush;
        return ExitStatus::NoMatch;
    }
    run.context.out << symbolList(found) << Qt::flush;
    return ExitStatus::Success;
}

// The files a gone file leaves are said on standard error: the list on standard
// output stays a list of paths.
ExitStatus recentCommand(Invocation &run)
{
    const CtlContext &c = run.context;
    const RecentFiles recent = recentFiles(c.recentFilesList);
    for (const QString &gone : recent.gone)
        c.err << QCoreApplication::translate("Ctl",
                                             "%1 is no longer there; it is dropped from the list.")
                     .arg(gone)
              << '\n';
    for (const NotAFile &other : recent.notFiles)
        c.err << QCoreApplication::translate("Ctl", "%1 is dropped from the list: %2.")
                     .arg(other.path, other.reason)
              << '\n';
    if (!recent.error.isEmpty())
        c.err << recent.error << '\n';
    c.err << Qt::flush;
    for (const QString &file : recent.files)
        c.out << file << '\n';
    c.out << Qt::flush;
    return ExitStatus::Success;
}

ExitStatus fieldsCommand(Invocation &run)
{
    run.context.out << fieldList() << Qt::flush;
    return ExitStatus::Success;
}

// A command that takes any number of words, none of them a file.
constexpr int AnyWords = -1;
// A command that takes a file and at least one word after it.
constexpr int FileAndWords = -2;

struct CommandForm
{
    const char *name;
    const char *usage;
    int files;   // how many file arguments it takes, or AnyWords
    bool output; // takes -o
    bool port;   // takes --port
    ExitStatus (*run)(Invocation &);
};

constexpr CommandForm Commands[] = {
    {"ports", "ports", 0, false, false, portsCommand},
    {"read", "read [-o FILE] [--port PORT]", 0, true, true, readCommand},
    {"write", "write FILE [--set NAME=VALUE]... [--port PORT] [--verify]", 1, false, true,
     writeCommand},
    {"verify", "verify FILE [--port PORT]", 1, false, true, verifyCommand},
    {"defaults", "defaults [-o FILE]", 0, true, false, defaultsCommand},
    {"show", "show FILE", 1, false, false, showCommand},
    {"set", "set FILE NAME=VALUE... [-o OUT]", FileAndWords, true, false, setCommand},
    {"diff", "diff FILE1 FILE2", 2, false, false, diffCommand},
    {"symbols", "symbols [WORDS...]", AnyWords, false, false, symbolsCommand},
    {"fields", "fields", 0, false, false, fieldsCommand},
    {"recent", "recent", 0, false, false, recentCommand},
};

ExitStatus usageError(const CtlContext &c, const QString &message)
{
    c.err << ProgramName << ": " << message << '\n'
          << QCoreApplication::translate("Ctl", "See %1 --help.").arg(ProgramName) << '\n'
          << Qt::flush;
    return ExitStatus::Usage;
}

// The port of --port, else the one used last, as the sequences take it: COMn, or a
// device path. The port box would take any other text as COM1, so it is refused.
std::optional<QString> chosenPort(const std::optional<QString> &given, const QString &portStore,
                                  QString *problem)
{
    const QString text = given ? given->trimmed() : readCommSettings(portStore).port;
    if (text.isEmpty()) {
        *problem = QCoreApplication::translate(
                       "Ctl", "no port given, and none was used before: give --port COMn or "
                              "a device path (%1 ports lists the ports).")
                       .arg(ProgramName);
        return std::nullopt;
    }
    if (text.startsWith(QLatin1Char('/')))
        return text;
    if (const auto number = usableComNumber(text))
        return portName(*number);
    *problem = QCoreApplication::translate(
                   "Ctl", "%1 is \"%2\"; a port is %3 to %4 or a device path such as "
                          "/dev/ttyUSB0.")
                   .arg(given ? QStringLiteral("--port")
                              : QCoreApplication::translate("Ctl", "the port used last"),
                        excerpt(text), portName(FirstPortNumber), portName(LastPortNumber));
    return std::nullopt;
}

// What was printed must have arrived: a script that redirects a read to a file on a
// full disk would otherwise keep an empty file for a success.
ExitStatus outputChecked(ExitStatus status, const CtlContext &c, const QString &doneAnyway = {})
{
    const auto problem = unwrittenOutput(c.out);
    if (!problem)
        return status;
    c.err << ProgramName << ": "
          << QCoreApplication::translate("Ctl", "standard output could not be written: %1.")
                 .arg(*problem);
    if (!doneAnyway.isEmpty())
        c.err << ' ' << doneAnyway;
    c.err << '\n' << Qt::flush;
    return ExitStatus::BadFile;
}

// A name whose bytes are no UTF-8 came decoded with U+FFFD in their place, and a file
// of the name decoded is not the one meant: said as such, not as a file not there.
std::optional<QString> undecodableName(const Invocation &run)
{
    const QStringList &notUtf8 = run.context.notUtf8;
    for (const QString &file : run.files + QStringList{run.output}) {
        if (!file.isEmpty() && notUtf8.contains(file))
            return QCoreApplication::translate(
                       "Ctl", "the file name %1 is not valid UTF-8; rename the file.")
                .arg(file);
    }
    if (!run.port.isEmpty() && notUtf8.contains(run.port))
        return QCoreApplication::translate(
                   "Ctl", "the device path %1 is not valid UTF-8; use its COMn name (%2 ports "
                          "lists them).")
            .arg(run.port, ProgramName);
    return std::nullopt;
}

} // namespace

ExitStatus runCtl(const QStringList &arguments, const CtlContext &context)
{
    // Before the parser: the help it makes is made in the language. The language chosen
    // in the window is the window's: a script speaks as its environment says.
    if (const auto unknown = installStartLanguage(arguments, QString(), context.systemLanguages))
        return usageError(context, unknownLanguageText(*unknown));

    QCommandLineParser parser;
    parser.setApplicationDescription(description());
    parser.addPositionalArgument(
        QStringLiteral("command"),
        QCoreApplication::translate("Ctl", "One of the commands above, with its files."),
        QStringLiteral("command [FILE...]"));
    const QCommandLineOption portOption(
        {QStringLiteral("p"), QStringLiteral("port")},
        QCoreApplication::translate(
            "Ctl", "read, write, verify: the port, COM1 to COM16 or a device path such as "
                   "/dev/ttyUSB0. Without it, the port used last."),
        QStringLiteral("port"));
    const QCommandLineOption outputOption(
        {QStringLiteral("o"), QStringLiteral("output")},
        QCoreApplication::translate(
            "Ctl", "read, defaults: the settings file to write, instead of standard output; "
                   "set: the file to write, instead of the file changed."),
        QStringLiteral("file"));
    const QCommandLineOption setOption(
        QStringLiteral("set"),
        QCoreApplication::translate(
            "Ctl", "write: a change to the file's settings, as set takes it; repeatable."),
        QStringLiteral("name=value"));
    parser.addOption(portOption);
    parser.addOption(outputOption);
    parser.addOption(setOption);
    const QCommandLineOption verifyOption(
        QStringLiteral("verify"),
        QCoreApplication::translate(
            "Ctl", "write: once the tracker has acknowledged, read it back (restart it when "
                   "asked) and compare what it holds with what was written."));
    parser.addOption(verifyOption);
    const QCommandLineOption languageOption(
        QStringLiteral("lang"),
        QCoreApplication::translate("Ctl", "The language of the messages and the help: %1; "
                                           "a language without a translation is English. "
                                           "Without it, the system's.")
            .arg(selectableLanguages().join(QStringLiteral(", "))),
        QStringLiteral("language"));
    parser.addOption(languageOption);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    if (!parser.parse(arguments))
        return usageError(context, parser.errorText());
    // --help-all would add Qt's own options, which rq817ctl takes none of.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        context.out << parser.helpText() << '\n' << exitStatuses();
        return outputChecked(ExitStatus::Success, context);
    }
    if (parser.isSet(version)) {
        context.out << ProgramName << ' ' << QCoreApplication::applicationVersion() << '\n';
        return outputChecked(ExitStatus::Success, context);
    }

    const QStringList words = parser.positionalArguments();
    if (words.isEmpty())
        return usageError(context, QCoreApplication::translate("Ctl", "give a command."));
    const auto form = std::find_if(std::begin(Commands), std::end(Commands),
                                   [&](const CommandForm &f) { return words.first() == f.name; });
    if (form == std::end(Commands))
        return usageError(context, QCoreApplication::translate("Ctl", "\"%1\" is no command.")
                                       .arg(excerpt(words.first())));
    const bool wordCountFits = form->files == AnyWords       ? true
                               : form->files == FileAndWords ? words.size() >= 3
                                                             : words.size() - 1 == form->files;
    if (!wordCountFits)
        return usageError(
            context,
            QCoreApplication::translate("Ctl", "use: %1 %2").arg(ProgramName, form->usage));
    if (parser.isSet(portOption) && !form->port)
        return usageError(context,
                          QCoreApplication::translate("Ctl", "%1 uses no port.").arg(form->name));
    if (parser.isSet(outputOption) && !form->output)
        return usageError(context,
                          QCoreApplication::translate("Ctl", "%1 writes no file.").arg(form->name));
    if (parser.isSet(setOption) && form->run != writeCommand)
        return usageError(
            context, QCoreApplication::translate("Ctl", "%1 takes no --set; set changes a file.")
                         .arg(form->name));
    if (parser.isSet(verifyOption) && form->run != writeCommand)
        return usageError(context,
                          QCoreApplication::translate("Ctl", "only write takes --verify."));

    Invocation run{context, {}, {}, parser.value(outputOption)};
    if (form->files == FileAndWords) {
        run.files = words.mid(1, 1);
        run.words = words.mid(2);
    } else {
        (form->files == AnyWords ? run.words : run.files) = words.mid(1);
    }
    run.overrides = parser.values(setOption);
    run.verify = parser.isSet(verifyOption);
    if (form->port) {
        QString problem;
        std::optional<QString> given;
        if (parser.isSet(portOption))
            given = parser.value(portOption);
        const auto port = chosenPort(given, context.portStore, &problem);
        if (!port)
            return usageError(context, problem);
        run.port = *port;
    }
    if (const auto problem = undecodableName(run)) {
        context.err << ProgramName << ": " << *problem << '\n' << Qt::flush;
        return ExitStatus::BadFile;
    }
    const ExitStatus status = form->run(run);
    return outputChecked(status, context, run.doneAnyway);
}

} // namespace rq817
