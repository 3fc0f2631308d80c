#pragma once

#include <QByteArray>
#include <QString>
#include <ostream>

// Readable failure messages for Qt values; GoogleTest finds these by argument lookup.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// Wire bytes are mostly unprintable, so show every byte's code.
inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '{';
    for (qsizetype i = 0; i < bytes.size(); ++i)
        *os << (i ? " " : "") << static_cast<int>(static_cast<unsigned char>(bytes.at(i)));
    *os << '}';
}
