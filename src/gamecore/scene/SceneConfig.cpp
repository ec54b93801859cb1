/*
 * Answers lookups about scenes from JSON tables that are read on first use and then kept. Most
 * lookups go through getSceneConfig, which has readScene build a SceneTable and stores the result,
 * misses included, in the one static Tables. The row readers turn a JSON object into a struct or
 * refuse it, so a bad row is lost without losing its scene. Returned pointers and references lead
 * into this store: those to scene data last until reload(), and those to visuals must not be kept
 * across init() either. Dungeon texts are not stored here but asked of the FeatureAnswers port.
 */
#include "gamecore/scene/SceneConfig.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "common/Log.h"
#include "common/ResourcePaths.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"
#include "gamecore/entity/FeatureAnswers.h"

namespace {

constexpr const char* kOwner = "SceneConfig:";
constexpr std::size_t kRangeNumbers = 8;

// Declared ahead because the initializer in Tables names it before its body appears.
void parseVisuals(std::map<int, SceneVisual>& visuals, const nlohmann::json& file);

// A null pointer in `scenes` records a scene that was looked for and not found, so its file is not
// tried again until reload(). Each table sits in its own allocation, so adding scenes does not
// move those already handed out.
struct Tables {
    LazyTable<std::map<int, SceneVisual>> visuals =
        LazyTable<std::map<int, SceneVisual>>::object(SceneConfig::kVisualFile, kOwner, parseVisuals);
    // The scene tables are one file per scene, each read on the first lookup
    // of its scene; a scene without a file is an ordinary miss.
    // Every scene id asked for; nothing for a scene without a usable table.
    std::map<int, std::unique_ptr<SceneTable>> scenes;
    // The misses already logged.
    std::set<std::string> reported;
};

Tables& tables() {
    // Built on the first call, so lookups made while other statics are being initialised still
    // find it ready.
    static Tables t;
    return t;
}

// Logs the line only the first time the key comes.
template <typename... Args>
void reportOnce(const std::string& key, const Args&... args) {
    // insert() reports whether the key was new. Keys start with the kind of lookup, such as
    // "npcpos:" or "teleport:", so equal ids in different lookups do not silence each other.
    if (tables().reported.insert(key).second) Log::logWarn(args...);
}

// The whole numbers of a list member; nothing when it is absent, not a list
// or holds anything else.
std::optional<std::vector<int>> intList(const nlohmann::json& row, std::string_view key) {
    if (!row.is_object()) return std::nullopt;
    auto it = row.find(key);
    if (it == row.end() || !it->is_array()) return std::nullopt;
    std::vector<int> out;
    out.reserve(it->size());
    for (const auto& item : *it) {
        // tablefile reads members only: wrap the item as one.
        auto value = tablefile::int32(nlohmann::json{{"v", item}}, "v");
        // One bad item voids the list, because the numbers have meaning by position: [3, "x", 5]
        // must not become [3, 5]. An empty array, by contrast, gives an empty list and not
        // nothing.
        if (!value) return std::nullopt;
        out.push_back(*value);
    }
    return out;
}

std::optional<TilePos> tilePos(const nlohmann::json& row, std::string_view xKey, std::string_view yKey) {
    auto x = tablefile::int32(row, xKey);
    auto y = tablefile::int32(row, yKey);
    if (!x || !y) return std::nullopt;
    return TilePos{*x, *y};
}

// The rows of a list member, each given to `read`; a row it refuses is logged
// and left out. A member that is there but not a list is logged too.
template <typename Row, typename Read>
std::vector<Row> readRows(const nlohmann::json& table, int sceneId, std::string_view key, Read read) {
    std::vector<Row> rows;
    auto it = table.find(key);
    if (it == table.end()) return rows;
    if (!it->is_array()) {
        Log::logError(kOwner, "scene", sceneId, key, "is not a list; left out");
        return rows;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const auto& item = (*it)[i];
        // `read` is called for objects only, so the row readers need not check the kind of value
        // they get.
        std::optional<Row> row = item.is_object() ? read(item) : std::nullopt;
        if (!row) {
            // Rows are counted from 1 in the log, so the first element of the array is row 1.
            Log::logError(kOwner, "scene", sceneId, key, "row", i + 1, "is incomplete; left out");
            continue;
        }
        rows.push_back(std::move(*row));
    }
    return rows;
}

std::optional<SceneNpc> readNpc(const nlohmann::json& row) {
    auto id = tablefile::int32(row, "id");
    auto pos = tilePos(row, "posx", "posy");
    if (!id || !pos) return std::nullopt;
    // Id and position are required, while a missing name becomes an empty string.
    return SceneNpc{*id, tablefile::text(row, "name").value_or(""), *pos};
}

std::optional<SceneTeleport> readTeleport(const nlohmann::json& row) {
    auto to = tablefile::int32(row, "toSceneid");
    auto pos = tilePos(row, "posx", "posy");
    if (!to || !pos) return std::nullopt;
    return SceneTeleport{*to, *pos, tablefile::text(row, "name").value_or("")};
}

// Only a missing id refuses an area. One with a bad range is kept with `range` empty, so it holds
// its place in the list, and getMapSize and isSafeArea test for the range themselves.
std::optional<SceneArea> readArea(const nlohmann::json& row, int sceneId) {
    auto id = tablefile::int32(row, "id");
    if (!id) return std::nullopt;
    SceneArea area;
    area.id = *id;
    auto range = intList(row, "range");
    // Numbers beyond the eighth are ignored: a list of ten gives its first eight. The size check
    // is what allows copy_n to read that many.
    if (range && range->size() >= kRangeNumbers) {
        std::array<int, 8> corners{};
        std::copy_n(range->begin(), kRangeNumbers, corners.begin());
        area.range = corners;
    } else {
        Log::logError(kOwner, "scene", sceneId, "area", *id, "has a short range",
                      range ? range->size() : std::size_t{0}, "of 8 numbers; it is no safe area");
    }
    // A missing or short center leaves the field empty without a log line.
    if (auto center = intList(row, "center"); center && center->size() >= 2) {
        area.center = TilePos{(*center)[0], (*center)[1]};
    }
    if (auto it = row.find("attri"); it != row.end() && it->is_array()) {
        for (const auto& attri : *it) {
            auto type = tablefile::int32(attri, "type");
            if (!type) continue;
            // An attribute without a usable value list is kept with an empty one, which
            // isSafeArea() does not count.
            area.attri.push_back(SceneAreaAttri{*type, intList(attri, "value").value_or(std::vector<int>{})});
        }
    }
    return area;
}

std::optional<SceneRefresh> readRefresh(const nlohmann::json& row) {
    auto id = tablefile::int32(row, "entityid");
    auto x1 = tablefile::int32(row, "mapx1");
    auto y1 = tablefile::int32(row, "mapy1");
    auto x2 = tablefile::int32(row, "mapx2");
    auto y2 = tablefile::int32(row, "mapy2");
    // All four coordinates are needed because getMonsterPos averages them in pairs. Their order is
    // not checked, since the middle is the same either way.
    if (!id || !x1 || !y1 || !x2 || !y2) return std::nullopt;
    return SceneRefresh{*id, *x1, *y1, *x2, *y2};
}

std::optional<SceneSection> readSection(const nlohmann::json& row) {
    auto left = tablefile::int32(row, "left");
    auto right = tablefile::int32(row, "right");
    // Equal columns pass, as both ends belong to the section: left 5 and right 5 is one column
    // wide.
    if (!left || !right || *right < *left) return std::nullopt;
    return SceneSection{*left, *right};
}

std::unique_ptr<SceneTable> readScene(int sceneId) {
    const auto relative = SceneConfig::sceneTablePath(sceneId);
    if (!relative) return nullptr;
    // A scene without a table is an ordinary miss: only the lookup's line.
    const auto full = ResourcePaths::resolve(*relative);
    // With an error_code, exists() does not throw on a file system error but returns false, which
    // then counts as no file.
    std::error_code error;
    if (!full || !std::filesystem::exists(*full, error)) return nullptr;
    auto json = tablefile::readObject(*relative, kOwner);
    if (!json) return nullptr;

    auto scene = std::make_unique<SceneTable>();
    scene->scenceid = tablefile::int32(*json, "scenceid").value_or(sceneId);
    // The id in the file name wins, since the table is stored and looked up under it. A table that
    // names no scene takes the requested id without a warning.
    if (scene->scenceid != sceneId) {
        Log::logWarn(kOwner, *relative, "names scene", scene->scenceid, "; kept as scene", sceneId);
        scene->scenceid = sceneId;
    }
    scene->scencename = tablefile::text(*json, "scencename").value_or("");
    scene->level = tablefile::int32(*json, "level").value_or(0);
    scene->minScene = tablefile::int32(*json, "minScene").value_or(0);
    scene->npc = readRows<SceneNpc>(*json, sceneId, "npc", readNpc);
    scene->teleport = readRows<SceneTeleport>(*json, sceneId, "teleport", readTeleport);
    scene->area =
        readRows<SceneArea>(*json, sceneId, "area", [sceneId](const nlohmann::json& row) { return readArea(row, sceneId); });
    scene->refresh = readRows<SceneRefresh>(*json, sceneId, "refresh", readRefresh);
    scene->section = readRows<SceneSection>(*json, sceneId, "section", readSection);
    // A scene without this member is ordinary and not logged; only a member that is there but
    // incomplete is.
    if (auto it = json->find("toFubenPoint"); it != json->end()) {
        scene->toFubenPoint = tilePos(*it, "posx", "posy");
        if (!scene->toFubenPoint) Log::logError(kOwner, "scene", sceneId, "toFubenPoint has no posx or posy");
    }
    return scene;
}

void parseVisuals(std::map<int, SceneVisual>& visuals, const nlohmann::json& file) {
    for (const auto& [key, row] : file.items()) {
        auto id = tablefile::parseKey(key);
        auto mmap = tablefile::text(row, "mmap");
        if (!id || !mmap || mmap->empty()) {
            Log::logError(kOwner, "scene_set row", key, "has no scene id or no mmap; left out");
            continue;
        }
        // mmap is the one required text, while layer falls back to 0 and url to an empty string.
        // If two keys parse to the same id, the later row replaces the earlier.
        visuals[*id] = SceneVisual{*id, *mmap, tablefile::int32(row, "layer").value_or(0),
                                     tablefile::text(row, "url").value_or("")};
    }
}

// getNpcs returns a reference, so a missing scene needs an empty list that outlives the call; a
// temporary would dangle.
const std::vector<SceneNpc>& noNpcs() {
    static const std::vector<SceneNpc> none;
    return none;
}

const std::vector<SceneTeleport>& noTeleports() {
    static const std::vector<SceneTeleport> none;
    return none;
}

}  // namespace

