// What a write refuses before its first command, and in which order: the first
// value that fails names the field and the status text.
#include "WriteChecks.h"
#include "FieldTable.h"
#include "LoadDefault.h"
#include "TrackerSettings.h"

#include <gtest/gtest.h>

using namespace rq817;

namespace {

struct Case
{
    const char *name;
    QVector<QPair<Field, QString>> values; // set on the factory values
    std::optional<Field> refused;
    const char *message;
};

const QString FrequencyMessage = QStringLiteral("Write Error , Tx/Rx Value Must be xxx.xxxx .");
const QString SymbolMessage = QStringLiteral("Write Error , Overlay Value Must be one character .");

std::optional<CheckFailure> check(const QVector<QPair<Field, QString>> &values)
{
    TrackerSettings s;
    loadDefaults(s);
    for (const auto &[field, value] : values)
        s.setText(field, value);
    return checkForWrite(s);
}

} // namespace

// The check's own text promises three digits, a point and four digits; other numbers
// of eight characters would set another frequency than the one meant.
TEST(WriteChecks, theFrequencyMustBeInTheFormXxxDotXxxx)
{
    for (const char *refused :
         {"14480000", "1448.000", "14.46400", "144.640", "144.64000", "144,6400", " 44.6400",
          "+44.6400", "-44.6400", "144.640a", "144.6400 ", "1e2.6400", ""}) {
        SCOPED_TRACE(refused);
        const auto failure = check({{Field::Frequency, QString::fromLatin1(refused)}});
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->field, Field::Frequency);
        EXPECT_EQ(failure->message, FrequencyMessage);
    }
    // Digits of other scripts are no digits to the tracker.
    EXPECT_TRUE(check({{Field::Frequency, QStringLiteral("\u0661\u0664\u0664.6400")}}));
    for (const char *taken : {"144.6400", "000.0000", "999.9999", "430.5250"})
        EXPECT_EQ(check({{Field::Frequency, QString::fromLatin1(taken)}}), std::nullopt) << taken;
}

// An empty overlay would send the symbol command a byte short, and the tracker would
// take the table's character for the symbol. Any one character goes, a blank or a
// control character that a read showed included.
TEST(WriteChecks, theSymbolMustBeOneCharacter)
{
    const auto failure = check({{Field::SymbolCode, QString()}});
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->field, Field::SymbolCode);
    EXPECT_EQ(failure->message, SymbolMessage);
    for (const QString &taken : {QStringLiteral(">"), QStringLiteral(" "), QStringLiteral("\\"),
                                 QString(QChar(0)), QString(QChar(0xFF))})
        EXPECT_EQ(check({{Field::SymbolCode, taken}}), std::nullopt) << taken.toStdString();
}

// The four checks of the tracker tool come first in their order, then the values no
// command could carry, in the order of the commands.
TEST(WriteChecks, theFirstFailureInTheOrderOfTheChecksDecides)
{
    const Case cases[] = {
        {"callsign before symbol",
         {{Field::SymbolCode, ""}, {Field::Callsign, "AB"}},
         Field::Callsign,
         "Callsigh must be more than three character"},
        {"frequency before symbol",
         {{Field::SymbolCode, ""}, {Field::Frequency, "14480000"}},
         Field::Frequency,
         "Write Error , Tx/Rx Value Must be xxx.xxxx ."},
        {"SSID before symbol, as the commands go",
         {{Field::SymbolCode, ""}, {Field::Ssid, "x"}},
         Field::Ssid,
         "Write Error , SSID Value Must be 0-15 ."},
        {"symbol before smart beaconing",
         {{Field::TurnTime, ""}, {Field::SymbolCode, ""}},
         Field::SymbolCode,
         "Write Error , Overlay Value Must be one character ."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto failure = check(c.values);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->field, c.refused);
        EXPECT_EQ(failure->message, QString::fromUtf8(c.message));
    }
}

// Values a read can show beyond what the window offers go back as they came: the
// tracker gave them, and the write's checks are about what it can carry.
TEST(WriteChecks, valuesAReadShowsCanBeWrittenBack)
{
    const QVector<QPair<Field, QString>> read[] = {
        {{Field::LowSpeed, "1500"}},
        {{Field::TurnTime, "25599"}},
        {{Field::SymbolCode, "\t"}},
        {{Field::Callsign, "n0c"}},
        {{Field::CommentText, QString(255, 'x')}},
    };
    for (const auto &values : read)
        EXPECT_EQ(check(values), std::nullopt) << values.first().second.toStdString();
}

// An SSID the tracker cannot hold is refused, even one a read showed: another number
// would go out as a character that is no SSID ("@" for 16). Rounded as it is sent.
TEST(WriteChecks, anSsidIsOneTheTrackerHolds)
{
    for (const char *refused : {"16", "-1", "-5", "200", "207", "-48", "15.5", "", "x"}) {
        SCOPED_TRACE(refused);
        const auto failure = check({{Field::Ssid, QString::fromLatin1(refused)}});
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->field, Field::Ssid);
        EXPECT_EQ(failure->message, QStringLiteral("Write Error , SSID Value Must be 0-15 ."));
    }
    for (const char *taken : {"0", "15", "9", "15.4", "-0.4"})
        EXPECT_EQ(check({{Field::Ssid, QString::fromLatin1(taken)}}), std::nullopt) << taken;
}

