#pragma once

#include "PrintableBytes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QVector>
#include <optional>
#include <ostream>

namespace rq817::sim {

// One thing the program sent, as the tracker took it.
struct TrackerCommand
{
    enum class Kind { Setup, Disp, Exit, Write, Stray };

    Kind kind = Kind::Stray;
    int number = 0; // a write command's number, 1 to 20
    // A write command's value: the bytes after "@NN", a text without its NUL CR LF.
    QByteArray value;
    QByteArray raw;        // every byte as it came, from the "@" on
    bool complete = false; // the command's full form arrived; a stray is never complete
    qint64 offset = 0;     // where its first byte stands in everything fed so far
    QByteArray answer;     // what the tracker answered to it, if anything

    QByteArray printable() const { return printableBytes(raw); }

    friend bool operator==(const TrackerCommand &a, const TrackerCommand &b);
};

void PrintTo(const TrackerCommand &command, std::ostream *os);

// The tracker as the program sees it over the wire, worked out independently of the
// program's own encoder and decoder, so that a mistake in either shows up against it.
//
// The settings are held as the value bytes of each command number exactly as they
// travel: what follows "@NN" in a write command and "NN " in a reply line. Line 0 is
// the version text. Nothing here does I/O or keeps time; TrackerEmulator puts it on a
// pseudo-terminal.
class TrackerModel
{
public:
    // The reply's line numbers in the order they are sent; 0 is the version line and
    // there is no 11.
    static const QVector<int> &lineNumbers();

    // A version text in which neither the Digi Enable nor the auto-off box is greyed.
    static const QByteArray NeutralVersion;

    // Factory settings with NeutralVersion.
    TrackerModel();
    static TrackerModel factory() { return {}; }

    // Value bytes of a line; throws std::invalid_argument for a number that is no line.
    QByteArray value(int number) const;
    void setValue(int number, const QByteArray &value);
    QByteArray version() const { return value(0); }
    void setVersion(const QByteArray &text) { setValue(0, text); }

    // The answer to "@DISP": every line as "NN", a blank, its value and CR LF.
    QByteArray reply() const;

    // How the tracker answers. By default it answers every "@SETUP", sends its reply to
    // every "@DISP" and acknowledges every complete write command with "OK" CR LF.
    void setAnswersHandshake(bool answers) { m_answersHandshake = answers; }
    // Keeps quiet for the first nth - 1 "@SETUP", as a tracker that is still starting up.
    void setHandshakeFrom(int nth) { m_handshakeFrom = nth; }
    void setHandshakeAnswer(const QByteArray &line) { m_handshakeAnswer = line; }
    void setRepliesToDisp(bool replies) { m_repliesToDisp = replies; }
    void setAcknowledges(bool acknowledges) { m_acknowledges = acknowledges; }
    int setupsSeen() const { return m_setups; }
    // Ignores every write command of this number (1 to 20; 0, the default, none): its
    // value is not kept and it is not acknowledged, as if it never arrived. The other
    // commands' acknowledgements still make the write a success.
    void setIgnoredCommand(int number) { m_ignoredCommand = number; }
    int ignoredCommand() const { return m_ignoredCommand; }
    // Acknowledges the commands of each write (from its "@01" on) up to the one of this
    // number, and none after it until the next write: a tracker that fell silent
    // part-way. 0, the default, sets no end.
    void setAcknowledgesUpTo(int number) { m_acknowledgesUpTo = number; }
    // Acknowledges only the command of this number, as a tracker that answers a write
    // once; 0, the default, every command.
    void setAcknowledgesOnly(int number) { m_acknowledgesOnly = number; }

    // Takes bytes as the program sent them, in any pieces, and returns the tracker's
    // answers to every command that they completed.
    QByteArray feed(QByteArrayView bytes);
    // The line has gone quiet: a command still waiting for bytes is taken as it stands.
    QByteArray flush();
    // Where the command still waiting for bytes began, if one is.
    std::optional<qint64> pendingSince() const;

    const QVector<TrackerCommand> &commands() const { return m_commands; }
    // Strays and cut-short commands.
    QVector<TrackerCommand> faults() const;
    void clearCommands() { m_commands.clear(); }

private:
    enum class State { Idle, At, Word, Number, Value, Text, Stray };

    QByteArray take(char byte);
    QByteArray finish(bool complete);
    QByteArray finishStray();
    QByteArray strayOrRestart(char byte);
    void begin(char byte);
    void apply(const TrackerCommand &command);
    bool acknowledges(int number);

    QByteArray m_values[21];

    bool m_answersHandshake = true;
    int m_handshakeFrom = 1;
    QByteArray m_handshakeAnswer = "SETUP\r\n";
    bool m_repliesToDisp = true;
    bool m_acknowledges = true;
    int m_setups = 0;
    int m_ignoredCommand = 0;
    int m_acknowledgesUpTo = 0;
    int m_acknowledgesOnly = 0;
    bool m_silentInThisWrite = false;

    State m_state = State::Idle;
    TrackerCommand m_current;
    qint64 m_fed = 0;
    QVector<TrackerCommand> m_commands;
};

} // namespace rq817::sim
