#pragma once

#include <QString>
#include <optional>

// How the tracker's commands and settings reply carry whole numbers: the text taken
// as the number it is sent as, and the numbers single bytes stand for. The wire forms
// use it both ways; the write checks and the values' domain use it to say which
// numbers a write takes and a read can show.
namespace rq817::wire {

// The most characters a reply line gives a text that runs to the line's end (the
// delay time, the status and comment texts): the decoder cuts a longer line there.
inline constexpr qsizetype LongestReplyText = 255;

// SSID: one character, code 48 + value.
inline constexpr int SsidBase = 48;
// Map-fix offsets: code 80 + value, except -16, which would travel as '@': the
// tracker takes '!' for it instead.
inline constexpr int MapFixBase = 80;
inline constexpr int MapFixSpecial = -16;
inline constexpr char MapFixSpecialCode = '!';
// Smart beaconing: two raw bytes, value div 100 and value mod 100.
inline constexpr int LargestSmartNumber = 255 * 100 + 99;

// The text taken as a number, rounded half away from zero to a whole number:
// optional surrounding white space, an optional sign, digits and an optional
// decimal fraction ("9", " -16 ", "2.5" -> 3). nullopt for anything else (empty
// text, letters, exponents, "--1", ".5") and for a number beyond int range.
std::optional<int> wholeNumber(const QString &text);

inline int ssidFromCode(unsigned char code)
{
    return code - SsidBase;
}

inline int mapFixFromCode(unsigned char code)
{
    if (code == static_cast<unsigned char>(MapFixSpecialCode))
        return MapFixSpecial;
    return code - MapFixBase;
}

inline int smartFromPair(unsigned char high, unsigned char low)
{
    return high * 100 + low;
}

} // namespace rq817::wire
