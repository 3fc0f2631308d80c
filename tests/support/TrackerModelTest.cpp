#include "TrackerModel.h"
#include "ProgramSide.h"
#include "TrackerEmulator.h"

#include <gtest/gtest.h>

#include <thread>

// Wire bytes are mostly unprintable, so show every byte's code.
void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '{';
    for (qsizetype i = 0; i < bytes.size(); ++i)
        *os << (i ? " " : "") << static_cast<int>(static_cast<unsigned char>(bytes.at(i)));
    *os << '}';
}

using namespace rq817::sim;
using rq817::test::ProgramSide;
using namespace std::chrono;
using Kind = TrackerCommand::Kind;

namespace {

QByteArray bytes(std::initializer_list<int> codes)
{
    QByteArray b;
    for (int code : codes)
        b.append(static_cast<char>(code));
    return b;
}

// A text command's value followed by the NUL CR LF that ends it.
QByteArray ended(const QByteArray &text)
{
    return text + QByteArray("\0\r\n", 3);
}

const QByteArray OK = "OK\r\n";
const QByteArray FactoryPosition = "!3035.00N/11417.00ErPHG1010";

TrackerCommand write(int number, const QByteArray &value, const QByteArray &raw, bool complete,
                     qint64 offset, const QByteArray &answer)
{
    TrackerCommand c;
    c.kind = Kind::Write;
    c.number = number;
    c.value = value;
    c.raw = raw;
    c.complete = complete;
    c.offset = offset;
    c.answer = answer;
    return c;
}

TrackerCommand other(Kind kind, const QByteArray &raw, qint64 offset, const QByteArray &answer = {})
{
    TrackerCommand c;
    c.kind = kind;
    c.raw = raw;
    c.complete = kind != Kind::Stray;
    c.offset = offset;
    c.answer = answer;
    return c;
}

} // namespace

TEST(TrackerModel, factoryReplyIsEveryLineInOrderByteForByte)
{
    const QByteArray expected = QByteArray("00 V1.00 RQ817\r\n"
                                           "01 NOCALL9\r\n"
                                           "02 4\r\n"
                                           "03 1\r\n"
                                           "04 1\r\n"
                                           "05 2\r\n"
                                           "06 >/\r\n"
                                           "07 3\r\n"
                                           "08 0015\r\n"
                                           "09 RQ817\r\n"
                                           "10 144.640MHz\r\n"
                                           "12 01\r\n"
                                           "13 0\r\n"
                                           "14 0PP\r\n"
                                           "15 0!3035.00N/11417.00ErPHG1010\r\n"
                                           "16 144.6400\r\n"
                                           "17 1\r\n"
                                           "18 ") +
                                bytes({0, 10, 3, 0, 0, 60, 0, 10, 2, 40, 0, 28, 0, 5}) +
                                "\r\n19 0\r\n20 0\r\n";
    EXPECT_EQ(TrackerModel::factory().reply(), expected);
}

TEST(TrackerModel, thereIsNoLineElevenNorBeyondTwenty)
{
    TrackerModel model;
    for (const int number : {-1, 11, 21})
        EXPECT_THROW(model.setValue(number, "x"), std::invalid_argument) << number;
}

// ---- Each write command form ----------------------------------------------------------

namespace {

struct WriteRow
{
    const char *name;
    QByteArray sent;
    int number;
    QByteArray value;  // as parsed
    QByteArray stored; // the line's value afterwards
};

void PrintTo(const WriteRow &row, std::ostream *os)
{
    *os << row.name;
}

class WriteCommandForm : public ::testing::TestWithParam<WriteRow>
{
};

} // namespace

// Whole, and one byte at a time: the program's single write may reach the tracker in
// any number of pieces.
TEST_P(WriteCommandForm, isTakenWholeInAnyPiecesAppliedAndAcknowledged)
{
    const WriteRow &row = GetParam();
    const TrackerCommand expected = write(row.number, row.value, row.sent, true, 0, OK);
    TrackerModel reference;
    reference.setValue(row.number, row.stored);

    TrackerModel whole;
    EXPECT_EQ(whole.feed(row.sent), OK);
    EXPECT_EQ(whole.commands(), QVector<TrackerCommand>{expected});
    EXPECT_EQ(whole.reply(), reference.reply());

    TrackerModel piecewise;
    QByteArray answers;
    for (const char byte : row.sent)
        answers += piecewise.feed(QByteArrayView(&byte, 1));
    EXPECT_EQ(answers, OK);
    EXPECT_EQ(piecewise.commands(), QVector<TrackerCommand>{expected});
    EXPECT_EQ(piecewise.reply(), reference.reply());
    EXPECT_FALSE(piecewise.pendingSince());
}

