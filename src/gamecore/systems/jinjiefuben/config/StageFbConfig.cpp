/*
 * Loads the dungeon table and answers queries on names, limits, prices, goals and rewards. Most
 * queries take a position counted from 1 and go through rowAt, which reports a position without a
 * row; getDataByFbIndex searches by the row's own number instead. Queries that depend on the
 * player's level choose a difficulty through difficultyFor, while others use the first or last one
 * listed. Returned pointers and references lead into the loaded table, so they must not be kept
 * across reload or loadFromText.
 */
#include "gamecore/systems/jinjiefuben/config/StageFbConfig.h"

#include <algorithm>
#include <set>
#include <utility>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "StageFbConfig:";

struct Table {
    std::vector<StageFbRow> rows;
    // Indices already warned about. They live with the rows, so a table set by loadFromText starts
    // with none and may warn again.
    std::set<int> reported;
};

// A missing or unreadable number becomes 0, so callers cannot tell it from a 0 written in the
// table.
int number(const nlohmann::json& row, std::string_view key) {
    return tablefile::int32(row, key).value_or(0);
}

// The row argument serves only the log text and counts from 1.
StageDifficulty parseDifficulty(const nlohmann::json& d, std::size_t row) {
    StageDifficulty out;
    out.openLevel = number(d, "openLevel");
    out.fbid = number(d, "fbid");
    out.sceneid = number(d, "sceneid");
    out.gameTime = number(d, "gameTime");
    out.reserveTime = number(d, "reserveTime");
    out.delayTime = number(d, "delayTime");
    const auto goals = d.find("goals");
    if (goals != d.end() && goals->is_array()) {
        for (const auto& goal : *goals) {
            const auto count = tablefile::int32(goal, "count");
            if (!goal.is_object() || !count) {
                Log::logError(kOwner, "row", row, "has a goal without a count");
                // Only this goal is dropped; the difficulty keeps its other goals. A missing mid
                // or desc is tolerated, as 0 or empty text.
                continue;
            }
            out.goals.push_back(
                StageGoal{number(goal, "mid"), *count, tablefile::text(goal, "desc").value_or("")});
        }
    }
    out.passRewards = tablefile::awards(d, "passRewards");
    out.firstRewards = tablefile::awards(d, "firstRewards");
    out.resetRewards = tablefile::awards(d, "resetRewards");
    return out;
}

// Expects a JSON list, since it goes through the entries by number. Faulty rows are logged, and
// only an entry that is not an object is left out.
void parse(Table& t, const nlohmann::json& json) {
    for (std::size_t i = 0; i < json.size(); ++i) {
        const auto& row = json[i];
        if (!row.is_object()) {
            Log::logError(kOwner, "row", i + 1, "is not an object");
            continue;
        }
        StageFbRow parsed;
        parsed.fbIndex = number(row, "fbIndex");
        parsed.fbName = tablefile::text(row, "fbName").value_or("");
        parsed.fbid = number(row, "fbid");
        parsed.challengeCount = number(row, "challengeCount");
        parsed.maxBuyCnt = number(row, "maxBuyCnt");
        parsed.buyCntMoneyType = number(row, "buyCntMoneyType");
        parsed.buyCntMoneyValue = number(row, "buyCntMoneyValue");
        // Compares with the place the row is about to take, not with its place in the list. If the
        // second entry is skipped, a third one numbered 3 lands in place 2 and is logged, but
        // kept: rowAt(2) returns it, and getDataByFbIndex(3) does too.
        if (parsed.fbIndex != static_cast<int>(t.rows.size()) + 1) {
            Log::logError(kOwner, "row", i + 1, "names dungeon", parsed.fbIndex, "at another position");
        }
        const auto difficulty = row.find("difficulty");
        if (difficulty != row.end() && difficulty->is_array()) {
            for (const auto& d : *difficulty) {
                if (d.is_object()) parsed.difficulty.push_back(parseDifficulty(d, i + 1));
            }
        }
        // The row is stored even without a difficulty, so that later rows keep their positions.
        // Every reader of difficulty therefore has to allow for an empty list.
        if (parsed.difficulty.empty()) Log::logError(kOwner, "row", i + 1, "has no difficulty row");
        t.rows.push_back(std::move(parsed));
    }
}

// The local static builds the table holder on first use; reload and loadFromText act on this same
// holder.
LazyTable<Table>& table() {
    static auto t = LazyTable<Table>::list(StageFbConfig::kFile, kOwner, parse);
    return t;
}

// Not const, because rowAt records the indices it has warned about in the table.
Table& loaded() { return table().get(); }

// The row at position `index` (from 1), logged once per index without one.
const StageFbRow* rowAt(int index) {
    auto& t = loaded();
    if (index >= 1 && index <= static_cast<int>(t.rows.size())) return &t.rows[static_cast<std::size_t>(index - 1)];
    // insert reports whether the index is new, which limits the warning to one per index even when
    // a window asks repeatedly.
    if (t.reported.insert(index).second) Log::logWarn(kOwner, "no row for dungeon", index);
    return nullptr;
}

// Null for an unknown dungeon and for one without difficulties, so the getters built on it treat
// both alike.
const StageDifficulty* firstDifficulty(int index) {
    const auto* row = rowAt(index);
    return row && !row->difficulty.empty() ? &row->difficulty.front() : nullptr;
}

