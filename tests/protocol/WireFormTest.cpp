/*
 * Checks the conversions between a setting's text or state and the bytes on the wire, one function
 * at a time, with no tracker or command around them. Most groups pair a sending function with its
 * receiving counterpart: fixed rows pin the exact bytes and the edges of the range, then a loop
 * sends the ordinary values and reads them back. The sending functions for coded and numeric
 * values answer an empty optional when the input has no wire form, while the receiving functions
 * for numbers turn even unusual bytes into a value.
 */
#include "WireForm.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <climits>

using namespace rq817;
using namespace rq817::wire;

namespace {

QString q(const char *text)
{
    return QString::fromUtf8(text);
}

QByteArray bytes(std::initializer_list<int> codes)
{
    // Built from numbers because a string literal would end at the first zero byte, and pairs such
    // as {1, 0} contain one.
    QByteArray b;
    for (int c : codes)
        b.append(static_cast<char>(c));
    return b;
}

struct CodeRow
{
    Field field;
    const char *value;
    char code;
};

// GoogleTest finds this operator through the namespace of CodeRow and uses it to print the row
// when a parameterized test fails.
std::ostream &operator<<(std::ostream &os, const CodeRow &r)
{
    return os << fieldRow(r.field).name << " \"" << r.value << "\" <-> '" << r.code << "'";
}

class WireCodeTable : public ::testing::TestWithParam<CodeRow>
{
};

} // namespace

// Both directions are checked on the same row, so a table entry that only encodes or only decodes
// correctly still fails.
TEST_P(WireCodeTable, valueAndCodeMapOntoEachOther)
{
    const CodeRow &r = GetParam();
    EXPECT_EQ(codeForValue(r.field, q(r.value)), r.code);
    EXPECT_EQ(valueForCode(r.field, r.code), q(r.value));
}

INSTANTIATE_TEST_SUITE_P(
    AllTables, WireCodeTable,
    ::testing::Values(
        CodeRow{Field::DigiPath, "Non", '0'}, CodeRow{Field::DigiPath, "WIDE1-1", '1'},
        CodeRow{Field::DigiPath, "WIDE1-1 WIDE2-1", '2'},
        CodeRow{Field::DigiPath, "WIDE1-1 WIDE2-2", '3'}, CodeRow{Field::DigiPath, "TEMP1-1", '4'},
        CodeRow{Field::DigiPath, "TEMP1-1 WIDE2-1", '5'}, CodeRow{Field::DigiPath, "WIDE2-1", '6'},
        CodeRow{Field::PttDelay, "60ms", '1'}, CodeRow{Field::PttDelay, "120ms", '2'},
        CodeRow{Field::PttDelay, "180ms", '3'}, CodeRow{Field::PttDelay, "300ms", '4'},
        CodeRow{Field::PttDelay, "480ms", '5'}, CodeRow{Field::PttDelay, "600ms", '6'},
        CodeRow{Field::PttDelay, "1000ms", '7'}, CodeRow{Field::TransMode, "Manual", '1'},
        CodeRow{Field::TransMode, "Auto", '2'}, CodeRow{Field::TransMode, "Manual+Auto", '3'},
        CodeRow{Field::TransMode, "Smart", '4'}, CodeRow{Field::TransMode, "Smart+Manual", '5'},
        CodeRow{Field::DigiAlias, "Non", '0'}, CodeRow{Field::DigiAlias, "WIDE1", '1'},
        CodeRow{Field::DigiAlias, "WIDE2", '2'}, CodeRow{Field::DigiAlias, "WIDE1+WIDE2", '3'},
        CodeRow{Field::SymbolTable, "/", '/'}, CodeRow{Field::SymbolTable, "\\", '\\'}),
    [](const ::testing::TestParamInfo<CodeRow> &info) {
        // Test names may hold only letters, digits and underscores, so the code goes in as its
        // number: '/' becomes 47 and '\\' becomes 92. Field name plus code stays unique as long as
        // no field lists a code twice.
        return std::string(fieldRow(info.param.field).name) + "_code_" +
               std::to_string(static_cast<int>(info.param.code));
    });