// Every check in turn: with every value broken at once, each refusal names the next
// field in the write's order, with its own text, until the last is mended.
TEST(WriteChecks, everyCheckRefusesInItsOrderWithItsText)
{
    const QString nonLatin1(QChar(0x100));
    struct Refusal
    {
        Field field;
        QString broken; // the value that fails
        const char *message;
    };
    const Refusal order[] = {
        {Field::Callsign, "AB", "Callsigh must be more than three character"},
        {Field::DelayTime, "015", "Write Error , Delay Time Value Must be 0000-9999 ."},
        {Field::MapFixLon, "46",
         "Write Error , Longitude And Latitude Value Must be -45 ---45 Between"},
        {Field::MapFixLat, "-45.5",
         "Write Error , Longitude And Latitude Value Must be -45 ---45 Between"},
        {Field::Frequency, "144.640", "Write Error , Tx/Rx Value Must be xxx.xxxx ."},
        {Field::Ssid, "16", "Write Error , SSID Value Must be 0-15 ."},
        {Field::SymbolCode, "", "Write Error , Overlay Value Must be one character ."},
        {Field::LowSpeed, "", "Write Error , Low speed Value Must be 0-999 ."},
        {Field::SlowRate, "x", "Write Error , Slow rate Value Must be 0-999 ."},
        {Field::HighSpeed, "-1", "Write Error , Hight speed Value Must be 0-999 ."},
        {Field::FastRate, "25600", "Write Error , Fast rate Value Must be 0-999 ."},
        {Field::TurnSlope, "1e2", "Write Error , Turn slope Value Must be 0-999 ."},
        {Field::TurnAngle, "2 8", "Write Error , Turn angle Value Must be 0-999 ."},
        {Field::TurnTime, "+", "Write Error , Turn time Value Must be 0-999 ."},
    };
    // Characters beyond one byte, in the order of the commands that carry the texts.
    const Refusal latin1Order[] = {
        {Field::Callsign, "AB" + nonLatin1,
         "Write Error , Callsign holds a character the tracker cannot take ."},
        {Field::SymbolCode, nonLatin1,
         "Write Error , Overlay holds a character the tracker cannot take ."},
        {Field::StatusText, nonLatin1,
         "Write Error , Status Text holds a character the tracker cannot take ."},
        {Field::CommentText, "x" + nonLatin1,
         "Write Error , Comment Text holds a character the tracker cannot take ."},
        {Field::VirtualGpsPosition, nonLatin1,
         "Write Error , VirtualGpsPosition holds a character the tracker cannot take ."},
    };
    for (const auto &refusals :
         {QVector<Refusal>(std::begin(order), std::end(order)),
          QVector<Refusal>(std::begin(latin1Order), std::end(latin1Order))}) {
        TrackerSettings s;
        loadDefaults(s);
        for (const Refusal &r : refusals)
            s.setText(r.field, r.broken);
        for (const Refusal &r : refusals) {
            SCOPED_TRACE(fieldRow(r.field).name);
            const auto failure = checkForWrite(s);
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->field, r.field);
            EXPECT_EQ(failure->message, QString::fromUtf8(r.message));
            s.setText(r.field, fieldRow(r.field).factoryValue);
        }
        EXPECT_EQ(checkForWrite(s), std::nullopt);
    }
}

// The edges of each check's rule: what it just takes and what it just refuses.
TEST(WriteChecks, eachRuleTakesItsEdgesAndRefusesJustBeyond)
{
    const struct
    {
        Field field;
        const char *value;
        bool taken;
    } cases[] = {
        {Field::Callsign, "ABC", true},     {Field::Callsign, "", false},
        {Field::DelayTime, "0000", true},   {Field::DelayTime, "9999", true},
        {Field::DelayTime, "00000", false}, {Field::DelayTime, "", false},
        {Field::MapFixLon, "-45", true},    {Field::MapFixLon, "45", true},
        {Field::MapFixLon, "45.4", true},   {Field::MapFixLon, "45.5", false},
        {Field::MapFixLat, "-46", false},   {Field::MapFixLat, "", false},
        {Field::Ssid, "0", true},           {Field::Ssid, "-1", false},
        {Field::SymbolCode, "ab", false},   {Field::LowSpeed, "0", true},
        {Field::LowSpeed, "25599", true},   {Field::TurnTime, "25600", false},
        {Field::StatusText, "", true},      {Field::CommentText, "\xFF", true},
    };
    for (const auto &c : cases) {
        TrackerSettings s;
        loadDefaults(s);
        s.setText(c.field, QString::fromLatin1(c.value));
        const auto failure = checkForWrite(s);
        EXPECT_EQ(!failure, c.taken) << fieldRow(c.field).name << " " << c.value;
        if (failure) {
            EXPECT_EQ(failure->field, c.field) << c.value;
        }
    }
}