// A lasting empty list, so that getters returning a reference have something to refer to when
// there is no row.
const std::vector<AwardRecord>& noAwards() {
    static const std::vector<AwardRecord> none;
    return none;
}

}  // namespace

// Sorts a copy, because rowAt depends on the loaded order. Dungeons are ordered by the opening
// level of their first difficulty; equal levels keep the table's order, and a dungeon without
// difficulties counts as level 0.
std::vector<StageFbRow> StageFbConfig::sortFb() {
    auto rows = loaded().rows;
    std::stable_sort(rows.begin(), rows.end(), [](const StageFbRow& a, const StageFbRow& b) {
        const int la = a.difficulty.empty() ? 0 : a.difficulty.front().openLevel;
        const int lb = b.difficulty.empty() ? 0 : b.difficulty.front().openLevel;
        return la < lb;
    });
    return rows;
}

// Matches the fbIndex written in the row, returns the first match, and gives null without a log
// line.
const StageFbRow* StageFbConfig::getDataByFbIndex(int fbIndex) {
    for (const auto& row : loaded().rows) {
        if (row.fbIndex == fbIndex) return &row;
    }
    return nullptr;
}

int StageFbConfig::getFbCount() {
    return static_cast<int>(loaded().rows.size());
}

// The optional keeps an unknown dungeon (no value) apart from a row whose name is empty; the
// number getters below do the same with 0.
std::optional<std::string> StageFbConfig::getFbNames(int index) {
    const auto* row = rowAt(index);
    return row ? std::optional(row->fbName) : std::nullopt;
}

const StageDifficulty* StageFbConfig::difficultyFor(int index, std::optional<int> level) {
    const auto* row = rowAt(index);
    if (!row || row->difficulty.empty()) return nullptr;
    const StageDifficulty* chosen = nullptr;
    if (level) {
        for (const auto& d : row->difficulty) {
            // Keeps the highest opening level the player has reached, whatever the order in the
            // table. With difficulties opening at 10, 30 and 50, level 35 takes 10, replaces it
            // with 30 and passes over 50. On equal opening levels the earlier one stays.
            if (*level >= d.openLevel && (!chosen || d.openLevel > chosen->openLevel)) chosen = &d;
        }
    }
    // With no level given, or one below every opening level, the first listed difficulty stands
    // in, so a known dungeon with difficulties still has goals and rewards to show.
    return chosen ? chosen : &row->difficulty.front();
}

const std::vector<AwardRecord>& StageFbConfig::getAwardsByConds(int index, std::optional<int> level) {
    const auto* d = difficultyFor(index, level);
    return d ? d->passRewards : noAwards();
}

const std::vector<StageGoal>& StageFbConfig::getGoalByConds(int index, std::optional<int> level) {
    static const std::vector<StageGoal> none;
    const auto* d = difficultyFor(index, level);
    return d ? d->goals : none;
}

// Reset and first-clear rewards come from the first difficulty whatever the player's level, unlike
// the pass rewards above.
const std::vector<AwardRecord>& StageFbConfig::getResetRewards(int index) {
    const auto* d = firstDifficulty(index);
    return d ? d->resetRewards : noAwards();
}

const std::vector<AwardRecord>& StageFbConfig::getFirstRewards(int index) {
    const auto* d = firstDifficulty(index);
    return d ? d->firstRewards : noAwards();
}

std::optional<int> StageFbConfig::getBuyCntMoneyValue(int index) {
    const auto* row = rowAt(index);
    return row ? std::optional(row->buyCntMoneyValue) : std::nullopt;
}

std::optional<int> StageFbConfig::getBuyCntMoneyType(int index) {
    const auto* row = rowAt(index);
    return row ? std::optional(row->buyCntMoneyType) : std::nullopt;
}

std::optional<int> StageFbConfig::getChallengeCountById(int index) {
    const auto* row = rowAt(index);
    return row ? std::optional(row->challengeCount) : std::nullopt;
}

std::optional<int> StageFbConfig::getMaxBuyCnt(int index) {
    const auto* row = rowAt(index);
    return row ? std::optional(row->maxBuyCnt) : std::nullopt;
}

std::optional<int> StageFbConfig::getFbId(int index) {
    const auto* row = rowAt(index);
    return row ? std::optional(row->fbid) : std::nullopt;
}

// The opening level of the first listed difficulty, the same value sortFb orders by.
std::optional<int> StageFbConfig::getFbOpenLevel(int index) {
    const auto* d = firstDifficulty(index);
    return d ? std::optional(d->openLevel) : std::nullopt;
}

std::vector<int> StageFbConfig::getSceneFbId() {
    std::vector<int> ids;
    // Takes the fbid of the last listed difficulty, not the row's own. A dungeon without
    // difficulties adds 0, so entry i still belongs to row i.
    for (const auto& row : loaded().rows) ids.push_back(row.difficulty.empty() ? 0 : row.difficulty.back().fbid);
    return ids;
}

void StageFbConfig::reload() {
    table().reset();
}

void StageFbConfig::loadFromText(std::string_view json) {
    Table t;
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next test catches.
    auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) {
        Log::logError(kOwner, "the text is not a JSON list");
    } else {
        parse(t, parsed);
    }
    // Runs after a failure too, so bad text leaves an empty table in place of the earlier rows.
    table().set(std::move(t));
}
