/*
 * Drives the window's boxes, lists and check boxes with simulated keys, clicks and pointer moves,
 * and checks which characters they take and which fields each change switches on or off. The
 * fixture opens the window before each test, and the tests then reach it in two ways: through the
 * widgets, as a user does, or through the window's setters by field. The difference matters,
 * because a check box state set by code runs its rule when the value changes, while a trans mode
 * set as text does not count as a pick.
 */
#include "WindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace rq817;
using namespace rq817::test;

namespace {

// A pick of the trans mode switches these together: Smart+Manual enables them all, Manual+Auto
// disables them all.
const Field SmartFields[] = {Field::LowSpeed,  Field::SlowRate,  Field::HighSpeed, Field::FastRate,
                             Field::TurnSlope, Field::TurnAngle, Field::TurnTime};

class ControlRulesInTheWindow : public ::testing::Test, public WindowFixture
{
protected:
    MainWindow *w = nullptr;

    void SetUp() override { w = &open(); }

    QLineEdit *box(const char *name) const { return find<QLineEdit>(name); }

    // Nothing is cleared first, so a second call adds to what the box already holds; the result is
    // the text the box kept, not the keys sent.
    QString typeInto(const char *name, const QString &keys)
    {
        QLineEdit *edit = box(name);
        edit->setFocus();
        QTest::keyClicks(edit, keys);
        return edit->text();
    }

