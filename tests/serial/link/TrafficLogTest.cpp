/*
 * Checks a log of serial traffic that keeps each piece of data with its direction and stays within
 * fixed limits on bytes and pieces. Pieces go in through add(), which drops or trims the oldest
 * data when a limit is passed, and come out through format() as a line of text and a line of hex,
 * or through save() into a file. Where bytes have gone, the output has to say how many. The larger
 * tests feed in bytes that follow a known pattern, so the part kept can be worked out from its
 * position alone.
 */
#include "TrafficLog.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

using namespace rq817;
using Direction = TrafficLog::Direction;

TEST(TrafficLog, ShowsEachPieceAsTextAndAsHex)
{
    TrafficLog log;
    log.add(Direction::Sent, QByteArray("@SETUP"));
    // The 13 bytes end in CR, LF and 0x01. They must appear as escapes, since a raw line break
    // would split the text line.
    log.add(Direction::Received, QByteArray("01 AB1   ?\r\n\x01", 13));
    log.add(Direction::Received, QByteArray()); // nothing came: nothing noted
    ASSERT_EQ(log.pieces().size(), 2u);

    const QStringList sent = TrafficLog::format(log.pieces()[0]).split('\n');
    ASSERT_EQ(sent.size(), 2);
    // Only the end is compared, because the start of the line depends on when the piece was added.
    EXPECT_TRUE(sent[0].endsWith(QLatin1String(" TX @SETUP"))) << qPrintable(sent[0]);
    EXPECT_TRUE(sent[1].endsWith(QLatin1String("40 53 45 54 55 50"))) << qPrintable(sent[1]);
    const QString received = TrafficLog::format(log.pieces()[1]);
    EXPECT_TRUE(received.contains(QLatin1String(" RX 01 AB1   ?\\r\\n\\x01\n")))
        << qPrintable(received);
    EXPECT_TRUE(received.endsWith(QLatin1String("0d 0a 01"))) << qPrintable(received);
}

// A device that never stops talking: the log keeps its recent end only.
TEST(TrafficLog, StaysBoundedUnderAFlood)
{
    TrafficLog log;
    const QByteArray piece(100, 'x');
    for (int i = 0; i < 100000; ++i)
        log.add(Direction::Received, piece);
    // Ten million bytes in 100000 pieces have gone in by now; added() goes on counting those that
    // were dropped.
    EXPECT_LE(log.bytesKept(), TrafficLog::MaxBytes);
    EXPECT_LE(log.pieces().size(), TrafficLog::MaxPieces);
    EXPECT_EQ(log.added(), 100000);

    // One byte more than five times the bound. This piece alone fills the log, so all the older
    // ones go, and its own start as well.
    log.add(Direction::Received, QByteArray(5 * TrafficLog::MaxBytes, 'y') + 'z');
    ASSERT_EQ(log.pieces().size(), 1u);
    EXPECT_EQ(log.pieces().back().bytes.size(), TrafficLog::MaxBytes);
    EXPECT_EQ(log.pieces().back().bytes.back(), 'z') << "the end is kept";
}

namespace {

// Bytes that differ along the way, so that an end taken from the wrong place shows.
QByteArray countingBytes(qsizetype from, qsizetype size)
{
    // The values run from 0 to 250 and start over: from 249, four bytes are 249, 250, 0, 1. Only
    // an error of a multiple of 251 bytes would go unseen.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((from + i) % 251);
    return bytes;
}

// Gives n equal sizes followed by those in then, so calls can be nested: times(2, 100, {5}) is
// 100, 100, 5.
std::vector<qsizetype> times(int n, qsizetype size, std::vector<qsizetype> then = {})
{
    std::vector<qsizetype> sizes(static_cast<std::size_t>(n), size);
    sizes.insert(sizes.end(), then.begin(), then.end());
    return sizes;
}

} // namespace

