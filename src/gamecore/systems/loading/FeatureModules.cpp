/*
 * Joins two sources: the ordered path list read from the table, and a map from path to load step
 * built from the installed features. The caller walks list() and hands each path to load(), which
 * looks only in the map. Both are built on first use and kept in function-local statics.
 */
#include "gamecore/systems/loading/FeatureModules.h"

#include <optional>

#include "common/Log.h"
#include "common/ResourcePaths.h"
#include "gamecore/model/Feature.h"
#include "native/json/JsonFull.h"

namespace {

struct State {
    std::optional<std::vector<std::string>> paths;
};

State& state() {
    static State s;
    return s;
}

std::vector<std::string> readTable() {
    std::vector<std::string> paths;
    auto file = ResourcePaths::resolve(FeatureModules::kTableFile);
    std::string error;
    auto table = file ? native::readJsonFile(file->string(), &error) : std::nullopt;
    if (!table || !table->is_object() || !table->contains("systems_init_list") ||
        !table->at("systems_init_list").is_array()) {
        Log::logError("FeatureModules: cannot read the module list", FeatureModules::kTableFile, error);
        return paths;
    }
    for (const auto& entry : table->at("systems_init_list")) {
        if (entry.is_string() && !entry.get<std::string>().empty()) {
            paths.push_back(entry.get<std::string>());
        } else {
            Log::logError("FeatureModules: an entry of the module list is not a module path; left out");
        }
    }
    return paths;
}

}  // namespace

const std::vector<std::string>& FeatureModules::list() {
    auto& s = state();
    // A failed read is stored as an empty list, so it is logged once and not tried again until
    // reset().
    if (!s.paths) s.paths = readTable();
    return *s.paths;
}

bool FeatureModules::load(std::string_view path) {
    const auto& modules = knownModules();
    auto it = modules.find(path);
    if (it == modules.end()) {
        Log::logError("FeatureModules: no module", path, "in this build; nothing loaded");
        return false;
    }
    // A module may come without a step; it still counts as known and gives true.
    if (it->second) it->second();
    return true;
}

const std::map<std::string, FeatureModules::Step, std::less<>>& FeatureModules::knownModules() {
    static std::map<std::string, Step, std::less<>> modules;
    static std::size_t builtFor = 0;
    // The map is rebuilt only when the feature generation has changed; iterators into it are good
    // only until then.
    if (builtFor == feature::generation()) return modules;
    builtFor = feature::generation();
    modules.clear();
    for (const feature::Descriptor* f : feature::installed()) {
        for (const feature::Module& m : f->modules) {
            if (!modules.emplace(std::string(m.path), m.load).second) {
                Log::logError("FeatureModules: the module", m.path, "is declared twice; the first stays");
            }
        }
    }
    return modules;
}

// Drops the path list but not the module map. References from an earlier list() dangle afterwards.
void FeatureModules::reset() {
    state() = State{};
}
