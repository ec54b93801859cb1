// The field scenes and the cave of the development world, as the client's
// tables and maps draw them: the village 青石村 (scene 1001), the valley
// 落霞谷 (1002, drawn from the village's map), the wolf wood 苍狼林 (1005,
// through the village's east gate) and the cave 镇妖洞 (521, the story
// dungeon 26 of the main line).
//
// For each: its name and teleports (the scene table's, res/data/config/
// scene/scene<id>.json), the walkable tiles of its map (the scene visual
// table's map file under res/map/) and the point where a hero arrives from
// elsewhere. A teleport leads to the point next to the teleport of the
// other scene that leads back (kArrivalSteps tiles towards the map's centre,
// on walkable ground), else to the scene's entry point; the village's
// "回城点" leads to the village's entry point. The bagua realm (1024) has a
// map of its own (res/map/make_bagua_map.py), larger than the village's.
//
// The scenes are read once, on first use; a scene whose table or map cannot
// be read is not one of the world's (worldScene gives nothing).
//
// Test and development tooling only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "native/scene/MapData.h"
#include "tools/devserver/DevScene.h"

namespace devserver {

inline constexpr int kWoodSceneId = 1005;
inline constexpr int kCaveSceneId = 521;
inline constexpr int kBaguaSceneId = 1024;
// Tiles between a teleport and where a hero arrives by the teleport back.
inline constexpr int kArrivalSteps = 4;

struct SceneTeleport {
    int tileX = 0;
    int tileY = 0;
    int toScene = 0;
    std::string name;
};

struct WorldScene {
    int id = 0;
    std::string name;
    native::MapGrid grid;
    // Where a hero arrives when nothing else says where.
    MapPoint entry;
    std::vector<SceneTeleport> teleports;

    bool walkable(int x, int y) const { return grid.canMove(x, y); }
};

// The scene, or nothing for a scene that is not one of the world's.
const WorldScene* worldScene(int sceneId);
// The size of a scene's map in tiles: its own map's for a scene of the
// world, the village's (kMapTilesX x kMapTilesY) for any other (the
// scenes drawn on the village's map).
struct MapBounds {
    int tilesX = kMapTilesX;
    int tilesY = kMapTilesY;
    bool holdsTile(int x, int y) const { return x >= 0 && y >= 0 && x < tilesX && y < tilesY; }
    bool holds(MapPoint p) const {
        return p.x >= 0 && p.y >= 0 && p.x < tilesX * kTilePixels && p.y < tilesY * kTilePixels;
    }
};
MapBounds sceneBounds(int sceneId);
// The teleport of the scene on that tile, or nothing.
const SceneTeleport* teleportAt(int sceneId, int tileX, int tileY);
// Where a hero lands in scene `to` coming by a teleport of scene `from`.
MapPoint arrivalPoint(int to, int from);

}  // namespace devserver
