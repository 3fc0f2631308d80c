#include "TrackerModel.h"

#include <stdexcept>
#include <string>

namespace rq817::sim {

namespace {

const QByteArray TextEnd("\0\r\n", 3);
const QByteArray Acknowledgement("OK\r\n");
const QByteArray Words[] = {"SETUP", "DISP", "EXIT"};

bool isLine(int number)
{
    return number >= 0 && number <= 20 && number != 11;
}

void checkLine(int number)
{
    if (!isLine(number))
        throw std::invalid_argument("no settings line " + std::to_string(number));
}

// The value bytes of the fixed-width commands. "@06" loses its symbol character when
// the overlay box is empty, and "@12" its alias code when the alias has none, so those
// two may end one byte early; their last byte ("/" or "\", "0" to "3") is never "@",
// which tells a short command from a whole one. Everywhere else "@" is data: a
// callsign, an SSID code or a smart-beaconing byte may well be 64.
struct Width
{
    int full;
    int shortest;
};

Width widthOf(int number)
{
    switch (number) {
    case 1:
        return {7, 7};
    case 6:
    case 12:
        return {2, 1};
    case 8:
        return {4, 4};
    case 14:
        return {3, 3};
    case 16:
        return {8, 8};
    case 18:
        return {14, 14};
    default:
        return {1, 1};
    }
}

QByteArray bytes(std::initializer_list<int> codes)
{
    QByteArray b;
    for (int code : codes)
        b.append(static_cast<char>(code));
    return b;
}

const char *kindName(TrackerCommand::Kind kind)
{
    switch (kind) {
    case TrackerCommand::Kind::Setup:
        return "SETUP";
    case TrackerCommand::Kind::Disp:
        return "DISP";
    case TrackerCommand::Kind::Exit:
        return "EXIT";
    case TrackerCommand::Kind::Write:
        return "write";
    case TrackerCommand::Kind::Stray:
        break;
    }
    return "stray";
}

} // namespace

bool operator==(const TrackerCommand &a, const TrackerCommand &b)
{
    return a.kind == b.kind && a.number == b.number && a.value == b.value && a.raw == b.raw &&
           a.complete == b.complete && a.offset == b.offset && a.answer == b.answer;
}

void PrintTo(const TrackerCommand &command, std::ostream *os)
{
    *os << kindName(command.kind);
    if (command.kind == TrackerCommand::Kind::Write)
        *os << ' ' << command.number;
    *os << " \"" << command.printable().constData() << '"'
        << (command.complete ? "" : " (incomplete)") << " at " << command.offset;
    if (!command.answer.isEmpty())
        *os << " answered \"" << printableBytes(command.answer).constData() << '"';
}

const QVector<int> &TrackerModel::lineNumbers()
{
    static const QVector<int> numbers = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                         10, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    return numbers;
}

const QByteArray TrackerModel::NeutralVersion("V1.00 RQ817");

TrackerModel::TrackerModel()
{
    m_values[0] = NeutralVersion;
    m_values[1] = "NOCALL9";
    m_values[2] = "4";  // 300ms
    m_values[3] = "1";  // KISS Out
    m_values[4] = "1";  // MIC-E on
    m_values[5] = "2";  // WIDE1-1 WIDE2-1
    m_values[6] = ">/"; // symbol character, then table
    m_values[7] = "3";  // Manual+Auto
    m_values[8] = "0015";
    m_values[9] = "RQ817";
    m_values[10] = "144.640MHz";
    m_values[12] = "01"; // digipeating off, alias WIDE1
    m_values[13] = "0";
    m_values[14] = "0PP"; // map fix off, offsets 0 and 0
    // Virtual GPS off: the tracker still keeps, and reports, its position text.
    m_values[15] = "0!3035.00N/11417.00ErPHG1010";
    m_values[16] = "144.6400";
    m_values[17] = "1";
    // Smart beaconing 10, 300, 60, 10, 240, 28, 5 as hundreds and remainder.
    m_values[18] = bytes({0, 10, 3, 0, 0, 60, 0, 10, 2, 40, 0, 28, 0, 5});
    m_values[19] = "0";
    m_values[20] = "0";
}

QByteArray TrackerModel::value(int number) const
{
    checkLine(number);
    return m_values[number];
}

void TrackerModel::setValue(int number, const QByteArray &value)
{
    checkLine(number);
    m_values[number] = value;
}

QByteArray TrackerModel::reply() const
{
    QByteArray out;
    for (const int number : lineNumbers())
        out += QByteArray::number(number).rightJustified(2, '0') + ' ' + m_values[number] + "\r\n";
    return out;
}

QByteArray TrackerModel::feed(QByteArrayView bytes)
{
    QByteArray answers;
    for (const char byte : bytes) {
        answers += take(byte);
        ++m_fed;
    }
    return answers;
}

QByteArray TrackerModel::flush()
{
    switch (m_state) {
    case State::Idle:
        return {};
    case State::Value:
    case State::Text:
        return finish(false);
    case State::At:
    case State::Word:
    case State::Number:
    case State::Stray:
        break;
    }
    return finishStray();
}

std::optional<qint64> TrackerModel::pendingSince() const
{
    if (m_state == State::Idle)
        return std::nullopt;
    return m_current.offset;
}

QVector<TrackerCommand> TrackerModel::faults() const
{
    QVector<TrackerCommand> found;
    for (const TrackerCommand &command : m_commands) {
        if (!command.complete)
            found.push_back(command);
    }
    return found;
}

void TrackerModel::begin(char byte)
{
    m_current = TrackerCommand();
    m_current.offset = m_fed;
    m_current.raw = QByteArray(1, byte);
    m_state = byte == '@' ? State::At : State::Stray;
}

QByteArray TrackerModel::take(char byte)
{
    switch (m_state) {
    case State::Idle:
        begin(byte);
        return {};

    case State::Stray:
        if (byte == '@') {
            const QByteArray answer = finishStray();
            begin(byte);
            return answer;
        }
        m_current.raw += byte;
        return {};

    case State::At:
        if (isAsciiDigit(byte)) {
            m_current.raw += byte;
            m_state = State::Number;
            return {};
        }
        [[fallthrough]];
    case State::Word: {
        const QByteArray word = m_current.raw.mid(1) + byte;
        for (const QByteArray &known : Words) {
            if (!known.startsWith(word))
                continue;
            m_current.raw += byte;
            m_state = State::Word;
            if (word != known)
                return {};
            m_current.kind = known == "SETUP"  ? TrackerCommand::Kind::Setup
                             : known == "DISP" ? TrackerCommand::Kind::Disp
                                               : TrackerCommand::Kind::Exit;
            return finish(true);
        }
        return strayOrRestart(byte);
    }

    case State::Number: {
        if (!isAsciiDigit(byte))
            return strayOrRestart(byte);
        m_current.raw += byte;
        const int number = (m_current.raw.at(1) - '0') * 10 + (byte - '0');
        if (number == 0 || !isLine(number)) {
            // Whatever an unknown command carries is part of it, up to the next "@".
            m_state = State::Stray;
            return {};
        }
        m_current.kind = TrackerCommand::Kind::Write;
        m_current.number = number;
        m_state = (number == 9 || number == 10) ? State::Text : State::Value;
        return {};
    }

    case State::Value: {
        if (m_current.number == 15) {
            // "@150" stands alone; "@151" is followed by the position text.
            if (byte == '@') {
                const QByteArray answer = finish(false);
                begin(byte);
                return answer;
            }
            m_current.raw += byte;
            m_current.value += byte;
            if (byte == '1') {
                m_state = State::Text;
                return {};
            }
            return finish(byte == '0');
        }
        const Width width = widthOf(m_current.number);
        if (byte == '@' && m_current.value.size() >= width.shortest) {
            const QByteArray answer = finish(false);
            begin(byte);
            return answer;
        }
        m_current.raw += byte;
        m_current.value += byte;
        if (m_current.value.size() == width.full)
            return finish(true);
        return {};
    }

    case State::Text:
        m_current.raw += byte;
        m_current.value += byte;
        if (m_current.value.endsWith(TextEnd)) {
            m_current.value.chop(TextEnd.size());
            return finish(true);
        }
        return {};
    }
    return {};
}

QByteArray TrackerModel::strayOrRestart(char byte)
{
    if (byte == '@') {
        const QByteArray answer = finishStray();
        begin(byte);
        return answer;
    }
    m_current.raw += byte;
    m_state = State::Stray;
    return {};
}

QByteArray TrackerModel::finishStray()
{
    m_current.kind = TrackerCommand::Kind::Stray;
    m_current.number = 0;
    m_current.value.clear();
    return finish(false);
}

QByteArray TrackerModel::finish(bool complete)
{
    TrackerCommand &command = m_current;
    command.complete = complete;
    switch (command.kind) {
    case TrackerCommand::Kind::Setup:
        ++m_setups;
        if (m_answersHandshake && m_setups >= m_handshakeFrom)
            command.answer = m_handshakeAnswer;
        break;
    case TrackerCommand::Kind::Disp:
        if (m_repliesToDisp)
            command.answer = reply();
        break;
    case TrackerCommand::Kind::Exit:
    case TrackerCommand::Kind::Stray:
        break;
    case TrackerCommand::Kind::Write:
        // Lost on the way, as far as the tracker knows: neither kept nor acknowledged.
        if (command.number == m_ignoredCommand)
            break;
        // Fixed-width bytes are taken as they come, even short of the full width; a
        // text counts only with its NUL CR LF, and a virtual-GPS flag only as "0" or
        // "1". Only a whole command is acknowledged.
        if (complete || (m_state == State::Value && command.number != 15))
            apply(command);
        if (complete && acknowledges(command.number))
            command.answer = Acknowledgement;
        break;
    }
    m_commands.push_back(command);
    m_state = State::Idle;
    return command.answer;
}

bool TrackerModel::acknowledges(int number)
{
    if (number == 1)
        m_silentInThisWrite = false; // a write begins
    if (!m_acknowledges || m_silentInThisWrite)
        return false;
    if (m_acknowledgesOnly != 0)
        return number == m_acknowledgesOnly;
    if (number == m_acknowledgesUpTo)
        m_silentInThisWrite = true;
    return true;
}

void TrackerModel::apply(const TrackerCommand &command)
{
    QByteArray &stored = m_values[command.number];
    const bool text = command.number == 9 || command.number == 10 ||
                      (command.number == 15 && command.value.startsWith('1'));
    if (text) {
        stored = command.value;
        return;
    }
    // A value overwrites the stored one byte by byte, so "@150" keeps the position
    // text and an "@12" without its alias code keeps the alias.
    stored = command.value + stored.mid(command.value.size());
}

} // namespace rq817::sim
