#include "FieldAssignments.h"
#include "LoadDefault.h"
#include "QtPrinters.h"
#include "SettingsTable.h"

#include <gtest/gtest.h>

using namespace rq817;

namespace {

// The factory settings with Load Default's enabled states.
TrackerSettings factory()
{
    TrackerSettings s;
    loadDefaults(s);
    return s;
}

// Changes s in place, so a second call on the same object builds on what the first one left. The
// split happens before any parsing, which means a value in these tests cannot itself contain '|'.
std::variant<AssignmentNotes, AssignmentRefusal> apply(TrackerSettings &s, const char *changes)
{
    // Decoding as UTF-8 lets a row hold characters outside ASCII, as the StatusText refusal below
    // does.
    return applyAssignments(s, QString::fromUtf8(changes).split(QLatin1Char('|')));
}

} // namespace

// Each change as the window's control takes it: values as typed or picked, shortcuts
// filled into the fields they stand for.
TEST(FieldAssignments, makeTheChangesAsTheWindowWould)
{
    struct Case
    {
        const char *changes; // separated by '|'
        Field field;
        const char *value; // the field's text, or its state's words
    };
    const Case cases[] = {
        {"callsign=ab1cde", Field::Callsign, "AB1CDE"},
        {"Callsign=  AB1CD ", Field::Callsign, "AB1CD"},
        {"SSID=15", Field::Ssid, "15"},
        {"DigiPath=wide2-1", Field::DigiPath, "WIDE2-1"},
        {"SymbolTable=\\", Field::SymbolTable, "\\"},
        {"OutputMode=ui out", Field::OutputMode, "UI Out"},
        {"Beep=off", Field::Beep, "unchecked"},
        {"HighAltitude=yes", Field::HighAltitude, "checked"},
        {"TransMode=smart", Field::TransMode, "Smart"},
        {"PttDelay=480MS", Field::PttDelay, "480ms"},
        {"DelayTime=0120", Field::DelayTime, "0120"},
        {"CommentText=", Field::CommentText, ""},
        {"Frequency=144.8000", Field::Frequency, "144.8000"},
        // The position's symbol, PHG and '!' stay; the coordinates in any form.
        {"Position=52.52083, 13.375", Field::VirtualGpsPosition, "!5231.25N/01322.50ErPHG1010"},
        {"position=33 52.13S 151 12.56E", Field::VirtualGpsPosition, "!3352.13S/15112.56ErPHG1010"},
        {"Locator=JO62qm", Field::VirtualGpsPosition, "!5231.25N/01322.50ErPHG1010"},
        {"VirtualGpsPosition==4903.50N\\07201.75W#|Position=-10.5,-20.25",
         Field::VirtualGpsPosition, "=1030.00S\\02015.00W#"},
        // Whatever follows the symbol stays too: another extension, a comment.
        {"VirtualGpsPosition==4903.50N/07201.75W#RNG0050|Position=10,10", Field::VirtualGpsPosition,
         "=1000.00N/01000.00E#RNG0050"},
        {"VirtualGpsPosition=!4903.50N/07201.75W>088/036|Locator=JO62", Field::VirtualGpsPosition,
         "!5230.00N/01300.00E>088/036"},
        {"VirtualGpsPosition==4903.50N/07201.75W-Home|Position=-1 30, 2", Field::VirtualGpsPosition,
         "=0130.00S/00200.00E-Home"},
        {"VirtualGpsPosition=!4903.50N/07201.75W-PHG1019|Position=1,2", Field::VirtualGpsPosition,
         "!0100.00N/00200.00E-PHG1019"},
        // A position text that is none takes the symbol boxes'.
        {"VirtualGpsPosition=|Symbol=/k|Locator=OM70", Field::VirtualGpsPosition,
         "!3030.00N/11500.00Ek"},
        // The symbol by code or name, into the boxes and the fixed position.
        {"Symbol=\\k", Field::SymbolTable, "\\"},
        {"Symbol=\\k", Field::SymbolCode, "k"},
        {"Symbol=balloon", Field::SymbolCode, "O"},
        {"Symbol=truck", Field::SymbolCode, "k"}, // a name that is a symbol's whole name
        {"Symbol=Car", Field::VirtualGpsPosition, "!3035.00N/11417.00E>PHG1010"},
        // Later changes win.
        {"Callsign=AB1CD|Callsign=XY9Z", Field::Callsign, "XY9Z"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.changes);
        TrackerSettings s = factory();
        const auto result = apply(s, c.changes);
        ASSERT_TRUE(std::holds_alternative<AssignmentNotes>(result))
            << std::get<AssignmentRefusal>(result).why.toStdString();
        EXPECT_EQ(valueText(s, c.field), QString::fromUtf8(c.value));
    }
}

