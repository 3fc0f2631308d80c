#include "WindowsErrors.h"

#include <QDir>
#include <QRegularExpression>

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

QString comPortName(const QString &device)
{
    static const QRegularExpression com(QStringLiteral("^(?:\\\\\\\\\\.\\\\)?COM([1-9][0-9]*)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = com.match(device);
    return match.hasMatch() ? QStringLiteral("COM") + match.captured(1) : QString();
}

} // namespace rq817::windows
