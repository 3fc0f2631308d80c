// The receive handler with the reply decoder, on the settings record with the
// control rules attached, fed bytes as a tracker (or line noise) might send them.
//
// Input: byte 0 holds flags (all four low bits set: check the log's bound), bytes 1
// to 4 the sizes of the receive events for the second handler, the rest is the byte
// stream. Checked:
// - the stream gives the same record, flags, line state and log in one event as in
//   events of any sizes;
// - the line under way stays within its bounds, and CR and LF stand in it only
//   among the values of a line "18";
// - the rules hold: trimmed boxes carry no blanks at their ends, the alias list
//   and the position box follow their check boxes;
// - after any bytes, eight CR LF leave the handler at the start of a line, and a
//   whole reply then decodes exactly as on a fresh handler;
// - the raw log keeps the recent end of what came, within its bound.
#include "ControlRules.h"
#include "FieldTable.h"
#include "FuzzSupport.h"
#include "ReceiveHandler.h"
#include "TrackerSettings.h"

#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

using namespace rq817;
using rq817::fuzz::printable;

namespace {

constexpr qsizetype MaxLineLength = 4096;
// "18", a blank and 14 value bytes.
constexpr qsizetype BinaryLineLength = 17;

// The handler and what it fills, as a front end without a window wires them.
struct Receiver
{
    TrackerSettings settings;
    ControlRules rules{settings};
    RecordedReceiveView view;
    ReceiveHandler handler{settings, view};
    QByteArray fed;

    Receiver()
    {
        // Run each check box's rule once, as start-up leaves the window, so that the
        // boxes it governs follow their check box from here on.
        for (Field f : {Field::DigiEnable, Field::VirtualGps}) {
            settings.setState(f, 1);
            settings.setState(f, 0);
        }
    }

