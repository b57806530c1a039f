/*
 * Checks the two pieces behind the map's tiles: the cache that keeps them in a folder under a byte
 * cap, and the arithmetic that turns a position into a tile. The cache test writes, reads and then
 * reopens the same folder.
 */
#include "features/location/pages/TileCache.h"
#include "features/location/pages/MapView.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Tiles of 400 bytes under a cap of 1000 leave room for two, 800 bytes; a third would make 1200,
// so one has to go. Reading tile 1 makes tile 2 the oldest in use.
TEST(TileCache, KeepsTilesUpToItsCapUsedLongestAgoFirstAcrossARestart)
{
    QTemporaryDir folder;
    const QByteArray tile(400, 'x');
    {
        TileCache cache(folder.path(), 1000);
        cache.write(16, 1, 1, tile);
        cache.write(16, 1, 2, tile);
        EXPECT_EQ(cache.read(16, 1, 1), tile) << "the first is used again";
        cache.write(16, 1, 3, tile);
        EXPECT_EQ(cache.count(), 2);
        EXPECT_TRUE(cache.read(16, 1, 2).isEmpty()) << "used longest ago, it went";
        EXPECT_EQ(cache.read(16, 1, 1), tile);
        EXPECT_LE(cache.sizeBytes(), 1000);
        cache.write(16, 1, 4, QByteArray(2000, 'y'));
        EXPECT_TRUE(cache.read(16, 1, 4).isEmpty()) << "a tile bigger than the cap is not kept";
    }
    TileCache again(folder.path(), 1000);
    EXPECT_EQ(again.count(), 2);
    EXPECT_EQ(again.read(16, 1, 3), tile);
}

TEST(MapView, ProjectsWebMercatorTiles)
{
    // The centre of the world at zoom 0 is the centre of its one tile.
    EXPECT_EQ(MapView::project(0, 0, 0), QPointF(128, 128));
    // Projected values are pixels, 256 to a tile. At zoom 16 the world is 65536 tiles wide, and
    // (9.7679 + 180) / 360 * 65536 is about 34546.2, hence column 34546.
    const QPointF douala = MapView::project(4.0511, 9.7679, 16);
    EXPECT_EQ(int(douala.x() / 256), 34546);
    EXPECT_EQ(int(douala.y() / 256), 32029);
    const auto [lat, lon] = MapView::unproject(douala, 16);
    EXPECT_NEAR(lat, 4.0511, 1e-9);
    EXPECT_NEAR(lon, 9.7679, 1e-9);

    MapView map;
    map.setTileTemplate(QStringLiteral("https://tiles.test/{z}/{x}/{y}.png"));
    EXPECT_EQ(map.tileUrl(16, 34546, 32029), QStringLiteral("https://tiles.test/16/34546/32029.png"));
    EXPECT_EQ(map.zoom(), 16);
    // Zoom is held between 8 and 19: 30 is cut down to 19 and 2 is raised to 8.
    map.setZoom(30);
    EXPECT_EQ(map.zoom(), 19);
    map.setZoom(2);
    EXPECT_EQ(map.zoom(), 8);
}
