// resourceHelper: layout files, the dependency and configuration tables, the
// kept textures, the monster and NPC sheets and the request serial.
#include "common/helpers/ResourceHelper.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <set>
#include <utility>

#include "common/Log.h"
#include "common/helpers/ResourceHelperDetail.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "native/json/JsonFull.h"

namespace {

using Table = std::map<std::string, std::vector<std::string>, std::less<>>;

// The module's whole state, so that reset can replace it in one assignment. An unset table means
// none was read, which is different from a table that was read and is empty.
struct State {
    std::optional<Table> dependencies;
    std::optional<Table> groups;
    std::map<std::string, engine::Texture2DPtr, std::less<>> retained;
    std::set<int> monsterIds;
    std::set<int> npcIds;
    resourceHelper::LoadHandle serial = 0;
};

State& state() {
    static State s;
    return s;
}

// Reads {"version": 1, "<member>": {"<name>": ["<text>", ...]}}; nothing
// (logged under `what`) when the file is not of that form.
std::optional<Table> readTable(const std::string& fullPath, const char* member, const char* what) {
    std::string error;
    auto parsed = native::readJsonFile(fullPath, &error);
    if (!parsed) {
        Log::logError(what, "cannot read the table:", error);
        return std::nullopt;
    }
    const auto& json = *parsed;
    if (!json.is_object() || !json.contains(member) || !json[member].is_object()) {
        Log::logError(what, fmt::format("the table has no \"{}\" object", member));
        return std::nullopt;
    }
    // The version may be absent; when present, it must be 1.
    if (json.contains("version") && json["version"] != 1) {
        Log::logError(what, "unknown version of the table");
        return std::nullopt;
    }
    // Filled locally and returned only once every entry has passed. One bad entry refuses the
    // whole file, so callers never store half a table.
    Table table;
    for (const auto& [name, list] : json[member].items()) {
        if (!list.is_array()) {
            Log::logError(what, "the entry is not a list:", name);
            return std::nullopt;
        }
        std::vector<std::string> texts;
        for (const auto& item : list) {
            if (!item.is_string()) {
                Log::logError(what, "a listed resource is not a text:", name);
                return std::nullopt;
            }
            texts.push_back(item.get<std::string>());
        }
        table.emplace(name, std::move(texts));
    }
    return table;
}

// Fills the id into the pattern, so 12 gives "frame/monster/12/0.plist", and skips sheets that are
// not loaded. The pattern needs fmt::runtime because it is a parameter, not a constant known at
// compile time.
void removeSheets(const std::set<int>& ids, const char* pattern) {
    auto& frames = engine::SpriteFrameCache::getInstance();
    for (int id : ids) {
        const std::string sheet = fmt::format(fmt::runtime(pattern), id);
        if (frames.isSpriteFramesWithFileLoaded(sheet)) frames.removeSpriteFramesFromFile(sheet);
    }
}

}  // namespace

namespace resourceHelper {

namespace detail {

// Increments before returning, so the first handle is 1 and 0 stays free to mean no request.
LoadHandle nextSerial() {
    return ++state().serial;
}

// Gives nothing both when no configuration was read and when the group is unknown; a group listed
// with no resources gives an empty list instead. The result is a copy, so reading a new
// configuration does not disturb it.
std::optional<std::vector<std::string>> findGroup(std::string_view group) {
    const auto& groups = state().groups;
    if (!groups) return std::nullopt;
    auto it = groups->find(group);
    if (it == groups->end()) return std::nullopt;
    return it->second;
}

}  // namespace detail

void init() {}

engine::LayoutResult loadCSB(std::string_view path, bool bWithTimeline, bool bCache) {
    engine::LayoutLoadOptions options;
    options.withTimeline = bWithTimeline;
    auto& loader = engine::LayoutLoader::instance();
    // Asked before the load, because afterwards it would no longer show who put the file in the
    // cache. A file that was already cached stays there even when bCache is false.
    const bool wasCached = loader.isCached(path);
    engine::LayoutResult result = loader.load(path, options);
    if (!bCache && !wasCached) loader.removeFromCache(path);
    return result;
}

bool loadDependency(const std::string& fullPath) {
    auto table = readTable(fullPath, "dependencies", "resourceHelper.loadDependency:");
    if (!table) return false;
    // Reached only after a complete read, so a failed one leaves the earlier table in use.
    state().dependencies = std::move(table);
    return true;
}

std::vector<std::string> dependenciesOf(std::string_view resource) {
    const auto& table = state().dependencies;
    if (!table) return {};
    auto it = table->find(resource);
    return it == table->end() ? std::vector<std::string>{} : it->second;
}

bool hasDependencyTable() {
    return state().dependencies.has_value();
}

bool loadResourceConfig(const std::string& fullPath) {
    auto table = readTable(fullPath, "groups", "resourceHelper.loadResourceConfig:");
    if (!table) return false;
    state().groups = std::move(table);
    return true;
}

std::vector<std::string> groupResources(std::string_view group) {
    // An unknown group and an empty one look the same here; findGroup tells them apart.
    return detail::findGroup(group).value_or(std::vector<std::string>{});
}

// Goes from users to what they use: frames refer to textures, so dropping unused frames first lets
// their textures count as unused in the last step.
void purgeCache() {
    engine::LayoutLoader::instance().purgeCache();
    engine::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
    engine::TextureCache::getInstance().removeUnusedTextures();
}

void retainTexture(std::string_view key) {
    auto& retained = state().retained;
    // Limits each key to one retain, matching the single release in fini.
    if (retained.find(key) != retained.end()) return;
    auto texture = engine::TextureCache::getInstance().getTextureForKey(key);
    if (!texture) return;
    texture->retain();
    retained.emplace(std::string(key), std::move(texture));
}

std::size_t retainedTextureCount() {
    return state().retained.size();
}

void addLoadedMonsterID(int modelId) {
    state().monsterIds.insert(modelId);
}

void addLoadedNPCID(int modelId) {
    state().npcIds.insert(modelId);
}

// The ids stay in their sets, so calling this again simply skips the sheets already dropped.
void removeAllMonsterAndNpc() {
    removeSheets(state().monsterIds, "frame/monster/{}/0.plist");
    removeSheets(state().npcIds, "frame/npc/{}/0.plist");
}

// Returns the live set, not a copy: later additions show through it, and clearLoadedIDs or reset
// invalidates iterators into it.
const std::set<int>& getLoadedMonsterIDs() {
    return state().monsterIds;
}

const std::set<int>& getLoadedNPCIDs() {
    return state().npcIds;
}

void clearLoadedIDs() {
    state().monsterIds.clear();
    state().npcIds.clear();
}

LoadHandle requestSerial() {
    return state().serial;
}

void fini() {
    Log::print("异步调用退出检查");
    // Moving the map out first leaves the state empty before any release runs, so a second call
    // finds nothing to release twice.
    auto retained = std::move(state().retained);
    state().retained.clear();
    for (auto& [key, texture] : retained) texture->release();
}

void reset() {
    // Must come before the state is replaced: assigning a new State would drop the map without the
    // release() that balances each retain().
    fini();
    detail::resetLoads();
    detail::resetDownloads();
    // The serial returns to 0 as well, so the next request gets handle 1 again. Handles kept from
    // before the reset can then equal new ones and must not be used.
    state() = State{};
}

}  // namespace resourceHelper
