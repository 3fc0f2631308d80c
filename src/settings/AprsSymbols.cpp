#include "AprsSymbols.h"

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
    {'!', "police, sheriff", NoSsid},
    {'"', "reserved", NoSsid},
    {'#', "digipeater", NoSsid},
    {'$', "phone", NoSsid},
    {'%', "DX cluster", NoSsid},
    {'&', "HF gateway", 10},
    {'\'', "small aircraft", 11},
    {'(', "mobile satellite station", NoSsid},
    {')', "wheelchair (handicapped)", NoSsid},
    {'*', "snowmobile", NoSsid},
    {'+', "Red Cross", NoSsid},
    {',', "Boy Scouts", NoSsid},
    {'-', "house (QTH)", 0},
    {'.', "X", NoSsid},
    {'/', "red dot", NoSsid},
    {'0', "circle (obsolete)", NoSsid},
    {'1', "unassigned (numbered circle 1)", NoSsid},
    {'2', "unassigned (numbered circle 2)", NoSsid},
    {'3', "unassigned (numbered circle 3)", NoSsid},
    {'4', "unassigned (numbered circle 4)", NoSsid},
    {'5', "unassigned (numbered circle 5)", NoSsid},
    {'6', "unassigned (numbered circle 6)", NoSsid},
    {'7', "unassigned (numbered circle 7)", NoSsid},
    {'8', "unassigned (numbered circle 8)", NoSsid},
    {'9', "unassigned (numbered circle 9)", NoSsid},
    {':', "fire", NoSsid},
    {';', "campground (portable operation)", NoSsid},
    {'<', "motorcycle", 9},
    {'=', "railroad engine", NoSsid},
    {'>', "car", 9},
    {'?', "file server", NoSsid},
    {'@', "hurricane future prediction (dot)", NoSsid},
    {'A', "aid station", NoSsid},
    {'B', "BBS or PBBS", NoSsid},
    {'C', "canoe", NoSsid},
    {'D', "unassigned", NoSsid},
    {'E', "eyeball (events)", NoSsid},
    {'F', "farm vehicle (tractor)", NoSsid},
    {'G', "grid square (6 characters)", NoSsid},
    {'H', "hotel", NoSsid},
    {'I', "TCP/IP on-air network station", NoSsid},
    {'J', "unassigned", NoSsid},
    {'K', "school", NoSsid},
    {'L', "PC user", NoSsid},
    {'M', "MacAPRS", NoSsid},
    {'N', "NTS station", NoSsid},
    {'O', "balloon", 11},
    {'P', "police", NoSsid},
    {'Q', "unassigned", NoSsid},
    {'R', "recreational vehicle", 8},
    {'S', "space shuttle", NoSsid},
    {'T', "SSTV", NoSsid},
    {'U', "bus", NoSsid},
    {'V', "ATV (amateur television)", NoSsid},
    {'W', "National Weather Service site", NoSsid},
    {'X', "helicopter", 11},
    {'Y', "yacht (sail)", 8},
    {'Z', "WinAPRS", NoSsid},
    {'[', "human/person (jogger)", 7},
    {'\\', "triangle (DF station)", NoSsid},
    {']', "mail, post office", NoSsid},
    {'^', "large aircraft", 11},
    {'_', "weather station", 13},
    {'`', "dish antenna", NoSsid},
    {'a', "ambulance", NoSsid},
    {'b', "bicycle", NoSsid},
    {'c', "incident command post", NoSsid},
    {'d', "fire department", NoSsid},
    {'e', "horse (equestrian)", NoSsid},
    {'f', "fire truck", NoSsid},
    {'g', "glider", 11},
    {'h', "hospital", NoSsid},
    {'i', "IOTA (islands on the air)", NoSsid},
    {'j', "jeep", 9},
    {'k', "truck", 14},
    {'l', "laptop", NoSsid},
    {'m', "Mic-E repeater", NoSsid},
    {'n', "node (black bull's-eye)", NoSsid},
    {'o', "EOC (emergency operations centre)", NoSsid},
    {'p', "rover (dog)", NoSsid},
    {'q', "grid square shown above 128 miles", NoSsid},
    {'r', "repeater", NoSsid},
    {'s', "ship (power boat)", 8},
    {'t', "truck stop", NoSsid},
    {'u', "truck (18 wheeler)", 14},
    {'v', "van", 9},
    {'w', "water station", NoSsid},
    {'x', "xAPRS (Unix)", NoSsid},
    {'y', "Yagi antenna at QTH", NoSsid},
    {'z', "unassigned", NoSsid},
    {'{', "unassigned", NoSsid},
    {'|', "TNC stream switch", NoSsid},
    {'}', "unassigned", NoSsid},
    {'~', "TNC stream switch", NoSsid},
};

