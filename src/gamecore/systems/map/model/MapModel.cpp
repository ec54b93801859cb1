/*
 * Turns the map configuration into picture paths and ratios, places scene marks in map pixels and
 * keeps the server line the client is on. Both picture lookups first resolve the scene to a
 * resource id, so scenes that share a picture share its ratio too. Asking for another line only
 * sends a packet; the stored line moves when the confirmation reaches onLineSwitched, which also
 * passes it on to the map window and the mini map.
 */
#include "gamecore/systems/map/model/MapModel.h"

#include <fmt/format.h>

#include <map>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/main/view/MiniMap.h"
#include "gamecore/systems/map/view/MapWin.h"

namespace {
constexpr const char* kOwner = "MapModel:";
constexpr float kTile = static_cast<float>(SceneConfig::LOGIC_TILE_WIDTH);
constexpr float kHalfTile = kTile / 2.0f;
}  // namespace

namespace {

// The map configuration: the scenes sharing another map's picture and the
// ratio of each resource id.
struct MapTable {
    std::map<int, int> resConfig;
    std::map<int, double> rates;
};

// An entry that cannot be used is logged and skipped, so one bad row does not cost the others.
void parseMapTable(MapTable& out, const nlohmann::json& table) {
    for (const auto& [key, row] : table.items()) {
        if (key == "resConfig") {
            if (!row.is_object()) {
                Log::logError(kOwner, "resConfig is not an object");
                continue;
            }
            for (const auto& [scene, res] : row.items()) {
                auto sceneId = tablefile::parseKey(scene);
                if (sceneId && res.is_number_integer()) {
                    out.resConfig[*sceneId] = res.get<int>();
                } else {
                    Log::logError(kOwner, "resConfig row cannot be used:", scene);
                }
            }
            // Without this the key would fall through to the ratio branch and be logged as an
            // unusable row.
            continue;
        }
        auto resId = tablefile::parseKey(key);
        // The order matters: the row must be known to be an array of at least three before its
        // elements are read, and the zero test keeps the division below defined. The second number
        // is not checked because it is not used. A row [300, 5, 100] gives the ratio 3.0.
        const bool usable = resId && row.is_array() && row.size() >= 3 && row[0].is_number() && row[2].is_number() &&
                            row[2].get<double>() != 0.0;
        if (!usable) {
            Log::logError(kOwner, "map row cannot be used:", key);
            continue;
        }
        out.rates[*resId] = row[0].get<double>() / row[2].get<double>();
    }
}

LazyTable<MapTable>& mapTable() {
    static auto t = LazyTable<MapTable>::object(MapModel::kConfigFile, kOwner, parseMapTable);
    return t;
}

// The resource id whose picture the scene shows.
int resourceOf(int sceneId) {
    const auto& res = mapTable().get().resConfig;
    auto it = res.find(sceneId);
    // Only one step is followed: with 101 mapped to 100 and 100 mapped to 99, scene 101 resolves
    // to 100.
    return it != res.end() ? it->second : sceneId;
}

}  // namespace

std::optional<double> MapModel::getRate(int sceneId) {
    const auto& rates = mapTable().get().rates;
    auto rate = rates.find(resourceOf(sceneId));
    if (rate == rates.end()) return std::nullopt;
    return rate->second;
}

std::string MapModel::getMapResPath(int sceneId) { return fmt::format("nopack/maps/{}.png", resourceOf(sceneId)); }

void MapModel::reset() {
    // The state is replaced directly and not through setCurrentLine, so no view is refreshed here.
    state_ = State{};
    mapTable().reset();
}

const std::vector<SceneNpc>* MapModel::getNPCConfig(int sceneId) const {
    const SceneTable* table = SceneConfig::getSceneConfig(sceneId);
    return table ? &table->npc : nullptr;
}

const std::vector<SceneRefresh>* MapModel::getMonsterConfig(int sceneId) const {
    const SceneTable* table = SceneConfig::getSceneConfig(sceneId);
    return table ? &table->refresh : nullptr;
}

std::optional<engine::Vec2> MapModel::getMonsterPos(int sceneId, int monsterId) const {
    return SceneConfig::getMonsterPos(sceneId, monsterId);
}

engine::Vec2 MapModel::areaCentre(const SceneRefresh& area) {
    // Halving as a float keeps the half of an odd span: mapx1 10 and mapx2 13 give 11.5.
    return {static_cast<float>(area.mapx1) + static_cast<float>(area.mapx2 - area.mapx1) / 2.0f,
            static_cast<float>(area.mapy1) + static_cast<float>(area.mapy2 - area.mapy1) / 2.0f};
}

// Area and NPC marks stand half a tile right of the tile's left edge and half
// a tile above its top edge; teleport signs half a tile left and below.
engine::Vec2 MapModel::npcMarkPixel(float tileX, float tileY) {
    // Tile (2, 3) gives 2.5 tiles across and 2.5 tiles down.
    return {tileX * kTile + kHalfTile, tileY * kTile - kHalfTile};
}

engine::Vec2 MapModel::teleportMarkPixel(float tileX, float tileY) {
    // The signs are the reverse of npcMarkPixel: tile (2, 3) gives 1.5 tiles across and 3.5 down.
    return {tileX * kTile - kHalfTile, tileY * kTile + kHalfTile};
}

void MapModel::setCurrentLine(int line) {
    state_.currentLine = line;
    MapWin::updateLineText(line);
    MiniMap::updateLine(line);
}

int MapModel::getMaxLines() const {
    if (state_.maxLines) return *state_.maxLines;
    const SceneTable* table = SceneConfig::getSceneConfig(SceneManager::instance().get_cur_scene());
    return table ? table->minScene : 0;
}

void MapModel::requestChangeGameServerLine(int sceneId, int line, int tileX, int tileY) const {
    PacketDispatcher::send_protocol(kSys, kSwitchLine, {Value(sceneId), Value(line), Value(tileX), Value(tileY)});
}

void MapModel::registerProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, kLineSwitched, [](const ProtocolArgs& a) {
        MapModel::instance().onLineSwitched(a.asInt(0), a.asInt(1));
    });
}

void MapModel::onLineSwitched(int current, int maximum) {
    setCurrentLine(current);
    setMaxLines(maximum);
    ChatModel::instance().showText(fmt::format("切换线路为{}线", current));
}
