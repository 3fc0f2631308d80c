/*
 * Names the APRS symbols and suggests an SSID for those that have a usual one. Two constant
 * tables, each in character order, are copied once into the shared list of aprsSymbols, primary
 * first, and symbolFor finds a symbol there by arithmetic on its code. An overlay character in the
 * table's place selects the alternate symbol, renamed from a third list if the pair has a meaning
 * of its own. Names are stored in English and translated when displayName is called, so the shared
 * lists outlast a change of language. Compile-time checks hold the size and order that the
 * arithmetic depends on.
 */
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

// One row of the primary or alternate table. The row does not say which table it is in: append
// adds that when it copies the row into an AprsSymbol.
struct Entry
{
    // Repeats what the row's place already says. It is there so that inCodeOrder can prove the
    // place right, and append passes it on to the symbol.
    char code;
    // English source text. QT_TRANSLATE_NOOP merely marks it for the translation tools; the lookup
    // happens in displayName, which has to use the same "AprsSymbols" context or the translation
    // would not be found. Being a literal, it lives as long as the program, so symbols can keep
    // the pointer.
    const char *name;
    // The suggested SSID, or NoSsid. Zero cannot stand for "no suggestion", because it is a real
    // one, given to the two house symbols.
    int ssid;
};

// The first and last codes are the ends of the printable ASCII characters without the space.
// parsePosition accepts the same range for a symbol code, so a code it lets through has a row in
// both tables.
constexpr char FirstCode = '!';
constexpr char LastCode = '~';
// 126 - 33 + 1 = 94 rows in a table. The alternate symbols therefore start at index 94 of the
// joined list.
constexpr int TableSize = LastCode - FirstCode + 1;

// Symbols of the table '/'. A row's place is its meaning: '>' is character 62, so it has to be row
// 62 - 33 = 29. Codes without a use keep a row named "unassigned" for that reason, and leaving one
// out would shift the rows after it. To change a symbol, edit its row in place; rows cannot be
// added, removed or sorted differently without failing the static_asserts below.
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

// Symbols of the table '\', and the base for those with an overlay: symbolFor starts from the row
// here and replaces the table and name, so an overlaid symbol inherits this row's SSID. Changing
// the 9 of '>' thus changes it for a solar powered car as well. The same code may mean something
// else than in Primary: 'k' is a truck with SSID 14 there and a special vehicle with 9 here, and
// '[' suggests 7 there and nothing here.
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
    {'-', QT_TRANSLATE_NOOP("AprsSymbols", "HF house (house with HF antenna)"), 0},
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
    {'O', QT_TRANSLATE_NOOP("AprsSymbols", "rocket"), 11},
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

// The arrays take their length from their rows, so a row left out or written twice would otherwise
// just make a table of another size. Two rows exchanged pass this test; inCodeOrder catches those.
static_assert(std::size(Primary) == TableSize && std::size(Alternate) == TableSize);

// The overlays of the alternate table that the list of overlays (symbols-new.txt, APRS
// 1.2) gives a meaning of their own, in the list's order of symbols. Others keep the
// alternate symbol's name "with overlay X".
struct Overlay
{
    // The digit or capital letter that stands in a position where '/' or '\' would otherwise be.
    // It has to be one that isOverlay accepts, since symbolFor refuses others and namedOverlays
    // counts on a result.
    char overlay;
    // The symbol code the overlay is laid on, as in Alternate. The same letter can mean different
    // things on different codes: 'S' is a solar powered car on '>' and a skier on '['.
    char code;
    // Replaces the alternate symbol's name entirely, so it has to make sense by itself. It is
    // marked for translation in the same context as the names in the two tables.
    const char *name;
};

