/*
 * Checks the reading of typed positions, as a pair of angles or one angle alone, and the writing
 * of a position as text. Parsing returns a variant holding either the value or a message in plain
 * words, so tables of inputs are checked against expected degrees or against part of that message.
 * The two kinds of reading differ on the comma: in a pair it can separate the angles, in a lone
 * angle it can mark decimals. Written text is parsed again, which holds the writer to forms the
 * reader accepts.
 */
#include "TypedCoordinates.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace rq817;

namespace {

// The factory position, 30°35' N 114°17' E.
constexpr double FactoryLatitude = 30 + 35.0 / 60;
// The 17.0 matters: 17 / 60 in whole numbers is 0 and would give 114 instead of about 114.28333.
constexpr double FactoryLongitude = 114 + 17.0 / 60;

// Can be called on a successful result too. That gives (no error), which contains none of the
// words the tables of mistakes expect, so an input wrongly accepted fails its check with readable
// text and no exception.
QString errorOf(const std::variant<Coordinates, QString> &result)
{
    const QString *error = std::get_if<QString>(&result);
    return error ? *error : QStringLiteral("(no error)");
}

QString errorOf(const std::variant<double, QString> &result)
{
    const QString *error = std::get_if<QString>(&result);
    return error ? *error : QStringLiteral("(no error)");
}

} // namespace

TEST(TypedCoordinates, readsThePointsPeopleType)
{
    struct Case
    {
        const char *text;
        double latitude, longitude;
    };
    // A locator means the middle of its square. For JO62qm the longitude is 9 * 20 - 180 + 6 * 2 +
    // 16 * 5 / 60 = 13.3333 and the latitude 14 * 10 - 90 + 2 + 12 * 2.5 / 60 = 52.5; half a
    // square more, 2.5 and 1.25 minutes, gives 13.375 and 52.520833. In the form without spaces
    // the last two digits before the point are minutes, so 00130.00W is 1 degree 30. A minus sign
    // counts even on zero degrees: -0 30 is -0.5.
    const Case cases[] = {
        {"30.5833, 114.2833", 30.5833, 114.2833},
        {"-33.86 151.21", -33.86, 151.21},
        {"  -33.86,-151.21  ", -33.86, -151.21},
        {"30.5833N 114.2833E", 30.5833, 114.2833},
        {"30.5833 n, 114.2833 w", 30.5833, -114.2833},
        {"30 35.00N 114 17.00E", FactoryLatitude, FactoryLongitude},
        {"30°35.00'N, 114°17.00'E", FactoryLatitude, FactoryLongitude},
        {"30° 35.00′ S 114° 17.00′ W", -FactoryLatitude, -FactoryLongitude},
        {"N30 35.0 E114 17.0", FactoryLatitude, FactoryLongitude},
        {"S 30 35 W 114 17", -FactoryLatitude, -FactoryLongitude},
        {"-30 35, -114 17", -FactoryLatitude, -FactoryLongitude},
        {"−30.5 114", -30.5, 114}, // a typographic minus
        {"33°51'36\"S 151°12'36\"E", -(33 + 51 / 60.0 + 36 / 3600.0),
         151 + 12 / 60.0 + 36 / 3600.0},
        {"33 51 36 S, 151 12 36.5 E", -(33 + 51 / 60.0 + 36 / 3600.0),
         151 + 12 / 60.0 + 36.5 / 3600.0},
        {"33°51′36″S 151°12′36″E", -(33 + 51 / 60.0 + 36 / 3600.0), 151 + 12 / 60.0 + 36 / 3600.0},
        {"114.2833E 30.5833N", 30.5833, 114.2833}, // the letters put the longitude first
        {"3035.00N 11417.00E", FactoryLatitude, FactoryLongitude},
        {"0030.00S 00130.00W", -0.5, -1.5},
        {"!3035.00N/11417.00ErPHG1010", FactoryLatitude, FactoryLongitude},
        {"90, -180", 90, -180},
        {"-0 30, 0 30 W", -0.5, -0.5},
        {"JO62qm", 52.52083333, 13.375},
        {"jo62QM", 52.52083333, 13.375},
        {"OM70", 30.5, 115},
        {"OM70do40", 30 + 35.125 / 60, 114 + 17.25 / 60},
        // A semicolon between the angles leaves the comma to the decimals.
        {"52,52; 13,405", 52.52, 13.405},
        {"52,52;-13,4", 52.52, -13.4},
        {"52.52;13.40", 52.52, 13.40},
        {"10,10", 10, 10}, // with no decimals, a comma alone separates
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = parseCoordinates(QString::fromUtf8(c.text));
        ASSERT_TRUE(std::holds_alternative<Coordinates>(result)) << errorOf(result).toStdString();
        // Locator values in the table are cut to eight decimals, 52.52083333 for 52.520833
        // recurring, so exact equality would fail. 1e-7 degrees of latitude is about a centimetre
        // on the ground.
        EXPECT_NEAR(std::get<Coordinates>(result).latitude, c.latitude, 1e-7);
        EXPECT_NEAR(std::get<Coordinates>(result).longitude, c.longitude, 1e-7);
    }
}

