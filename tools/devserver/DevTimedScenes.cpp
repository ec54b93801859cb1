/*
 * Plays the server's side of several timed scenes by building the frames a client would receive
 * from counters held in DevTimedScenes. A request (onRequest) or a console line (gm) leads into a
 * scene, which seeds its state, and for the ground, bagua, melee and sealed beast also calls
 * start. From then on tick has to be called with the same clock as Hero::nowMs, and each due step
 * changes the counters and returns fresh frames. One run is active at a time, since run_, step_
 * and steps_ are shared and start overwrites them. The bagua boss has a separate deadline, so it
 * keeps coming after the realm's task steps have ended. An Answer carries the frames, a log line
 * and, when the hero moves, the new position.
 */
#include "tools/devserver/DevTimedScenes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "gamecore/config/MonsterConfig.h"
#include "native/net/NetPacket.h"
#include "tools/devserver/DevCreatures.h"
#include "tools/devserver/DevTables.h"

namespace devserver {

namespace {

// Takes the request's own ids and body, so the reads in onRequest must follow the field order of
// that request.
native::NetPacket reader(const native::Frame& f) {
    return native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
}

// The ids are narrowed to bytes, so both must stay within 0 to 255; the series is 0 on every frame
// built here.
native::Frame frame(int sys, int sub, const native::NetPacket& out) {
    return native::Frame{0, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), out.data()};
}

// Half a tile is added so that the point is the tile's centre and not its corner.
MapPoint tile(int x, int y) { return {x * kTilePixels + kTilePixels / 2.0, y * kTilePixels + kTilePixels / 2.0}; }

// Boss 3 gets 0 while the others get a growing wait: 600, 1200, 0, 2400, 3000 for bosses 1 to 5.
int bossTime(int boss) { return boss == 3 ? 0 : 600 * boss; }
// Monster ids run on without a gap from floor to floor, so floor 1 boss 1 is 2200. Both arguments
// count from 1.
int bossMonster(int floor, int boss) { return 2199 + (floor - 1) * DevTimedScenes::kBossesPerFloor + boss; }

// A legendary item record of the chat item format: the item, quality 4 and `stars` legend stars.
std::string itemTip(int itemId, int stars) {
    // The doubled braces are fmt's escape for literal ones; the two single pairs take the item id
    // and the stars.
    return fmt::format("{{c=ffffff}}[##{},4,0,0,0,1,0,0,0,0,0,0,{},0@@]", itemId, stars);
}

// The board of eight players the melee ranks.
const std::array<const char*, 8> kMelee{"云游子", "青衫客", "踏雪", "北冥", "孤鸿", "落霞", "听雨", "南山"};
// The other sect fighters of the sealed beast's player ranking, one name each.
const std::array<const char*, 11> kFyysFighters{"云游子", "青衫客", "踏雪", "北冥", "孤鸿", "落霞",
                                                "听雨", "南山", "墨尘", "紫萱", "寒川"};

// The bagua realm's targets (the client's realm table) and the kills each step adds.
constexpr std::array<int, 4> kBaguaTargets{20, 40, 60, 80};
// Added per timed step, in the order of kBaguaTargets. The first task gains nothing by itself and
// moves through baguaHunted alone. From the seeds in enterBagua the second is done after 1 step
// (39 + 1), the third after 9 (10 + 54, capped at 60) and the fourth after 10.
constexpr std::array<int, 4> kBaguaStep{0, 1, 6, 8};
constexpr int kBaguaSteps = 10;

constexpr std::int64_t kGroundStepMs = 5000;
// The step at which the boss dies instead of losing health: 7 steps of 5000 ms put it 35 seconds
// after the entry.
constexpr int kGroundKillStep = 7;
constexpr std::int64_t kBaguaStepMs = 6000;
constexpr std::int64_t kMeleeStepMs = 5000;
// The sixth step sends the final table, so the scores move in steps 1 to 5.
constexpr int kMeleeEndStep = 6;
constexpr std::int64_t kFyysStepMs = 6000;
// The eighth step sends the final ranking, so the scores move in steps 1 to 7.
constexpr int kFyysEndStep = 8;

// The sealed beast's sects, the hero's the second.
const std::array<const char*, 3> kSects{"凌霄阁", "天机宗", "万剑门"};
// Index into kSects, kSectStep and fyysSectScores_, which must keep the same order.
constexpr std::size_t kHeroSect = 1;
// Chosen gains let the hero's sect overtake the leader: from 21700 against 26800 it is still
// behind after 4 steps (32100 to 32800) and ahead after 5 (34700 to 34300).
constexpr std::array<int, 3> kSectStep{1500, 2600, 1000};
constexpr int kFyysOthers = 11;

}  // namespace

// ---- forbidden ground ----

native::Frame DevTimedScenes::floorList(int floor) const {
    // Depends on the floor argument alone, not on the floor the hero stands on, so it can be asked
    // for from anywhere.
    native::NetPacket out;
    out.writeByte(kBossesPerFloor);
    for (int b = 1; b <= kBossesPerFloor; ++b) {
        out.writeByte(1);
        // The floor shifts the time slightly so that floors can be told apart: floor 2 boss 1
        // gives 600 + 14 = 614.
        out.writeInt(bossTime(b) + floor * 7);
        // Floor 1 writes 0 in both amounts; floor 3 writes 150 and 300.
        out.writeInt(floor == 1 ? 0 : 50 * floor);
        out.writeInt(floor == 1 ? 0 : 100 * floor);
    }
    return frame(20, 67, out);
}

