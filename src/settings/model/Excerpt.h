#pragma once

#include <QString>
#include <QStringView>

namespace rq817 {

// A text from a file as a message quotes it: at most ExcerptLength characters, then
// "..." when there was more, so that a value or key of megabytes gives a short
// message. A surrogate pair is kept whole or left out whole. Characters that would not
// show, or would act on a terminal (control characters, a lone surrogate), are written
// as the file's own JSON escapes ("\u001b"); each counts for what it takes up.
inline constexpr qsizetype ExcerptLength = 40;
QString excerpt(QStringView text, qsizetype length = ExcerptLength);

// The same without a bound, line ends ("\n") kept: a text of several lines, such as a
// report, printed on a terminal.
QString escapedLines(QStringView text);

} // namespace rq817
