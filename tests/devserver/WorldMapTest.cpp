// The development world against the shipped map of scene 1001: the sizes,
// the entry point and the transport point the server uses lie where the map
// has them, and a walk the client's path search finds over the map is
// believed by the server leg by leg.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "native/scene/MapFile.h"
#include "native/scene/SceneHelper.h"
#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevJumps.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;

// The tests run in the source folder.
constexpr const char* kMapPath = "res/map/1001.mmap";

constexpr float centre(int tile) {
    return static_cast<float>(tile * 32 + 16);
}

class WorldMap : public WorldTest {
protected:
    void SetUp() override {
        auto read = native::MapFile::readFile(kMapPath);
        ASSERT_TRUE(read) << read.error;
        map = std::move(*read.map);
    }
    native::MapData map;
};

TEST_F(WorldMap, TheServersNumbersAreThoseOfTheShippedMap) {
    EXPECT_EQ(map.grid.width(), devserver::kMapTilesX);
    EXPECT_EQ(map.grid.height(), devserver::kMapTilesY);
    EXPECT_EQ(map.widthInPixels(), devserver::kMapWidth);
    EXPECT_EQ(map.heightInPixels(), devserver::kMapHeight);

    // The entry point (1040, 784) is tile (32, 24); it and every tile within
    // 6 tiles of it (straight-line distance; the house's corner at (36, 30)
    // is 7.2 away) are walkable, so a new hero stands on open ground.
    const int ex = devserver::kSpawnX / devserver::kTilePixels;
    const int ey = devserver::kSpawnY / devserver::kTilePixels;
    EXPECT_EQ(ex, 32);
    EXPECT_EQ(ey, 24);
    for (int y = ey - 6; y <= ey + 6; ++y) {
        for (int x = ex - 6; x <= ex + 6; ++x) {
            if ((x - ex) * (x - ex) + (y - ey) * (y - ey) > 36) continue;
            EXPECT_TRUE(map.grid.canMove(x, y)) << "tile " << x << ", " << y;
        }
    }

    // The transport point the server answers is the map's portal "回城点",
    // on a walkable tile.
    EXPECT_TRUE(map.grid.canMove(devserver::kTransportTileX, devserver::kTransportTileY));
    bool portal = false;
    for (const auto& layer : map.objectLayers) {
        for (const auto& o : layer.objects) {
            if (o.data2 == "回城点" && o.x / 32 == devserver::kTransportTileX && o.y / 32 == devserver::kTransportTileY) {
                portal = true;
            }
        }
    }
    EXPECT_TRUE(portal) << "no object named 回城点 on tile (58, 40)";

    // The world's jump points are the map's, box and landing alike.
    const auto points = native::SceneHelper::jumpPoints(map);
    ASSERT_EQ(points.size(), devserver::kJumpPoints.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& p = points[i];
        const auto& d = devserver::kJumpPoints[i];
        EXPECT_EQ((std::array{p.left, p.top, p.right, p.bottom, p.landX, p.landY}),
                  (std::array{d.left, d.top, d.right, d.bottom, d.landX, d.landY}));
        EXPECT_TRUE(map.grid.canMove(d.left, d.top)) << "the box is walkable";
        EXPECT_TRUE(map.grid.canMove(d.landX, d.landY)) << "the landing is walkable";
    }
}

// The client walks the path its search finds from the entry point to the
// transport point, reporting each leg from where it stands to the next
// waypoint; the server corrects none of them, and the hero standing by the
// portal is taken back to the entry point.
TEST_F(WorldMap, AWalkAlongTheClientsPathIsBelievedToTheTransportPoint) {
    logIn("dev01");
    const std::int32_t roleId = create("青云子").first;
    const Frames entry = send(255, 5, Body().i32(roleId).str("corvel"));
    ASSERT_EQ(ids(entry).at(2), (std::pair<int, int>{0, 13}));
    ASSERT_EQ(ids(entry).at(3), (std::pair<int, int>{0, 3})) << "the scene first, then the hero";

    const auto path = native::SceneHelper::MapFindPath(map, devserver::kSpawnX, devserver::kSpawnY,
                                                       centre(devserver::kTransportTileX),
                                                       centre(devserver::kTransportTileY));
    ASSERT_TRUE(path.has_value());
    ASSERT_GE(path->size(), 4u) << "the house and the pond are in the way: the path turns";
    int x = devserver::kSpawnX;
    int y = devserver::kSpawnY;
    for (std::size_t i = 0; i + 1 < path->size(); i += 2) {
        const int nx = static_cast<int>(std::lround((*path)[i]));
        const int ny = static_cast<int>(std::lround((*path)[i + 1]));
        EXPECT_TRUE(send(1, 1, Body().i32(x).i32(y).i32(nx).i32(ny)).empty())
            << "leg " << x << ", " << y << " -> " << nx << ", " << ny;
        x = nx;
        y = ny;
    }
    EXPECT_TRUE(send(1, 1, Body().i32(x).i32(y).i32(x).i32(y)).empty()) << "the stop at the end";
    const auto place = world.heroPlace(roleId);
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(*place, (devserver::MapPoint{centre(58), centre(40)}));

    const Frames back = send(1, 2, Body().u16(58).u16(40).u8(255));
    ASSERT_EQ(ids(back), withCreatures({{0, 13}}));
    EXPECT_EQ(world.heroPlace(roleId), (devserver::MapPoint{1040, 784}));
}

}  // namespace
}  // namespace devservertest
