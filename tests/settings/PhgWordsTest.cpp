#include "PhgWords.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace rq817;

TEST(PhgWords, sayTheFiguresAndTheRange)
{
    struct Case
    {
        Phg phg;
        const char *words;
    };
    const Case cases[] = {
        {{1, 10, 1, 0}, "1 W, 10 ft (3 m) above average terrain, 1 dBi, omni, about 2 mi (4 km)"},
        {{25, 20, 3, 90},
         "25 W, 20 ft (6 m) above average terrain, 3 dBi, directional, best towards 90° (E), "
         "about 8 mi (13 km)"},
        {{16, 40, 7, 360},
         "16 W, 40 ft (12 m) above average terrain, 7 dBi, directional, best towards 360° (N), "
         "about 13 mi (20 km)"},
        {{1, 10, 0, 225},
         "1 W, 10 ft (3 m) above average terrain, 0 dBi, directional, best "
         "towards 225° (SW), about 2 mi (3 km)"},
        {{0, 10, 0, 0}, "0 W, 10 ft (3 m) above average terrain, 0 dBi, omni, about 0 mi (0 km)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(phgWords(c.phg), QString::fromUtf8(c.words));
}
