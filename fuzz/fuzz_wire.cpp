// The wire forms in both directions.
//
// Every code is checked once at start-up, since there are only 256 of them: the
// value a code decodes to encodes to that code again, where the code tables say so.
// Each input then gives a text, taken as UTF-8, Latin-1 or raw UTF-16 by its first
// byte, and checks the text side: a code made from a text decodes to the text's
// value, and wholeNumber agrees with a plain reference parse. UBSan fails the run on
// any overflow on the way.
#include "FieldTable.h"
#include "FuzzSupport.h"
#include "WireForm.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

using namespace rq817;
using rq817::fuzz::printable;

namespace {

QByteArray number(qint64 n)
{
    return QByteArray::number(n);
}

QByteArray code(std::optional<char> c)
{
    return c ? number(static_cast<unsigned char>(*c)) : QByteArray("none");
}

QString text(qint64 n)
{
    return QString::number(n);
}

QList<Field> fieldsWithCodes()
{
    QList<Field> fields;
    for (const FieldRow &row : fieldTable()) {
        if (row.wire.kind == WireKind::ItemCode || row.wire.kind == WireKind::AliasCode ||
            row.wire.kind == WireKind::ItemItself)
            fields << row.field;
    }
    return fields;
}

void checkEveryCode()
{
    for (int c = 0; c < 256; ++c) {
        const auto byte = static_cast<unsigned char>(c);
        const char ch = static_cast<char>(byte);

        const int ssid = wire::ssidFromCode(byte);
        FUZZ_CHECK(wire::ssidCode(text(ssid)) == ch, "SSID code " + number(c));

        // '@' would stand for -16, which travels as '!': it reads as -16 all the same.
        const int offset = wire::mapFixFromCode(byte);
        const char mapFixBack = c == '@' ? '!' : ch;
        FUZZ_CHECK(wire::mapFixCode(text(offset)) == mapFixBack,
                   "map-fix code " + number(c) + " reads " + number(offset) + ", written " +
                       code(wire::mapFixCode(text(offset))));
        FUZZ_CHECK((offset == -16) == (c == '!' || c == '@'), "map-fix code " + number(c));

        for (int low = 0; low < 256; ++low) {
            const int value = wire::smartFromPair(byte, static_cast<unsigned char>(low));
            const std::optional<QByteArray> pair = wire::smartPair(text(value));
            // A low byte of 100 or more is no remainder: the value is written as another
            // pair, or not at all beyond the largest.
            if (low < 100) {
                FUZZ_CHECK(pair && pair->size() == 2 &&
                               static_cast<unsigned char>(pair->at(0)) == c &&
                               static_cast<unsigned char>(pair->at(1)) == low,
                           "smart pair " + number(c) + "," + number(low));
            } else if (value <= 255 * 100 + 99) {
                FUZZ_CHECK(pair && wire::smartFromPair(pair->at(0), pair->at(1)) == value,
                           "smart pair " + number(c) + "," + number(low));
            } else {
                FUZZ_CHECK(!pair, "smart value " + number(value) + " has a pair");
            }
        }

        for (Field f : fieldsWithCodes()) {
            if (const std::optional<QString> value = wire::valueForCode(f, ch)) {
                FUZZ_CHECK(wire::codeForValue(f, *value) == ch,
                           QByteArray(fieldRow(f).name) + " code " + number(c) + " reads \"" +
                               printable(*value) + "\"");
            }
        }

        if (const std::optional<int> index = wire::outputModeIndex(ch)) {
            FUZZ_CHECK(*index >= 0 && *index <= 2 && wire::outputModeCode(*index) == ch,
                       "output mode code " + number(c));
        }

        const QByteArray one(1, ch);
        const QString fromByte = wire::fromBytes(one);
        FUZZ_CHECK(fromByte.size() == 1 && fromByte.front().unicode() == byte &&
                       wire::toBytes(fromByte) == one,
                   "Latin-1 byte " + number(c));
    }

    // Every value a code table lists, and every item of a list that has codes, travels.
    for (Field f : fieldsWithCodes()) {
        const FieldRow &row = fieldRow(f);
        for (const CodeEntry &entry : row.codes) {
            FUZZ_CHECK(wire::codeForValue(f, entry.value) == entry.code &&
                           wire::valueForCode(f, entry.code) == entry.value,
                       QByteArray(row.name) + " \"" + printable(entry.value) + "\"");
        }
        for (const QString &item : row.items) {
            const std::optional<char> c = wire::codeForValue(f, item);
            FUZZ_CHECK(c && wire::valueForCode(f, *c) == item,
                       QByteArray(row.name) + " item \"" + printable(item) + "\"");
        }
    }
    for (int index = -3; index < 6; ++index) {
        const std::optional<char> c = wire::outputModeCode(index);
        FUZZ_CHECK(c.has_value() == (index >= 0 && index <= 2), "output mode " + number(index));
        if (c)
            FUZZ_CHECK(wire::outputModeIndex(*c) == index, "output mode " + number(index));
    }
}

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

// The reference: blanks, a sign and ASCII digits, nothing else, parsed by strtoll.
// nullopt for a text it does not take as a plain integer.
std::optional<std::optional<int>> plainInteger(const QString &t)
{
    qsizetype begin = 0;
    qsizetype end = t.size();
    while (begin < end && isBlank(t[begin].unicode()))
        ++begin;
    while (end > begin && isBlank(t[end - 1].unicode()))
        --end;
    std::string s;
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = t[i].unicode();
        const bool sign = i == begin && (c == u'+' || c == u'-');
        if (!sign && (c < u'0' || c > u'9'))
            return std::nullopt;
        s += static_cast<char>(c);
    }
    if (s.empty() || s == "+" || s == "-")
        return std::nullopt;
    // Leading zeros can run longer than strtoll copes with: they change nothing.
    const bool negative = s[0] == '-';
    std::string digits = s.substr(s[0] == '+' || s[0] == '-' ? 1 : 0);
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    if (digits.size() > 18)
        return std::optional<int>(); // beyond int whatever its value
    errno = 0;
    const long long value = std::strtoll(digits.c_str(), nullptr, 10) * (negative ? -1 : 1);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::optional<int>();
    return std::optional<int>(static_cast<int>(value));
}

