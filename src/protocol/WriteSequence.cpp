// The write sequence: every setting as its own command, a fixed pause after each,
// with checks between the groups, and the tracker's acknowledgement at the end.
#include "FieldTable.h"
#include "PortNames.h"
#include "ReceiveHandler.h"
#include "SequenceView.h"
#include "SerialComm.h"
#include "TrackerSession.h"
#include "WaitMs.h"
#include "WireForm.h"
#include "WriteCommands.h"

#include <QRegularExpression>

namespace rq817 {
namespace {

const QString WriteError = QStringLiteral("Write Error , ");
const QString MapFixMessage =
    WriteError + QStringLiteral("Longitude And Latitude Value Must be -45 ---45 Between");

// The commands before each check: 1 to 7, 8 to 12, 13 and 14, 15 to 19.
constexpr int GroupEnds[] = {7, 12, 14, 19};

bool isDelayTime(const QString &text)
{
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    return fourDigits.match(text).hasMatch();
}

// The tracker's form is three digits, a point and four digits; any eight characters
// that read as a plain decimal number pass.
bool isFrequency(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    return text.size() == 8 && decimal.match(text).hasMatch();
}

bool isMapFixInRange(const QString &text)
{
    const auto value = wire::wholeNumber(text);
    return value && *value > -46 && *value < 46;
}

// The check before each group, or none; returns the message of a failed check.
std::optional<QString> checkBeforeGroup(int group, const SettingsControls &s)
{
    switch (group) {
    case 1:
        if (!isDelayTime(s.text(Field::DelayTime)))
            return WriteError + QStringLiteral("Delay Time Value Must be 0000-9999 .");
        break;
    case 2:
        if (!isMapFixInRange(s.text(Field::MapFixLon)) ||
            !isMapFixInRange(s.text(Field::MapFixLat)))
            return MapFixMessage;
        break;
    case 3:
        if (!isFrequency(s.text(Field::Frequency)))
            return WriteError + QStringLiteral("Tx/Rx Value Must be xxx.xxxx .");
        break;
    default:
        break;
    }
    return std::nullopt;
}

QString fieldLabel(Field f)
{
    const char *caption = fieldRow(f).caption;
    return *caption ? QString::fromLatin1(caption).trimmed()
                    : QString::fromLatin1(fieldRow(f).name);
}

} // namespace

// Values that no command could carry are refused before the first command goes
// out, so that they never leave the tracker half written.
bool TrackerSession::writeChecksBeforeSending()
{
    const SettingsControls &s = m_settings;
    QString message;
    if (!wire::ssidCode(s.text(Field::Ssid))) {
        message = WriteError + QStringLiteral("SSID Value Must be a number .");
    } else if (!wire::wholeNumber(s.text(Field::MapFixLon)) ||
               !wire::wholeNumber(s.text(Field::MapFixLat))) {
        message = MapFixMessage;
    } else {
        for (Field f : SmartBeaconingFields) {
            if (!wire::smartPair(s.text(f))) {
                message =
                    WriteError + QStringLiteral("%1 Value Must be 0-999 .").arg(fieldLabel(f));
                break;
            }
        }
    }
    if (message.isEmpty()) {
        for (Field f : {Field::Callsign, Field::SymbolCode, Field::DelayTime, Field::StatusText,
                        Field::CommentText, Field::VirtualGpsPosition, Field::Frequency}) {
            if (!wire::toBytes(s.text(f))) {
                message =
                    WriteError + QStringLiteral("%1 holds a character the tracker cannot take .")
                                     .arg(fieldLabel(f));
                break;
            }
        }
    }
    if (message.isEmpty())
        return true;
    endWrite(message, false);
    return false;
}

void TrackerSession::writeClicked()
{
    if (refuseWhileBusy())
        return;
    m_task = Task::Write;
    m_portLost = false;
    m_view.setReadEnabled(false);
    m_view.setWriteEnabled(false);

    // The write opens the port that the last read configured; before any read there
    // is none, and an open that fails sends nothing.
    if (!m_portConfigured) {
        endWrite(QStringLiteral("No port to write to yet: click Read Config first."), false);
        return;
    }
    if (!m_comm.open()) {
        endWrite(QStringLiteral("%1 cannot be opened: %2").arg(portLabel(), m_comm.errorString()),
                 false);
        return;
    }
    m_view.setStatus(QStringLiteral("Writing ...... "));
    if (m_settings.text(Field::Callsign).size() < 3) {
        endWrite(QStringLiteral("Callsigh must be more than three character"), false);
        return;
    }
    if (!writeChecksBeforeSending())
        return;

    const QVector<WriteCommand> &commands = writeCommands();
    int group = 0;
    for (int i = 0; i < commands.size(); ++i) {
        if (i > 0 && i == GroupEnds[group]) {
            ++group;
            if (const auto failed = checkBeforeGroup(group, m_settings)) {
                endWrite(*failed, false);
                return;
            }
        }
        // Each command reads its controls now: a change made during a pause is sent
        // by the commands that follow.
        for (const QByteArray &output : commands[i].build(m_settings))
            m_comm.send(output);
        if (!pause(commands[i].pauseMs))
            return;
    }

    if (m_receiver.WriteAck) {
        m_receiver.WriteAck = false;
        endWrite(QStringLiteral("Write successful !"), true);
    } else {
        endWrite(QStringLiteral("Write failure , Please try again !"), true);
    }
}

// False when the port went away during the pause; the write has then ended.
bool TrackerSession::pause(int ms)
{
    WaitMs(ms);
    if (!m_portLost)
        return true;
    endWrite(portLostText(), false);
    return false;
}

// `finished`: the sequence ran to its end, which also empties the line buffer; a
// failed check leaves the receive state as it is.
void TrackerSession::endWrite(const QString &status, bool finished)
{
    m_view.setStatus(status);
    m_view.setReadEnabled(true);
    m_view.setWriteEnabled(true);
    if (m_comm.isOpen())
        m_comm.close();
    if (finished)
        m_receiver.RxBuffer.clear();
    m_task = Task::None;
}

} // namespace rq817
