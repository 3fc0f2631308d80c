#pragma once

#include "Field.h"

#include <QFlags>
#include <QString>
#include <QVector>
#include <optional>

namespace rq817 {

class SettingsControls;
struct FieldRow;

// Whole numbers from `lowest` to `highest`, both included.
struct NumberRange
{
    int lowest;
    int highest;

    bool contains(int n) const { return n >= lowest && n <= highest; }
};

// What a write asks of a value beyond its field's domain, before its first command.
enum class WriteTest {
    None,
    AtLeast,     // at least `length` characters
    Form,        // the form `form`: each "x" a digit 0 to 9, every other character itself
    InRange,     // a whole number, rounded as it is sent, within the row's tracker range
    FillsBox,    // exactly as many characters as the box holds
    SmartNumber, // a number the two bytes of a smart-beaconing pair can carry
};

struct WriteCheck
{
    WriteTest test = WriteTest::None;
    int step = 0;          // the check's place in the write's order, from 1
    int length = 0;        // AtLeast: the fewest characters
    const char *form = ""; // Form: "xxx.xxxx"
    // The status text of a refusal, translated in the context "WriteChecks": %1 the
    // field's caption, %2 and %3 the lowest and highest value (ruleValues), %4 the form.
    const char *refusal = "";
    bool prefixed = true; // said after "Write Error , "
};

// The lowest and highest value a field's rules name, as text: the tracker's range of a
// number list, a form's lowest and highest filling ("0000" and "9999"), the digit
// boxes' 0 to 999, the fewest and most characters a box with a minimum takes.
struct RuleValues
{
    QString lowest;
    QString highest;
};
RuleValues ruleValues(const FieldRow &row);

// A text of the row's rules with the values filled in: `first` for %1, then %2 and
// %3 the rule values and %4 the write check's form.
QString withRuleValues(QString text, const FieldRow &row, const QString &first);

// Whether the text passes the row's write check; true for a row without one.
bool passesWriteCheck(const FieldRow &row, const QString &text);

// What makes the enable rules look at a value again.
enum class RuleEvent : unsigned {
    Change = 0x1,    // the source's value changed, whoever changed it
    Pick = 0x2,      // the user picked one of the source's items; setting its text is none
    Factory = 0x4,   // Load Default set the source
    Read = 0x8,      // a read set the source from the tracker's reply
    Firmware = 0x10, // a read named the function the tracker's firmware lacks
    Fill = 0x20,     // every value was set at once (a file opened, the command line's changes)
    Start = 0x40,    // the window opened
};
Q_DECLARE_FLAGS(RuleEvents, RuleEvent)
Q_DECLARE_OPERATORS_FOR_FLAGS(RuleEvents)

enum class EnableTest {
    Checked,     // the source is checked; greyed counts as not
    Unchecked,   // the source is not checked
    Smart,       // the source holds a smart trans mode (isSmartTransMode)
    NotSmart,    // it holds another
    Never,       // the control is disabled whatever the values
    HasFunction, // the tracker's firmware has the function the row stands for
};

struct EnableCondition
{
    Field source;
    EnableTest test;
};

// One way a field's control is enabled or disabled: when one of the events `on` happens
// to the condition's source (Firmware, Fill and Start happen to every field), the
// control is enabled while the condition or `orWhen` holds, and disabled otherwise; a
// rule that only disables leaves the control as it is while they hold. A field's
// rules run in their order, so the last one an event runs decides.
struct EnableRule
{
    EnableCondition when;
    RuleEvents on;
    std::optional<EnableCondition> orWhen = std::nullopt;
    bool onlyDisables = false;
};

// Runs the enable rules that the event on `source` sets off, for every field. For
// Firmware, `source` is the field whose function the firmware lacks.
void followEnableRules(SettingsControls &settings, Field source, RuleEvent event);
// Runs every field's rules for an event that happens to all of them (Fill, Start).
void followEnableRules(SettingsControls &settings, RuleEvent event);
// The condition whose failing keeps the field's control disabled as its values stand:
// the first unmet one among the rules that follow the values (Change, Pick or Fill), the
// rule's `orWhen` where it has one; nullopt when no such rule disables it.
std::optional<EnableCondition> unmetCondition(const SettingsControls &settings, Field f);
// Whether the field's control is disabled at the start and stays so.
bool neverEnabled(const FieldRow &row);

} // namespace rq817
