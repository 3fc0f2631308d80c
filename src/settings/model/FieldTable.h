#pragma once

#include "Field.h"
#include "FieldRules.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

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
    CheckCode,        // "0" / "1"; greyed has none. A read sets the box only by "0" or "1"
    CheckOnUnlessOff, // written as CheckCode; a read checks the box unless it says "0"
    GpsSwitch,        // "1" when checked, "0" otherwise; a read checks it only by "1"
    OptionCode,       // button index 0..2 as "1".."3"
    ItemCode,         // the item's code from the field's code table
    AliasCode,        // an item code sent as an output of its own after the rest of its
                      // command, and left out when the value has none
    ItemItself,       // the one-character item itself (symbol table)
    SymbolCharacter,  // the text unchanged, one character or none, before the symbol
                      // table's; a read takes it only with a table character that is one
    SsidCode,         // one character, code 48 + value
    MapFixOffset,     // one character, code 80 + value; -16 travels as "!"
    SmartPair,        // two raw bytes: value div 100, value mod 100
    PaddedCallsign,   // six characters, blank-filled on the right
    FixedText,        // the text unchanged, fixed width
    UnendedText,      // the text unchanged with no end mark; a read takes the line's rest
    VariableText,     // the text unchanged, NUL CR LF after it in a command; a read takes
                      // the line's rest
    GpsPosition,      // the text unchanged with NUL CR LF, sent only while its switch is
                      // checked; a read takes its fixed width, and leaves the box disabled
                      // while the switch is unchecked
    None,             // never exchanged with the tracker
};

// Where a field's value travels. A command "@NN" writes it and the reply line "NN "
// reports it: both carry the same number and put the value at the same position,
// counting the "@" or the line's first digit as position 1.
struct WirePlace
{
    int number = 0;   // the command and reply line, 1 to 20; 0 when it never travels
    int pauseMs = 0;  // the write's pause after the command
    int position = 0; // where the value's first character stands
    int width = 0;    // characters; 0 for a text whose length is its own
    WireKind kind = WireKind::None;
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
    const char *hint;         // what the tooltip says of the values, or "" when the kind of
                              // control says it (see allowedValues); to be translated, with
                              // %n the box's length, %1 the factory value and the rule
                              // values of withRuleValues
    WirePlace wire;
    // The lists of whole numbers (SSID, map-fix offsets): the numbers the tracker
    // takes, which a write checks. A read may show others, every number a byte of
    // the reply stands for.
    std::optional<NumberRange> trackerRange;
    WriteCheck check; // what a write asks of the value, and in which order
    // What enables and disables the control, and when; none for a control that is
    // always enabled (but while a read or a write locks them all).
    QVector<EnableRule> enable;
    const char *frame;          // caption of the frame that holds the control
    const char *caption;        // text beside the control, or the control's own caption; ""
                                // when there is none (VirtualGpsPosition) or, for Option,
                                // when the captions are the items
    const char *captionControl; // the label that shows the caption, or "" when there is none
    KeyFilter keyFilter;
    EditReaction editReaction;
    QString factoryValue; // the factory value as text; "1"/"0" for checks, the index for Option;
                          // empty for the fields Load Default leaves alone
    int factoryStep;      // when Load Default sets it, counting from 1; 0 with no factory value
};

// Load Default's step that tells the view, between the rows' own steps.
inline constexpr int FactoryViewStep = 29;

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
// The field's caption as the window shows it, in the language spoken, for a message
// that names the field: the file's name of it ("VirtualGpsPosition") when it has none.
QString fieldCaption(Field f);
// The row whose control has that exact name ("Text1", "Option2"), or nullptr.
const FieldRow *rowByControl(const QString &control);
// The rows that travel in command and reply line `number`, by position; none for a
// number that carries no field.
const QVector<const FieldRow *> &rowsOnWire(int number);

} // namespace rq817
