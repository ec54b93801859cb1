/*
 * Turns the JSON table into typed records in one pass: load walks the part and rune sections,
 * readPart converts one part with its level rows, and readAttr converts one attribute of that
 * part. A scalar field that cannot be read falls back to 0 or an empty text. A record with an
 * unusable key or shape is logged and skipped, so the rest of the table still loads.
 */
#include "gamecore/systems/dragonSoul/config/LongHunConf.h"

#include "common/Log.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "LongHunConf:";

int intOr(const nlohmann::json& row, std::string_view key) {
    return tablefile::int32(row, key).value_or(0);
}

LongHunConf::AttrRecord readAttr(int type, const nlohmann::json& row) {
    LongHunConf::AttrRecord a;
    a.type = type;
    a.typeName = tablefile::text(row, "typeName").value_or("");
    a.isPercent = intOr(row, "isPercent");
    // A row lacking a bound still takes its place with 0, because position is level: dropping the
    // row for level 2 would make level 3 answer as level 2.
    if (auto levels = row.find("attrLevelConf"); levels != row.end() && levels->is_array()) {
        for (const auto& l : *levels) {
            a.attrLevelConf.push_back(
                {tablefile::number(l, "minValue").value_or(0), tablefile::number(l, "maxValue").value_or(0)});
        }
    }
    return a;
}

LongHunConf::PartRecord readPart(const nlohmann::json& row) {
    LongHunConf::PartRecord p;
    p.buweiType = intOr(row, "buweiType");
    if (auto attrs = row.find("attrConf"); attrs != row.end() && attrs->is_object()) {
        for (const auto& [key, a] : attrs->items()) {
            // The attribute type comes from the JSON key, not from a field inside the record.
            auto type = tablefile::parseKey(key);
            if (!type || !a.is_object()) {
                Log::logError(kOwner, "an attribute record keyed", key, "is left out");
                continue;
            }
            p.attrConf[*type] = readAttr(*type, a);
        }
    }
    if (auto levels = row.find("levelConf"); levels != row.end() && levels->is_array()) {
        // The number of rows kept here is also the part's maximum level, as getMaxLevel returns
        // the size of this vector.
        for (const auto& l : *levels) {
            p.levelConf.push_back({tablefile::text(l, "name").value_or(""), intOr(l, "itemId"), intOr(l, "itemCount"),
                                   intOr(l, "lingTiLevel"), intOr(l, "equipBaseAttrRate"), intOr(l, "rate"),
                                   intOr(l, "returnItemId"), intOr(l, "returnItemCount")});
        }
    }
    return p;
}

}  // namespace

LongHunConf LongHunConf::load() {
    LongHunConf conf;
    auto root = tablefile::readObject(kFile, kOwner);
    if (!root) return conf;
    conf.attackSkillId = intOr(*root, "attackSkillId");
    conf.defenceSkillId = intOr(*root, "defenceSkillId");
    if (auto parts = root->find("buweiConf"); parts != root->end() && parts->is_object()) {
        for (const auto& [key, row] : parts->items()) {
            auto slot = tablefile::parseKey(key);
            // Slot types are server positions plus one, so position 9 reads key 10, and a key of 0
            // or 11 is refused.
            if (!slot || *slot < 1 || *slot > 10 || !row.is_object()) {
                Log::logError(kOwner, "a part record keyed", key, "is left out");
                continue;
            }
            conf.buweiConf[*slot] = readPart(row);
        }
    }
    if (auto runes = root->find("hufuConf"); runes != root->end() && runes->is_object()) {
        for (const auto& [key, row] : runes->items()) {
            // The key only serves the log line. A rune is found by its item id, so a missing id
            // drops the record instead of becoming 0 as other fields do.
            auto id = row.is_object() ? tablefile::int32(row, "itemId") : std::nullopt;
            if (!id) {
                Log::logError(kOwner, "a rune record keyed", key, "has no item id and is left out");
                continue;
            }
            RuneRecord r;
            r.itemId = *id;
            if (auto levels = row.find("hfLevelConf"); levels != row.end() && levels->is_array()) {
                for (const auto& l : *levels)
                    r.hfLevelConf.push_back({intOr(l, "level"), intOr(l, "count"), intOr(l, "addRate")});
            }
            // Records arrive in the JSON object's key order, which is text order ("10" before
            // "2"); getAllPosyData sorts them by item id.
            conf.hufuConf.push_back(std::move(r));
        }
    }
    return conf;
}
