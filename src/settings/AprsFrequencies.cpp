#include "AprsFrequencies.h"

#include <cmath>

namespace rq817 {
namespace {

// The 2 m band, in MHz, as every region allocates it at least.
constexpr double BandLowMHz = 144.0;
constexpr double BandHighMHz = 148.0;
// Half the smallest step between channels: 144.3900 and 144.390 are one channel.
constexpr double SameChannelMHz = 0.0005;

} // namespace

// The national APRS frequencies as the APRS working groups and the IARU band plans
// publish them (aprs.org's frequency list, summarised in the APRS article of the
// English Wikipedia), and the ISS's APRS downlink of ARISS.
const QVector<AprsFrequency> &aprsFrequencies()
{
    static const QVector<AprsFrequency> list{
        {QStringLiteral("144.3900"),
         QStringLiteral("North America, Chile, Colombia, Indonesia, Malaysia")},
        {QStringLiteral("144.8000"), QStringLiteral("Europe, Russia, South Africa")},
        {QStringLiteral("145.1750"), QStringLiteral("Australia")},
        {QStringLiteral("144.5750"), QStringLiteral("New Zealand")},
        {QStringLiteral("144.6400"), QStringLiteral("China, Hong Kong, Taiwan")},
        {QStringLiteral("144.6600"), QStringLiteral("Japan")},
        {QStringLiteral("144.6200"), QStringLiteral("South Korea")},
        {QStringLiteral("145.5700"), QStringLiteral("Brazil")},
        {QStringLiteral("144.9300"), QStringLiteral("Argentina, Uruguay")},
        {QStringLiteral("145.8250"), QStringLiteral("the ISS (path ARISS)")},
    };
    return list;
}

std::optional<QString> frequencyNote(const QString &boxText)
{
    bool number = false;
    const double mhz = boxText.trimmed().toDouble(&number);
    if (!number)
        return std::nullopt;
    if (mhz < BandLowMHz || mhz > BandHighMHz)
        return QStringLiteral("Frequency %1 MHz lies outside the 2 m band (144 to 148 MHz).")
            .arg(boxText.trimmed());
    for (const AprsFrequency &f : aprsFrequencies()) {
        if (std::abs(f.boxText.toDouble() - mhz) < SameChannelMHz)
            return std::nullopt;
    }
    return QStringLiteral("Frequency %1 MHz is no region's APRS frequency.").arg(boxText.trimmed());
}

} // namespace rq817
