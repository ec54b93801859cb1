/*
 * Parses four JSON files into typed tables and answers lookups on them: enchant, star colour, soul
 * fusion and stones. Each table has its own fill function and an accessor that owns it, and the
 * public getters go through those accessors. The fill functions establish what the getters rely
 * on, such as ascending levels and gapless soul-fusion rows. Many getters return pointers or
 * references into the tables, so results should be fetched again after reload(), which resets all
 * four.
 */
#include "gamecore/systems/godequip/config/GodEquipConfig.h"

#include <algorithm>
#include <memory>

#include "common/CommonDefines.h"
#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "GodEquipConfig:";

using json = nlohmann::json;

// buwei is keyed by the row's key in the file, not by buweiIdx. The two minimums start at their
// defaults, so they hold even if the file is never filled in.
struct SoulFusionTable {
    std::map<int, GodEquipConfig::BuWei> buwei;
    int minLevel = GodEquipConfig::kDefaultMinLevel;
    int minQuality = GodEquipConfig::kDefaultMinQuality;
    std::map<int, std::string> qualityName;
    std::map<int, int> qualityColor;
};

// Hole n sits at index n - 1 of its list. levels goes from slot type to level to the entries of
// that level.
struct StoneTable {
    std::map<int, std::vector<int>> holes;  // slot type -> stone type of holes 1..n
    std::map<int, GodEquipConfig::StoneConf> stones;
    std::map<int, std::map<int, std::vector<GodEquipConfig::StoneLevelEntry>>> levels;
};

struct EnchantTable {
    std::vector<GodEquipConfig::FumoPos> enchant;
    std::vector<GodEquipConfig::FumoSuit> suits;
};

int intOr(const json& row, std::string_view key, int fallback = 0) {
    return tablefile::int32(row, key).value_or(fallback);
}

// [{type, value}...]; entries without a whole type are left out.
std::vector<AttrEntry> attrList(const json& row, std::string_view key) {
    std::vector<AttrEntry> out;
    // Anything that is not an object counts as having no such member, so the caller gets an empty
    // list.
    auto it = row.is_object() ? row.find(key) : row.end();
    if (it == row.end() || !it->is_array()) return out;
    for (const auto& e : *it) {
        const auto type = tablefile::int32(e, "type");
        if (!type) continue;
        // An entry with a type but no usable value is kept, with the value 0.
        out.push_back({*type, tablefile::number(e, "value").value_or(0.0)});
    }
    return out;
}

// The rows of a member that is either a list or an object keyed by numbers
// ("1": {...}), with their keys (list rows are keyed from 1).
std::vector<std::pair<int, const json*>> keyedRows(const json& parent, std::string_view key) {
    // The pointers lead into parent, so the rows must be used while that JSON is alive; the fill
    // functions copy what they need. Object members come in the order of their keys as strings,
    // where "10" precedes "2", so callers that need numeric order sort the rows or put them in a
    // map.
    std::vector<std::pair<int, const json*>> out;
    auto it = parent.is_object() ? parent.find(key) : parent.end();
    if (it == parent.end()) return out;
    if (it->is_array()) {
        int k = 1;
        for (const auto& row : *it) out.emplace_back(k++, &row);
    } else if (it->is_object()) {
        for (auto m = it->begin(); m != it->end(); ++m) {
            // Members whose key does not parse as a number are skipped.
            if (auto n = tablefile::parseKey(m.key())) out.emplace_back(*n, &m.value());
        }
    }
    return out;
}

template <typename Level>
void sortBy(std::vector<Level>& rows, int Level::*field) {
    // Stable, so rows with an equal field stay in file order and a search from the front finds the
    // earlier one.
    std::stable_sort(rows.begin(), rows.end(), [field](const Level& a, const Level& b) { return a.*field < b.*field; });
}

