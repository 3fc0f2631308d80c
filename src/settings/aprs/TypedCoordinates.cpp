/*
 * Turns typed text into a latitude and longitude in signed degrees, or into a sentence saying why
 * it cannot, and writes such points back as text. Typed angles pass through two stages: groupsOf
 * scans the characters once and sorts numbers and hemisphere letters into one Group per angle,
 * then angleOf checks a group against its AngleKind and computes the value. Locators and pasted
 * APRS position texts leave parseCoordinates before that scan. Each stage returns a variant whose
 * QString is the message for the user, and callers pass it on or put a broader one in its place.
 * Groups hold offsets into the scanned text, so angleOf must be given that same string.
 */
#include "TypedCoordinates.h"

#include "Angles.h"
#include "Excerpt.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QVector>
#include <cmath>

namespace rq817 {

namespace {

// The unit sign typed after a number. None is ordinary: the number's place in its group then
// decides its unit.
enum class Mark { None, Degrees, Minutes, Seconds };

struct Number
{
    // Kept beside the value because leading zeros count: "0035.00" has the value 35, but its four
    // whole digits are what mark it as the APRS form.
    QString digits; // as typed, without its sign
    // The magnitude only; the sign stays in minus.
    double value = 0;
    // Held apart from the value so that a sign on zero degrees is not lost: "-0 30" must come out
    // as -0.5.
    bool minus = false;
    bool signed_ = false; // a + or - before it
    // True once a point was typed, even with nothing after it, as in "30.". The next number then
    // belongs to another angle.
    bool fraction = false;
    Mark mark = Mark::None;
    int begin = 0; // where it stands in the text, sign and mark included
    int end = 0;
};

// The numbers and the hemisphere letter of one angle, and where it stands in the text.
struct Group
{
    QVector<Number> numbers;
    QChar leading; // a hemisphere letter before the numbers
    // Set only when the group has numbers and no leading letter, so a group never holds both
    // letters.
    QChar trailing;
    // Minus one means nothing has been put in the group yet; extend sets it once and afterwards
    // moves only the end.
    int begin = -1;
    int end = -1;

