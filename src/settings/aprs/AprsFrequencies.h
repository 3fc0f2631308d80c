#pragma once

#include <QString>
#include <QVector>
#include <optional>

namespace rq817 {

// An APRS channel on 2 m and where it is used.
struct AprsFrequency
{
    QString boxText; // as the Frequency box holds it, "144.3900"
    QString regions; // "Europe, Russia, South Africa"
};

// The APRS frequencies by region, in the order a menu offers them.
QVector<AprsFrequency> aprsFrequencies();

// Whether two Frequency texts name one channel: less than half a kilohertz apart,
// either way alike. Texts that are no number name none.
bool sameChannel(const QString &a, const QString &b);

// Why a frequency deserves a second look, or nullopt: outside the 2 m band, or not
// the APRS frequency of any region. A text that is no number is left to the write's
// own check.
std::optional<QString> frequencyNote(const QString &boxText);

} // namespace rq817
