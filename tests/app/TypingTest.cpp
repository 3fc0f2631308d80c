#include "FieldTable.h"
#include "ListBox.h"
#include "WindowFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>

using namespace rq817;
using namespace rq817::test;

namespace {

// Focus moves only in an active window; leaving a box is part of what is tested.
class TypingInTheWindow : public ActiveWindowTest
{
protected:
    // Puts the keyboard focus where the user would: a click into the box.
    void clickInto(QWidget *widget)
    {
        auto *list = qobject_cast<QComboBox *>(widget);
        QWidget *target = list && list->lineEdit() ? list->lineEdit() : widget;
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
        ASSERT_TRUE(widget->hasFocus()) << qPrintable(widget->objectName());
    }

    // Presses a key in a text box n times.
    static void press(QLineEdit *box, Qt::Key key, int n = 1, Qt::KeyboardModifiers mods = {})
    {
        for (int i = 0; i < n; ++i)
            QTest::keyClick(box, key, mods);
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
    {"mapFixLonList", "-4"},    {"mapFixLatList", "-1"},     {"pttDelayList", "1"},
    {"ssidList", "1"},          {"digiAliasList", "wide1"},  {"transModeList", "smart"},
    {"transModeList", "Smart"}, {"transModeList", "Manual"}, {"portBox", "com4"},
};

// How the user ends typing into a list: none of these is a pick.
enum class Ending { Tab, ClickElsewhere, Enter };
const char *const EndingNames[] = {"Tab", "a click elsewhere", "Enter"};

TEST_F(TypingInTheWindow, ListTextStaysAsTypedAndLeavingOrEnterIsNoPick)
{
    w->addPortItem(QStringLiteral("COM4"), {});
    w->setEnabled(Field::DigiAlias, true);
    auto *elsewhere = find<QLineEdit>("statusTextBox");
    for (const TypedCase &c : TypedIntoLists) {
        for (Ending ending : {Ending::Tab, Ending::ClickElsewhere, Ending::Enter}) {
            SCOPED_TRACE(std::string(c.control) + " \"" + c.keys + "\" then " +
                         EndingNames[int(ending)]);
            auto *list = find<ListBox>(c.control);
            if (const FieldRow *row = rowOfControl(QLatin1String(c.control)))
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
    auto *list = find<QComboBox>("transModeList");
    clickInto(list);
    for (const ArrowCase &c : cases) {
        // QTest::toString hands over a string allocated with new[].
        const std::unique_ptr<char[]> key(QTest::toString(c.key));
        SCOPED_TRACE(key.get() + std::string(" from ") + c.from);
        w->setText(Field::TransMode, QLatin1String(c.from));
        enableDelayAndSmartFields();
        QTest::keyClick(list, c.key);
        ASSERT_EQ(w->text(Field::TransMode), QLatin1String(c.to));
        expectTransModeRuleRan();
    }
}

TEST_F(TypingInTheWindow, APickInTheOpenTransModeListRunsTheRule)
{
    auto *list = find<QComboBox>("transModeList");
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

// The alias box's narrower text, in the box and in its open list, which gets it when it
// first opens.
TEST_F(TypingInTheWindow, TheAliasListIsNarrowerInTheBoxAndWhenOpen)
{
    auto *alias = find<QComboBox>("digiAliasList");
    auto *callsign = find<QLineEdit>("callsignBox");
    ASSERT_NE(alias->lineEdit(), nullptr);
    const int narrower = alias->lineEdit()->font().pixelSize();
    EXPECT_LT(narrower, callsign->font().pixelSize());
    w->setEnabled(Field::DigiAlias, true);
    clickInto(alias);
    QTest::keyClick(alias, Qt::Key_F4);
    ASSERT_TRUE(alias->view()->isVisible());
    EXPECT_EQ(alias->view()->font().pixelSize(), narrower);
    QTest::keyClick(alias->view(), Qt::Key_Escape);
}

TEST_F(TypingInTheWindow, AMouseClickInTheOpenTransModeListIsAPick)
{
    auto *list = find<QComboBox>("transModeList");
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

struct OverLongCase
{
    Field field;
    QString text; // longer than the box takes from the user
    char key;     // a key the box's filter lets through
};

// The program shows a reply whole, however long; the user may shorten it, not lengthen it.
TEST_F(TypingInTheWindow, AnOverLongTextTheProgramSetTakesNoMoreFromTheUser)
{
    const OverLongCase cases[] = {
        {Field::DelayTime, QStringLiteral("00150"), '7'},
        {Field::StatusText, QStringLiteral("RQ817 ").repeated(7) + QStringLiteral("RQ817"), 'X'},
        {Field::Callsign, QStringLiteral("N0CALL-1"), 'A'},
    };
    for (const OverLongCase &c : cases) {
        const FieldRow &row = fieldRow(c.field);
        SCOPED_TRACE(row.name);
        auto *box = find<QLineEdit>(row.field);
        w->setText(c.field, c.text);
        ASSERT_EQ(box->text(), c.text) << "shown whole";
        ASSERT_GT(box->text().size(), row.maxLength);

        clickInto(box);
        QTest::keyClick(box, c.key);
        press(box, Qt::Key_End);
        QTest::keyClick(box, c.key);
        press(box, Qt::Key_Left, 1, Qt::ShiftModifier);
        QTest::keyClick(box, c.key); // in place of the last character: still too long
        EXPECT_EQ(box->text(), c.text);

        press(box, Qt::Key_End);
        press(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), c.text.chopped(1));
        press(box, Qt::Key_Home);
        press(box, Qt::Key_Delete);
        EXPECT_EQ(box->text(), c.text.mid(1, c.text.size() - 2));

        // The reply again, shortened to the maximum: full, so still nothing more.
        w->setText(c.field, c.text);
        press(box, Qt::Key_End);
        press(box, Qt::Key_Backspace, c.text.size() - row.maxLength);
        const QString full = box->text();
        ASSERT_EQ(full.size(), row.maxLength);
        QTest::keyClick(box, c.key);
        EXPECT_EQ(box->text(), full);
        press(box, Qt::Key_Backspace);
        QTest::keyClick(box, c.key);
        EXPECT_EQ(box->text(), full.chopped(1) + QLatin1Char(c.key)) << "typing works again";
    }
}

TEST_F(TypingInTheWindow, PastingIntoAnOverLongTextIsRefusedCuttingShortensIt)
{
    auto *status = find<QLineEdit>("statusTextBox");
    const QString reply = QStringLiteral("0123456789").repeated(4) + QStringLiteral("abcdefg");
    w->setText(Field::StatusText, reply);
    clickInto(status);

    QApplication::clipboard()->setText(QStringLiteral("P"));
    QTest::keyClick(status, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(status->text(), reply);
    QTest::keyClick(status, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("P").repeated(41));
    QTest::keyClick(status, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(status->text(), reply) << "a paste that is too long itself";

    press(status, Qt::Key_End);
    press(status, Qt::Key_Left, 3, Qt::ShiftModifier);
    QTest::keyClick(status, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(status->text(), reply.chopped(3));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("efg"));

    QTest::keyClick(status, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("P"));
    QTest::keyClick(status, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(status->text(), QStringLiteral("P")) << "a paste over all of it fits";
}

// Only a read greys a check box; the user's clicks take it to checked or unchecked.
TEST_F(TypingInTheWindow, AClickNeverLeavesACheckBoxGreyed)
{
    for (Field f : {Field::DigiEnable, Field::AutoOff}) {
        SCOPED_TRACE(fieldRow(f).name);
        auto *check = find<QCheckBox>(f);
        auto click = [&] {
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        };
        w->setState(f, 2);
        w->setEnabled(f, true);
        ASSERT_EQ(check->checkState(), Qt::PartiallyChecked);

        int before = 2;
        for (int n = 1; n <= 4; ++n) {
            click();
            const int now = w->state(f);
            EXPECT_NE(now, 2) << "click " << n;
            EXPECT_NE(now, before) << "click " << n;
            if (f == Field::DigiEnable) {
                EXPECT_EQ(w->isEnabled(Field::DigiAlias), now == 1) << "click " << n;
            }
            before = now;
        }

        w->setState(f, 2);
        EXPECT_EQ(check->checkState(), Qt::PartiallyChecked) << "a read greys it again";
        QTest::keyClick(check, Qt::Key_Space);
        EXPECT_NE(w->state(f), 2) << "the space bar is a click";
        click();
        EXPECT_NE(w->state(f), 2);
    }
}

} // namespace

namespace {

// The keys every text box has work in the boxes whose filter drops what is no digit:
// select all, copy, cut and paste, words with Ctrl, selecting with Shift, and the
// window's undo.
TEST_F(TypingInTheWindow, TheEditingKeysWorkInADigitBox)
{
    auto *delay = find<QLineEdit>("delayTimeBox");
    QTest::keyClick(w, Qt::Key_D, Qt::ControlModifier); // Load Default
    const QString factory = delay->text();
    ASSERT_EQ(factory, QStringLiteral("0015"));
    clickInto(delay);

    QTest::keyClick(delay, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(delay->selectedText(), factory);
    QTest::keyClick(delay, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), factory);
    QTest::keyClick(delay, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(delay->text(), QString());
    QTest::keyClicks(delay, QStringLiteral("12"));
    QTest::keyClick(delay, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(delay->text(), QStringLiteral("12")) << "six digits in a box of four";
    press(delay, Qt::Key_Backspace, 2);
    QTest::keyClick(delay, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(delay->text(), factory);

    QTest::keyClick(delay, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(delay->cursorPosition(), 0);
    press(delay, Qt::Key_Right, 2, Qt::ShiftModifier);
    EXPECT_EQ(delay->selectedText(), QStringLiteral("00"));
    QTest::keyClick(delay, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(delay->selectedText(), factory);
    QTest::keyClicks(delay, QStringLiteral("6a- .0"));
    EXPECT_EQ(delay->text(), QStringLiteral("60")) << "typing is filtered as ever";

    QTest::keyClick(delay, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(delay->text(), factory) << "the window's undo";
    QTest::keyClick(delay, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(delay->text(), QStringLiteral("60"));
}

struct PasteCase
{
    const char *control;
    const char *before; // the box's text, all of it selected when `overAll`
    bool overAll;
    const char *pasted;
    const char *after; // nullptr: refused, the text stays
};

// A paste takes what typing the same characters would leave, or nothing, and never
// a character typing could not give.
const PasteCase Pastes[] = {
    {"lowSpeedBox", "", false, " 12\n", "12"},             // a copied line's ends go
    {"lowSpeedBox", "", false, "12ab", nullptr},           // no letters in a digit box
    {"lowSpeedBox", "", false, "1,5", nullptr},            // nor 15 for one and a half
    {"lowSpeedBox", "", false, "1 2", nullptr},            // nor a space inside
    {"lowSpeedBox", "1", false, "234", nullptr},           // four digits in a box of three
    {"lowSpeedBox", "123", true, "45", "45"},              // over the selection
    {"delayTimeBox", "0015", true, "0030", "0030"},        // Delay Time(s) takes four
    {"callsignBox", "", false, "n0call", "N0CALL"},        // capitals, as typing makes them
    {"callsignBox", "", false, "n0call-9", nullptr},       // seven characters in a box of six
    {"callsignBox", "", false, " ab1 ", "AB1"},            // the callsign's end blanks go
    {"commentTextBox", "", false, "Mobile\tQTH", nullptr}, // a tab cannot be typed
    {"commentTextBox", "", false, "On the road\r\n", "On the road"},
    // The two boxes whose context menu the window extends.
    {"frequencyBox", "", false, "144.8000 MHz", nullptr}, // twelve characters in a box of eight
    {"frequencyBox", "", false, "144.8000\n", "144.8000"},
    {"symbolCodeBox", "", false, ">>", nullptr}, // the symbol is one character
};

enum class PasteBy { CtrlV, ShiftInsert, ContextMenu };
const char *const PasteByNames[] = {"Ctrl+V", "Shift+Insert", "the context menu"};

TEST_F(TypingInTheWindow, APasteTakesWhatTypingWouldOrNothingAndSaysWhy)
{
    for (const PasteCase &c : Pastes) {
        for (PasteBy by : {PasteBy::CtrlV, PasteBy::ShiftInsert, PasteBy::ContextMenu}) {
            SCOPED_TRACE(std::string(c.control) + " \"" + c.pasted + "\" by " +
                         PasteByNames[int(by)]);
            const FieldRow *row = rowOfControl(QLatin1String(c.control));
            ASSERT_TRUE(row);
            auto *box = find<QLineEdit>(c.control);
            w->setText(row->field, QLatin1String(c.before));
            w->setStatus({});
            clickInto(box);
            if (c.overAll)
                box->selectAll();
            else
                box->end(false);
            QApplication::clipboard()->setText(QLatin1String(c.pasted));

            if (by == PasteBy::CtrlV) {
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            } else if (by == PasteBy::ShiftInsert) {
                QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
            } else {
                QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(4, 4),
                                          box->mapToGlobal(QPoint(4, 4)));
                QApplication::sendEvent(box, &request);
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                ASSERT_TRUE(menu);
                QAction *paste = nullptr;
                for (QAction *a : menu->actions()) {
                    if (a->objectName() == QLatin1String("edit-paste"))
                        paste = a;
                }
                ASSERT_TRUE(paste);
                EXPECT_TRUE(paste->isEnabled());
                menu->hide();
                paste->trigger();
            }

            if (c.after) {
                EXPECT_EQ(box->text(), QLatin1String(c.after));
                EXPECT_TRUE(w->status().isEmpty()) << qPrintable(w->status());
            } else {
                EXPECT_EQ(box->text(), QLatin1String(c.before));
                EXPECT_TRUE(w->status().startsWith(
                    QStringLiteral("Nothing was pasted: %1 takes ").arg(box->accessibleName())))
                    << qPrintable(w->status());
                EXPECT_EQ(QToolTip::text(), w->status()) << "said beside the box too";
            }
        }
    }
}

// A drop from another program is a paste; an input method's text is typing.
TEST_F(TypingInTheWindow, ADropOrAnInputMethodPutsInWhatTypingWould)
{
    auto *delay = find<QLineEdit>("delayTimeBox");
    const auto drop = [delay](const char *text) {
        QMimeData data;
        data.setText(QLatin1String(text));
        const QPoint at(2, delay->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(delay, &enter);
        QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(delay, &event);
    };
    drop("30 s");
    EXPECT_EQ(delay->text(), QString());
    EXPECT_EQ(w->status(), QStringLiteral("Nothing was pasted: Delay Time(s) takes digits only."));
    drop(" 30\n");
    EXPECT_EQ(delay->text(), QStringLiteral("30"));

    clickInto(delay);
    delay->end(false);
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("4x5"));
    QApplication::sendEvent(delay, &composed);
    EXPECT_EQ(delay->text(), QStringLiteral("3045"));
}

TEST_F(TypingInTheWindow, APasteIsAHandEditThatUndoTakesBack)
{
    auto *delay = find<QLineEdit>("delayTimeBox");
    clickInto(delay);
    QApplication::clipboard()->setText(QStringLiteral("0030"));
    QTest::keyClick(delay, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(delay->text(), QStringLiteral("0030"));
    EXPECT_TRUE(w->isWindowModified());
    QTest::keyClick(delay, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(delay->text(), QString());
    EXPECT_FALSE(w->isWindowModified());

    QApplication::clipboard()->setText(QStringLiteral("30 s"));
    QTest::keyClick(delay, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->status(), QStringLiteral("Nothing was pasted: Delay Time(s) takes digits only."));
    EXPECT_FALSE(w->isWindowModified());
}

} // namespace
