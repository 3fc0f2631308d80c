// The world map of the position editor: where a point lands, the land drawn from
// the outline resource, and a click that moves the point.
#include "WorldMap.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace rq817;

namespace {

// A world map of one pixel a degree, or `scale` pixels.
std::unique_ptr<WorldMap> worldMap(int scale = 1)
{
    auto map = std::make_unique<WorldMap>();
    map->resize(360 * scale, 180 * scale);
    return map;
}

} // namespace

TEST(WorldMap, APointLandsOnItsPixel)
{
    const auto map = worldMap();
    struct Case
    {
        double latitude, longitude, x, y;
    };
    const Case cases[] = {
        {0, 0, 180, 90},
        {90, -180, 0, 0},
        {-90, 180, 360, 180},
        {30 + 35.0 / 60, 114 + 17.0 / 60, 294 + 17.0 / 60, 60 - 35.0 / 60},
        {-33.875, -70.5, 109.5, 123.875},
    };
    for (const Case &c : cases) {
        const QPointF at = map->pixelOf({c.latitude, c.longitude});
        EXPECT_NEAR(at.x(), c.x, 1e-9) << c.latitude << " " << c.longitude;
        EXPECT_NEAR(at.y(), c.y, 1e-9) << c.latitude << " " << c.longitude;
        const Coordinates back = map->positionAt(at);
        EXPECT_NEAR(back.latitude, c.latitude, 1e-9);
        EXPECT_NEAR(back.longitude, c.longitude, 1e-9);
    }
}

// Land and sea where the outline has them, on both sides of 180°: the far east of
// Russia lies beyond it in the outline's unwrapped rings.
TEST(WorldMap, DrawsTheLandFromTheOutline)
{
    const auto map = worldMap(2);
    const QImage image = map->grab().toImage();
    const QColor sea = image.pixelColor(map->pixelOf({0, -150}).toPoint());
    struct Place
    {
        const char *name;
        double latitude, longitude;
        bool land;
    };
    const Place places[] = {
        {"Central Africa", 5, 20, true},
        {"Siberia", 62, 100, true},
        {"Chukotka, east of 180°", 66, -172, true},
        {"Antarctica", -85, 0, true},
        {"Brazil", -10, -50, true},
        {"the Atlantic", 30, -40, false},
        {"the Indian Ocean", -20, 80, false},
        {"the Tasman Sea", -38, 160, false},
    };
    for (const Place &p : places) {
        const QColor colour = image.pixelColor(map->pixelOf({p.latitude, p.longitude}).toPoint());
        EXPECT_EQ(colour != sea, p.land) << p.name;
    }
}

TEST(WorldMap, ACloseUpCentresOnThePointAndStaysOnTheGlobe)
{
    auto map = worldMap();
    map->resize(200, 100);
    map->setCloseUp(10);
    map->setPoint(Coordinates{48.2, 16.4});
    EXPECT_NEAR(map->view().left(), 11.4, 1e-9);
    EXPECT_NEAR(map->view().top(), 50.7, 1e-9);
    EXPECT_NEAR(map->pixelOf({48.2, 16.4}).x(), 100, 1e-9);
    EXPECT_NEAR(map->pixelOf({48.2, 16.4}).y(), 50, 1e-9);

    map->setPoint(Coordinates{89, 179});
    EXPECT_NEAR(map->view().left(), 170, 1e-9);
    EXPECT_NEAR(map->view().top(), 90, 1e-9);
}

TEST(WorldMap, LocatorSquaresHoldThePoint)
{
    const Coordinates wuhan{30 + 35.0 / 60, 114 + 17.0 / 60}; // OM70do
    const QRectF square4 = locatorSquare(wuhan, 4);
    EXPECT_NEAR(square4.left(), 114, 1e-9);
    EXPECT_NEAR(square4.right(), 116, 1e-9);
    EXPECT_NEAR(square4.top(), 31, 1e-9);
    EXPECT_NEAR(square4.bottom(), 30, 1e-9);
    const QRectF square6 = locatorSquare(wuhan, 6);
    EXPECT_NEAR(square6.left(), 114 + 3 * 5.0 / 60, 1e-9);
    EXPECT_NEAR(square6.width(), 5.0 / 60, 1e-9);
    EXPECT_NEAR(square6.bottom(), 30 + 14 * 2.5 / 60, 1e-9);
    EXPECT_TRUE(locatorSquare({91, 0}, 4).isNull());
}

TEST(WorldMap, AClickMovesThePointAndSaysWhere)
{
    const auto map = worldMap();
    map->setPoint(Coordinates{0, 0});
    QSignalSpy picked(map.get(), &WorldMap::pointPicked);
    QTest::mouseClick(map.get(), Qt::LeftButton, {}, QPoint(294, 59));
    ASSERT_EQ(picked.count(), 1);
    ASSERT_TRUE(map->point());
    EXPECT_NEAR(map->point()->latitude, 31, 1e-9);
    EXPECT_NEAR(map->point()->longitude, 114, 1e-9);
    EXPECT_EQ(map->accessibleDescription(),
              QStringLiteral("Marked: 31.00000° N, 114.00000° E, locator OM71aa"));

    QTest::keyClick(map.get(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_NEAR(map->point()->longitude, 112, 1e-9);
}