    void clickCheck(const char *name)
    {
        auto *check = find<QCheckBox>(name);
        // QCheckBox answers only to clicks on its indicator and label, so the centre of a box
        // stretched wider than its caption could miss; a point near the left edge at half height
        // does not.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    }
};

TEST_F(ControlRulesInTheWindow, TheCallsignTakesCapitalsAndSixCharacters)
{
    EXPECT_EQ(typeInto("callsignBox", "n0call"), QStringLiteral("N0CALL"));
    EXPECT_EQ(typeInto("callsignBox", "x"), QStringLiteral("N0CALL")) << "a seventh character";
    // Without this the six characters already there would keep out the next ones.
    box("callsignBox")->clear();
    EXPECT_EQ(typeInto("callsignBox", "ab-1"), QStringLiteral("AB-1"));
}

TEST_F(ControlRulesInTheWindow, BlanksAtTheEndsGoAtOnceBlanksInsideStay)
{
    EXPECT_EQ(typeInto("callsignBox", "ab "), QStringLiteral("AB"));
    QLineEdit *edit = box("callsignBox");
    // Puts the blank between A and B, where it is not at an end and so stays.
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key_Space);
    EXPECT_EQ(edit->text(), QStringLiteral("A B"));
    w->setText(Field::Callsign, QStringLiteral("  NOC   "));
    EXPECT_EQ(edit->text(), QStringLiteral("NOC"));
    w->setText(Field::LowSpeed, QStringLiteral(" 5\t"));
    EXPECT_EQ(box("lowSpeedBox")->text(), QStringLiteral("5\t")) << "only the blank is trimmed";
}

TEST_F(ControlRulesInTheWindow, DigitFieldsTakeDigitsAndBackspaceOnly)
{
    EXPECT_EQ(typeInto("lowSpeedBox", "1a2"), QStringLiteral("12"));
    EXPECT_EQ(typeInto("lowSpeedBox", "-. "), QStringLiteral("12"));
    // Return leaves "12" alone and Backspace takes the 2, so the "234" typed next gives "123" and
    // loses its 4.
    QTest::keyClick(box("lowSpeedBox"), Qt::Key_Return);
    QTest::keyClick(box("lowSpeedBox"), Qt::Key_Backspace);
    EXPECT_EQ(box("lowSpeedBox")->text(), QStringLiteral("1"));
    EXPECT_EQ(typeInto("lowSpeedBox", "234"), QStringLiteral("123")) << "a fourth digit";
    EXPECT_EQ(typeInto("delayTimeBox", "12345"), QStringLiteral("1234")) << "a fifth digit";
}

TEST_F(ControlRulesInTheWindow, DigiEnableSwitchesTheAliasList)
{
    clickCheck("digiEnableCheck");
    EXPECT_EQ(w->state(Field::DigiEnable), 1);
    EXPECT_TRUE(w->isEnabled(Field::DigiAlias));
    clickCheck("digiEnableCheck");
    EXPECT_FALSE(w->isEnabled(Field::DigiAlias));
    w->setState(Field::DigiEnable, 1);
    EXPECT_TRUE(w->isEnabled(Field::DigiAlias));
    w->setState(Field::DigiEnable, 2);
    EXPECT_FALSE(w->isEnabled(Field::DigiAlias)) << "greyed counts as not checked";
}

TEST_F(ControlRulesInTheWindow, SettingACheckBoxToItsValueRunsNoRule)
{
    w->setState(Field::DigiEnable, 1);
    // Puts the list at odds with the checked box: had the second, unchanged setState run the rule,
    // the list would be enabled again.
    w->setEnabled(Field::DigiAlias, false);
    w->setState(Field::DigiEnable, 1);
    EXPECT_FALSE(w->isEnabled(Field::DigiAlias));
}

TEST_F(ControlRulesInTheWindow, VirtualGpsSwitchesWhatAFixedPositionReplaces)
{
    w->setText(Field::TransMode, QStringLiteral("Smart"));
    // The starting states are chosen to show a change: the delay must come on, while one
    // smart-beaconing field off and one on would betray a rule that set them all alike.
    w->setEnabled(Field::DelayTime, false);
    w->setEnabled(Field::LowSpeed, false);
    w->setEnabled(Field::SlowRate, true);
    clickCheck("virtualGpsCheck");
    for (Field f : {Field::VirtualGpsPosition, Field::DelayTime})
        EXPECT_TRUE(w->isEnabled(f)) << fieldRow(f).name;
    for (Field f : {Field::SymbolCode, Field::StatusText, Field::TransMode, Field::MicE,
                    Field::AutoOff, Field::SymbolTable})
        EXPECT_FALSE(w->isEnabled(f)) << fieldRow(f).name;
    EXPECT_FALSE(w->isEnabled(Field::LowSpeed)) << "smart-beaconing fields keep their state";
    EXPECT_TRUE(w->isEnabled(Field::SlowRate));

    clickCheck("virtualGpsCheck");
    EXPECT_FALSE(w->isEnabled(Field::DelayTime)) << "the trans mode is still Smart";
    EXPECT_FALSE(w->isEnabled(Field::VirtualGpsPosition));
    for (Field f : {Field::SymbolCode, Field::StatusText, Field::TransMode, Field::MicE,
                    Field::AutoOff, Field::SymbolTable})
        EXPECT_TRUE(w->isEnabled(f)) << fieldRow(f).name;

    for (const char *mode : {"Manual", "Auto", "Manual+Auto"}) {
        w->setText(Field::TransMode, QLatin1String(mode));
        // Off beforehand, so that only the switching of Virtual GPS can account for the delay
        // being enabled at the end.
        w->setEnabled(Field::DelayTime, false);
        w->setState(Field::VirtualGps, 1);
        w->setState(Field::VirtualGps, 0);
        EXPECT_TRUE(w->isEnabled(Field::DelayTime)) << mode;
    }
}

TEST_F(ControlRulesInTheWindow, APickOfTheTransModeSwitchesDelayAndSmartBeaconing)
{
    auto *list = find<QComboBox>("transModeList");
    w->setText(Field::TransMode, QStringLiteral("Smart"));
    EXPECT_TRUE(w->isEnabled(Field::DelayTime)) << "setting the text is no pick";

    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(w->text(Field::TransMode), QStringLiteral("Smart+Manual"));
    EXPECT_FALSE(w->isEnabled(Field::DelayTime));
    for (Field f : SmartFields)
        EXPECT_TRUE(w->isEnabled(f)) << fieldRow(f).name;

    // Moves the list to the row above Manual+Auto without running the rule, so the smart-beaconing
    // fields are still enabled when the Down key makes the pick.
    w->setText(Field::TransMode, QStringLiteral("Auto"));
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(w->text(Field::TransMode), QStringLiteral("Manual+Auto"));
    EXPECT_TRUE(w->isEnabled(Field::DelayTime));
    for (Field f : SmartFields)
        EXPECT_FALSE(w->isEnabled(f)) << fieldRow(f).name;
}

TEST_F(ControlRulesInTheWindow, TheTitleLineLightsUpUnderThePointerUntilItCrossesTheBackground)
{
    auto *title = find<QLabel>("titleLine");
    // Colour and underline are read as a pair, so each check fails if either one alone is wrong.
    auto look = [&] {
        return std::make_pair(title->palette().color(QPalette::WindowText),
                              title->font().underline());
    };
    const QColor before = look().first;

    QTest::mouseMove(title, QPoint(20, 5));
    EXPECT_EQ(look(), std::make_pair(QColor(0, 0, 255), true));
    // Two pixels inside the parent's right edge: off the title itself, yet not on the window's
    // background, so the highlight stays.
    QTest::mouseMove(title->parentWidget(), QPoint(title->parentWidget()->width() - 2, 2));
    EXPECT_EQ(look(), std::make_pair(QColor(0, 0, 255), true)) << "onto its own frame";
    QTest::mouseMove(w, QPoint(w->width() - 3, 300)); // the bare background at the right edge
    EXPECT_EQ(look(), std::make_pair(QColor(0, 0, 0), false));
    EXPECT_NE(before, QColor(0, 0, 255));
}

} // namespace
