#include "Excerpt.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace rq817;

namespace {

QString repeated(const char *piece, int times)
{
    return QString::fromUtf8(piece).repeated(times);
}

} // namespace

TEST(Excerpt, cutsAfterFortyCharactersNeverInsideACharacterOrAnEscape)
{
    const QString emoji = QString::fromUtf8("\U0001F600"); // a surrogate pair
    const QString ellipsis = QStringLiteral("...");
    const struct
    {
        const char *what;
        QString text;
        QString shown;
    } cases[] = {
        {"a short text", QStringLiteral("NOCALL"), QStringLiteral("NOCALL")},
        {"forty characters", repeated("x", 40), repeated("x", 40)},
        {"forty-one", repeated("x", 41), repeated("x", 40) + ellipsis},
        {"a megabyte", repeated("x", 1 << 20), repeated("x", 40) + ellipsis},
        {"Latin-1 letters stay", QString::fromUtf8("Gr\u00fc\u00dfe"),
         QString::fromUtf8("Gr\u00fc\u00dfe")},
        {"a pair that fits", repeated("x", 38) + emoji, repeated("x", 38) + emoji},
        {"a pair across the cut", repeated("x", 39) + emoji, repeated("x", 39) + ellipsis},
        {"control characters, DEL and C1 as escapes",
         QString::fromLatin1("a\x01\x1b[2J\x7f\x85\0", 9),
         QStringLiteral("a\\u0001\\u001b[2J\\u007f\\u0085\\u0000")},
        {"line ends and tabs as escapes", QStringLiteral("a\r\n\tb"),
         QStringLiteral("a\\u000d\\u000a\\u0009b")},
        {"lone surrogates as escapes", QString(QChar(0xD83D)) + 'x' + QChar(0xDE00),
         QStringLiteral("\\ud83dx\\ude00")},
        {"an escape across the cut", repeated("x", 35) + QChar(1), repeated("x", 35) + ellipsis},
        {"escapes count for their length", repeated("\x01", 10), repeated("\\u0001", 6) + ellipsis},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(excerpt(c.text), c.shown);
    }
}

// A report keeps its lines and its length; nothing in it acts on the terminal.
TEST(Excerpt, escapedLinesKeepsLineEndsAndEscapesTheRest)
{
    EXPECT_EQ(escapedLines(QStringLiteral("Comment: \x1b]52;c;aGk=\x07\nnext\r\n")),
              QStringLiteral("Comment: \\u001b]52;c;aGk=\\u0007\nnext\\u000d\n"));
    EXPECT_EQ(escapedLines(repeated("x", 300)), repeated("x", 300));
}
