/*
 * Reads three JSON tables into one shared Tables value and answers lookups from it. The accessors
 * go through loaded(), which relies on the lazy table to have fillTables run on first use, and
 * reload resets that table. A single number missing from a file keeps its default, while a list
 * row without the keys that identify it is dropped. Range lookups walk their rows in file order
 * and take the first match.
 */
#include "gamecore/systems/crossServerJJC/config/CrossContestConfig.h"

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "CrossContestConfig:";

// The initial values here and in the nested structs are the fallbacks: a file that can't be read
// leaves its whole part at them, with the reward lists empty.
struct Tables {
    CrossArenaConf arena;
    KuaFuBossConf boss;
    int ringFightFb = 49;
    int ringFightScene = 1027;
    int ringWaitFb = 47;
    std::vector<int> ringRemind{300, 60};
    std::vector<RingRewardRow> ringA;
    std::vector<RingRewardRow> ringB;
    RingCheerCost cheer;
};

// A key that is absent or no array gives an empty list without a log entry; a row lacking either
// end of its range is logged and skipped, and the rest are still read.
std::vector<BossPlaceRow> places(const nlohmann::json& conf, std::string_view key) {
    std::vector<BossPlaceRow> out;
    const auto rows = conf.find(key);
    if (rows == conf.end() || !rows->is_array()) return out;
    for (const auto& row : *rows) {
        const auto first = tablefile::int32(row, "rank1");
        const auto last = tablefile::int32(row, "rank2");
        if (!first || !last) {
            Log::logError(kOwner, key, "has a row without its place range");
            continue;
        }
        out.push_back(BossPlaceRow{*first, *last, tablefile::awards(row, "awards")});
    }
    return out;
}

// Works as places does but on min and max. Only these two are required; a missing title or fashion
// id becomes 0 and the row stays.
std::vector<RingRewardRow> ringRows(const nlohmann::json& conf, std::string_view key) {
    std::vector<RingRewardRow> out;
    const auto rows = conf.find(key);
    if (rows == conf.end() || !rows->is_array()) return out;
    for (const auto& row : *rows) {
        const auto min = tablefile::int32(row, "min");
        const auto max = tablefile::int32(row, "max");
        if (!min || !max) {
            Log::logError(kOwner, key, "has a row without its place range");
            continue;
        }
        out.push_back(RingRewardRow{*min, *max, tablefile::awards(row, "award"),
                                    tablefile::awards(row, "extraRewardDisplay"),
                                    tablefile::int32(row, "chenghaoId").value_or(0),
                                    tablefile::int32(row, "fahsionId").value_or(0)});
    }
    return out;
}

// The first row of a list of objects, or nullptr.
const nlohmann::json* firstRow(const nlohmann::json& conf, std::string_view key) {
    const auto rows = conf.find(key);
    // The empty test must precede front(), which is undefined on an empty array. The pointer
    // returned points into conf, so it is good only while that JSON lives.
    if (rows == conf.end() || !rows->is_array() || rows->empty() || !rows->front().is_object()) return nullptr;
    return &rows->front();
}

void readBoss(const nlohmann::json& json, KuaFuBossConf& b) {
    b.awards = tablefile::awards(json, "awards");
    b.winAwards = places(json, "winAwards");
    b.loseAwards = places(json, "loseAwards");
    // The fallback is the value b already holds, so a table without killScore keeps 5.
    b.killScore = tablefile::int32(json, "killScore").value_or(b.killScore);
    b.assistScore = tablefile::int32(json, "assistScore").value_or(b.assistScore);
    if (const auto* step1 = firstRow(json, "step1")) {
        b.step1Buff = tablefile::int32(*step1, "buff").value_or(0);
        if (const auto* monster = firstRow(*step1, "monsters")) {
            // Left as optionals so that a missing coordinate stays distinct from tile 0.
            b.step1X = tablefile::int32(*monster, "x");
            b.step1Y = tablefile::int32(*monster, "y");
        }
    }
    if (const auto* step2 = firstRow(json, "step2")) b.step2Buff = tablefile::int32(*step2, "buff").value_or(0);
    if (const auto rows = json.find("step3"); rows != json.end() && rows->is_array()) {
        for (const auto& row : *rows) {
            const auto boss = tablefile::int32(row, "boss");
            if (!boss) {
                Log::logError(kOwner, "step3 has a row without its boss");
                continue;
            }
            BossStepRow r{*boss, {}, tablefile::int32(row, "x").value_or(0), tablefile::int32(row, "y").value_or(0)};
            if (const auto skills = row.find("skills"); skills != row.end() && skills->is_array()) {
                // A skill without an id still takes a slot, which keeps positions intact: ids 5,
                // none, 7 become 5, 0, 7.
                for (const auto& skill : *skills) r.skills.push_back(tablefile::int32(skill, "id").value_or(0));
            }
            b.step3.push_back(std::move(r));
        }
    }
}

