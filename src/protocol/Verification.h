#pragma once

#include "SequenceResult.h"
#include "TrackerSettings.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

namespace rq817 {

// The settings as the tracker's reply gives them, noting which fields the reply set:
// a field whose line brought nothing usable holds no value of the tracker's, whatever
// the record started with.
class ReportedSettings : public TrackerSettings
{
public:
    void setText(Field f, const QString &text) override;
    void setState(Field f, int state) override;

    bool reported(Field f) const { return m_reported[indexOf(f)]; }

private:
    std::array<bool, FieldCount> m_reported{};
};

// One value of a verify: what was written and what the tracker holds, in words.
struct VerifiedValue
{
    enum class Result {
        Same,    // the tracker holds what was written
        Differs, // it holds something else, or its reply gave nothing for it
        NotSent, // the write carried no value for it (the position while Virtual GPS is
                 // off, a value with no wire form): the tracker's is shown, not judged
    };

    Field field;
    QString written;
    QString read;
    Result result;
};

// The tracker's values compared with those written, field by field in the table's
// order; the CTCSS box, which never travels, is left out.
struct Verification
{
    QVector<VerifiedValue> values;

    // The values judged (same or differing), and those that differ.
    int compared() const;
    QVector<VerifiedValue> differing() const;
    bool allSame() const { return differing().isEmpty(); }

    // One line: "The tracker holds every value written." or
    // "2 of 31 values differ: Callsign, Beep".
    QString summary() const;
};

// Compares as the tracker stores the values, not as they are shown: a callsign and its
// blank-filled form, "07" and "7" as an SSID, or -16 and its "!" are the same value.
Verification compareWithTracker(const SettingsControls &written, const ReportedSettings &read);

// How a verify ended: the read, and when it read the whole reply, the comparison.
struct VerifyResult
{
    SequenceResult read;
    std::optional<Verification> comparison;
};

// The words a verify's result shows in a table: "same", "DIFFERS", "not sent".
QString resultWord(VerifiedValue::Result result);

} // namespace rq817
