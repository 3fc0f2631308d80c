#pragma once

#include <QChar>
#include <QString>
#include <variant>

namespace rq817 {

// An uncompressed APRS position as the tracker's virtual GPS holds it:
// "!3035.00N/11417.00ErPHG1010" is '!' (or '='), the latitude ddmm.hh and N or S,
// the symbol table, the longitude dddmm.hh and E or W, the symbol code, an optional
// 7-character data extension and an optional comment.
struct AprsPosition
{
    double latitude = 0;  // degrees, south negative
    double longitude = 0; // degrees, west negative
    QChar table = QLatin1Char('/');
    QChar code = QLatin1Char('>');
    QString extension;      // empty or a data extension, as "PHG1010" or "088/036"
    int ambiguity = 0;      // 0 to 4 trailing digits given as blanks
    bool messaging = false; // '=' first: the station takes messages
    QString comment;        // whatever follows the extension, kept as it is
};

// The data extensions a position may carry right after its symbol code.
enum class ExtensionKind {
    None,
    CourseSpeed, // "088/036": course in degrees, speed in knots
    Phg,         // "PHG1010": power, height, gain, directivity
    Range,       // "RNG0050": the range in miles
    Dfs,         // "DFS2360": a direction-finding station's strength, height, gain, directivity
};

// The kind of data extension the text begins with, if it begins with one.
ExtensionKind extensionKindAt(const QString &text);

// The text of a position, or why it is not one, in plain words. Digits given as
// blanks (ambiguity) count as zeros, so the position is the ambiguity box's south
// and west edge, as other APRS decoders place it. The longitude may have blanks
// only where the latitude has them. Whatever follows the symbol code is taken: a data
// extension if it begins with one, and the rest as the comment.
std::variant<AprsPosition, QString> parsePosition(const QString &text);

// The text of a position, '=' or '!' first as it takes messages or not, degrees rounded to
// hundredths of minutes, the last `ambiguity` digits of both as blanks, then the
// extension and the comment.
QString positionText(const AprsPosition &position);

// The power, height, gain and directivity extension.
struct Phg
{
    int powerWatts = 0;
    int heightFeet = 10;
    int gainDb = 0;
    int directionDegrees = 0; // 0 = omni, 45 to 360 the best direction, or PhgNoDirection
};

// The directivity code 9: the station says nothing of its direction.
constexpr int PhgNoDirection = -1;

// "PHGphgd" read: power p² watts, height 10·2^h feet above average terrain, gain g
// dB, directivity d·45 degrees (0 omni, 8 north, 9 undefined). Anything else is refused.
std::variant<Phg, QString> parsePhg(const QString &extension);

// The extension with each code nearest the value: watts, feet and dB on their own
// scales (out of range ones taking the end code), the direction around the circle,
// or 9 where it is undefined.
QString phgText(const Phg &phg);

// The distance in miles the APRS protocol reference estimates a station with these
// figures is heard at: sqrt(2 · height · sqrt(power / 10 · gain / 2)), with the gain
// as a ratio, 10^(dB / 10).
double phgRangeMiles(const Phg &phg);

struct Coordinates
{
    double latitude = 0;
    double longitude = 0;
};

// The Maidenhead locator of 4, 6 or 8 characters holding the point, as "JO62qm";
// empty for another count or a point off the globe.
QString locatorFor(double latitude, double longitude, int chars);

// The centre of the locator's square, read in any case, or why the text is no
// locator.
std::variant<Coordinates, QString> positionOfLocator(const QString &locator);

} // namespace rq817
