#include "Excerpt.h"

namespace rq817 {
namespace {

bool showsAsItself(char16_t c)
{
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c <= 0x9F) && !QChar::isSurrogate(c);
}

} // namespace

QString excerpt(QStringView text)
{
    QString shown;
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t c = text[i].unicode();
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                          QChar::isLowSurrogate(text[i + 1].unicode());
        const QString piece = pair ? text.mid(i, 2).toString()
                              : showsAsItself(c)
                                  ? QString(QChar(c))
                                  : QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
        if (shown.size() + piece.size() > ExcerptLength)
            break;
        shown += piece;
        i += pair ? 2 : 1;
    }
    if (i < text.size())
        shown += QStringLiteral("...");
    return shown;
}

} // namespace rq817