    QChar letter() const { return leading.isNull() ? trailing : leading; }
    // The trailing letter needs no test here, since it is given only to a group that already has
    // numbers.
    bool isEmpty() const { return numbers.isEmpty() && leading.isNull(); }
};

bool isMinus(QChar c)
{
    // U+2212 is the typographic minus, which arrives with text copied from formatted pages.
    return c == QLatin1Char('-') || c == QChar(0x2212);
}

// The lookalikes are accepted because keyboards and word processors put curly quotes and accents
// where prime signs are meant.
Mark markOf(QChar c)
{
    switch (c.unicode()) {
    case 0x00B0: // °
    case 0x00BA: // º, the ordinal sign many keyboards give for it
        return Mark::Degrees;
    case '\'':
    case 0x2032: // ′
    case 0x2019: // ’
    case 0x00B4: // ´
        return Mark::Minutes;
    case '"':
    case 0x2033: // ″
    case 0x201D: // ”
        return Mark::Seconds;
    default:
        return Mark::None;
    }
}

// Only ASCII letters fold: the long ſ has S for its capital.
QChar asciiUpper(QChar c)
{
    return c.unicode() < 128 ? c.toUpper() : c;
}

bool isHemisphere(QChar c)
{
    const QChar u = asciiUpper(c);
    return u == QLatin1Char('N') || u == QLatin1Char('S') || u == QLatin1Char('E') ||
           u == QLatin1Char('W');
}

// The character goes through excerpt before it is quoted, as it can be anything a person pastes,
// not only something printable.
QString unknownCharacter(QChar c)
{
    return QCoreApplication::translate(
               "TypedCoordinates",
               "'%1' has no place in a coordinate: type digits, a decimal point, a "
               "minus sign, N, S, E or W.")
        .arg(excerpt(QString(c)));
}

// The text split into angles: a comma ends one, as does a hemisphere letter after
// numbers; a letter before numbers, a degree mark or a number after one with a
// fraction (only an angle's last number has one) begins the next.
std::variant<QVector<Group>, QString> groupsOf(const QString &text)
{
    // The last group is the one being filled. There is one from the start, so back() is valid
    // throughout the scan; one left empty at the end is dropped.
    QVector<Group> groups(1);
    bool commaAllowed = false; // a comma right after a closing letter ends nothing more
    const auto startNew = [&groups] {
        if (!groups.back().isEmpty())
            groups.append(Group{});
    };
    // Works on whichever group is last at the time of the call, so it has to run after a new group
    // is opened for a leading letter, but before one is opened behind a trailing letter.
    const auto extend = [&groups](int from, int to) {
        Group &g = groups.back();
        if (g.begin < 0)
            g.begin = from;
        g.end = to;
    };

    int i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char(',') || c == QLatin1Char(';')) {
            // A group with only a letter counts as filled, so "N, 30" gets past this point and
            // angleOf reports that the letter stands alone.
            if (!groups.back().isEmpty()) {
                groups.append(Group{});
            } else if (!commaAllowed) {
                // With a single, empty group nothing has been read yet; with more, the previous
                // separator already closed an angle.
                return groups.size() == 1
                           ? QCoreApplication::translate(
                                 "TypedCoordinates",
                                 "Nothing before the '%1': the latitude comes first.")
                                 .arg(c)
                           : QCoreApplication::translate(
                                 "TypedCoordinates",
                                 "Two separators in a row: one '%1' between the "
                                 "latitude and the longitude is enough.")
                                 .arg(c);
            }
            commaAllowed = false;
            ++i;
        } else if (isHemisphere(c)) {
            const QChar letter = asciiUpper(c);
            Group &g = groups.back();
            // A letter before any number leads its group. Once numbers are there, it either closes
            // this angle or, if the angle already has a leading letter, opens the next: in "N30
            // E114" the E belongs to 114.
            if (g.numbers.isEmpty()) {
                if (!g.leading.isNull())
                    return QCoreApplication::translate(
                               "TypedCoordinates", "Two hemisphere letters in a row: %1 and %2.")
                        .arg(g.leading, letter);
                g.leading = letter;
                extend(i, i + 1);
            } else if (!g.leading.isNull()) {
                // Appending can move the vector's storage, so g must not be used after this; the
                // new group is fetched through back() again.
                groups.append(Group{});
                groups.back().leading = letter;
                extend(i, i + 1);
            } else {
                g.trailing = letter;
                extend(i, i + 1);
                groups.append(Group{});
                // The letter has already opened a fresh group, so in "30N, 114E" the comma meets
                // an empty one. This flag keeps it from being taken for a doubled separator, and
                // the comma clears it, so a second comma is still refused.
                commaAllowed = true;
                ++i;
                continue;
            }
            commaAllowed = false;
            ++i;
        } else if (isAsciiDigit(c) || c == QLatin1Char('.') ||
                   ((isMinus(c) || c == QLatin1Char('+')) && i + 1 < text.size() &&
                    (isAsciiDigit(text[i + 1]) || text[i + 1] == QLatin1Char('.')))) {
            // A sign gets here only with a digit or a point directly after it; in "- 33" the minus
            // is refused as a character with no place in a coordinate.
            const int from = i;
            Number n;
            if (!isAsciiDigit(c) && c != QLatin1Char('.')) {
                n.signed_ = true;
                n.minus = isMinus(c);
                ++i;
            }
            // Takes every point in the run, so "1.2.3" is read whole and refused as one bad number
            // instead of being cut into two plausible ones.
            while (i < text.size() && (isAsciiDigit(text[i]) || text[i] == QLatin1Char('.')))
                n.digits += text[i++];
            bool ok = false;
            n.value = n.digits.toDouble(&ok);
            if (!ok || n.digits.count(QLatin1Char('.')) > 1)
                return QCoreApplication::translate("TypedCoordinates", "'%1' is no number.")
                    .arg(excerpt(n.digits));
            n.fraction = n.digits.contains(QLatin1Char('.'));
            // Looks past blanks for a mark, as in "30 °", but moves i only when one is found, so
            // the number's range does not take in blanks that merely separate it from the next.
            int j = i;
            while (j < text.size() && text[j].isSpace())
                ++j;
            if (j < text.size() && markOf(text[j]) != Mark::None) {
                n.mark = markOf(text[j]);
                i = j + 1;
                // Two minute marks are a seconds mark.
                if (n.mark == Mark::Minutes && i < text.size() &&
                    markOf(text[i]) == Mark::Minutes) {
                    n.mark = Mark::Seconds;
                    ++i;
                }
            }
            const Group &g = groups.back();
            // In "30°35' 114°17'" the degree mark on 114 opens the second angle; in "30.5 114.2"
            // the fraction of 30.5 does. Without either, as in "30 114", both numbers stay in one
            // group for splitEvenly.
            if (!g.numbers.isEmpty() && (n.mark == Mark::Degrees || g.numbers.back().fraction))
                startNew();
            n.begin = from;
            n.end = i;
            groups.back().numbers.append(n);
            extend(from, i);
            commaAllowed = false;
        } else if (markOf(c) != Mark::None) {
            // Marks are tested before letters because º counts as a letter in Unicode and would
            // otherwise be reported as a wrong hemisphere letter.
            return QCoreApplication::translate("TypedCoordinates", "'%1' follows no number.")
                .arg(c);
        } else if (c.isLetter()) {
            return QCoreApplication::translate(
                       "TypedCoordinates", "'%1' is no hemisphere letter: they are N, S, E and W.")
                .arg(c);
        } else {
            return unknownCharacter(c);
        }
    }
    // A closing letter or a final comma leaves an empty group behind. Callers count the groups to
    // tell one angle from two, so it must go.
    if (groups.back().isEmpty())
        groups.removeLast();
    return groups;
}

