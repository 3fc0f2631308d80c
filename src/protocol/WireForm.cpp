/*
 * Turns one value at a time from the window's text or state into its wire bytes, or back again for
 * replies. List fields are looked up in the field table, while numbers are range-checked and
 * computed. A code or number with no wire form gives nullopt, on which WriteCommand::build() holds
 * back the whole command or, for an alias code, just that code.
 */
#include "WireForm.h"

#include <QRegularExpression>
#include <limits>

namespace rq817::wire {

namespace {

constexpr int CallsignWidth = 6;

std::optional<char> byteCode(int code)
{
    if (code < 0 || code > 255)
        return std::nullopt;
    // Going through unsigned char keeps the bit pattern of codes above 127 where char is signed.
    return static_cast<char>(static_cast<unsigned char>(code));
}

bool hasCodeTable(const FieldRow &s)
{
    return s.wire.kind == WireKind::ItemCode || s.wire.kind == WireKind::AliasCode;
}

} // namespace

std::optional<char> codeForValue(Field f, const QString &value)
{
    const FieldRow &s = fieldRow(f);
    if (s.wire.kind == WireKind::ItemItself) {
        // The length test comes first, so front() never meets an empty text.
        if (value.size() == 1 && s.items.contains(value))
            return static_cast<char>(value.front().toLatin1());
        return std::nullopt;
    }
    if (!hasCodeTable(s))
        return std::nullopt;
    for (const CodeEntry &e : s.codes) {
        if (e.value == value)
            return e.code;
    }
    return std::nullopt;
}

std::optional<QString> valueForCode(Field f, char code)
{
    const FieldRow &s = fieldRow(f);
    if (s.wire.kind == WireKind::ItemItself) {
        const QString item = QString(QChar::fromLatin1(code));
        if (s.items.contains(item))
            return item;
        return std::nullopt;
    }
    if (!hasCodeTable(s))
        return std::nullopt;
    for (const CodeEntry &e : s.codes) {
        if (e.code == code)
            return e.value;
    }
    return std::nullopt;
}

std::optional<char> checkCode(int state)
{
    if (state == 0)
        return '0';
    if (state == 1)
        return '1';
    return std::nullopt;
}

std::optional<char> outputModeCode(int index)
{
    if (index < 0 || index > 2)
        return std::nullopt;
    return static_cast<char>('1' + index);
}

std::optional<int> outputModeIndex(char code)
{
    if (code < '1' || code > '3')
        return std::nullopt;
    return code - '1';
}

std::optional<char> ssidCode(const QString &text)
{
    const std::optional<int> n = wholeNumber(text);
    // The limits are tested before the base is added, so a huge number cannot overflow; "7" gives
    // 48 + 7 = 55, the character '7'.
    if (!n || *n < -SsidBase || *n > 255 - SsidBase)
        return std::nullopt;
    return byteCode(SsidBase + *n);
}

std::optional<char> mapFixCode(const QString &text)
{
    const std::optional<int> n = wholeNumber(text);
    if (!n)
        return std::nullopt;
    // Must come before the general rule, which would give 80 - 16 = 64, the '@' that starts every
    // command.
    if (*n == MapFixSpecial)
        return MapFixSpecialCode;
    if (*n < -MapFixBase || *n > 255 - MapFixBase)
        return std::nullopt;
    return byteCode(MapFixBase + *n);
}

std::optional<QByteArray> smartPair(const QString &text)
{
    const std::optional<int> n = wholeNumber(text);
    if (!n || *n < 0 || *n > LargestSmartNumber)
        return std::nullopt;
    QByteArray pair(2, '\0');
    // 1234 becomes the bytes 12 and 34; the largest, 25599, becomes 255 and 99.
    pair[0] = static_cast<char>(*n / 100);
    pair[1] = static_cast<char>(*n % 100);
    return pair;
}

QByteArray paddedCallsign(const QString &callsign)
{
    QByteArray bytes = callsign.toLatin1();
    if (bytes.size() < CallsignWidth)
        bytes.append(CallsignWidth - bytes.size(), ' ');
    return bytes;
}

std::optional<QByteArray> toBytes(const QString &text)
{
    // toLatin1() alone would replace such characters without notice. An empty text passes and
    // gives an empty array, not nullopt.
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return std::nullopt;
    }
    return text.toLatin1();
}

QString fromBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

} // namespace rq817::wire
