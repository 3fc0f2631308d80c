#include "FieldDomain.h"

#include "Excerpt.h"
#include "FieldTable.h"
#include "WireNumbers.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace rq817 {
namespace {

QString quotedList(const QStringList &values)
{
    QStringList quoted;
    for (const QString &v : values)
        quoted << QLatin1Char('"') + v + QLatin1Char('"');
    return quoted.join(QStringLiteral(", "));
}

// The lists that hold a whole number (SSID, map-fix offsets): the numbers the tracker
// takes, which their items offer and a tooltip names.
std::optional<std::pair<int, int>> usualRange(const FieldRow &row)
{
    if (!row.trackerRange)
        return std::nullopt;
    return std::pair{row.trackerRange->lowest, row.trackerRange->highest};
}

// The numbers a read can show in such a list: every byte of the reply stands for one.
std::pair<int, int> readRange(const FieldRow &row)
{
    if (row.wire.kind == WireKind::SsidCode)
        return {wire::ssidFromCode(0), wire::ssidFromCode(255)};
    return {wire::mapFixFromCode(0), wire::mapFixFromCode(255)};
}

std::optional<QString> wholeNumberProblem(const FieldRow &row, const QString &text)
{
    static const QRegularExpression integer(QStringLiteral("^-?[0-9]{1,6}$"));
    // An editable list may be left empty.
    if (text.isEmpty())
        return std::nullopt;
    const auto [lowest, highest] = readRange(row);
    if (integer.match(text).hasMatch()) {
        const int n = text.toInt();
        if (n >= lowest && n <= highest)
            return std::nullopt;
    }
    const auto usual = usualRange(row);
    return QCoreApplication::translate(
               "FieldDomain", "must be a whole number from %1 to %2 (a read may show %3 to %4)")
        .arg(usual->first)
        .arg(usual->second)
        .arg(lowest)
        .arg(highest);
}

// A text that runs to its reply line's end (the delay time and the two texts) can be
// filled by a read beyond what typing allows; the other boxes get their width.
qsizetype longestText(const FieldRow &row)
{
    if (row.wire.kind != WireKind::None && row.wire.width == 0)
        return std::max<qsizetype>(row.maxLength, wire::LongestReplyText);
    return row.maxLength;
}

// Typed, up to three digits; read, two bytes make a number up to 25755, shown without
// leading zeros.
std::optional<QString> smartBeaconingProblem(const FieldRow &row, const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    const int largest = wire::smartFromPair(255, 255);
    const bool typed = text.size() <= row.maxLength;
    const bool read = !text.startsWith(QLatin1Char('0')) &&
                      text.size() <= QString::number(largest).size() && text.toInt() <= largest;
    if (digits.match(text).hasMatch() && (typed || read))
        return std::nullopt;
    return QCoreApplication::translate(
               "FieldDomain", "must be a whole number from 0 to %1, in digits (a read may show up "
                              "to %2)")
        .arg(ruleValues(row).highest)
        .arg(largest);
}

// A text box holds what typing or a read can put there. A read gives any byte but
// the line end, control characters included, so only line breaks and characters
// beyond Latin-1 are never there.
std::optional<QString> textProblem(const FieldRow &row, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // The whole character, both halves of a surrogate pair, as the file shows it.
        if (c.unicode() > 0xFF)
            return QCoreApplication::translate("FieldDomain",
                                               "holds \"%1\", a character the tracker cannot take")
                .arg(excerpt(QStringView(text).mid(i, c.isHighSurrogate() ? 2 : 1)));
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return QCoreApplication::translate("FieldDomain", "holds a line break");
    }
    // The CTCSS box shows only its placeholder: neither the user nor a read fills it.
    if (row.wire.kind == WireKind::None) {
        if (text.isEmpty())
            return std::nullopt;
        return QCoreApplication::translate("FieldDomain",
                                           "must be empty: the tracker has no such setting");
    }
    if (row.wire.kind == WireKind::SmartPair)
        return smartBeaconingProblem(row, text);
    if (text.size() > longestText(row))
        return QCoreApplication::translate("FieldDomain", "must be at most %n characters long",
                                           nullptr, int(longestText(row)));
    return std::nullopt;
}

std::optional<QString> listProblem(const FieldRow &row, const QString &text)
{
    if (usualRange(row))
        return wholeNumberProblem(row, text);
    // Lists whose values travel as codes may also show a value that is no item
    // ("Non" after a read).
    QStringList values = row.items;
    for (const CodeEntry &e : row.codes) {
        if (!values.contains(e.value))
            values << e.value;
    }
    // An editable list may be left empty; a list that takes only its items always
    // shows one once it has been read or loaded.
    if (values.contains(text) || (text.isEmpty() && row.kind == FieldKind::EditableList))
        return std::nullopt;
    return QCoreApplication::translate("FieldDomain", "must be one of %1").arg(quotedList(values));
}

} // namespace

std::optional<QString> textDomainProblem(Field f, const QString &text)
{
    const FieldRow &row = fieldRow(f);
    if (row.kind == FieldKind::Text)
        return textProblem(row, text);
    return listProblem(row, text);
}

std::optional<QString> stateDomainProblem(Field f, int state)
{
    const FieldRow &row = fieldRow(f);
    if (row.kind == FieldKind::Check && (state < 0 || state > 2))
        return QCoreApplication::translate("FieldDomain", "must be checked, unchecked or greyed");
    if (row.kind == FieldKind::Option && (state < 0 || state >= row.items.size()))
        return QCoreApplication::translate("FieldDomain", "must be one of %1")
            .arg(quotedList(row.items));
    return std::nullopt;
}

std::optional<QString> domainProblem(const SettingsControls &settings, Field f)
{
    if (holdsState(fieldRow(f).kind))
        return stateDomainProblem(f, settings.state(f));
    return textDomainProblem(f, settings.text(f));
}

QString allowedValues(Field f)
{
    const FieldRow &row = fieldRow(f);
    if (*row.hint) {
        const QByteArray hint(row.hint);
        const QString said = QCoreApplication::translate("FieldTable", row.hint, nullptr,
                                                         hint.contains("%n") ? row.maxLength : -1);
        return withRuleValues(said, row, row.factoryValue);
    }
    const RuleValues values = ruleValues(row);
    switch (row.kind) {
    case FieldKind::Text:
        if (row.keyFilter == KeyFilter::Digits)
            return QCoreApplication::translate("FieldDomain", "A whole number from 0 to %1")
                .arg(values.highest);
        return row.maxLength == 1
                   ? QCoreApplication::translate("FieldDomain", "One character")
                   : QCoreApplication::translate("FieldDomain", "Up to %n characters", nullptr,
                                                 row.maxLength);
    case FieldKind::ListOnly:
    case FieldKind::EditableList:
        if (row.trackerRange)
            return QCoreApplication::translate("FieldDomain", "A whole number from %1 to %2")
                .arg(values.lowest, values.highest);
        return QCoreApplication::translate("FieldDomain", "One of the list's items");
    case FieldKind::Check:
        return QCoreApplication::translate("FieldDomain", "On or off");
    case FieldKind::Option:
        return QCoreApplication::translate("FieldDomain", "One of %1")
            .arg(row.items.join(QStringLiteral(", ")));
    }
    return {};
}

} // namespace rq817