INSTANTIATE_TEST_SUITE_P(
    AllNineteen, WriteCommandForm,
    ::testing::Values(
        WriteRow{"CallsignFilledAndSsid15", "@01AB1   ?", 1, "AB1   ?", "AB1   ?"},
        // "@" is data inside a fixed width: an SSID of 16 is sent as "@".
        WriteRow{"CallsignWithAtSigns", "@01N@CALL@", 1, "N@CALL@", "N@CALL@"},
        WriteRow{"DigiPath", "@050", 5, "0", "0"}, WriteRow{"PttDelay", "@027", 2, "7", "7"},
        WriteRow{"SymbolAtOnBackslashTable", "@06@\\", 6, "@\\", "@\\"},
        WriteRow{"MicE", "@040", 4, "0", "0"}, WriteRow{"OutputMode", "@033", 3, "3", "3"},
        WriteRow{"TransMode", "@075", 7, "5", "5"},
        WriteRow{"DelayTime", "@089999", 8, "9999", "9999"},
        WriteRow{"StatusTextWithAt", ended("@09me@home, 73"), 9, "me@home, 73", "me@home, 73"},
        // Only NUL CR LF together end a text.
        WriteRow{"StatusTextWithLoneCrAndLf", ended("@09a\rb\nc\r\n"), 9, "a\rb\nc\r\n",
                 "a\rb\nc\r\n"},
        WriteRow{"EmptyComment", ended("@10"), 10, "", ""},
        WriteRow{"DigiAndAlias", "@1213", 12, "13", "13"},
        WriteRow{"AutoOff", "@131", 13, "1", "1"},
        WriteRow{"MapFixMinus16And45", "@141!}", 14, "1!}", "1!}"},
        // The tracker keeps its position text when virtual GPS goes off.
        WriteRow{"VirtualGpsOff", "@150", 15, "0", "0" + FactoryPosition},
        WriteRow{"VirtualGpsOnWithShorterText", ended("@151@092345z4903.50N/07201.75W>"), 15,
                 "1@092345z4903.50N/07201.75W>", "1@092345z4903.50N/07201.75W>"},
        WriteRow{"Frequency", "@16439.9875", 16, "439.9875", "439.9875"},
        WriteRow{"SmartBeaconingWithNulCrLfAndAt",
                 "@18" + bytes({9, 99, 0, 0, 1, 0, 0, 10, 0, 13, 0, 64, 13, 10}), 18,
                 bytes({9, 99, 0, 0, 1, 0, 0, 10, 0, 13, 0, 64, 13, 10}),
                 bytes({9, 99, 0, 0, 1, 0, 0, 10, 0, 13, 0, 64, 13, 10})},
        WriteRow{"Beep", "@170", 17, "0", "0"}, WriteRow{"HighAltitude", "@191", 19, "1", "1"},
        WriteRow{"WaitRxFree", "@201", 20, "1", "1"}),
    [](const ::testing::TestParamInfo<WriteRow> &info) { return std::string(info.param.name); });

// ---- Commands that arrive short ----------------------------------------------------------

TEST(TrackerModel, digiCommandWaitsForItsAliasCodeFromASecondWrite)
{
    TrackerModel model;
    EXPECT_EQ(model.feed("@121"), "");
    EXPECT_TRUE(model.commands().isEmpty());
    EXPECT_EQ(model.pendingSince(), 0);

    EXPECT_EQ(model.feed("3"), OK);
    EXPECT_EQ(model.commands(), QVector<TrackerCommand>{write(12, "13", "@1213", true, 0, OK)});
    EXPECT_EQ(model.value(12), "13");
}

// The program sends "@12" without an alias code when the alias has none, and "@06"
// without a symbol character when the overlay box is empty; the next command's "@"
// must not be swallowed. The short value overwrites only the bytes it has.
TEST(TrackerModel, shortDigiAndSymbolCommandsEndAtTheNextCommand)
{
    TrackerModel model;
    EXPECT_EQ(model.feed("@121@130"), OK);
    EXPECT_EQ(model.feed("@06\\@041"), OK);

    EXPECT_EQ(model.commands(), (QVector<TrackerCommand>{
                                    write(12, "1", "@121", false, 0, {}),
                                    write(13, "0", "@130", true, 4, OK),
                                    write(6, "\\", "@06\\", false, 8, {}),
                                    write(4, "1", "@041", true, 12, OK),
                                }));
    EXPECT_EQ(model.value(12), "11");
    EXPECT_EQ(model.value(6), "\\/");
    EXPECT_EQ(model.faults().size(), 2);
}