// Reads boss_ and killed_, so both must be set before the call. The floor comes as an argument and
// must fit a byte.
native::Frame DevTimedScenes::fightList(int floor) const {
    native::NetPacket out;
    out.writeByte(kBossesPerFloor);
    out.writeByte(static_cast<std::uint8_t>(floor));
    for (int b = 1; b <= kBossesPerFloor; ++b) {
        out.writeByte(1);
        // The boss being fought shows 0 while it lives and 5400 once killed_ is set. For the rest
        // the comparison counts as 0 or 1, so boss 5 alone gets 3600 more: 3000 + 3600 = 6600.
        out.writeInt(b == boss_ ? (killed_ ? 5400 : 0) : bossTime(b) + 3600 * (b == 5));
        out.writeInt(bossMonster(floor, b));
    }
    return frame(20, 69, out);
}

// Names who holds the boss of floor_ and boss_, which must already be set. The health is cut to a
// byte, so callers should pass a percentage.
native::Frame DevTimedScenes::owner(int hp, const std::string& name, std::uint64_t handle) const {
    native::NetPacket out;
    out.writeByte(static_cast<std::uint8_t>(hp));
    out.writeString(name);
    out.writeUint64(handle);
    out.writeUint64(kBossHandle);
    // A running number over all floors, counted from 1: with five bosses to a floor, floor 2 boss
    // 3 writes 8.
    out.writeByte(static_cast<std::uint8_t>((floor_ - 1) * kBossesPerFloor + boss_));
    out.writeInt(bossMonster(floor_, boss_));
    return frame(20, 70, out);
}

// ---- bagua, sealed beast, hunt ----

native::Frame DevTimedScenes::baguaTasks() const {
    // The count byte, the loop bound and the four-element arrays belong together; a fifth task
    // needs all of them changed.
    native::NetPacket out;
    out.writeByte(4);
    for (int i = 0; i < 4; ++i) {
        out.writeByte(static_cast<std::uint8_t>(i + 1));
        out.writeShort(static_cast<std::int16_t>(baguaProgress_[static_cast<std::size_t>(i)]));
        out.writeByte(static_cast<std::uint8_t>(baguaClaimed_[static_cast<std::size_t>(i)]));
    }
    return frame(26, 122, out);
}

std::vector<int> DevTimedScenes::fyysGrades() {
    // The table is read on the first call and kept for the life of the process, so later edits to
    // it need a restart. A table that is not an object, or has no such array, gives an empty list.
    static const std::vector<int> grades = [] {
        std::vector<int> out;
        const auto doc = readTable(kFyysTableFile);
        const auto rows = doc.is_object() ? doc.value("PersonalAward", nlohmann::json::array()) : nlohmann::json::array();
        for (const auto& row : rows.is_array() ? rows : nlohmann::json::array()) {
            // Rows without an integer score are skipped, and grades are numbered by the rows that
            // remain.
            if (row.is_object() && row.contains("jifen") && row["jifen"].is_number_integer()) {
                out.push_back(row["jifen"].get<int>());
            }
        }
        return out;
    }();
    return grades;
}

// Each grade gets 2 when claimed, 1 when the score reaches it and 0 otherwise. The size test on
// fyysClaimed_ lets this run when that list is shorter than the table.
native::Frame DevTimedScenes::fyysFlags() const {
    const auto grades = fyysGrades();
    native::NetPacket out;
    out.writeInt(fyysScore_);
    out.writeByte(static_cast<std::uint8_t>(grades.size()));
    for (std::size_t i = 0; i < grades.size(); ++i) {
        const bool claimed = i < fyysClaimed_.size() && fyysClaimed_[i];
        out.writeByte(static_cast<std::uint8_t>(claimed ? 2 : fyysScore_ >= grades[i] ? 1 : 0));
    }
    return frame(10, 124, out);
}

// The final flag changes both the last byte and the sub id (118 instead of 115); the rows are
// built the same way.
native::Frame DevTimedScenes::fyysPlayers(bool final) const {
    std::vector<std::pair<int, std::string>> all;
    for (std::size_t i = 0; i < fyysOthers_.size(); ++i) {
        all.emplace_back(fyysOthers_[i], kFyysFighters[i % kFyysFighters.size()]);
    }
    all.emplace_back(fyysScore_, heroName_);
    // The hero is appended last and the sort is stable, so on equal scores the hero stands behind.
    // Right after the entry 260 beats only the 200 of the last fighter, which is place 11 of 12.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    native::NetPacket out;
    out.writeInt(static_cast<std::int32_t>(all.size()));
    int own = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        out.writeInt(all[i].first);
        out.writeString(all[i].second);
        // Matched by name and score together, since the sort has lost the position of the hero's
        // entry. Places count from 1.
        if (all[i].second == heroName_ && all[i].first == fyysScore_) own = static_cast<int>(i) + 1;
    }
    out.writeInt(own);
    out.writeInt(fyysScore_);
    out.writeString(heroName_);
    out.writeByte(final ? 1 : 0);
    return frame(10, final ? 118 : 115, out);
}

