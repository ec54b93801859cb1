/*
 * Loads the world's scenes from the scene tables and map files and answers questions of place
 * about them: map size, teleport on a tile, arrival point. The first lookup makes scenes() build
 * one constant map, which later calls share. The public functions go through worldScene, and
 * sceneBounds and arrivalPoint fall back to the village's values when it finds nothing. Teleports
 * are kept in tiles, while entry and arrival points are MapPoint values.
 */
#include "tools/devserver/DevScenes.h"

#include <cmath>
#include <map>
#include <memory>
#include <mutex>

#include "native/scene/MapFile.h"
#include "tools/devserver/DevTables.h"

namespace devserver {

namespace {

// The world's scenes: its field scenes and the cave.
constexpr int kWorldScenes[] = {kSceneId, 1002, kWoodSceneId, kCaveSceneId, kBaguaSceneId};

// Gives nothing when a table, the visual's map name or the map file cannot be had. A missing scene
// name or teleport list is tolerated and leaves that field empty.
std::optional<WorldScene> readScene(int id) {
    const auto table = readTable("res/data/config/scene/scene" + std::to_string(id) + ".json");
    const auto visuals = readTable("res/data/config/scene/scene_set.json");
    if (!table.is_object() || !visuals.is_object()) return std::nullopt;
    const auto visual = visuals.find(std::to_string(id));
    if (visual == visuals.end() || !visual->is_object()) return std::nullopt;
    const std::string mmap = visual->value("mmap", std::string());
    if (mmap.empty()) return std::nullopt;
    const auto read = native::MapFile::readFile(tablePath("res/map/" + mmap).string());
    if (!read) return std::nullopt;
    WorldScene scene;
    scene.id = id;
    scene.name = table.value("scencename", std::string());
    scene.grid = read.map->grid;
    if (const auto teleports = table.find("teleport"); teleports != table.end() && teleports->is_array()) {
        for (const auto& t : *teleports) {
            if (!t.is_object()) continue;
            scene.teleports.push_back(SceneTeleport{t.value("posx", 0), t.value("posy", 0), t.value("toSceneid", 0),
                                                    t.value("name", std::string())});
        }
    }
    // The village's entry point; elsewhere the centre of the first area,
    // else the table's dungeon point, else the map's centre.
    MapPoint entry = tileCentre(scene.grid.width() / 2, scene.grid.height() / 2);
    if (id == kSceneId) {
        entry = MapPoint{kSpawnX, kSpawnY};
    } else if (const auto area = table.find("area"); area != table.end() && area->is_array() && !area->empty() &&
                                                      area->front().contains("center")) {
        // An area with a center shuts out the dungeon point below: if that center is not a pair of
        // numbers, the entry stays at the map's centre.
        const auto& c = area->front().at("center");
        if (c.is_array() && c.size() == 2 && c[0].is_number() && c[1].is_number()) {
            entry = tileCentre(c[0].get<int>(), c[1].get<int>());
        }
    } else if (const auto point = table.find("toFubenPoint"); point != table.end() && point->is_object()) {
        entry = tileCentre(point->value("posx", 0), point->value("posy", 0));
    }
    scene.entry = entry;
    return scene;
}

const std::map<int, WorldScene>& scenes() {
    // Built once even if several threads arrive together, as the language guarantees for a local
    // static, and const afterwards. The pointers handed out by worldScene and teleportAt therefore
    // stay valid while the program runs.
    static const std::map<int, WorldScene> all = [] {
        std::map<int, WorldScene> out;
        for (const int id : kWorldScenes) {
            if (auto scene = readScene(id)) out.emplace(id, std::move(*scene));
        }
        return out;
    }();
    return all;
}

}  // namespace

const WorldScene* worldScene(int sceneId) {
    const auto& all = scenes();
    const auto it = all.find(sceneId);
    return it == all.end() ? nullptr : &it->second;
}

MapBounds sceneBounds(int sceneId) {
    const WorldScene* scene = worldScene(sceneId);
    if (!scene) return MapBounds{};
    return MapBounds{scene->grid.width(), scene->grid.height()};
}

// If two teleports share a tile, the one listed first in the table wins.
const SceneTeleport* teleportAt(int sceneId, int tileX, int tileY) {
    const WorldScene* scene = worldScene(sceneId);
    if (!scene) return nullptr;
    for (const auto& t : scene->teleports) {
        if (t.tileX == tileX && t.tileY == tileY) return &t;
    }
    return nullptr;
}

MapPoint arrivalPoint(int to, int from) {
    const WorldScene* scene = worldScene(to);
    if (!scene) return MapPoint{kSpawnX, kSpawnY};
    for (const auto& t : scene->teleports) {
        // A teleport within one scene is not a way back, so from == to ends at the entry point.
        if (t.toScene != from || from == to) continue;
        // Step from the teleport towards the map's centre onto walkable ground.
        const double cx = scene->grid.width() / 2.0;
        const double cy = scene->grid.height() / 2.0;
        const double dx = cx - t.tileX;
        const double dy = cy - t.tileY;
        const double length = std::hypot(dx, dy);
        // Tries the farthest step first. On a 100 x 100 map with the teleport at (10, 20), dx is
        // 40, dy 30 and length 50: four steps give (13.2, 22.4), tile (13, 22), and if that is
        // blocked three steps give tile (12, 22). A teleport exactly on the centre has length 0
        // and no direction, so the loop is skipped before it divides.
        for (int steps = kArrivalSteps; steps >= 1 && length > 0; --steps) {
            const int x = static_cast<int>(std::lround(t.tileX + dx / length * steps));
            const int y = static_cast<int>(std::lround(t.tileY + dy / length * steps));
            if (scene->walkable(x, y)) return tileCentre(x, y);
        }
    }
    return scene->entry;
}

}  // namespace devserver
