#include "ReceiveSuites.h"

#include <QList>

using namespace rq817;
using namespace rq817::test;

namespace {

using F = Field;

// The 14 value bytes of line 18, with LF and CR among them, CR LF side by side too.
const QByteArray SmartValues = bytes({0, 10, 0, 13, 10, 13, 1, 10, 2, 40, 13, 10, 0, 30});

QList<QByteArray> fullReplyLines()
{
    return {"00 A817T V2.3\r\n", "01 BG5ABC9\r\n",    "02 4\r\n",
            "03 3\r\n",          "04 1\r\n",          "05 2\r\n",
            "06 >/\r\n",         "07 4\r\n",          "08 0030\r\n",
            "09 RQ817\r\n",      "10 144.640MHz\r\n", "12 13\r\n",
            "13 0\r\n",          "14 1!}\r\n",        "15 0" + PositionText + "\r\n",
            "16 144.6400\r\n",   "17 1\r\n",          "18 " + SmartValues + "\r\n",
            "19 0\r\n",          "20 1\r\n"};
}

QByteArray fullReply()
{
    return fullReplyLines().join();
}

const std::vector<Prop> FullReplyValues = {
    versionIs("A817T V2.3"),
    textIs(F::Callsign, "BG5ABC"),
    textIs(F::Ssid, "9"),
    textIs(F::PttDelay, "300ms"),
    stateIs(F::OutputMode, 2),
    stateIs(F::MicE, 1),
    textIs(F::DigiPath, "WIDE1-1 WIDE2-1"),
    textIs(F::SymbolTable, "/"),
    textIs(F::SymbolCode, ">"),
    textIs(F::TransMode, "Smart"),
    enabledIs(F::DelayTime, false),
    textIs(F::DelayTime, "0030"),
    textIs(F::StatusText, "RQ817"),
    textIs(F::CommentText, "144.640MHz"),
    // Greyed and disabled by the version; line 12 checks it again but leaves it disabled.
    stateIs(F::DigiEnable, 1),
    enabledIs(F::DigiEnable, false),
    enabledIs(F::DigiAlias, true),
    textIs(F::DigiAlias, "WIDE1+WIDE2"),
    stateIs(F::AutoOff, 0),
    enabledIs(F::AutoOff, true),
    stateIs(F::MapFix, 1),
    textIs(F::MapFixLon, "-16"),
    textIs(F::MapFixLat, "45"),
    stateIs(F::VirtualGps, 0),
    textIs(F::VirtualGpsPosition, PositionText),
    enabledIs(F::VirtualGpsPosition, false),
    textIs(F::Frequency, "144.6400"),
    stateIs(F::Beep, 1),
    textIs(F::LowSpeed, "10"),
    textIs(F::SlowRate, "13"),
    textIs(F::HighSpeed, "1013"),
    textIs(F::FastRate, "110"),
    textIs(F::TurnSlope, "240"),
    textIs(F::TurnAngle, "1310"),
    textIs(F::TurnTime, "30"),
    stateIs(F::HighAltitude, 0),
    stateIs(F::WaitRxFree, 1),
};

const HandlerState AtRest{"", 0, false, false, false};

} // namespace

TEST_P(ReceiveTest, aFullReplyFillsEveryFieldAndLeavesTheHandlerAtRest)
{
    receiver.receive(fullReply());

    EXPECT_EQ(receiver.mismatches(FullReplyValues), "");
    EXPECT_EQ(stateOf(receiver.handler), AtRest);
}

TEST_P(ReceiveTest, severalLinesInOneEventDecodeAsIfEachCameAlone)
{
    receiver.receive(fullReply());

    Receiver lineByLine(GetParam());
    for (const QByteArray &line : fullReplyLines())
        lineByLine.receive(line);
    Receiver byteByByte(GetParam());
    for (const char byte : fullReply())
        byteByByte.receive(QByteArray(1, byte));

    for (Receiver *other : {&lineByLine, &byteByByte}) {
        EXPECT_EQ(differences(receiver.snapshot(), other->snapshot()), "");
        EXPECT_EQ(stateOf(other->handler), stateOf(receiver.handler));
        EXPECT_EQ(other->backend().rawLog(), fullReply());
    }
}