// The parameterized tests register under AllTables/WireCodeTable, so this plain test can share the
// suite name without mixing fixtures.
TEST(WireCodeTable, aTextThatIsNoValueOfItsTableHasNoCode)
{
    const std::pair<Field, const char *> rows[] = {
        {Field::PttDelay, "250ms"},  // typed into the editable list
        {Field::PttDelay, "300MS"},  // case counts
        {Field::PttDelay, " 300ms"}, // and so do blanks
        {Field::PttDelay, "4"},      // a code is no value
        {Field::PttDelay, ""},           {Field::TransMode, "smart"},
        {Field::DigiAlias, "WIDE1 "},    {Field::DigiPath, "WIDE1-1  WIDE2-1"},
        {Field::SymbolTable, "//"},      {Field::SymbolTable, "x"},
        {Field::Callsign, "NOCALL"}, // a field without a code table
        {Field::OutputMode, "KISS Out"},
    };
    for (const auto &[field, text] : rows)
        EXPECT_EQ(codeForValue(field, q(text)), std::nullopt)
            << fieldRow(field).name << " " << text;
}

TEST(WireCodeTable, aCharacterThatIsNoCodeOfItsTableHasNoValue)
{
    // The digits sit just outside each table's range, for instance '0' and '8' around the '1' to
    // '7' of PttDelay. Ssid and MicE have no value table, so even a plausible digit finds nothing
    // here.
    const std::pair<Field, char> rows[] = {
        {Field::PttDelay, '0'},  {Field::PttDelay, '8'},    {Field::DigiPath, '7'},
        {Field::TransMode, '0'}, {Field::TransMode, '6'},   {Field::DigiAlias, '4'},
        {Field::DigiAlias, 'W'}, {Field::SymbolTable, 'x'}, {Field::SymbolTable, '\0'},
        {Field::Ssid, '9'},      {Field::MicE, '1'},
    };
    for (const auto &[field, code] : rows)
        EXPECT_EQ(valueForCode(field, code), std::nullopt)
            << fieldRow(field).name << " " << static_cast<int>(code);
}

