// The APRS tools of the window: the symbol picker, the frequencies by region and the
// line of notes, used with the keyboard and the mouse as a user would.
#include "AprsSymbols.h"
#include "SymbolPicker.h"
#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace rq817;
using namespace rq817::test;

namespace {

QLineEdit *searchBox(QWidget *picker)
{
    return picker->findChild<QLineEdit *>(QStringLiteral("SymbolSearch"));
}

QLineEdit *overlayBox(QWidget *picker)
{
    return picker->findChild<QLineEdit *>(QStringLiteral("SymbolOverlay"));
}

// Acts on the picker once it is up; a picker the steps leave open is cancelled, so
// that a failing test ends.
void whenPickerOpens(std::function<void(SymbolPicker &)> steps)
{
    auto *poll = new QTimer;
    auto deadline = std::make_shared<QDeadlineTimer>(5000);
    QObject::connect(poll, &QTimer::timeout, [poll, deadline, steps = std::move(steps)] {
        auto *picker = qobject_cast<SymbolPicker *>(QApplication::activeModalWidget());
        if (!picker && !deadline->hasExpired())
            return;
        poll->stop();
        poll->deleteLater();
        if (!picker) {
            ADD_FAILURE() << "no symbol picker opened";
            return;
        }
        steps(*picker);
        if (picker->isVisible())
            picker->reject();
    });
    poll->start(5);
}

// Lets the window run until `done`, for what it does after a menu has closed.
template <typename Condition> bool waitUntil(Condition done)
{
    for (QDeadlineTimer deadline(5000); !done() && !deadline.hasExpired();)
        QTest::qWait(5);
    return done();
}

void pressEnter(QWidget *widget)
{
    QTest::keyClick(widget, Qt::Key_Return);
}

// The menu a right click, or the context menu key, on `widget` opens.
QMenu *openContextMenu(QWidget *widget)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, widget->rect().center(),
                            widget->mapToGlobal(widget->rect().center()));
    QApplication::sendEvent(widget, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

QAction *actionNamed(const QMenu *menu, const QString &beginning)
{
    for (QAction *action : menu->actions()) {
        if (action->text().startsWith(beginning))
            return action;
    }
    return nullptr;
}

AprsSymbol symbol(char table, char code)
{
    return *symbolFor(QLatin1Char(table), QLatin1Char(code));
}

TEST(SymbolPickerDialog, FiltersByNameAndByCodeAndMovesWithTheArrowKeys)
{
    SymbolPicker picker(symbol('/', '>'));
    picker.show();
    QApplication::setActiveWindow(&picker);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&picker));
    ASSERT_EQ(picker.chosen()->text(), QStringLiteral("/>")) << "starts at the current symbol";
    EXPECT_EQ(picker.shownCount(), 188);

    QTest::keyClicks(searchBox(&picker), QStringLiteral("HOUSE"));
    EXPECT_EQ(picker.shownCount(), findSymbols({QStringLiteral("house")}).size());
    EXPECT_EQ(picker.chosen()->text(), QStringLiteral("/-")) << "the current one was filtered out";
    QTest::keyClick(searchBox(&picker), Qt::Key_Down);
    EXPECT_EQ(picker.chosen()->text(), QStringLiteral("\\-"));
    EXPECT_TRUE(searchBox(&picker)->hasFocus()) << "typing goes on filtering";

    // A code alone and a table with its code; their case counts.
    searchBox(&picker)->clear();
    QTest::keyClicks(searchBox(&picker), QStringLiteral("/k"));
    EXPECT_EQ(picker.shownCount(), 1);
    EXPECT_EQ(picker.chosen()->name, QStringLiteral("truck"));
    // Nothing matches: Enter picks nothing and the picker stays.
    searchBox(&picker)->clear();
    QTest::keyClicks(searchBox(&picker), QStringLiteral("zeppelin"));
    EXPECT_EQ(picker.shownCount(), 0);
    EXPECT_FALSE(picker.chosen().has_value());
    pressEnter(searchBox(&picker));
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.result(), QDialog::Rejected);
}

// The count of symbols shown, as the picker always said it in English.
TEST(SymbolPickerDialog, SaysHowManySymbolsMatch)
{
    SymbolPicker picker(symbol('/', '>'));
    picker.show();
    const auto said = [&picker] {
        for (QLabel *label : picker.findChildren<QLabel *>()) {
            static const QRegularExpression count(QStringLiteral("^[0-9]+ symbol"));
            if (count.match(label->text()).hasMatch())
                return label->text();
        }
        return QString();
    };
    EXPECT_EQ(said(), QStringLiteral("188 symbols"));
    const struct
    {
        const char *search;
        const char *english;
    } cases[] = {{"/k", "1 symbol matches"}, {"boat", "2 symbols match"}};
    for (const auto &c : cases) {
        searchBox(&picker)->clear();
        QTest::keyClicks(searchBox(&picker), QLatin1String(c.search));
        EXPECT_EQ(said(), QLatin1String(c.english)) << c.search;
    }
}