TEST_P(ReceiveTest, aLineSplitAtEveryPositionOverTwoEventsDecodesAsInOne)
{
    const QByteArray lines[] = {
        "01 NOCALL0\r\n", "18 " + SmartValues + "\r\n",
        "00 A123T\r\n",   "15 1" + PositionText + "\r\n",
        "OKAB\r\n",       "SE\r\n",
    };
    for (const QByteArray &line : lines) {
        Receiver whole(GetParam());
        whole.receive(line);
        for (qsizetype at = 1; at < line.size(); ++at) {
            SCOPED_TRACE(line.left(line.size() - 2).toStdString() + " split after byte " +
                         std::to_string(at));
            Receiver split(GetParam());
            split.receive(line.left(at), line.mid(at));
            EXPECT_EQ(differences(whole.snapshot(), split.snapshot()), "");
            EXPECT_EQ(stateOf(split.handler), stateOf(whole.handler));
        }
    }
}

TEST_P(ReceiveTest, binaryLineKeepsLineEndBytesAmongItsValuesAndTheNextLineDecodes)
{
    receiver.receive("18 " + SmartValues + "\r\n", "09 NEXT\r\n");

    EXPECT_EQ(receiver.mismatches({textIs(F::LowSpeed, "10"), textIs(F::SlowRate, "13"),
                                   textIs(F::HighSpeed, "1013"), textIs(F::FastRate, "110"),
                                   textIs(F::TurnSlope, "240"), textIs(F::TurnAngle, "1310"),
                                   textIs(F::TurnTime, "30"), textIs(F::StatusText, "NEXT")}),
              "");
    EXPECT_EQ(stateOf(receiver.handler), AtRest);
}

TEST_P(ReceiveTest, binaryLineStillArrivingSetsOnlyItsCompletePairs)
{
    for (Field f : {F::HighSpeed, F::FastRate})
        receiver.settings().setText(f, "7");

    receiver.receive("18 " + bytes({0, 5, 0, 30, 0}));
    EXPECT_EQ(receiver.mismatches({textIs(F::LowSpeed, "5"), textIs(F::SlowRate, "30"),
                                   textIs(F::HighSpeed, "7"), textIs(F::FastRate, "7")}),
              "");
    EXPECT_TRUE(receiver.handler.RxBinary);

    receiver.receive(bytes({60, 1, 10}));
    EXPECT_EQ(receiver.mismatches({textIs(F::HighSpeed, "60"), textIs(F::FastRate, "110")}), "");
}