TEST(TypedCoordinates, namesEachMistakeInPlainWords)
{
    struct Case
    {
        const char *text;
        // Looked for inside the message, so an entry can give just the part that tells its mistake
        // from others.
        const char *words;
    };
    const Case cases[] = {
        {"", "Type a position"},
        {"   ", "Type a position"},
        {"30 60.00N 114 17.00E", "60.00 minutes: minutes go up to 59."},
        {"30 60N 114 17E", "60 minutes: minutes go up to 59."},
        {"30 35 60N 114 17E", "60 seconds: seconds go up to 59."},
        {"3060.00N 11417.00E", "60.00 minutes: minutes go up to 59."},
        {"91, 114", "Latitude 91 is over 90 degrees."},
        {"90 0.01N, 114E", "Latitude 90 0.01N is over 90 degrees."},
        {"-90.5 0", "Latitude -90.5 is over 90 degrees."},
        {"30, 180.5", "Longitude 180.5 is over 180 degrees."},
        {"30N 181 0W", "Longitude 181 0W is over 180 degrees."},
        {"30 35.00 114 17.00", "latitude '30 35.00' gives minutes but no hemisphere: add N or S"},
        {"30 35.00N 114 17.00",
         "longitude '114 17.00' gives minutes but no hemisphere: add E or W"},
        {"30 35, 114 17", "gives minutes but no hemisphere"},
        {"30.5E 114.2E", "E is no hemisphere for a latitude: it takes N or S."},
        {"30.5N 114.2S", "S is no hemisphere for a longitude: it takes E or W."},
        {"30.5 114.2N", "N is no hemisphere for a longitude"},
        {"-30.5S 114.2E", "both a minus sign and a hemisphere letter"},
        {"30 -35 114 17", "Only the degrees take a sign"},
        {"30.5x 114.2", "'x' is no hemisphere letter"},
        {"30.5 # 114.2", "'#' has no place in a coordinate"},
        {"30.5/114.2", "'/' has no place in a coordinate"},
        {"30.5.1 114", "'30.5.1' is no number"},
        {"30.5", "Only one angle"},
        {"30.5N", "Only one angle"},
        {"30 35 114", "Put a comma between"},
        {"30 35 0 1N 114E", "has 4 numbers"},
        {"30.5, 114.2, 7", "reads as 3 angles"},
        {"30,5833 114,2833", "Write decimals with a point"},
        {"-33,86, 151,21", "Write decimals with a point"},
        {", 30, 114", "Nothing before the ','"},
        {"30N,, 114E", "Two separators in a row"},
        {"N S30 114", "Two hemisphere letters in a row: N and S."},
        {"30.5N E", "E stands alone"},
        {"'30 114", "''' follows no number."},
        {"30' 35 N 114 E", "marks are out of place"},
        {"JO6", "A locator has 4, 6 or 8 characters, as JO62 or JO62qm; this one has 3."},
        {"JO62q", "this one has 5"},
        {"JO62qmx1", "Character 7 of the locator, 'x', is not a digit."},
        {"ZZ62", "Character 1 of the locator, 'Z', is not a letter A to R."},
        {"!3035.00N/11417.00E", "at least 20 characters"},
        {"30.5\u017F 114.2", "is no hemisphere letter"}, // ſ, whose capital is S
        {"JO62\u0131m", "Character 5 of the locator"},   // ı, whose capital is I
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QString error = errorOf(parseCoordinates(QString::fromUtf8(c.text)));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.words))) << error.toStdString();
    }
}

