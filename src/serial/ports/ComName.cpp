#include "ComName.h"

namespace rq817 {
namespace {

const QLatin1String Com("COM");
// As many digits as a [Ports] key may have: any such number fits an int.
constexpr qsizetype MaxDigits = 9;

} // namespace

QString portName(int number)
{
    return QStringLiteral("COM%1").arg(number);
}

std::optional<int> comNumber(const QString &name)
{
    if (!name.startsWith(Com, Qt::CaseInsensitive))
        return std::nullopt;
    const QStringView digits = QStringView(name).mid(Com.size());
    if (digits.isEmpty() || digits.size() > MaxDigits || digits.front() == u'0')
        return std::nullopt;
    int number = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

std::optional<int> usableComNumber(const QString &name)
{
    const auto number = comNumber(name);
    if (number && *number >= FirstPortNumber && *number <= LastPortNumber)
        return number;
    return std::nullopt;
}

bool isStoredComName(const QString &text)
{
    return text.startsWith(Com);
}

std::optional<int> storedComNumber(const QString &par5)
{
    bool ok = false;
    const int number = par5.mid(Com.size()).trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

} // namespace rq817
