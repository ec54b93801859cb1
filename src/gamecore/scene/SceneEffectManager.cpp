/*
 * Loads the scene effect records on demand and keeps a copy of the current map's record, along
 * with the last chosen animation and particle switches. A scene change drops the old key and
 * record, then looks the new key up, which reads the file if it has not been read since the last
 * reset. The switch setters remember a choice and pass it on; pausing passes "off" without
 * remembering it, so resuming can restore the choice.
 */
#include "gamecore/scene/SceneEffectManager.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "common/Log.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "SceneEffectManager:";
constexpr std::size_t kEntryValues = 8;
constexpr double kLargest = 1.0e9;

// The transparent comparator lets findRecord search with a string_view without building a string.
struct Data {
    bool read = false;
    std::map<std::string, SceneEffectRecord, std::less<>> records;
};

Data& data() {
    static Data d;
    return d;
}

// An effect entry: kind, file, x, y, radius, x scale, y scale, rotation.
std::optional<SceneEffectEntry> readEntry(const nlohmann::json& values) {
    // The size is checked before any element is touched, and the kind must be 0 or 1, the two
    // kinds SceneEffectEntry names.
    if (!values.is_array() || values.size() < kEntryValues || !values[0].is_number_integer() ||
        !values[1].is_string() || values[0].get<std::int64_t>() < 0 || values[0].get<std::int64_t>() > 1) {
        return std::nullopt;
    }
    // Numbers a float holds (the positions, radius, scales and rotation of a map).
    for (std::size_t i = 2; i < kEntryValues; ++i) {
        // Written as a negated "within range" so that a NaN, which fails every comparison, is
        // rejected along with values such as 2.0e9.
        if (!values[i].is_number() || !(std::fabs(values[i].get<double>()) <= kLargest)) return std::nullopt;
    }
    auto number = [&](std::size_t i) { return values[i].get<float>(); };
    return SceneEffectEntry{values[0].get<int>(), values[1].get<std::string>(), number(2), number(3),
                            number(4),           number(5),                     number(6), number(7)};
}

void readData() {
    auto& d = data();
    // Set before the file is read, so a missing or broken file is tried once and not at each
    // lookup; reloadData allows another try.
    d.read = true;
    d.records.clear();
    auto json = tablefile::readObject(SceneEffectManager::kFile, kOwner);
    if (!json) return;
    for (const auto& [key, row] : json->items()) {
        if (!row.is_object()) {
            Log::logError(kOwner, "record", key, "is not an object; left out");
            continue;
        }
        SceneEffectRecord record;
        record.weather = tablefile::text(row, "weather");
        // A record without "effects" keeps the optional empty, while one whose value is not a list
        // gets an empty list. Bad entries are dropped singly and logged by their position counted
        // from 1.
        if (auto it = row.find("effects"); it != row.end()) {
            std::vector<SceneEffectEntry> effects;
            if (it->is_array()) {
                for (std::size_t i = 0; i < it->size(); ++i) {
                    if (auto entry = readEntry((*it)[i])) {
                        effects.push_back(std::move(*entry));
                    } else {
                        Log::logError(kOwner, "record", key, "effect", i + 1, "is not eight values; left out");
                    }
                }
            } else {
                Log::logError(kOwner, "record", key, "effects is not a list");
            }
            record.effects = std::move(effects);
        }
        d.records.emplace(key, std::move(record));
    }
}

}  // namespace

std::string SceneEffectManager::mapKey(int sceneId) {
    return fmt::format("{}{}", sceneId, kMapKeySuffix);
}

// The pointer refers into the loaded table and is valid only until reloadData replaces it.
const SceneEffectRecord* SceneEffectManager::findRecord(std::string_view key) {
    auto& d = data();
    if (!d.read) readData();
    auto it = d.records.find(key);
    return it == d.records.end() ? nullptr : &it->second;
}

void SceneEffectManager::reloadData() {
    // Only clears the table and its read flag; the file is opened by the next findRecord.
    data() = Data{};
}

void SceneEffectManager::init(const std::shared_ptr<engine::Node>& root, NativeSwitches native) {
    leaveScene();
    root_ = root;
    reloadData();
    native_ = std::move(native);
}

void SceneEffectManager::changeScene(std::string_view key) {
    leaveScene();
    enterScene(key);
}

void SceneEffectManager::enterScene(std::string_view key) {
    key_ = std::string(key);
    if (const SceneEffectRecord* record = findRecord(key)) {
        // A copy, so the current record survives a reloadData during the scene.
        record_ = *record;
    } else {
        record_.reset();
    }
}

void SceneEffectManager::leaveScene() {
    key_.reset();
    record_.reset();
}

void SceneEffectManager::forward(const std::function<void(bool, bool)>& to, Switch value) {
    if (to) to(value.on, value.flag);
}

void SceneEffectManager::enableEffectAnimation(bool on, bool flag) {
    animation_ = {on, flag};
    // The choice is stored even when no native function is set, and onResume can deliver it later.
    forward(native_.enableEffectAnimation, animation_);
}

void SceneEffectManager::enableParticles(bool on, bool flag) {
    particles_ = {on, flag};
    forward(native_.enableParticles, particles_);
}

void SceneEffectManager::quitScene() {
    leaveScene();
    // The switches go off while the native functions are still held; clearing native_ first would
    // leave the map scene running. This also overwrites the remembered choice, so a later onResume
    // sends "off" until a setter is called again.
    enableEffectAnimation(false);
    enableParticles(false);
    native_ = {};
}

void SceneEffectManager::onPause() {
    // Calls forward directly, because going through the setters would overwrite the choice that
    // onResume needs.
    forward(native_.enableEffectAnimation, {false, true});
    forward(native_.enableParticles, {false, true});
}

void SceneEffectManager::onResume() {
    forward(native_.enableEffectAnimation, animation_);
    forward(native_.enableParticles, particles_);
}