// One attribute of type kSafeAreaType whose first value is 0 is enough: [0, 5] counts, [5] and []
// do not. An area without a range is refused first, and getSafeAreaRanges relies on that.
bool SceneArea::isSafeArea() const {
    if (!range) return false;
    for (const auto& a : attri) {
        if (a.type == kSafeAreaType && !a.value.empty() && a.value.front() == 0) return true;
    }
    return false;
}

std::optional<std::string> SceneConfig::sceneTablePath(int sceneId) {
    // Ids start at 1. Scene 7 gives res/data/config/scene/scene7.json, and 0 or a negative id
    // gives no path, which readScene treats as a miss.
    if (sceneId <= 0) return std::nullopt;
    return fmt::format("res/data/config/scene/scene{}.json", sceneId);
}

void SceneConfig::init() {
    // Read again at the next lookup.
    tables().visuals.reset();
}

const SceneVisual* SceneConfig::getSceneVisualBySceneID(int sceneId) {
    const auto& visuals = tables().visuals.get();
    if (auto it = visuals.find(sceneId); it != visuals.end()) return &it->second;
    // The id is part of the key, so each missing scene gets its own line once.
    reportOnce(fmt::format("visual:{}", sceneId), kOwner, "no scene visual row for scene", sceneId);
    return nullptr;
}

