/*
 * Reads monster rows page by page and the entity-size table as a whole, and keeps both in one
 * static Tables object. A monster lookup goes from getMonsterById to page(), which loads the page
 * of that id the first time it is asked for; the size getters go through getEntitySizeConfig,
 * which loads its file on first use. Bad rows and most bad size entries are logged and skipped, so
 * one mistake does not cost the rest of the table. Pointers and references handed out lead into
 * this cache and end with reload().
 */
#include "gamecore/config/MonsterConfig.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <utility>

#include "common/Log.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "MonsterConfig:";

// Everything cached sits in one object, so that reload() can drop it with a single assignment.
struct Tables {
    // Page number -> its rows (empty for a page that could not be read).
    std::map<int, std::map<int, MonsterRow>> pages;
    // Empty until the first request. Afterwards it is set even when the file could not be read,
    // and then holds the defaults.
    std::optional<EntitySizeConfig> sizes;
    std::set<int> reportedIds;
};

Tables& tables() {
    static Tables t;
    return t;
}

// Only a value that is no object is refused. A field that yields no value takes its default, so a
// monster without a name still has a row, with an empty name.
std::optional<MonsterRow> parseRow(int id, const nlohmann::json& row) {
    if (!row.is_object()) return std::nullopt;
    MonsterRow r;
    r.id = id;
    r.name = tablefile::text(row, "name").value_or("");
    r.level = tablefile::int32(row, "level").value_or(0);
    r.modelid = tablefile::int32(row, "modelid").value_or(0);
    r.monsterType = tablefile::int32(row, "monsterType").value_or(0);
    r.entityTypeClient = tablefile::int32(row, "entityTypeClient").value_or(0);
    // Kept optional, unlike the next flag, so a caller can tell an absent entry from false.
    r.DenyHitBack = tablefile::flag(row, "DenyHitBack");
    r.DenyAttackedByActor = tablefile::flag(row, "DenyAttackedByActor").value_or(false);
    r.entityType = tablefile::int32(row, "entityType").value_or(1);
    return r;
}

const std::map<int, MonsterRow>& page(int number) {
    auto& pages = tables().pages;
    if (auto it = pages.find(number); it != pages.end()) return it->second;
    // Inserted before the read: a page that fails stays behind as an empty entry, and the find
    // above answers from it next time. The returned reference survives the loading of further
    // pages because map nodes do not move.
    auto& rows = pages[number];
    const std::string path = MonsterConfig::pagePath(number);
    auto json = tablefile::readObject(path, kOwner);
    if (!json) return rows;
    for (const auto& [key, value] : json->items()) {
        auto id = tablefile::parseKey(key);
        // Page 12 takes ids 1200 to 1299. A row 1300 in it would never be found, since its lookup
        // goes to page 13, so it is logged and skipped. Negative ids need their own test because
        // division rounds toward zero and pageOf(-5) is 0.
        if (!id || *id < 0 || MonsterConfig::pageOf(*id) != number) {
            Log::logError(kOwner, path, "holds row", key, "which is no monster id of this page");
            continue;
        }
        auto row = parseRow(*id, value);
        if (!row) {
            Log::logError(kOwner, path, "row", key, "is not an object");
            continue;
        }
        rows.emplace(*id, std::move(*row));
    }
    return rows;
}

void reportMissing(int id) {
    if (tables().reportedIds.insert(id).second) Log::logWarn(kOwner, "no monster row for id", id);
}

std::optional<engine::Size> sizeOf(const nlohmann::json& entry) {
    auto w = tablefile::number(entry, "width");
    auto h = tablefile::number(entry, "height");
    // Both sides are required; an entry with only a width counts as invalid and leaves the model
    // without a size.
    if (!w || !h) return std::nullopt;
    return engine::Size{static_cast<float>(*w), static_cast<float>(*h)};
}

std::optional<engine::Vec2> pointOf(const nlohmann::json& entry) {
    auto x = tablefile::number(entry, "x");
    auto y = tablefile::number(entry, "y");
    if (!x || !y) return std::nullopt;
    return engine::Vec2{static_cast<float>(*x), static_cast<float>(*y)};
}

// Calls fn(model id, entry) for every entry of an object keyed by model id.
template <typename Fn>
void eachModel(const nlohmann::json& json, const char* key, Fn fn) {
    auto it = json.find(key);
    if (it == json.end()) return;
    if (!it->is_object()) {
        Log::logError(kOwner, "entitySizeConfig key", key, "is not an object");
        return;
    }
    for (const auto& [modelKey, entry] : it->items()) {
        auto model = tablefile::parseKey(modelKey);
        // fn answers whether the entry was usable. A false is only logged, and the walk goes on
        // with the next entry.
        if (!model || !fn(*model, entry))
            Log::logError(kOwner, "entitySizeConfig", key, "entry", modelKey, "is invalid");
    }
}