// Expects a freshly built Tables, since the tiers, win rewards and boss lists are appended to and
// a second run over the same value would double them. The three files are independent, so one that
// fails leaves the others to load.
void fillTables(Tables& t) {
    if (auto json = tablefile::readObject(CrossContestConfig::kCrossArenaFile, kOwner)) {
        auto& a = t.arena;
        a.fbid = tablefile::int32(*json, "fbid").value_or(a.fbid);
        a.sceneid = tablefile::int32(*json, "sceneid").value_or(a.sceneid);
        a.minLevel = tablefile::int32(*json, "minLevel").value_or(a.minLevel);
        a.needSceneId = tablefile::int32(*json, "needSceneId").value_or(a.needSceneId);
        a.pkAwardsNum = tablefile::int32(*json, "pkAwardsNum").value_or(a.pkAwardsNum);
        if (const auto rank = json->find("rank"); rank != json->end() && rank->is_array()) {
            for (const auto& row : *rank) {
                const auto min = tablefile::int32(row, "min");
                const auto max = tablefile::int32(row, "max");
                // Unlike the place rows, an incomplete tier is dropped without a log entry, as is
                // a win reward without its count below.
                if (!min || !max) continue;
                a.rank.push_back(CrossArenaTier{*min, *max, tablefile::text(row, "desc").value_or(""),
                                                tablefile::int32(row, "group").value_or(0), tablefile::awards(row, "awards")});
            }
        }
        if (const auto wins = json->find("specWinAwards"); wins != json->end() && wins->is_array()) {
            for (const auto& row : *wins) {
                const auto winNum = tablefile::int32(row, "winNum");
                if (!winNum) continue;
                a.specWinAwards.push_back(CrossArenaWinAward{*winNum, tablefile::awards(row, "awards")});
            }
        }
    }
    if (auto json = tablefile::readObject(CrossContestConfig::kBossFile, kOwner)) {
        readBoss(*json, t.boss);
    }
    if (auto json = tablefile::readObject(CrossContestConfig::kRingFile, kOwner)) {
        if (const auto fight = json->find("fightarea"); fight != json->end() && fight->is_object()) {
            t.ringFightFb = tablefile::int32(*fight, "fbid").value_or(t.ringFightFb);
            t.ringFightScene = tablefile::int32(*fight, "sceneid").value_or(t.ringFightScene);
        }
        if (const auto wait = json->find("waitingarea"); wait != json->end() && wait->is_object()) {
            t.ringWaitFb = tablefile::int32(*wait, "fbid").value_or(t.ringWaitFb);
            if (const auto remind = wait->find("remindTime"); remind != wait->end() && remind->is_array()) {
                // A list in the file replaces the default 300 and 60 instead of adding to it.
                // Entries that aren't integers are skipped, so [120, "x"] leaves just 120, and an
                // empty list leaves no reminder at all.
                t.ringRemind.clear();
                for (const auto& s : *remind) {
                    if (s.is_number_integer()) t.ringRemind.push_back(s.get<int>());
                }
            }
        }
        t.ringA = ringRows(*json, "rankA");
        t.ringB = ringRows(*json, "rankB");
        if (const auto cost = json->find("zuweiCost"); cost != json->end() && cost->is_object()) {
            t.cheer.moneyType = tablefile::int32(*cost, "moneyType").value_or(t.cheer.moneyType);
            t.cheer.moneyValue = tablefile::int32(*cost, "moneyValue").value_or(t.cheer.moneyValue);
        }
    }
}

LazyTable<Tables>& tables() {
    // Being local to the function, the table is constructed on the first call and doesn't depend
    // on the initialization order of other globals.
    static LazyTable<Tables> t(fillTables);
    return t;
}

Tables& loaded() { return tables().get(); }

}  // namespace

const KuaFuBossConf& CrossContestConfig::kuaFuBoss() {
    return loaded().boss;
}

const CrossArenaConf& CrossContestConfig::crossArena() {
    return loaded().arena;
}

const CrossArenaTier* CrossContestConfig::tierOf(int score) {
    for (const auto& tier : loaded().arena.rank) {
        // Both ends count: with tiers 0 to 99 and 100 to 199, a score of 100 lands in the second,
        // and 200 gives nullptr.
        if (tier.min <= score && score <= tier.max) return &tier;
    }
    return nullptr;
}

const std::vector<AwardRecord>& CrossContestConfig::bossPlaceAwards(bool won, int place) {
    // Static so that a place outside every row can still be answered with a reference that stays
    // valid.
    static const std::vector<AwardRecord> none;
    const auto& rows = won ? loaded().boss.winAwards : loaded().boss.loseAwards;
    for (const auto& row : rows) {
        if (row.rank1 <= place && place <= row.rank2) return row.awards;
    }
    return none;
}

int CrossContestConfig::ringFightFbId() {
    return loaded().ringFightFb;
}
int CrossContestConfig::ringFightSceneId() {
    return loaded().ringFightScene;
}
int CrossContestConfig::ringWaitFbId() {
    return loaded().ringWaitFb;
}

const std::vector<int>& CrossContestConfig::ringRemindTimes() {
    return loaded().ringRemind;
}
const std::vector<RingRewardRow>& CrossContestConfig::ringRewards(int listType) {
    return listType == 1 ? loaded().ringA : loaded().ringB;
}
const RingCheerCost& CrossContestConfig::ringCheerCost() {
    return loaded().cheer;
}

// References and pointers handed out earlier lead into the table being reset, so callers fetch
// them again afterwards instead of keeping them.
void CrossContestConfig::reload() {
    tables().reset();
}
