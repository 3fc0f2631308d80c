/*
 * Checks the wording made from seven-character position extensions, and that a text of no known
 * form, or one a digit short such as RNG005, gives an empty string.
 */
#include "ExtensionWords.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace rq817;

TEST(ExtensionWords, sayEachKindOfExtension)
{
    struct Case
    {
        const char *extension;
        const char *words;
    };
    // Height digits double from 10 ft: 0 gives 10, 1 gives 20, 3 gives 80. Direction digits are
    // steps of 45°, so 2 is 90°, while 0 means omni and 9 is undefined.
    const Case cases[] = {
        {"088/036", "course 88°, speed 36 knots (67 km/h)"},
        {"000/000", "course unknown, speed 0 knots (0 km/h)"},
        {".../...", "course unknown, speed unknown"},
        {"RNG0050", "range 50 mi (80 km)"},
        {"PHG1019",
         "1 W, 10 ft (3 m) above average terrain, 1 dBi, direction undefined, about 2 mi (4 km)"},
        {"DFS2360",
         "direction finding: signal S2, 80 ft (24 m) above average terrain, 6 dBi, omni"},
        {"DFS2132", "direction finding: signal S2, 20 ft (6 m) above average terrain, 3 dBi, best "
                    "towards 90° (E)"},
        {"Hello12", ""},
        {"RNG005", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(extensionWords(QString::fromLatin1(c.extension)), QString::fromUtf8(c.words))
            << c.extension;
}