TEST(SymbolPickerDialog, AnOverlaySymbolIsTheAlternateSymbolWithItsOverlay)
{
    std::optional<AprsSymbol> picked;
    whenPickerOpens([](SymbolPicker &picker) {
        EXPECT_EQ(overlayBox(&picker)->text(), QStringLiteral("S"));
        EXPECT_TRUE(overlayBox(&picker)->isEnabled());
        // A lower-case letter stands for its capital.
        overlayBox(&picker)->clear();
        QTest::keyClick(overlayBox(&picker), Qt::Key_X, Qt::NoModifier);
        EXPECT_EQ(overlayBox(&picker)->text(), QStringLiteral("X"));
        // The overlay's own meaning, where the overlay list gives one, is shown beside it.
        const QLabel *note = overlayBox(&picker)->parentWidget()->findChild<QLabel *>(
            QStringLiteral("SymbolOverlayNote"));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text(), QStringLiteral("X#: experimental digipeater"));
        pressEnter(overlayBox(&picker));
    });
    picked = chooseSymbol(nullptr, symbol('S', '#'));
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->text(), QStringLiteral("X#"));
    EXPECT_EQ(picked->name, symbol('X', '#').name);

    // The primary table takes no overlay: what was typed is not kept.
    whenPickerOpens([](SymbolPicker &picker) {
        QTest::keyClicks(overlayBox(&picker), QStringLiteral("7"));
        QTest::keyClicks(searchBox(&picker), QStringLiteral("/#"));
        EXPECT_FALSE(overlayBox(&picker)->isEnabled());
        pressEnter(searchBox(&picker));
    });
    picked = chooseSymbol(nullptr, symbol('\\', '#'));
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->text(), QStringLiteral("/#"));

    // Esc leaves the symbol alone.
    whenPickerOpens([](SymbolPicker &picker) {
        QTest::keyClicks(searchBox(&picker), QStringLiteral("car"));
        QTest::keyClick(searchBox(&picker), Qt::Key_Escape);
    });
    EXPECT_FALSE(chooseSymbol(nullptr, symbol('/', '>')).has_value());
}

class AprsTools : public ActiveWindowTest
{
protected:
    void SetUp() override
    {
        ActiveWindowTest::SetUp();
        QTest::mouseClick(find<QPushButton>("loadDefaultButton"), Qt::LeftButton); // factory values
    }

    QPushButton *pickerButton() const { return find<QPushButton>("symbolButton"); }
    QLabel *notes() const { return find<QLabel>("aprsNotesLine"); }
    QLineEdit *frequencyBox() const { return find<QLineEdit>("frequencyBox"); }
    // The window is active again once the picker has gone, as a window manager makes
    // it; the offscreen platform leaves no window active.
    void reactivate()
    {
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    void pressSymbolKey()
    {
        QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
        reactivate();
    }
    // Picks the first symbol `search` finds, by the keyboard.
    void pickByKeys(const QString &search)
    {
        whenPickerOpens([search](SymbolPicker &picker) {
            QTest::keyClicks(searchBox(&picker), search);
            pressEnter(searchBox(&picker));
        });
        pressSymbolKey();
    }
    void typeFrequency(const QString &text)
    {
        frequencyBox()->setFocus();
        frequencyBox()->selectAll();
        QTest::keyClicks(frequencyBox(), text);
    }
};

// The boxes are named by their captions; in English as the window always said it.
TEST_F(AprsTools, BoxesThatNameNoSymbolSaySo)
{
    auto *overlay = find<QLineEdit>("symbolCodeBox");
    overlay->setFocus();
    overlay->selectAll();
    QTest::keyClick(overlay, Qt::Key_Delete);
    EXPECT_EQ(pickerButton()->accessibleDescription(),
              QStringLiteral("The Symbol and Overlay boxes name no APRS symbol."));
}

TEST_F(AprsTools, APickSetsBothBoxesAsAHandEditThatUndoTakesBack)
{
    EXPECT_EQ(pickerButton()->text(), QStringLiteral("Car (/>)..."));
    EXPECT_TRUE(pickerButton()->toolTip().contains(QStringLiteral("car (/>)")));
    EXPECT_FALSE(w->isWindowModified());

    pickByKeys(QStringLiteral("special vehicle"));
    EXPECT_EQ(w->text(Field::SymbolTable), QStringLiteral("\\"));
    EXPECT_EQ(w->text(Field::SymbolCode), QStringLiteral("k"));
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_TRUE(pickerButton()->text().endsWith(QStringLiteral(" (\\k)...")))
        << pickerButton()->text().toStdString();
    for (const char *box : {"symbolTableList", "symbolCodeBox"}) {
        EXPECT_TRUE(find<QWidget>(box)->toolTip().contains(QStringLiteral("SUV")));
        EXPECT_TRUE(find<QWidget>(box)->accessibleDescription().contains(QStringLiteral("(\\k)")));
    }

    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->text(Field::SymbolTable), QStringLiteral("/"));
    EXPECT_EQ(w->text(Field::SymbolCode), QStringLiteral(">"));
    EXPECT_EQ(pickerButton()->text(), QStringLiteral("Car (/>)..."));
    EXPECT_FALSE(w->isWindowModified());