native::Frame DevTimedScenes::fyysSects() const {
    // Indices are sorted instead of scores, so each score keeps its name and the hero's sect can
    // still be recognised by its index.
    std::array<std::size_t, 3> order{0, 1, 2};
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return fyysSectScores_[a] > fyysSectScores_[b]; });
    native::NetPacket out;
    out.writeInt(static_cast<std::int32_t>(order.size()));
    int own = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        out.writeInt(fyysSectScores_[order[i]]);
        out.writeString(kSects[order[i]]);
        if (order[i] == kHeroSect) own = static_cast<int>(i) + 1;
    }
    out.writeInt(own);
    out.writeInt(fyysSectScores_[kHeroSect]);
    out.writeString(kSects[kHeroSect]);
    return frame(10, 116, out);
}

// ---- melee ----

std::vector<DevTimedScenes::Fighter> DevTimedScenes::meleeRanked() const {
    // Sorts a copy: melee_ has to keep its seeded order because step derives each fighter's gain
    // from the index.
    auto ranked = melee_;
    std::stable_sort(ranked.begin(), ranked.end(), [](const Fighter& a, const Fighter& b) { return a.score > b.score; });
    return ranked;
}

// Returns 0 when the board has no hero, as with an empty melee_; real places start at 1.
int DevTimedScenes::meleeHeroRank() const {
    const auto ranked = meleeRanked();
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        if (ranked[i].hero) return static_cast<int>(i) + 1;
    }
    return 0;
}

native::Frame DevTimedScenes::meleeOwn() const {
    native::NetPacket own;
    // With no hero on the board the frame still goes out, with place, score and life all 0.
    const auto hero = std::find_if(melee_.begin(), melee_.end(), [](const Fighter& f) { return f.hero; });
    own.writeShort(static_cast<std::int16_t>(meleeHeroRank()));
    own.writeInt(hero == melee_.end() ? 0 : hero->score);
    own.writeChar(static_cast<std::int8_t>(hero == melee_.end() ? 0 : hero->life));
    return frame(138, 34, own);
}

native::Frame DevTimedScenes::meleeTop() const {
    const auto ranked = meleeRanked();
    // Fewer than five fighters shorten the list, and the count written below follows n.
    const std::size_t n = std::min<std::size_t>(5, ranked.size());
    native::NetPacket top;
    top.writeChar(static_cast<std::int8_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
        top.writeString(ranked[i].name);
        top.writeShort(static_cast<std::int16_t>(i + 1));
        top.writeInt(ranked[i].score);
        top.writeChar(static_cast<std::int8_t>(ranked[i].life));
        top.writeShort(static_cast<std::int16_t>(ranked[i].maxKill));
    }
    return frame(138, 35, top);
}

// Carries the same values as meleeTop but for the whole board, and with another layout: maxKill
// comes before life and as an int. The two loops cannot be merged without changing what is on the
// wire.
native::Frame DevTimedScenes::meleeAll() const {
    const auto ranked = meleeRanked();
    native::NetPacket out;
    out.writeShort(static_cast<std::int16_t>(ranked.size()));
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        out.writeString(ranked[i].name);
        out.writeShort(static_cast<std::int16_t>(i + 1));
        out.writeInt(ranked[i].score);
        out.writeInt(ranked[i].maxKill);
        out.writeChar(static_cast<std::int8_t>(ranked[i].life));
    }
    return frame(138, 33, out);
}

// Differs from the other two lists by sending kills as well. With nine fighters the winner's row
// is written first and carries the number 9, the last row 1.
native::Frame DevTimedScenes::meleeFinal() const {
    const auto ranked = meleeRanked();
    native::NetPacket out;
    out.writeShort(static_cast<std::int16_t>(ranked.size()));
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        out.writeString(ranked[i].name);
        // Out of order on purpose: the table is numbered by its rows.
        out.writeShort(static_cast<std::int16_t>(ranked.size() - i));
        out.writeInt(ranked[i].score);
        out.writeInt(ranked[i].kills);
        out.writeChar(static_cast<std::int8_t>(ranked[i].life));
        out.writeShort(static_cast<std::int16_t>(ranked[i].maxKill));
    }
    return frame(138, 36, out);
}

native::Frame DevTimedScenes::huntCounts() const {
    native::NetPacket out;
    // The count is taken from the array, so the rows that follow match it.
    out.writeByte(static_cast<std::uint8_t>(huntUsed_.size()));
    for (int n : huntUsed_) out.writeByte(static_cast<std::uint8_t>(n));
    return frame(138, 11, out);
}

