/*
 * Loads the rank rows and the colour rows into one lazily filled set of tables and answers lookups
 * from it. fillTables reads both files in one go, and the accessors reach the result through
 * tables(), so whichever is called first brings in both. The record of misses already logged lives
 * beside the rows, which lets getRank and getColor report an absent number just once.
 */
#include "gamecore/config/JingjieConfig.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

struct Tables {
    std::map<int, JingjieConfig::Rank> ranks;
    std::map<int, engine::Color3B> colours;
    // Pairs of table and number already logged as missing. Table 0 is the ranks and 1 the colours,
    // so rank 5 and colour 5 are reported separately.
    std::set<std::pair<int, int>> reported;
};

std::optional<std::uint8_t> channel(const nlohmann::json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_number_integer()) return std::nullopt;
    const auto v = it->get<std::int64_t>();
    // Tested before narrowing to a byte: 256 gives nothing, where the cast alone would turn it
    // into 0.
    if (v < 0 || v > 255) return std::nullopt;
    return static_cast<std::uint8_t>(v);
}

// The list under `key` of a rank's row: objects of an integer `type` and an
// integer value under `valueKey`. A malformed entry is logged and skipped; a
// missing list is an empty one.
template <typename Add>
void readRows(const nlohmann::json& row, const char* key, const char* valueKey, int level, Add add) {
    // The value key is a parameter because the two lists name it differently, targetValue in conds
    // and value in attrs; add decides which list of the rank receives the pair.
    auto list = row.find(key);
    if (list == row.end()) return;
    if (!list->is_array()) {
        Log::logError("JingjieConfig: jingjieConf row", level, key, "is not a list");
        return;
    }
    for (const auto& entry : *list) {
        auto type = entry.is_object() ? entry.find("type") : entry.end();
        auto value = entry.is_object() ? entry.find(valueKey) : entry.end();
        if (type == entry.end() || value == entry.end() || !type->is_number_integer() ||
            !value->is_number_integer()) {
            Log::logError("JingjieConfig: jingjieConf row", level, key, "entry is not {type,", valueKey, "}");
            continue;
        }
        add(type->get<int>(), value->get<std::int64_t>());
    }
}

void fillTables(Tables& t) {
    // The two files load independently: when the rank file cannot be read, the colours are still
    // filled.
    if (auto conf = tablefile::readObject(JingjieConfig::kConfFile, "JingjieConfig:")) {
        for (const auto& [key, row] : conf->items()) {
            auto level = tablefile::parseKey(key);
            auto name = row.is_object() ? row.find("name") : row.end();
            // The order of these tests matters: for a row that is no object, name equals
            // row.end(), and the condition is settled before the iterator is dereferenced.
            if (!level || name == row.end() || !name->is_string()) {
                Log::logError("JingjieConfig: jingjieConf row", key, "has no level number or no name");
                continue;
            }
            JingjieConfig::Rank rank;
            rank.name = name->get<std::string>();
            readRows(row, "conds", "targetValue", *level, [&rank](int type, std::int64_t value) {
                rank.conds.push_back({type, value});
            });
            readRows(row, "attrs", "value", *level, [&rank](int type, std::int64_t value) {
                rank.attrs.push_back({type, static_cast<double>(value)});
            });
            t.ranks[*level] = std::move(rank);
        }
    }
    if (auto colours = tablefile::readObject(JingjieConfig::kColourFile, "JingjieConfig:")) {
        for (const auto& [key, row] : colours->items()) {
            auto index = tablefile::parseKey(key);
            auto r = row.is_object() ? channel(row, "red") : std::nullopt;
            auto g = row.is_object() ? channel(row, "green") : std::nullopt;
            auto b = row.is_object() ? channel(row, "blue") : std::nullopt;
            // One bad channel drops the whole colour, so getColor answers nothing for it rather
            // than a partly filled colour.
            if (!index || !r || !g || !b) {
                Log::logError("JingjieConfig: jingjieCorlor row", key, "is not {red, green, blue} of 0..255");
                continue;
            }
            t.colours[*index] = engine::Color3B(*r, *g, *b);
        }
    }
}

LazyTable<Tables>& tables() {
    static LazyTable<Tables> t(fillTables);
    return t;
}

// Called after a failed lookup. insert tells whether the pair is new, so a repeated miss returns
// before logging.
void reportMissing(int table, int number) {
    if (!tables().get().reported.insert({table, number}).second) return;
    Log::logError(table == 0 ? "JingjieConfig: no realm row for level" : "JingjieConfig: no realm colour row", number);
}

}  // namespace

std::optional<std::string> JingjieConfig::getName(int level) {
    const Rank* rank = getRank(level);
    if (!rank) return std::nullopt;
    return rank->name;
}

// The pointer leads into the map held by the tables, so it must not be kept across reload().
const JingjieConfig::Rank* JingjieConfig::getRank(int rank) {
    const auto& ranks = tables().get().ranks;
    auto it = ranks.find(rank);
    if (it == ranks.end()) {
        reportMissing(0, rank);
        return nullptr;
    }
    return &it->second;
}

// Counts stored rows, so a row skipped while loading lowers the result. It equals the highest rank
// only while the stored ranks run from 1 without gaps.
int JingjieConfig::rankCount() {
    return static_cast<int>(tables().get().ranks.size());
}

std::optional<engine::Color3B> JingjieConfig::getColor(int index) {
    const auto& colours = tables().get().colours;
    auto it = colours.find(index);
    if (it == colours.end()) {
        reportMissing(1, index);
        return std::nullopt;
    }
    return it->second;
}

void JingjieConfig::reload() {
    tables().reset();
}