// Unlike the two tables above, this one is searched row by row, so it may have gaps and rows may
// be added anywhere. Its order shows in one place, the list that namedOverlays returns. No SSID is
// given here: it comes from the alternate symbol, so a military ship has the 8 of 's' and a skier
// has none, as '[' has none in that table. Both characters of a pair are case-sensitive: 'O' is
// the rocket's code and 'o' the small circle's.
constexpr Overlay NamedOverlays[] = {
    {'A', '^', QT_TRANSLATE_NOOP("AprsSymbols", "autonomous aircraft")},
    {'D', '^', QT_TRANSLATE_NOOP("AprsSymbols", "drone")},
    {'E', '^', QT_TRANSLATE_NOOP("AprsSymbols", "electric aircraft")},
    {'H', '^', QT_TRANSLATE_NOOP("AprsSymbols", "hovercraft")},
    {'J', '^', QT_TRANSLATE_NOOP("AprsSymbols", "jet")},
    {'M', '^', QT_TRANSLATE_NOOP("AprsSymbols", "missile")},
    {'P', '^', QT_TRANSLATE_NOOP("AprsSymbols", "propeller aircraft")},
    {'R', '^', QT_TRANSLATE_NOOP("AprsSymbols", "remotely piloted aircraft")},
    {'S', '^', QT_TRANSLATE_NOOP("AprsSymbols", "solar powered aircraft")},
    {'V', '^', QT_TRANSLATE_NOOP("AprsSymbols", "vertical takeoff aircraft")},
    {'X', '^', QT_TRANSLATE_NOOP("AprsSymbols", "experimental aircraft")},
    {'A', 'a', QT_TRANSLATE_NOOP("AprsSymbols", "ARES")},
    {'D', 'a', QT_TRANSLATE_NOOP("AprsSymbols", "D-STAR")},
    {'G', 'a', QT_TRANSLATE_NOOP("AprsSymbols", "RSGB (Radio Society of Great Britain)")},
    {'R', 'a', QT_TRANSLATE_NOOP("AprsSymbols", "RACES")},
    {'S', 'a', QT_TRANSLATE_NOOP("AprsSymbols", "SATERN (Salvation Army)")},
    {'W', 'a', QT_TRANSLATE_NOOP("AprsSymbols", "Winlink")},
    {'Y', 'a', QT_TRANSLATE_NOOP("AprsSymbols", "C4FM Yaesu repeater")},
    {'B', 'O', QT_TRANSLATE_NOOP("AprsSymbols", "blimp")},
    {'M', 'O', QT_TRANSLATE_NOOP("AprsSymbols", "manned balloon")},
    {'T', 'O', QT_TRANSLATE_NOOP("AprsSymbols", "tethered balloon")},
    {'C', 'O', QT_TRANSLATE_NOOP("AprsSymbols", "constant pressure balloon (long duration)")},
    {'R', 'O', QT_TRANSLATE_NOOP("AprsSymbols", "rocket-bearing balloon (rockoon)")},
    {'W', 'O', QT_TRANSLATE_NOOP("AprsSymbols", "world-round balloon")},
    {'9', 'A', QT_TRANSLATE_NOOP("AprsSymbols", "mobile DTMF user")},
    {'7', 'A', QT_TRANSLATE_NOOP("AprsSymbols", "handheld DTMF user")},
    {'H', 'A', QT_TRANSLATE_NOOP("AprsSymbols", "house DTMF user")},
    {'E', 'A', QT_TRANSLATE_NOOP("AprsSymbols", "EchoLink DTMF report")},
    {'I', 'A', QT_TRANSLATE_NOOP("AprsSymbols", "IRLP DTMF report")},
    {'R', 'A', QT_TRANSLATE_NOOP("AprsSymbols", "RFID report")},
    {'A', 'A', QT_TRANSLATE_NOOP("AprsSymbols", "AllStar DTMF report")},
    {'D', 'A', QT_TRANSLATE_NOOP("AprsSymbols", "D-STAR report")},
    {'X', 'A', QT_TRANSLATE_NOOP("AprsSymbols", "OLPC laptop (XO)")},
    {'C', 'h', QT_TRANSLATE_NOOP("AprsSymbols", "ham radio club")},
    {'E', 'h', QT_TRANSLATE_NOOP("AprsSymbols", "electronics store")},
    {'F', 'h', QT_TRANSLATE_NOOP("AprsSymbols", "hamfest")},
    {'H', 'h', QT_TRANSLATE_NOOP("AprsSymbols", "hardware store")},
    {'B', '>', QT_TRANSLATE_NOOP("AprsSymbols", "battery electric car")},
    {'E', '>', QT_TRANSLATE_NOOP("AprsSymbols", "ethanol car")},
    {'F', '>', QT_TRANSLATE_NOOP("AprsSymbols", "fuel cell or hydrogen car")},
    {'H', '>', QT_TRANSLATE_NOOP("AprsSymbols", "homemade vehicle")},
    {'P', '>', QT_TRANSLATE_NOOP("AprsSymbols", "plug-in hybrid car")},
    {'S', '>', QT_TRANSLATE_NOOP("AprsSymbols", "solar powered car")},
    {'D', 'c', QT_TRANSLATE_NOOP("AprsSymbols", "decontamination")},
    {'R', 'c', QT_TRANSLATE_NOOP("AprsSymbols", "RACES")},
    {'S', 'c', QT_TRANSLATE_NOOP("AprsSymbols", "SATERN mobile canteen")},
    {'A', 'D', QT_TRANSLATE_NOOP("AprsSymbols", "airport")},
    {'F', 'D', QT_TRANSLATE_NOOP("AprsSymbols", "ferry landing")},
    {'H', 'D', QT_TRANSLATE_NOOP("AprsSymbols", "heliport")},
    {'R', 'D', QT_TRANSLATE_NOOP("AprsSymbols", "rail depot")},
    {'B', 'D', QT_TRANSLATE_NOOP("AprsSymbols", "bus depot")},
    {'L', 'D', QT_TRANSLATE_NOOP("AprsSymbols", "light rail or subway")},
    {'S', 'D', QT_TRANSLATE_NOOP("AprsSymbols", "seaport depot")},
    {'1', '#', QT_TRANSLATE_NOOP("AprsSymbols", "WIDE1-1 digipeater")},
    {'A', '#', QT_TRANSLATE_NOOP("AprsSymbols", "alternate input digipeater")},
    {'E', '#', QT_TRANSLATE_NOOP("AprsSymbols", "emergency powered digipeater")},
    {'I', '#', QT_TRANSLATE_NOOP("AprsSymbols", "digipeater with IGate")},
    {'L', '#', QT_TRANSLATE_NOOP("AprsSymbols", "WIDEn-N digipeater with path trapping")},
    {'P', '#', QT_TRANSLATE_NOOP("AprsSymbols", "PacComm digipeater")},
    {'S', '#', QT_TRANSLATE_NOOP("AprsSymbols", "SSn-N digipeater")},
    {'X', '#', QT_TRANSLATE_NOOP("AprsSymbols", "experimental digipeater")},
    {'V', '#', QT_TRANSLATE_NOOP("AprsSymbols", "viscous digipeater")},
    {'W', '#', QT_TRANSLATE_NOOP("AprsSymbols", "WIDEn-N, SSn-N digipeater with trapping")},
    {'E', '!', QT_TRANSLATE_NOOP("AprsSymbols", "ELT or EPIRB (distress beacon)")},
    {'V', '!', QT_TRANSLATE_NOOP("AprsSymbols", "volcanic eruption or lava")},
    {'H', 'E', QT_TRANSLATE_NOOP("AprsSymbols", "haze")},
    {'S', 'E', QT_TRANSLATE_NOOP("AprsSymbols", "smoke")},
    {'B', 'E', QT_TRANSLATE_NOOP("AprsSymbols", "blowing snow")},
    {'D', 'E', QT_TRANSLATE_NOOP("AprsSymbols", "blowing dust or sand")},
    {'F', 'E', QT_TRANSLATE_NOOP("AprsSymbols", "fog")},
    {'I', '&', QT_TRANSLATE_NOOP("AprsSymbols", "IGate")},
    {'R', '&', QT_TRANSLATE_NOOP("AprsSymbols", "receive-only IGate")},
    {'P', '&', QT_TRANSLATE_NOOP("AprsSymbols", "PSKmail node")},
    {'T', '&', QT_TRANSLATE_NOOP("AprsSymbols", "transmitting IGate, 1 hop")},
    {'W', '&', QT_TRANSLATE_NOOP("AprsSymbols", "WIRES-X")},
    {'2', '&', QT_TRANSLATE_NOOP("AprsSymbols", "transmitting IGate, 2 hops")},
    {'A', '\\', QT_TRANSLATE_NOOP("AprsSymbols", "AvMap G5")},
    {'M', 'H', QT_TRANSLATE_NOOP("AprsSymbols", "methane hazard")},
    {'R', 'H', QT_TRANSLATE_NOOP("AprsSymbols", "radiation detector")},
    {'W', 'H', QT_TRANSLATE_NOOP("AprsSymbols", "hazardous waste")},
    {'X', 'H', QT_TRANSLATE_NOOP("AprsSymbols", "skull and crossbones")},
    {'B', '[', QT_TRANSLATE_NOOP("AprsSymbols", "baby on board (stroller, pram)")},
    {'S', '[', QT_TRANSLATE_NOOP("AprsSymbols", "skier")},
    {'R', '[', QT_TRANSLATE_NOOP("AprsSymbols", "runner")},
    {'H', '[', QT_TRANSLATE_NOOP("AprsSymbols", "hiker")},
    {'5', '-', QT_TRANSLATE_NOOP("AprsSymbols", "house on 50 Hz power")},
    {'6', '-', QT_TRANSLATE_NOOP("AprsSymbols", "house on 60 Hz power")},
    {'B', '-', QT_TRANSLATE_NOOP("AprsSymbols", "house on battery or off grid")},
    {'C', '-', QT_TRANSLATE_NOOP("AprsSymbols", "house on combined renewable power")},
    {'E', '-', QT_TRANSLATE_NOOP("AprsSymbols", "house on emergency power")},
    {'G', '-', QT_TRANSLATE_NOOP("AprsSymbols", "house on geothermal power")},
    {'H', '-', QT_TRANSLATE_NOOP("AprsSymbols", "house on hydro power")},
    {'O', '-', QT_TRANSLATE_NOOP("AprsSymbols", "house, operator present")},
    {'S', '-', QT_TRANSLATE_NOOP("AprsSymbols", "house on solar power")},
    {'W', '-', QT_TRANSLATE_NOOP("AprsSymbols", "house on wind power")},
    {'A', '\'', QT_TRANSLATE_NOOP("AprsSymbols", "automobile crash site")},
    {'H', '\'', QT_TRANSLATE_NOOP("AprsSymbols", "hazardous incident")},
    {'M', '\'', QT_TRANSLATE_NOOP("AprsSymbols", "multi-vehicle crash site")},
    {'P', '\'', QT_TRANSLATE_NOOP("AprsSymbols", "pile-up")},
    {'T', '\'', QT_TRANSLATE_NOOP("AprsSymbols", "truck wreck")},
    {'A', '0', QT_TRANSLATE_NOOP("AprsSymbols", "AllStar node")},
    {'E', '0', QT_TRANSLATE_NOOP("AprsSymbols", "EchoLink node")},
    {'I', '0', QT_TRANSLATE_NOOP("AprsSymbols", "IRLP repeater")},
    {'S', '0', QT_TRANSLATE_NOOP("AprsSymbols", "staging area")},
    {'V', '0', QT_TRANSLATE_NOOP("AprsSymbols", "EchoLink and IRLP (VoIP)")},
    {'W', '0', QT_TRANSLATE_NOOP("AprsSymbols", "WIRES (Yaesu VoIP)")},
    {'8', '8', QT_TRANSLATE_NOOP("AprsSymbols", "802.11 network node")},
    {'G', '8', QT_TRANSLATE_NOOP("AprsSymbols", "802.11g network node")},
    {'F', ';', QT_TRANSLATE_NOOP("AprsSymbols", "Field Day")},
    {'I', ';', QT_TRANSLATE_NOOP("AprsSymbols", "Islands on the Air")},
    {'S', ';', QT_TRANSLATE_NOOP("AprsSymbols", "Summits on the Air")},
    {'W', ';', QT_TRANSLATE_NOOP("AprsSymbols", "WOTA")},
    {'C', '%', QT_TRANSLATE_NOOP("AprsSymbols", "coal power plant")},
    {'E', '%', QT_TRANSLATE_NOOP("AprsSymbols", "emergency power plant")},
    {'G', '%', QT_TRANSLATE_NOOP("AprsSymbols", "geothermal power plant")},
    {'H', '%', QT_TRANSLATE_NOOP("AprsSymbols", "hydroelectric power plant")},
    {'N', '%', QT_TRANSLATE_NOOP("AprsSymbols", "nuclear power plant")},
    {'P', '%', QT_TRANSLATE_NOOP("AprsSymbols", "portable power")},
    {'R', '%', QT_TRANSLATE_NOOP("AprsSymbols", "renewable power plant")},
    {'S', '%', QT_TRANSLATE_NOOP("AprsSymbols", "solar power plant")},
    {'T', '%', QT_TRANSLATE_NOOP("AprsSymbols", "turbine power plant")},
    {'W', '%', QT_TRANSLATE_NOOP("AprsSymbols", "wind power plant")},
    {'B', '=', QT_TRANSLATE_NOOP("AprsSymbols", "bus-rail, trolley or streetcar")},
    {'C', '=', QT_TRANSLATE_NOOP("AprsSymbols", "commuter train")},
    {'D', '=', QT_TRANSLATE_NOOP("AprsSymbols", "diesel train")},
    {'E', '=', QT_TRANSLATE_NOOP("AprsSymbols", "electric train")},
    {'F', '=', QT_TRANSLATE_NOOP("AprsSymbols", "freight train")},
    {'G', '=', QT_TRANSLATE_NOOP("AprsSymbols", "gondola")},
    {'H', '=', QT_TRANSLATE_NOOP("AprsSymbols", "high-speed rail")},
    {'I', '=', QT_TRANSLATE_NOOP("AprsSymbols", "inclined rail")},
    {'L', '=', QT_TRANSLATE_NOOP("AprsSymbols", "elevated rail")},
    {'M', '=', QT_TRANSLATE_NOOP("AprsSymbols", "monorail")},
    {'P', '=', QT_TRANSLATE_NOOP("AprsSymbols", "passenger train")},
    {'S', '=', QT_TRANSLATE_NOOP("AprsSymbols", "steam train")},
    {'T', '=', QT_TRANSLATE_NOOP("AprsSymbols", "rail terminal (station)")},
    {'U', '=', QT_TRANSLATE_NOOP("AprsSymbols", "subway")},
    {'X', '=', QT_TRANSLATE_NOOP("AprsSymbols", "excursion train")},
    {'A', 'Y', QT_TRANSLATE_NOOP("AprsSymbols", "Alinco radio")},
    {'B', 'Y', QT_TRANSLATE_NOOP("AprsSymbols", "Byonics device")},
    {'I', 'Y', QT_TRANSLATE_NOOP("AprsSymbols", "Icom radio")},
    {'K', 'Y', QT_TRANSLATE_NOOP("AprsSymbols", "Kenwood radio")},
    {'Y', 'Y', QT_TRANSLATE_NOOP("AprsSymbols", "Yaesu or Standard radio")},
    {'4', 'k', QT_TRANSLATE_NOOP("AprsSymbols", "4x4")},
    {'A', 'k', QT_TRANSLATE_NOOP("AprsSymbols", "ATV (all-terrain vehicle)")},
    {'C', 'z', QT_TRANSLATE_NOOP("AprsSymbols", "clinic")},
    {'E', 'z', QT_TRANSLATE_NOOP("AprsSymbols", "shelter with emergency power")},
    {'G', 'z', QT_TRANSLATE_NOOP("AprsSymbols", "government building")},
    {'M', 'z', QT_TRANSLATE_NOOP("AprsSymbols", "morgue")},
    {'T', 'z', QT_TRANSLATE_NOOP("AprsSymbols", "triage")},
    {'6', 's', QT_TRANSLATE_NOOP("AprsSymbols", "shipwreck")},
    {'B', 's', QT_TRANSLATE_NOOP("AprsSymbols", "pleasure boat")},
    {'C', 's', QT_TRANSLATE_NOOP("AprsSymbols", "cargo ship")},
    {'D', 's', QT_TRANSLATE_NOOP("AprsSymbols", "diving boat")},
    {'E', 's', QT_TRANSLATE_NOOP("AprsSymbols", "emergency or medical transport boat")},
    {'F', 's', QT_TRANSLATE_NOOP("AprsSymbols", "fishing boat")},
    {'H', 's', QT_TRANSLATE_NOOP("AprsSymbols", "high-speed craft")},
    {'J', 's', QT_TRANSLATE_NOOP("AprsSymbols", "jet ski")},
    {'L', 's', QT_TRANSLATE_NOOP("AprsSymbols", "law enforcement boat")},
    {'M', 's', QT_TRANSLATE_NOOP("AprsSymbols", "military ship")},
    {'O', 's', QT_TRANSLATE_NOOP("AprsSymbols", "oil rig")},
    {'P', 's', QT_TRANSLATE_NOOP("AprsSymbols", "pilot boat")},
    {'Q', 's', QT_TRANSLATE_NOOP("AprsSymbols", "torpedo")},
    {'S', 's', QT_TRANSLATE_NOOP("AprsSymbols", "search and rescue boat")},
    {'T', 's', QT_TRANSLATE_NOOP("AprsSymbols", "tug")},
    {'U', 's', QT_TRANSLATE_NOOP("AprsSymbols", "submarine or underwater operations")},
    {'W', 's', QT_TRANSLATE_NOOP("AprsSymbols", "wing-in-ground-effect craft")},
    {'X', 's', QT_TRANSLATE_NOOP("AprsSymbols", "passenger ship (ferry)")},
    {'Y', 's', QT_TRANSLATE_NOOP("AprsSymbols", "large sailing ship")},
    {'B', 'u', QT_TRANSLATE_NOOP("AprsSymbols", "bulldozer, construction vehicle")},
    {'G', 'u', QT_TRANSLATE_NOOP("AprsSymbols", "gas truck")},
    {'P', 'u', QT_TRANSLATE_NOOP("AprsSymbols", "snowplough")},
    {'T', 'u', QT_TRANSLATE_NOOP("AprsSymbols", "tanker truck")},
    {'C', 'u', QT_TRANSLATE_NOOP("AprsSymbols", "chlorine tanker")},
    {'H', 'u', QT_TRANSLATE_NOOP("AprsSymbols", "hazardous goods truck")},
    {'A', 'w', QT_TRANSLATE_NOOP("AprsSymbols", "avalanche")},
    {'G', 'w', QT_TRANSLATE_NOOP("AprsSymbols", "green flood gauge")},
    {'M', 'w', QT_TRANSLATE_NOOP("AprsSymbols", "mud slide")},
    {'N', 'w', QT_TRANSLATE_NOOP("AprsSymbols", "normal flood gauge (blue)")},
    {'R', 'w', QT_TRANSLATE_NOOP("AprsSymbols", "red flood gauge")},
    {'S', 'w', QT_TRANSLATE_NOOP("AprsSymbols", "snow blockage")},
    {'Y', 'w', QT_TRANSLATE_NOOP("AprsSymbols", "yellow flood gauge")},
};