// Yields the boss from the first bossConf row, read once per process. Without a usable row or with
// monster id 0 it is nullopt, and tick then brings no boss.
std::optional<DevTimedScenes::BaguaBoss> DevTimedScenes::baguaBossRow() {
    static const std::optional<BaguaBoss> row = []() -> std::optional<BaguaBoss> {
        const auto table = readTable(kBaguaTableFile);
        if (!table.is_object() || !table.contains("bossConf") || !table["bossConf"].is_array() ||
            table["bossConf"].empty() || !table["bossConf"][0].is_object()) {
            return std::nullopt;
        }
        const auto& r = table["bossConf"][0];
        BaguaBoss boss;
        boss.monsterId = r.value("monId", 0);
        boss.respawnSeconds = r.value("afterDieFreshTime", 300);
        const auto area = r.value("bornArea", nlohmann::json::array());
        // The area must have four entries, though just the first two, used as the boss's tile, are
        // checked for being integers and read.
        if (!area.is_array() || area.size() != 4 || !area[0].is_number_integer() || !area[1].is_number_integer()) {
            return std::nullopt;
        }
        boss.tileX = area[0].get<int>();
        boss.tileY = area[1].get<int>();
        if (r.contains("awards") && r["awards"].is_array()) {
            for (const auto& a : r["awards"]) {
                // Awards of other types, or with no type (read as -1), are left out; a missing
                // count means 1.
                if (a.is_object() && a.value("type", -1) == 0) {
                    boss.awards.push_back({a.value("id", 0), a.value("count", 1)});
                }
            }
        }
        if (boss.monsterId == 0) return std::nullopt;
        return boss;
    }();
    return row;
}

// Rows are matched to tasks by position, so the first taskConf row belongs to the first entry of
// kBaguaTargets. A row that is no object is passed over but still uses up its position.
std::array<DevTimedScenes::BaguaTarget, 4> DevTimedScenes::baguaTargets() {
    static const std::array<BaguaTarget, 4> targets = [] {
        std::array<BaguaTarget, 4> out{};
        const auto table = readTable(kBaguaTableFile);
        if (!table.is_object() || !table.contains("taskConf") || !table["taskConf"].is_array()) return out;
        const auto& rows = table["taskConf"];
        for (std::size_t i = 0; i < out.size() && i < rows.size(); ++i) {
            if (!rows[i].is_object()) continue;
            out[i] = BaguaTarget{rows[i].value("TargetId", 0), rows[i].value("taskType", 0) == 1};
        }
        return out;
    }();
    return targets;
}

std::optional<DevTimedScenes::Answer> DevTimedScenes::baguaHunted(std::int32_t monsterId, bool gathered) {
    // Id 0 is turned away here because a task row without TargetId is read as 0 and would
    // otherwise match.
    if (!inBagua_ || monsterId == 0) return std::nullopt;
    const auto targets = baguaTargets();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // A kill does not count for a gathering task, nor the reverse, even with the same monster
        // id.
        if (targets[i].monsterId != monsterId || targets[i].gather != gathered) continue;
        // A finished task stays at its target and gives no answer, so the caller sees no change to
        // send.
        if (baguaProgress_[i] >= kBaguaTargets[i]) return std::nullopt;
        ++baguaProgress_[i];
        return Answer{{baguaTasks()},
                      fmt::format("bagua task {}: {} of {}", i + 1, baguaProgress_[i], kBaguaTargets[i]),
                      std::nullopt};
    }
    return std::nullopt;
}

std::optional<DevTimedScenes::BaguaBoss> DevTimedScenes::takeBaguaBossComing() {
    // The exchange clears the flag as it reads it, so each coming raised by tick is handed out
    // once.
    if (!std::exchange(baguaBossComing_, false)) return std::nullopt;
    return baguaBossRow();
}

// Raised by gm when a countdown replaces a boss that was standing; reading it clears it.
bool DevTimedScenes::takeBaguaBossGone() { return std::exchange(baguaBossGone_, false); }

// Closes the boss's cycle: tick turns a deadline into a standing boss, and this turns the standing
// boss into the next deadline. A fall reported while none stands is ignored, so a repeated report
// cannot push the deadline back.
std::optional<DevTimedScenes::BaguaBossFall> DevTimedScenes::baguaBossFell(std::int64_t nowMs) {
    if (!inBagua_ || !baguaBossStanding_) return std::nullopt;
    const auto row = baguaBossRow();
    baguaBossStanding_ = false;
    const int seconds = row ? row->respawnSeconds : 300;
    // Widened to 64 bits before the multiplication, so a long respawn time in milliseconds cannot
    // overflow an int.
    baguaBossDueMs_ = nowMs + std::int64_t{seconds} * 1000;
    native::NetPacket out;
    out.writeInt(seconds);
    BaguaBossFall fall{{{frame(26, 125, out)}, fmt::format("the bagua boss falls: it comes again in {} s", seconds),
                        std::nullopt},
                       row ? row->awards : std::vector<BaguaBoss::Award>{}};
    return fall;
}

DevTimedScenes::Answer DevTimedScenes::enterBagua(const Hero& hero) {
    inside_ = true;
    // Has to come before the lines below, since it clears inBagua_ and the boss deadline that they
    // set.
    endBagua();
    inBagua_ = true;
    baguaBossDueMs_ = hero.nowMs + std::int64_t{kBaguaBossFirstSeconds} * 1000;
    // The second task starts one short of its 40, so the first timed step completes it and it can
    // then be claimed.
    baguaProgress_ = {0, 39, 10, 0};
    baguaClaimed_ = {0, 0, 0, 0};
    start(Run::Bagua, hero.nowMs);
    const MapPoint at = tile(kBaguaEntryTileX, kBaguaEntryTileY);
    native::NetPacket times;
    times.writeInt(900);
    // The same constant sets baguaBossDueMs_ above, so the countdown shown and the actual coming
    // agree.
    times.writeInt(kBaguaBossFirstSeconds);
    return Answer{{sceneEntry(at, kBaguaScene, kBaguaFuben), frame(26, 123, times), baguaTasks()},
                  "the hero enters the bagua realm", at};
}