// The flags raised by the answers, and what is left of the line.
TEST_P(ReceiveTest, answersRaiseTheirFlagsAtTheStartOfALineOnly)
{
    struct Row
    {
        const char *name;
        QList<QByteArray> events;
        HandlerState expected;
    };
    const Row rows[] = {
        {"acknowledgement", {"OK\r\n"}, {"", 0, false, false, true}},
        {"acknowledgement over two events, no line end yet",
         {"O", "K"},
         {"", 0, false, false, true}},
        {"letters after the acknowledgement start a line", {"OKAB"}, {"AB", 2, false, false, true}},
        {"that line ends as any other", {"OKAB\r\n"}, {"", 0, false, false, true}},
        {"acknowledgement is case-sensitive", {"Ok\r\n", "oK\r\n"}, {"", 0, false, false, false}},
        {"handshake as soon as its E arrives", {"S", "E"}, {"SE", 2, false, true, false}},
        {"handshake line ends and the flag stays",
         {"SETUP\r\n", "09 X\r\n"},
         {"", 0, false, true, false}},
        {"handshake is case-sensitive", {"se\r\n", "sE\r\n", "Se\r\n"}, AtRest},
        {"handshake after an unended line", {"09 AB", "SE\r\n"}, AtRest},
        {"acknowledgement after an unended line", {"09 AB", "OK\r\n"}, AtRest},
        {"handshake not at the start", {"xSE\r\n"}, AtRest},
        {"handshake after a line end", {"09 AB\r\n", "SE"}, {"SE", 2, false, true, false}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Receiver r(GetParam());
        for (const QByteArray &event : row.events)
            r.receive(event);
        EXPECT_EQ(stateOf(r.handler), row.expected);
    }
}

TEST_P(ReceiveTest, answerAfterAnUnendedLineBecomesPartOfIt)
{
    receiver.receive("09 AB", "SE\r\n");

    EXPECT_EQ(receiver.mismatches({textIs(F::StatusText, "ABSE")}), "");
    EXPECT_FALSE(receiver.handler.SetupAck);
}

TEST_P(ReceiveTest, carriageReturnInsideATextLineIsDropped)
{
    receiver.receive("09 AB\rCD\r\n");

    EXPECT_EQ(receiver.mismatches({textIs(F::StatusText, "ABCD")}), "");
}

TEST_P(ReceiveTest, countStopsAt255WhileTheLineGoesOnGrowing)
{
    receiver.receive(QByteArray(255, 'x'));
    EXPECT_EQ(receiver.handler.RxCount, 255);

    receiver.receive(QByteArray(45, 'y'));
    EXPECT_EQ(receiver.handler.RxCount, 255);
    EXPECT_EQ(receiver.handler.RxBuffer, QByteArray(255, 'x') + QByteArray(45, 'y'));

    receiver.receive("\n");
    EXPECT_EQ(stateOf(receiver.handler), AtRest);
}

TEST_P(ReceiveTest, binaryLineOneByteShortTakesItsCarriageReturnAsTheLastValue)
{
    const QByteArray values = bytes({0, 5, 0, 30, 0, 60, 1, 0, 2, 40, 0, 28, 0});

    receiver.receive("18 " + values + "\r\n", "09 NEXT\r\n");

    EXPECT_EQ(receiver.mismatches({textIs(F::TurnAngle, "28"), textIs(F::TurnTime, "13"),
                                   textIs(F::StatusText, "NEXT")}),
              "");
    EXPECT_EQ(stateOf(receiver.handler), AtRest);
}

// Only the first 17 bytes of a line "18" are values. A line too short takes its own
// line end for values; once more bytes follow than a line "18" holds, the line is
// known to have ended at that LF, and what followed is framed again.
TEST_P(ReceiveTest, malformedBinaryLineCannotHideTheLinesAfterIt)
{
    const struct
    {
        const char *name;
        QByteArray line;
    } rows[] = {
        {"two short", "18 " + bytes({0, 5, 0, 30, 0, 60, 1, 0, 2, 40, 0, 28})},
        {"one too long", "18 " + bytes({0, 5, 0, 30, 0, 60, 1, 0, 2, 40, 0, 28, 0, 30, 0})},
        {"no values at all", "18"},
        {"a value 10 and two short", "18 " + bytes({0, 10, 0, 30, 0, 60, 1, 0, 2, 40, 0, 28})},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Receiver r(GetParam());
        r.settings().setText(F::StatusText, "OLD");
        r.receive(row.line + "\r\n" + "09 NEXT\r\n" + "OK\r\n" + "20 0\r\n");
        EXPECT_TRUE(r.handler.WriteAck);
        EXPECT_EQ(r.mismatches({textIs(F::StatusText, "NEXT"), stateIs(F::WaitRxFree, 0)}), "");
        EXPECT_EQ(stateOf(r.handler), (HandlerState{"", 0, false, false, true}));
    }
}

// A stray line "18" before the handshake answer does not hide it for good: once the
// next answer shows the line to be over, the first one is heard.
TEST_P(ReceiveTest, strayBinaryLineBeforeTheHandshakeDoesNotHideIt)
{
    receiver.receive("18 ab\r\n", "SETUP\r\n");
    EXPECT_FALSE(receiver.handler.SetupAck);
    receiver.receive("SETUP\r\n");
    EXPECT_TRUE(receiver.handler.SetupAck);
    EXPECT_EQ(stateOf(receiver.handler), (HandlerState{"", 0, false, true, false}));
}

TEST_P(ReceiveTest, discardingTheLineForgetsItsBytesCountAndBinaryMode)
{
    receiver.receive("18 " + bytes({0, 5, 0}));
    ASSERT_TRUE(receiver.handler.RxBinary);
    receiver.handler.discardLine();
    receiver.receive("09 NEXT\r\n");
    EXPECT_EQ(receiver.mismatches({textIs(F::StatusText, "NEXT")}), "");
    EXPECT_EQ(stateOf(receiver.handler), AtRest);
}

// A device that never ends its line costs a bounded buffer and log, and the next
// line after its end decodes as usual.
TEST_P(ReceiveTest, anEndlessLineIsKeptToItsFirstBytes)
{
    const QByteArray chunk(64 * 1024, 'x');
    receiver.receive("09 ");
    for (int i = 0; i < 64; ++i) // 4 MiB
        receiver.receive(chunk);
    EXPECT_LE(receiver.handler.RxBuffer.size(), 4096);
    EXPECT_LE(receiver.backend().rawLog().size(), 2 * 1024 * 1024 + chunk.size());
    receiver.receive("\r\n09 NEXT\r\n");
    EXPECT_EQ(receiver.mismatches({textIs(F::StatusText, "NEXT")}), "");
}

TEST_P(ReceiveTest, everyReceivedByteIsLoggedInOrder)
{
    const QByteArray events[] = {"09 A", "B\r", "\n18 " + SmartValues + "\r\n", bytes({0, 0xFF})};
    QByteArray all;
    for (const QByteArray &event : events) {
        receiver.receive(event);
        all += event;
    }

    EXPECT_EQ(receiver.backend().rawLog(), all);
}
