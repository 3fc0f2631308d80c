#include "AprsAdvice.h"

#include "AprsFrequencies.h"
#include "AprsPosition.h"
#include "AprsSymbols.h"
#include "FieldTable.h"
#include "SettingsControls.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <optional>

namespace rq817 {
namespace {

// The New-N paradigm: WIDE1-1 (or TEMP1-1) asks the fill-in digipeaters nearby, which
// serve stations on the ground; every WIDEn-N asks N hops.
struct Path
{
    bool fillIn = false;
    int hops = 0;
};

Path pathOf(const QString &text)
{
    static const QRegularExpression hop(QStringLiteral("^(WIDE|TEMP)(\\d)-(\\d)$"));
    Path path;
    for (const QString &part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = hop.match(part);
        if (!m.hasMatch())
            continue;
        path.hops += m.captured(3).toInt();
        path.fillIn = path.fillIn || m.captured(2) == QLatin1String("1");
    }
    return path;
}

// The SSID conventions give each kind of station its own: these two tell the kinds
// the path rules care about.
constexpr int FixedStationSsid = 0;
constexpr int AirborneSsid = 11;

// Below a minute between beacons the channel fills up: the usual fast rate is 60 to
// 180 seconds.
constexpr int LowestFastRate = 60;

// The symbols the tracker sends: its own, and the virtual position's while that is on.
QVector<AprsSymbol> symbolsSent(const SettingsControls &s)
{
    QVector<AprsSymbol> symbols;
    const QString table = s.text(Field::SymbolTable);
    const QString code = s.text(Field::SymbolCode);
    if (table.size() == 1 && code.size() == 1) {
        if (const auto symbol = symbolFor(table.front(), code.front()))
            symbols.append(*symbol);
    }
    if (s.state(Field::VirtualGps) == 1) {
        const auto parsed = parsePosition(s.text(Field::VirtualGpsPosition));
        if (const auto *position = std::get_if<AprsPosition>(&parsed)) {
            const auto symbol = symbolFor(position->table, position->code);
            if (symbol && (symbols.isEmpty() || symbols.front().text() != symbol->text()))
                symbols.append(*symbol);
        }
    }
    return symbols;
}

const AprsSymbol *withSsid(const QVector<AprsSymbol> &symbols, int ssid)
{
    for (const AprsSymbol &symbol : symbols) {
        if (symbol.ssid == ssid)
            return &symbol;
    }
    return nullptr;
}

QString ssidText(int ssid)
{
    return ssid == 0 ? QCoreApplication::translate("AprsAdvice", "no SSID")
                     : QStringLiteral("SSID -%1").arg(ssid);
}

void advisePath(const SettingsControls &s, const QVector<AprsSymbol> &symbols,
                QVector<Advice> &advice)
{
    const QString pathText = s.text(Field::DigiPath);
    const Path path = pathOf(pathText);
    const AprsSymbol *airborne = withSsid(symbols, AirborneSsid);
    const bool highAltitude = s.state(Field::HighAltitude) == 1;
    if ((airborne || highAltitude) && (path.fillIn || path.hops > 1)) {
        const QString what = airborne
                                 ? QCoreApplication::translate("AprsAdvice", "the %1 symbol")
                                       .arg(airborne->displayName())
                                 : QCoreApplication::translate("AprsAdvice", "high-altitude mode");
        advice.append({Field::DigiPath,
                       QCoreApplication::translate(
                           "AprsAdvice", "Digi Path %1 is discouraged with %2: from high up, every "
                                         "digipeater in range hears the station; use no path or "
                                         "WIDE2-1 at most.")
                           .arg(pathText, what)});
        return;
    }
    if (const AprsSymbol *fixed = withSsid(symbols, FixedStationSsid); fixed && path.fillIn) {
        advice.append({Field::DigiPath,
                       QCoreApplication::translate(
                           "AprsAdvice", "Digi Path %1 asks fill-in digipeaters, which serve "
                                         "mobiles; a fixed station (%2) usually sends WIDE2-1, "
                                         "WIDE2-2 at most.")
                           .arg(pathText, fixed->displayName())});
    }
    if (path.hops >= 3) {
        advice.append({Field::DigiPath,
                       QCoreApplication::translate(
                           "AprsAdvice", "Digi Path %1 takes %2 hops: use that only where the area "
                                         "needs it; WIDE1-1 WIDE2-1 suits most mobiles.")
                           .arg(pathText)
                           .arg(path.hops)});
    }
}

void adviseSsid(const SettingsControls &s, const QVector<AprsSymbol> &symbols,
                QVector<Advice> &advice)
{
    bool number = false;
    const int ssid = s.text(Field::Ssid).toInt(&number);
    if (!number || ssid < 0 || ssid > 15 || symbols.isEmpty())
        return;
    const AprsSymbol &symbol = symbols.front();
    if (!symbol.ssid || *symbol.ssid == ssid)
        return;
    advice.append(
        {Field::Ssid, QCoreApplication::translate(
                          "AprsAdvice", "%1 is unusual for a %2, which usually goes with %3.")
                          .arg(ssidText(ssid), symbol.displayName(), ssidText(*symbol.ssid))});
}

void adviseFastRate(const SettingsControls &s, QVector<Advice> &advice)
{
    if (!isSmartTransMode(s.text(Field::TransMode)))
        return;
    bool number = false;
    const int rate = s.text(Field::FastRate).toInt(&number);
    if (!number || rate >= LowestFastRate)
        return;
    advice.append({Field::FastRate,
                   QCoreApplication::translate(
                       "AprsAdvice", "Fast rate %1 is under 60: if the tracker counts seconds, it "
                                     "beacons more than once a minute at speed, which crowds the "
                                     "channel.")
                       .arg(rate)});
}

} // namespace

QVector<Advice> adviceFor(const SettingsControls &settings)
{
    QVector<Advice> advice;
    const QVector<AprsSymbol> symbols = symbolsSent(settings);
    adviseSsid(settings, symbols, advice);
    advisePath(settings, symbols, advice);
    adviseFastRate(settings, advice);
    if (const auto note = frequencyNote(settings.text(Field::Frequency)))
        advice.append({Field::Frequency, *note});
    return advice;
}

} // namespace rq817
