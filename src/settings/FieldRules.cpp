#include "FieldRules.h"

#include "FieldTable.h"
#include "WireForm.h"

#include <QRegularExpression>

namespace rq817 {
namespace {

QString filled(const char *form, QChar digit)
{
    return QString::fromLatin1(form).replace(QLatin1Char('x'), digit);
}

// Only the digits 0 to 9 count: digits of other scripts are none to the tracker.
QRegularExpression formPattern(const char *form)
{
    QString pattern;
    for (QChar c : QString::fromLatin1(form))
        pattern += c == QLatin1Char('x') ? QStringLiteral("[0-9]")
                                         : QRegularExpression::escape(QString(c));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

} // namespace

RuleValues ruleValues(const FieldRow &row)
{
    if (row.trackerRange)
        return {QString::number(row.trackerRange->lowest),
                QString::number(row.trackerRange->highest)};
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
        return value && row.trackerRange->contains(*value);
    }
    case WriteTest::FillsBox:
        return text.size() == row.maxLength;
    case WriteTest::SmartNumber:
        return wire::smartPair(text).has_value();
    }
    return true;
}

} // namespace rq817