// The rules run on every change: the window's enabled states follow, whatever order
// the changes come in.
TEST(FieldAssignments, enabledStatesFollowTheChanges)
{
    TrackerSettings s = factory();
    // Position comes before the VirtualGps=on that enables its field, so the states checked below
    // cannot depend on the order in the list.
    ASSERT_TRUE(std::holds_alternative<AssignmentNotes>(
        apply(s, "Position=30.5,114.2|VirtualGps=on|DigiEnable=on|TransMode=Smart")));
    EXPECT_TRUE(s.isEnabled(Field::VirtualGpsPosition));
    EXPECT_FALSE(s.isEnabled(Field::SymbolCode));
    EXPECT_TRUE(s.isEnabled(Field::DigiAlias));
    EXPECT_TRUE(s.isEnabled(Field::FastRate));

    // TransMode is still Smart from the first list, so switching Virtual GPS off must leave the
    // delay time disabled.
    ASSERT_TRUE(std::holds_alternative<AssignmentNotes>(apply(s, "VirtualGps=off")));
    EXPECT_FALSE(s.isEnabled(Field::VirtualGpsPosition));
    EXPECT_FALSE(s.isEnabled(Field::DelayTime)) << "Smart holds the delay time";
}

// A value the window would show greyed out is kept, and said.
TEST(FieldAssignments, notesWhatTheWindowShowsGreyedOrCannotRead)
{
    TrackerSettings s = factory();
    const auto result = apply(s, "Locator=JO62|DigiAlias=WIDE2");
    ASSERT_TRUE(std::holds_alternative<AssignmentNotes>(result));
    const QString notes = std::get<AssignmentNotes>(result).notes.join('\n');
    EXPECT_TRUE(notes.contains(QStringLiteral("VirtualGpsPosition is greyed out in the window: "
                                              "Virtual GPS is unchecked")))
        << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("DigiAlias is greyed out in the window: Digi Enable "
                                              "is unchecked")));
    EXPECT_EQ(s.text(Field::DigiAlias), QStringLiteral("WIDE2"));

    const auto blurred = apply(s, "VirtualGpsPosition=!3035.  N/11417.  Er|Position=52.5,13.4");
    ASSERT_TRUE(std::holds_alternative<AssignmentNotes>(blurred));
    EXPECT_TRUE(std::get<AssignmentNotes>(blurred).notes.join('\n').contains(
        QStringLiteral("keeps its ambiguity: its last 2 digits are blank")));
    EXPECT_EQ(s.text(Field::VirtualGpsPosition), QStringLiteral("!5230.  N/01324.  Er"));

    TrackerSettings beside = factory();
    const auto symbolBeside = apply(beside, "VirtualGpsPosition=home|Symbol=/k");
    ASSERT_TRUE(std::holds_alternative<AssignmentNotes>(symbolBeside));
    EXPECT_TRUE(std::get<AssignmentNotes>(symbolBeside)
                    .notes.join('\n')
                    .contains(QStringLiteral("The fixed position (Virtual GPS) \"home\" is no APRS "
                                             "position, so its symbol is left as it was")));
    EXPECT_EQ(beside.text(Field::VirtualGpsPosition), QStringLiteral("home"));

    const auto odd = apply(s, "VirtualGps=on|VirtualGpsPosition=home");
    ASSERT_TRUE(std::holds_alternative<AssignmentNotes>(odd));
    EXPECT_EQ(std::get<AssignmentNotes>(odd).notes,
              QStringList{QStringLiteral("VirtualGpsPosition is no APRS position: Too short: a "
                                         "position has at least 20 characters, up to its symbol "
                                         "code; this one has 4.")});
}