void checkText(const QString &t)
{
    const std::optional<int> n = wire::wholeNumber(t);
    if (const auto reference = plainInteger(t)) {
        FUZZ_CHECK(n == *reference, "wholeNumber(\"" + printable(t) + "\") is " +
                                        (n ? number(*n) : "none") + ", plainly " +
                                        (*reference ? number(**reference) : "none"));
    }

    const std::optional<char> ssid = wire::ssidCode(t);
    FUZZ_CHECK(ssid.has_value() == (n && *n >= -48 && *n <= 255 - 48),
               "ssidCode(\"" + printable(t) + "\") is " + code(ssid));
    if (ssid)
        FUZZ_CHECK(wire::ssidFromCode(*ssid) == *n, "ssidCode(\"" + printable(t) + "\")");

    const std::optional<char> mapFix = wire::mapFixCode(t);
    FUZZ_CHECK(mapFix.has_value() == (n && *n >= -80 && *n <= 255 - 80),
               "mapFixCode(\"" + printable(t) + "\") is " + code(mapFix));
    if (mapFix) {
        // -47 has the code '!' by the rule, which the tracker reads as -16: the write
        // checks keep it off the wire.
        const int back = *n == -47 ? -16 : *n;
        FUZZ_CHECK(wire::mapFixFromCode(*mapFix) == back, "mapFixCode(\"" + printable(t) + "\")");
        FUZZ_CHECK((*n == -16 || *n == -47) == (*mapFix == '!'),
                   "mapFixCode(\"" + printable(t) + "\")");
    }

    const std::optional<QByteArray> pair = wire::smartPair(t);
    FUZZ_CHECK(pair.has_value() == (n && *n >= 0 && *n <= 255 * 100 + 99),
               "smartPair(\"" + printable(t) + "\")");
    if (pair) {
        FUZZ_CHECK(pair->size() == 2 && static_cast<unsigned char>(pair->at(1)) < 100 &&
                       wire::smartFromPair(pair->at(0), pair->at(1)) == *n,
                   "smartPair(\"" + printable(t) + "\")");
    }

    for (Field f : fieldsWithCodes()) {
        if (const std::optional<char> c = wire::codeForValue(f, t)) {
            FUZZ_CHECK(wire::valueForCode(f, *c) == t,
                       QByteArray(fieldRow(f).name) + " \"" + printable(t) + "\"");
        }
    }

    bool latin1 = true;
    for (const QChar c : t)
        latin1 = latin1 && c.unicode() <= 0xFF;
    const std::optional<QByteArray> bytes = wire::toBytes(t);
    FUZZ_CHECK(bytes.has_value() == latin1, "toBytes(\"" + printable(t) + "\")");
    if (bytes) {
        FUZZ_CHECK(bytes->size() == t.size() && wire::fromBytes(*bytes) == t,
                   "toBytes(\"" + printable(t) + "\")");
    }

    const QByteArray callsign = wire::paddedCallsign(t);
    FUZZ_CHECK(callsign.size() == std::max<qsizetype>(6, t.size()),
               "paddedCallsign(\"" + printable(t) + "\") is \"" + printable(callsign) + "\"");
    for (qsizetype i = 0; i < callsign.size(); ++i) {
        const char expected = i >= t.size()            ? ' '
                              : t[i].unicode() <= 0xFF ? static_cast<char>(t[i].unicode())
                                                       : '?';
        FUZZ_CHECK(callsign[i] == expected,
                   "paddedCallsign(\"" + printable(t) + "\") is \"" + printable(callsign) + "\"");
    }
}

