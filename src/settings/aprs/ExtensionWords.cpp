/*
 * Turns a seven-character data extension into one translated phrase. extensionWords checks the
 * length, lets extensionKindAt pick the kind, then passes the text to the matching formatter. The
 * helpers here read fixed character positions without checks of their own, so they rely on both
 * steps having come first.
 */
#include "ExtensionWords.h"

#include "AprsPosition.h"
#include "PhgWords.h"
#include "Units.h"

#include <QCoreApplication>
#include <cmath>

namespace rq817 {
namespace {

constexpr double KilometresPerNauticalMile = 1.852;

// Plain subtraction from '0': '7' gives 7, but a character that is no digit gives a number outside
// 0 to 9 and no error.
int digitAt(const QString &text, int i)
{
    return text[i].unicode() - '0';
}

// "088/036": 000 and dots both say the course is unknown, dots the speed too.
QString courseSpeedWords(const QString &extension)
{
    const QString courseText = extension.left(3);
    const QString speedText = extension.mid(4, 3);
    // Dots fail to convert and give 0, which the range test below rejects just as it does "000";
    // north therefore has to come as 360.
    const int course = courseText.toInt();
    const QString coursePart =
        course >= 1 && course <= 360
            ? QCoreApplication::translate("ExtensionWords", "course %1°").arg(course)
            : QCoreApplication::translate("ExtensionWords", "course unknown");
    // The flag decides, not the value, since "000" is a real speed of 0 knots.
    bool known = false;
    const int knots = speedText.toInt(&known);
    const QString speedPart =
        known ? QCoreApplication::translate("ExtensionWords", "speed %1 knots (%2 km/h)")
                    .arg(knots)
                    .arg(std::lround(knots * KilometresPerNauticalMile))
              : QCoreApplication::translate("ExtensionWords", "speed unknown");
    return coursePart + QStringLiteral(", ") + speedPart;
}

// "DFSshgd": strength s S-points, then height, gain and directivity as PHG has them.
QString dfsWords(const QString &extension)
{
    // Each step of the height digit doubles the height: 0 gives 10 ft, 3 gives 80 ft.
    const int feet = 10 << digitAt(extension, 4);
    const int d = digitAt(extension, 6);
    // Digits 1 to 8 are steps of 45°: 2 gives 90°, and 8 gives 360° while its compass index wraps
    // to 0.
    const QString direction =
        d == 0   ? QCoreApplication::translate("ExtensionWords", "omni")
        : d == 9 ? QCoreApplication::translate("ExtensionWords", "direction undefined")
                 : QCoreApplication::translate("ExtensionWords", "best towards %1° (%2)")
                       .arg(d * 45)
                       .arg(QLatin1String(CompassPoints[d % 8]));
    return QCoreApplication::translate(
               "ExtensionWords",
               "direction finding: signal S%1, %2 ft (%3 m) above average terrain, %4 dBi, %5")
        .arg(digitAt(extension, 3))
        .arg(feet)
        .arg(std::lround(feet * MetresPerFoot))
        .arg(digitAt(extension, 5))
        .arg(direction);
}

} // namespace

QString extensionWords(const QString &extension)
{
    if (extension.size() != 7)
        return {};
    switch (extensionKindAt(extension)) {
    case ExtensionKind::CourseSpeed:
        return courseSpeedWords(extension);
    case ExtensionKind::Phg:
        // std::get throws if parsePhg returns its other alternative, so this needs every text
        // classed as Phg to parse as well.
        return phgWords(std::get<Phg>(parsePhg(extension)));
    case ExtensionKind::Range: {
        // The digits start after the three-character prefix; "0050" reads as 50 mi, shown as 80
        // km.
        const int miles = extension.mid(3).toInt();
        return QCoreApplication::translate("ExtensionWords", "range %1 mi (%2 km)")
            .arg(miles)
            .arg(std::lround(miles * KilometresPerMile));
    }
    case ExtensionKind::Dfs:
        return dfsWords(extension);
    case ExtensionKind::None:
        break;
    }
    return {};
}

} // namespace rq817