TEST(TrackerModel, aQuietLineTakesAWaitingCommandAsItStands)
{
    TrackerModel model;
    model.feed("@09abc");
    EXPECT_EQ(model.pendingSince(), 0);
    EXPECT_EQ(model.flush(), "");
    // A text without its end is recorded but neither applied nor acknowledged.
    EXPECT_EQ(model.commands(), QVector<TrackerCommand>{write(9, "abc", "@09abc", false, 0, {})});
    EXPECT_EQ(model.value(9), "RQ817");

    model.feed("@121");
    EXPECT_EQ(model.flush(), "");
    EXPECT_EQ(model.commands().last(), write(12, "1", "@121", false, 6, {}));
    EXPECT_EQ(model.value(12), "11");

    model.feed("@SET");
    model.flush();
    EXPECT_EQ(model.commands().last(), other(Kind::Stray, "@SET", 10));
    EXPECT_FALSE(model.pendingSince());
    EXPECT_EQ(model.flush(), "");
    EXPECT_EQ(model.commands().size(), 3);
}

// ---- Handshake, settings request, exit, and the knobs -------------------------------------

TEST(TrackerModel, answersHandshakeAndSettingsRequestInOrderAndNothingToExit)
{
    TrackerModel model;
    const QByteArray reply = model.reply();
    const QByteArray answers = model.feed("@SETUP@SETUP@DISP@121@EXIT");
    EXPECT_EQ(answers, "SETUP\r\nSETUP\r\n" + reply);
    EXPECT_EQ(model.commands(), (QVector<TrackerCommand>{
                                    other(Kind::Setup, "@SETUP", 0, "SETUP\r\n"),
                                    other(Kind::Setup, "@SETUP", 6, "SETUP\r\n"),
                                    other(Kind::Disp, "@DISP", 12, reply),
                                    write(12, "1", "@121", false, 17, {}),
                                    other(Kind::Exit, "@EXIT", 21),
                                }));
    EXPECT_EQ(model.setupsSeen(), 2);
}

namespace {

struct KnobRow
{
    const char *name;
    std::function<void(TrackerModel &)> set;
    QByteArray sent;
    QByteArray answers;
};

void PrintTo(const KnobRow &row, std::ostream *os)
{
    *os << row.name;
}

class TrackerKnob : public ::testing::TestWithParam<KnobRow>
{
};

} // namespace

TEST_P(TrackerKnob, shapesTheAnswers)
{
    TrackerModel model;
    GetParam().set(model);
    EXPECT_EQ(model.feed(GetParam().sent), GetParam().answers);
}

INSTANTIATE_TEST_SUITE_P(
    All, TrackerKnob,
    ::testing::Values(
        KnobRow{"SilentHandshake", [](TrackerModel &m) { m.setAnswersHandshake(false); },
                "@SETUP@SETUP", ""},
        KnobRow{"HandshakeFromTheThird", [](TrackerModel &m) { m.setHandshakeFrom(3); },
                "@SETUP@SETUP@SETUP@SETUP", "SETUP\r\nSETUP\r\n"},
        KnobRow{"OtherHandshakeLine", [](TrackerModel &m) { m.setHandshakeAnswer("se\r\n"); },
                "@SETUP", "se\r\n"},
        KnobRow{"NoSettingsReply", [](TrackerModel &m) { m.setRepliesToDisp(false); }, "@DISP", ""},
        KnobRow{"NoAcknowledgements", [](TrackerModel &m) { m.setAcknowledges(false); },
                "@040@170" + ended("@09x"), ""},
        // Silent after "@09" until the next write's "@01".
        KnobRow{"AcknowledgesUpToCommand9", [](TrackerModel &m) { m.setAcknowledgesUpTo(9); },
                "@040" + ended("@09x") + "@170@01NOCALL9@170", "OK\r\nOK\r\nOK\r\nOK\r\n"},
        KnobRow{"AcknowledgesOnlyCommand17", [](TrackerModel &m) { m.setAcknowledgesOnly(17); },
                "@040@170@190", "OK\r\n"},
        KnobRow{"VersionInTheReply", [](TrackerModel &m) { m.setVersion("A817T V2.3"); }, "@DISP",
                [] {
                    TrackerModel m;
                    return "00 A817T V2.3" + m.reply().mid(m.reply().indexOf("\r\n"));
                }()}),
    [](const ::testing::TestParamInfo<KnobRow> &info) { return std::string(info.param.name); });

