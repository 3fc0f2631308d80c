#pragma once

#include <QByteArray>

namespace rq817::sim {

// Bytes for people: NUL, CR and LF as \0, \r and \n, anything else outside printable
// ASCII as \xNN, a backslash doubled. Header only, so that the fuzz targets, which
// link none of the simulator, print bytes the same way.
inline QByteArray printableBytes(const QByteArray &raw)
{
    QByteArray out;
    for (const char c : raw) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '\\')
            out += "\\\\";
        else if (c == '\0')
            out += "\\0";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (code >= 32 && code < 127)
            out += c;
        else
            out += "\\x" + QByteArray::number(code, 16).rightJustified(2, '0');
    }
    return out;
}

} // namespace rq817::sim
