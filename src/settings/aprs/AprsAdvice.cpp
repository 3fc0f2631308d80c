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

// The SSID conventions give each kind of station its own: these tell the kinds the
// path rules care about.
constexpr int FixedStationSsid = 0;
constexpr int AirborneSsid = 11;
constexpr int WeatherSsid = 13;

// Boats and RVs (-8) and trucks (-14) are the suggestions fewest follow: many such
// stations send -9, as any vehicle may.
bool looselyFollowed(int ssid)
{
    return ssid == 8 || ssid == 14;
}

// Below a minute between beacons the channel fills up: the usual fast rate is 60 to
// 180 seconds.
constexpr int LowestFastRate = 60;

std::optional<AprsSymbol> boxSymbol(const SettingsControls &s)
{
    const QString table = s.text(Field::SymbolTable);
    const QString code = s.text(Field::SymbolCode);
    if (table.size() != 1 || code.size() != 1)
        return std::nullopt;
    return symbolFor(table.front(), code.front());
}

// The symbol the tracker beacons and the field it comes from: with Virtual GPS on it
// sends the fixed position's text, whose symbol takes the place of the boxes'.
struct SentSymbol
{
    std::optional<AprsSymbol> symbol;
    Field field = Field::SymbolCode;
    std::optional<QString> positionMistake; // why the fixed position is none, when sent
};

SentSymbol symbolSent(const SettingsControls &s)
{
    if (s.state(Field::VirtualGps) != 1)
        return {boxSymbol(s), Field::SymbolCode, std::nullopt};
    const auto parsed = parsePosition(s.text(Field::VirtualGpsPosition));
    if (const QString *error = std::get_if<QString>(&parsed))
        return {std::nullopt, Field::VirtualGpsPosition, *error};
    const AprsPosition &position = std::get<AprsPosition>(parsed);
    return {symbolFor(position.table, position.code), Field::VirtualGpsPosition, std::nullopt};
}

bool hasSsid(const std::optional<AprsSymbol> &symbol, int ssid)
{
    return symbol && symbol->ssid == ssid;
}

QString ssidText(int ssid)
{
    return ssid == 0 ? QCoreApplication::translate("AprsAdvice", "no SSID")
                     : QStringLiteral("SSID -%1").arg(ssid);
}

QString symbolWords(const AprsSymbol &symbol)
{
    return QStringLiteral("%1 (%2)").arg(symbol.text(), symbol.displayName());
}

void advisePath(const SettingsControls &s, const std::optional<AprsSymbol> &symbol,
                QVector<Advice> &advice)
{
    const QString pathText = s.text(Field::DigiPath);
    const Path path = pathOf(pathText);
    const bool airborne = hasSsid(symbol, AirborneSsid);
    const bool highAltitude = s.state(Field::HighAltitude) == 1;
    if ((airborne || highAltitude) && (path.fillIn || path.hops > 1)) {
        const QString what = airborne
                                 ? QCoreApplication::translate("AprsAdvice", "the %1 symbol")
                                       .arg(symbol->displayName())
                                 : QCoreApplication::translate("AprsAdvice", "high-altitude mode");
        advice.append({Field::DigiPath,
                       //: %1 is the Digi Path field's caption, %2 its value, %3 the symbol or
                       //: high-altitude mode.
                       QCoreApplication::translate(
                           "AprsAdvice", "%1 %2 is discouraged with %3: from high up, every "
                                         "digipeater in range hears the station; use no path or "
                                         "WIDE2-1 at most.")
                           .arg(fieldCaption(Field::DigiPath), pathText, what)});
        return;
    }
    // A home or a weather station stays put: the fill-in digipeaters are for mobiles.
    if ((hasSsid(symbol, FixedStationSsid) || hasSsid(symbol, WeatherSsid)) && path.fillIn) {
        advice.append({Field::DigiPath,
                       //: %1 is the Digi Path field's caption, %2 its value, %3 the symbol's name.
                       QCoreApplication::translate(
                           "AprsAdvice", "%1 %2 asks fill-in digipeaters, which serve "
                                         "mobiles; a fixed station (%3) usually sends WIDE2-1, "
                                         "WIDE2-2 at most.")
                           .arg(fieldCaption(Field::DigiPath), pathText, symbol->displayName())});
    }
    if (path.hops >= 3) {
        //: %1 is the Digi Path field's caption, %2 its value.
        advice.append({Field::DigiPath, QCoreApplication::translate(
                                            "AprsAdvice",
                                            "%1 %2 takes %n hops: use that only where the area "
                                            "needs it; WIDE1-1 WIDE2-1 suits most mobiles.",
                                            nullptr, path.hops)
                                            .arg(fieldCaption(Field::DigiPath), pathText)});
    }
}

