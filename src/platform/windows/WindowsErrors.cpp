#include "WindowsErrors.h"

#include <QDir>

#include <windows.h>

namespace rq817::windows {

QString systemMessage(unsigned long error)
{
    wchar_t *buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    QString words = length > 0 ? QString::fromWCharArray(buffer, static_cast<int>(length))
                               : QStringLiteral("error %1").arg(error);
    if (buffer)
        LocalFree(buffer);
    words = words.trimmed();
    if (words.endsWith(QLatin1Char('.')))
        words.chop(1);
    return words;
}

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// Read without QRegularExpression: the device list is read on a thread of its own, and
// a regular expression's per-thread data has Qt adopt the thread, which MinGW's thread
// library then ends badly.
QString comPortName(const QString &device)
{
    QStringView name(device);
    if (name.startsWith(QLatin1String("\\\\.\\")))
        name = name.mid(4);
    if (name.size() < 4 || !name.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
        return {};
    const QStringView digits = name.mid(3);
    if (digits.front() == QLatin1Char('0'))
        return {};
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    }
    return QStringLiteral("COM") + digits.toString();
}

} // namespace rq817::windows
