#include "FieldDomain.h"

#include "FieldTable.h"

#include <QRegularExpression>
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

std::optional<QString> wholeNumberProblem(const QString &text, int lowest, int highest)
{
    static const QRegularExpression integer(QStringLiteral("^-?[0-9]{1,6}$"));
    if (text.isEmpty())
        return std::nullopt;
    if (integer.match(text).hasMatch()) {
        const int n = text.toInt();
        if (n >= lowest && n <= highest)
            return std::nullopt;
    }
    return QStringLiteral("must be a whole number from %1 to %2").arg(lowest).arg(highest);
}

std::optional<QString> textProblem(const FieldRow &row, const QString &text)
{
    // A box the tracker never hears of (CTCSS) keeps the text the program gave it,
    // which may be longer than typing allows.
    if (row.wire != WireKind::None && text.size() > row.maxLength)
        return QStringLiteral("must be at most %1 characters long").arg(row.maxLength);
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return QStringLiteral("holds \"%1\", a character the tracker cannot take").arg(c);
        if (c.unicode() < 0x20 || c.unicode() == 0x7F ||
            (c.unicode() >= 0x80 && c.unicode() < 0xA0))
            return QStringLiteral("holds a control character");
        if (row.keyFilter == KeyFilter::Digits && !c.isDigit())
            return QStringLiteral("must be digits only");
    }
    return std::nullopt;
}

// The lists that hold a whole number in a range, which their items only suggest: the
// lowest and highest number. One place for the check and the tooltip.
std::optional<std::pair<int, int>> wholeNumberRange(const FieldRow &row)
{
    if (row.wire == WireKind::SsidCode)
        return std::pair{0, 15};
    if (row.wire == WireKind::MapFixOffset)
        return std::pair{-45, 45};
    return std::nullopt;
}

std::optional<QString> listProblem(const FieldRow &row, const QString &text)
{
    if (const auto range = wholeNumberRange(row))
        return wholeNumberProblem(text, range->first, range->second);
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
    return QStringLiteral("must be one of %1").arg(quotedList(values));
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
        return QStringLiteral("must be checked, unchecked or greyed");
    if (row.kind == FieldKind::Option && (state < 0 || state >= row.items.size()))
        return QStringLiteral("must be one of %1").arg(quotedList(row.items));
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
    switch (f) {
    case Field::Callsign:
        return QStringLiteral("3 to 6 letters and digits, such as NOCALL");
    case Field::DelayTime:
        return QStringLiteral("Four digits: 0000 to 9999 seconds");
    case Field::Frequency:
        return QStringLiteral("MHz, in the form xxx.xxxx, such as 144.6400");
    case Field::VirtualGpsPosition:
        return QStringLiteral("Up to 27 characters: a position in APRS form, such as "
                              "!3035.00N/11417.00ErPHG1010");
    case Field::Ctcss:
        return QStringLiteral("Not sent to the tracker");
    default:
        break;
    }
    const FieldRow &row = fieldRow(f);
    switch (row.kind) {
    case FieldKind::Text:
        if (row.keyFilter == KeyFilter::Digits)
            return QStringLiteral("A whole number from 0 to %1").arg(QString(row.maxLength, '9'));
        return row.maxLength == 1 ? QStringLiteral("One character")
                                  : QStringLiteral("Up to %1 characters").arg(row.maxLength);
    case FieldKind::ListOnly:
    case FieldKind::EditableList:
        if (const auto range = wholeNumberRange(row))
            return QStringLiteral("A whole number from %1 to %2")
                .arg(range->first)
                .arg(range->second);
        return QStringLiteral("One of the list's items");
    case FieldKind::Check:
        return QStringLiteral("On or off");
    case FieldKind::Option:
        return QStringLiteral("One of %1").arg(row.items.join(QStringLiteral(", ")));
    }
    return {};
}

} // namespace rq817