// One angle from its group.
std::variant<double, QString> angleOf(const Group &g, const QString &text, const AngleKind &kind)
{
    const QString typed = text.mid(g.begin, g.end - g.begin);
    const QString name = angleWord(kind.name);
    const QChar letter = g.letter();
    // Comes before anything that reads the first number, which a group made of a lone letter does
    // not have.
    if (g.numbers.isEmpty())
        return QCoreApplication::translate(
                   "TypedCoordinates", "%1 stands alone: a hemisphere letter goes with a number.")
            .arg(letter);
    if (!letter.isNull() && letter != kind.positive && letter != kind.negative)
        return QCoreApplication::translate("TypedCoordinates",
                                           "%1 is no hemisphere for a %2: it takes %3 or %4.")
            .arg(letter)
            .arg(name)
            .arg(kind.positive)
            .arg(kind.negative);
    if (g.numbers.size() > 3)
        return QCoreApplication::translate(
                   "TypedCoordinates",
                   "'%1' has %n numbers: an angle has degrees, minutes and seconds at "
                   "most. Put a comma between the latitude and the longitude.",
                   nullptr, int(g.numbers.size()))
            .arg(excerpt(typed));
    // Checked here and not during the scan, because only after splitEvenly is it known which
    // number comes first: in "30 -114" the signed number starts the longitude and is allowed.
    for (int i = 1; i < g.numbers.size(); ++i)
        if (g.numbers[i].signed_)
            return QCoreApplication::translate("TypedCoordinates",
                                               "Only the degrees take a sign: '%1'.")
                .arg(excerpt(typed));
    const Number &first = g.numbers.first();
    // A plus sign beside a letter passes, as it cannot contradict the letter.
    if (first.minus && !letter.isNull())
        return QCoreApplication::translate(
                   "TypedCoordinates",
                   "'%1' has both a minus sign and a hemisphere letter: give one of "
                   "them.")
            .arg(excerpt(typed));
    // Taken from the sign or the letter, never from the value, so that it also holds for zero
    // degrees with minutes.
    const bool negative = first.minus || letter == kind.negative;

    // The APRS form, degrees and minutes run together, pasted from a position text.
    const int wholeDigits =
        int(first.digits.indexOf(QLatin1Char('.')) < 0 ? first.digits.size()
                                                       : first.digits.indexOf(QLatin1Char('.')));
    // The letter is required because a bare 3035.00 could as well be plain degrees out of range.
    // The count of whole digits tells the forms apart: 3035.00N has four, two for the degrees and
    // two for the minutes, while 30.5833N has two.
    if (g.numbers.size() == 1 && !letter.isNull() && first.mark == Mark::None &&
        wholeDigits == kind.aprsDegreeDigits + 2) {
        // For 3035.00 this gives 30 degrees and leaves 35.00 minutes, so the value becomes 30 + 35
        // / 60 = 30.5833.
        const double degrees = std::floor(first.value / 100);
        const double minutes = first.value - degrees * 100;
        if (minutes >= 60)
            return QCoreApplication::translate("TypedCoordinates",
                                               "%1 minutes: minutes go up to 59.")
                .arg(first.digits.mid(kind.aprsDegreeDigits));
        const double value = degrees + minutes / 60;
        // Tested after the minutes are added: 9000.00N is exactly 90 and passes, 9030.00N is 90.5
        // and does not.
        if (value > kind.maxDegrees)
            return QCoreApplication::translate("TypedCoordinates", "%1 %2 is over %3 degrees.")
                .arg(capitalised(kind.name), typed)
                .arg(kind.maxDegrees);
        return negative ? -value : value;
    }

    if (g.numbers.size() > 1 && letter.isNull() && !first.signed_)
        return QCoreApplication::translate(
                   "TypedCoordinates",
                   "The %1 '%2' gives minutes but no hemisphere: add %3 or %4, or a "
                   "minus sign for %5.")
            .arg(name, typed)
            .arg(kind.positive)
            .arg(kind.negative)
            .arg(angleWord(kind.negativeName));
    // The place in the group fixes the unit and a mark may only confirm it. A lone "35'" is
    // refused, because the first number is always degrees.
    const Mark order[] = {Mark::Degrees, Mark::Minutes, Mark::Seconds};
    for (int i = 0; i < g.numbers.size(); ++i)
        if (g.numbers[i].mark != Mark::None && g.numbers[i].mark != order[i])
            return QCoreApplication::translate(
                       "TypedCoordinates",
                       "In '%1' the marks are out of place: degrees °, minutes ', "
                       "seconds \".")
                .arg(excerpt(typed));
    // Only registered for translation here; the words are translated where the message is built.
    const char *parts[] = {QT_TRANSLATE_NOOP("TypedCoordinates", "degrees"),
                           QT_TRANSLATE_NOOP("TypedCoordinates", "minutes"),
                           QT_TRANSLATE_NOOP("TypedCoordinates", "seconds")};
    double value = 0;
    double unit = 1;
    // Each number is divided by 1, 60 or 3600 according to its place: "33 51 36" gives 33 + 0.85 +
    // 0.01 = 33.86. The limit of 60 spares the degrees, which are held to maxDegrees after the
    // loop.
    for (int i = 0; i < g.numbers.size(); ++i) {
        if (i > 0 && g.numbers[i].value >= 60)
            return QCoreApplication::translate("TypedCoordinates", "%1 %2: %2 go up to 59.")
                .arg(g.numbers[i].digits,
                     QCoreApplication::translate("TypedCoordinates", parts[i]));
        value += g.numbers[i].value / unit;
        unit *= 60;
    }
    if (value > kind.maxDegrees)
        return QCoreApplication::translate("TypedCoordinates", "%1 %2 is over %3 degrees.")
            .arg(capitalised(kind.name), typed)
            .arg(kind.maxDegrees);
    return negative ? -value : value;
}

