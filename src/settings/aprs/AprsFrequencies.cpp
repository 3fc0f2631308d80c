#include "AprsFrequencies.h"

#include <QCoreApplication>
#include <cmath>
#include <vector>

namespace rq817 {
namespace {

// The 2 m band, in MHz, as every region allocates it at least.
constexpr double BandLowMHz = 144.0;
constexpr double BandHighMHz = 148.0;
// Frequencies are compared in whole tenths of a kilohertz, the box's last decimal, so
// that a channel reaches as far above as below: within half a kilohertz is the same
// channel, 144.3900 and 144.390 alike.
constexpr double UnitsPerMHz = 10000;
constexpr long long SameChannelUnits = 5;

std::optional<long long> unitsOf(const QString &boxText)
{
    bool number = false;
    const double mhz = boxText.trimmed().toDouble(&number);
    if (!number || !std::isfinite(mhz))
        return std::nullopt;
    return std::llround(mhz * UnitsPerMHz);
}

// The national APRS frequencies as the APRS working groups and the IARU band plans
// publish them (aprs.org's frequency list, summarised in the APRS article of the
// English Wikipedia), and the ISS's APRS downlink of ARISS.
const struct
{
    const char *boxText;
    const char *regions;
} Channels[] = {
    {"144.3900",
     QT_TRANSLATE_NOOP("AprsFrequencies", "North America, Chile, Colombia, Indonesia, Malaysia")},
    {"144.8000", QT_TRANSLATE_NOOP("AprsFrequencies", "Europe, Russia, South Africa")},
    {"145.1750", QT_TRANSLATE_NOOP("AprsFrequencies", "Australia")},
    {"144.5750", QT_TRANSLATE_NOOP("AprsFrequencies", "New Zealand")},
    {"144.6400", QT_TRANSLATE_NOOP("AprsFrequencies", "China, Hong Kong, Taiwan")},
    {"144.6600", QT_TRANSLATE_NOOP("AprsFrequencies", "Japan")},
    {"144.6200", QT_TRANSLATE_NOOP("AprsFrequencies", "South Korea")},
    {"145.5700", QT_TRANSLATE_NOOP("AprsFrequencies", "Brazil")},
    {"145.5250", QT_TRANSLATE_NOOP("AprsFrequencies", "Thailand")},
    {"144.9300", QT_TRANSLATE_NOOP("AprsFrequencies", "Argentina, Uruguay")},
    {"145.8250", QT_TRANSLATE_NOOP("AprsFrequencies", "the ISS (path ARISS)")},
};

// The channels as numbers, worked out once: the Frequency box is judged against them
// whenever a value changes, on each byte of a read.
const std::vector<long long> &channelUnits()
{
    static const std::vector<long long> units = [] {
        std::vector<long long> all;
        for (const auto &channel : Channels)
            all.push_back(*unitsOf(QLatin1String(channel.boxText)));
        return all;
    }();
    return units;
}

} // namespace

QVector<AprsFrequency> aprsFrequencies()
{
    // The regions are looked up on each call, in the language installed now.
    QVector<AprsFrequency> frequencies;
    for (const auto &f : Channels)
        frequencies.append(
            {QLatin1String(f.boxText), QCoreApplication::translate("AprsFrequencies", f.regions)});
    return frequencies;
}

bool sameChannel(const QString &a, const QString &b)
{
    const auto unitsA = unitsOf(a);
    const auto unitsB = unitsOf(b);
    return unitsA && unitsB && std::llabs(*unitsA - *unitsB) < SameChannelUnits;
}

std::optional<QString> frequencyNote(const QString &boxText)
{
    const auto units = unitsOf(boxText);
    if (!units)
        return std::nullopt;
    if (*units < BandLowMHz * UnitsPerMHz || *units > BandHighMHz * UnitsPerMHz)
        return QCoreApplication::translate(
                   "AprsFrequencies",
                   "Frequency %1 MHz lies outside the 2 m band (144 to 148 MHz).")
            .arg(boxText.trimmed());
    for (const long long channel : channelUnits()) {
        if (std::llabs(channel - *units) < SameChannelUnits)
            return std::nullopt;
    }
    return QCoreApplication::translate("AprsFrequencies",
                                       "Frequency %1 MHz is no region's APRS frequency.")
        .arg(boxText.trimmed());
}

} // namespace rq817