    // The button opens the same picker, and the caption follows the Overlay box typed.
    whenPickerOpens([](SymbolPicker &picker) {
        EXPECT_EQ(picker.chosen()->text(), QStringLiteral("/>"));
        QTest::keyClicks(searchBox(&picker), QStringLiteral("/k"));
        pressEnter(searchBox(&picker));
    });
    QTest::mouseClick(pickerButton(), Qt::LeftButton);
    reactivate();
    EXPECT_EQ(pickerButton()->text(), QStringLiteral("Truck (/k)..."));
    auto *codeBox = find<QLineEdit>("symbolCodeBox");
    codeBox->setFocus();
    codeBox->selectAll();
    QTest::keyClicks(codeBox, QStringLiteral("b"));
    EXPECT_EQ(pickerButton()->text(), QStringLiteral("Bicycle (/b)..."));
    EXPECT_TRUE(pickerButton()->accessibleDescription().contains(QStringLiteral("bicycle")));
}

TEST_F(AprsTools, TheSymbolBoxTakesNoOverlayAndThePickerSaysSo)
{
    whenPickerOpens([](SymbolPicker &picker) {
        QTest::keyClicks(searchBox(&picker), QStringLiteral("\\#"));
        EXPECT_FALSE(overlayBox(&picker)->isEnabled());
        const auto labels = picker.findChildren<QLabel *>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QLabel *l) {
            return l->text().contains(QStringLiteral("no overlay can be set"));
        }));
        pressEnter(searchBox(&picker));
    });
    pressSymbolKey();
    EXPECT_EQ(w->text(Field::SymbolTable), QStringLiteral("\\"));
    EXPECT_EQ(w->text(Field::SymbolCode), QStringLiteral("#"));
}

TEST_F(AprsTools, ThePickerIsOfferedByTheSymbolBoxesAndOnlyWhileTheyCanBeChanged)
{
    for (const char *box : {"symbolTableList", "symbolCodeBox"}) {
        QMenu *menu = openContextMenu(find<QWidget>(box));
        ASSERT_TRUE(menu) << box;
        QAction *pick = actionNamed(menu, QStringLiteral("Choose Symbol by Name"));
        ASSERT_TRUE(pick) << box;
        menu->close();
        // Chosen from the menu, it opens the picker once the menu has gone.
        whenPickerOpens([](SymbolPicker &picker) {
            QTest::keyClicks(searchBox(&picker), QStringLiteral("/O"));
            pressEnter(searchBox(&picker));
        });
        pick->trigger();
        EXPECT_TRUE(waitUntil([this] { return w->text(Field::SymbolCode) == "O"; }));
        reactivate();
        QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(w->text(Field::SymbolCode), QStringLiteral(">"));
    }

    // A fixed position sends its own symbol: the boxes are off, and so is the picker.
    QTest::mouseClick(find<QCheckBox>("virtualGpsCheck"), Qt::LeftButton, {},
                      find<QCheckBox>("virtualGpsCheck")->rect().center());
    EXPECT_FALSE(pickerButton()->isEnabled());
    pressSymbolKey();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(AprsTools, TheFrequencyBoxOffersTheAprsFrequenciesByRegion)
{
    QMenu *menu = openContextMenu(frequencyBox());
    ASSERT_TRUE(menu);
    QAction *submenu = actionNamed(menu, QStringLiteral("APRS frequencies"));
    ASSERT_TRUE(submenu && submenu->menu());
    QAction *brazil = actionNamed(submenu->menu(), QStringLiteral("145.570 MHz \u2014 Brazil"));
    ASSERT_TRUE(brazil);
    EXPECT_TRUE(actionNamed(submenu->menu(), QStringLiteral("144.640 MHz"))->isChecked())
        << "the frequency shown is ticked";
    brazil->trigger();
    menu->close();
    EXPECT_EQ(w->text(Field::Frequency), QStringLiteral("145.5700"));
    EXPECT_TRUE(w->isWindowModified());

    // By the keyboard: Alt+Down on the box, then the second region.
    frequencyBox()->setFocus();
    QTest::keyClick(frequencyBox(), Qt::Key_Down, Qt::AltModifier);
    auto *keyMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_TRUE(keyMenu);
    QTest::keyClick(keyMenu, Qt::Key_Down);
    QTest::keyClick(keyMenu, Qt::Key_Down);
    QTest::keyClick(keyMenu, Qt::Key_Return);
    EXPECT_EQ(w->text(Field::Frequency), QStringLiteral("144.8000"));

    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->text(Field::Frequency), QStringLiteral("145.5700"));

    // From anywhere in the window, Ctrl+Shift+F; Esc changes nothing.
    find<QLineEdit>("callsignBox")->setFocus();
    QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    keyMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_TRUE(keyMenu);
    EXPECT_EQ(keyMenu->title(), QStringLiteral("APRS frequencies"));
    QTest::keyClick(keyMenu, Qt::Key_Escape);
    EXPECT_EQ(w->text(Field::Frequency), QStringLiteral("145.5700"));
    EXPECT_TRUE(frequencyBox()->hasFocus());
}