// Whatever is refused names the field and why, and leaves every value as it was,
// those changed before it in the same list included.
TEST(FieldAssignments, aRefusalNamesTheFieldAndChangesNothing)
{
    using Kind = AssignmentRefusal::Kind;
    struct Case
    {
        const char *changes;
        Kind kind;
        const char *name;
        const char *why; // contained in the refusal's text
    };
    const Case cases[] = {
        {"Callsign=AB1CD|Colour=red", Kind::UnknownField, "Colour", "the fields are Callsign"},
        {"Callsign", Kind::Malformed, "Callsign", "give NAME=VALUE"},
        {"=5", Kind::Malformed, "=5", "give NAME=VALUE"},
        {"Beep=greyed", Kind::Refused, "Beep", "\"greyed\" is no state of a check box"},
        {"OutputMode=Serial", Kind::Refused, "OutputMode", "give one of \"KISS Out\""},
        {"DigiPath=WIDE3-3", Kind::Refused, "DigiPath", "is no item of the list"},
        {"Ssid=nine", Kind::Refused, "Ssid", "must be a whole number from 0 to 15"},
        {"Ssid=16", Kind::Refused, "Ssid",
         "\"16\" fails the write's check: Write Error , SSID Value Must be 0-15 ."},
        {"Ssid=-5", Kind::Refused, "Ssid", "SSID Value Must be 0-15 ."},
        {"Ssid=200", Kind::Refused, "Ssid", "SSID Value Must be 0-15 ."},
        {"DelayTime=12a4", Kind::Refused, "DelayTime", "takes digits only"},
        {"DelayTime=00300", Kind::Refused, "DelayTime", "longer than the box's 4 characters"},
        {"StatusText=\xe2\x9c\x93", Kind::Refused, "StatusText", "a character the tracker cannot"},
        {"Ctcss=88", Kind::Refused, "Ctcss", "the tracker has no such setting"},
        // Typed, as a box takes keys: a control character is no key's text.
        {"Callsign=AB\x01"
         "CD",
         Kind::Refused, "Callsign",
         "\"AB\\u0001CD\" holds \"\\u0001\", a control character that typing cannot enter"},
        {"CommentText=hi\x1b]52;c;aGk=\x07", Kind::Refused, "CommentText",
         "\"hi\\u001b]52;c;aGk=\\u0007\" holds \"\\u001b\""},
        {"StatusText=a\tb", Kind::Refused, "StatusText", "holds \"\\u0009\""},
        {"Callsign=ab", Kind::Refused, "Callsign",
         "\"AB\" fails the write's check: Callsigh must be more than three character"},
        {"DelayTime=12", Kind::Refused, "DelayTime", "Delay Time Value Must be 0000-9999 ."},
        {"MapFixLon=46", Kind::Refused, "MapFixLon", "Must be -45 ---45 Between"},
        {"Frequency=144.39", Kind::Refused, "Frequency", "Tx/Rx Value Must be xxx.xxxx ."},
        {"SymbolCode=", Kind::Refused, "SymbolCode", "Value Must be one character"},
        {"Position=30 60N 114E", Kind::Refused, "Position",
         "is no position. 60 minutes: minutes go up to 59"},
        {"Position=91, 0", Kind::Refused, "Position",
         "is no position. Latitude 91 is over 90 degrees."},
        {"Position=30.5E 114E", Kind::Refused, "Position", "E is no hemisphere for a latitude"},
        {"Locator=JO6", Kind::Refused, "Locator",
         "is no position. A locator has 4, 6 or 8 characters"},
        {"Locator=30.5,114", Kind::Refused, "Locator", "is not a letter A to R"},
        // New coordinates in a text that is no position could keep nothing of it.
        {"VirtualGpsPosition=home|Position=10,10", Kind::Refused, "Position",
         "is not set: new coordinates could not keep the symbol and the rest of the fixed "
         "position \"home\""},
        {"VirtualGpsPosition=!4903.50N|Locator=JO62", Kind::Refused, "Locator",
         "so give the whole text as VirtualGpsPosition=... instead. It is no APRS position: Too "
         "short"},
        {"Symbol=zebra", Kind::Refused, "Symbol", "matches no symbol's name"},
        {"Symbol=boat", Kind::Refused, "Symbol",
         "matches 2 symbols: /s ship (power boat), \\s ship or other boat; give the table and "
         "code of one"},
        {"Symbol=9#", Kind::Refused, "Symbol", "is an overlay: the Symbol box takes / or \\ only"},
        {"Symbol=zz", Kind::Refused, "Symbol", "matches no symbol"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.changes);
        TrackerSettings s = factory();
        const auto result = apply(s, c.changes);
        ASSERT_TRUE(std::holds_alternative<AssignmentRefusal>(result));
        const AssignmentRefusal &refusal = std::get<AssignmentRefusal>(result);
        EXPECT_EQ(refusal.kind, c.kind);
        EXPECT_EQ(refusal.name, QLatin1String(c.name));
        EXPECT_TRUE(refusal.why.contains(QString::fromUtf8(c.why))) << refusal.why.toStdString();
        EXPECT_EQ(differences(factory(), s), QStringList());
    }
}

