#include "FieldAssignments.h"

#include "AprsPosition.h"
#include "AprsSymbols.h"
#include "ControlRules.h"
#include "Excerpt.h"
#include "FieldDomain.h"
#include "FieldTable.h"
#include "TypedCoordinates.h"
#include "TypedText.h"
#include "WriteChecks.h"

#include <QCoreApplication>
#include <QSet>
#include <optional>

namespace rq817 {
namespace {

using Refusal = AssignmentRefusal;

QString fieldName(Field f)
{
    return QString::fromLatin1(fieldRow(f).name);
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The value as a message quotes it: escaped and cut short, as the settings file's
// errors do, so that a refusal neither acts on the terminal nor echoes megabytes.
Refusal refused(const QString &name, const QString &value, const QString &why)
{
    return {Refusal::Kind::Refused, name, quoted(excerpt(value)) + QLatin1Char(' ') + why};
}

QString quotedList(const QStringList &values)
{
    QStringList quotedValues;
    for (const QString &v : values)
        quotedValues << quoted(v);
    return quotedValues.join(QStringLiteral(", "));
}

// The words a shell user types for a check box.
std::optional<int> checkState(const QString &value)
{
    static const QStringList on{"on", "true", "yes", "1", "checked"};
    static const QStringList off{"off", "false", "no", "0", "unchecked"};
    const QString word = value.trimmed().toLower();
    if (on.contains(word))
        return 1;
    if (off.contains(word))
        return 0;
    return std::nullopt;
}

// The item of that text in any case, as it is spelt in the list.
std::optional<QString> itemNamed(const QStringList &items, const QString &value)
{
    const QString wanted = value.trimmed();
    for (const QString &item : items) {
        if (item.compare(wanted, Qt::CaseInsensitive) == 0)
            return item;
    }
    return std::nullopt;
}

// A value for one field, as its control takes it from a user.
std::optional<Refusal> assignField(TrackerSettings &s, Field f, const QString &value)
{
    const FieldRow &row = fieldRow(f);
    const QString name = fieldName(f);
    switch (row.kind) {
    case FieldKind::Check: {
        // Greyed comes only from a read: a user checks or unchecks.
        const auto state = checkState(value);
        if (!state)
            return refused(name, value,
                           QCoreApplication::translate(
                               "FieldAssignments", "is no state of a check box: give on or off"));
        s.setState(f, *state);
        return std::nullopt;
    }
    case FieldKind::Option: {
        const auto item = itemNamed(row.items, value);
        if (!item)
            return refused(
                name, value,
                QCoreApplication::translate("FieldAssignments", "is no choice here: give one of %1")
                    .arg(quotedList(row.items)));
        s.setState(f, int(row.items.indexOf(*item)));
        return std::nullopt;
    }
    case FieldKind::ListOnly: {
        const auto item = itemNamed(s.items(f), value);
        if (!item)
            return refused(name, value,
                           QCoreApplication::translate("FieldAssignments",
                                                       "is no item of the list: give one of %1")
                               .arg(quotedList(s.items(f))));
        s.pick(f, *item);
        return std::nullopt;
    }
    case FieldKind::EditableList: {
        if (const auto item = itemNamed(s.items(f), value)) {
            s.pick(f, *item);
            return std::nullopt;
        }
        const QString text = value.trimmed();
        if (const auto problem = textDomainProblem(f, text))
            return refused(name, text, *problem);
        s.setText(f, text);
        return std::nullopt;
    }
    case FieldKind::Text:
        break;
    }
    // What the box would not let in is refused rather than dropped: a value changed
    // unseen is worse than one refused. A file may hold what a read put there; a
    // change is typed.
    const QString text = asTyped(f, value);
    for (QChar c : text) {
        if (!typable(c))
            return refused(name, value,
                           QCoreApplication::translate(
                               "FieldAssignments",
                               "holds \"%1\", a control character that typing cannot enter")
                               .arg(excerpt(QString(c))));
        if (!typedCharacter(row.keyFilter, c))
            return refused(name, value,
                           QCoreApplication::translate("FieldAssignments", "takes digits only"));
    }
    if (row.maxLength > 0 && text.size() > row.maxLength)
        return refused(name, value,
                       QCoreApplication::translate("FieldAssignments",
                                                   "is longer than the box's %n characters",
                                                   nullptr, row.maxLength));
    if (const auto problem = textDomainProblem(f, text))
        return refused(name, value, *problem);
    s.setText(f, text);
    return std::nullopt;
}

// The fixed position as it stands, one made from the symbol boxes where it is empty,
// or why its text is none that new coordinates could keep.
std::variant<AprsPosition, QString> currentPosition(const SettingsControls &s)
{
    const QString text = s.text(Field::VirtualGpsPosition);
    if (!text.isEmpty())
        return parsePosition(text);
    AprsPosition position;
    const QString table = s.text(Field::SymbolTable);
    const QString code = s.text(Field::SymbolCode);
    if (table.size() == 1 && code.size() == 1) {
        position.table = table.front();
        position.code = code.front();
    }
    return position;
}

// Only the coordinates change: the messaging flag, the symbol, the extension and the
// comment stay as they were.
std::optional<Refusal> assignPosition(TrackerSettings &s, const QString &name, const QString &value,
                                      const std::variant<Coordinates, QString> &point,
                                      QStringList &notes)
{
    if (const QString *error = std::get_if<QString>(&point))
        return refused(name, value,
                       QCoreApplication::translate("FieldAssignments", "is no position. ") +
                           *error);
    const auto current = currentPosition(s);
    if (const QString *error = std::get_if<QString>(&current))
        return refused(name, value,
                       QCoreApplication::translate(
                           "FieldAssignments",
                           "is not set: new coordinates could not keep the symbol and the "
                           "rest of the fixed position %1, so give the whole text as "
                           "VirtualGpsPosition=... instead. It is no APRS position: %2")
                           .arg(quoted(s.text(Field::VirtualGpsPosition)), *error));
    AprsPosition position = std::get<AprsPosition>(current);
    position.latitude = std::get<Coordinates>(point).latitude;
    position.longitude = std::get<Coordinates>(point).longitude;
    if (const auto refusal = assignField(s, Field::VirtualGpsPosition, positionText(position)))
        return refusal;
    // Ambiguity is a choice of privacy: kept, and said, for it blurs the point given.
    if (position.ambiguity > 0)
        notes << QCoreApplication::translate(
            "FieldAssignments",
            "The fixed position keeps its ambiguity: its last %n digits are "
            "blank, so others see the point only to within them.",
            nullptr, position.ambiguity);
    return std::nullopt;
}

// A symbol by its table and code ("/>") or by the words of its name ("car").
std::variant<AprsSymbol, QString> symbolNamed(const QString &value)
{
    const QString text = value.trimmed();
    if (text.size() == 2 && (text[0] == QLatin1Char('/') || text[0] == QLatin1Char('\\'))) {
        if (const auto symbol = symbolFor(text[0], text[1]))
            return *symbol;
        return QCoreApplication::translate(
            "FieldAssignments", "is no APRS symbol: its code must be a printable character");
    }
    const bool overlay =
        text.size() == 2 &&
        (text[0].isDigit() || (text[0] >= QLatin1Char('A') && text[0] <= QLatin1Char('Z')));
    if (overlay && symbolFor(text[0], text[1]))
        //: %1 is the Symbol field's caption; VirtualGpsPosition is the file's name of a field and
        //: stays.
        return QCoreApplication::translate(
                   "FieldAssignments", "is an overlay: the %1 box takes / or \\ only; type it into "
                                       "the fixed position (VirtualGpsPosition) instead")
            .arg(fieldCaption(Field::SymbolTable));
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QCoreApplication::translate(
            "FieldAssignments", "names no symbol: give a name, as car, or a table and code, as />");
    const QVector<AprsSymbol> found = findSymbols(words);
    if (found.size() == 1)
        return found.front();
    QVector<AprsSymbol> exact;
    for (const AprsSymbol &symbol : found) {
        if (symbol.name.compare(text, Qt::CaseInsensitive) == 0 ||
            symbol.displayName().compare(text, Qt::CaseInsensitive) == 0)
            exact.append(symbol);
    }
    if (exact.size() == 1)
        return exact.front();
    if (found.isEmpty())
        return QCoreApplication::translate("FieldAssignments", "matches no symbol's name or code");
    QStringList candidates;
    for (const AprsSymbol &symbol : found)
        candidates << symbol.text() + QLatin1Char(' ') + symbol.displayName();
    return QCoreApplication::translate("FieldAssignments",
                                       "matches %n symbols: %1; give the table and code of one",
                                       nullptr, int(found.size()))
        .arg(candidates.join(QStringLiteral(", ")));
}

std::optional<Refusal> assignSymbol(TrackerSettings &s, const QString &name, const QString &value,
                                    QStringList &notes)
{
    const auto found = symbolNamed(value);
    if (const QString *why = std::get_if<QString>(&found))
        return refused(name, value, *why);
    const AprsSymbol &symbol = std::get<AprsSymbol>(found);
    s.pick(Field::SymbolTable, QString(symbol.table));
    if (const auto refusal = assignField(s, Field::SymbolCode, QString(symbol.code)))
        return refusal;
    // With Virtual GPS on the tracker sends the fixed position's symbol instead, so it
    // follows, on or off, and the station keeps one symbol.
    const QString text = s.text(Field::VirtualGpsPosition);
    const auto parsed = parsePosition(text);
    const auto *position = std::get_if<AprsPosition>(&parsed);
    if (!position) {
        if (!text.isEmpty())
            //: %1 is the Virtual GPS field's caption, %2 the text, %3 why it is no position.
            notes << QCoreApplication::translate(
                         "FieldAssignments",
                         "The fixed position (%1) %2 is no APRS position, so its symbol "
                         "is left as it was: %3")
                         .arg(fieldCaption(Field::VirtualGps), quoted(text),
                              std::get<QString>(parsed));
        return std::nullopt;
    }
    AprsPosition changed = *position;
    changed.table = symbol.table;
    changed.code = symbol.code;
    if (changed.table == position->table && changed.code == position->code)
        return std::nullopt;
    if (const auto refusal = assignField(s, Field::VirtualGpsPosition, positionText(changed)))
        return refusal;
    //: %1 is the Virtual GPS field's caption, %2 a symbol's code, %3 its name.
    notes << QCoreApplication::translate("FieldAssignments",
                                         "The fixed position (%1) has the symbol %2 %3 too.")
                 .arg(fieldCaption(Field::VirtualGps), symbol.text(), symbol.displayName());
    return std::nullopt;
}

// Why the window shows a field greyed out as the settings stand: the words of the
// enable rule that greys it.
QString whyDisabled(const SettingsControls &s, Field f)
{
    const std::optional<EnableCondition> unmet = unmetCondition(s, f);
    switch (unmet ? unmet->test : EnableTest::NotSmart) {
    case EnableTest::Checked:
        // The position is sent only while its switch is checked.
        if (fieldRow(f).wire.kind == WireKind::GpsPosition)
            //: %1 is the Virtual GPS field's caption.
            return QCoreApplication::translate("FieldAssignments",
                                               "%1 is unchecked, and the tracker gets the position "
                                               "only while it is checked")
                .arg(fieldCaption(unmet->source));
        //: %1 is the caption of a check box, as Digi Enable.
        return QCoreApplication::translate("FieldAssignments", "%1 is unchecked")
            .arg(fieldCaption(unmet->source));
    case EnableTest::Unchecked:
        //: %1 is the caption of a check box, as Virtual GPS.
        return QCoreApplication::translate("FieldAssignments", "%1 is checked")
            .arg(fieldCaption(unmet->source));
    default:
        break;
    }
    return QCoreApplication::translate("FieldAssignments", "the trans mode is %1")
        .arg(s.text(Field::TransMode));
}

// The first failure of the write's checks among the fields changed here: one found on
// another field is passed over by trying again with that field's factory value.
std::optional<CheckFailure> writeFailureAmong(const SettingsControls &settings,
                                              const QSet<Field> &changed)
{
    TrackerSettings probe;
    copyValues(settings, probe);
    TrackerSettings factory;
    putFactoryValues(factory);
    for (std::size_t tries = 0; tries < FieldCount; ++tries) {
        const auto failure = checkForWrite(probe);
        if (!failure || changed.contains(failure->field))
            return failure;
        if (holdsState(fieldRow(failure->field).kind))
            probe.setState(failure->field, factory.state(failure->field));
        else
            probe.setText(failure->field, factory.text(failure->field));
    }
    return std::nullopt;
}

std::optional<Field> fieldNamed(const QString &name)
{
    for (const FieldRow &row : fieldTable()) {
        if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
            return row.field;
    }
    return std::nullopt;
}

QString knownNames()
{
    QStringList names;
    for (const FieldRow &row : fieldTable())
        names << QString::fromLatin1(row.name);
    return QCoreApplication::translate("FieldAssignments", "the fields are %1; the shortcuts %2")
        .arg(names.join(QStringLiteral(", ")), AssignmentShortcuts.join(QStringLiteral(", ")));
}

} // namespace

std::variant<AssignmentNotes, AssignmentRefusal> applyAssignments(TrackerSettings &settings,
                                                                  const QStringList &assignments)
{
    TrackerSettings changed;
    copyValues(settings, changed);
    ControlRules rules(changed);
    rules.applyAll();

    AssignmentNotes result;
    QSet<Field> touched; // every field changed, for the write's checks
    QSet<Field> named;   // the fields asked for, for the notes
    for (const QString &assignment : assignments) {
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        const QString name = assignment.left(equals).trimmed();
        if (equals < 0 || name.isEmpty())
            return Refusal{
                Refusal::Kind::Malformed, excerpt(assignment),
                QCoreApplication::translate("FieldAssignments",
                                            "is no change: give NAME=VALUE, as Callsign=AB1CDE")};
        const QString value = assignment.mid(equals + 1);

        std::optional<Refusal> refusal;
        const auto shortcut = std::find_if(
            AssignmentShortcuts.begin(), AssignmentShortcuts.end(),
            [&](const QString &s) { return s.compare(name, Qt::CaseInsensitive) == 0; });
        if (shortcut == AssignmentShortcuts.end()) {
            const auto field = fieldNamed(name);
            if (!field)
                return Refusal{Refusal::Kind::UnknownField, excerpt(name),
                               QCoreApplication::translate("FieldAssignments",
                                                           "is no field of a settings file: %1")
                                   .arg(knownNames())};
            refusal = assignField(changed, *field, value);
            named << *field;
            touched << *field;
        } else if (*shortcut == QLatin1String("Symbol")) {
            refusal = assignSymbol(changed, *shortcut, value, result.notes);
            named << Field::SymbolTable << Field::SymbolCode;
            touched << Field::SymbolTable << Field::SymbolCode << Field::VirtualGpsPosition;
        } else {
            const auto point = *shortcut == QLatin1String("Locator")
                                   ? positionOfLocator(value.trimmed())
                                   : parseCoordinates(value);
            refusal = assignPosition(changed, *shortcut, value, point, result.notes);
            named << Field::VirtualGpsPosition;
            touched << Field::VirtualGpsPosition;
        }
        if (refusal)
            return *refusal;
    }

    if (const auto failure = writeFailureAmong(changed, touched))
        return refused(
            fieldName(failure->field), changed.text(failure->field),
            QCoreApplication::translate("FieldAssignments", "fails the write's check: ") +
                failure->message);

    for (const FieldRow &row : fieldTable()) {
        if (!named.contains(row.field) || changed.isEnabled(row.field) ||
            sameValue(settings, changed, row.field))
            continue;
        result.notes << QCoreApplication::translate("FieldAssignments",
                                                    "%1 is greyed out in the window: %2.")
                            .arg(QLatin1String(row.name), whyDisabled(changed, row.field));
    }
    if (named.contains(Field::VirtualGpsPosition) &&
        !sameValue(settings, changed, Field::VirtualGpsPosition)) {
        const auto parsed = parsePosition(changed.text(Field::VirtualGpsPosition));
        if (const QString *error = std::get_if<QString>(&parsed))
            result.notes << QCoreApplication::translate(
                                "FieldAssignments", "VirtualGpsPosition is no APRS position: %1")
                                .arg(*error);
    }
    copyValues(changed, settings);
    for (const FieldRow &row : fieldTable())
        settings.setEnabled(row.field, changed.isEnabled(row.field));
    return result;
}

} // namespace rq817