    // `bytes` in events of the given sizes, used in turn; none means one event.
    void receive(QByteArrayView bytes, const QList<qsizetype> &sizes = {})
    {
        fed += bytes.toByteArray();
        if (sizes.isEmpty()) {
            handler.receive(bytes);
            return;
        }
        qsizetype at = 0;
        for (int i = 0; at < bytes.size(); i = (i + 1) % sizes.size()) {
            const qsizetype n = std::min(sizes[i], bytes.size() - at);
            handler.receive(bytes.sliced(at, n));
            at += n;
        }
    }
};

QByteArray describe(const ReceiveHandler &h)
{
    return "RxBuffer \"" + printable(h.RxBuffer) + "\" RxCount " + QByteArray::number(h.RxCount) +
           " RxBinary " + QByteArray::number(h.RxBinary);
}

QByteArray describe(const TrackerSettings &s, Field f)
{
    return QByteArray(fieldRow(f).name) + ": \"" + printable(s.text(f)) + "\" state " +
           QByteArray::number(s.state(f)) + " enabled " + QByteArray::number(s.isEnabled(f));
}

void checkSame(const Receiver &a, const Receiver &b, bool everything)
{
    for (const FieldRow &row : fieldTable()) {
        const Field f = row.field;
        const bool same = a.settings.text(f) == b.settings.text(f) &&
                          a.settings.state(f) == b.settings.state(f) &&
                          (!everything || (a.settings.isEnabled(f) == b.settings.isEnabled(f) &&
                                           a.settings.items(f) == b.settings.items(f)));
        FUZZ_CHECK(same, describe(a.settings, f) + " against " + describe(b.settings, f));
    }
    FUZZ_CHECK(a.view.version() == b.view.version(),
               printable(a.view.version()) + " against " + printable(b.view.version()));
    if (!everything)
        return;
    const ReceiveHandler &x = a.handler;
    const ReceiveHandler &y = b.handler;
    FUZZ_CHECK(x.RxBuffer == y.RxBuffer && x.RxCount == y.RxCount && x.RxBinary == y.RxBinary,
               describe(x) + " against " + describe(y));
    FUZZ_CHECK(x.SetupAck == y.SetupAck && x.WriteAck == y.WriteAck,
               QByteArray::number(x.SetupAck) + QByteArray::number(x.WriteAck) + " against " +
                   QByteArray::number(y.SetupAck) + QByteArray::number(y.WriteAck));
    FUZZ_CHECK(x.missingReplyLines() == y.missingReplyLines(), "reply lines ended differ");
    FUZZ_CHECK(x.bytesReceived() == y.bytesReceived(), "byte counts differ");
    FUZZ_CHECK(a.view.rawLog() == b.view.rawLog(), "raw logs differ");
}

void checkLineState(const ReceiveHandler &h)
{
    const QByteArray &line = h.RxBuffer;
    const bool binaryLine = line.startsWith("18");
    FUZZ_CHECK(line.size() <= MaxLineLength, describe(h));
    FUZZ_CHECK(h.RxCount == std::min<qsizetype>(line.size(), 255), describe(h));
    FUZZ_CHECK(!h.RxBinary || (binaryLine && line.size() < BinaryLineLength), describe(h));
    FUZZ_CHECK(!line.startsWith("OK"), describe(h));
    if (!binaryLine) {
        FUZZ_CHECK(!line.contains('\r') && !line.contains('\n'), describe(h));
    } else {
        // Past its 17 bytes a line "18" is framed as any other; one that went on
        // past them with a LF among its values was reframed at that LF.
        const QByteArray rest = line.mid(BinaryLineLength);
        FUZZ_CHECK(!rest.contains('\r') && !rest.contains('\n'), describe(h));
        FUZZ_CHECK(line.size() <= BinaryLineLength || !line.contains('\n'), describe(h));
    }
}

void checkRules(const TrackerSettings &s)
{
    for (const FieldRow &row : fieldTable()) {
        const QString text = s.text(row.field);
        if (row.editReaction == EditReaction::Trim) {
            FUZZ_CHECK(!text.startsWith(QLatin1Char(' ')) && !text.endsWith(QLatin1Char(' ')),
                       describe(s, row.field));
        }
        if (row.kind == FieldKind::ListOnly)
            FUZZ_CHECK(text.isEmpty() || row.items.contains(text), describe(s, row.field));
        if (row.kind == FieldKind::Check) {
            FUZZ_CHECK(s.state(row.field) >= 0 && s.state(row.field) <= 2, describe(s, row.field));
        }
        if (row.kind == FieldKind::Option) {
            FUZZ_CHECK(s.state(row.field) >= -1 && s.state(row.field) < row.items.size(),
                       describe(s, row.field));
        }
    }
    FUZZ_CHECK(s.isEnabled(Field::DigiAlias) == (s.state(Field::DigiEnable) == 1),
               describe(s, Field::DigiAlias) + ", " + describe(s, Field::DigiEnable));
    FUZZ_CHECK(s.isEnabled(Field::VirtualGpsPosition) == (s.state(Field::VirtualGps) == 1),
               describe(s, Field::VirtualGpsPosition) + ", " + describe(s, Field::VirtualGps));
}

// A whole reply as the tracker sends it; the values of line "18" hold LF and CR,
// alone and side by side.
const QByteArray &goodReply()
{
    static const QByteArray reply = [] {
        const char smart[] = {0, 10, 3, 0, 13, 10, 0, 13, 2, 40, 0, 28, 0, 5};
        QByteArray r;
        r += "00 A817T V2.3\r\n01 BG5ABC9\r\n02 4\r\n03 3\r\n04 1\r\n05 2\r\n06 >/\r\n07 4\r\n";
        r += "08 0030\r\n09 RQ817 status\r\n10 144.640MHz comment\r\n12 13\r\n13 0\r\n";
        r += "14 1!}\r\n15 1!3011.54N/12012.69E>Fixed\r\n16 144.6400\r\n17 1\r\n";
        r += "18 " + QByteArray(smart, sizeof smart) + "\r\n19 0\r\n20 1\r\n";
        return r;
    }();
    return reply;
}

QByteArray repeated(const QByteArray &bytes, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += bytes;
    return out;
}

// The log on its own, with appends far larger than an input: it keeps at least the
// last MaxLog bytes, in order, and never more than twice that. Each 4 KiB block of
// what came holds its own number, so that the log shows where it starts.
void checkLogBound(QByteArrayView sizes)
{
    constexpr qsizetype MaxLog = RecordedReceiveView::MaxLog;
    constexpr qsizetype Block = 4096;
    const auto byteAt = [](qint64 offset) {
        return static_cast<char>(offset / Block % 251);
    };
    RecordedReceiveView view;
    qint64 total = 0;
    for (qsizetype i = 0; i < std::min<qsizetype>(sizes.size(), 6); ++i) {
        // Up to 1 MiB, in whole blocks, so that each append starts a block.
        const qsizetype n = static_cast<unsigned char>(sizes[i]) * Block;
        QByteArray chunk(n, Qt::Uninitialized);
        for (qsizetype j = 0; j < n; j += Block)
            std::memset(chunk.data() + j, byteAt(total + j), Block);
        view.appendRawLog(chunk);
        total += n;

        const QByteArray &log = view.rawLog();
        FUZZ_CHECK(log.size() <= 2 * MaxLog, "log of " + QByteArray::number(log.size()));
        FUZZ_CHECK(log.size() >= std::min<qint64>(total, MaxLog),
                   "log of " + QByteArray::number(log.size()) + " after " +
                       QByteArray::number(total));
        const qint64 first = total - log.size();
        for (qsizetype j = 0; j < log.size(); j += Block / 2) {
            FUZZ_CHECK(log[j] == byteAt(first + j),
                       "log byte " + QByteArray::number(j) + " is not the received one");
        }
        FUZZ_CHECK(log.isEmpty() || log.back() == byteAt(total - 1), "log lost its last byte");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    constexpr std::size_t HeaderSize = 5;
    if (size < HeaderSize)
        return 0;
    const std::uint8_t flags = data[0];
    QList<qsizetype> sizes;
    for (std::size_t i = 1; i < HeaderSize; ++i) {
        // Mostly small events, where a line "18" and its line end are split most ways;
        // now and then a large one.
        const std::uint8_t b = data[i];
        sizes << ((b & 0x80) ? (b & 0x7F) * 64 + 1 : (b & 0x1F) + 1);
    }
    const QByteArrayView stream(reinterpret_cast<const char *>(data + HeaderSize),
                                static_cast<qsizetype>(size - HeaderSize));

    // Megabytes of log are dear: one input in sixteen.
    if ((flags & 0x0F) == 0x0F)
        checkLogBound(stream);

    auto whole = std::make_unique<Receiver>();
    auto split = std::make_unique<Receiver>();
    whole->receive(stream);
    split->receive(stream, sizes);
    checkSame(*whole, *split, true);
    checkLineState(whole->handler);
    checkRules(whole->settings);
    FUZZ_CHECK(whole->view.rawLog() == whole->fed, "the log is not what came");
    FUZZ_CHECK(whole->handler.bytesReceived() == static_cast<quint64>(whole->fed.size()),
               "byte count " + QByteArray::number(whole->handler.bytesReceived()));

    // A line "18" under way takes CR and LF as values until it holds 17 bytes; then
    // CR LF ends it. So eight CR LF end whatever came before.
    const QByteArray lineEnds = repeated("\r\n", 8);
    whole->receive(lineEnds);
    split->receive(lineEnds, sizes);
    checkSame(*whole, *split, true);
    FUZZ_CHECK(whole->handler.RxBuffer.isEmpty() && whole->handler.RxCount == 0 &&
                   !whole->handler.RxBinary,
               "after eight CR LF: " + describe(whole->handler));

    // From there a reply decodes as on a fresh handler. The enabled states may differ:
    // the rules run on changes, and the stream set states that the reply repeats.
    static const std::unique_ptr<Receiver> fresh = [] {
        auto r = std::make_unique<Receiver>();
        r->receive(goodReply());
        return r;
    }();
    whole->handler.forgetReplyLines();
    split->handler.forgetReplyLines();
    whole->receive(goodReply());
    split->receive(goodReply(), sizes);
    checkSame(*whole, *split, true);
    checkSame(*whole, *fresh, false);
    FUZZ_CHECK(whole->handler.missingReplyLines().isEmpty(), "a reply line went missing");
    checkLineState(whole->handler);
    checkRules(whole->settings);

    // And the answers raise their flags.
    whole->handler.SetupAck = false;
    whole->handler.WriteAck = false;
    whole->receive("SETUP\r\nOK\r\n");
    FUZZ_CHECK(whole->handler.SetupAck && whole->handler.WriteAck, "an answer went unnoticed");
    return 0;
}