void DevTimedScenes::seedMelee(const Hero& hero) {
    heroName_ = hero.name;
    melee_.clear();
    for (std::size_t i = 0; i < kMelee.size(); ++i) {
        // Scores fall by 50 from 480 to 130, and the hero is added below them with 120, so the
        // hero starts in ninth and last place.
        const int n = static_cast<int>(i);
        melee_.push_back(Fighter{kMelee[i], 480 - n * 50, 3 - n % 4, 12 - n, 8 - n % 5, false});
    }
    melee_.push_back(Fighter{hero.name, 120, 3, 1, 1, true});
}

DevTimedScenes::Answer DevTimedScenes::enterMelee(const Hero& hero) {
    inside_ = true;
    endBagua();
    // The board must be filled before the answer is built, because meleeOwn and meleeTop read it.
    seedMelee(hero);
    start(Run::Melee, hero.nowMs);
    const MapPoint at = tile(30, 24);
    native::NetPacket left;
    left.writeInt(1200);
    left.writeInt(0);
    return Answer{{sceneEntry(at, kMeleeScene, kMeleeFuben), frame(138, 38, left), meleeOwn(), meleeTop()},
                  "the hero enters the melee", at};
}

DevTimedScenes::Answer DevTimedScenes::enterFyys(bool cityLord, const Hero& hero) {
    inside_ = true;
    endBagua();
    heroName_ = hero.name;
    fyysScore_ = 260;
    // One entry per grade in the table; onRequest accepts a claim only within this size. The first
    // grade is marked as taken right away, so the flags show a claimed grade from the start.
    fyysClaimed_.assign(fyysGrades().size(), false);
    if (!fyysClaimed_.empty()) fyysClaimed_[0] = true;
    fyysSectScores_ = {26800, 21700, 16600};
    fyysOthers_.clear();
    // The others start at 900 and go down by 70 to 200, which puts one of them below the hero's
    // 260.
    for (int i = 0; i < kFyysOthers; ++i) fyysOthers_.push_back(900 - i * 70);
    start(Run::Fyys, hero.nowMs);
    const MapPoint at = tile(30, 24);
    return Answer{{sceneEntry(at, cityLord ? kCzzScene : kFyysScene, cityLord ? kCzzFuben : kFyysFuben), fyysSects(),
                   fyysFlags(), fyysPlayers(false)},
                  cityLord ? "the hero enters the city-lord war" : "the hero enters the sealed beast", at};
}

DevTimedScenes::Answer DevTimedScenes::enterHunt(bool withExperience) {
    inside_ = true;
    endBagua();
    const MapPoint at = tile(30, 24);
    Answer answer{{sceneEntry(at, kHuntScene, kHuntFuben)}, "the hero enters the all-server hunt", at};
    // A GM entry answers the experience the client's own entry asks for (138, 14).
    if (withExperience) answer.frames.push_back(experience());
    return answer;
}

native::Frame DevTimedScenes::experience() const {
    native::NetPacket out;
    out.writeUInt(35600);
    return frame(138, 12, out);
}

// ---- the counters on their own ----

void DevTimedScenes::start(Run run, std::int64_t nowMs) {
    run_ = run;
    step_ = 0;
    const std::int64_t period = run == Run::Ground ? kGroundStepMs
                                : run == Run::Bagua ? kBaguaStepMs
                                : run == Run::Melee ? kMeleeStepMs
                                                    : kFyysStepMs;
    steps_.start(nowMs + period, period);
}

// Called on entering any scene, so a boss deadline or an untaken flag from the realm does not
// carry over. Task progress and claims are kept; enterBagua resets those.
void DevTimedScenes::endBagua() {
    inBagua_ = false;
    baguaBossDueMs_.reset();
    baguaBossStanding_ = false;
    baguaBossComing_ = false;
    baguaBossGone_ = false;
}

// Stops the steps but keeps the melee board and the sealed beast scores, so their rankings can
// still be asked for afterwards.
void DevTimedScenes::leave() {
    inside_ = false;
    endBagua();
    floor_ = 0;
    run_ = Run::None;
}

// Used by the timed run and by the console alike. Clearing run_ keeps later steps from showing
// health for a dead boss.
native::Frame DevTimedScenes::bossDies() {
    killed_ = true;
    run_ = Run::None;
    native::NetPacket out;
    out.writeUint64(kBossHandle);
    return frame(0, 5, out);
}

