#include "TypedText.h"

namespace rq817 {

bool typable(QChar c)
{
    return c.isPrint();
}

std::optional<QChar> typedCharacter(KeyFilter filter, QChar c)
{
    if (!typable(c))
        return std::nullopt;
    switch (filter) {
    case KeyFilter::None:
        return c;
    case KeyFilter::Capitals:
        // ASCII letters only: other letters, é included, pass as they are.
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            return QChar(c.unicode() - ('a' - 'A'));
        return c;
    case KeyFilter::Digits:
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            return c;
        return std::nullopt;
    }
    return c;
}

QString withoutEndBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

QString asTyped(Field f, const QString &text)
{
    const FieldRow &row = fieldRow(f);
    if (row.keyFilter == KeyFilter::None && row.editReaction != EditReaction::Trim)
        return text;
    QString typed = text;
    for (QChar &c : typed)
        c = typedCharacter(row.keyFilter, c).value_or(c);
    return row.editReaction == EditReaction::Trim ? withoutEndBlanks(typed) : typed;
}

PastedText pastedAsTyped(KeyFilter filter, const QString &pasted, qsizetype room)
{
    const auto unseenAtEnd = [filter](QChar c) {
        return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t') ||
               (filter == KeyFilter::Digits && c == QLatin1Char(' '));
    };
    qsizetype first = 0;
    qsizetype last = pasted.size();
    while (first < last && unseenAtEnd(pasted[first]))
        ++first;
    while (last > first && unseenAtEnd(pasted[last - 1]))
        --last;

    PastedText result;
    for (qsizetype i = first; i < last; ++i) {
        const std::optional<QChar> typed = pasted[i].category() == QChar::Other_Control
                                               ? std::nullopt
                                               : typedCharacter(filter, pasted[i]);
        if (!typed)
            return {PastedText::Verdict::NotTypeable, {}};
        result.text += *typed;
    }
    if (result.text.size() > room)
        return {PastedText::Verdict::TooLong, {}};
    return result;
}

} // namespace rq817