void adviseSsid(const SettingsControls &s, const std::optional<AprsSymbol> &symbol,
                QVector<Advice> &advice)
{
    bool number = false;
    const int ssid = s.text(Field::Ssid).toInt(&number);
    if (!number || ssid < 0 || ssid > 15 || !symbol || !symbol->ssid || *symbol->ssid == ssid)
        return;
    const int suggested = *symbol->ssid;
    const QString text =
        looselyFollowed(suggested)
            ? QCoreApplication::translate("AprsAdvice",
                                          "For a %1 the APRS SSID suggestions offer %2; %3 is fine "
                                          "too: it is a suggestion, not a rule.")
                  .arg(symbol->displayName(), ssidText(suggested), ssidText(ssid))
            : QCoreApplication::translate("AprsAdvice",
                                          "%1 is unusual for a %2, which usually goes with %3.")
                  .arg(ssidText(ssid), symbol->displayName(), ssidText(suggested));
    advice.append({Field::Ssid, text});
}

// What the symbol sent says of the station, and whether it is the one the boxes show.
void adviseSymbol(const SettingsControls &s, const SentSymbol &sent, QVector<Advice> &advice)
{
    if (sent.positionMistake) {
        advice.append({Field::VirtualGpsPosition,
                       //: %1 is the Virtual GPS field's caption, %2 why the position is none.
                       QCoreApplication::translate(
                           "AprsAdvice", "%1 is on, but the fixed position is no APRS "
                                         "position, so receivers may not place the station: %2")
                           .arg(fieldCaption(Field::VirtualGps), *sent.positionMistake)});
        return;
    }
    if (!sent.symbol)
        return;
    const AprsSymbol &symbol = *sent.symbol;
    const std::optional<AprsSymbol> chosen = boxSymbol(s);
    if (sent.field == Field::VirtualGpsPosition && chosen && chosen->text() != symbol.text())
        advice.append(
            {Field::VirtualGpsPosition,
             //: %1 is the Virtual GPS caption, %3 the Symbol caption; %2 and %4 are symbols.
             QCoreApplication::translate("AprsAdvice",
                                         "With %1 on, the tracker sends the fixed "
                                         "position's symbol %2, not the %3 box's %4: change "
                                         "it in the fixed position.")
                 .arg(fieldCaption(Field::VirtualGps), symbolWords(symbol),
                      fieldCaption(Field::SymbolTable), symbolWords(*chosen))});
    // A TNC in converse mode takes | and ~ as stream switches.
    if (symbol.code == QLatin1Char('|') || symbol.code == QLatin1Char('~'))
        advice.append(
            {sent.field, QCoreApplication::translate(
                             "AprsAdvice", "Symbol code %1 is a TNC stream switch: TNCs and "
                                           "digipeaters may cut the packet there, so no APRS "
                                           "symbol uses it; choose another.")
                             .arg(symbol.code)});
    const bool repeater = symbol.table == QLatin1Char('/') &&
                          (symbol.code == QLatin1Char('r') || symbol.code == QLatin1Char('m'));
    if (repeater)
        advice.append(
            {sent.field, QCoreApplication::translate(
                             "AprsAdvice", "The symbol %1 marks a repeater on the map; a tracker "
                                           "usually sends the symbol of what carries it, as /> car "
                                           "or /[ person.")
                             .arg(symbolWords(symbol))});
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
                   //: %1 is the Fast rate field's caption, %2 its value.
                   QCoreApplication::translate(
                       "AprsAdvice", "%1 %2 is under 60: if the tracker counts seconds, it "
                                     "beacons more than once a minute at speed, which crowds the "
                                     "channel.")
                       .arg(fieldCaption(Field::FastRate), QString::number(rate))});
}

} // namespace

QVector<Advice> adviceFor(const SettingsControls &settings)
{
    QVector<Advice> advice;
    const SentSymbol sent = symbolSent(settings);
    adviseSsid(settings, sent.symbol, advice);
    advisePath(settings, sent.symbol, advice);
    adviseSymbol(settings, sent, advice);
    adviseFastRate(settings, advice);
    if (const auto note = frequencyNote(settings.text(Field::Frequency)))
        advice.append({Field::Frequency, *note});
    return advice;
}

} // namespace rq817
