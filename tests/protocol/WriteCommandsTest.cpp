#include "WriteCommands.h"
#include "LoadDefault.h"
#include "TrackerSettings.h"

#include <QByteArrayList>
#include <gtest/gtest.h>

using namespace rq817;

namespace {

// Every output of the write, in order, for the settings given.
QByteArrayList allOutputs(const SettingsControls &s)
{
    QByteArrayList out;
    for (const WriteCommand &command : writeCommands())
        out += command.build(s);
    return out;
}

QByteArray raw(std::initializer_list<int> bytes)
{
    QByteArray b;
    for (int v : bytes)
        b += char(v);
    return b;
}

class WriteCommandsTest : public ::testing::Test
{
protected:
    TrackerSettings s;

    // The factory values, as Load Default shows them.
    void SetUp() override { loadDefaults(s); }
};

TEST_F(WriteCommandsTest, TheFactoryValuesGoOutByteForByteInTheCommandOrder)
{
    const QByteArray textEnd("\0\r\n", 3);
    EXPECT_EQ(allOutputs(s),
              QByteArrayList({"@01NOCALL9",
                              "@052",
                              "@024",
                              "@06>/",
                              "@041",
                              "@031",
                              "@073",
                              "@080015",
                              "@09RQ817" + textEnd,
                              "@10144.640MHz" + textEnd,
                              "@120",
                              "1",
                              "@130",
                              "@140PP",
                              "@150",
                              "@16144.6400",
                              "@171",
                              "@18" + raw({0, 10, 3, 0, 0, 60, 0, 10, 2, 40, 0, 28, 0, 5}),
                              "@190",
                              "@200"}));
    EXPECT_EQ(writeCommands().size(), 19);
}

TEST_F(WriteCommandsTest, PausesAreLongerAfterTextsMapFixAndSmartBeaconing)
{
    QVector<int> pauses;
    for (const WriteCommand &c : writeCommands())
        pauses << c.pauseMs;
    EXPECT_EQ(pauses, QVector<int>({200, 200, 200, 200, 200, 200, 200, 200, 500, 500, 200, 200, 300,
                                    200, 200, 200, 300, 200, 200}));
}

TEST_F(WriteCommandsTest, TrickyValuesTakeTheirWireForms)
{
    s.setText(Field::Callsign, "AB1");
    s.setText(Field::Ssid, "15");
    s.setState(Field::DigiEnable, 1);
    s.setText(Field::DigiAlias, "WIDE1+WIDE2");
    s.setState(Field::MapFix, 1);
    s.setText(Field::MapFixLon, "-16");
    s.setText(Field::MapFixLat, "45");
    s.setState(Field::VirtualGps, 1);
    s.setText(Field::VirtualGpsPosition, "!3035.00N/11417.00ErPHG1010");
    s.setState(Field::OutputMode, 2);
    s.setText(Field::TransMode, "Smart");
    s.setText(Field::SymbolCode, "");
    s.setText(Field::SymbolTable, "\\");
    s.setText(Field::LowSpeed, "1010"); // bytes 10 and 10
    s.setText(Field::SlowRate, "1313"); // bytes 13 and 13
    s.setText(Field::TurnTime, "0");

    const QByteArrayList out = allOutputs(s);
    EXPECT_EQ(out[0], QByteArray("@01AB1   ?"));
    EXPECT_EQ(out[3], QByteArray("@06\\")) << "an empty symbol code";
    EXPECT_EQ(out[5], QByteArray("@033"));
    EXPECT_EQ(out[6], QByteArray("@074"));
    EXPECT_EQ(out.mid(10, 2), QByteArrayList({"@121", "3"}));
    EXPECT_EQ(out[13], QByteArray("@141!}"));
    EXPECT_EQ(out[14], QByteArray("@151!3035.00N/11417.00ErPHG1010\0\r\n", 34));
    EXPECT_EQ(out[17], "@18" + raw({10, 10, 13, 13, 0, 60, 0, 10, 2, 40, 0, 28, 0, 0}));
    EXPECT_EQ(out[17].size(), 17);
}

TEST_F(WriteCommandsTest, AValueWithNoWireFormSendsNothing)
{
    s.setText(Field::PttDelay, "250ms"); // no item of the list
    s.setText(Field::DigiAlias, "WIDE3");
    s.setState(Field::AutoOff, 2);
    const QByteArrayList out = allOutputs(s);
    EXPECT_FALSE(out.contains("@024"));
    EXPECT_FALSE(std::any_of(out.begin(), out.end(), [](const QByteArray &c) {
        return c.startsWith("@02") || c.startsWith("@13");
    }));
    EXPECT_TRUE(out.contains("@120")) << "the digipeater command without an alias code";
    EXPECT_EQ(out.size(), 17);
}

TEST_F(WriteCommandsTest, AGreyedDigiEnableSendsNothingAtAll)
{
    s.setState(Field::DigiEnable, 2);
    for (const QByteArray &c : allOutputs(s))
        EXPECT_FALSE(c.startsWith("@12") || c == "1") << c.constData();
}

TEST_F(WriteCommandsTest, TheAliasNonIsSentAsZero)
{
    s.setText(Field::DigiAlias, "Non");
    const QByteArrayList out = allOutputs(s);
    EXPECT_EQ(out.mid(10, 2), QByteArrayList({"@120", "0"}));
}

} // namespace
