#pragma once

#include <QChar>
#include <QString>

namespace rq817 {

// The two angles of a position, as both the APRS text and a person's typing give them.
struct AngleKind
{
    const char *name; // "latitude"
    int maxDegrees;
    QChar positive;
    QChar negative;
    const char *negativeName; // "the south"
    int aprsDegreeDigits;     // "3035.00N" has 2 degree digits, "11417.00E" 3
};

inline const AngleKind Latitude{
    "latitude", 90, QLatin1Char('N'), QLatin1Char('S'), "the south", 2,
};
inline const AngleKind Longitude{
    "longitude", 180, QLatin1Char('E'), QLatin1Char('W'), "the west", 3,
};

// "Latitude": a sentence that begins with an angle's name.
inline QString capitalised(const char *word)
{
    QString s = QString::fromLatin1(word);
    s[0] = s[0].toUpper();
    return s;
}

// Only 0 to 9: QChar::isDigit takes every script's digits, which no position holds.
inline bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace rq817