TEST(TrackerModel, unacknowledgedWritesStillChangeTheSettings)
{
    TrackerModel model;
    model.setAcknowledges(false);
    model.feed("@040");
    EXPECT_EQ(model.value(4), "0");
    EXPECT_TRUE(model.faults().isEmpty());
}

// An ignored command is lost as far as the tracker knows: neither kept nor acknowledged,
// a text one included, while the commands around it still are.
TEST(TrackerModel, anIgnoredCommandIsNeitherKeptNorAcknowledged)
{
    TrackerModel model;
    model.setIgnoredCommand(9);
    EXPECT_EQ(model.feed(ended("@09Lost")), "");
    EXPECT_EQ(model.feed("@040"), OK);
    EXPECT_EQ(model.value(9), "RQ817");
    EXPECT_EQ(model.value(4), "0");
    model.setIgnoredCommand(0);
    EXPECT_EQ(model.feed(ended("@09Kept")), OK);
    EXPECT_EQ(model.value(9), "Kept");
}

// ---- Bytes that are no command --------------------------------------------------------------

namespace {

struct StrayRow
{
    const char *name;
    QByteArray sent;
    QVector<TrackerCommand> commands;
};

void PrintTo(const StrayRow &row, std::ostream *os)
{
    *os << row.name;
}

class StrayBytes : public ::testing::TestWithParam<StrayRow>
{
};

} // namespace

TEST_P(StrayBytes, areRecordedAsFaultsAndTheNextCommandStillCounts)
{
    TrackerModel model;
    model.feed(GetParam().sent);
    EXPECT_EQ(model.commands(), GetParam().commands);
    EXPECT_EQ(model.reply(), TrackerModel().reply());
}

INSTANTIATE_TEST_SUITE_P(
    All, StrayBytes,
    ::testing::Values(
        StrayRow{"BeforeACommand",
                 "xy@EXIT",
                 {other(Kind::Stray, "xy", 0), other(Kind::Exit, "@EXIT", 2)}},
        StrayRow{"UnknownNumberWithItsPayload",
                 "@11abc@EXIT",
                 {other(Kind::Stray, "@11abc", 0), other(Kind::Exit, "@EXIT", 6)}},
        StrayRow{"NumbersOutOfRange",
                 "@00@21@EXIT",
                 {other(Kind::Stray, "@00", 0), other(Kind::Stray, "@21", 3),
                  other(Kind::Exit, "@EXIT", 6)}},
        StrayRow{
            "OneDigit", "@1@EXIT", {other(Kind::Stray, "@1", 0), other(Kind::Exit, "@EXIT", 2)}},
        StrayRow{"MisspeltWord",
                 "@SETX@EXIT",
                 {other(Kind::Stray, "@SETX", 0), other(Kind::Exit, "@EXIT", 5)}},
        StrayRow{"LowerCaseWord",
                 "@setup@EXIT",
                 {other(Kind::Stray, "@setup", 0), other(Kind::Exit, "@EXIT", 6)}},
        StrayRow{"BareAt", "@@EXIT", {other(Kind::Stray, "@", 0), other(Kind::Exit, "@EXIT", 1)}},
        StrayRow{"VirtualGpsFlagNeitherZeroNorOne",
                 "@15x@EXIT",
                 {write(15, "x", "@15x", false, 0, {}), other(Kind::Exit, "@EXIT", 4)}}),
    [](const ::testing::TestParamInfo<StrayRow> &info) { return std::string(info.param.name); });

// ---- Round trip -------------------------------------------------------------------------------