// A number with a fraction, built from the input, against rounding half away from
// zero done on the digits.
void checkFraction(bool negative, quint32 whole, const QByteArray &fraction)
{
    QByteArray digits;
    for (const char c : fraction)
        digits += static_cast<char>('0' + static_cast<unsigned char>(c) % 10);
    if (digits.isEmpty())
        return;
    const QString t = QStringLiteral("%1%2.%3")
                          .arg(negative ? QStringLiteral("-") : QString())
                          .arg(whole)
                          .arg(QString::fromLatin1(digits));
    const qint64 magnitude = static_cast<qint64>(whole) + (digits[0] >= '5' ? 1 : 0);
    const qint64 value = negative ? -magnitude : magnitude;
    const bool fits =
        value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    const std::optional<int> n = wire::wholeNumber(t);
    FUZZ_CHECK(fits ? n == value : !n,
               "wholeNumber(\"" + printable(t) + "\") is " + (n ? number(*n) : "none"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    checkEveryCode();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const auto *chars = reinterpret_cast<const char *>(data + 1);
    const auto length = static_cast<qsizetype>(size - 1);
    QString t;
    switch (data[0] % 3) {
    case 0:
        t = QString::fromUtf8(chars, length);
        break;
    case 1:
        t = QString::fromLatin1(chars, length);
        break;
    default:
        // Any UTF-16 code units, lone surrogates included.
        t.resize(length / 2);
        std::memcpy(t.data(), chars, static_cast<std::size_t>(length / 2) * 2);
        break;
    }
    checkText(t);

    if (length >= 4) {
        quint32 whole = 0;
        std::memcpy(&whole, chars, sizeof whole);
        checkFraction(data[0] & 0x80, whole, QByteArray(chars + 4, length - 4).left(40));
    }
    return 0;
}
