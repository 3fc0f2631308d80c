/*
 * Checks what one click on the Load Default button does to the main window: the values it fills
 * in, the boxes it enables or disables with them, and the settings it leaves alone. For each test
 * the fixture opens a window in SetUp. A test may then set some fields to other values first,
 * clicks through the shared helper, and reads texts, states and enabled flags back by Field.
 */
#include "WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace rq817;
using namespace rq817::test;

namespace {

class LoadDefaultButton : public ::testing::Test, public WindowFixture
{
protected:
    MainWindow *w = nullptr;

    void SetUp() override { w = &open(); }
    // The click is delivered before mouseClick returns, so a test can check the window on the next
    // line without waiting.
    void click() { QTest::mouseClick(find<QPushButton>("loadDefaultButton"), Qt::LeftButton); }
};

TEST_F(LoadDefaultButton, FillsEveryFieldWithItsFactoryValue)
{
    click();
    // Texts are compared exactly as the window shows them, with units and leading zeros: "300ms"
    // and "0015", not 300 and 15.
    const struct
    {
        Field field;
        const char *text;
    } texts[] = {
        {Field::Callsign, "NOCALL"},
        {Field::Ssid, "9"},
        {Field::DigiPath, "WIDE1-1 WIDE2-1"},
        {Field::SymbolTable, "/"},
        {Field::SymbolCode, ">"},
        {Field::PttDelay, "300ms"},
        {Field::StatusText, "RQ817"},
        {Field::CommentText, "144.640MHz"},
        {Field::DigiAlias, "WIDE1"},
        {Field::TransMode, "Manual+Auto"},
        {Field::DelayTime, "0015"},
        {Field::MapFixLon, "0"},
        {Field::MapFixLat, "0"},
        {Field::LowSpeed, "10"},
        {Field::SlowRate, "300"},
        {Field::HighSpeed, "60"},
        {Field::FastRate, "10"},
        {Field::TurnSlope, "240"},
        {Field::TurnAngle, "28"},
        {Field::TurnTime, "5"},
        {Field::VirtualGpsPosition, "!3035.00N/11417.00ErPHG1010"},
        {Field::Frequency, "144.6400"},
    };
    for (const auto &t : texts)
        EXPECT_EQ(w->text(t.field), QLatin1String(t.text)) << fieldRow(t.field).name;
    EXPECT_EQ(w->state(Field::OutputMode), 0);
    for (Field f : {Field::MicE, Field::Beep})
        EXPECT_EQ(w->state(f), 1) << fieldRow(f).name;
    for (Field f :
         {Field::DigiEnable, Field::MapFix, Field::AutoOff, Field::HighAltitude, Field::VirtualGps})
        EXPECT_EQ(w->state(f), 0) << fieldRow(f).name;
    EXPECT_EQ(w->status(), QStringLiteral("Default Load Successed"));
    EXPECT_TRUE(find<QPushButton>("readButton")->isEnabled());
    EXPECT_TRUE(find<QPushButton>("writeButton")->isEnabled());
    // The trans mode shown is "Manual+Auto": a delay, no smart beaconing.
    EXPECT_TRUE(w->isEnabled(Field::DelayTime));
    EXPECT_FALSE(w->isEnabled(Field::LowSpeed));
    EXPECT_FALSE(w->isEnabled(Field::TurnTime));
}

TEST_F(LoadDefaultButton, UnchecksVirtualGpsAndDigiEnableWithTheirRules)
{
    // Start from a mode other than the loaded Manual+Auto, and with both check boxes at 1, so the
    // click has something to undo.
    w->setText(Field::TransMode, QStringLiteral("Smart"));
    w->setState(Field::VirtualGps, 1);
    w->setState(Field::DigiEnable, 1);
    // Without this the last check below would also pass if the alias box had never been enabled.
    ASSERT_TRUE(w->isEnabled(Field::DigiAlias));
    click();
    EXPECT_EQ(w->state(Field::VirtualGps), 0);
    EXPECT_FALSE(w->isEnabled(Field::VirtualGpsPosition));
    for (Field f : {Field::SymbolCode, Field::StatusText, Field::TransMode, Field::MicE,
                    Field::AutoOff, Field::SymbolTable, Field::DelayTime})
        EXPECT_TRUE(w->isEnabled(f)) << fieldRow(f).name;
    EXPECT_EQ(w->state(Field::DigiEnable), 0);
    // The alias is filled in although its box ends up disabled.
    EXPECT_EQ(w->text(Field::DigiAlias), QStringLiteral("WIDE1"));
    EXPECT_FALSE(w->isEnabled(Field::DigiAlias));
}

TEST_F(LoadDefaultButton, LeavesCtcssWaitRxFreeAndThePortAloneAndGivesTheSameWindowTwice)
{
    w->setState(Field::WaitRxFree, 1);
    w->setPortText(QStringLiteral("COM7"));
    // Enabled directly, not through Field::VirtualGps, so the click must disable the box even if
    // that check box does not change.
    w->setEnabled(Field::VirtualGpsPosition, true);
    click();
    EXPECT_FALSE(w->isEnabled(Field::VirtualGpsPosition)) << "disabled in any case";
    EXPECT_EQ(w->state(Field::WaitRxFree), 1);
    EXPECT_EQ(w->portText(), QStringLiteral("COM7"));
    EXPECT_EQ(w->text(Field::Ctcss), QString());
    EXPECT_FALSE(w->isEnabled(Field::Ctcss));

    // Cleared so that the message checked below can only come from the second click.
    w->setStatus(QString());
    click();
    EXPECT_EQ(w->status(), QStringLiteral("Default Load Successed"));
    EXPECT_EQ(w->text(Field::Callsign), QStringLiteral("NOCALL"));
    EXPECT_EQ(find<QPushButton>("readButton")->text(), QStringLiteral("Read Config"));
}

} // namespace
