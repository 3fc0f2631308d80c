#pragma once

#include "Field.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace rq817 {

enum class FieldKind {
    Text,         // a text box; the value is its text
    ListOnly,     // a drop-down list that takes only its items
    EditableList, // a drop-down list whose edit field takes any text
    Check,        // a check box: 0, 1, or 2 (greyed, only ever set by a read)
    Option,       // a group of option buttons: the index of the selected one
};

// Whether a field's value is a state (check boxes, option groups) rather than a text.
inline bool holdsState(FieldKind kind)
{
    return kind == FieldKind::Check || kind == FieldKind::Option;
}

// How a field's value travels inside commands and the settings reply.
enum class WireKind {
    CheckCode,      // "0" / "1"
    OptionCode,     // button index 0..2 as "1".."3"
    ItemCode,       // the item's code from the field's code table
    ItemItself,     // the one-character item itself (symbol table)
    SsidCode,       // one character, code 48 + value
    MapFixOffset,   // one character, code 80 + value; -16 travels as "!"
    SmartPair,      // two raw bytes: value div 100, value mod 100
    PaddedCallsign, // six characters, blank-filled on the right
    FixedText,      // the text unchanged, fixed width
    VariableText,   // the text unchanged, NUL CR LF after it in a command
    None,           // never exchanged with the tracker
};

enum class KeyFilter { None, Capitals, Digits };
enum class EditReaction { None, Trim };

struct CodeEntry
{
    QString value;
    char code;
};

struct FieldRow
{
    Field field;
    const char *name;    // "Callsign"
    const char *control; // the control that holds it: "Text1", "Combo5", "Option2", ...
    FieldKind kind;
    int maxLength;            // text boxes only; 0 for every other kind
    QStringList items;        // list items in the order shown; for Option the button captions
    QVector<CodeEntry> codes; // value <-> code; may hold values that are no item ("Non")
    WireKind wire;
    const char *frame;          // caption of the frame that holds the control
    const char *caption;        // text beside the control, or the control's own caption; ""
                                // when there is none (VirtualGpsPosition) or, for Option,
                                // when the captions are the items
    const char *captionControl; // the label that shows the caption, or "" when there is none
    KeyFilter keyFilter;
    EditReaction editReaction;
    QString factoryValue; // the factory value as text; "1"/"0" for checks, the index for Option;
                          // empty for the fields Load Default leaves alone
};

// The seven smart-beaconing values, in the order the tracker carries them.
inline constexpr Field SmartBeaconingFields[] = {
    Field::LowSpeed,  Field::SlowRate,  Field::HighSpeed, Field::FastRate,
    Field::TurnSlope, Field::TurnAngle, Field::TurnTime};

// What the CTCSS box shows in place of a value, for the tracker has no such setting.
// Earlier versions held it as the box's text, and their files say so.
inline constexpr char CtcssPlaceholder[] = "----";

// "Smart" and "Smart+Manual" beacon by the smart-beaconing values instead of a fixed
// delay. Exact, case-sensitive.
bool isSmartTransMode(const QString &transMode);

// Every field of the tracker's settings, indexed by Field.
const QVector<FieldRow> &fieldTable();
const FieldRow &fieldRow(Field f);
// The row whose control has that exact name ("Text1", "Option2"), or nullptr.
const FieldRow *rowByControl(const QString &control);

} // namespace rq817
