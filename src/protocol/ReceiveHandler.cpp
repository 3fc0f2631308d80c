#include "ReceiveHandler.h"

#include "ReplyDecoder.h"
#include "SerialComm.h"

namespace rq817 {
namespace {

constexpr char LF = 10;
constexpr char CR = 13;
constexpr quint8 MaxCount = 255;
// "18", the separator and 14 value bytes; CR and LF may stand among the values.
constexpr quint8 BinaryLineLength = 17;
// No reply line needs more; the rest of a longer line is dropped, so that a device
// that never ends its line cannot fill the memory.
constexpr qsizetype MaxLineLength = 4096;

bool beginsWith(const QByteArray &line, char first, char second)
{
    return line.size() >= 2 && line[0] == first && line[1] == second;
}

// Emptied, but keeping its room: the next line fills it again without allocating.
void empty(QByteArray &line)
{
    line.resize(0);
}

} // namespace

ReceiveHandler::ReceiveHandler(SettingsControls &settings, ReceiveView &view)
    : m_settings(settings)
    , m_view(view)
{
}

void ReceiveHandler::takeArrivedBytes(SerialComm &comm)
{
    const QByteArray bytes = comm.takeBytes();
    if (bytes.isEmpty())
        return;
    receive(bytes);
}

void ReceiveHandler::receive(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    // Logged event by event rather than byte by byte: the log ends up the same.
    m_view.appendRawLog(bytes.toByteArray());
    m_bytesReceived += bytes.size();
    for (const char byte : bytes)
        receiveByte(byte);
}

QList<int> ReceiveHandler::missingReplyLines() const
{
    QList<int> missing;
    for (int n : ReplyLineNumbers) {
        if (!(m_repliesEnded & (1u << n)))
            missing << n;
    }
    return missing;
}

void ReceiveHandler::endLine()
{
    const auto n = replyLineNumber(RxBuffer);
    discardLine();
    if (!n)
        return;
    m_repliesEnded |= 1u << *n;
    if (onReplyLine)
        onReplyLine(*n);
}

void ReceiveHandler::discardLine()
{
    empty(RxBuffer);
    RxCount = 0;
    RxBinary = false;
}

void ReceiveHandler::receiveByte(char byte)
{
    if (byte == LF && !RxBinary) {
        endLine();
    } else if (byte == CR && !RxBinary) {
        // The tracker ends its lines with CR LF; the CR means nothing.
    } else if (RxBuffer.size() < MaxLineLength) {
        RxBuffer.append(byte);
        if (RxCount < MaxCount)
            ++RxCount;
        if (RxBuffer.size() == BinaryLineLength + 1 && beginsWith(RxBuffer, '1', '8')) {
            // A line "18" goes on past its values: it was short, and a LF taken as a
            // value was its end. What followed is framed again as lines of its own.
            const qsizetype end = RxBuffer.indexOf(LF, 2);
            if (end >= 0 && end < BinaryLineLength) {
                const QByteArray rest = RxBuffer.mid(end + 1);
                endLine();
                for (const char b : rest)
                    receiveByte(b);
                return;
            }
        }
    }

    // The rest runs after every byte, a dropped CR and an ending LF included, so
    // each recogniser acts as soon as the characters it needs are there.
    //
    // Only the first 17 bytes of a line "18" can be values: past them CR and LF end
    // the line again.
    if (beginsWith(RxBuffer, '1', '8'))
        RxBinary = RxCount < BinaryLineLength;

    decodeReplyLine(RxBuffer, *m_target, m_view);

    if (beginsWith(RxBuffer, 'S', 'E'))
        SetupAck = true;

    // Whatever follows the acknowledgement before its line end starts a line of
    // its own, counted from its first byte.
    if (beginsWith(RxBuffer, 'O', 'K')) {
        WriteAck = true;
        empty(RxBuffer);
        RxCount = 0;
    }
}

} // namespace rq817