// A comma with a digit on either side, as "52,52" has.
const QRegularExpression &decimalComma()
{
    static const QRegularExpression comma(QStringLiteral("[0-9],[0-9]"));
    return comma;
}

// Commas between digits made decimal points.
QString withDecimalPoints(QString text)
{
    // The bounds leave out the first and last characters so that both neighbours exist. A comma
    // followed by a blank stays: "52,52, 13,40" becomes "52.52, 13.40".
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char(',') && isAsciiDigit(text[i - 1]) && isAsciiDigit(text[i + 1]))
            text[i] = QLatin1Char('.');
    }
    return text;
}

// Shared by parseLatitude and parseLongitude; the AngleKind supplies the letters, the limit and
// the wording.
std::variant<double, QString> parseAngle(const QString &typed, const AngleKind &kind)
{
    const QString text = typed.trimmed();
    // One angle has no comma of its own: between digits it is the decimal comma.
    if (text.contains(decimalComma())) {
        // Calls itself once at most, since no comma between digits is left after the replacement.
        // If that reading fails, its own error gives way to the message below, which explains how
        // the comma was understood.
        const auto angle = parseAngle(withDecimalPoints(text), kind);
        if (std::holds_alternative<double>(angle))
            return angle;
        return QCoreApplication::translate(
                   "TypedCoordinates",
                   "'%1' is no %2: a comma between digits is a decimal comma, as in 52,52. To "
                   "give the latitude and the longitude together, put a space or a semicolon "
                   "after the comma between them, as 52.52, 13.40.")
            .arg(excerpt(text), angleWord(kind.name));
    }
    if (text.isEmpty())
        return QCoreApplication::translate("TypedCoordinates", "Type a %1, as %2.")
            .arg(angleWord(kind.name),
                 kind.maxDegrees == 90
                     ? QCoreApplication::translate("TypedCoordinates", "30.5833 or 30 35.00N")
                     : QCoreApplication::translate("TypedCoordinates", "114.2833 or 114 17.00E"));
    const auto grouped = groupsOf(text);
    if (const QString *error = std::get_if<QString>(&grouped))
        return *error;
    const QVector<Group> &groups = std::get<QVector<Group>>(grouped);
    // The text is not blank here, so a count other than one means several angles, as in "52.52
    // 13.40".
    if (groups.size() != 1)
        return QCoreApplication::translate("TypedCoordinates",
                                           "'%1' is more than one %2: type one, as %3.")
            .arg(excerpt(text), angleWord(kind.name),
                 kind.maxDegrees == 90
                     ? QCoreApplication::translate("TypedCoordinates", "30.5833 or 30 35.00N")
                     : QCoreApplication::translate("TypedCoordinates", "114.2833 or 114 17.00E"));
    return angleOf(groups.first(), text, kind);
}