// Looks for a pair's own meaning and returns null if it has none. The pointer goes into the
// constant table, so it stays valid and is not to be freed. Both symbolFor and displayName ask
// here, which keeps them agreed on whether "with overlay" belongs in the name: 'E' on '>' is found
// as the ethanol car, '3' on '>' is not found.
const Overlay *namedOverlay(QChar overlay, QChar code)
{
    for (const Overlay &o : NamedOverlays) {
        // The first matching row wins. A second row for the same pair would have no effect on the
        // name, though namedOverlays would then list the symbol twice.
        if (overlay == QLatin1Char(o.overlay) && code == QLatin1Char(o.code))
            return &o;
    }
    return nullptr;
}

// Whether row i holds the i-th code, for the whole table. It is constexpr so that the
// static_assert below can run it while compiling, and it takes the array by reference with its
// size in the type, so an array of another length does not fit the parameter at all.
constexpr bool inCodeOrder(const Entry (&table)[TableSize])
{
    for (int i = 0; i < TableSize; ++i) {
        // The sum is an int and the stored code is promoted to one, so plain character values are
        // compared: row 0 has to be 33, '!', and row 93 has to be 126, '~'.
        if (table[i].code != FirstCode + i)
            return false;
    }
    return true;
}
// symbolFor goes straight to a row without comparing its code, so a misplaced row would silently
// give a wrong name and SSID. This makes it a compile error instead.
static_assert(inCodeOrder(Primary) && inCodeOrder(Alternate));

