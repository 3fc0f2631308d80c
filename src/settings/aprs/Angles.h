#pragma once

#include <QChar>
#include <QCoreApplication>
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
    QT_TRANSLATE_NOOP("Angles", "latitude"),  90, QLatin1Char('N'), QLatin1Char('S'),
    QT_TRANSLATE_NOOP("Angles", "the south"), 2,
};
inline const AngleKind Longitude{
    QT_TRANSLATE_NOOP("Angles", "longitude"), 180, QLatin1Char('E'), QLatin1Char('W'),
    QT_TRANSLATE_NOOP("Angles", "the west"),  3,
};

// An angle's name, or another word of AngleKind, in the language installed.
inline QString angleWord(const char *word)
{
    return QCoreApplication::translate("Angles", word);
}

// "Latitude": a sentence that begins with an angle's name.
inline QString capitalised(const char *word)
{
    QString s = QCoreApplication::translate("Angles", word);
    s[0] = s[0].toUpper();
    return s;
}

// Only 0 to 9: QChar::isDigit takes every script's digits, which no position holds.
inline bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace rq817