std::optional<DevTimedScenes::Answer> DevTimedScenes::step() {
    // Raised before use, so the first step of a run is number 1.
    ++step_;
    switch (run_) {
        case Run::Ground: {
            if (step_ >= kGroundKillStep) {
                // Must run before fightList, which reads killed_ to write 5400 for this boss.
                auto dies = bossDies();
                return Answer{{std::move(dies), fightList(floor_)}, "the forbidden ground's boss dies", std::nullopt};
            }
            // Steps 1 to 6 give 85, 70, 55, 40, 25 and 10 percent; the hero takes over the boss at
            // step 3, at 55.
            const int hp = 100 - 15 * step_;
            const bool heroOwns = step_ > 2;
            return Answer{{owner(hp, heroOwns ? heroName_ : "云游子", heroOwns ? heroHandle_ : kOwnerHandle)},
                          fmt::format("(20, 70): the boss at {}%, owned by {}", hp, heroOwns ? "the hero" : "云游子"),
                          std::nullopt};
        }
        case Run::Bagua: {
            bool open = false;
            for (std::size_t i = 0; i < baguaProgress_.size(); ++i) {
                // Capped at the target, so progress gained through baguaHunted and by the timer
                // cannot overshoot together.
                baguaProgress_[i] = std::min(kBaguaTargets[i], baguaProgress_[i] + kBaguaStep[i]);
                open = open || baguaProgress_[i] < kBaguaTargets[i];
            }
            // The first task has a step of 0, so it stays open unless the hero hunts it; the step
            // limit is what ends the run then.
            if (!open || step_ >= kBaguaSteps) run_ = Run::None;
            return Answer{{baguaTasks()}, "(26, 122): the hunts go on", std::nullopt};
        }
        case Run::Melee: {
            if (step_ >= kMeleeEndStep) {
                run_ = Run::None;
                native::NetPacket state;
                state.writeChar(std::int8_t{0});
                return Answer{{meleeFinal(), frame(138, 37, state)}, "(138, 36): the melee ends", std::nullopt};
            }
            for (std::size_t i = 0; i < melee_.size(); ++i) {
                auto& f = melee_[i];
                if (f.hero) {
                    f.score += 70;
                    f.kills += 2;
                    f.maxKill = std::max(f.maxKill, step_ + 1);
                    // The hero loses a life at steps 3 and 5, and the floor of 0 keeps it from
                    // going negative.
                    if (step_ == 3 || step_ == 5) f.life = std::max(0, f.life - 1);
                } else {
                    // A spread of 10 to 49 that depends on step and index alone, so each run plays
                    // out the same. At step 1 the eighth fighter gains 10 + 98 % 40 = 28 and
                    // reaches 158, while the hero reaches 190 and passes him.
                    f.score += 10 + (step_ * 7 + static_cast<int>(i) * 13) % 40;
                    if ((step_ + static_cast<int>(i)) % 2 == 0) ++f.kills;
                }
            }
            return Answer{{meleeOwn(), meleeTop()}, fmt::format("(138, 34): the hero at place {}", meleeHeroRank()),
                          std::nullopt};
        }
        case Run::Fyys: {
            if (step_ >= kFyysEndStep) {
                run_ = Run::None;
                return Answer{{fyysPlayers(true)}, "(10, 118): the sealed beast ends", std::nullopt};
            }
            for (std::size_t i = 0; i < fyysSectScores_.size(); ++i) fyysSectScores_[i] += kSectStep[i];
            fyysScore_ += 90;
            for (std::size_t i = 0; i < fyysOthers_.size(); ++i) {
                // Gains lie between 20 and 69, again fixed by step and index, so against the
                // hero's 90 a step each rival loses ground.
                fyysOthers_[i] += 20 + (step_ * 11 + static_cast<int>(i) * 17) % 50;
            }
            return Answer{{fyysSects(), fyysFlags(), fyysPlayers(false)},
                          fmt::format("(10, 124): the hero's score {}", fyysScore_), std::nullopt};
        }
        case Run::None: break;
    }
    return std::nullopt;
}

std::vector<DevTimedScenes::Answer> DevTimedScenes::tick(std::int64_t nowMs) {
    std::vector<Answer> due;
    // Loops so that a late call can return several steps, in order. The run is tested again on
    // each pass because step may have ended it.
    while (run_ != Run::None && inside_ && steps_.due(nowMs)) {
        if (auto answer = step()) due.push_back(std::move(*answer));
    }
    // Independent of run_, so the boss still comes after the ten task steps are over.
    if (inBagua_ && baguaBossDueMs_ && nowMs >= *baguaBossDueMs_ && !baguaBossStanding_) {
        // Cleared even when the table has no boss, so the countdown is not tried again on every
        // tick.
        baguaBossDueMs_.reset();
        if (baguaBossRow()) {
            baguaBossStanding_ = true;
            baguaBossComing_ = true;
            // Has no frames: the boss's data is fetched through takeBaguaBossComing, and this
            // entry just reports the event.
            due.push_back(Answer{{}, "the bagua boss comes", std::nullopt});
        }
    }
    return due;
}

// ---- requests ----

