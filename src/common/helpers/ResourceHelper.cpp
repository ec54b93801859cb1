#include "common/helpers/ResourceHelper.h"

#include <map>
#include <optional>
#include <utility>

#include "common/Log.h"
#include "engine/render/Texture2D.h"
#include "native/json/JsonFull.h"

namespace {

struct State {
    std::optional<std::map<std::string, std::vector<std::string>, std::less<>>> dependencies;
    std::map<std::string, engine::Texture2DPtr, std::less<>> retained;
    std::set<int> loadedMonsters;
    std::set<int> loadedNpcs;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

namespace resourceHelper {

engine::LayoutResult loadCSB(std::string_view path, bool bWithTimeline, bool bCache) {
    engine::LayoutLoadOptions options;
    options.withTimeline = bWithTimeline;
    auto& loader = engine::LayoutLoader::instance();
    const bool wasCached = loader.isCached(path);
    engine::LayoutResult result = loader.load(path, options);
    if (!bCache && !wasCached) loader.removeFromCache(path);
    return result;
}

bool loadDependency(const std::string& fullPath) {
    std::string error;
    auto parsed = native::readJsonFile(fullPath, &error);
    if (!parsed) {
        Log::logError("resourceHelper.loadDependency: cannot read the dependency table:", error);
        return false;
    }
    const auto& json = *parsed;
    if (!json.is_object() || !json.contains("dependencies") || !json["dependencies"].is_object()) {
        Log::logError("resourceHelper.loadDependency: the dependency table has no \"dependencies\" object");
        return false;
    }
    if (json.contains("version") && json["version"] != 1) {
        Log::logError("resourceHelper.loadDependency: unknown version of the dependency table");
        return false;
    }
    std::map<std::string, std::vector<std::string>, std::less<>> table;
    for (const auto& [resource, needed] : json["dependencies"].items()) {
        if (!needed.is_array()) {
            Log::logError("resourceHelper.loadDependency: the entry is not a list:", resource);
            return false;
        }
        std::vector<std::string> list;
        for (const auto& item : needed) {
            if (!item.is_string()) {
                Log::logError("resourceHelper.loadDependency: a needed resource is not a text:", resource);
                return false;
            }
            list.push_back(item.get<std::string>());
        }
        table.emplace(resource, std::move(list));
    }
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

void retainTexture(std::string_view key) {
    auto& retained = state().retained;
    if (retained.find(key) != retained.end()) return;
    auto texture = engine::TextureCache::getInstance().getTextureForKey(key);
    if (!texture) return;
    texture->retain();
    retained.emplace(std::string(key), std::move(texture));
}

std::size_t retainedTextureCount() {
    return state().retained.size();
}

void fini() {
    Log::print("异步调用退出检查");
    auto retained = std::move(state().retained);
    state().retained.clear();
    for (auto& [key, texture] : retained) texture->release();
}

void loadTextureAsync(const std::string& path, int requestId, int priority, TextureLoaded done) {
    auto id = engine::TextureCache::getInstance().addImageAsync(
        path,
        [path, requestId, done](const engine::Texture2DPtr& texture) {
            if (!done) return;
            if (texture) {
                done(kLoaded, requestId, path, "");
            } else {
                done(kNotLoaded, requestId, path, "no texture");
            }
        },
        priority);
    // Without a renderer nothing loads and nothing completes.
    if (id == 0) Log::logError("resourceHelper.loadTextureAsync: no renderer for", path);
}

void addLoadedMonsterID(int modelId) {
    state().loadedMonsters.insert(modelId);
}

void addLoadedNPCID(int modelId) {
    state().loadedNpcs.insert(modelId);
}

const std::set<int>& getLoadedMonsterIDs() {
    return state().loadedMonsters;
}

const std::set<int>& getLoadedNPCIDs() {
    return state().loadedNpcs;
}

void clearLoadedIDs() {
    state().loadedMonsters.clear();
    state().loadedNpcs.clear();
}

void resetForTests() {
    fini();
    state().dependencies.reset();
    clearLoadedIDs();
}

}  // namespace resourceHelper
