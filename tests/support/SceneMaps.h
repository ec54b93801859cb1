// Small maps built in memory for the tests that need walkable, blocked or
// shield tiles: they are shown in the shared map scene, which is the one the
// scene manager holds, so can_move, is_shield and the map's size follow them.
#pragma once

#include <cstdint>

#include "gamecore/scene/XGameScene.h"
#include "native/scene/MapData.h"

namespace testsupport {

// A map of columns x rows logic tiles, every tile with the flags.
inline native::MapData plainMap(int columns, int rows, std::uint8_t flags = native::MapGrid::kWalkable) {
    native::MapData map;
    map.grid = native::MapGrid(columns, rows, flags);
    return map;
}

// Shows the map in the shared map scene (replacing the one shown).
inline bool showMap(const native::MapData& map) {
    return XGameScene::sharedScene()->initWithMapData(map);
}

// Leaves the shown map: no tile is walkable, the map size is 0 x 0.
inline void leaveMap() {
    XGameScene::sharedScene()->leaveMap();
}

}  // namespace testsupport