// The two table characters that are not overlays. They are also accepted by isSymbolTable in the
// position parser, next to the digits and capitals that isOverlay takes.
constexpr QChar PrimaryTable = QLatin1Char('/');
constexpr QChar AlternateTable = QLatin1Char('\\');

// Copies one table into the list, turning each row into the public form and adding the table
// character the rows lack. It adds at the end and keeps the row order, so the index arithmetic of
// symbolFor holds as long as the tables are appended whole and in the right sequence.
void append(QVector<AprsSymbol> &symbols, QChar table, const Entry (&entries)[TableSize])
{
    for (const Entry &e : entries) {
        // NoSsid becomes an empty optional, so -1 does not leave this file, while the house's 0
        // remains a value. The literal is stored twice: as the English name, and as the pointer
        // from which displayName gets the translation later. Storing a translated name here would
        // fix the language at the first use.
        symbols.append({table, QLatin1Char(e.code), QString::fromLatin1(e.name),
                        e.ssid == NoSsid ? std::nullopt : std::optional<int>(e.ssid), e.name});
    }
}

// Digits and capital letters, in ASCII alone. Lower-case letters are no overlays, and neither are
// '/' and '\', which is how displayName tells a plain symbol from an overlaid one.
bool isOverlay(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// Whether one search word fits a symbol. Names are searched in English and in the installed
// language, so a user may type either. Parts of words count and case does not: "copter" finds the
// helicopter.
bool matches(const AprsSymbol &symbol, const QString &word)
{
    // The last two tests need the whole word to be equal, with case, so a code can be typed as
    // itself: ">" finds both cars. A single letter still goes through the name tests too, and so
    // also finds the names that contain it.
    return symbol.name.contains(word, Qt::CaseInsensitive) ||
           symbol.displayName().contains(word, Qt::CaseInsensitive) || word == symbol.code ||
           word == symbol.text();
}

} // namespace

