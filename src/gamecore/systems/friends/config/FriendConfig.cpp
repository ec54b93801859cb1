/*
 * Turns the friend settings file into typed rows and answers lookups on them. The first query
 * makes the lazy table run fillTable(), which reads settings, flower offers and levels in that
 * order and skips broken rows with a log line. Levels are looked up by position in the list, not
 * by their level field. The rule texts take another path: they are read from their own file at
 * each call and are not kept.
 */
#include "gamecore/systems/friends/config/FriendConfig.h"

#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

using nlohmann::json;

struct Table {
    std::vector<FriendConfig::FriendLevel> levels;
    FriendConfig::Settings settings;
    std::vector<FriendConfig::Flower> flowers;
};


// A bonus value: a number, or a decimal text as the table writes it.
std::optional<double> valueOf(const json& attr) {
    // A real number wins; text is parsed only when there is none. The whole text must be a number:
    // "0.5" gives 0.5, while "5%" stops before the end and gives nothing, as does an empty text.
    if (auto n = tablefile::number(attr, "value")) return n;
    auto text = tablefile::text(attr, "value");
    if (!text || text->empty()) return std::nullopt;
    double v = 0.0;
    const char* end = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), end, v);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

void fillTable(Table& t, const nlohmann::json& file) {
    auto& st = t.settings;
    // The first entry spells out std::pair so that the element type of the list can be deduced for
    // the braced entries after it.
    for (auto [key, field] : {std::pair{"MaxFuchouTimes", &st.maxFuchouTimes}, {"MaxZhuapuTimes", &st.maxZhuapuTimes},
                              {"MaxGiveGiftCount", &st.maxGiveGiftCount}, {"SendTongjiConsume", &st.sendTongjiConsume},
                              {"FuchouRecoverTime", &st.fuchouRecoverTime}, {"fbId", &st.fbId},
                              {"sceneId", &st.sceneId}, {"pkTime", &st.pkTime}}) {
        // A missing or unfit value leaves the default of Settings in place.
        if (auto v = tablefile::int32(file, key)) *field = *v;
    }
    // Flowers come before the levels because a missing friendlevel list ends the function early. A
    // missing flowerConf is no error and leaves the offers empty.
    if (auto flowers = file.find("flowerConf"); flowers != file.end() && flowers->is_array()) {
        for (const auto& row : *flowers) {
            auto item = tablefile::int32(row, "itemId");
            auto price = tablefile::integer(row, "buyNeedYB");
            if (!item || !price) {
                Log::logError("FriendConfig: a flowerConf row without itemId and buyNeedYB is left out");
                continue;
            }
            t.flowers.push_back({*item, *price, tablefile::integer(row, "TipMsgId").value_or(0)});
        }
    }
    auto list = file.find("friendlevel");
    if (list == file.end() || !list->is_array()) {
        Log::logError("FriendConfig: the table has no list friendlevel");
        return;
    }
    for (const auto& row : *list) {
        auto level = tablefile::int32(row, "level");
        auto need = tablefile::integer(row, "needHaoyoudu");
        if (!level || !need) {
            Log::logError("FriendConfig: a friendlevel row without level and needHaoyoudu is left out");
            continue;
        }
        FriendConfig::FriendLevel r{*level, *need, {}};
        auto attrs = row.find("teamAddAttrs");
        if (attrs != row.end() && attrs->is_array()) {
            for (const auto& a : *attrs) {
                auto type = tablefile::int32(a, "type");
                auto value = valueOf(a);
                // Drops just this bonus; the level row and its other bonuses stay.
                if (!type || !value) {
                    Log::logError("FriendConfig: a team bonus of level", *level, "is not a type and a number");
                    continue;
                }
                r.teamAddAttrs.push_back({*type, *value});
            }
        }
        t.levels.push_back(std::move(r));
    }
}

LazyTable<Table>& table() {
    static auto t = LazyTable<Table>::object(FriendConfig::kFile, "FriendConfig:", fillTable);
    return t;
}

}  // namespace

const std::vector<FriendConfig::FriendLevel>& FriendConfig::friendLevels() {
    return table().get().levels;
}

// Returns the position of the row, counted from 1. With thresholds 100 and 500, a friendliness of
// 100 gives 1, 101 gives 2, and 501 gives 2 as well, the last row. The scan stops at the first
// match, so it relies on rising thresholds.
int FriendConfig::levelOf(std::int64_t friendliness) {
    const auto& rows = friendLevels();
    if (friendliness <= 1 || rows.empty()) return 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (friendliness <= rows[i].needHaoyoudu) return static_cast<int>(i) + 1;
    }
    return static_cast<int>(rows.size());
}

// Uses the same 1-based position as levelOf(), so the two fit together even if a row was left out
// while loading. With an empty table levelOf() gives 1 and this gives null, so callers must check.
const FriendConfig::FriendLevel* FriendConfig::levelRow(int level) {
    const auto& rows = friendLevels();
    if (level < 1 || level > static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<std::size_t>(level - 1)];
}

const FriendConfig::Settings& FriendConfig::settings() {
    return table().get().settings;
}

const std::vector<FriendConfig::Flower>& FriendConfig::flowers() {
    return table().get().flowers;
}

std::vector<FriendConfig::RuleEntry> FriendConfig::ruleEntries(bool enemy) {
    std::vector<RuleEntry> out;
    auto file = tablefile::readObject(kRuleFile, "FriendConfig:");
    if (!file) return out;
    // Each table holds one page under "1": a list of texts, entry 1 first.
    auto page = [&](const char* name) -> std::vector<std::string> {
        std::vector<std::string> texts;
        auto tableIt = file->find(name);
        if (tableIt == file->end() || !tableIt->is_object()) return texts;
        auto pageIt = tableIt->find("1");
        if (pageIt == tableIt->end() || !pageIt->is_array()) return texts;
        // An entry that is no text becomes an empty string instead of being skipped, which keeps
        // titles and bodies paired by index.
        for (const auto& e : *pageIt) texts.push_back(e.is_string() ? e.get<std::string>() : std::string());
        return texts;
    };
    const auto titles = page(enemy ? "EnemyTitileConf" : "FriendTitileConf");
    const auto bodies = page(enemy ? "EnemydataConf" : "FrienddataConf");
    // Titles set the count: three titles and two bodies give a third entry with an empty body, and
    // surplus bodies are ignored.
    for (std::size_t i = 0; i < titles.size(); ++i) {
        out.push_back({titles[i], i < bodies.size() ? bodies[i] : std::string()});
    }
    return out;
}

// Concerns the friendConf table only. Fetch rows and settings again afterwards instead of holding
// on to earlier references.
void FriendConfig::reload() {
    table().reset();
}
