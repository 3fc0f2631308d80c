// The position editor: opened from the window, fed coordinates in every form and
// locators, its mistakes named, its text put into the box as a hand edit, and its
// texts read alike by another decoder (direwolf's decode_aprs).
#include "PositionEditor.h"
#include "AprsPosition.h"
#include "AprsSymbols.h"
#include "PhgWords.h"
#include "TypedCoordinates.h"
#include "WindowFixture.h"
#include "WorldMap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <gtest/gtest.h>
#include <random>

using namespace rq817;
using namespace rq817::test;

namespace {

// Checks a dialog that turns typed coordinates, a locator, a symbol and PHG figures into one
// position text, and reads such a text back into its fields. Tests on the window fixture open it
// with the main window's button and follow the text into the window's box; the others build the
// dialog alone from a starting text, a limit of 27 characters and an optional symbol picker.
// Helpers find its parts by object name and work them mostly with simulated keys and clicks. Two
// random tests gather the texts made, hand them to decode_aprs in one run and pair answers with
// texts by their order.
const QString FactoryText = QStringLiteral("!3035.00N/11417.00ErPHG1010");

// Typed over a box's text, as a user selects it and types.
void typeInto(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    // keyClicks sends one key event per character, so an empty string would send nothing and leave
    // the old text standing, merely selected. Delete removes the selection instead, which is how
    // the tests empty a box.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

// On its box, where a click lands whatever the width of its caption.
void clickCheck(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Looks a part up by both object name and widget type. A miss is recorded with EXPECT, since
// ASSERT cannot be used in a function that returns a value, and null is handed back; callers use
// the result at once, so renaming a part in the dialog means changing the names here.
template <typename T> T *part(const QWidget *editor, const char *name)
{
    T *found = editor->findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QString resultOf(const PositionEditor *editor)
{
    return part<QLineEdit>(editor, "PositionText")->text();
}

// isVisible is true only when the label and the windows around it are shown. A test that builds
// the editor alone must therefore call show() before asking; otherwise the answer is empty
// whatever the label says, and e->mistake() is the one to use.
QString mistakeShown(const PositionEditor *editor)
{
    const QLabel *line = part<QLabel>(editor, "PositionMistake");
    return line->isVisible() ? line->text() : QString();
}

bool okEnabled(const PositionEditor *editor)
{
    return editor->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled();
}

// Starts each test with the factory values loaded, so the window's position box holds FactoryText
// and the virtual GPS box is off. The tests count on both: the first click on that box turns it
// on, and undo is expected to lead back to FactoryText.
class PositionEditorInWindow : public ActiveWindowTest
{
protected:
    void SetUp() override
    {
        // The override replaces the base class's SetUp, so that one has to be called here, and
        // before the button is looked up and clicked.
        ActiveWindowTest::SetUp();
        QTest::mouseClick(find<QPushButton>("loadDefaultButton"), Qt::LeftButton); // factory values
    }
    QPushButton *button() const { return find<QPushButton>("positionButton"); }
    // The one open: a closed one goes at the next turn of the event loop.
    PositionEditor *editor() const
    {
        for (PositionEditor *e : w->findChildren<PositionEditor *>()) {
            if (e->isVisible())
                return e;
        }
        // Null is an answer the tests use: comparing with it shows that no editor is open. typeIn
        // does not check for it, so it may be called only while an editor is visible.
        return nullptr;
    }
    // A click toggles the box and does not set it: a second call turns it off again. Tests that
    // open the editor several times call this once and then click the position button themselves.
    void useVirtualGps() { QTest::mouseClick(find<QCheckBox>("virtualGpsCheck"), Qt::LeftButton); }
    PositionEditor *openEditor()
    {
        useVirtualGps();
        QTest::mouseClick(button(), Qt::LeftButton);
        // The click returns while the dialog is still open, so a test can go on typing into it
        // from the same function. Opening it in a way that waits for the dialog to close would
        // hang every test that uses this.
        PositionEditor *opened = editor();
        EXPECT_NE(opened, nullptr);
        return opened;
    }
    void typeIn(const char *name, const QString &text)
    {
        typeInto(part<QLineEdit>(editor(), name), text);
    }
};

} // namespace

// The button and its shortcut have to agree. The key is tried first while the position box is
// disabled, where it must open nothing, and again once the box is enabled; without the first try,
// a shortcut that ignores the box's state would pass.
TEST_F(PositionEditorInWindow, TheButtonAndKeyWorkWhileThePositionBoxIs)
{
    EXPECT_EQ(button()->text(), QStringLiteral("Position..."));
    EXPECT_FALSE(w->isEnabled(Field::VirtualGpsPosition));
    EXPECT_FALSE(button()->isEnabled());
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editor(), nullptr);

    useVirtualGps();
    EXPECT_TRUE(button()->isEnabled());
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(editor()->isVisible());
    editor()->reject();
    QApplication::processEvents();

    // Locked while a read or write runs, as the box is.
    w->setSettingsLocked(true);
    EXPECT_FALSE(button()->isEnabled());
    w->setSettingsLocked(false);
    EXPECT_TRUE(button()->isEnabled());

    useVirtualGps(); // off again
    EXPECT_FALSE(button()->isEnabled());
}

// The factory text read into the fields makes the same text again.
TEST_F(PositionEditorInWindow, TheBoxTextIsReadIntoTheFields)
{
    PositionEditor *e = openEditor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(part<QLineEdit>(e, "Latitude")->text(), QStringLiteral("30° 35.00' N"));
    EXPECT_EQ(part<QLineEdit>(e, "Longitude")->text(), QStringLiteral("114° 17.00' E"));
    // A border case: each last letter spans 2.5' of latitude, and 35.00' / 2.5' is exactly 14, the
    // letter o counting from a = 0. A latitude that came out a hair too small in floating point
    // would give n instead.
    EXPECT_EQ(part<QLineEdit>(e, "Locator")->text(), QStringLiteral("OM70do"));
    EXPECT_EQ(part<QLineEdit>(e, "SymbolTable")->text(), QStringLiteral("/"));
    EXPECT_EQ(part<QLineEdit>(e, "SymbolCode")->text(), QStringLiteral("r"));
    EXPECT_EQ(part<QLabel>(e, "SymbolName")->text(),
              symbolFor(QLatin1Char('/'), QLatin1Char('r'))->name);
    EXPECT_TRUE(part<QCheckBox>(e, "WithPhg")->isChecked());
    // The four digits of PHG1010 are codes, not figures: power is the square of its digit (1 gives
    // 1 W), height is 10 ft doubled as often as its digit says (0 gives 10 ft), gain is the digit
    // itself, and direction 0 is omni.
    EXPECT_EQ(part<QSpinBox>(e, "PhgPower")->value(), 1);
    EXPECT_EQ(part<QSpinBox>(e, "PhgHeight")->value(), 10);
    EXPECT_EQ(part<QComboBox>(e, "PhgHeightUnit")->currentText(), QStringLiteral("ft"));
    EXPECT_EQ(part<QSpinBox>(e, "PhgGain")->value(), 1);
    EXPECT_EQ(part<QComboBox>(e, "PhgDirection")->currentText(), QStringLiteral("Omni"));
    EXPECT_FALSE(part<QCheckBox>(e, "Messaging")->isChecked());
    EXPECT_EQ(part<QComboBox>(e, "Ambiguity")->currentIndex(), 0);
    EXPECT_EQ(resultOf(e), FactoryText);
    EXPECT_EQ(e->mistake(), QString());
    EXPECT_TRUE(okEnabled(e));
    ASSERT_TRUE(part<WorldMap>(e, "WorldMap")->point());
    EXPECT_NEAR(part<WorldMap>(e, "WorldMap")->point()->latitude, 30 + 35.0 / 60, 1e-9);
}

TEST_F(PositionEditorInWindow, EveryFormOfCoordinatesMakesTheText)
{
    struct Case
    {
        const char *latitude, *longitude, *text;
    };
    // Hemisphere comes from a sign or from a letter before or after the number; plain decimal
    // degrees may go without, and zero counts as north and east. Whatever the form, the text holds
    // degrees and minutes to two decimals: 30.5833 has .5833 x 60 = 34.998, sent as 35.00, and 51
    // minutes 36 seconds become 51.60. The last row is the edge of the range, which is still
    // allowed.
    const Case cases[] = {
        {"30.5833", "114.2833", "!3035.00N/11417.00ErPHG1010"},
        {"-33 51.60", "151 12.60 E", "!3351.60S/15112.60ErPHG1010"},
        {"33 51.6S", "151 12.6E", "!3351.60S/15112.60ErPHG1010"},
        {"52.5N", "13.4W", "!5230.00N/01324.00WrPHG1010"},
        {"N48 12.30", "W016 22.50", "!4812.30N/01622.50WrPHG1010"},
        {"-33 51 36", "151 12 36E", "!3351.60S/15112.60ErPHG1010"},
        {"0", "0", "!0000.00N/00000.00ErPHG1010"},
        {"90", "-180", "!9000.00N/18000.00WrPHG1010"},
    };
    PositionEditor *e = openEditor();
    ASSERT_NE(e, nullptr);
    for (const Case &c : cases) {
        typeIn("Latitude", QLatin1String(c.latitude));
        typeIn("Longitude", QLatin1String(c.longitude));
        EXPECT_EQ(resultOf(e), QLatin1String(c.text))
            << c.latitude << " " << c.longitude << ": " << e->mistake().toStdString();
        // The locator follows what was typed.
        const auto point = parseCoordinates(QLatin1String(c.latitude) + QStringLiteral(", ") +
                                            QLatin1String(c.longitude));
        // std::get throws if the joined pair did not parse, which ends the test at that row. The
        // reference points into the variant above, so both have to live in the same pass of the
        // loop.
        const auto &p = std::get<Coordinates>(point);
        EXPECT_EQ(part<QLineEdit>(e, "Locator")->text(), locatorFor(p.latitude, p.longitude, 6));
    }
}

TEST_F(PositionEditorInWindow, ALocatorPlacesThePositionAtItsCentre)
{
    struct Case
    {
        const char *locator, *text, *latitude, *longitude;
    };
    // The centre of JO62qm, worked out: J and O give 0° E and 50° N, 6 and 2 add 12° and 2°, q (16
    // x 5') and m (12 x 2.5') add 80' and 30', and half a square adds 2.5' and 1.25'. That makes
    // 13° 22.50' E and 52° 31.25' N. Four characters stop at a square of 2° by 1°, so OL72 lands
    // half of that in, at 115° and 22° 30'. Letter case makes no difference.
    const Case cases[] = {
        {"JO62qm", "!5231.25N/01322.50ErPHG1010", "52° 31.25' N", "13° 22.50' E"},
        {"jo62QM", "!5231.25N/01322.50ErPHG1010", "52° 31.25' N", "13° 22.50' E"},
        {"OL72", "!2230.00N/11500.00ErPHG1010", "22° 30.00' N", "115° 00.00' E"},
        {"FF46", "!3330.00S/07100.00WrPHG1010", "33° 30.00' S", "71° 00.00' W"},
    };
    PositionEditor *e = openEditor();
    ASSERT_NE(e, nullptr);
    for (const Case &c : cases) {
        typeIn("Locator", QLatin1String(c.locator));
        EXPECT_EQ(resultOf(e), QLatin1String(c.text)) << c.locator;
        EXPECT_EQ(part<QLineEdit>(e, "Latitude")->text(), QString::fromUtf8(c.latitude));
        EXPECT_EQ(part<QLineEdit>(e, "Longitude")->text(), QString::fromUtf8(c.longitude));
    }
}

// A whole position typed into one box fills both once typing is done; Enter then
// puts the text in the window's box.
TEST_F(PositionEditorInWindow, AWholePositionInOneBoxFillsBoth)
{
    struct Case
    {
        const char *box, *typed, *text;
    };
    // The rows build on each other, since each editor opens with the text the row before left in
    // the window. "52,52" sets only the latitude and keeps the 13° 22.50' that JO62qm gave;
    // "-13,405" then keeps that new latitude. Reordering or dropping a row changes what later rows
    // must expect.
    const Case cases[] = {
        {"Latitude", "52.52, 13.405", "!5231.20N/01324.30ErPHG1010"},
        {"Longitude", "-33 51.6, 151 12.6E", "!3351.60S/15112.60ErPHG1010"},
        {"Latitude", "JO62qm", "!5231.25N/01322.50ErPHG1010"},
        // A comma between digits is a decimal comma; a semicolon separates a pair.
        {"Latitude", "52,52", "!5231.20N/01322.50ErPHG1010"},
        {"Longitude", "-13,405", "!5231.20N/01324.30WrPHG1010"},
        {"Latitude", "52,52; 13,405", "!5231.20N/01324.30ErPHG1010"},
    };
    useVirtualGps();
    for (const Case &c : cases) {
        QTest::mouseClick(button(), Qt::LeftButton);
        ASSERT_NE(editor(), nullptr);
        typeIn(c.box, QLatin1String(c.typed));
        // Return both ends the typing, which is when a pair is split over the two boxes, and
        // accepts the dialog. That is why every pass clicks the button again for a fresh editor.
        QTest::keyClick(part<QLineEdit>(editor(), c.box), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(w->text(Field::VirtualGpsPosition), QLatin1String(c.text)) << c.typed;
        EXPECT_EQ(editor(), nullptr) << c.typed;
    }
}

TEST_F(PositionEditorInWindow, EachMistakeIsNamedUnderTheFieldsAndHoldsOk)
{
    struct Case
    {
        const char *field, *typed, *words;
    };
    // Each row spoils one field and gives words its message must contain. Degrees with minutes
    // need a hemisphere, unlike decimal degrees alone. "52.52,13.40" is not taken as a pair,
    // because its comma stands between digits and so reads as a decimal mark.
    const Case cases[] = {
        {"Latitude", "30 61.00 N", "minutes go up to 59"},
        {"Latitude", "91", "over 90 degrees"},
        {"Latitude", "30 35.00", "no hemisphere"},
        {"Latitude", "", "Type a latitude"},
        {"Latitude", "30.5x", "no hemisphere letter"},
        {"Latitude", "52.52,13.40", "a comma between digits is a decimal comma"},
        {"Longitude", "181", "over 180 degrees"},
        {"Longitude", "114.28 N", "no hemisphere for a longitude"},
        {"Locator", "JO6", "locator"},
        {"Locator", "ZZ00", "'Z'"},
        {"SymbolTable", "?", "The symbol table '?' is none of /"},
        {"SymbolTable", "", "The symbol table is missing"},
        {"SymbolCode", "", "The symbol code is missing"},
    };
    PositionEditor *e = openEditor();
    ASSERT_NE(e, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.typed + "'");
        typeIn(c.field, QString::fromUtf8(c.typed));
        EXPECT_TRUE(mistakeShown(e).contains(QString::fromUtf8(c.words)))
            << mistakeShown(e).toStdString();
        // While a mistake stands, both the editor's text() and the line that shows the result are
        // empty, so the last good text cannot be taken for the current one.
        EXPECT_EQ(e->text(), QString());
        EXPECT_EQ(resultOf(e), QString());
        EXPECT_FALSE(okEnabled(e));
        // No locator of the coordinates before the mistake stands beside it.
        if (QLatin1String(c.field).startsWith(QLatin1String("L")) &&
            QLatin1String(c.field) != QLatin1String("Locator")) {
            // The name Locator begins with L too, and is left out of this check because its own
            // box holds the faulty text that was just typed.
            EXPECT_EQ(part<QLineEdit>(e, "Locator")->text(), QString());
        }
        // Put right again, the mistake goes.
        if (QLatin1String(c.field) == QLatin1String("Locator"))
            typeIn("Locator", QStringLiteral("OM70do"));
        // The coordinates are typed after the locator on purpose. OM70do moves the position to the
        // centre of its square, 30° 36.25' N, and only typing 30 35.00 N afterwards brings
        // FactoryText back. Resetting all the fields also makes each row independent of the one
        // before.
        typeIn("Latitude", QStringLiteral("30 35.00 N"));
        typeIn("Longitude", QStringLiteral("114 17.00 E"));
        typeIn("SymbolTable", QStringLiteral("/"));
        typeIn("SymbolCode", QStringLiteral("r"));
        EXPECT_EQ(mistakeShown(e), QString());
        EXPECT_EQ(resultOf(e), FactoryText);
        EXPECT_TRUE(okEnabled(e));
    }
}

// A box text that is no position is named, and any change makes a new one.
TEST(PositionEditor, ABoxTextThatIsNoPositionIsNamed)
{
    struct Case
    {
        const char *text, *words;
    };
    // The first text stops after 18 characters, before the E and the symbol code; a position
    // without an extension takes 20. The next two have the full length but hold 61 minutes and 91
    // degrees.
    const Case cases[] = {
        {"!3035.00N/11417.00", "Too short"},
        {"!3061.00N/11417.00ErPHG1010", "minutes over 59"},
        {"!9135.00N/11417.00ErPHG1010", "over 90 degrees"},
        {"!3035.00X/11417.00ErPHG1010", ""},
        {"3035.00N/11417.00ErPHG1010", ""},
    };
    for (const Case &c : cases) {
        const QString text = QLatin1String(c.text);
        SCOPED_TRACE(c.text);
        PositionEditor e(text, 27, {});
        e.show();
        const auto error = parsePosition(text);
        ASSERT_TRUE(std::holds_alternative<QString>(error));
        EXPECT_TRUE(std::get<QString>(error).contains(QLatin1String(c.words)));
        EXPECT_TRUE(mistakeShown(&e).contains(text));
        EXPECT_TRUE(mistakeShown(&e).contains(std::get<QString>(error)))
            << mistakeShown(&e).toStdString();
        EXPECT_FALSE(okEnabled(&e));
        // OM70do covers 30° 35' to 37.5' N and 114° 15' to 20' E, so its centre gives 3036.25N and
        // 11417.50E. Nothing of the unreadable text is carried over: the new one has no PHG, even
        // where the old one ended in PHG1010.
        typeInto(part<QLineEdit>(&e, "Locator"), QStringLiteral("OM70do"));
        EXPECT_EQ(mistakeShown(&e), QString());
        // The symbol is the usual one, as none was read.
        EXPECT_EQ(e.text(), QStringLiteral("!3036.25N/11417.50E>"));
    }
}

// What the fields do not show, another extension or a comment, stays as it was
// whatever the coordinates become; a PHG of no direction (9) stays too.
TEST(PositionEditor, WhatFollowsTheSymbolIsKept)
{
    struct Case
    {
        const char *text, *afterSymbol, *atJO62;
    };
    // Each row gives the starting text, what the box for the rest must show, and the text once
    // JO62 moves it to 52° 30' N 13° E. PHG has fields of its own, so that box stays empty for it.
    // A blanked last digit is carried over to the new coordinates: 4903.5 with a blank leads to
    // 5230.0 with a blank, in latitude and longitude alike.
    const Case cases[] = {
        {"=4903.50N/07201.75W#RNG0050", "RNG0050", "=5230.00N/01300.00E#RNG0050"},
        {"!4903.50N/07201.75W>088/036", "088/036", "!5230.00N/01300.00E>088/036"},
        {"!4903.50N/07201.75W-Home", "Home", "!5230.00N/01300.00E-Home"},
        {"!4903.50N/07201.75W-PHG1019", "", "!5230.00N/01300.00E-PHG1019"},
        {"=4903.50N/07201.75W-PHG5132", "", "=5230.00N/01300.00E-PHG5132"},
        {"!4903.5 N/07201.7 W>.../...", ".../...", "!5230.0 N/01300.0 E>.../..."},
        // Until something changes, even a longitude left unblanked stays as it was.
        {"!4903.5 N/07201.75W>", "", "!5230.0 N/01300.0 E>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        PositionEditor e(QLatin1String(c.text), 27, {});
        e.show();
        EXPECT_EQ(e.mistake(), QString());
        EXPECT_EQ(e.text(), QLatin1String(c.text));
        EXPECT_EQ(part<QLineEdit>(&e, "AfterSymbol")->text(), QLatin1String(c.afterSymbol));
        typeInto(part<QLineEdit>(&e, "Locator"), QStringLiteral("JO62"));
        EXPECT_EQ(e.text(), QLatin1String(c.atJO62)) << e.mistake().toStdString();
    }

    PositionEditor undefined(QStringLiteral("!4903.50N/07201.75W-PHG1019"), 27, {});
    // This editor is not shown, which is enough for reading a combo box's data and a label's text;
    // only checks of visibility need show().
    EXPECT_EQ(part<QComboBox>(&undefined, "PhgDirection")->currentData().toInt(), PhgNoDirection);
    EXPECT_TRUE(
        part<QLabel>(&undefined, "PhgSent")->text().contains(QLatin1String("direction undefined")));
}

// A position carries one extension: PHG beside another is a mistake, a comment is not.
TEST(PositionEditor, PhgAndAnotherExtensionAreAMistake)
{
    PositionEditor e(QStringLiteral("!4903.50N/07201.75W>088/036"), 27, {});
    e.show();
    EXPECT_TRUE(
        part<QLabel>(&e, "PositionDecoded")->text().contains(QString::fromUtf8("course 88°")));
    clickCheck(part<QCheckBox>(&e, "WithPhg"));
    EXPECT_TRUE(mistakeShown(&e).contains(QLatin1String("begins with the extension 088/036")))
        << mistakeShown(&e).toStdString();
    EXPECT_FALSE(okEnabled(&e));
    typeInto(part<QLineEdit>(&e, "AfterSymbol"), QString());
    // Up to the symbol code a position takes 20 characters and PHG1000 takes 7, which fills the
    // limit of 27 exactly. Adding "Hi" makes 29, the number the message has to name. With PHG off
    // again the same comment fits, at 22.
    EXPECT_EQ(e.text(), QStringLiteral("!4903.50N/07201.75W>PHG1000"));
    // With a comment as well, too long for the box: named, not cut.
    typeInto(part<QLineEdit>(&e, "AfterSymbol"), QStringLiteral("Hi"));
    EXPECT_TRUE(mistakeShown(&e).contains(QLatin1String("29 characters")))
        << mistakeShown(&e).toStdString();
    clickCheck(part<QCheckBox>(&e, "WithPhg"));
    EXPECT_EQ(e.text(), QStringLiteral("!4903.50N/07201.75W>Hi"));
    EXPECT_TRUE(
        part<QLabel>(&e, "PositionDecoded")->text().contains(QLatin1String("comment \"Hi\"")));
}

TEST_F(PositionEditorInWindow, OkPutsTheTextInTheBoxAsAHandEdit)
{
    w->setState(Field::VirtualGps, 1); // as a file or a read would, no hand edit
    ASSERT_TRUE(button()->isEnabled());
    // Confirms that setState left the window unmodified. Without this, the modified flag checked
    // after OK could not be put down to the editor's text.
    EXPECT_FALSE(w->isWindowModified());
    QTest::mouseClick(button(), Qt::LeftButton);
    PositionEditor *e = editor();
    ASSERT_NE(e, nullptr);
    typeIn("Locator", QStringLiteral("JO62qm"));
    clickCheck(part<QCheckBox>(e, "Messaging"));
    typeIn("SymbolCode", QStringLiteral(">"));
    const QString made = QStringLiteral("=5231.25N/01322.50E>PHG1010");
    // Each of the three edits shows in the result: the locator in the coordinates, the messaging
    // box in the first character (! becomes =), and the typed code in place of r. The PHG was not
    // touched and stays.
    EXPECT_EQ(resultOf(e), made);
    QTest::mouseClick(e->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(w->text(Field::VirtualGpsPosition), made);
    EXPECT_TRUE(w->isWindowModified());

    // Undone as one step; Cancel changes nothing.
    w->undo();
    EXPECT_EQ(w->text(Field::VirtualGpsPosition), FactoryText);
    w->setState(Field::VirtualGps, 1); // the values undo went back to had it off
    QTest::mouseClick(button(), Qt::LeftButton);
    ASSERT_NE(editor(), nullptr);
    typeIn("Locator", QStringLiteral("OL72"));
    editor()->reject();
    QApplication::processEvents();
    EXPECT_EQ(w->text(Field::VirtualGpsPosition), FactoryText);
}

TEST_F(PositionEditorInWindow, PhgFromWattsMetresAndADirection)
{
    PositionEditor *e = openEditor();
    ASSERT_NE(e, nullptr);
    part<QComboBox>(e, "PhgHeightUnit")->setCurrentIndex(0); // metres: 10 ft shows as 3 m
    EXPECT_EQ(part<QSpinBox>(e, "PhgHeight")->value(), 3);
    // Changing the unit must not change what is sent. 10 ft is 3.05 m and shows as 3; read back,
    // that is 9.84 ft, which still has to be coded as 10 ft.
    EXPECT_EQ(resultOf(e), FactoryText);
    part<QSpinBox>(e, "PhgPower")->setValue(25);
    part<QSpinBox>(e, "PhgHeight")->setValue(12); // 39 ft: sent as 40
    part<QSpinBox>(e, "PhgGain")->setValue(3);
    part<QComboBox>(e, "PhgDirection")->setCurrentText(QStringLiteral("NE"));
    // 25 W is 5 squared, so 5. 12 m is 39.4 ft, nearest to 40, which is 10 doubled twice, so 2.
    // Gain is sent as 3, and NE is 45°, the first step of 45, so 1.
    EXPECT_EQ(resultOf(e), QStringLiteral("!3035.00N/11417.00ErPHG5231"));
    const QString sent = part<QLabel>(e, "PhgSent")->text();
    // The figures the codes stand for, as rq817ctl show words them: 39 ft goes as 40.
    EXPECT_EQ(sent, QStringLiteral("Sent as PHG5231: %1.").arg(phgWords({25, 40, 3, 45})));
    EXPECT_TRUE(sent.contains(QStringLiteral("25 W, 40 ft (12 m)"))) << sent.toStdString();

    clickCheck(part<QCheckBox>(e, "WithPhg"));
    EXPECT_EQ(resultOf(e), QStringLiteral("!3035.00N/11417.00Er"));
    EXPECT_FALSE(part<QSpinBox>(e, "PhgPower")->isEnabled());
}

TEST_F(PositionEditorInWindow, AClickOnTheMapMovesThePosition)
{
    PositionEditor *e = openEditor();
    ASSERT_NE(e, nullptr);
    auto *map = part<WorldMap>(e, "WorldMap");
    // pixelOf is given latitude first, then longitude. Rounding to a whole pixel shifts the point
    // a little, hence the tolerance of one degree below.
    QTest::mouseClick(map, Qt::LeftButton, {}, map->pixelOf({-34, 18.5}).toPoint());
    const auto typed =
        parseCoordinates(part<QLineEdit>(e, "Latitude")->text() + QStringLiteral(", ") +
                         part<QLineEdit>(e, "Longitude")->text());
    ASSERT_TRUE(std::holds_alternative<Coordinates>(typed));
    EXPECT_NEAR(std::get<Coordinates>(typed).latitude, -34, 1);
    EXPECT_NEAR(std::get<Coordinates>(typed).longitude, 18.5, 1);
    // Matches the south letter, the symbol table / that follows it, and the leading zero of a
    // longitude written with three digits of degrees, 018.
    EXPECT_TRUE(resultOf(e).contains(QLatin1String("S/0")));
    EXPECT_TRUE(map->accessibleDescription().contains(QString::fromUtf8("° S")));
}

namespace {

// What decode_aprs makes of each text, one packet each: the latitude and longitude
// in degrees, and the rest of its words.
struct Decoded
{
    double latitude, longitude;
    QString words;
};

// Runs the decoder once for all the texts, each wrapped as a packet line with a made-up sender. A
// packet whose answer the pattern does not match adds no entry, and the entries after it move up,
// so callers must compare the sizes before they pair entries with texts by index.
std::vector<Decoded> decodeAprs(const QStringList &texts)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/decode_aprs"), {});
    EXPECT_TRUE(process.waitForStarted(10000));
    for (const QString &text : texts)
        process.write("N0CALL>APRS:" + text.toLatin1() + "\n");
    // Closing the input tells the decoder that no more packets follow, so that it ends by itself;
    // left open, the wait below would run into its time limit.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000));
    // Its words come coloured for a terminal.
    const QString out = QString::fromLatin1(process.readAllStandardOutput())
                            .remove(QRegularExpression(QStringLiteral("\x1b\\[[0-9;]*[A-Za-z]")));
    std::vector<Decoded> decoded;
    // Matches two lines together: the line of words just above the coordinates (group 1), then
    // hemisphere, degrees and minutes for latitude (2 to 4) and longitude (5 to 7). The dot stops
    // at a line end, so group 1 is one line only. "N 30 35.00, E 114 17.00" would become 30.5833
    // and 114.2833; S and W turn the sign.
    const QRegularExpression line(
        QStringLiteral("^(.*)\\n([NS]) (\\d+) ([\\d.]+), ([EW]) (\\d+) ([\\d.]+)(?:, .*)?$"),
        QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        const double lat = m.captured(3).toDouble() + m.captured(4).toDouble() / 60;
        const double lon = m.captured(6).toDouble() + m.captured(7).toDouble() / 60;
        decoded.push_back({m.captured(2) == QLatin1String("S") ? -lat : lat,
                           m.captured(5) == QLatin1String("W") ? -lon : lon, m.captured(1)});
    }
    return decoded;
}

bool haveDecodeAprs()
{
    return QFileInfo(QStringLiteral("/usr/bin/decode_aprs")).isExecutable();
}

// Indexed by degrees / 45, so 0 is omni and north is 360, at index 8. A PHG of undefined direction
// has no entry here, and the random texts do not make one.
const char *const DirectionWords[] = {"omni", "NE", "E", "SE", "S", "SW", "W", "NW", "N"};

} // namespace

// Random texts read into the fields come out the same, and decode_aprs reads the
// position the fields hold.
TEST(PositionEditor, RandomTextsRoundTripAndDecodeAlike)
{
    if (!haveDecodeAprs())
        GTEST_SKIP() << "decode_aprs (from direwolf) is not installed";
    // The fixed seed repeats the same draws from run to run, so a failing text can be met again.
    // Adding or removing a call to random() changes every text after it.
    std::mt19937 random(817);
    auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const QVector<AprsSymbol> &symbols = aprsSymbols();
    QStringList texts;
    std::vector<Coordinates> shown;
    // Within this test the name hides the function phgWords; the list keeps one entry per text,
    // empty where there is no PHG, so that its indexes match those of texts.
    QStringList phgWords;
    for (int i = 0; i < 60; ++i) {
        AprsPosition p;
        p.latitude = uniform(-90, 90);
        p.longitude = uniform(-180, 180);
        const AprsSymbol &s = symbols[int(random() % symbols.size())];
        p.table = s.table;
        p.code = s.code;
        if (i % 7 == 3) // an overlay on the alternate table
            p.table = QLatin1Char("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[random() % 36]);
        p.ambiguity = i % 5 == 0 ? int(random() % 5) : 0;
        p.messaging = random() % 2;
        Phg phg;
        if (i % 3 != 0) {
            // The power is a product of two digits, such as 2 x 3 = 6, and often no square, so
            // phgText cannot always send it exactly. For that reason the words expected later are
            // built from what the editor's boxes show, not from this value.
            phg = {int(1 + random() % 9) * int(1 + random() % 9), 10 << (random() % 10),
                   int(random() % 10), int(random() % 9) * 45};
            p.extension = phgText(phg);
        } else if (i % 4 == 0) { // another extension or a comment, which the text keeps
            const int n = int(random() % 360);
            const QString others[] = {QStringLiteral("%1/%2")
                                          .arg(n, 3, 10, QLatin1Char('0'))
                                          .arg(n % 200, 3, 10, QLatin1Char('0')),
                                      QStringLiteral("RNG%1").arg(n, 4, 10, QLatin1Char('0')),
                                      QStringLiteral("Hi %1").arg(n)};
            const QString &other = others[random() % 3];
            (extensionKindAt(other) == ExtensionKind::None ? p.comment : p.extension) = other;
        }
        const QString text = positionText(p);
        SCOPED_TRACE(text.toStdString());
        PositionEditor e(text, 27, {});
        ASSERT_EQ(e.mistake(), QString());
        EXPECT_EQ(e.text(), text);
        texts << text;
        // The coordinates to compare come from the fields, not from p: the text holds only
        // hundredths of a minute, and fewer digits with ambiguity, so p is finer than anything the
        // decoder can see.
        const auto lat = parseLatitude(part<QLineEdit>(&e, "Latitude")->text());
        const auto lon = parseLongitude(part<QLineEdit>(&e, "Longitude")->text());
        ASSERT_TRUE(std::holds_alternative<double>(lat) && std::holds_alternative<double>(lon));
        shown.push_back({std::get<double>(lat), std::get<double>(lon)});
        // Parsed back only to get the direction the text really carries. Where there is no PHG, an
        // empty one is put in its place so that std::get has a value to return, and the result
        // goes unused.
        const Phg sent = std::get<Phg>(parsePhg(
            extensionKindAt(p.extension) == ExtensionKind::Phg ? p.extension : phgText({})));
        phgWords << (extensionKindAt(p.extension) != ExtensionKind::Phg
                         ? QString()
                         : QStringLiteral("%1 W height=%2 %3dBi %4")
                               .arg(part<QSpinBox>(&e, "PhgPower")->value())
                               .arg(part<QSpinBox>(&e, "PhgHeight")->value())
                               .arg(part<QSpinBox>(&e, "PhgGain")->value())
                               .arg(QLatin1String(DirectionWords[sent.directionDegrees / 45])));
    }
    const std::vector<Decoded> decoded = decodeAprs(texts);
    ASSERT_EQ(decoded.size(), std::size_t(texts.size()));
    for (int i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].toStdString());
        // One hundredth of a minute is about 0.00017 degrees, far more than this tolerance, so a
        // difference in the last digit of the text fails.
        EXPECT_NEAR(decoded[i].latitude, shown[i].latitude, 1e-6);
        EXPECT_NEAR(decoded[i].longitude, shown[i].longitude, 1e-6);
        // Behind a weather symbol decode_aprs reads a weather report, not the PHG.
        if (!phgWords[i].isEmpty() && texts[i][19] != QLatin1Char('_')) {
            EXPECT_TRUE(decoded[i].words.contains(phgWords[i])) << decoded[i].words.toStdString();
        }
    }
}

// Random locators typed in: the text decode_aprs reads lies in the locator's square.
TEST(PositionEditor, RandomLocatorsLandInTheirSquares)
{
    if (!haveDecodeAprs())
        GTEST_SKIP() << "decode_aprs (from direwolf) is not installed";
    std::mt19937 random(2024);
    QStringList texts;
    std::vector<QRectF> squares;
    QStringList locators;
    for (int i = 0; i < 40; ++i) {
        // Goes through 4, 6 and 8 characters in turn; odd passes are typed in small letters below.
        const int chars = 4 + 2 * (i % 3);
        const Coordinates point{std::uniform_real_distribution<double>(-89.9, 89.9)(random),
                                std::uniform_real_distribution<double>(-179.9, 179.9)(random)};
        const QString locator = locatorFor(point.latitude, point.longitude, chars);
        PositionEditor e(FactoryText, 27, {});
        e.show();
        typeInto(part<QLineEdit>(&e, "Locator"), i % 2 ? locator.toLower() : locator);
        ASSERT_EQ(e.mistake(), QString()) << locator.toStdString();
        texts << e.text();
        squares.push_back(locatorSquare(point, chars));
        locators << locator;
    }
    const std::vector<Decoded> decoded = decodeAprs(texts);
    ASSERT_EQ(decoded.size(), std::size_t(texts.size()));
    // The centre, rounded to hundredths of a minute, is well inside even an 8-character
    // square (30" by 15").
    for (int i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE((locators[i] + QStringLiteral(" ") + texts[i]).toStdString());
        const QRectF &square = squares[i];
        // Rounding moves the centre by at most 0.005', which is 0.3", while the nearest edge of an
        // 8-character square is 7.5" away. The comparisons can therefore be strict.
        EXPECT_GT(decoded[i].longitude, square.left());
        EXPECT_LT(decoded[i].longitude, square.right());
        // The rectangle has north at its top, so top() is the larger latitude, the reverse of Qt's
        // screen coordinates, where values grow downwards.
        EXPECT_LT(decoded[i].latitude, square.top());
        EXPECT_GT(decoded[i].latitude, square.bottom());
        EXPECT_EQ(locatorFor(decoded[i].latitude, decoded[i].longitude, locators[i].size()),
                  locators[i]);
    }
}

// The symbol picker the window hands in is asked from the current symbol; its
// choice goes into the text, and a cancelled pick changes nothing.
TEST(PositionEditor, TheSymbolChooserSetsTheSymbolInTheText)
{
    QStringList asked;
    std::optional<AprsSymbol> answer = symbolFor(QLatin1Char('/'), QLatin1Char('O'));
    // The picker holds asked and answer by reference, so the test can change the answer between
    // two clicks. Both are declared before the editor and so outlive it.
    PositionEditor e(FactoryText, 27, [&](QWidget *parent, const AprsSymbol &current) {
        EXPECT_NE(parent, nullptr);
        asked << current.text();
        return answer;
    });
    e.show();
    auto *choose = part<QPushButton>(&e, "ChooseSymbol");
    ASSERT_TRUE(choose->isVisible());
    QTest::mouseClick(choose, Qt::LeftButton);
    EXPECT_EQ(asked, QStringList{QStringLiteral("/r")});
    EXPECT_EQ(e.text(), QStringLiteral("!3035.00N/11417.00EOPHG1010"));
    EXPECT_EQ(part<QLabel>(&e, "SymbolName")->text(), answer->name);

    // An empty optional stands for a cancelled pick. The second question must start from /O, the
    // symbol chosen the first time, and the text must stay as that choice left it.
    answer.reset();
    QTest::mouseClick(choose, Qt::LeftButton);
    EXPECT_EQ(asked.last(), QStringLiteral("/O"));
    EXPECT_EQ(e.text(), QStringLiteral("!3035.00N/11417.00EOPHG1010"));

    // Without a picker the symbol is typed into its boxes only.
    PositionEditor typed(FactoryText, 27, {});
    typed.show();
    EXPECT_FALSE(part<QPushButton>(&typed, "ChooseSymbol")->isVisible());
}