// The name in the language installed at the time of the call. Nothing is cached, so symbols held
// since before a change of language show the new one the next time they are asked.
QString AprsSymbol::displayName() const
{
    // Without a source text there is nothing to look up, and the stored name is used as it is.
    if (!sourceName)
        return name;
    const QString translated = QCoreApplication::translate("AprsSymbols", sourceName);
    // A plain symbol needs no addition. For a pair with a meaning of its own, symbolFor has
    // already put that meaning in sourceName, so "with overlay" would be wrong there: 'D' on '^'
    // is simply a drone.
    if (!isOverlay(table) || namedOverlay(table, code))
        return translated;
    // Here sourceName is still the alternate symbol's, so the phrase is built from two
    // translations, the symbol's name and the pattern. The placeholders let a translation put the
    // two parts in another order.
    return QCoreApplication::translate("AprsSymbols", "%1 with overlay %2").arg(translated, table);
}

// The 188 symbols of both tables without overlays: indices 0 to 93 primary, 94 to 187 alternate.
// The list is built on the first call and shared from then on, so the reference stays valid and
// repeated calls cost nothing. A function's static is initialised once even if several threads
// arrive together.
const QVector<AprsSymbol> &aprsSymbols()
{
    // The lambda must not call symbolFor, findSymbols or namedOverlays: they come back to this
    // function, which would enter the initialisation again before it is done.
    static const QVector<AprsSymbol> symbols = [] {
        QVector<AprsSymbol> all;
        all.reserve(2 * TableSize);
        // Primary has to go first: symbolFor adds TableSize to reach an alternate symbol, and with
        // the two calls exchanged it would return the wrong table's symbols.
        append(all, PrimaryTable, Primary);
        append(all, AlternateTable, Alternate);
        return all;
    }();
    return symbols;
}