// A mistake quotes a bounded excerpt of what was typed, its control characters escaped:
// a pasted megabyte or a terminal escape does not come back whole.
TEST(TypedCoordinates, quotesOnlyAnExcerptOfWhatWasTyped)
{
    const QString huge = QStringLiteral("30 35 114 ") + QString(100'000, QLatin1Char('7'));
    // Two inputs of over 100,000 characters, with the overlong number as a fourth number and after
    // six more, then two holding the escape character, one in a terminal sequence and one by
    // itself.
    const QString inputs[] = {huge, QStringLiteral("1 2 3 4 5 6 ") + huge,
                              QStringLiteral("30.5\x1b]52;c;QQ==\x07 114"),
                              QStringLiteral("30 35\x1b 114")};
    for (const QString &text : inputs) {
        const QString error = errorOf(parseCoordinates(text));
        EXPECT_FALSE(error.isEmpty());
        // The bound covers the whole message, excerpt and advice together. The failure text is cut
        // as well, so a broken bound does not flood the log.
        EXPECT_LT(error.size(), 400) << error.left(400).toStdString();
        EXPECT_FALSE(error.contains(QChar(0x1b))) << error.toStdString();
    }
}

TEST(TypedCoordinates, readsOneAngleAlone)
{
    struct Case
    {
        bool latitude;
        const char *text;
        double degrees;
    };
    const Case cases[] = {
        {true, "30.5833", 30.5833},
        {true, "30 35.00N", FactoryLatitude},
        {true, "S30°35'", -FactoryLatitude},
        {true, "-30 35", -FactoryLatitude},
        {true, "3035.00N", FactoryLatitude},
        {false, "114 17.00E", FactoryLongitude},
        {false, "-179.9", -179.9},
        {false, "11417.00W", -FactoryLongitude},
        // A comma between digits is a decimal comma in a box for one angle.
        {true, "52,52", 52.52},
        {false, "-13,405", -13.405},
        {true, "30 35,5N", 30 + 35.5 / 60},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const auto result = c.latitude ? parseLatitude(text) : parseLongitude(text);
        ASSERT_TRUE(std::holds_alternative<double>(result)) << errorOf(result).toStdString();
        EXPECT_NEAR(std::get<double>(result), c.degrees, 1e-9);
    }
}

TEST(TypedCoordinates, namesTheMistakeInOneAngle)
{
    struct Case
    {
        bool latitude;
        const char *text;
        const char *words;
    };
    // A second angle is refused, not dropped: 30.5, 114 is more than one latitude. Where the comma
    // stands between digits, as in 52.52,13.40, the message has to explain how it was read, since
    // the same text could be meant as a pair. Locators are not read here, so JO62 fails at its J
    // as a hemisphere letter.
    const Case cases[] = {
        {true, "", "Type a latitude, as 30.5833 or 30 35.00N."},
        {false, "", "Type a longitude"},
        {true, "30 35",
         "gives minutes but no hemisphere: add N or S, or a minus sign for the south"},
        {false, "114 17", "add E or W, or a minus sign for the west"},
        {true, "30.5E", "E is no hemisphere for a latitude"},
        {false, "114N", "N is no hemisphere for a longitude"},
        {true, "95", "Latitude 95 is over 90 degrees."},
        {false, "200W", "Longitude 200W is over 180 degrees."},
        {true, "30 75N", "75 minutes: minutes go up to 59."},
        {true, "30.5, 114", "is more than one latitude"},
        {true, "52.52,13.40", "a comma between digits is a decimal comma"},
        {true, "52,52,13,40", "put a space or a semicolon after the comma"},
        {true, "52,52; 13,40", "a comma between digits is a decimal comma"},
        {false, "JO62", "'J' is no hemisphere letter"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const QString error = errorOf(c.latitude ? parseLatitude(text) : parseLongitude(text));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.words))) << error.toStdString();
    }
}