// Two ASCII letters first and no blank: a locator, however it goes on.
bool looksLikeLocator(const QString &text)
{
    // Accepts any ASCII letter, not just those valid in a locator, so that a mistyped locator is
    // judged as a locator and not as a coordinate with stray letters.
    const auto asciiLetter = [](QChar c) {
        const QChar u = asciiUpper(c);
        return u >= QLatin1Char('A') && u <= QLatin1Char('Z');
    };
    if (text.size() < 2 || !asciiLetter(text[0]) || !asciiLetter(text[1]))
        return false;
    for (QChar c : text)
        if (c.isSpace() || c == QLatin1Char(','))
            return false;
    return true;
}

// Half of a run of unmarked numbers without letters, as "30 35 114 17".
std::variant<QVector<Group>, QString> splitEvenly(const Group &g, const QString &text)
{
    // At least one: the caller passes a group that is not empty and has no letter.
    const int n = int(g.numbers.size());
    if (n == 1)
        return QCoreApplication::translate(
            "TypedCoordinates", "Only one angle: a position is a latitude and a longitude, as "
                                "30.5833, 114.2833.");
    // An odd count cannot be halved, and more than six exceeds degrees, minutes and seconds for
    // two angles.
    if (n % 2 != 0 || n > 6)
        return QCoreApplication::translate(
                   "TypedCoordinates",
                   "Which numbers are the latitude in '%1'? Put a comma between the "
                   "latitude and the longitude.")
            .arg(excerpt(text));
    Group first;
    Group second;
    first.numbers = g.numbers.mid(0, n / 2);
    second.numbers = g.numbers.mid(n / 2);
    // The halves get ranges of their own, so that a message from angleOf quotes only the angle at
    // fault.
    for (Group *half : {&first, &second}) {
        half->begin = half->numbers.front().begin;
        half->end = half->numbers.back().end;
    }
    return QVector<Group>{first, second};
}

// The letter of the value as written: a hair south of the equator, written 0, is north.
QString hemisphereText(double degrees, bool writtenAsZero, const AngleKind &kind)
{
    // Negative zero, which "-0" yields, is not below zero and so gets the positive letter as well.
    return degrees < 0 && !writtenAsZero ? QString(kind.negative) : QString(kind.positive);
}

QString angleDegreesText(double degrees, const AngleKind &kind)
{
    constexpr double Decimals = 1e5;
    // Rounds to the five decimals that are printed: -0.000004 shows as 0.00000 and must not carry
    // an S or W.
    const bool zero = std::llround(std::abs(degrees) * Decimals) == 0;
    return QStringLiteral("%1° %2")
        .arg(std::abs(degrees), 0, 'f', 5)
        .arg(hemisphereText(degrees, zero, kind));
}

QString angleMinutesText(double degrees, const AngleKind &kind)
{
    // Whole hundredths of a minute first, so 59.999' becomes the next degree.
    const long long hundredths = std::llround(std::abs(degrees) * 6000);
    return QStringLiteral("%1° %2' %3")
        .arg(hundredths / 6000)
        .arg(double(hundredths % 6000) / 100, 5, 'f', 2, QLatin1Char('0'))
        .arg(hemisphereText(degrees, hundredths == 0, kind));
}

} // namespace