// Finds the symbol for the two characters a position carries, or nullopt if they name none. The
// result is a copy the caller may alter. For '/' and '>' it is the car at index 29, for '\' and
// '>' the vehicle at 94 + 29 = 123, and for 'E' and '>' that same entry renamed to the ethanol
// car, still suggesting SSID 9.
std::optional<AprsSymbol> symbolFor(QChar table, QChar code)
{
    // Has to come before the index is worked out: a space would give -1 and a character past '~'
    // would run out of the primary half into the alternate one, or off the list.
    if (code < QLatin1Char(FirstCode) || code > QLatin1Char(LastCode))
        return std::nullopt;
    const qsizetype index = code.unicode() - FirstCode;
    if (table == PrimaryTable)
        return aprsSymbols().at(index);
    if (table == AlternateTable)
        return aprsSymbols().at(TableSize + index);
    // Anything else in the table's place, a lower-case letter for example, names no symbol. What
    // passes from here on is a digit or a capital.
    if (!isOverlay(table))
        return std::nullopt;
    // A copy, because the fields changed below would otherwise alter the shared list for later
    // callers. The code and the suggested SSID are kept from the alternate symbol.
    AprsSymbol overlaid = aprsSymbols().at(TableSize + index);
    // The overlay itself becomes the table. displayName depends on this: it reads the overlay from
    // there to decide whether to add it to the name.
    overlaid.table = table;
    if (const Overlay *named = namedOverlay(table, code)) {
        overlaid.name = QString::fromLatin1(named->name);
        // Has to change together with the name, or displayName would go on translating the
        // alternate symbol's text and show an ethanol car as "car or other vehicle".
        overlaid.sourceName = named->name;
    } else {
        // The English name gets the overlay written in, as "car or other vehicle with overlay 3".
        // sourceName is left alone on purpose: displayName translates it and adds the overlay
        // itself, so a combined text there would have no translation.
        overlaid.name = QStringLiteral("%1 with overlay %2").arg(overlaid.name, table);
    }
    return overlaid;
}

