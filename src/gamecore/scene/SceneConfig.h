// The map data of the world, read-only: the size of a logic tile, the visual
// record of each scene (which map file the native map scene loads), the
// per-scene tables (NPCs, teleports, areas, monster refresh boxes, camera
// sections, the dungeon entrance point, the level needed, the name) and the
// dungeon names of the dungeon table.
//
// Files, all JSON data:
// - the scene visual table "res/data/config/scene/scene_set.json": an object
//   keyed by the scene id, each row {mmap, layer, url}; read at the first
//   lookup after init() (which each scene manager start runs);
// - one scene table per scene, "res/data/config/scene/scene<id>.json" (the id
//   written as a decimal integer, so no outside text ever enters the path),
//   read at the first lookup of that id and kept for the rest of the run; a
//   scene without a table is remembered too, so its file is tried once.
//
// Positions in the tables are logic tiles (32 x 32 map pixels, row 0 at the
// top). Rows that cannot be used (a field missing or of the wrong kind) are
// left out with a log line naming the scene and the list, so one bad row never
// hides the rest of the table. An area whose `range` has fewer than eight
// numbers keeps its row without a range (logged): it is never a safe area and
// gives no map size.
//
// A lookup that finds nothing logs its line once (per scene and row asked
// for) and answers with nothing; callers check.
//
// Game thread only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/utils/MapTile.h"
#include "engine/base/Types.h"

// The visual record of a scene: what the native map scene is given.
struct SceneVisual {
    int id = 0;
    std::string mmap;
    int layer = 0;
    std::string url;
};

struct SceneNpc {
    int id = 0;
    std::string name;
    TilePos pos;
};

struct SceneTeleport {
    int toSceneid = 0;
    TilePos pos;
    std::string name;
};

struct SceneAreaAttri {
    int type = 0;
    std::vector<int> value;
};

struct SceneArea {
    // The type of attribute that marks a safe area, with first value 0.
    static constexpr int kSafeAreaType = 50;

    int id = 0;
    // The corners top-left, top-right, bottom-right, bottom-left as x, y
    // pairs; nothing when the table's range was short.
    std::optional<std::array<int, 8>> range;
    std::optional<TilePos> center;
    std::vector<SceneAreaAttri> attri;

    // An attribute of type 50 whose first value is 0, and a full range.
    bool isSafeArea() const;
};

struct SceneRefresh {
    int entityid = 0;
    int mapx1 = 0;
    int mapy1 = 0;
    int mapx2 = 0;
    int mapy2 = 0;
};

// A stretch of the map the camera may be kept in: the leftmost and the
// rightmost tile column, both included.
struct SceneSection {
    int left = 0;
    int right = 0;
};

// One scene table, the fields the client reads.
struct SceneTable {
    int scenceid = 0;
    std::string scencename;
    int level = 0;
    int minScene = 0;
    std::vector<SceneNpc> npc;
    std::vector<SceneTeleport> teleport;
    std::vector<SceneArea> area;
    std::vector<SceneRefresh> refresh;
    std::vector<SceneSection> section;
    std::optional<TilePos> toFubenPoint;
};

class SceneConfig {
public:
    SceneConfig() = delete;

    // A logic tile of the server's map grid, in map pixels.
    static constexpr int LOGIC_TILE_WIDTH = maptile::kWidth;
    static constexpr int LOGIC_TILE_HEIGHT = maptile::kHeight;

    static constexpr const char* kVisualFile = "res/data/config/scene/scene_set.json";
    // The path of a scene's table; nothing for an id that is not positive.
    static std::optional<std::string> sceneTablePath(int sceneId);

    // The scene visual table is read again at its next lookup.
    static void init();
    static const SceneVisual* getSceneVisualBySceneID(int sceneId);

    // The scene's table, read at the first call for the id; nothing (logged
    // "scene config can't find!!! sceneId = <id>" once) when there is none.
    // The pointer stays valid until reload().
    static const SceneTable* getSceneConfig(int sceneId);
    static std::optional<std::string> getSceneName(int sceneId);
    // Empty without a table.
    static const std::vector<SceneNpc>& getNpcs(int sceneId);
    static const std::vector<SceneTeleport>& getTeleport(int sceneId);
    // The first NPC row of the id.
    static std::optional<TilePos> getNpcPos(int sceneId, int npcId);
    static const SceneNpc* getNpcConfig(int sceneId, int npcId);
    static std::optional<std::string> getNpcName(int sceneId, int npcId);
    // The first teleport to the target scene.
    static std::optional<TilePos> getTeleportPos(int sceneId, int targetSceneId);
    // The dungeon entrance point.
    static std::optional<TilePos> getToFubenPoint(int sceneId);
    static std::optional<TilePos> getToFubenPointPos(int sceneId) { return getToFubenPoint(sceneId); }
    // The centre of the first refresh box of the monster, in tiles (fractions kept).
    static std::optional<engine::Vec2> getMonsterPos(int sceneId, int monsterId);
    // The section of the id, counted from 0.
    static const SceneSection* getSceneSectionInfo(int sceneId, int sectionId);
    // The size in map pixels spanned by the first area: (x3 - x1) x 32 by (y3 - y1) x 32.
    static std::optional<engine::Size> getMapSize(int sceneId);
    // The ranges of the scene's safe areas, in table order.
    static std::vector<std::array<int, 8>> getSafeAreaRanges(int sceneId);

    // From the dungeon table: `fbname`, `fbDesc` of the first row of the id.
    static std::optional<std::string> getFuBenName(int fbId);
    static std::optional<std::string> getFuBenDesc(int fbId);

    // Forgets every table read and which misses were logged.
    static void reload();
};