std::optional<DevTimedScenes::Answer> DevTimedScenes::onRequest(const native::Frame& f, const Hero& hero) {
    auto in = reader(f);
    // The dungeon HUD's exit, as "@sceneout".
    if (f.systemId == 26 && f.subId == 33 && inside_) {
        leave();
        const MapPoint at{kSpawnX, kSpawnY};
        return Answer{{sceneEntry(at)}, "(26, 33): back to the village", at};
    }
    if (f.systemId == 20 && f.subId == 71) {
        native::NetPacket out;
        // The row count is written up front, so it must equal the product of the two loops below.
        out.writeInt(kFloors * kBossesPerFloor);
        for (int floor = 1; floor <= kFloors; ++floor) {
            for (int b = 1; b <= kBossesPerFloor; ++b) {
                out.writeByte(static_cast<std::uint8_t>(floor));
                out.writeByte(static_cast<std::uint8_t>(b));
                out.writeByte(1);
                out.writeInt(bossTime(b));
                out.writeInt(bossMonster(floor, b));
            }
        }
        return Answer{{frame(20, 71, out)}, "(20, 71): every floor's bosses", std::nullopt};
    }
    if (f.systemId == 20 && f.subId == 67) {
        const int floor = in.readByte();
        // Checked before floorList, which does no range check of its own.
        if (floor < 1 || floor > kFloors) return Answer{{}, fmt::format("(20, 67) floor {}: none", floor), std::nullopt};
        return Answer{{floorList(floor)}, fmt::format("(20, 67): floor {}", floor), std::nullopt};
    }
    if (f.systemId == 20 && f.subId == 68) {
        const int floor = in.readByte();
        const int boss = in.readByte();
        const int kind = in.readByte();
        if (floor < 1 || floor > kFloors || boss < 1 || boss > kBossesPerFloor) {
            return Answer{{}, "(20, 68) refused: no such boss", std::nullopt};
        }
        // The state is set before the answer is built, because fightList and owner read floor_,
        // boss_ and killed_. It also clears the killed mark of an earlier fight.
        floor_ = floor;
        boss_ = boss;
        killed_ = false;
        inside_ = true;
        endBagua();
        heroName_ = hero.name;
        heroHandle_ = hero.handle;
        start(Run::Ground, hero.nowMs);
        static constexpr std::array<std::pair<int, int>, 5> kPlaces{{{20, 14}, {12, 30}, {30, 20}, {44, 30}, {52, 14}}};
        // The boss number was checked above against kBossesPerFloor, so kPlaces needs an entry for
        // each boss of a floor.
        const auto [bx, by] = kPlaces[static_cast<std::size_t>(boss - 1)];
        Creature monster;
        monster.handle = kBossHandle;
        monster.id = bossMonster(floor, boss);
        monster.type = 1;
        monster.name = "禁地首领";
        monster.level = 80;
        // The figure the monster table gives the floor's boss.
        monster.model = MonsterConfig::getMonsterModelId(monster.id).value_or(1004);
        monster.tileX = bx;
        monster.tileY = by;
        monster.hp = monster.maxHp = 500000;
        // The hero is put three tiles further along y than the boss: boss 1 at (20, 14) gives (20,
        // 17).
        const MapPoint at = tile(bx, by + 3);
        return Answer{{sceneEntry(at, kGroundScene, kGroundFuben), creatureAppearance(monster), fightList(floor),
                       owner(100, "云游子", kOwnerHandle)},
                      fmt::format("(20, 68): the hero enters floor {} at boss {} ({})", floor, boss,
                                  kind == 1 ? "paying" : "by VIP right"),
                      at};
    }
    if (f.systemId == 26 && f.subId == 127) {
        struct Line {
            std::string tip, role, monster;
            int item, scene, time;
        };
        // Five minutes apart, the last three minutes ago.
        const auto ago = [&](int minutes) {
            // Compared before subtracting, since an unsigned difference would wrap to a huge time.
            // With a server time of 100, 23 minutes ago gives 0.
            return static_cast<int>(hero.serverTime > 60u * static_cast<unsigned>(minutes)
                                        ? hero.serverTime - 60u * static_cast<unsigned>(minutes)
                                        : 0u);
        };
        const std::vector<Line> lines{
            {itemTip(1001, 5), "云游子", "赤炎魔君", 1001, 704, ago(23)},
            {"", "青衫客{c=ff0000}", "玄冰妖皇", 38001, 1001, ago(18)},
            {itemTip(1002, 3), "踏雪", "裂地狂狮", 1002, 704, ago(13)},
            {itemTip(1003, 4), "北冥", "幽冥鬼母", 1003, 705, ago(8)},
            {itemTip(1004, 2), "孤鸿", "九首蛇王", 1004, 706, ago(3)},
        };
        native::NetPacket out;
        out.writeShort(static_cast<std::int16_t>(lines.size()));
        for (const auto& l : lines) {
            out.writeString(l.tip);
            out.writeString(l.role);
            out.writeString(l.monster);
            out.writeInt(l.item);
            out.writeInt(l.scene);
            out.writeInt(1);
            out.writeInt(l.time);
        }
        return Answer{{frame(26, 127, out)}, "(26, 127): the drop log", std::nullopt};
    }
    if (f.systemId == 174 && f.subId == 213) {
        const int id = in.readInt();
        if (id == 15) return enterBagua(hero);
        if (id == 11) return enterMelee(hero);
        if (id == 3 || id == 5) return enterFyys(id == 5, hero);
        if (id == 12) return enterHunt();
        return std::nullopt;
    }
    if (f.systemId == 26 && f.subId == 124) {
        const int index = in.readByte();
        if (index < 1 || index > 4) return Answer{{}, fmt::format("(26, 124) refused: no task {}", index), std::nullopt};
        const auto i = static_cast<std::size_t>(index - 1);
        // Right after the entry the second task stands at 39 of 40 and is refused; one step later
        // it is accepted. Either way the task list is sent back.
        if (baguaProgress_[i] < kBaguaTargets[i] || baguaClaimed_[i]) {
            return Answer{{baguaTasks()}, fmt::format("(26, 124): task {} not claimable", index), std::nullopt};
        }
        baguaClaimed_[i] = 1;
        return Answer{{baguaTasks()}, fmt::format("(26, 124): task {} claimed", index), std::nullopt};
    }
    if (f.systemId == 138 && f.subId == 33) {
        // The ranking can be asked for before any melee was entered; the board is then filled
        // without starting a run.
        if (melee_.empty()) seedMelee(hero);
        return Answer{{meleeAll()}, "(138, 33): the melee ranking", std::nullopt};
    }
    if (f.systemId == 10 && (f.subId == 119 || f.subId == 121)) {
        return Answer{{fyysPlayers(false)}, "(10, 119): the player ranking", std::nullopt};
    }
    if (f.systemId == 10 && f.subId == 124) {
        const int grade = in.readChar();
        const auto grades = fyysGrades();
        // Grades count from 1, and both sizes are tested before indexing because the table and the
        // claim list are filled separately.
        if (grade >= 1 && grade <= static_cast<int>(grades.size()) && grade <= static_cast<int>(fyysClaimed_.size()) &&
            !fyysClaimed_[static_cast<std::size_t>(grade - 1)] && fyysScore_ >= grades[static_cast<std::size_t>(grade - 1)]) {
            fyysClaimed_[static_cast<std::size_t>(grade - 1)] = true;
            return Answer{{fyysFlags()}, fmt::format("(10, 124): grade {} claimed", grade), std::nullopt};
        }
        return Answer{{fyysFlags()}, fmt::format("(10, 124): grade {} not claimable", grade), std::nullopt};
    }
    if (f.systemId == 138 && f.subId == 14) {
        return Answer{{experience()}, "(138, 14): the hunt experience", std::nullopt};
    }
    if (f.systemId == 138 && f.subId == 12) {
        return Answer{{huntCounts()}, "(138, 12): the exchange counts", std::nullopt};
    }
    if (f.systemId == 138 && f.subId == 11) {
        const int row = in.readByte();
        // Rows are 1 to 3 and each stops at 10 exchanges; anything else leaves the counts as they
        // are, and they are sent regardless.
        if (row >= 1 && row <= 3 && huntUsed_[static_cast<std::size_t>(row - 1)] < 10) {
            ++huntUsed_[static_cast<std::size_t>(row - 1)];
        }
        return Answer{{huntCounts()}, fmt::format("(138, 11): row {} exchanged", row), std::nullopt};
    }
    return std::nullopt;
}