// The overlaid symbols that have a meaning of their own, complete with code and inherited SSID, in
// the order of NamedOverlays. They are kept apart from aprsSymbols, whose size and order the index
// arithmetic needs. Built once and shared in the same way.
const QVector<AprsSymbol> &namedOverlays()
{
    static const QVector<AprsSymbol> symbols = [] {
        QVector<AprsSymbol> all;
        // Going through symbolFor gives these entries the same names and SSIDs as a single lookup.
        // The result is dereferenced without a test, which holds as long as each row has a digit
        // or capital for its overlay and a code from '!' to '~'; a new row has to keep to that.
        for (const Overlay &o : NamedOverlays)
            all.append(*symbolFor(QLatin1Char(o.overlay), QLatin1Char(o.code)));
        return all;
    }();
    return symbols;
}

// Searches the two tables for symbols that fit all the words, each word anywhere in the names or
// as the code. In English, "digipeater" and "green" together leave the green star, while
// "digipeater" alone also finds the primary one. The result holds copies, and is empty if nothing
// fits.
QVector<AprsSymbol> findSymbols(const QStringList &words)
{
    QVector<AprsSymbol> found;
    // Walking the shared list keeps its order, so primary symbols come before alternate ones.
    // Named overlays are not in this list: a search for "drone" has to look through namedOverlays.
    for (const AprsSymbol &symbol : aprsSymbols()) {
        // With no words all_of is true at once, so an empty search returns the full list. The
        // words may fit in different ways, one by the name and another by the code.
        if (std::all_of(words.begin(), words.end(),
                        [&](const QString &word) { return matches(symbol, word); }))
            found.append(symbol);
    }
    return found;
}

} // namespace rq817
