#include "FieldTable.h"
#include "ListBox.h"
#include "WindowFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace rq817;
using namespace rq817::test;

namespace {

class TypingInTheWindow : public ::testing::Test, public WindowFixture
{
protected:
    MainWindow *w = nullptr;

    void SetUp() override
    {
        w = &open();
        // Focus moves only in an active window; leaving a box is part of what is tested.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    // Puts the keyboard focus where the user would: a click into the box.
    void clickInto(QWidget *widget)
    {
        auto *list = qobject_cast<QComboBox *>(widget);
        QWidget *target = list && list->lineEdit() ? list->lineEdit() : widget;
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
        ASSERT_TRUE(widget->hasFocus()) << qPrintable(widget->objectName());
    }

    // Delay Time and the smart-beaconing fields all enabled: a state the trans-mode rule
    // never leaves, so any run of it shows.
    void enableDelayAndSmartFields()
    {
        w->setEnabled(Field::DelayTime, true);
        for (Field f : SmartBeaconingFields)
            w->setEnabled(f, true);
    }

    bool delayAndSmartFieldsAllEnabled() const
    {
        bool all = w->isEnabled(Field::DelayTime);
        for (Field f : SmartBeaconingFields)
            all = all && w->isEnabled(f);
        return all;
    }

    // What the trans-mode rule leaves for the mode shown.
    void expectTransModeRuleRan()
    {
        const bool smart = isSmartTransMode(w->text(Field::TransMode));
        EXPECT_EQ(w->isEnabled(Field::DelayTime), !smart);
        for (Field f : SmartBeaconingFields)
            EXPECT_EQ(w->isEnabled(f), smart) << fieldRow(f).name;
    }
};

struct TypedCase
{
    const char *control;
    const char *keys;
};

// Texts Qt's own completion completed ("-4" to "-45") or recased ("com4" to "COM4"), and
// texts equal to an item, which Qt took for a choice when the box was left.
const TypedCase TypedIntoLists[] = {
    {"Combo6", "-4"},    {"Combo4", "-1"},     {"Combo2", "1"},
    {"Combo5", "1"},     {"Combo8", "wide1"},  {"Combo3", "smart"},
    {"Combo3", "Smart"}, {"Combo3", "Manual"}, {"CmbCommPort", "com4"},
};

// How the user ends typing into a list: none of these is a pick.
enum class Ending { Tab, ClickElsewhere, Enter };
const char *const EndingNames[] = {"Tab", "a click elsewhere", "Enter"};

TEST_F(TypingInTheWindow, ListTextStaysAsTypedAndLeavingOrEnterIsNoPick)
{
    w->addPortItem(QStringLiteral("COM4"));
    w->setEnabled(Field::DigiAlias, true);
    auto *elsewhere = find<QLineEdit>("Text6");
    for (const TypedCase &c : TypedIntoLists) {
        for (Ending ending : {Ending::Tab, Ending::ClickElsewhere, Ending::Enter}) {
            SCOPED_TRACE(std::string(c.control) + " \"" + c.keys + "\" then " +
                         EndingNames[int(ending)]);
            auto *list = find<ListBox>(c.control);
            if (const FieldRow *row = rowByControl(QLatin1String(c.control)))
                w->setText(row->field, {}); // no item chosen
            else
                list->setCurrentIndex(-1);
            enableDelayAndSmartFields();
            QSignalSpy picks(list, &ListBox::picked);
            const QString typed = QLatin1String(c.keys);

            clickInto(list);
            QTest::keyClicks(list, typed);
            EXPECT_EQ(list->currentText(), typed);
            if (ending == Ending::Tab) {
                QTest::keyClick(list, Qt::Key_Tab);
                EXPECT_FALSE(list->hasFocus()) << "Tab leaves the box";
            } else if (ending == Ending::ClickElsewhere) {
                clickInto(elsewhere);
            } else {
                QTest::keyClick(list, Qt::Key_Return);
            }
            EXPECT_EQ(list->currentText(), typed);
            EXPECT_EQ(picks.count(), 0);
            EXPECT_TRUE(delayAndSmartFieldsAllEnabled()) << "no trans-mode rule ran";
        }
    }
}

struct ArrowCase
{
    Qt::Key key;
    const char *from;
    const char *to;
};

TEST_F(TypingInTheWindow, ArrowKeysOnTheClosedTransModeListArePicks)
{
    const ArrowCase cases[] = {
        {Qt::Key_Down, "Auto", "Manual+Auto"}, {Qt::Key_PageDown, "Manual+Auto", "Smart"},
        {Qt::Key_Up, "Smart+Manual", "Smart"}, {Qt::Key_PageUp, "Smart", "Manual+Auto"},
        {Qt::Key_Down, "smart", "Manual"}, // a text that is no item
    };
    auto *list = find<QComboBox>("Combo3");
    clickInto(list);
    for (const ArrowCase &c : cases) {
        SCOPED_TRACE(QTest::toString(c.key) + std::string(" from ") + c.from);
        w->setText(Field::TransMode, QLatin1String(c.from));
        enableDelayAndSmartFields();
        QTest::keyClick(list, c.key);
        ASSERT_EQ(w->text(Field::TransMode), QLatin1String(c.to));
        expectTransModeRuleRan();
    }
}

TEST_F(TypingInTheWindow, APickInTheOpenTransModeListRunsTheRule)
{
    auto *list = find<QComboBox>("Combo3");
    QAbstractItemView *popup = list->view();
    clickInto(list);

    w->setText(Field::TransMode, QStringLiteral("Auto"));
    enableDelayAndSmartFields();
    QTest::keyClick(list, Qt::Key_F4);
    ASSERT_TRUE(popup->isVisible());
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    ASSERT_EQ(w->text(Field::TransMode), QStringLiteral("Smart"));
    expectTransModeRuleRan();

    // The item already shown, picked again, is a pick too.
    enableDelayAndSmartFields();
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(popup->isVisible());
    QTest::keyClick(popup, Qt::Key_Enter);
    ASSERT_EQ(w->text(Field::TransMode), QStringLiteral("Smart"));
    expectTransModeRuleRan();
}

TEST_F(TypingInTheWindow, AMouseClickInTheOpenTransModeListIsAPick)
{
    auto *list = find<QComboBox>("Combo3");
    w->setText(Field::TransMode, QStringLiteral("Manual"));
    enableDelayAndSmartFields();
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(list->width() - 4, list->height() / 2));
    QAbstractItemView *popup = list->view();
    ASSERT_TRUE(popup->isVisible());
    const QPoint item = popup->visualRect(popup->model()->index(4, 0)).center();
    QTest::mouseMove(popup->viewport(), item);
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, item);
    ASSERT_EQ(w->text(Field::TransMode), QStringLiteral("Smart+Manual"));
    expectTransModeRuleRan();
}

} // namespace