// Splits off the command and one word; further numbers are read from the same stream where a
// command needs them. An unknown command gives nullopt.
std::optional<DevTimedScenes::Answer> DevTimedScenes::gm(std::string_view line, const Hero& hero) {
    std::istringstream in{std::string(line)};
    std::string command, arg;
    in >> command >> arg;
    if (command == "@bagua") {
        if (arg == "boss") {
            int seconds = 0;
            in >> seconds;
            if (inBagua_) {
                // In the realm: the boss comes when this countdown ends.
                baguaBossGone_ = baguaBossStanding_;
                // Comes after the copy into baguaBossGone_, which would otherwise be false every
                // time. It must be false too for tick to bring the next boss.
                baguaBossStanding_ = false;
                // A negative count is treated as 0, so the boss comes with the next tick.
                baguaBossDueMs_ = hero.nowMs + std::int64_t{std::max(seconds, 0)} * 1000;
            }
            native::NetPacket out;
            out.writeInt(seconds);
            return Answer{{frame(26, 125, out)}, fmt::format("@bagua boss {}", seconds), std::nullopt};
        }
        return enterBagua(hero);
    }
    if (command == "@melee") {
        if (arg == "end") {
            if (melee_.empty()) seedMelee(hero);
            // Stops the steps only if the melee is what is running; a different run goes on.
            run_ = run_ == Run::Melee ? Run::None : run_;
            return Answer{{meleeFinal()}, "@melee end: the final table", std::nullopt};
        }
        return enterMelee(hero);
    }
    if (command == "@fyys") {
        if (arg == "end") {
            if (heroName_.empty()) heroName_ = hero.name;
            run_ = run_ == Run::Fyys ? Run::None : run_;
            return Answer{{fyysPlayers(true)}, "@fyys end: the final ranking", std::nullopt};
        }
        return enterFyys(arg == "czz", hero);
    }
    if (command == "@hunt") return enterHunt(true);
    // Needs a floor chosen through (20, 68), since the frames below are built from floor_ and
    // boss_.
    if (command == "@sljd" && inside_ && floor_ > 0) {
        if (arg == "kill") {
            auto dies = bossDies();
            return Answer{{std::move(dies), fightList(floor_)}, "@sljd kill: the boss dies", std::nullopt};
        }
        if (arg == "me") return Answer{{owner(64, hero.name, hero.handle)}, "@sljd me: the hero owns the boss", std::nullopt};
        int hp = 87;
        if (arg == "owner") {
            // A failed read may store 0 in hp, so the default is put back.
            if (!(in >> hp)) hp = 87;
        } else if (!arg.empty()) {
            // The word itself is the percentage here, as in "@sljd 40"; a word that is no number
            // gives 0.
            hp = std::atoi(arg.c_str());
        }
        return Answer{{owner(hp, "云游子", kOwnerHandle)}, fmt::format("@sljd: the owner at {}%", hp), std::nullopt};
    }
    if (command == "@sceneout" && inside_) {
        leave();
        const MapPoint at{kSpawnX, kSpawnY};
        return Answer{{sceneEntry(at)}, "@sceneout: back to the village", at};
    }
    return std::nullopt;
}

}  // namespace devserver
