#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace rq817 {

// '0' to '9' only, whatever the locale says of other bytes.
inline constexpr bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The bytes written as a backslash and a letter, and their letters.
inline constexpr char EscapedBytes[] = {'\\', '\0', '\r', '\n'};
inline constexpr char EscapeLetters[] = {'\\', '0', 'r', 'n'};

// Bytes for people: NUL, CR and LF as \0, \r and \n, anything else outside printable
// ASCII as \xNN, a backslash doubled. The traffic view, the simulator and the fuzz
// targets all show bytes this way. Header only.
inline QByteArray printableBytes(const QByteArray &raw)
{
    QByteArray out;
    for (const char c : raw) {
        const auto code = static_cast<unsigned char>(c);
        const auto escape = QByteArrayView(EscapedBytes, sizeof EscapedBytes).indexOf(c);
        if (escape >= 0)
            out += QByteArray("\\") + EscapeLetters[escape];
        else if (code >= 32 && code < 127)
            out += c;
        else
            out += "\\x" + QByteArray::number(code, 16).rightJustified(2, '0');
    }
    return out;
}

// The bytes that printableBytes() printed as `text`, or nothing if a backslash in it
// starts none of the escapes it writes.
inline std::optional<QByteArray> bytesFromPrintable(QByteArrayView text)
{
    const auto hexDigit = [](char c) {
        if (isAsciiDigit(c))
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        const char letter = i + 1 < text.size() ? text[++i] : '\0';
        const auto escape = QByteArrayView(EscapeLetters, sizeof EscapeLetters).indexOf(letter);
        if (escape >= 0) {
            out += EscapedBytes[escape];
        } else if (letter == 'x' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
                   hexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

} // namespace rq817