TEST(TypedCoordinates, writtenPointsReadBack)
{
    // Chosen for their edges: the origin, a pole on the 180 degree line, values a hair inside the
    // limits, which round to 90 and 180 and must not be read as over them, and -0.004, where the
    // whole degrees are 0 and the letter alone carries the sign.
    const Coordinates points[] = {{0, 0},
                                  {FactoryLatitude, FactoryLongitude},
                                  {-33.8688, 151.2093},
                                  {52.52, -13.405},
                                  {-90, 180},
                                  {89.999999, -179.999999},
                                  {-0.004, 0.004}};
    for (const Coordinates &p : points) {
        const QString degrees = degreesText(p);
        const QString minutes = degreesMinutesText(p);
        SCOPED_TRACE(degrees.toStdString() + " / " + minutes.toStdString());
        const auto fromDegrees = parseCoordinates(degrees);
        const auto fromMinutes = parseCoordinates(minutes);
        ASSERT_TRUE(std::holds_alternative<Coordinates>(fromDegrees));
        ASSERT_TRUE(std::holds_alternative<Coordinates>(fromMinutes));
        // Half a unit of the last written place. Five decimals of a degree allow 0.5e-5; minutes
        // have two decimals, a step of 1 / 6000 degree, so they may be off by 0.5 / 6000, about
        // 0.000083.
        EXPECT_NEAR(std::get<Coordinates>(fromDegrees).latitude, p.latitude, 0.5e-5);
        EXPECT_NEAR(std::get<Coordinates>(fromDegrees).longitude, p.longitude, 0.5e-5);
        EXPECT_NEAR(std::get<Coordinates>(fromMinutes).latitude, p.latitude, 0.5 / 6000);
        EXPECT_NEAR(std::get<Coordinates>(fromMinutes).longitude, p.longitude, 0.5 / 6000);
    }
}

TEST(TypedCoordinates, writesDegreesAndMinutesAsAprsRoundsThem)
{
    EXPECT_EQ(degreesText({FactoryLatitude, FactoryLongitude}),
              QString::fromUtf8("30.58333° N, 114.28333° E"));
    EXPECT_EQ(degreesMinutesText({FactoryLatitude, FactoryLongitude}),
              QString::fromUtf8("30° 35.00' N, 114° 17.00' E"));
    // The first latitude leaves 0.8688 * 60 = 52.128 minutes, written 52.13, with S in place of
    // the minus sign.
    EXPECT_EQ(degreesMinutesText({-33.8688, -0.5}), QString::fromUtf8("33° 52.13' S, 0° 30.00' W"));
    // 59.9999 minutes round up into the next degree, never to "60.00".
    EXPECT_EQ(degreesMinutesText({10.999999, 0}), QString::fromUtf8("11° 00.00' N, 0° 00.00' E"));
    // The letter is the written value's: a hair south and west of 0 is written 0 N and E.
    EXPECT_EQ(degreesMinutesText({-0.000001, -0.000001}),
              QString::fromUtf8("0° 00.00' N, 0° 00.00' E"));
    EXPECT_EQ(degreesText({-0.000001, -0.000001}), QString::fromUtf8("0.00000° N, 0.00000° E"));
    // One step of the last decimal away from zero: the written value is no longer 0, so the
    // letters turn to S and W.
    EXPECT_EQ(degreesText({-0.00001, -0.00001}), QString::fromUtf8("0.00001° S, 0.00001° W"));
}
