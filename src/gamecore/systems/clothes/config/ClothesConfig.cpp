/*
 * Loads the fashion and suit tables from their JSON files into plain rows and answers lookups on
 * them. Each table is parsed on the first call of its getter and kept in a function-local static,
 * so the pointers and references handed out stay valid while the game runs, and a file that fails
 * to read leaves an empty table that is not tried again. Lookups are linear scans in table order.
 * Star levels count from 1, the vectors behind them from 0.
 */
#include "gamecore/systems/clothes/config/ClothesConfig.h"

#include "common/Log.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "ClothesConfig:";

std::vector<ClothesConf> loadFashions() {
    std::vector<ClothesConf> out;
    auto rows = tablefile::readList(ClothesConfig::kFashionFile, kOwner);
    if (!rows) return out;
    for (const auto& row : *rows) {
        auto id = tablefile::int32(row, "id");
        // The list reply carries ids as unsigned 16-bit words and uses 0 for nothing worn, so an
        // id outside 1 to 65535 could not be matched to an owned entry.
        if (!id || *id <= 0 || *id > 0xFFFF) {
            Log::logError(kOwner, "a fashion row without an id of 1 to 65535 is left out");
            continue;
        }
        ClothesConf c;
        c.id = *id;
        c.name = tablefile::text(row, "name").value_or("");
        c.desc = tablefile::text(row, "desc").value_or("");
        c.type = tablefile::int32(row, "type").value_or(1);
        c.attrs = tablefile::attributes(row, "attrs");
        if (auto models = row.find("modelId"); models != row.end() && models->is_array()) {
            // An element without a readable modId still adds a 0, because the position in modelId
            // is the sex and must not shift.
            for (const auto& m : *models) c.modelId.push_back(tablefile::int32(m, "modId").value_or(0));
        }
        c.way = tablefile::int32(row, "way").value_or(0);
        if (auto cond = row.find("cond"); cond != row.end() && cond->is_array()) {
            for (const auto& v : *cond) {
                if (v.is_number_integer()) c.cond.push_back(v.get<int>());
            }
        }
        c.link = tablefile::int32(row, "link").value_or(0);
        // Without an array starConf stays unset; an empty array gives a set but empty vector.
        // starLevels() is 0 for both.
        if (auto stars = row.find("starConf"); stars != row.end() && stars->is_array()) {
            std::vector<ClothesStar> levels;
            for (const auto& s : *stars) {
                levels.push_back({tablefile::int32(s, "itemId").value_or(0), tablefile::int32(s, "count").value_or(0),
                                  tablefile::attributes(s, "attrs")});
            }
            c.starConf = std::move(levels);
        }
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<SuitConf> loadSuits() {
    std::vector<SuitConf> out;
    auto rows = tablefile::readList(ClothesConfig::kSuitFile, kOwner);
    if (!rows) return out;
    for (const auto& row : *rows) {
        auto count = tablefile::int32(row, "count");
        if (!count) continue;
        out.push_back({*count, tablefile::int32(row, "attrMod").value_or(0)});
    }
    return out;
}

}  // namespace

std::optional<int> ClothesConf::modelFor(int sex) const {
    if (sex < 0 || sex >= static_cast<int>(modelId.size())) return std::nullopt;
    return modelId[static_cast<std::size_t>(sex)];
}

// Level 1 is element 0. Level 0 (no star reached) and the level past the end both give null: with
// five rows star(5) is the last and star(6) is null, which is how callers see that no further star
// exists.
const ClothesStar* ClothesConf::star(int level) const {
    if (!starConf || level < 1 || level > static_cast<int>(starConf->size())) return nullptr;
    return &(*starConf)[static_cast<std::size_t>(level - 1)];
}

namespace ClothesConfig {

const std::vector<ClothesConf>& getAllClothes(int) {
    static const std::vector<ClothesConf> table = loadFashions();
    return table;
}

const ClothesConf* getClothesConfById(int id) {
    for (const auto& row : getAllClothes()) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

const ClothesConf* getClothesConfByItemId(int itemId) {
    for (const auto& row : getAllClothes()) {
        if (row.way == 0 && !row.cond.empty() && row.cond.front() == itemId) return &row;
    }
    return nullptr;
}

const std::vector<SuitConf>& getSuitConfig() {
    static const std::vector<SuitConf> table = loadSuits();
    return table;
}

const std::vector<ClothesStar>* getClothesStarsConfById(int id) {
    for (const auto& row : getAllClothes()) {
        if (row.id == id && row.starConf) return &*row.starConf;
    }
    return nullptr;
}

std::optional<int> getClothesStarsMaterialId(int id, int star) {
    const auto* stars = getClothesStarsConfById(id);
    if (!stars || star < 1 || star > static_cast<int>(stars->size())) return std::nullopt;
    return (*stars)[static_cast<std::size_t>(star - 1)].itemId;
}

}  // namespace ClothesConfig
