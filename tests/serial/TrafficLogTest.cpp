#include "TrafficLog.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rq817;
using Direction = TrafficLog::Direction;

TEST(TrafficLog, ShowsEachPieceAsTextAndAsHex)
{
    TrafficLog log;
    log.add(Direction::Sent, QByteArray("@SETUP"));
    log.add(Direction::Received, QByteArray("01 AB1   ?\r\n\x01", 13));
    log.add(Direction::Received, QByteArray()); // nothing came: nothing noted
    ASSERT_EQ(log.pieces().size(), 2u);

    const QStringList sent = TrafficLog::format(log.pieces()[0]).split('\n');
    ASSERT_EQ(sent.size(), 2);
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
    EXPECT_LE(log.bytesKept(), TrafficLog::MaxBytes);
    EXPECT_LE(log.pieces().size(), TrafficLog::MaxPieces);
    EXPECT_EQ(log.added(), 100000);

    log.add(Direction::Received, QByteArray(5 * TrafficLog::MaxBytes, 'y') + 'z');
    ASSERT_EQ(log.pieces().size(), 1u);
    EXPECT_EQ(log.pieces().back().bytes.size(), TrafficLog::MaxBytes);
    EXPECT_EQ(log.pieces().back().bytes.back(), 'z') << "the end is kept";
}

TEST(TrafficLog, SavesEveryPieceKept)
{
    TrafficLog log;
    log.add(Direction::Sent, QByteArray("@DISP"));
    log.add(Direction::Dropped, QByteArray("junk"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("traffic.txt"));
    EXPECT_EQ(log.save(path), QString());
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray text = in.readAll();
    EXPECT_TRUE(text.contains(" TX @DISP\n")) << text.constData();
    EXPECT_TRUE(text.contains(" RX dropped junk\n")) << text.constData();
    EXPECT_EQ(text.count('\n'), 4);

    EXPECT_TRUE(log.save(dir.filePath(QStringLiteral("no/such/traffic.txt")))
                    .contains(QLatin1String("cannot be written")));
}
