#include "WriteChecks.h"

#include "FieldTable.h"
#include "WireForm.h"
#include "WriteCommands.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace rq817 {
namespace {

// The prefix the tracker tool puts before each check's words.
QString writeError()
{
    return QCoreApplication::translate("WriteChecks", "Write Error , ");
}

bool isDelayTime(const QString &text)
{
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    return fourDigits.match(text).hasMatch();
}

// The tracker's form, which the check's own text names: three digits, a point and
// four digits. Other numbers of eight characters ("14480000", "1448.000") would set
// another frequency than the one meant.
bool isFrequency(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[0-9]{3}\\.[0-9]{4}$"));
    return form.match(text).hasMatch();
}

// A number the tracker takes, rounded first as it is sent: a map-fix offset of 45.6
// goes out as 46 and fails.
bool isInTrackerRange(Field f, const QString &text)
{
    const auto value = wire::wholeNumber(text);
    return value && fieldRow(f).trackerRange->contains(*value);
}

// The texts that travel as they are, whose every character must be one byte, in the
// order they are sent.
QVector<Field> sentAsText()
{
    QVector<Field> fields;
    for (const WriteCommand &command : writeCommands()) {
        for (const FieldRow *row : rowsOnWire(command.number)) {
            switch (row->wire.kind) {
            case WireKind::PaddedCallsign:
            case WireKind::SymbolCharacter:
            case WireKind::FixedText:
            case WireKind::UnendedText:
            case WireKind::VariableText:
            case WireKind::GpsPosition:
                fields << row->field;
                break;
            default:
                break;
            }
        }
    }
    return fields;
}

} // namespace

std::optional<CheckFailure> checkForWrite(const SettingsControls &s)
{
    if (s.text(Field::Callsign).size() < 3)
        return CheckFailure{Field::Callsign,
                            QCoreApplication::translate(
                                "WriteChecks", "Callsigh must be more than three character")};
    if (!isDelayTime(s.text(Field::DelayTime)))
        return CheckFailure{
            Field::DelayTime,
            writeError() +
                QCoreApplication::translate("WriteChecks", "Delay Time Value Must be 0000-9999 .")};
    for (Field f : {Field::MapFixLon, Field::MapFixLat}) {
        if (!isInTrackerRange(f, s.text(f)))
            return CheckFailure{
                f, writeError() + QCoreApplication::translate(
                                      "WriteChecks",
                                      "Longitude And Latitude Value Must be -45 ---45 Between")};
    }
    if (!isFrequency(s.text(Field::Frequency)))
        return CheckFailure{Field::Frequency,
                            writeError() + QCoreApplication::translate(
                                               "WriteChecks", "Tx/Rx Value Must be xxx.xxxx .")};

    // Another number goes out as a character that is no SSID ("@" for 16), and the
    // tracker takes it as it comes.
    if (!isInTrackerRange(Field::Ssid, s.text(Field::Ssid))) {
        const NumberRange range = *fieldRow(Field::Ssid).trackerRange;
        return CheckFailure{
            Field::Ssid,
            //: %1 is a field's caption.
            writeError() + QCoreApplication::translate("WriteChecks", "%1 Value Must be %2-%3 .")
                               .arg(fieldCaption(Field::Ssid))
                               .arg(range.lowest)
                               .arg(range.highest)};
    }
    // Without it the symbol command goes out a byte short, and the tracker takes the
    // table's character for the symbol.
    if (s.text(Field::SymbolCode).size() != 1)
        return CheckFailure{Field::SymbolCode,
                            //: %1 is a field's caption.
                            writeError() + QCoreApplication::translate(
                                               "WriteChecks", "%1 Value Must be one character .")
                                               .arg(fieldCaption(Field::SymbolCode))};
    for (Field f : SmartBeaconingFields) {
        if (!wire::smartPair(s.text(f)))
            //: %1 is a field's caption.
            return CheckFailure{f, writeError() + QCoreApplication::translate(
                                                      "WriteChecks", "%1 Value Must be 0-999 .")
                                                      .arg(fieldCaption(f))};
    }
    static const QVector<Field> SentAsText = sentAsText();
    for (Field f : SentAsText) {
        if (!wire::toBytes(s.text(f)))
            return CheckFailure{
                f, writeError() +
                       //: %1 is a field's caption.
                       QCoreApplication::translate("WriteChecks",
                                                   "%1 holds a character the tracker cannot take .")
                           .arg(fieldCaption(f))};
    }
    return std::nullopt;
}

} // namespace rq817