EntitySizeConfig loadSizes() {
    EntitySizeConfig c;
    auto json = tablefile::readObject(MonsterConfig::kEntitySizeFile, kOwner);
    if (!json) return c;
    eachModel(*json, "size", [&](int model, const nlohmann::json& e) {
        auto s = sizeOf(e);
        if (s) c.size[model] = *s;
        return s.has_value();
    });
    // Only the key counts here: a model is listed whatever value stands beside it.
    eachModel(*json, "cannotAttack", [&](int model, const nlohmann::json&) {
        c.cannotAttack.insert(model);
        return true;
    });
    eachModel(*json, "collectableAnchorPoint", [&](int model, const nlohmann::json& e) {
        auto p = pointOf(e);
        if (p) c.collectableAnchorPoint[model] = *p;
        return p.has_value();
    });
    // Advancement type -> (model id -> scale): the show models and the parts
    // worn on the map read the same shape of table.
    for (auto [key, scales] : {std::pair{"upstepScaleShow", &c.upstepScaleShow},
                               std::pair{"upstepScaleModel", &c.upstepScaleModel}}) {
        // The outer key is an advancement type here, not a model id. scales is captured with an
        // initializer because C++17 does not let a lambda capture a structured binding directly.
        eachModel(*json, key, [&, scales = scales](int type, const nlohmann::json& models) {
            if (!models.is_object()) return false;
            for (const auto& [modelKey, scale] : models.items()) {
                auto model = tablefile::parseKey(modelKey);
                // Ends this advancement type at the first bad scale. Scales stored before it stay,
                // and the type is logged as invalid.
                if (!model || !scale.is_number()) return false;
                (*scales)[type][*model] = scale.get<float>();
            }
            return true;
        });
    }
    if (const auto prefixes = json->find("itemPrefixQualityName"); prefixes != json->end() && prefixes->is_object()) {
        for (const auto& [key, text] : prefixes->items()) {
            const auto quality = tablefile::parseKey(key);
            // A bad prefix entry is passed over without a log, unlike the entries that go through
            // eachModel.
            if (quality && text.is_string()) c.itemPrefixQualityName[*quality] = text.get<std::string>();
        }
    }
    eachModel(*json, "legendAttr", [&](int slotType, const nlohmann::json& types) {
        if (!types.is_array()) return false;
        std::vector<int> list;
        for (const auto& t : types) {
            // The kind is tested before the length, so a non-integer at any position refuses the
            // whole slot, while 1, 2, 3, 4 is kept as 1, 2, 3.
            if (!t.is_number_integer()) return false;
            if (list.size() < 3) list.push_back(t.get<int>());
        }
        c.legendAttr[slotType] = std::move(list);
        return true;
    });
    if (const auto ids = json->find("onekeyItemIdExcept"); ids != json->end() && ids->is_array()) {
        for (const auto& id : *ids) {
            if (id.is_number_integer()) c.onekeyItemIdExcept.push_back(id.get<int>());
        }
    }
    if (const auto ids = json->find("artfactsSkillEffect"); ids != json->end() && ids->is_array()) {
        for (const auto& id : *ids) {
            if (id.is_number_integer()) c.artfactsSkillEffect.push_back(id.get<int>());
        }
    }
    // Guardian gear item id -> [format string, {attribute type: true, ...}].
    eachModel(*json, "lingqiTips", [&](int itemId, const nlohmann::json& e) {
        // The size test must come before the indexing, since reading a const JSON array past its
        // end is undefined.
        if (!e.is_array() || e.size() < 2 || !e[0].is_string() || !e[1].is_object()) return false;
        EntitySizeConfig::LingqiTip tip;
        tip.format = e[0].get<std::string>();
        for (const auto& [typeKey, on] : e[1].items()) {
            const auto type = tablefile::parseKey(typeKey);
            if (!type) return false;
            // null and false leave the type out; any other value, even 0, lists it.
            if (!on.is_null() && on != false) tip.types.insert(*type);
        }
        // Stored only after each key has parsed, so a bad one leaves no half-filled tip behind.
        c.lingqiTips[itemId] = std::move(tip);
        return true;
    });
    // An absent key keeps the default silently; a present one that gives no whole number is logged
    // and keeps it too.
    if (json->contains("hpBarDelayShowLevel")) {
        if (auto level = tablefile::int32(*json, "hpBarDelayShowLevel")) {
            c.hpBarDelayShowLevel = *level;
        } else {
            Log::logError(kOwner, "entitySizeConfig hpBarDelayShowLevel is not a whole number");
        }
    }
    if (const auto level = tablefile::int32(*json, "equipShowLv")) c.equipShowLv = *level;
    return c;
}

}  // namespace

std::string MonsterConfig::pagePath(int page) {
    return fmt::format("{}MonsterConf{}.json", kPageFolder, page);
}

const MonsterRow* MonsterConfig::getMonsterById(std::optional<int> monsterId) {
    // Having no id is an ordinary case and is not logged, unlike an id without a row.
    if (!monsterId) return nullptr;
    // A negative id skips the page lookup, as -5 would otherwise load page 0 for nothing; it is
    // still reported as missing.
    if (*monsterId >= 0) {
        const auto& rows = page(pageOf(*monsterId));
        if (auto it = rows.find(*monsterId); it != rows.end()) return &it->second;
    }
    reportMissing(*monsterId);
    return nullptr;
}

// Nothing means that the monster has no row; a row without a model id answers 0, so callers have
// to tell the two apart.
std::optional<int> MonsterConfig::getMonsterModelId(int monsterId) {
    const MonsterRow* row = getMonsterById(monsterId);
    if (!row) return std::nullopt;
    return row->modelid;
}

std::optional<std::string> MonsterConfig::getMonsterName(int monsterId) {
    const MonsterRow* row = getMonsterById(monsterId);
    if (!row) return std::nullopt;
    return row->name;
}

const EntitySizeConfig& MonsterConfig::getEntitySizeConfig() {
    auto& sizes = tables().sizes;
    if (!sizes) sizes = loadSizes();
    return *sizes;
}

std::optional<engine::Size> MonsterConfig::getEntitySize(int modelId) {
    const auto& size = getEntitySizeConfig().size;
    auto it = size.find(modelId);
    if (it == size.end()) return std::nullopt;
    return it->second;
}

// A model that is not listed answers false, and so does every model when the table could not be
// read.
bool MonsterConfig::getNoAttack(int modelId) {
    return getEntitySizeConfig().cannotAttack.count(modelId) != 0;
}

// Destroys the cached rows and sizes, so MonsterRow pointers and references into the size table
// must be dropped before this call.
void MonsterConfig::reload() {
    tables() = Tables{};
}