constexpr Entry Alternate[] = {
    {'!', "emergency", NoSsid},
    {'"', "reserved", NoSsid},
    {'#', "digipeater (green star)", NoSsid},
    {'$', "bank or ATM", NoSsid},
    {'%', "power plant", NoSsid},
    {'&', "gateway (IGate)", 10},
    {'\'', "crash or incident site", NoSsid},
    {'(', "cloudy", NoSsid},
    {')', "Firenet MEO, MODIS earth observation", NoSsid},
    {'*', "unassigned", NoSsid},
    {'+', "church", NoSsid},
    {',', "Girl Scouts", NoSsid},
    {'-', "house (HF)", 0},
    {'.', "ambiguous (big question mark)", NoSsid},
    {'/', "destination waypoint", NoSsid},
    {'0', "circle (IRLP, EchoLink, WIRES)", 10},
    {'1', "unassigned", NoSsid},
    {'2', "unassigned", NoSsid},
    {'3', "unassigned", NoSsid},
    {'4', "unassigned", NoSsid},
    {'5', "unassigned", NoSsid},
    {'6', "unassigned", NoSsid},
    {'7', "unassigned", NoSsid},
    {'8', "802.11 or other network node", NoSsid},
    {'9', "gas station", NoSsid},
    {':', "unassigned", NoSsid},
    {';', "park, picnic area", NoSsid},
    {'<', "advisory (weather flag)", NoSsid},
    {'=', "unassigned", NoSsid},
    {'>', "car or other vehicle", 9},
    {'?', "information kiosk", NoSsid},
    {'@', "hurricane, tropical storm", NoSsid},
    {'A', "box (DTMF, RFID, XO)", NoSsid},
    {'B', "unassigned", NoSsid},
    {'C', "Coast Guard", NoSsid},
    {'D', "depot", NoSsid},
    {'E', "smoke", NoSsid},
    {'F', "unassigned", NoSsid},
    {'G', "unassigned", NoSsid},
    {'H', "haze, hazard", NoSsid},
    {'I', "rain shower", NoSsid},
    {'J', "unassigned", NoSsid},
    {'K', "Kenwood handheld", NoSsid},
    {'L', "lighthouse", NoSsid},
    {'M', "MARS (Military Auxiliary Radio System)", NoSsid},
    {'N', "navigation buoy", NoSsid},
    {'O', "balloon or rocket", 11},
    {'P', "parking", NoSsid},
    {'Q', "earthquake", NoSsid},
    {'R', "restaurant", NoSsid},
    {'S', "satellite, PACSAT", NoSsid},
    {'T', "thunderstorm", NoSsid},
    {'U', "sunny", NoSsid},
    {'V', "VORTAC navigation aid", NoSsid},
    {'W', "National Weather Service site (green)", NoSsid},
    {'X', "pharmacy", NoSsid},
    {'Y', "radios and devices", NoSsid},
    {'Z', "unassigned", NoSsid},
    {'[', "wall cloud, or people by overlay", NoSsid},
    {'\\', "GPS device", NoSsid},
    {']', "unassigned", NoSsid},
    {'^', "other aircraft", 11},
    {'_', "weather site", 13},
    {'`', "rain", NoSsid},
    {'a', "ARRL, ARES, Winlink, D-STAR", NoSsid},
    {'b', "unassigned", NoSsid},
    {'c', "civil defence triangle (RACES, SATERN)", NoSsid},
    {'d', "DX spot by callsign", NoSsid},
    {'e', "sleet", NoSsid},
    {'f', "funnel cloud", NoSsid},
    {'g', "gale flags", NoSsid},
    {'h', "store, hamfest", NoSsid},
    {'i', "box or point of interest", NoSsid},
    {'j', "work zone (steam shovel)", NoSsid},
    {'k', "special vehicle (SUV, ATV, 4x4)", 9},
    {'l', "area (box, circle, line)", NoSsid},
    {'m', "value sign (3-digit display)", NoSsid},
    {'n', "triangle (for overlays)", NoSsid},
    {'o', "small circle", NoSsid},
    {'p', "unassigned", NoSsid},
    {'q', "unassigned", NoSsid},
    {'r', "restrooms", NoSsid},
    {'s', "ship or other boat", 8},
    {'t', "tornado", NoSsid},
    {'u', "truck (for overlays)", 14},
    {'v', "van (for overlays)", 9},
    {'w', "flooding, avalanche, landslide", NoSsid},
    {'x', "wreck or obstruction", NoSsid},
    {'y', "Skywarn", NoSsid},
    {'z', "shelter", NoSsid},
    {'{', "unassigned", NoSsid},
    {'|', "TNC stream switch", NoSsid},
    {'}', "unassigned", NoSsid},
    {'~', "TNC stream switch", NoSsid},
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
                        e.ssid == NoSsid ? std::nullopt : std::optional<int>(e.ssid)});
    }
}

bool isOverlay(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool matches(const AprsSymbol &symbol, const QString &word)
{
    return symbol.name.contains(word, Qt::CaseInsensitive) || word == symbol.code ||
           word == symbol.text();
}

} // namespace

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