// A position without posId is logged and dropped, a level row without level is dropped silently,
// and other missing numbers become 0. Suits have no key of their own and keep the order in which
// they are read.
void fillEnchant(EnchantTable& t, const json& file) {
    for (const auto& [k, row] : keyedRows(file, "posConf")) {
        auto posId = tablefile::int32(*row, "posId");
        if (!posId) {
            Log::logError(kOwner, "enchant position row", k, "has no posId; left out");
            continue;
        }
        GodEquipConfig::FumoPos pos{*posId, intOr(*row, "minColor"), intOr(*row, "minLevel"), {}};
        for (const auto& [_, lv] : keyedRows(*row, "pos")) {
            auto level = tablefile::int32(*lv, "level");
            if (!level) continue;
            pos.pos.push_back({*level, attrList(*lv, "attrs"), intOr(*lv, "consumeId"), intOr(*lv, "consumeCount"),
                               intOr(*lv, "expUpLimit"), intOr(*lv, "addExpOnce")});
        }
        // isFumoMax takes the last row as the highest level, so the rows must be ascending
        // whatever order the file gave.
        sortBy(pos.pos, &GodEquipConfig::FumoLevel::level);
        t.enchant.push_back(std::move(pos));
    }
    for (const auto& [_, row] : keyedRows(file, "suitConf")) {
        GodEquipConfig::FumoSuit suit;
        for (const auto& [__, req] : keyedRows(*row, "requireLevels")) {
            suit.requireLevels.push_back({intOr(*req, "posId"), intOr(*req, "level")});
        }
        suit.attrs = attrList(*row, "attrs");
        t.suits.push_back(std::move(suit));
    }
}

// Follows the same scheme as fillEnchant, with star in the place of level: no posId drops the
// position, no star drops the row.
void fillStarColour(std::vector<GodEquipConfig::HuancaiPos>& starColour, const json& file) {
    for (const auto& [k, row] : keyedRows(file, "posConf")) {
        auto posId = tablefile::int32(*row, "posId");
        if (!posId) {
            Log::logError(kOwner, "star-colour position row", k, "has no posId; left out");
            continue;
        }
        GodEquipConfig::HuancaiPos pos{*posId, intOr(*row, "minColor"), intOr(*row, "minLevel"), {}};
        for (const auto& [_, s] : keyedRows(*row, "pos")) {
            auto star = tablefile::int32(*s, "star");
            if (!star) continue;
            pos.pos.push_back({*star, attrList(*s, "attrs"), intOr(*s, "itemId"), intOr(*s, "count"),
                               intOr(*s, "tips"), tablefile::text(*s, "showName").value_or("")});
        }
        // isHuancaiMax reads the highest star from the last row and depends on this order.
        sortBy(pos.pos, &GodEquipConfig::HuancaiStar::star);
        starColour.push_back(std::move(pos));
    }
}

void fillSoulFusion(SoulFusionTable& s, const json& file) {
    for (const auto& [type, row] : keyedRows(file, "buweiConf")) {
        // Without a buweiIdx the row's own key serves as the index.
        GodEquipConfig::BuWei buwei{intOr(*row, "buweiIdx", type), {}};
        // Levels are first gathered in a map, which puts them in numeric order and makes gaps easy
        // to find before they become a list.
        std::map<int, GodEquipConfig::RongHunLevel> levels;
        for (const auto& [level, lv] : keyedRows(*row, "levelConf")) {
            GodEquipConfig::RongHunLevel entry{attrList(*lv, "attrs"), {}};
            for (const auto& [_, c] : keyedRows(*lv, "consume")) {
                GodEquipConfig::Consume consume{intOr(*c, "count"), {}};
                auto ids = c->find("ids");
                if (ids != c->end() && ids->is_array()) {
                    for (const auto& id : *ids) {
                        // Ids that are not whole numbers are left out, while the consume entry
                        // itself stays.
                        if (id.is_number_integer()) consume.ids.push_back(id.get<int>());
                    }
                }
                entry.consume.push_back(std::move(consume));
            }
            levels[level] = std::move(entry);
        }
        // Levels run from 1 without gaps; a gap ends the slot's rows.
        for (int level = 1; levels.count(level) != 0; ++level) buwei.levelConf.push_back(std::move(levels[level]));
        // Moving a level out leaves its key in the map, so the sizes can still be compared. Keys
        // 1, 2 and 4 give a list of 2 against a map of 3, and the message is logged; a key below 1
        // has the same effect.
        if (buwei.levelConf.size() != levels.size()) {
            Log::logError(kOwner, "soul-fusion rows of slot", type, "skip a level; the rows after the gap are left out");
        }
        s.buwei[type] = std::move(buwei);
    }
    // The defaults are passed again here because intOr would otherwise fall back to 0.
    s.minLevel = intOr(file, "minLevel", GodEquipConfig::kDefaultMinLevel);
    s.minQuality = intOr(file, "minQuality", GodEquipConfig::kDefaultMinQuality);
    for (const auto& [k, v] : keyedRows(file, "qualityName")) {
        if (v->is_string()) s.qualityName[k] = v->get<std::string>();
    }
    for (const auto& [k, v] : keyedRows(file, "qualityColor")) {
        if (v->is_number_integer()) s.qualityColor[k] = v->get<int>();
    }
}