// The nineteen commands as the program sends them, in its order and with "@12" in two
// writes, for values at the edges of their wire forms; the reply then carries each one.
TEST(TrackerModel, nineteenWritesComeBackInTheReply)
{
    const QByteArray smart = bytes({9, 99, 0, 0, 1, 0, 0, 10, 0, 13, 0, 64, 0, 5});
    const QByteArray position = "!3035.00N\\11417.00E&PHG1010";
    const QVector<QByteArray> writes = {"@01AB1   ?",  "@050",    "@027",
                                        "@06@\\",      "@040",    "@033",
                                        "@075",        "@089999", ended("@09me@home"),
                                        ended("@10"),  "@120",    "0",
                                        "@131",        "@141!}",  ended("@151" + position),
                                        "@16439.9875", "@170",    "@18" + smart,
                                        "@191",        "@201"};
    TrackerModel model;
    model.setVersion("A817T V2.3");
    QByteArray answers;
    for (const QByteArray &sent : writes)
        answers += model.feed(sent);

    EXPECT_EQ(answers, OK.repeated(19));
    EXPECT_EQ(model.commands().size(), 19);
    EXPECT_TRUE(model.faults().isEmpty());
    const QByteArray expected = "00 A817T V2.3\r\n"
                                "01 AB1   ?\r\n"
                                "02 7\r\n"
                                "03 3\r\n"
                                "04 0\r\n"
                                "05 0\r\n"
                                "06 @\\\r\n"
                                "07 5\r\n"
                                "08 9999\r\n"
                                "09 me@home\r\n"
                                "10 \r\n"
                                "12 00\r\n"
                                "13 1\r\n"
                                "14 1!}\r\n"
                                "15 1" +
                                position +
                                "\r\n"
                                "16 439.9875\r\n"
                                "17 0\r\n"
                                "18 " +
                                smart +
                                "\r\n"
                                "19 1\r\n"
                                "20 1\r\n";
    EXPECT_EQ(model.reply(), expected);
    EXPECT_EQ(model.feed("@DISP"), expected);
}

// ---- The emulator on its pseudo-terminal ---------------------------------------------------

TEST(TrackerEmulator, answersOverTheTerminalAndTimesEachCommandByItsFirstByte)
{
    TrackerEmulator tracker;
    ProgramSide program(tracker.devicePath());
    ASSERT_TRUE(program.isOpen());

    program.send("@SETUP");
    EXPECT_EQ(program.receive(7, seconds(2)), "SETUP\r\n");
    program.send("@121");
    std::this_thread::sleep_for(milliseconds(50));
    program.send("3");
    EXPECT_EQ(program.receive(4, seconds(2)), OK);
    program.send("@DISP");
    const QByteArray reply = TrackerModel().reply().replace("12 01", "12 13");
    EXPECT_EQ(program.receive(reply.size(), seconds(2)), reply);

    ASSERT_TRUE(tracker.waitForCommands(3, seconds(2)));
    const auto arrivals = tracker.arrivals();
    ASSERT_EQ(arrivals.size(), 3);
    EXPECT_EQ(arrivals[1].command, write(12, "13", "@1213", true, 6, OK));
    // "@12" is timed by its "@", not by the alias code that completed it 50 ms later.
    const auto chunks = tracker.port().chunks();
    ASSERT_GE(chunks.size(), 3);
    EXPECT_EQ(arrivals[1].at, chunks[1].at);
    EXPECT_LT(arrivals[0].at, arrivals[1].at);
    EXPECT_LT(arrivals[1].at, arrivals[2].at);
    EXPECT_EQ(tracker.model().value(12), "13");
}

TEST(TrackerEmulator, delayedAnswersComeNoSoonerThanTheDelay)
{
    TrackerEmulator tracker;
    tracker.setAnswerDelay(milliseconds(300));
    ProgramSide program(tracker.devicePath());
    ASSERT_TRUE(program.isOpen());

    const auto sent = steady_clock::now();
    program.send("@SETUP");
    EXPECT_EQ(program.receive(7, seconds(3)), "SETUP\r\n");
    EXPECT_GE(steady_clock::now() - sent, milliseconds(300));
}

TEST(TrackerEmulator, aCommandLeftShortIsTakenOnceTheLineIsQuietAndKnobsApplyAtOnce)
{
    TrackerEmulator tracker;
    tracker.setQuietGap(milliseconds(100));
    tracker.edit([](TrackerModel &m) { m.setAcknowledges(false); });
    ProgramSide program(tracker.devicePath());
    ASSERT_TRUE(program.isOpen());

    program.send("@09abc");
    ASSERT_TRUE(tracker.waitForCommands(1, seconds(3)));
    EXPECT_EQ(tracker.commands(), QVector<TrackerCommand>{write(9, "abc", "@09abc", false, 0, {})});

    program.send("@040");
    ASSERT_TRUE(tracker.waitForCommands(2, seconds(3)));
    EXPECT_EQ(program.receive(1, milliseconds(200)), "");
    EXPECT_EQ(tracker.model().value(4), "0");

    tracker.clear();
    EXPECT_TRUE(tracker.commands().isEmpty());
    EXPECT_TRUE(tracker.port().received().isEmpty());
}