std::variant<Coordinates, QString> parseCoordinates(const QString &typed)
{
    QString text = typed.trimmed();
    // A semicolon between the angles leaves the commas to the decimals: "52,52; 13,40".
    if (text.contains(QLatin1Char(';')) && !text.startsWith(QLatin1Char('!')) &&
        !text.startsWith(QLatin1Char('=')))
        text = withDecimalPoints(text);
    if (text.isEmpty())
        return QCoreApplication::translate(
            "TypedCoordinates", "Type a position: a latitude and a longitude, as 30.5833, "
                                "114.2833, or a locator, as OL72.");
    // Has to come before groupsOf, which would refuse the O of "OL72" as no hemisphere letter.
    if (looksLikeLocator(text))
        return positionOfLocator(text);
    // A whole APRS position text pasted in.
    if (text.startsWith(QLatin1Char('!')) || text.startsWith(QLatin1Char('='))) {
        const auto position = parsePosition(text);
        if (const QString *error = std::get_if<QString>(&position))
            return *error;
        const AprsPosition &p = std::get<AprsPosition>(position);
        return Coordinates{p.latitude, p.longitude};
    }

    const auto grouped = groupsOf(text);
    if (const QString *error = std::get_if<QString>(&grouped))
        return *error;
    QVector<Group> groups = std::get<QVector<Group>>(grouped);
    if (groups.size() == 1) {
        // A letter belongs to one angle, so a single group that has one cannot be split into two.
        if (!groups.first().letter().isNull())
            return QCoreApplication::translate(
                "TypedCoordinates", "Only one angle: a position is a latitude and a longitude, "
                                    "as 30.5833, 114.2833.");
        const auto split = splitEvenly(groups.first(), text);
        if (const QString *error = std::get_if<QString>(&split))
            return *error;
        groups = std::get<QVector<Group>>(split);
    }
    // "30,5833 114,2833": the comma many countries write for the decimal point.
    if (groups.size() > 2 && !text.contains(QLatin1Char('.')) && hasDecimalComma(text))
        return QCoreApplication::translate(
            "TypedCoordinates", "Write decimals with a point, as 30.5833, 114.2833, or put a "
                                "semicolon between the latitude and the longitude, as "
                                "30,5833; 114,2833.");
    if (groups.size() > 2)
        return QCoreApplication::translate(
                   "TypedCoordinates", "'%1' reads as %2 angles: a position is a latitude and a "
                                       "longitude. Put a comma between the two.")
            .arg(excerpt(text))
            .arg(groups.size());

    // Letters that name the longitude first put it first.
    const auto isLongitudeLetter = [](QChar c) {
        return c == QLatin1Char('E') || c == QLatin1Char('W');
    };
    // Swaps only when both angles have letters and they name longitude, then latitude. In "114.28E
    // 30.58" the order stays, and angleOf refuses the E for a latitude.
    if (isLongitudeLetter(groups[0].letter()) && !groups[1].letter().isNull() &&
        !isLongitudeLetter(groups[1].letter()))
        std::swap(groups[0], groups[1]);

    // From here the first group is judged as the latitude. When both angles are at fault, only the
    // latitude's error is reported.
    const auto latitude = angleOf(groups[0], text, Latitude);
    if (const QString *error = std::get_if<QString>(&latitude))
        return *error;
    const auto longitude = angleOf(groups[1], text, Longitude);
    if (const QString *error = std::get_if<QString>(&longitude))
        return *error;
    return Coordinates{std::get<double>(latitude), std::get<double>(longitude)};
}

bool hasDecimalComma(const QString &text)
{
    // Looks only at the characters touching the comma, so "30,114" counts too, although
    // parseCoordinates reads that as two whole-degree angles.
    return text.contains(decimalComma());
}

std::variant<double, QString> parseLatitude(const QString &text)
{
    return parseAngle(text, Latitude);
}

std::variant<double, QString> parseLongitude(const QString &text)
{
    return parseAngle(text, Longitude);
}

QString degreesText(const Coordinates &point)
{
    return angleDegreesText(point.latitude, Latitude) + QStringLiteral(", ") +
           angleDegreesText(point.longitude, Longitude);
}

QString degreesMinutesText(const Coordinates &point)
{
    return angleMinutesText(point.latitude, Latitude) + QStringLiteral(", ") +
           angleMinutesText(point.longitude, Longitude);
}

} // namespace rq817
