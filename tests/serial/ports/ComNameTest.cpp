#include "ComName.h"

#include <gtest/gtest.h>

namespace rq817 {
namespace {

// Every reading of a port name side by side: a name, the command lines' reading and
// a stored par5's.
TEST(ComName, EachReadingOfAName)
{
    const std::nullopt_t none = std::nullopt;
    const struct
    {
        const char16_t *name;
        std::optional<int> number; // comNumber
        std::optional<int> usable; // usableComNumber
        std::optional<int> stored; // storedComNumber
    } cases[] = {
        {u"COM1", 1, 1, 1},
        {u"com3", 3, 3, 3}, // as a hand-edited par5; the port box takes capitals only
        {u"CoM5", 5, 5, 5},
        {u"COM16", 16, 16, 16},
        {u"COM0", none, none, 0},
        {u"COM17", 17, none, 17}, // a [Ports] key beyond the ports that open
        {u"COM999999999", 999999999, none, 999999999},
        {u"COM1000000000", none, none, 1000000000},
        {u"COM99999999999", none, none, none}, // beyond an int
        {u"COM", none, none, none},
        {u"COM1x", none, none, none},
        {u"COMx", none, none, none},
        {u" COM2", none, none, none},
        {u"COM 3 ", none, none, 3},
        {u"COM03", none, none, 3},
        {u"COM+3", none, none, 3},
        {u"COM-1", none, none, -1},
        {u"COM\uFF10", none, none, none}, // a full-width zero
        {u"COM\u0663", none, none, none}, // an Arabic-Indic three
        {u"XYZ3", none, none, 3},         // par5 is read from its fourth character
        {u"", none, none, none},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(comNumber(name), c.number);
        EXPECT_EQ(usableComNumber(name), c.usable);
        EXPECT_EQ(storedComNumber(name), c.stored);
    }
}

TEST(ComName, ANumberReadsBackFromItsName)
{
    EXPECT_EQ(portName(3), QStringLiteral("COM3"));
    for (int n : {FirstPortNumber, 9, 10, LastPortNumber, LastPortNumber + 1})
        EXPECT_EQ(comNumber(portName(n)), n);
}

} // namespace
} // namespace rq817
