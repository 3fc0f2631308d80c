#pragma once

#include "Field.h"

#include <QString>

namespace rq817 {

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

} // namespace rq817