void fillStones(StoneTable& s, const json& file) {
    for (const auto& [type, holes] : keyedRows(file, "holeConf")) {
        std::vector<int> list;
        if (holes->is_array()) {
            for (const auto& hole : *holes) {
                // A hole is a one-entry list holding {stoneType}.
                const json& entry = hole.is_array() && !hole.empty() ? hole.front() : hole;
                // A hole without a stone type is stored as 0 rather than skipped, since dropping
                // it would shift the numbers of the holes after it. getHoleConf turns the 0 into
                // "no type".
                list.push_back(intOr(entry, "stoneType", 0));
            }
        }
        s.holes[type] = std::move(list);
    }
    for (const auto& [type, row] : keyedRows(file, "stoneConf")) {
        s.stones[type] = {intOr(*row, "itemId"), attrList(*row, "attr")};
    }
    for (const auto& [type, levels] : keyedRows(file, "levelConf")) {
        // Tested before s.levels[type] is touched, because that access would create an empty slot
        // entry.
        if (!levels->is_object() && !levels->is_array()) continue;
        auto& byLevel = s.levels[type];
        // Stores an entry for the level even when its value is not a list. getLevelConf then
        // returns an empty list for it, which differs from the null of an unknown level.
        const auto addLevel = [&byLevel](int level, const json& list) {
            std::vector<GodEquipConfig::StoneLevelEntry> out;
            if (list.is_array()) {
                for (const auto& e : list) out.push_back({attrList(e, "attr"), attrList(e, "ShowAttr")});
            }
            byLevel[level] = std::move(out);
        };
        // List rows take their level from their place, counted from 1; object rows take it from
        // their key.
        if (levels->is_array()) {
            int level = 1;
            for (const auto& list : *levels) addLevel(level++, list);
        } else {
            for (auto m = levels->begin(); m != levels->end(); ++m) {
                if (auto level = tablefile::parseKey(m.key())) addLevel(*level, m.value());
            }
        }
    }
}

// This accessor and the three after it each own one table as a function-local static, created at
// the first call. Lookups and reload() go through the same accessor and so reach the same table.
LazyTable<EnchantTable>& enchantTable() {
    static auto t = LazyTable<EnchantTable>::object(GodEquipConfig::kEnchantFile, kOwner, fillEnchant);
    return t;
}

LazyTable<std::vector<GodEquipConfig::HuancaiPos>>& starColourTable() {
    static auto t = LazyTable<std::vector<GodEquipConfig::HuancaiPos>>::object(GodEquipConfig::kStarColourFile, kOwner,
                                                                               fillStarColour);
    return t;
}

LazyTable<SoulFusionTable>& soulFusionTable() {
    static auto t = LazyTable<SoulFusionTable>::object(GodEquipConfig::kSoulFusionFile, kOwner, fillSoulFusion);
    return t;
}

LazyTable<StoneTable>& stoneTable() {
    static auto t = LazyTable<StoneTable>::object(GodEquipConfig::kStoneFile, kOwner, fillStones);
    return t;
}

const std::vector<GodEquipConfig::FumoPos>& enchant() {
    return enchantTable().get().enchant;
}
const std::vector<GodEquipConfig::HuancaiPos>& starColour() {
    return starColourTable().get();
}
const SoulFusionTable& soulFusion() {
    return soulFusionTable().get();
}
const StoneTable& stones() {
    return stoneTable().get();
}

// Null when no row has the position; with duplicates the first row wins. The result points into
// rows.
template <typename Pos>
const Pos* findPos(const std::vector<Pos>& rows, int pos) {
    for (const auto& row : rows) {
        if (row.posId == pos) return &row;
    }
    return nullptr;
}

// a 阶 and b steps of `perStage` for a level above 0.
std::pair<int, int> stageAndStep(int level, int perStage) {
    // Plain division would put the last step of a stage into the next one, so a remainder of 0 is
    // moved back. With perStage 12, level 12 first gives (2, 0) and becomes (1, 12), while level
    // 13 gives (2, 1). Level 0 would come out as (0, 12), which is why callers handle levels of 0
    // and below first.
    int a = level / perStage + 1;
    int b = level % perStage;
    if (b == 0) {
        b = perStage;
        a -= 1;
    }
    return {a, b};
}

