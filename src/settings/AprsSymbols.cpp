#include "AprsSymbols.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace rq817 {
namespace {

// The symbols and their meanings follow the APRS symbol lists of Bob Bruninga, WB4APR:
// symbolsX.txt (chapter 20 of APRS 1.0 and its updates) and symbols-new.txt, at
// aprs.org/symbols/. The SSIDs follow his APRS SSID recommendations: -0 a fixed home
// station, -7 handhelds and people, -8 boats and RVs, -9 the primary mobile, -10
// IGates and internet links, -11 balloons and aircraft, -13 weather stations, -14
// trucks. Codes the lists leave for future use (TBD, AVAIL, blank) are "unassigned".
constexpr int NoSsid = -1;

struct Entry
{
    char code;
    const char *name;
    int ssid;
};

constexpr char FirstCode = '!';
constexpr char LastCode = '~';
constexpr int TableSize = LastCode - FirstCode + 1;

constexpr Entry Primary[] = {
    {'!', QT_TRANSLATE_NOOP("AprsSymbols", "police, sheriff"), NoSsid},
    {'"', QT_TRANSLATE_NOOP("AprsSymbols", "reserved"), NoSsid},
    {'#', QT_TRANSLATE_NOOP("AprsSymbols", "digipeater"), NoSsid},
    {'$', QT_TRANSLATE_NOOP("AprsSymbols", "phone"), NoSsid},
    {'%', QT_TRANSLATE_NOOP("AprsSymbols", "DX cluster"), NoSsid},
    {'&', QT_TRANSLATE_NOOP("AprsSymbols", "HF gateway"), 10},
    {'\'', QT_TRANSLATE_NOOP("AprsSymbols", "small aircraft"), 11},
    {'(', QT_TRANSLATE_NOOP("AprsSymbols", "mobile satellite station"), NoSsid},
    {')', QT_TRANSLATE_NOOP("AprsSymbols", "wheelchair (handicapped)"), NoSsid},
    {'*', QT_TRANSLATE_NOOP("AprsSymbols", "snowmobile"), NoSsid},
    {'+', QT_TRANSLATE_NOOP("AprsSymbols", "Red Cross"), NoSsid},
    {',', QT_TRANSLATE_NOOP("AprsSymbols", "Boy Scouts"), NoSsid},
    {'-', QT_TRANSLATE_NOOP("AprsSymbols", "house (QTH)"), 0},
    {'.', QT_TRANSLATE_NOOP("AprsSymbols", "X"), NoSsid},
    {'/', QT_TRANSLATE_NOOP("AprsSymbols", "red dot"), NoSsid},
    {'0', QT_TRANSLATE_NOOP("AprsSymbols", "circle (obsolete)"), NoSsid},
    {'1', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned (numbered circle 1)"), NoSsid},
    {'2', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned (numbered circle 2)"), NoSsid},
    {'3', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned (numbered circle 3)"), NoSsid},
    {'4', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned (numbered circle 4)"), NoSsid},
    {'5', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned (numbered circle 5)"), NoSsid},
    {'6', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned (numbered circle 6)"), NoSsid},
    {'7', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned (numbered circle 7)"), NoSsid},
    {'8', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned (numbered circle 8)"), NoSsid},
    {'9', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned (numbered circle 9)"), NoSsid},
    {':', QT_TRANSLATE_NOOP("AprsSymbols", "fire"), NoSsid},
    {';', QT_TRANSLATE_NOOP("AprsSymbols", "campground (portable operation)"), NoSsid},
    {'<', QT_TRANSLATE_NOOP("AprsSymbols", "motorcycle"), 9},
    {'=', QT_TRANSLATE_NOOP("AprsSymbols", "railroad engine"), NoSsid},
    {'>', QT_TRANSLATE_NOOP("AprsSymbols", "car"), 9},
    {'?', QT_TRANSLATE_NOOP("AprsSymbols", "file server"), NoSsid},
    {'@', QT_TRANSLATE_NOOP("AprsSymbols", "hurricane future prediction (dot)"), NoSsid},
    {'A', QT_TRANSLATE_NOOP("AprsSymbols", "aid station"), NoSsid},
    {'B', QT_TRANSLATE_NOOP("AprsSymbols", "BBS or PBBS"), NoSsid},
    {'C', QT_TRANSLATE_NOOP("AprsSymbols", "canoe"), NoSsid},
    {'D', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'E', QT_TRANSLATE_NOOP("AprsSymbols", "eyeball (events)"), NoSsid},
    {'F', QT_TRANSLATE_NOOP("AprsSymbols", "farm vehicle (tractor)"), NoSsid},
    {'G', QT_TRANSLATE_NOOP("AprsSymbols", "grid square (6 characters)"), NoSsid},
    {'H', QT_TRANSLATE_NOOP("AprsSymbols", "hotel"), NoSsid},
    {'I', QT_TRANSLATE_NOOP("AprsSymbols", "TCP/IP on-air network station"), NoSsid},
    {'J', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'K', QT_TRANSLATE_NOOP("AprsSymbols", "school"), NoSsid},
    {'L', QT_TRANSLATE_NOOP("AprsSymbols", "PC user"), NoSsid},
    {'M', QT_TRANSLATE_NOOP("AprsSymbols", "MacAPRS"), NoSsid},
    {'N', QT_TRANSLATE_NOOP("AprsSymbols", "NTS station"), NoSsid},
    {'O', QT_TRANSLATE_NOOP("AprsSymbols", "balloon"), 11},
    {'P', QT_TRANSLATE_NOOP("AprsSymbols", "police"), NoSsid},
    {'Q', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'R', QT_TRANSLATE_NOOP("AprsSymbols", "recreational vehicle"), 8},
    {'S', QT_TRANSLATE_NOOP("AprsSymbols", "space shuttle"), NoSsid},
    {'T', QT_TRANSLATE_NOOP("AprsSymbols", "SSTV"), NoSsid},
    {'U', QT_TRANSLATE_NOOP("AprsSymbols", "bus"), NoSsid},
    {'V', QT_TRANSLATE_NOOP("AprsSymbols", "ATV (amateur television)"), NoSsid},
    {'W', QT_TRANSLATE_NOOP("AprsSymbols", "National Weather Service site"), NoSsid},
    {'X', QT_TRANSLATE_NOOP("AprsSymbols", "helicopter"), 11},
    {'Y', QT_TRANSLATE_NOOP("AprsSymbols", "yacht (sail)"), 8},
    {'Z', QT_TRANSLATE_NOOP("AprsSymbols", "WinAPRS"), NoSsid},
    {'[', QT_TRANSLATE_NOOP("AprsSymbols", "human/person (jogger)"), 7},
    {'\\', QT_TRANSLATE_NOOP("AprsSymbols", "triangle (DF station)"), NoSsid},
    {']', QT_TRANSLATE_NOOP("AprsSymbols", "mail, post office"), NoSsid},
    {'^', QT_TRANSLATE_NOOP("AprsSymbols", "large aircraft"), 11},
    {'_', QT_TRANSLATE_NOOP("AprsSymbols", "weather station"), 13},
    {'`', QT_TRANSLATE_NOOP("AprsSymbols", "dish antenna"), NoSsid},
    {'a', QT_TRANSLATE_NOOP("AprsSymbols", "ambulance"), NoSsid},
    {'b', QT_TRANSLATE_NOOP("AprsSymbols", "bicycle"), NoSsid},
    {'c', QT_TRANSLATE_NOOP("AprsSymbols", "incident command post"), NoSsid},
    {'d', QT_TRANSLATE_NOOP("AprsSymbols", "fire department"), NoSsid},
    {'e', QT_TRANSLATE_NOOP("AprsSymbols", "horse (equestrian)"), NoSsid},
    {'f', QT_TRANSLATE_NOOP("AprsSymbols", "fire truck"), NoSsid},
    {'g', QT_TRANSLATE_NOOP("AprsSymbols", "glider"), 11},
    {'h', QT_TRANSLATE_NOOP("AprsSymbols", "hospital"), NoSsid},
    {'i', QT_TRANSLATE_NOOP("AprsSymbols", "IOTA (islands on the air)"), NoSsid},
    {'j', QT_TRANSLATE_NOOP("AprsSymbols", "jeep"), 9},
    {'k', QT_TRANSLATE_NOOP("AprsSymbols", "truck"), 14},
    {'l', QT_TRANSLATE_NOOP("AprsSymbols", "laptop"), NoSsid},
    {'m', QT_TRANSLATE_NOOP("AprsSymbols", "Mic-E repeater"), NoSsid},
    {'n', QT_TRANSLATE_NOOP("AprsSymbols", "node (black bull's-eye)"), NoSsid},
    {'o', QT_TRANSLATE_NOOP("AprsSymbols", "EOC (emergency operations centre)"), NoSsid},
    {'p', QT_TRANSLATE_NOOP("AprsSymbols", "rover (dog)"), NoSsid},
    {'q', QT_TRANSLATE_NOOP("AprsSymbols", "grid square shown above 128 miles"), NoSsid},
    {'r', QT_TRANSLATE_NOOP("AprsSymbols", "repeater"), NoSsid},
    {'s', QT_TRANSLATE_NOOP("AprsSymbols", "ship (power boat)"), 8},
    {'t', QT_TRANSLATE_NOOP("AprsSymbols", "truck stop"), NoSsid},
    {'u', QT_TRANSLATE_NOOP("AprsSymbols", "truck (18 wheeler)"), 14},
    {'v', QT_TRANSLATE_NOOP("AprsSymbols", "van"), 9},
    {'w', QT_TRANSLATE_NOOP("AprsSymbols", "water station"), NoSsid},
    {'x', QT_TRANSLATE_NOOP("AprsSymbols", "xAPRS (Unix)"), NoSsid},
    {'y', QT_TRANSLATE_NOOP("AprsSymbols", "Yagi antenna at QTH"), NoSsid},
    {'z', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'{', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'|', QT_TRANSLATE_NOOP("AprsSymbols", "TNC stream switch"), NoSsid},
    {'}', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'~', QT_TRANSLATE_NOOP("AprsSymbols", "TNC stream switch"), NoSsid},
};

constexpr Entry Alternate[] = {
    {'!', QT_TRANSLATE_NOOP("AprsSymbols", "emergency"), NoSsid},
    {'"', QT_TRANSLATE_NOOP("AprsSymbols", "reserved"), NoSsid},
    {'#', QT_TRANSLATE_NOOP("AprsSymbols", "digipeater (green star)"), NoSsid},
    {'$', QT_TRANSLATE_NOOP("AprsSymbols", "bank or ATM"), NoSsid},
    {'%', QT_TRANSLATE_NOOP("AprsSymbols", "power plant"), NoSsid},
    {'&', QT_TRANSLATE_NOOP("AprsSymbols", "gateway (IGate)"), 10},
    {'\'', QT_TRANSLATE_NOOP("AprsSymbols", "crash or incident site"), NoSsid},
    {'(', QT_TRANSLATE_NOOP("AprsSymbols", "cloudy"), NoSsid},
    {')', QT_TRANSLATE_NOOP("AprsSymbols", "Firenet MEO, MODIS earth observation"), NoSsid},
    {'*', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'+', QT_TRANSLATE_NOOP("AprsSymbols", "church"), NoSsid},
    {',', QT_TRANSLATE_NOOP("AprsSymbols", "Girl Scouts"), NoSsid},
    {'-', QT_TRANSLATE_NOOP("AprsSymbols", "house (HF)"), 0},
    {'.', QT_TRANSLATE_NOOP("AprsSymbols", "ambiguous (big question mark)"), NoSsid},
    {'/', QT_TRANSLATE_NOOP("AprsSymbols", "destination waypoint"), NoSsid},
    {'0', QT_TRANSLATE_NOOP("AprsSymbols", "circle (IRLP, EchoLink, WIRES)"), 10},
    {'1', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'2', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'3', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'4', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'5', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'6', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'7', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'8', QT_TRANSLATE_NOOP("AprsSymbols", "802.11 or other network node"), NoSsid},
    {'9', QT_TRANSLATE_NOOP("AprsSymbols", "gas station"), NoSsid},
    {':', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {';', QT_TRANSLATE_NOOP("AprsSymbols", "park, picnic area"), NoSsid},
    {'<', QT_TRANSLATE_NOOP("AprsSymbols", "advisory (weather flag)"), NoSsid},
    {'=', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'>', QT_TRANSLATE_NOOP("AprsSymbols", "car or other vehicle"), 9},
    {'?', QT_TRANSLATE_NOOP("AprsSymbols", "information kiosk"), NoSsid},
    {'@', QT_TRANSLATE_NOOP("AprsSymbols", "hurricane, tropical storm"), NoSsid},
    {'A', QT_TRANSLATE_NOOP("AprsSymbols", "box (DTMF, RFID, XO)"), NoSsid},
    {'B', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'C', QT_TRANSLATE_NOOP("AprsSymbols", "Coast Guard"), NoSsid},
    {'D', QT_TRANSLATE_NOOP("AprsSymbols", "depot"), NoSsid},
    {'E', QT_TRANSLATE_NOOP("AprsSymbols", "smoke"), NoSsid},
    {'F', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'G', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'H', QT_TRANSLATE_NOOP("AprsSymbols", "haze, hazard"), NoSsid},
    {'I', QT_TRANSLATE_NOOP("AprsSymbols", "rain shower"), NoSsid},
    {'J', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'K', QT_TRANSLATE_NOOP("AprsSymbols", "Kenwood handheld"), NoSsid},
    {'L', QT_TRANSLATE_NOOP("AprsSymbols", "lighthouse"), NoSsid},
    {'M', QT_TRANSLATE_NOOP("AprsSymbols", "MARS (Military Auxiliary Radio System)"), NoSsid},
    {'N', QT_TRANSLATE_NOOP("AprsSymbols", "navigation buoy"), NoSsid},
    {'O', QT_TRANSLATE_NOOP("AprsSymbols", "balloon or rocket"), 11},
    {'P', QT_TRANSLATE_NOOP("AprsSymbols", "parking"), NoSsid},
    {'Q', QT_TRANSLATE_NOOP("AprsSymbols", "earthquake"), NoSsid},
    {'R', QT_TRANSLATE_NOOP("AprsSymbols", "restaurant"), NoSsid},
    {'S', QT_TRANSLATE_NOOP("AprsSymbols", "satellite, PACSAT"), NoSsid},
    {'T', QT_TRANSLATE_NOOP("AprsSymbols", "thunderstorm"), NoSsid},
    {'U', QT_TRANSLATE_NOOP("AprsSymbols", "sunny"), NoSsid},
    {'V', QT_TRANSLATE_NOOP("AprsSymbols", "VORTAC navigation aid"), NoSsid},
    {'W', QT_TRANSLATE_NOOP("AprsSymbols", "National Weather Service site (green)"), NoSsid},
    {'X', QT_TRANSLATE_NOOP("AprsSymbols", "pharmacy"), NoSsid},
    {'Y', QT_TRANSLATE_NOOP("AprsSymbols", "radios and devices"), NoSsid},
    {'Z', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'[', QT_TRANSLATE_NOOP("AprsSymbols", "wall cloud, or people by overlay"), NoSsid},
    {'\\', QT_TRANSLATE_NOOP("AprsSymbols", "GPS device"), NoSsid},
    {']', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'^', QT_TRANSLATE_NOOP("AprsSymbols", "other aircraft"), 11},
    {'_', QT_TRANSLATE_NOOP("AprsSymbols", "weather site"), 13},
    {'`', QT_TRANSLATE_NOOP("AprsSymbols", "rain"), NoSsid},
    {'a', QT_TRANSLATE_NOOP("AprsSymbols", "ARRL, ARES, Winlink, D-STAR"), NoSsid},
    {'b', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'c', QT_TRANSLATE_NOOP("AprsSymbols", "civil defence triangle (RACES, SATERN)"), NoSsid},
    {'d', QT_TRANSLATE_NOOP("AprsSymbols", "DX spot by callsign"), NoSsid},
    {'e', QT_TRANSLATE_NOOP("AprsSymbols", "sleet"), NoSsid},
    {'f', QT_TRANSLATE_NOOP("AprsSymbols", "funnel cloud"), NoSsid},
    {'g', QT_TRANSLATE_NOOP("AprsSymbols", "gale flags"), NoSsid},
    {'h', QT_TRANSLATE_NOOP("AprsSymbols", "store, hamfest"), NoSsid},
    {'i', QT_TRANSLATE_NOOP("AprsSymbols", "box or point of interest"), NoSsid},
    {'j', QT_TRANSLATE_NOOP("AprsSymbols", "work zone (steam shovel)"), NoSsid},
    {'k', QT_TRANSLATE_NOOP("AprsSymbols", "special vehicle (SUV, ATV, 4x4)"), 9},
    {'l', QT_TRANSLATE_NOOP("AprsSymbols", "area (box, circle, line)"), NoSsid},
    {'m', QT_TRANSLATE_NOOP("AprsSymbols", "value sign (3-digit display)"), NoSsid},
    {'n', QT_TRANSLATE_NOOP("AprsSymbols", "triangle (for overlays)"), NoSsid},
    {'o', QT_TRANSLATE_NOOP("AprsSymbols", "small circle"), NoSsid},
    {'p', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'q', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'r', QT_TRANSLATE_NOOP("AprsSymbols", "restrooms"), NoSsid},
    {'s', QT_TRANSLATE_NOOP("AprsSymbols", "ship or other boat"), 8},
    {'t', QT_TRANSLATE_NOOP("AprsSymbols", "tornado"), NoSsid},
    {'u', QT_TRANSLATE_NOOP("AprsSymbols", "truck (for overlays)"), 14},
    {'v', QT_TRANSLATE_NOOP("AprsSymbols", "van (for overlays)"), 9},
    {'w', QT_TRANSLATE_NOOP("AprsSymbols", "flooding, avalanche, landslide"), NoSsid},
    {'x', QT_TRANSLATE_NOOP("AprsSymbols", "wreck or obstruction"), NoSsid},
    {'y', QT_TRANSLATE_NOOP("AprsSymbols", "Skywarn"), NoSsid},
    {'z', QT_TRANSLATE_NOOP("AprsSymbols", "shelter"), NoSsid},
    {'{', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'|', QT_TRANSLATE_NOOP("AprsSymbols", "TNC stream switch"), NoSsid},
    {'}', QT_TRANSLATE_NOOP("AprsSymbols", "unassigned"), NoSsid},
    {'~', QT_TRANSLATE_NOOP("AprsSymbols", "TNC stream switch"), NoSsid},
};

static_assert(std::size(Primary) == TableSize && std::size(Alternate) == TableSize);

constexpr bool inCodeOrder(const Entry (&table)[TableSize])
{
    for (int i = 0; i < TableSize; ++i) {
        if (table[i].code != FirstCode + i)
            return false;
    }
    return true;
}
static_assert(inCodeOrder(Primary) && inCodeOrder(Alternate));

constexpr QChar PrimaryTable = QLatin1Char('/');
constexpr QChar AlternateTable = QLatin1Char('\\');

void append(QVector<AprsSymbol> &symbols, QChar table, const Entry (&entries)[TableSize])
{
    for (const Entry &e : entries) {
        symbols.append({table, QLatin1Char(e.code), QString::fromLatin1(e.name),
                        e.ssid == NoSsid ? std::nullopt : std::optional<int>(e.ssid), e.name});
    }
}

bool isOverlay(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool matches(const AprsSymbol &symbol, const QString &word)
{
    return symbol.name.contains(word, Qt::CaseInsensitive) ||
           symbol.displayName().contains(word, Qt::CaseInsensitive) || word == symbol.code ||
           word == symbol.text();
}

} // namespace

QString AprsSymbol::displayName() const
{
    if (!sourceName)
        return name;
    const QString translated = QCoreApplication::translate("AprsSymbols", sourceName);
    if (!isOverlay(table))
        return translated;
    return QCoreApplication::translate("AprsSymbols", "%1 with overlay %2").arg(translated, table);
}

const QVector<AprsSymbol> &aprsSymbols()
{
    static const QVector<AprsSymbol> symbols = [] {
        QVector<AprsSymbol> all;
        all.reserve(2 * TableSize);
        append(all, PrimaryTable, Primary);
        append(all, AlternateTable, Alternate);
        return all;
    }();
    return symbols;
}

std::optional<AprsSymbol> symbolFor(QChar table, QChar code)
{
    if (code < QLatin1Char(FirstCode) || code > QLatin1Char(LastCode))
        return std::nullopt;
    const qsizetype index = code.unicode() - FirstCode;
    if (table == PrimaryTable)
        return aprsSymbols().at(index);
    if (table == AlternateTable)
        return aprsSymbols().at(TableSize + index);
    if (!isOverlay(table))
        return std::nullopt;
    AprsSymbol overlaid = aprsSymbols().at(TableSize + index);
    overlaid.table = table;
    overlaid.name = QStringLiteral("%1 with overlay %2").arg(overlaid.name, table);
    return overlaid;
}

QVector<AprsSymbol> findSymbols(const QStringList &words)
{
    QVector<AprsSymbol> found;
    for (const AprsSymbol &symbol : aprsSymbols()) {
        if (std::all_of(words.begin(), words.end(),
                        [&](const QString &word) { return matches(symbol, word); }))
            found.append(symbol);
    }
    return found;
}

} // namespace rq817
