#include "WireNumbers.h"

#include <QRegularExpression>
#include <limits>

namespace rq817::wire {

std::optional<int> wholeNumber(const QString &text)
{
    static const QRegularExpression number(QRegularExpression::anchoredPattern(
        QStringLiteral("\\s*([+-]?)([0-9]+)(?:\\.([0-9]+))?\\s*")));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return std::nullopt;

    // Digit by digit rather than through a double, so that a long fraction such as
    // "0.4999999999999999999" still rounds the way it reads.
    const bool negative = m.capturedView(1) == QLatin1String("-");
    const long long limit = negative ? -static_cast<long long>(std::numeric_limits<int>::min())
                                     : std::numeric_limits<int>::max();
    long long magnitude = 0;
    for (const QChar c : m.capturedView(2)) {
        magnitude = magnitude * 10 + c.digitValue();
        if (magnitude > limit)
            return std::nullopt;
    }
    const QStringView fraction = m.capturedView(3);
    if (!fraction.isEmpty() && fraction.front().digitValue() >= 5)
        ++magnitude; // half away from zero
    if (magnitude > limit)
        return std::nullopt;
    return static_cast<int>(negative ? -magnitude : magnitude);
}

} // namespace rq817::wire
