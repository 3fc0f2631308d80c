#include "Verification.h"

#include "ValueText.h"
#include "WireForm.h"
#include "WriteCommands.h"

#include <QCoreApplication>
#include <algorithm>

namespace rq817 {
namespace {

const WriteCommand &commandNumbered(int number)
{
    const QVector<WriteCommand> &commands = writeCommands();
    return *std::find_if(commands.begin(), commands.end(),
                         [number](const WriteCommand &c) { return c.number == number; });
}

// The value as the tracker keeps it. The position is judged by its text alone: the
// tracker keeps it while Virtual GPS is off too, and the switch is a value of its own.
std::optional<QByteArray> stored(const FieldRow &row, const SettingsControls &settings)
{
    if (row.wire.kind == WireKind::GpsPosition)
        return wire::toBytes(settings.text(row.field));
    return valueOnWire(row, settings);
}

// Whether the write carries a value for the field: a command held back for a value
// with no wire form carries none of its values, and the position travels only with
// Virtual GPS checked.
bool sent(const FieldRow &row, const SettingsControls &written)
{
    if (commandNumbered(row.wire.number).build(written).isEmpty())
        return false;
    if (row.wire.kind == WireKind::GpsPosition)
        return written.state(Field::VirtualGps) == 1;
    return valueOnWire(row, written).has_value();
}

} // namespace

void ReportedSettings::setText(Field f, const QString &text)
{
    TrackerSettings::setText(f, text);
    if (this->text(f) == text)
        m_reported[indexOf(f)] = true;
}

void ReportedSettings::setState(Field f, int state)
{
    TrackerSettings::setState(f, state);
    if (this->state(f) == state)
        m_reported[indexOf(f)] = true;
}

Verification compareWithTracker(const SettingsControls &written, const ReportedSettings &read)
{
    Verification verification;
    for (const FieldRow &row : fieldTable()) {
        if (row.wire.kind == WireKind::None)
            continue;
        const Field f = row.field;
        VerifiedValue value{f, valueText(written, f),
                            read.reported(f)
                                ? valueText(read, f)
                                : QCoreApplication::translate("Verification", "(none)"),
                            VerifiedValue::Result::NotSent};
        if (sent(row, written)) {
            const bool same = read.reported(f) && stored(row, read) == stored(row, written);
            value.result = same ? VerifiedValue::Result::Same : VerifiedValue::Result::Differs;
        }
        verification.values << value;
    }
    return verification;
}

int Verification::compared() const
{
    return static_cast<int>(std::count_if(values.begin(), values.end(), [](const auto &v) {
        return v.result != VerifiedValue::Result::NotSent;
    }));
}

QVector<VerifiedValue> Verification::differing() const
{
    QVector<VerifiedValue> found;
    std::copy_if(values.begin(), values.end(), std::back_inserter(found),
                 [](const auto &v) { return v.result == VerifiedValue::Result::Differs; });
    return found;
}

QString Verification::summary() const
{
    const QVector<VerifiedValue> differ = differing();
    if (differ.isEmpty())
        return QCoreApplication::translate("Verification",
                                           "The tracker holds every value written.");
    QStringList names;
    for (const VerifiedValue &v : differ)
        names << QString::fromLatin1(fieldRow(v.field).name);
    // One sentence for one value and one for more, as English agrees its verb; each has
    // the plural forms of the languages that count otherwise.
    const int count = int(differ.size());
    const QString sentence =
        count == 1 ? QCoreApplication::translate("Verification", "%n of %1 values differs: %2",
                                                 nullptr, count)
                   : QCoreApplication::translate("Verification", "%n of %1 values differ: %2",
                                                 nullptr, count);
    return sentence.arg(compared()).arg(names.join(QStringLiteral(", ")));
}

QString resultWord(VerifiedValue::Result result)
{
    switch (result) {
    case VerifiedValue::Result::Same:
        return QCoreApplication::translate("Verification", "same");
    case VerifiedValue::Result::Differs:
        return QCoreApplication::translate("Verification", "DIFFERS");
    case VerifiedValue::Result::NotSent:
        break;
    }
    return QCoreApplication::translate("Verification", "not sent");
}

} // namespace rq817
