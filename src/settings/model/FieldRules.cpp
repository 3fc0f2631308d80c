/*
 * Works out from the field table which controls are enabled and whether a value may go out in a
 * write. An event on a field is looked up in an index built once from the table; each rule found
 * there is tested against the current settings and then enables or disables its own row's control.
 * The write check and the limits quoted in texts come from the same row. The settings themselves
 * are changed here in one respect, the enabled state.
 */
#include "FieldRules.h"

#include "FieldTable.h"
#include "SettingsControls.h"
#include "WireNumbers.h"

#include <QRegularExpression>
#include <QtAlgorithms>
#include <algorithm>
#include <array>

namespace rq817 {
namespace {

QString filled(const char *form, QChar digit)
{
    return QString::fromLatin1(form).replace(QLatin1Char('x'), digit);
}

// Only the digits 0 to 9 count: digits of other scripts are none to the tracker.
QRegularExpression formPattern(const char *form)
{
    // The form's point is escaped, since a bare one would match any character. Anchoring makes the
    // whole text fit, so "144.64001" fails "xxx.xxxx".
    QString pattern;
    for (QChar c : QString::fromLatin1(form))
        pattern += c == QLatin1Char('x') ? QStringLiteral("[0-9]")
                                         : QRegularExpression::escape(QString(c));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

// `lacking`: the function the firmware lacks, for a Firmware event; nullptr otherwise.
bool holds(const SettingsControls &s, const FieldRow &row, EnableCondition c, const Field *lacking)
{
    switch (c.test) {
    case EnableTest::Checked:
        return s.state(c.source) == 1;
    case EnableTest::Unchecked:
        // Holds for a greyed box too, so a greyed Virtual GPS leaves the symbol enabled.
        return s.state(c.source) != 1;
    case EnableTest::Smart:
        return isSmartTransMode(s.text(c.source));
    case EnableTest::NotSmart:
        return !isSmartTransMode(s.text(c.source));
    case EnableTest::Never:
        return false;
    case EnableTest::HasFunction:
        // With no function named as lacking, the condition holds.
        return !lacking || *lacking != row.field;
    }
    return true;
}

bool holds(const SettingsControls &s, const FieldRow &row, const EnableRule &rule,
           const Field *lacking = nullptr)
{
    return holds(s, row, rule.when, lacking) ||
           (rule.orWhen && holds(s, row, *rule.orWhen, lacking));
}

void follow(SettingsControls &s, const FieldRow &row, const EnableRule &rule, const Field *lacking)
{
    const bool enabled = holds(s, row, rule, lacking);
    if (!enabled || !rule.onlyDisables)
        s.setEnabled(row.field, enabled);
}

// The events that happen to every field at once.
constexpr RuleEvents Everywhere = RuleEvent::Firmware | RuleEvent::Fill | RuleEvent::Start;
// The events that follow a value, whoever set it.
constexpr RuleEvents FollowingValues = RuleEvent::Change | RuleEvent::Pick | RuleEvent::Fill;

struct RuleOfRow
{
    const FieldRow *row;
    const EnableRule *rule;
};

// One slot per flag, 0x1 to 0x40; a further flag needs a larger count here.
constexpr int EventCount = 7; // the flags of RuleEvent

// The rules an event on a field runs, in the table's order; the events that happen to
// every field are kept under each. Found once, as the decoder runs them after every
// byte.
const QVector<RuleOfRow> &rulesRunBy(Field source, RuleEvent event)
{
    using ByEvent = std::array<QVector<RuleOfRow>, EventCount>;
    // The stored pointers stay valid because fieldTable() returns one static, constant vector.
    static const std::array<ByEvent, FieldCount> index = [] {
        std::array<ByEvent, FieldCount> byField;
        for (const FieldRow &row : fieldTable()) {
            for (const EnableRule &rule : row.enable) {
                for (int e = 0; e < EventCount; ++e) {
                    const auto on = RuleEvent(1u << e);
                    if (!rule.on.testFlag(on))
                        continue;
                    for (std::size_t f = 0; f < FieldCount; ++f) {
                        // A rule is filed under the source of `when` alone; `orWhen` is read when
                        // the rule runs, but an event on its source does not set the rule off.
                        if (Everywhere.testFlag(on) || indexOf(rule.when.source) == f)
                            byField[f][e] << RuleOfRow{&row, &rule};
                    }
                }
            }
        }
        return byField;
    }();
    // Expects exactly one flag: Fill, 0x20, has five trailing zero bits and so takes slot 5.
    return index[indexOf(source)][qCountTrailingZeroBits(unsigned(event))];
}

} // namespace

void followEnableRules(SettingsControls &settings, Field source, RuleEvent event)
{
    const Field *lacking = event == RuleEvent::Firmware ? &source : nullptr;
    // Order matters: on a Fill with a smart trans mode and Virtual GPS checked, the delay time's
    // first rule disables the box and its second enables it again.
    for (const RuleOfRow &r : rulesRunBy(source, event))
        follow(settings, *r.row, *r.rule, lacking);
}

void followEnableRules(SettingsControls &settings, RuleEvent event)
{
    Q_ASSERT(Everywhere.testFlag(event));
    // Any field would serve as the key, since these events are filed alike under each one.
    for (const RuleOfRow &r : rulesRunBy(Field::Callsign, event))
        follow(settings, *r.row, *r.rule, nullptr);
}

std::optional<EnableCondition> unmetCondition(const SettingsControls &settings, Field f)
{
    const FieldRow &row = fieldRow(f);
    for (const EnableRule &rule : row.enable) {
        // Rules bound only to Factory, Read, Firmware or Start are passed over, as the values do
        // not set them off.
        if ((rule.on & FollowingValues) && !holds(settings, row, rule))
            return rule.orWhen ? *rule.orWhen : rule.when;
    }
    return std::nullopt;
}

bool neverEnabled(const FieldRow &row)
{
    // A Never rule run by Factory does not count: the digi alias has one, yet checking Digi Enable
    // enables it again.
    return std::any_of(row.enable.begin(), row.enable.end(), [](const EnableRule &rule) {
        return rule.when.test == EnableTest::Never && rule.on.testFlag(RuleEvent::Start);
    });
}

RuleValues ruleValues(const FieldRow &row)
{
    if (row.trackerRange)
        return {QString::number(row.trackerRange->lowest),
                QString::number(row.trackerRange->highest)};
    // Tested before the digit filter because the delay time has both: its limits are "0000" and
    // "9999", not "0" and "9999".
    if (row.check.test == WriteTest::Form)
        return {filled(row.check.form, QLatin1Char('0')), filled(row.check.form, QLatin1Char('9'))};
    if (row.keyFilter == KeyFilter::Digits)
        return {QStringLiteral("0"), QString(row.maxLength, QLatin1Char('9'))};
    if (row.check.test == WriteTest::AtLeast)
        return {QString::number(row.check.length), QString::number(row.maxLength)};
    return {};
}

QString withRuleValues(QString text, const FieldRow &row, const QString &first)
{
    const RuleValues values = ruleValues(row);
    text.replace(QLatin1String("%2"), values.lowest);
    text.replace(QLatin1String("%3"), values.highest);
    text.replace(QLatin1String("%4"), QLatin1String(row.check.form));
    // The caller's text goes in last, so a "%2" inside it is not taken for a placeholder.
    return text.replace(QLatin1String("%1"), first);
}

bool passesWriteCheck(const FieldRow &row, const QString &text)
{
    switch (row.check.test) {
    case WriteTest::None:
        return true;
    case WriteTest::AtLeast:
        return text.size() >= row.check.length;
    case WriteTest::Form:
        return formPattern(row.check.form).match(text).hasMatch();
    case WriteTest::InRange: {
        // Rounded first, as it is sent: a map-fix offset of 45.6 goes out as 46.
        const auto value = wire::wholeNumber(text);
        // Needs a row with a tracker range, so an InRange check must be paired with ranged() in
        // the table.
        return value && row.trackerRange->contains(*value);
    }
    case WriteTest::FillsBox:
        return text.size() == row.maxLength;
    case WriteTest::SmartNumber: {
        const auto value = wire::wholeNumber(text);
        return value && *value >= 0 && *value <= wire::LargestSmartNumber;
    }
    }
    return true;
}

} // namespace rq817
