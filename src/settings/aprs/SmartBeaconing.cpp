/*
 * Reads the smart-beaconing values from field texts and computes from them the beacon interval and
 * the turn threshold at a given speed. Reading stops at the first bad field and returns its
 * message instead of the values.
 */
#include "SmartBeaconing.h"

#include "FieldTable.h"

#include <QCoreApplication>
#include <array>
#include <iterator>
#include <limits>

namespace rq817 {

std::variant<SmartBeaconing, QString> smartBeaconingOf(const std::function<QString(Field)> &textOf)
{
    std::array<int, std::size(SmartBeaconingFields)> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const Field f = SmartBeaconingFields[i];
        const QString text = textOf(f).trimmed();
        bool ok = false;
        const int number = text.toInt(&ok);
        const QString caption = QString::fromLatin1(fieldRow(f).caption).trimmed();
        // Tested before the conversion result, since an empty text fails toInt too and would get
        // the less helpful message.
        if (text.isEmpty())
            return QCoreApplication::translate("SmartBeaconing",
                                               "%1 is empty: give a whole number from 0 to 999.")
                .arg(caption);
        if (!ok || number < 0 || number > 999)
            return QCoreApplication::translate("SmartBeaconing",
                                               "%1 \"%2\" is no whole number from 0 to 999.")
                .arg(caption, text);
        numbers[i] = number;
    }
    // Filled by position, so SmartBeaconingFields must list its fields in the order the struct
    // declares its members.
    return SmartBeaconing{numbers[0], numbers[1], numbers[2], numbers[3],
                          numbers[4], numbers[5], numbers[6]};
}

double beaconInterval(const SmartBeaconing &values, double speed)
{
    if (speed <= values.lowSpeed)
        return values.slowRate;
    if (speed >= values.highSpeed)
        return values.fastRate;
    // With a fast rate of 60 and a high speed of 80, speed 40 gives 120. A low speed of 0 or more
    // keeps the divisor above zero here.
    return double(values.fastRate) * values.highSpeed / speed;
}

double turnThreshold(const SmartBeaconing &values, double speed)
{
    if (speed <= 0)
        return std::numeric_limits<double>::infinity();
    // Angle 20 and slope 240 give 26° at speed 40, but 44° at speed 10.
    return values.turnAngle + values.turnSlope / speed;
}

} // namespace rq817
