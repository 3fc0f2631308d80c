#include "Excerpt.h"

namespace rq817 {
namespace {

bool showsAsItself(char16_t c)
{
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c <= 0x9F) && !QChar::isSurrogate(c);
}

// The character at `i` as it is shown: itself, a whole surrogate pair, or its escape;
// `taken` is how many code units of the text it stands for.
QString shownAt(QStringView text, qsizetype i, qsizetype *taken)
{
    const char16_t c = text[i].unicode();
    const bool pair = QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                      QChar::isLowSurrogate(text[i + 1].unicode());
    *taken = pair ? 2 : 1;
    if (pair)
        return text.mid(i, 2).toString();
    if (showsAsItself(c))
        return QString(QChar(c));
    return QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
}

} // namespace

QString excerpt(QStringView text, qsizetype length)
{
    QString shown;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype taken = 0;
        const QString piece = shownAt(text, i, &taken);
        if (shown.size() + piece.size() > length)
            break;
        shown += piece;
        i += taken;
    }
    if (i < text.size())
        shown += QStringLiteral("...");
    return shown;
}

QString escapedLines(QStringView text)
{
    QString shown;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype taken = 1;
        shown += text[i] == QLatin1Char('\n') ? QStringLiteral("\n") : shownAt(text, i, &taken);
        i += taken;
    }
    return shown;
}

} // namespace rq817