// No value means that the slot has no such level; an empty list means that the level exists but
// nothing was collected. With everyType false the test has no upper bound, so every type from 85
// up is left out.
std::optional<std::vector<AttrEntry>> mergeLevel(int pos, int level, bool everyType) {
    const auto* entries = GodEquipConfig::getLevelConf(pos, level);
    if (!entries) return std::nullopt;
    std::vector<AttrEntry> out;
    for (const auto& entry : *entries) {
        for (const auto& attr : entry.attr) {
            // Types 85 to 87 are the gem rate bonuses, which only the tooltip lists.
            if (!everyType && attr.type >= 85) continue;
            CommonModel::inserData(out, attr);
        }
    }
    return out;
}

}  // namespace

// ---- enchant ----

const GodEquipConfig::FumoLevel* GodEquipConfig::getFumoInfoByPosAndLv(int pos, int lv) {
    // The level must match exactly; there is no fallback to a lower row.
    const FumoPos* row = findPos(enchant(), pos);
    if (!row) return nullptr;
    for (const auto& level : row->pos) {
        if (level.level == lv) return &level;
    }
    return nullptr;
}

// With a last row of level 60, both 60 and 61 count as the maximum. An unknown position or one
// without rows gives false, unlike getIsMaxLevel.
bool GodEquipConfig::isFumoMax(int pos, int lv) {
    const FumoPos* row = findPos(enchant(), pos);
    return row && !row->pos.empty() && lv >= row->pos.back().level;
}

const std::vector<GodEquipConfig::FumoPos>& GodEquipConfig::getFumoStagePosAllCfg() {
    return enchant();
}

const std::vector<GodEquipConfig::FumoSuit>& GodEquipConfig::getFumoStageAttAllCfg() {
    return enchantTable().get().suits;
}

// Twelve steps make a stage: 12 reads "1阶12段" and 13 reads "2阶1段".
std::string GodEquipConfig::getFumoTransformLv(int lv) {
    if (lv <= 0) return "未激活";
    const auto [a, b] = stageAndStep(lv, 12);
    return std::to_string(a) + "阶" + std::to_string(b) + "段";
}

// Gives the stage alone, so levels 13 to 24 share one text.
std::string GodEquipConfig::getFumoStageTransformLv(int lv) {
    if (lv <= 0) return "未激活";
    const int a = stageAndStep(lv, 12).first;
    std::string numeral = Num2Cn(a);
    // Beyond the numerals (above 99) the digits stand.
    if (numeral.empty()) numeral = std::to_string(a);
    return numeral + "阶";
}

// ---- star colour ----

const GodEquipConfig::HuancaiStar* GodEquipConfig::getHuancaiInfoByPosAndStar(int pos, int star) {
    const HuancaiPos* row = findPos(starColour(), pos);
    if (!row) return nullptr;
    for (const auto& s : row->pos) {
        if (s.star == star) return &s;
    }
    return nullptr;
}

// Like isFumoMax, compares with the last sorted row and answers false when there is none.
bool GodEquipConfig::isHuancaiMax(int pos, int star) {
    const HuancaiPos* row = findPos(starColour(), pos);
    return row && !row->pos.empty() && star >= row->pos.back().star;
}

const std::vector<GodEquipConfig::HuancaiPos>& GodEquipConfig::getHuancaiPosAllCfg() {
    return starColour();
}

// Eight stars make a stage: 8 reads "1阶8星" and 9 reads "2阶1星". Unlike the enchant texts, 0 and
// below still show a stage.
std::string GodEquipConfig::getHuancaiTransformLv(int star) {
    if (star <= 0) return "1阶0星";
    const auto [a, b] = stageAndStep(star, 8);
    return std::to_string(a) + "阶" + std::to_string(b) + "星";
}

// Only the star within its stage: 16 gives 8 and 17 gives 1, so 0 is returned only for a star
// count of 0 or less.
int GodEquipConfig::getHuancaiStarTransformLv(int star) {
    if (star <= 0) return 0;
    return stageAndStep(star, 8).second;
}

// ---- soul fusion ----

const GodEquipConfig::BuWei* GodEquipConfig::getBuWeiConf(int type) {
    // type is the key from buweiConf, whatever the row's buweiIdx says.
    const auto& rows = soulFusion().buwei;
    auto it = rows.find(type);
    return it == rows.end() ? nullptr : &it->second;
}