// A file may hold a value a write refuses; a change elsewhere is not held up by it.
TEST(FieldAssignments, aBadValueElsewhereDoesNotHoldUpAChange)
{
    TrackerSettings s = factory();
    // setText puts the values in directly. The same two texts are refused when they arrive as
    // changes in the table above.
    s.setText(Field::Callsign, QStringLiteral("AB"));
    s.setText(Field::Frequency, QStringLiteral("144.39"));
    ASSERT_TRUE(std::holds_alternative<AssignmentNotes>(apply(s, "Ssid=7")));
    EXPECT_EQ(s.text(Field::Ssid), QStringLiteral("7"));
    // One of them changed and still bad is refused.
    EXPECT_TRUE(std::holds_alternative<AssignmentRefusal>(apply(s, "Frequency=144.3")));
    // Passes although the callsign is still "AB", since only the changed field has to be valid.
    EXPECT_TRUE(std::holds_alternative<AssignmentNotes>(apply(s, "Frequency=144.3900")));
}

// Why a field is greyed out, as the rule that greys it says.
TEST(FieldAssignments, sayWhichRuleGreysAField)
{
    const struct
    {
        const char *changes;
        const char *notes; // the greyed-out notes, one a line
    } cases[] = {
        {"DigiAlias=WIDE2", "DigiAlias is greyed out in the window: Digi Enable is unchecked."},
        {"VirtualGpsPosition=!5230.00N/01324.00E>",
         "VirtualGpsPosition is greyed out in the window: Virtual GPS is unchecked, and the "
         "tracker gets the position only while it is checked."},
        {"VirtualGps=on|StatusText=AB",
         "StatusText is greyed out in the window: Virtual GPS is checked."},
        {"TransMode=Smart|DelayTime=0030",
         "DelayTime is greyed out in the window: the trans mode is Smart."},
        {"LowSpeed=20", "LowSpeed is greyed out in the window: the trans mode is Manual+Auto."},
        // The trans mode greys the smart-beaconing fields, Virtual GPS or not.
        {"VirtualGps=on|LowSpeed=20",
         "LowSpeed is greyed out in the window: the trans mode is Manual+Auto."},
        // A pick of the trans mode holds the delay time, a fixed position or not.
        {"VirtualGps=on|TransMode=Smart|DelayTime=0030",
         "TransMode is greyed out in the window: Virtual GPS is checked.\n"
         "DelayTime is greyed out in the window: the trans mode is Smart."},
    };
    for (const auto &c : cases) {
        TrackerSettings s = factory();
        const auto result = apply(s, c.changes);
        ASSERT_TRUE(std::holds_alternative<AssignmentNotes>(result)) << c.changes;
        QStringList greyed;
        for (const QString &note : std::get<AssignmentNotes>(result).notes) {
            if (note.contains(QLatin1String("greyed out")))
                greyed << note;
        }
        EXPECT_EQ(greyed.join('\n'), QString::fromUtf8(c.notes)) << c.changes;
    }
}