const SceneTable* SceneConfig::getSceneConfig(int sceneId) {
    auto& t = tables();
    auto it = t.scenes.find(sceneId);
    // Looked up before emplacing because the argument readScene(sceneId) is evaluated in any case:
    // emplace alone would read the file again at each lookup.
    if (it == t.scenes.end()) it = t.scenes.emplace(sceneId, readScene(sceneId)).first;
    if (!it->second) {
        reportOnce(fmt::format("scene:{}", sceneId), fmt::format("scene config can't find!!! sceneId = {}", sceneId));
    }
    return it->second.get();
}

std::optional<std::string> SceneConfig::getSceneName(int sceneId) {
    const SceneTable* scene = getSceneConfig(sceneId);
    if (!scene) return std::nullopt;
    // An empty string means a table without a name; no value means no table.
    return scene->scencename;
}

const std::vector<SceneNpc>& SceneConfig::getNpcs(int sceneId) {
    const SceneTable* scene = getSceneConfig(sceneId);
    return scene ? scene->npc : noNpcs();
}

const std::vector<SceneTeleport>& SceneConfig::getTeleport(int sceneId) {
    const SceneTable* scene = getSceneConfig(sceneId);
    return scene ? scene->teleport : noTeleports();
}

const SceneNpc* SceneConfig::getNpcConfig(int sceneId, int npcId) {
    for (const auto& npc : getNpcs(sceneId)) {
        // With duplicate ids the first row wins.
        if (npc.id == npcId) return &npc;
    }
    return nullptr;
}

std::optional<TilePos> SceneConfig::getNpcPos(int sceneId, int npcId) {
    if (const SceneNpc* npc = getNpcConfig(sceneId, npcId)) return npc->pos;
    // getNpcConfig itself does not report a missing NPC, so the position lookup does. For a scene
    // without a table this line comes on top of the one from getSceneConfig.
    reportOnce(fmt::format("npcpos:{}:{}", sceneId, npcId), "SceneConfig:getNpcPos: can not get NpcPos,", sceneId,
               npcId);
    return std::nullopt;
}