const GodEquipConfig::RongHunLevel* GodEquipConfig::getRongHunLevel(int type, int level) {
    const BuWei* row = getBuWeiConf(type);
    // Levels count from 1 and the list from 0, so level 1 reads index 0. Level 0 has no row and
    // gives null.
    if (!row || level < 1 || level > static_cast<int>(row->levelConf.size())) return nullptr;
    return &row->levelConf[static_cast<std::size_t>(level - 1)];
}

const std::vector<AttrEntry>* GodEquipConfig::getAttrConf(int type, int level) {
    const RongHunLevel* row = getRongHunLevel(type, level);
    return row ? &row->attrs : nullptr;
}

// The list has no gaps, so its size is also the top level. An unknown type has a top of 0 and so
// counts as maxed from level 0 on, which keeps callers from looking for a next row.
bool GodEquipConfig::getIsMaxLevel(int type, int level) {
    const BuWei* row = getBuWeiConf(type);
    const int top = row ? static_cast<int>(row->levelConf.size()) : 0;
    return level >= top;
}

// Returns the first entry of that type, or null. The pointer leads into the caller's attrs and is
// valid only as long as that list.
const AttrEntry* GodEquipConfig::getNextLevelByType(const std::vector<AttrEntry>& attrs, int type) {
    for (const auto& a : attrs) {
        if (a.type == type) return &a;
    }
    return nullptr;
}

std::string GodEquipConfig::getQualityNameByLevel(int level) {
    // Needed because division rounds towards zero: -5 / 10 is 0, and a negative level would
    // otherwise get the name of levels 0 to 9.
    if (level < 0) return {};
    const auto& names = soulFusion().qualityName;
    auto it = names.find(level / 10);
    // The key is the tens of the level, so 25 looks up 2. A missing name gives an empty string.
    return it == names.end() ? std::string() : it->second;
}

// Uses the same bands of ten levels as the name, but the two maps are separate, so a level can
// have a name and no colour.
std::optional<int> GodEquipConfig::getQualityColorByLevel(int level) {
    if (level < 0) return std::nullopt;
    const auto& colours = soulFusion().qualityColor;
    auto it = colours.find(level / 10);
    if (it == colours.end()) return std::nullopt;
    return it->second;
}

int GodEquipConfig::getRongHunMinLevel() {
    return soulFusion().minLevel;
}

int GodEquipConfig::getRongHunMinQuality() {
    return soulFusion().minQuality;
}

// ---- xuanjing stones ----

const GodEquipConfig::StoneConf* GodEquipConfig::getStoneConfByType(int type) {
    const auto& rows = stones().stones;
    auto it = rows.find(type);
    return it == rows.end() ? nullptr : &it->second;
}

// Holes count from 1. An unknown slot, an index out of range and a hole stored with type 0 all
// give no value, so the caller can't tell them apart.
std::optional<int> GodEquipConfig::getHoleConf(int pos, int holeIndex) {
    const auto& holes = stones().holes;
    auto it = holes.find(pos);
    if (it == holes.end() || holeIndex < 1 || holeIndex > static_cast<int>(it->second.size())) return std::nullopt;
    const int type = it->second[static_cast<std::size_t>(holeIndex - 1)];
    if (type <= 0) return std::nullopt;
    return type;
}

// Counts holes without a stone type too, so a loop from 1 to this count must still expect
// getHoleConf to give nothing for some of them.
int GodEquipConfig::getHoleCount(int pos) {
    const auto& holes = stones().holes;
    auto it = holes.find(pos);
    return it == holes.end() ? 0 : static_cast<int>(it->second.size());
}

// Needs an exact level. Null means that the slot or the level is unknown; a known level may still
// have an empty list.
const std::vector<GodEquipConfig::StoneLevelEntry>* GodEquipConfig::getLevelConf(int pos, int level) {
    const auto& levels = stones().levels;
    auto slot = levels.find(pos);
    if (slot == levels.end()) return nullptr;
    auto it = slot->second.find(level);
    return it == slot->second.end() ? nullptr : &it->second;
}

// Leaves out the types from 85 up; getTipsLevelAllConf returns the same level with them included.
std::optional<std::vector<AttrEntry>> GodEquipConfig::getLevelAllConf(int pos, int level) {
    return mergeLevel(pos, level, false);
}

std::optional<std::vector<AttrEntry>> GodEquipConfig::getTipsLevelAllConf(int pos, int level) {
    return mergeLevel(pos, level, true);
}

// Resets all four tables together; a table added to this file needs its own line here, or it would
// keep its old rows.
void GodEquipConfig::reload() {
    enchantTable().reset();
    starColourTable().reset();
    soulFusionTable().reset();
    stoneTable().reset();
}