// Whatever the size of each piece, the log keeps the most recent bytes up to its bound,
// and the oldest piece kept says how many of its earlier bytes went.
TEST(TrafficLog, KeepsTheNewestBytesWhateverTheSizeOfEachPiece)
{
    constexpr qsizetype Max = TrafficLog::MaxBytes;
    const struct
    {
        const char *what;
        std::vector<qsizetype> sizes;
        qsizetype kept;
    } cases[] = {
        {"a flood of small pieces", times(20000, 100), Max},
        {"one piece five times the bound", {5 * Max + 1}, Max},
        {"a huge piece, then a few bytes", {3 * Max, 5}, Max},
        {"small pieces, a huge one, small ones",
         times(1000, 100, times(1, 2 * Max, times(1000, 10))), Max},
        {"more pieces than are kept", times(30000, 1), qsizetype(TrafficLog::MaxPieces)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TrafficLog log;
        qsizetype total = 0;
        for (const qsizetype size : c.sizes) {
            // total is the position in the whole stream, so the pattern runs on across pieces and
            // the expected end needs no record of them.
            log.add(Direction::Received, countingBytes(total, size));
            total += size;
        }
        QByteArray kept;
        for (const auto &piece : log.pieces())
            kept += piece.bytes;
        EXPECT_EQ(log.bytesKept(), c.kept);
        EXPECT_EQ(kept, countingBytes(total - c.kept, c.kept)) << "the newest bytes";
        const auto &oldest = log.pieces().front();
        // Counting back from the newest piece finds the original size of the oldest one kept. For
        // sizes 3 * Max and 5, it keeps Max - 5 bytes and reports 2 * Max + 5 as earlier, together
        // 3 * Max.
        EXPECT_EQ(oldest.earlier + oldest.bytes.size(),
                  c.sizes[c.sizes.size() - log.pieces().size()]);
    }
}

// However long a piece, it is formatted within the characters given: its last bytes,
// after a line that says how many came before them, in the log or here.
TEST(TrafficLog, FormatsOnlyTheEndThatFits)
{
    constexpr qsizetype Unbounded = std::numeric_limits<qsizetype>::max();
    const struct
    {
        qsizetype size;
        qint64 earlier; // left out when the piece was kept
        qsizetype maxCharacters;
        bool whole;
    } cases[] = {
        {10, 0, Unbounded, true},        {10, 0, 1000, true},          {100000, 0, 10000, false},
        {100000, 5000, Unbounded, true}, {100000, 5000, 10000, false},
    };
    // Bytes above 127 each take the most characters: \xNN and their hex.
    const auto escaped = [](qsizetype size) {
        // Such a byte takes at least 6 characters, 4 as text and 2 as hex, so 100000 of them far
        // exceed a limit of 10000, while 10 fit easily in 1000.
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(0x80 + i % 128);
        return bytes;
    };
    // The number is captured loosely, as it may be written with separators; they are stripped
    // before it is read.
    const QRegularExpression note(
        QStringLiteral("^\\S+ RX \\.\\.\\. (.+) earlier bytes left out$"));
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes, " << c.earlier << " earlier, at most "
                                        << c.maxCharacters << " characters");
        const TrafficLog::Piece piece{0, Direction::Received, escaped(c.size), c.earlier};
        const QString text = TrafficLog::format(piece, c.maxCharacters);
        EXPECT_LE(text.size(), c.maxCharacters);

        const QStringList lines = text.split(QLatin1Char('\n'));
        // fromHex() skips the blanks, so the last line gives back exactly the bytes shown.
        const QByteArray shown = QByteArray::fromHex(lines.back().toLatin1());
        EXPECT_TRUE(piece.bytes.endsWith(shown));
        EXPECT_EQ(shown.size() == c.size, c.whole);
        // The note is there whenever bytes are missing, even if the piece is shown whole: 5000
        // earlier bytes and no limit still give 3 lines.
        ASSERT_EQ(lines.size(), c.whole && c.earlier == 0 ? 2 : 3) << qPrintable(lines.front());
        if (lines.size() == 3) {
            const auto match = note.match(lines.front());
            ASSERT_TRUE(match.hasMatch()) << qPrintable(lines.front());
            const QString digits =
                match.captured(1).remove(QRegularExpression(QStringLiteral("\\D")));
            // Bytes dropped by the log and bytes cut by the formatting are added up: if 1000 of
            // 100000 were shown after 5000 earlier ones, the note would say 104000.
            EXPECT_EQ(digits.toLongLong(), c.earlier + c.size - shown.size());
        }
    }
}

TEST(TrafficLog, SavesEveryPieceKept)
{
    TrafficLog log;
    log.add(Direction::Sent, QByteArray("@DISP"));
    log.add(Direction::Dropped, QByteArray("junk"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("traffic.txt"));
    // An empty result means success; otherwise the text returned is the error.
    EXPECT_EQ(log.save(path), QString());
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray text = in.readAll();
    EXPECT_TRUE(text.contains(" TX @DISP\n")) << text.constData();
    EXPECT_TRUE(text.contains(" RX dropped junk\n")) << text.constData();
    // Two pieces of two lines each, and the last line is ended too.
    EXPECT_EQ(text.count('\n'), 4);

    // The folders in this path do not exist and save() does not create them, so it must report the
    // failure.
    EXPECT_TRUE(log.save(dir.filePath(QStringLiteral("no/such/traffic.txt")))
                    .contains(QLatin1String("cannot be written")));
}