std::optional<std::string> SceneConfig::getNpcName(int sceneId, int npcId) {
    if (const SceneNpc* npc = getNpcConfig(sceneId, npcId)) return npc->name;
    return std::nullopt;
}

std::optional<TilePos> SceneConfig::getTeleportPos(int sceneId, int targetSceneId) {
    for (const auto& teleport : getTeleport(sceneId)) {
        // When several teleports lead to the same scene, the first in the table is used.
        if (teleport.toSceneid == targetSceneId) return teleport.pos;
    }
    reportOnce(fmt::format("teleport:{}:{}", sceneId, targetSceneId),
               "SceneConfig:getTeleportPos  error,can not find teleteport", sceneId, targetSceneId);
    return std::nullopt;
}

std::optional<TilePos> SceneConfig::getToFubenPoint(int sceneId) {
    const SceneTable* scene = getSceneConfig(sceneId);
    if (!scene) return std::nullopt;
    // Empty both for a scene without a table and for a table without a usable point.
    return scene->toFubenPoint;
}

std::optional<engine::Vec2> SceneConfig::getMonsterPos(int sceneId, int monsterId) {
    if (const SceneTable* scene = getSceneConfig(sceneId)) {
        for (const auto& box : scene->refresh) {
            if (box.entityid != monsterId) continue;
            // The middle of the first box with this id. Dividing as float keeps halves: mapx1 10
            // and mapx2 15 give 12.5. No tile size is applied, so the result stays in the table's
            // units.
            return engine::Vec2{static_cast<float>(box.mapx1 + box.mapx2) / 2.0f,
                                static_cast<float>(box.mapy1 + box.mapy2) / 2.0f};
        }
    }
    reportOnce(fmt::format("monsterpos:{}:{}", sceneId, monsterId), "SceneConfig:getMonsterPos: can not get MonsterPos,",
               sceneId, monsterId);
    return std::nullopt;
}

const SceneSection* SceneConfig::getSceneSectionInfo(int sceneId, int sectionId) {
    const SceneTable* scene = getSceneConfig(sceneId);
    if (!scene) return nullptr;
    // sectionId is an index from 0 into the kept rows, so with three sections 2 is the last valid
    // one and 3 is reported.
    if (sectionId < 0 || static_cast<std::size_t>(sectionId) >= scene->section.size()) {
        reportOnce(fmt::format("section:{}:{}", sceneId, sectionId), kOwner, "scene", sceneId, "has no section",
                   sectionId);
        return nullptr;
    }
    return &scene->section[static_cast<std::size_t>(sectionId)];
}

// Takes the first area as the whole map and measures from its first point to its third. A range of
// {0, 0, 100, 0, 100, 20, 0, 20} is 100 by 20 tiles, each count then multiplied by the tile's
// width or height.
std::optional<engine::Size> SceneConfig::getMapSize(int sceneId) {
    const SceneTable* scene = getSceneConfig(sceneId);
    if (!scene || scene->area.empty() || !scene->area.front().range) return std::nullopt;
    const auto& r = *scene->area.front().range;
    return engine::Size{static_cast<float>((r[4] - r[0]) * LOGIC_TILE_WIDTH),
                        static_cast<float>((r[5] - r[1]) * LOGIC_TILE_HEIGHT)};
}

std::vector<std::array<int, 8>> SceneConfig::getSafeAreaRanges(int sceneId) {
    std::vector<std::array<int, 8>> ranges;
    if (const SceneTable* scene = getSceneConfig(sceneId)) {
        for (const auto& area : scene->area) {
            // range can be dereferenced here because isSafeArea() is false for an area without
            // one.
            if (area.isSafeArea()) ranges.push_back(*area.range);
        }
    }
    return ranges;
}

std::optional<std::string> SceneConfig::getFuBenName(int fbId) {
    const auto* answers = FeatureAnswers::port.get();
    // Without a port the answer is simply empty, the same as for a text the port does not have.
    return answers ? answers->dungeonName(fbId) : std::nullopt;
}

std::optional<std::string> SceneConfig::getFuBenDesc(int fbId) {
    const auto* answers = FeatureAnswers::port.get();
    return answers ? answers->dungeonDesc(fbId) : std::nullopt;
}

void SceneConfig::reload() {
    // Drops the visuals, the scenes, the remembered misses and the record of logged lines
    // together, so a file added since is found and a lasting miss is logged anew. The old
    // SceneTable objects are destroyed, so pointers and references taken earlier must be fetched
    // again.
    tables() = Tables{};
}
