#include "AprsPosition.h"
#include "QtPrinters.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace rq817;

namespace {

const char FactoryText[] = "!3035.00N/11417.00ErPHG1010";

AprsPosition parsed(const QString &text)
{
    const auto result = parsePosition(text);
    if (const QString *error = std::get_if<QString>(&result)) {
        ADD_FAILURE() << text.toStdString() << ": " << error->toStdString();
        return {};
    }
    return std::get<AprsPosition>(result);
}

QString errorOf(const QString &text)
{
    const auto result = parsePosition(text);
    const QString *error = std::get_if<QString>(&result);
    return error ? *error : QString();
}

// A hundredth of a minute, the text's resolution.
constexpr double Hundredth = 1.0 / 6000;

} // namespace

TEST(AprsPosition, readsGoodTexts)
{
    struct Case
    {
        const char *text;
        double latitude, longitude;
        char table, code;
        const char *extension;
        int ambiguity;
        bool messaging;
    };
    const Case cases[] = {
        {FactoryText, 30 + 35.0 / 60, 114 + 17.0 / 60, '/', 'r', "PHG1010", 0, false},
        {"=5231.50S\\01320.25W#", -(52 + 31.5 / 60), -(13 + 20.25 / 60), '\\', '#', "", 0, true},
        {"!0000.00N/00000.00E>", 0, 0, '/', '>', "", 0, false},
        {"!9000.00N/18000.00W-", 90, -180, '/', '-', "", 0, false},
        {"!4903.50N/07201.75WA", 49 + 3.5 / 60, -(72 + 1.75 / 60), '/', 'A', "", 0, false},
        {"!4903.5 N/07201.75W>", 49 + 3.5 / 60, -(72 + 1.75 / 60), '/', '>', "", 1, false},
        {"!3035.  N/11417.  Er", 30 + 35.0 / 60, 114 + 17.0 / 60, '/', 'r', "", 2, false},
        {"!303 .  N/11417.00Er", 30 + 30.0 / 60, 114 + 17.0 / 60, '/', 'r', "", 3, false},
        {"!30  .  N/114  .  E>", 30, 114, '/', '>', "", 4, false},
        {"!3035.00N911417.00E#PHG5132", 30 + 35.0 / 60, 114 + 17.0 / 60, '9', '#', "PHG5132", 0,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const AprsPosition p = parsed(QString::fromLatin1(c.text));
        EXPECT_NEAR(p.latitude, c.latitude, 1e-9);
        EXPECT_NEAR(p.longitude, c.longitude, 1e-9);
        EXPECT_EQ(p.table, QLatin1Char(c.table));
        EXPECT_EQ(p.code, QLatin1Char(c.code));
        EXPECT_EQ(p.extension, QLatin1String(c.extension));
        EXPECT_EQ(p.ambiguity, c.ambiguity);
        EXPECT_EQ(p.messaging, c.messaging);
        // Made again, a text reads back as it was, blanks and all, but for a
        // longitude the ambiguity left unblanked.
        if (QLatin1String(c.text).count(QLatin1Char(' ')) == 2 * c.ambiguity) {
            EXPECT_EQ(positionText(p), QLatin1String(c.text));
        }
    }
}

TEST(AprsPosition, namesTheMistakeInABadText)
{
    struct Case
    {
        const char *text;
        const char *words;
    };
    const Case cases[] = {
        {"", "this one has 0"},
        {"!3035.00N/11417.00E", "at least 20 characters"},
        {"?3035.00N/11417.00Er", "begins with ! or =, not '?'"},
        {"!3060.00N/11417.00Er", "Latitude minutes over 59: 60.00"},
        {"!3035.00N/11499.00Er", "Longitude minutes over 59"},
        {"!9100.00N/11417.00Er", "Latitude over 90 degrees: 9100.00"},
        {"!9000.01N/11417.00Er", "Latitude over 90"},
        {"!3035.00N/18000.01Er", "Longitude over 180 degrees"},
        {"!3035.00X/11417.00Er", "latitude the hemisphere letter is missing"},
        {"!3035.00E/11417.00Er", "ends in N or S, not 'E'"},
        {"!3035.00N/11417.00Nr", "longitude the hemisphere letter is missing"},
        {"!3035,00N/11417.00Er", "latitude has ',' where its decimal point belongs"},
        {"!3a35.00N/11417.00Er", "latitude has 'a' where a digit belongs"},
        {"! 035.00N/11417.00Er", "latitude has ' ' where a digit belongs"},
        {"!3035. 0N/11417.00Er", "digit after a blank"},
        {"!3035.00N/11417.0 Er", "longitude has 1 blanks and the latitude 0"},
        {"!3035.00N~11417.00Er", "symbol table is '~'"},
        {"!3035.00N/11417.00E ", "symbol code ' '"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(errorOf(QString::fromLatin1(c.text)).contains(QLatin1String(c.words)))
            << errorOf(QString::fromLatin1(c.text)).toStdString();
    }
}

// Whatever follows the symbol code is kept: a data extension where the text begins
// with one, the rest as the comment, and the text made again is the text read.
TEST(AprsPosition, keepsWhatFollowsTheSymbol)
{
    struct Case
    {
        const char *text;
        ExtensionKind kind;
        const char *extension;
        const char *comment;
    };
    const Case cases[] = {
        {"=4903.50N/07201.75W#RNG0050", ExtensionKind::Range, "RNG0050", ""},
        {"!4903.50N/07201.75W>088/036", ExtensionKind::CourseSpeed, "088/036", ""},
        {"!4903.50N/07201.75W>.../...", ExtensionKind::CourseSpeed, ".../...", ""},
        {"!4903.50N/07201.75W\\DFS2360", ExtensionKind::Dfs, "DFS2360", ""},
        {"!4903.50N/07201.75W-PHG1019", ExtensionKind::Phg, "PHG1019", ""},
        {"!4903.50N/07201.75W-PHG5132 home", ExtensionKind::Phg, "PHG5132", " home"},
        {"!4903.50N/07201.75W>Hello", ExtensionKind::None, "", "Hello"},
        {"!4903.50N/07201.75W>PHG12A4", ExtensionKind::None, "", "PHG12A4"},
        {"!4903.50N/07201.75W> PHG1010", ExtensionKind::None, "", " PHG1010"},
        {"!4903.50N/07201.75W>88/036", ExtensionKind::None, "", "88/036"},
        {"!4903.50N/07201.75W>RNG005", ExtensionKind::None, "", "RNG005"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        const AprsPosition p = parsed(text);
        EXPECT_NEAR(p.latitude, 49 + 3.5 / 60, 1e-9);
        EXPECT_NEAR(p.longitude, -(72 + 1.75 / 60), 1e-9);
        EXPECT_EQ(p.extension, QLatin1String(c.extension));
        EXPECT_EQ(p.comment, QLatin1String(c.comment));
        EXPECT_EQ(extensionKindAt(p.extension + p.comment), c.kind);
        EXPECT_EQ(positionText(p), text);
    }
    EXPECT_TRUE(parsed(QStringLiteral("=4903.50N/07201.75W#RNG0050")).messaging);
}

// The letter is the one of the value as written: a point a hair south of the
// equator or west of Greenwich is written 0000.00N and 00000.00E.
TEST(AprsPosition, theHemisphereFollowsTheRoundedValue)
{
    AprsPosition p;
    p.latitude = -0.000001;
    p.longitude = -0.000001;
    EXPECT_EQ(positionText(p), QLatin1String("!0000.00N/00000.00E>"));
    p.latitude = -0.0001; // 0.006 minutes: written 0000.01S
    p.longitude = -0.0001;
    EXPECT_EQ(positionText(p), QLatin1String("!0000.01S/00000.01W>"));
}

TEST(AprsPosition, madePositionsReadBackWithinAHundredthOfAMinute)
{
    const double points[][2] = {{0, 0},
                                {52.52, 13.405},
                                {-33.8688, 151.2093},
                                {41.7, -72.7},
                                {89.99999, -179.99999},
                                {-90, 180},
                                {0.0000001, -0.0000001},
                                {59.999999, 1}};
    for (const auto &point : points) {
        AprsPosition p;
        p.latitude = point[0];
        p.longitude = point[1];
        p.table = QLatin1Char('\\');
        p.code = QLatin1Char('k');
        p.extension = QStringLiteral("PHG2360");
        const QString text = positionText(p);
        SCOPED_TRACE(text.toStdString());
        ASSERT_EQ(text.size(), 27);
        const AprsPosition back = parsed(text);
        EXPECT_NEAR(back.latitude, p.latitude, Hundredth / 2 + 1e-12);
        EXPECT_NEAR(back.longitude, p.longitude, Hundredth / 2 + 1e-12);
        EXPECT_EQ(back.table, p.table);
        EXPECT_EQ(back.code, p.code);
        EXPECT_EQ(back.extension, p.extension);
    }
}

TEST(AprsPosition, readsAndMakesPhg)
{
    struct Case
    {
        const char *text;
        Phg phg;
    };
    const Case cases[] = {
        {"PHG1010", {1, 10, 1, 0}},
        {"PHG5132", {25, 20, 3, 90}},
        {"PHG0000", {0, 10, 0, 0}},
        {"PHG9998", {81, 5120, 9, 360}},
        {"PHG2360", {4, 80, 6, 0}},
        {"PHG4275", {16, 40, 7, 225}},
        {"PHG1019", {1, 10, 1, PhgNoDirection}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = parsePhg(QLatin1String(c.text));
        ASSERT_TRUE(std::holds_alternative<Phg>(result));
        const Phg phg = std::get<Phg>(result);
        EXPECT_EQ(phg.powerWatts, c.phg.powerWatts);
        EXPECT_EQ(phg.heightFeet, c.phg.heightFeet);
        EXPECT_EQ(phg.gainDb, c.phg.gainDb);
        EXPECT_EQ(phg.directionDegrees, c.phg.directionDegrees);
        EXPECT_EQ(phgText(phg), QLatin1String(c.text));
    }
}

TEST(AprsPosition, phgTakesTheNearestCodes)
{
    struct Case
    {
        Phg phg;
        const char *text;
    };
    const Case cases[] = {
        {{30, 100, 5, 100}, "PHG5352"},     // 25 W is nearer 30 than 36; 80 ft nearer 100 than 160
        {{31, 130, 5, 0}, "PHG6450"},       // 36 W nearer 31 than 25; 160 ft nearer 130 than 80
        {{500, 99999, 20, 350}, "PHG9998"}, // beyond the codes: the last; 350° is nearer north
        {{-3, 0, -2, 10}, "PHG0008"},       // below them: the first; 10° is north too
        {{1, 10, 1, -90}, "PHG1016"},       // -90° is west
    };
    for (const Case &c : cases)
        EXPECT_EQ(phgText(c.phg), QLatin1String(c.text));
}

TEST(AprsPosition, phgRangeFollowsTheProtocolFormula)
{
    // 1 W, 10 ft, 1 dB: sqrt(2 * 10 * sqrt(0.1 * 1.2589 / 2)) = 2.24 miles.
    EXPECT_NEAR(phgRangeMiles({1, 10, 1, 0}), 2.2399, 1e-3);
    // 10 W, 50 ft, 3 dB (twice the gain, half the formula's divisor): sqrt(100 * 1.0).
    EXPECT_NEAR(phgRangeMiles({10, 50, 3, 0}), 10.0, 0.01);
    EXPECT_EQ(phgRangeMiles({0, 10, 1, 0}), 0.0);
    EXPECT_GT(phgRangeMiles({25, 20, 3, 0}), phgRangeMiles({4, 20, 3, 0}));
}

TEST(AprsPosition, locatorsOfKnownPlaces)
{
    struct Case
    {
        double latitude, longitude;
        int chars;
        const char *locator;
    };
    const Case cases[] = {
        {52.52, 13.405, 6, "JO62qm"},                 // Berlin
        {41.714, -72.727, 6, "FN31pr"},               // Newington, Connecticut
        {30 + 35.0 / 60, 114 + 17.0 / 60, 4, "OM70"}, // the factory position, Wuhan
        {30 + 35.0 / 60, 114 + 17.0 / 60, 8, "OM70do40"},
        {-90, -180, 4, "AA00"},
        {90, 180, 8, "RR99xx99"}, // the edges stay on the grid
        {0, 0, 6, "JJ00aa"},
        {-0.0001, -0.0001, 6, "II99xx"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(locatorFor(c.latitude, c.longitude, c.chars), QLatin1String(c.locator));
    EXPECT_EQ(locatorFor(52.5, 13.4, 5), QString());
    EXPECT_EQ(locatorFor(90.1, 13.4, 4), QString());
    EXPECT_EQ(locatorFor(52.5, -180.1, 4), QString());
    EXPECT_EQ(locatorFor(std::nan(""), 0, 4), QString());
}

TEST(AprsPosition, locatorsReadToTheCentreOfTheirSquare)
{
    struct Case
    {
        const char *locator;
        double latitude, longitude;
    };
    const Case cases[] = {
        {"JO62", 52.5, 13.0},
        {"jo62QM", 52 + 12.0 / 24 + 1.25 / 60, 12 + 16.0 / 12 + 2.5 / 60}, // any case
        {"FN31pr", 41.0 + 17.0 / 24 + 1.25 / 60, -72.0 - 2 + 15.0 / 12 + 2.5 / 60},
        {"AA00aa00", -90 + 7.5 / 3600, -180 + 15.0 / 3600},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locator);
        const auto result = positionOfLocator(QLatin1String(c.locator));
        ASSERT_TRUE(std::holds_alternative<Coordinates>(result));
        const Coordinates at = std::get<Coordinates>(result);
        EXPECT_NEAR(at.latitude, c.latitude, 1e-9);
        EXPECT_NEAR(at.longitude, c.longitude, 1e-9);
        // The centre lies in the square it came from.
        EXPECT_EQ(locatorFor(at.latitude, at.longitude, int(qstrlen(c.locator))).toUpper(),
                  QLatin1String(c.locator).toString().toUpper());
    }
}

TEST(AprsPosition, badLocatorsAreNamed)
{
    struct Case
    {
        const char *locator;
        const char *words;
    };
    const Case cases[] = {
        {"", "this one has 0"},
        {"JO6", "4, 6 or 8 characters"},
        {"JO62qm1", "this one has 7"},
        {"SO62", "Character 1 of the locator, 'S', is not a letter A to R"},
        {"J062", "Character 2 of the locator, '0', is not a letter A to R"},
        {"JOx2", "Character 3 of the locator, 'x', is not a digit"},
        {"JO62ym", "Character 5 of the locator, 'y', is not a letter A to X"},
        {"JO62qm4z", "Character 8"},
        // Letters outside ASCII whose capitals are I and S are no locator letters.
        {"JO62\u0131m", "Character 5"},
        {"JO62q\u017F", "Character 6"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locator);
        const auto result = positionOfLocator(QString::fromUtf8(c.locator));
        ASSERT_TRUE(std::holds_alternative<QString>(result));
        EXPECT_TRUE(std::get<QString>(result).contains(QLatin1String(c.words)))
            << std::get<QString>(result).toStdString();
    }
}

// Another APRS decoder reads the made texts alike: direwolf's decode_aprs, where it
// is installed.
TEST(AprsPosition, decodeAprsReadsMadeTextsAlike)
{
    const QString decoder = QStringLiteral("/usr/bin/decode_aprs");
    if (!QFileInfo(decoder).isExecutable())
        GTEST_SKIP() << "decode_aprs (from direwolf) is not installed";
    struct Case
    {
        AprsPosition position;
        const char *coordinates;
        const char *phgWords;
    };
    const Case cases[] = {
        {{30 + 35.0 / 60,
          114 + 17.0 / 60,
          QLatin1Char('/'),
          QLatin1Char('r'),
          QStringLiteral("PHG1010"),
          0,
          false,
          {}},
         "N 30 35.0000, E 114 17.0000",
         "1 W height=10 1dBi omni"},
        {{-(52 + 31.5 / 60),
          -(13 + 20.25 / 60),
          QLatin1Char('\\'),
          QLatin1Char('#'),
          QStringLiteral("PHG5132"),
          0,
          true,
          {}},
         "S 52 31.5000, W 013 20.2500",
         "25 W height=20 3dBi E"},
        {{41.7, -72.7, QLatin1Char('/'), QLatin1Char('>'), phgText({16, 40, 7, 360}), 0, false, {}},
         "N 41 42.0000, W 072 42.0000",
         "16 W height=40 7dBi N"},
        // Other extensions and a comment, kept as they were.
        {{49 + 3.5 / 60,
          -(72 + 1.75 / 60),
          QLatin1Char('/'),
          QLatin1Char('#'),
          QStringLiteral("RNG0050"),
          0,
          true,
          {}},
         "N 49 03.5000, W 072 01.7500",
         "range=50.0"},
        {{49 + 3.5 / 60, -(72 + 1.75 / 60), QLatin1Char('/'), QLatin1Char('>'),
          QStringLiteral("088/036"), 0, false, QStringLiteral("Hi")},
         "N 49 03.5000, W 072 01.7500",
         "41 MPH, course 88"},
        {{49 + 3.5 / 60,
          -(72 + 1.75 / 60),
          QLatin1Char('/'),
          QLatin1Char('-'),
          phgText({1, 10, 1, PhgNoDirection}),
          0,
          false,
          {}},
         "N 49 03.5000, W 072 01.7500",
         "1 W height=10 1dBi"},
        {{-0.000001, -0.000001, QLatin1Char('/'), QLatin1Char('>'), {}, 0, false, {}},
         "N 00 00.0000, E 000 00.0000",
         ""},
    };
    for (const Case &c : cases) {
        const QString text = positionText(c.position);
        SCOPED_TRACE(text.toStdString());
        QProcess process;
        process.start(decoder, {});
        ASSERT_TRUE(process.waitForStarted(10000));
        process.write("N0CALL>APRS:" + text.toLatin1() + "\n");
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(10000));
        // Its words come coloured for a terminal.
        const QString out =
            QString::fromLatin1(process.readAllStandardOutput())
                .remove(QRegularExpression(QStringLiteral("\x1b\\[[0-9;]*[A-Za-z]")));
        EXPECT_TRUE(out.contains(QLatin1String(c.coordinates))) << out.toStdString();
        EXPECT_TRUE(out.contains(QLatin1String(c.phgWords))) << out.toStdString();
    }
}