TEST_F(AprsTools, TheNotesLineNamesWhatIsUnusualAndClearsWhenItIsMadeUsual)
{
    EXPECT_EQ(notes()->text(), QString()) << "the factory values are usual";

    typeFrequency(QStringLiteral("146.0000"));
    EXPECT_TRUE(notes()->text().startsWith(QStringLiteral("Frequency 146.0000 MHz")))
        << notes()->text().toStdString();
    EXPECT_TRUE(notes()->toolTip().startsWith(notes()->accessibleDescription()));
    // A click on the note takes the keyboard to the value it is about.
    find<QLineEdit>("callsignBox")->setFocus();
    QTest::mouseClick(notes(), Qt::LeftButton);
    EXPECT_TRUE(frequencyBox()->hasFocus());
    typeFrequency(QStringLiteral("144.8000"));
    EXPECT_EQ(notes()->text(), QString());

    // A balloon with a mobile's SSID and path: two notes, all of them in the tooltip
    // and told to a screen reader.
    pickByKeys(QStringLiteral("/O"));
    const QString all = notes()->accessibleDescription();
    EXPECT_TRUE(all.contains(QStringLiteral("SSID -9"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Digi Path WIDE1-1 WIDE2-1"))) << all.toStdString();
    EXPECT_FALSE(notes()->text().isEmpty());
    EXPECT_LE(notes()->heightForWidth(notes()->width()), notes()->height()) << "fits its room";

    auto *ssid = find<QComboBox>("ssidList");
    ssid->setFocus();
    ssid->lineEdit()->selectAll();
    QTest::keyClicks(ssid, QStringLiteral("11"));
    EXPECT_FALSE(notes()->accessibleDescription().contains(QStringLiteral("SSID")));
    EXPECT_TRUE(notes()->accessibleDescription().contains(QStringLiteral("Digi Path")));
}

// With Virtual GPS on the notes speak of the symbol the tracker sends, the fixed
// position's: the factory's is a repeater, which takes the car's place.
TEST_F(AprsTools, TheNotesSpeakOfTheSymbolVirtualGpsSends)
{
    EXPECT_EQ(notes()->text(), QString());
    QTest::mouseClick(find<QCheckBox>("virtualGpsCheck"), Qt::LeftButton);
    const QString all = notes()->accessibleDescription();
    EXPECT_TRUE(all.contains(QStringLiteral("sends the fixed position's symbol /r (repeater), not "
                                            "the Symbol box's /> (car)")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("marks a repeater"))) << all.toStdString();
    // A click goes to the fixed position, where the symbol sent is set.
    QTest::mouseClick(notes(), Qt::LeftButton);
    EXPECT_TRUE(find<QLineEdit>("virtualGpsPositionBox")->hasFocus());

    QTest::mouseClick(find<QCheckBox>("virtualGpsCheck"), Qt::LeftButton);
    EXPECT_EQ(notes()->text(), QString());
}

} // namespace