TEST(WireWholeNumber, acceptsSignedDecimalsAndRoundsHalfAwayFromZero)
{
    // Halves move away from zero on both sides, so 2.5 gives 3 and -2.5 gives -3. The long
    // 0.4999... row rules out going through a double, which would hold it as exactly 0.5 and round
    // it to 1.
    const std::pair<const char *, int> rows[] = {
        {"9", 9},
        {"0", 0},
        {"-16", -16},
        {"+7", 7},
        {" 12 ", 12},
        {"\t3", 3},
        {"007", 7},
        {"9.6", 10},
        {"9.4", 9},
        {"2.5", 3},
        {"-2.5", -3},
        {"-0.4", 0},
        {"0.49999999999999999999", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483647.5", INT_MIN},
    };
    for (const auto &[text, value] : rows)
        EXPECT_EQ(wholeNumber(q(text)), value) << '"' << text << '"';
}

TEST(WireWholeNumber, refusesWhatIsNoNumberOrBeyondIntRange)
{
    // A decimal point needs digits on both sides, and blanks are allowed only around the number.
    // The range applies to the rounded result: 2147483647.5 would become 2147483648 and is
    // refused, whereas -2147483647.5 still fits as INT_MIN.
    for (const char *text :
         {"", " ", "abc", "1a", "a1", "1e3", "--1", "+-1", "1.2.3", "1 2", "- 1", ".5", "5.",
          "0x10", "1,5", "2147483648", "2147483647.5", "-2147483649", "99999999999999999999"})
        EXPECT_EQ(wholeNumber(q(text)), std::nullopt) << '"' << text << '"';
}

TEST(WireCheck, stateZeroAndOneHaveCodesGreyedHasNone)
{
    EXPECT_EQ(checkCode(0), '0');
    EXPECT_EQ(checkCode(1), '1');
    EXPECT_EQ(checkCode(2), std::nullopt);
    EXPECT_EQ(checkCode(-1), std::nullopt);
}

TEST(WireOutputMode, buttonIndexTravelsAsOneToThree)
{
    // The index counts from 0 and the code from '1', so index 2 travels as '3'.
    for (int index = 0; index < 3; ++index) {
        const char code = static_cast<char>('1' + index);
        EXPECT_EQ(outputModeCode(index), code);
        EXPECT_EQ(outputModeIndex(code), index);
    }
    EXPECT_EQ(outputModeCode(-1), std::nullopt);
    EXPECT_EQ(outputModeCode(3), std::nullopt);
    for (char code : {'0', '4', 'K', '\0'})
        EXPECT_EQ(outputModeIndex(code), std::nullopt) << static_cast<int>(code);
}

TEST(WireSsid, textBecomesCode48PlusValue)
{
    // The SSID is rounded before 48 is added: 9.6 becomes 10, and 48 + 10 = 58 is ':'. The limits
    // come from the byte itself, -48 giving 0 and 207 giving 255, not from the usual 0 to 15.
    const std::pair<const char *, int> rows[] = {
        {"0", '0'},  {"9", '9'},  {"10", ':'},  {"11", ';'}, {"12", '<'},  {"13", '='},
        {"14", '>'}, {"15", '?'}, {"9.6", ':'}, {"-48", 0},  {"207", 255},
    };
    for (const auto &[text, code] : rows)
        EXPECT_EQ(ssidCode(q(text)), static_cast<char>(code)) << text;
    for (const char *text : {"-49", "208", "", "abc", "1e1"})
        EXPECT_EQ(ssidCode(q(text)), std::nullopt) << text;
}

TEST(WireSsid, everyReceivedByteShowsItsCodeMinus48)
{
    EXPECT_EQ(ssidFromCode('0'), 0);
    EXPECT_EQ(ssidFromCode('?'), 15);
    EXPECT_EQ(ssidFromCode('A'), 17);
    EXPECT_EQ(ssidFromCode(0), -48);
    EXPECT_EQ(ssidFromCode(255), 207);
    for (int n = 0; n <= 15; ++n)
        EXPECT_EQ(ssidFromCode(static_cast<unsigned char>(*ssidCode(QString::number(n)))), n);
}

TEST(WireMapFix, offsetBecomesCode80PlusValueExceptMinus16)
{
    // The sum is taken after rounding: -45 + 80 = 35 is '#'. For -16 it would be 64, the '@' that
    // starts a command, so '!' goes instead; -15.6 rounds to -16 and takes the same way. '!' is
    // 33, which is also the plain code of -47, so those two offsets share a byte.
    const std::pair<const char *, int> rows[] = {
        {"-45", '#'}, {"0", 'P'},   {"45", '}'}, {"-16", '!'}, {"-15", 'A'},
        {"-17", '?'}, {"-47", '!'}, {"-80", 0},  {"175", 255}, {"-15.6", '!'},
    };
    for (const auto &[text, code] : rows)
        EXPECT_EQ(mapFixCode(q(text)), static_cast<char>(code)) << text;
    for (const char *text : {"-81", "176", "", "east"})
        EXPECT_EQ(mapFixCode(q(text)), std::nullopt) << text;
}

TEST(WireMapFix, receivedCodeMinus80WithExclamationMarkForMinus16)
{
    // '!' is read as -16, never as the -47 that subtracting 80 would give, while '@' reaches -16
    // by plain subtraction. An offset of -47 therefore cannot survive the trip.
    const std::pair<char, int> rows[] = {
        {'!', -16}, {'@', -16}, {'#', -45}, {'P', 0}, {'}', 45}, {'\0', -80},
    };
    for (const auto &[code, value] : rows)
        EXPECT_EQ(mapFixFromCode(static_cast<unsigned char>(code)), value) << code;
    EXPECT_EQ(mapFixFromCode(255), 175);
}

TEST(WireMapFix, everyOffsetOfTheListComesBackAsItWasSent)
{
    // The codes of this range run from 35 to 125, so no offset but -16 lands on the '!' at 33.
    for (int n = -45; n <= 45; ++n) {
        const std::optional<char> code = mapFixCode(QString::number(n));
        ASSERT_TRUE(code) << n;
        EXPECT_EQ(mapFixFromCode(static_cast<unsigned char>(*code)), n);
    }
}

TEST(WireSmartBeaconing, valueTravelsAsRawHundredsAndRest)
{
    // The first byte is the value divided by 100 and the second the remainder, both raw: 240 gives
    // 2 and 40. The largest value is 25599, because 25600 would need 256 in the first byte.
    const std::pair<const char *, QByteArray> rows[] = {
        {"999", bytes({9, 99})},  {"0", bytes({0, 0})}, {"100", bytes({1, 0})},
        {"240", bytes({2, 40})},  {"5", bytes({0, 5})}, {"25599", bytes({255, 99})},
        {" 60 ", bytes({0, 60})},
    };
    for (const auto &[text, pair] : rows)
        EXPECT_EQ(smartPair(q(text)), pair) << text;
    for (const char *text : {"-1", "25600", "", "1a"})
        EXPECT_EQ(smartPair(q(text)), std::nullopt) << text;
}

TEST(WireSmartBeaconing, everyValueOfTheFieldComesBackAsItWasSent)
{
    for (int n = 0; n <= 999; ++n) {
        const std::optional<QByteArray> pair = smartPair(QString::number(n));
        ASSERT_TRUE(pair) << n;
        EXPECT_EQ(smartFromPair(static_cast<unsigned char>(pair->at(0)),
                                static_cast<unsigned char>(pair->at(1))),
                  n);
    }
    // A received second byte may exceed 99, which smartPair never sends; it is simply added, 255 *
    // 100 + 255.
    EXPECT_EQ(smartFromPair(255, 255), 25755); // shown as it comes
}

TEST(WireCallsign, isBlankFilledToSix)
{
    // Only short callsigns are changed. A blank inside stays, and a text longer than six passes
    // uncut, so the length is not limited at this point.
    const std::pair<const char *, QByteArray> rows[] = {
        {"NOC", "NOC   "}, {"NOCALL", "NOCALL"}, {"AB", "AB    "},
        {"", "      "},    {"N0 CAL", "N0 CAL"}, {"TOOLONG1", "TOOLONG1"},
    };
    for (const auto &[text, wire] : rows)
        EXPECT_EQ(paddedCallsign(q(text)), wire) << text;
}

TEST(WireBytes, everyByteIsOneCharacterAndBack)
{
    // Includes the zero byte, so a conversion that stopped at a terminator would fail the size
    // check below.
    QByteArray all;
    for (int c = 0; c <= 255; ++c)
        all.append(static_cast<char>(c));
    const QString text = fromBytes(all);
    ASSERT_EQ(text.size(), 256);
    for (int c = 0; c <= 255; ++c)
        EXPECT_EQ(text.at(c).unicode(), c);
    EXPECT_EQ(toBytes(text), all);
}

TEST(WireBytes, aCharacterNoByteCanCarryFailsTheWholeText)
{
    // A character fits when its code is at most 255: U+00E9 becomes the byte E9, while U+0100 is
    // the first one too large. In the second text the '5' would fit, yet the result is empty as a
    // whole instead of a shortened text.
    EXPECT_EQ(toBytes(QStringLiteral("caf\u00e9")), QByteArray("caf\xe9"));
    EXPECT_EQ(toBytes(QStringLiteral("5\u20ac")), std::nullopt);
    EXPECT_EQ(toBytes(QStringLiteral("\u0100")), std::nullopt);
    // A null string is no failure; it converts to zero bytes, distinct from the empty optional
    // above.
    EXPECT_EQ(toBytes(QString()), QByteArray());
}
