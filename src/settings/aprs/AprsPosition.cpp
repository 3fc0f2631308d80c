/*
 * Converts uncompressed APRS positions, PHG extensions and Maidenhead locators from text to
 * numbers and back. parsePosition reads a text at fixed offsets and hands each angle to
 * parseAprsAngle; positionText writes the same layout through angleText. Both angle routines count
 * whole hundredths of a minute, so carries and range checks work on integers. extensionKindAt
 * decides where a data extension ends and the comment begins, and parsePhg relies on it too. The
 * parsing functions return either the value or a translated sentence saying what is wrong, so a
 * caller tests for the QString first.
 */
#include "AprsPosition.h"

#include "Angles.h"

#include <QCoreApplication>
#include <QStringView>
#include <algorithm>
#include <cmath>

namespace rq817 {

namespace {

// The length of a position without what follows its symbol code, and of a data
// extension.
constexpr int BareLength = 20;
constexpr int ExtensionLength = 7;

// Hundredths of a minute in a degree: both angles are whole counts of them.
constexpr int HundredthsPerDegree = 6000;

// One angle as read, before the two are compared: parsePosition needs both blank counts to see
// that they agree.
struct Angle
{
    double degrees;
    int blanks;
};

// Expects the exact slice for its form (degree digits, two minute digits, point, two decimals,
// hemisphere letter), since it indexes without checking the length; parsePosition cuts it so. With
// two degree digits, "3035.00N" gives 30 degrees and 3500 hundredths, and 183500 / 6000 is
// 30.5833.
std::variant<Angle, QString> parseAprsAngle(QStringView text, const AngleKind &form)
{
    const QString name = angleWord(form.name);
    const QChar hemisphere = text.back();
    if (hemisphere != form.positive && hemisphere != form.negative)
        return QCoreApplication::translate(
                   "AprsPosition",
                   "In the %1 the hemisphere letter is missing: it ends in %2 or %3, not '%4'.")
            .arg(name, form.positive, form.negative, hemisphere);
    const int point = form.aprsDegreeDigits + 2;
    if (text[point] != QLatin1Char('.'))
        return QCoreApplication::translate("AprsPosition",
                                           "The %1 has '%2' where its decimal point belongs.")
            .arg(name, text[point]);

    // Ambiguity blanks the last digits, never the degrees.
    int degrees = 0;
    int hundredths = 0;
    int blanks = 0;
    for (int i = 0; i < point + 3; ++i) {
        if (i == point)
            continue;
        const QChar c = text[i];
        int digit = 0;
        // A blank among the degrees fails this test and is refused below as a non-digit. An
        // accepted blank leaves digit at 0 but still shifts the sum, so "303 .  " reads as 30
        // degrees 30 minutes.
        if (c == QLatin1Char(' ') && i >= form.aprsDegreeDigits) {
            ++blanks;
        } else if (!isAsciiDigit(c)) {
            return QCoreApplication::translate("AprsPosition",
                                               "The %1 has '%2' where a digit belongs.")
                .arg(name, c);
        } else if (blanks > 0) {
            return QCoreApplication::translate(
                       "AprsPosition",
                       "The %1 has a digit after a blank: only its last digits may be blanks.")
                .arg(name);
        } else {
            digit = c.unicode() - '0';
        }
        if (i < form.aprsDegreeDigits)
            degrees = degrees * 10 + digit;
        else
            hundredths = hundredths * 10 + digit;
    }
    if (hundredths >= 60 * 100)
        return QCoreApplication::translate("AprsPosition", "%1 minutes over 59: %2.")
            .arg(capitalised(form.name), text.mid(form.aprsDegreeDigits, 5));
    const int total = degrees * HundredthsPerDegree + hundredths;
    // Compared as one total, so the limit itself passes and nothing beyond it: with 90 degrees
    // allowed, 9000.00 makes 540000 and is taken, 9000.01 makes 540001 and is refused.
    if (total > form.maxDegrees * HundredthsPerDegree)
        return QCoreApplication::translate("AprsPosition", "%1 over %2 degrees: %3.")
            .arg(capitalised(form.name))
            .arg(form.maxDegrees)
            .arg(text.chopped(1));
    const double value = double(total) / HundredthsPerDegree;
    return Angle{hemisphere == form.negative ? -value : value, blanks};
}

QString angleText(double degrees, const AngleKind &form, int ambiguity)
{
    // Rounding comes before the split so that a carry reaches the degrees: 30.99999 makes 186000
    // and is written 3100.00, not 3060.00.
    const long long total = std::llround(std::abs(degrees) * HundredthsPerDegree);
    const QChar zero = QLatin1Char('0');
    QString text = QStringLiteral("%1%2.%3")
                       .arg(total / HundredthsPerDegree, form.aprsDegreeDigits, 10, zero)
                       .arg(total % HundredthsPerDegree / 100, 2, 10, zero)
                       .arg(total % 100, 2, 10, zero);
    const int point = form.aprsDegreeDigits + 2;
    // Last digit first, stepping over the point. For a latitude of 3035.00 the indices are 6, 5, 3
    // and 2, so an ambiguity of 3 leaves "303 .  "; the digits are dropped, not rounded.
    const int blankable[] = {point + 2, point + 1, point - 1, point - 2};
    for (int i = 0; i < std::clamp(ambiguity, 0, 4); ++i)
        text[blankable[i]] = QLatin1Char(' ');
    // From the value as written: a hair south of the equator is 0000.00N, not S.
    return text + (degrees < 0 && total > 0 ? form.negative : form.positive);
}

bool isSymbolTable(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\') || isAsciiDigit(c) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The code 0-9 whose value lies nearest.
int nearestCode(double value, double (*valueOf)(int code))
{
    // The strict comparison below keeps the lower code on a tie: 15 feet lies midway between 10
    // and 20 and gives code 0.
    int best = 0;
    for (int code = 1; code <= 9; ++code)
        if (std::abs(valueOf(code) - value) < std::abs(valueOf(best) - value))
            best = code;
    return best;
}

double phgPower(int code)
{
    return code * code;
}

// Doubles with each code, from 10 feet at 0 to 5120 feet at 9.
double phgHeight(int code)
{
    return 10.0 * (1 << code);
}

double phgGain(int code)
{
    return code;
}

int directionCode(int degrees)
{
    // Tested first, as the wrap below would turn -1 into 359 and report north.
    if (degrees == PhgNoDirection)
        return 9;
    // 360 also wraps to 0 but has to come out as north, so omni is told apart before the wrap.
    if (degrees == 0)
        return 0;
    const int d = ((degrees % 360) + 360) % 360;
    // Nearest eighth of the circle: 350 / 45 is about 7.8, rounds to 8, wraps to 0 and is returned
    // as 8.
    const int code = int(std::lround(d / 45.0)) % 8;
    return code == 0 ? 8 : code;
}

// Maidenhead cells in the units of the 8-character locator: 1/120 degree of
// longitude and 1/240 of latitude, so both angles split alike.
constexpr int LonUnitsPerDegree = 120;
constexpr int LatUnitsPerDegree = 240;
// Each axis spans 43200 units, 360 x 120 or 180 x 240, which makes 18 fields, A to R. Along an
// axis a field holds ten squares, a square 24 subsquares and a subsquare ten units.
constexpr int FieldUnits = 2400;   // 20° of longitude, 10° of latitude
constexpr int SquareUnits = 240;   // 2° and 1°
constexpr int SubsquareUnits = 10; // 5' and 2.5'

} // namespace

ExtensionKind extensionKindAt(const QString &text)
{
    if (text.size() < ExtensionLength)
        return ExtensionKind::None;
    const QStringView head = QStringView(text).left(ExtensionLength);
    const auto digits = [](QStringView part) {
        return std::all_of(part.begin(), part.end(), isAsciiDigit);
    };
    // Course and speed may each be unknown, given as dots.
    const auto courseOrSpeed = [&](QStringView part) {
        return digits(part) || part == QLatin1String("...");
    };
    // Has to precede the digit test below, which a slash in fourth place fails. Ranges are not
    // checked: 999/999 counts as course and speed too.
    if (head[3] == QLatin1Char('/') && courseOrSpeed(head.left(3)) && courseOrSpeed(head.mid(4)))
        return ExtensionKind::CourseSpeed;
    if (!digits(head.mid(3)))
        return ExtensionKind::None;
    const QStringView name = head.left(3);
    if (name == QLatin1String("PHG"))
        return ExtensionKind::Phg;
    if (name == QLatin1String("RNG"))
        return ExtensionKind::Range;
    if (name == QLatin1String("DFS"))
        return ExtensionKind::Dfs;
    return ExtensionKind::None;
}

std::variant<AprsPosition, QString> parsePosition(const QString &text)
{
    // Guards the fixed offsets used from here on: 0 the type, 1 to 8 the latitude, 9 the table, 10
    // to 18 the longitude, 19 the symbol code, 20 onwards the rest.
    if (text.size() < BareLength)
        return QCoreApplication::translate(
                   "AprsPosition", "Too short: a position has at least %1 characters, up to its "
                                   "symbol code; this one has %2.")
            .arg(BareLength)
            .arg(text.size());
    AprsPosition p;
    if (text[0] != QLatin1Char('!') && text[0] != QLatin1Char('='))
        return QCoreApplication::translate("AprsPosition",
                                           "A position begins with ! or =, not '%1'.")
            .arg(text[0]);
    p.messaging = text[0] == QLatin1Char('=');

    const auto latitude = parseAprsAngle(QStringView(text).mid(1, 8), Latitude);
    if (const QString *error = std::get_if<QString>(&latitude))
        return *error;
    const auto longitude = parseAprsAngle(QStringView(text).mid(10, 9), Longitude);
    if (const QString *error = std::get_if<QString>(&longitude))
        return *error;
    const Angle lat = std::get<Angle>(latitude);
    const Angle lon = std::get<Angle>(longitude);
    // Receivers take the ambiguity from the latitude; a longitude blanked elsewhere
    // would say two different things.
    if (lon.blanks != 0 && lon.blanks != lat.blanks)
        return QCoreApplication::translate(
                   "AprsPosition",
                   "The longitude has %n blanks and the latitude %1: they blank the same digits.",
                   nullptr, lon.blanks)
            .arg(lat.blanks);
    p.latitude = lat.degrees;
    p.longitude = lon.degrees;
    p.ambiguity = lat.blanks;

    p.table = text[9];
    if (!isSymbolTable(p.table))
        return QCoreApplication::translate(
                   "AprsPosition",
                   "The symbol table is '%1': it is / or \\ or an overlay, 0 to 9 or A to Z.")
            .arg(p.table);
    p.code = text[19];
    if (p.code < QLatin1Char('!') || p.code > QLatin1Char('~'))
        return QCoreApplication::translate("AprsPosition",
                                           "The symbol code '%1' is not a printable character.")
            .arg(p.code);

    // Extension and comment together are this rest unchanged, so positionText restores it by
    // joining them. "PHG1010 home" splits into PHG1010 and a comment that keeps its leading space.
    const QString rest = text.mid(BareLength);
    const bool extended = extensionKindAt(rest) != ExtensionKind::None;
    p.extension = extended ? rest.left(ExtensionLength) : QString();
    p.comment = extended ? rest.mid(ExtensionLength) : rest;
    return p;
}

// Writes the fields without checking them. With an empty extension, a comment that itself begins
// like one, say 088/036, comes back from parsePosition split, that part as the extension.
QString positionText(const AprsPosition &position)
{
    return QString(position.messaging ? QLatin1Char('=') : QLatin1Char('!')) +
           angleText(position.latitude, Latitude, position.ambiguity) + position.table +
           angleText(position.longitude, Longitude, position.ambiguity) + position.code +
           position.extension + position.comment;
}

std::variant<Phg, QString> parsePhg(const QString &extension)
{
    // extensionKindAt looks at the first seven characters alone, so the length test is what
    // refuses trailing text. Past this point the four codes are known to be digits.
    if (extension.size() != ExtensionLength || extensionKindAt(extension) != ExtensionKind::Phg)
        return QCoreApplication::translate("AprsPosition",
                                           "'%1' is no PHG extension: that is PHG and four digits.")
            .arg(extension);
    const auto code = [&](int i) {
        return extension[i].unicode() - '0';
    };
    // PHG1010 gives 1 watt, 10 feet, 1 dB and omni. Code 9 is kept out of the multiplication,
    // which would make it 405 degrees.
    return Phg{int(phgPower(code(3))), int(phgHeight(code(4))), int(phgGain(code(5))),
               code(6) == 9 ? PhgNoDirection : code(6) * 45};
}

// 5 watts, 20 feet, 3 dB and 0 degrees give PHG2130, since 4 watts lies nearer than 9. Read back,
// that is 4 watts: figures between two codes do not survive the round trip.
QString phgText(const Phg &phg)
{
    return QStringLiteral("PHG%1%2%3%4")
        .arg(nearestCode(phg.powerWatts, phgPower))
        .arg(nearestCode(phg.heightFeet, phgHeight))
        .arg(nearestCode(phg.gainDb, phgGain))
        .arg(directionCode(phg.directionDegrees));
}

double phgRangeMiles(const Phg &phg)
{
    // At 25 watts, 20 feet and 3 dB the ratio is about 2, the inner root about 1.58 and the result
    // just under 8 miles.
    const double gain = std::pow(10.0, phg.gainDb / 10.0);
    return std::sqrt(2.0 * phg.heightFeet * std::sqrt(phg.powerWatts / 10.0 * gain / 2.0));
}

QString locatorFor(double latitude, double longitude, int chars)
{
    if (chars != 4 && chars != 6 && chars != 8)
        return {};
    // Written as a negation so that NaN, which fails these comparisons, is refused as well.
    if (!(latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180))
        return {};
    // A point on a cell's edge belongs to the cell north and east of it; the nudge,
    // far below a metre, keeps one there that the arithmetic put a hair short, as
    // whole and half minutes are. The north pole and the date line fall in the last
    // cell rather than off the grid.
    const double nudge = 1e-6;
    // For 52.52 north, 13.405 east, x is 23208 and y is 34204. The fields are 9 and 14 (JO), the
    // squares 6 and 2, the subsquares 16 and 12 (qm) and the last digits 8 and 4: JO62qm84.
    const int x = std::min(int(std::floor((longitude + 180) * LonUnitsPerDegree + nudge)),
                           360 * LonUnitsPerDegree - 1);
    const int y = std::min(int(std::floor((latitude + 90) * LatUnitsPerDegree + nudge)),
                           180 * LatUnitsPerDegree - 1);
    const auto pair = [](char first, int a, int b) {
        return QString(QChar(first + a)) + QChar(first + b);
    };
    QString text = pair('A', x / FieldUnits, y / FieldUnits) +
                   pair('0', x / SquareUnits % 10, y / SquareUnits % 10);
    if (chars >= 6)
        text += pair('a', x / SubsquareUnits % 24, y / SubsquareUnits % 24);
    if (chars == 8)
        text += pair('0', x % 10, y % 10);
    return text;
}

std::variant<Coordinates, QString> positionOfLocator(const QString &locator)
{
    if (locator.size() != 4 && locator.size() != 6 && locator.size() != 8)
        return QCoreApplication::translate(
                   "AprsPosition",
                   "A locator has 4, 6 or 8 characters, as JO62 or JO62qm; this one has %1.")
            .arg(locator.size());
    struct Pair
    {
        char first;
        int count;
        int units;
        const char *what;
    };
    // One row for each pair of characters, picked by i / 2. The third pair counts from capital A
    // because letters are folded to capitals before the subtraction.
    const Pair pairs[] = {
        {'A', 18, FieldUnits, QT_TRANSLATE_NOOP("AprsPosition", "a letter A to R")},
        {'0', 10, SquareUnits, QT_TRANSLATE_NOOP("AprsPosition", "a digit")},
        {'A', 24, SubsquareUnits, QT_TRANSLATE_NOOP("AprsPosition", "a letter A to X")},
        {'0', 10, 1, QT_TRANSLATE_NOOP("AprsPosition", "a digit")}};
    int x = 0;
    int y = 0;
    int cell = 0;
    for (int i = 0; i < locator.size(); ++i) {
        const Pair &pair = pairs[i / 2];
        // Only ASCII folds: the dotless ı and the long ſ have I and S for capitals.
        const QChar c = locator[i].unicode() < 128 ? locator[i].toUpper() : QChar();
        const int value = c.isNull() ? -1 : c.unicode() - pair.first;
        if (value < 0 || value >= pair.count)
            return QCoreApplication::translate("AprsPosition",
                                               "Character %1 of the locator, '%2', is not %3.")
                .arg(i + 1)
                .arg(locator[i])
                .arg(QCoreApplication::translate("AprsPosition", pair.what));
        (i % 2 == 0 ? x : y) += value * pair.units;
        // Ends as the size of the smallest cell given, for the half-cell step to the centre.
        cell = pair.units;
    }
    // JO62 sums to x = 23040 and y = 34080; half a square of 240 makes 23160 and 34200, which is
    // 13 east and 52.5 north.
    return Coordinates{(y + cell / 2.0) / LatUnitsPerDegree - 90,
                       (x + cell / 2.0) / LonUnitsPerDegree - 180};
}

} // namespace rq817
