/*
 * Runs three one-hero instances (treasure waves, a personal boss, six-realms bosses) as a state
 * machine on inside_. A request or GM line enters one and answers with the scene entry and its
 * first frames; kills and boss hits then move it on, and leaving or reaching another scene resets
 * it. Nothing is spawned here: reachWave raises flags that the take methods hand out once, so the
 * caller has to ask for them after whatever may change the wave. The caller also reports a boss's
 * health, and bossHit measures each blow against bossHp_, which must hold the full health when the
 * fight begins.
 */
#include "tools/devserver/DevSoloDungeons.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevTables.h"

namespace devserver {

namespace {

native::NetPacket reader(const native::Frame& f) {
    return native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
}

native::Frame frame(int sys, int sub, const native::NetPacket& out) {
    return native::Frame{0, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), out.data()};
}

// The point is the middle of the tile; dividing by 2.0 keeps the half pixel of an odd tile size.
MapPoint tile(int x, int y) { return {x * kTilePixels + kTilePixels / 2.0, y * kTilePixels + kTilePixels / 2.0}; }

struct Damage {
    const char* name;
    std::uint32_t damage;
};
// The six-realms ranking's other players.
constexpr std::array<Damage, 4> kRanking{{{"云游子", 98000}, {"青衫客", 56000}, {"踏雪", 12400}, {"北冥", 900}}};

}  // namespace

// One boss for every ten levels: 79 gives 1, 80 gives 2, 190 and above give 13. The clamp also
// holds levels below 70 at 1.
int DevSoloDungeons::bossFor(int level) { return std::clamp((level - 70) / 10 + 1, 1, 13); }

namespace {

// The personal boss's health: about forty blows of a hero of its level.
std::uint32_t personalBossHp(int level) { return static_cast<std::uint32_t>(std::max(level, 1)) * 600; }
// A six-realms boss's, shared with the other players of the ranking.
std::uint32_t realmBossHp(int level) { return static_cast<std::uint32_t>(std::max(level, 1)) * 800; }
// The personal boss's award of a boss index (the table's first of the row):
// 44101 for bosses 1 and 2, 44201 for 3 and 4 ... 44701 for 13.
std::int32_t personalBossAward(int bossIndex) { return 44001 + 100 * ((bossIndex + 1) / 2); }

}  // namespace

namespace {

// A treasure wave's boss: about twenty blows of a hero of its level.
std::uint32_t waveBossHp(int level) { return static_cast<std::uint32_t>(std::max(level, 1)) * 300; }

// The award records' types of the treasure waves' table: 0 an item, 2
// experience, 10 prestige.
constexpr int kAwardItem = 0;
constexpr int kAwardExperience = 2;
constexpr int kAwardPrestige = 10;

// Reads one row per level entry, from its first difficulty alone. A malformed entry is left out
// and the others stay, so the result may be empty or shorter than the table.
std::vector<DevSoloDungeons::TreasureRow> readTreasureRows() {
    std::vector<DevSoloDungeons::TreasureRow> rows;
    const auto table = readTable(DevSoloDungeons::kTreasureTableFile);
    if (!table.is_array()) return rows;
    for (const auto& level : table) {
        const auto* diff = level.is_object() && level.contains("diff") && level["diff"].is_array() &&
                                   !level["diff"].empty()
                               ? &level["diff"][0]
                               : nullptr;
        if (!diff || !diff->is_object()) continue;
        DevSoloDungeons::TreasureRow row;
        row.level = level.value("level", 0);
        const auto ids = diff->value("MonIds", nlohmann::json::array());
        const auto counts = diff->value("MonNbrPerWave", nlohmann::json::array());
        const auto range = diff->value("RefreshMonRange", nlohmann::json::array());
        // Ids and counts are parallel, one pair for each wave, so arrays of different length would
        // pair a wave with the wrong target. The range needs its four corner values.
        if (!ids.is_array() || !counts.is_array() || ids.size() != counts.size() || ids.empty() ||
            !range.is_array() || range.size() != 4) {
            continue;
        }
        for (std::size_t i = 0; i < ids.size(); ++i) {
            row.monsters.push_back(ids[i].is_number_integer() ? ids[i].get<std::int32_t>() : 0);
            // A target of 0 would make a wave complete before anything is felled, hence at least
            // 1.
            row.targets.push_back(counts[i].is_number_integer() ? std::max(1, counts[i].get<int>()) : 1);
        }
        row.x0 = range[0].get<int>();
        row.y0 = range[1].get<int>();
        row.x1 = range[2].get<int>();
        row.y1 = range[3].get<int>();
        const auto awards = diff->value("awards", nlohmann::json::array());
        if (awards.is_array() && !awards.empty() && awards[0].is_array()) {
            // Items are listed one after another, while several experience or prestige records add
            // up. Other types are passed over.
            for (const auto& a : awards[0]) {
                if (!a.is_object()) continue;
                const int type = a.value("type", -1);
                const int count = a.value("count", 0);
                if (type == kAwardItem) row.items.emplace_back(a.value("id", 0), count);
                if (type == kAwardExperience) row.experience += count;
                if (type == kAwardPrestige) row.prestige += count;
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

// The table is read at the first call and kept for the life of the process, so a changed file
// shows only after a restart.
std::optional<DevSoloDungeons::TreasureRow> DevSoloDungeons::treasureRow(int level) {
    static const std::vector<TreasureRow> rows = readTreasureRows();
    if (rows.empty()) return std::nullopt;
    const TreasureRow* found = &rows.front();
    for (const auto& r : rows) {
        // The last match in table order wins, so the rows have to stand in rising order of level.
        // With rows for 70, 80 and 90, a level 85 hero gets 80; one below 70 keeps the first row.
        if (r.level <= level) found = &r;
    }
    return *found;
}

// Waves count from 1. Without a row, or past its end, every fifth wave needs one kill and the
// others ten.
int DevSoloDungeons::target(int wave) const {
    if (row_ && wave >= 1 && wave <= static_cast<int>(row_->targets.size())) {
        return row_->targets[static_cast<std::size_t>(wave - 1)];
    }
    return wave % 5 == 0 ? 1 : 10;
}

// Moves the run to wave w and notes what the caller has to remove or spawn. inside_ and
// treasureEnded_ must be set before the call, as no spawn is noted outside the treasure waves or
// after their end.
void DevSoloDungeons::reachWave(int w) {
    // This judges the wave being left, so it has to come before wave_ changes. A boss that was due
    // but not yet taken is dropped as well.
    if (inside_ == Inside::Treasure && bossWave(wave_)) {
        waveBossGone_ = true;
        waveBossComing_ = false;
    }
    wave_ = w;
    // Only the wave's own count starts again; totalKills_ runs on through the whole run.
    kills_ = 0;
    waveComing_ = false;
    if (inside_ != Inside::Treasure || treasureEnded_) return;
    // Just one of the two flags goes up, so a wave brings either its boss or its monsters, never
    // both.
    if (bossWave(wave_)) {
        waveBossComing_ = true;
    } else {
        waveComing_ = true;
    }
}

std::optional<DevSoloDungeons::WaveSpawn> DevSoloDungeons::takeWaveComing() {
    // The exchange stands first so that the flag is lowered even when nothing can be spawned; a
    // stale request can't come up again later.
    if (!std::exchange(waveComing_, false) || inside_ != Inside::Treasure || !row_ || wave_ < 1 ||
        wave_ > static_cast<int>(row_->monsters.size())) {
        return std::nullopt;
    }
    return WaveSpawn{row_->monsters[static_cast<std::size_t>(wave_ - 1)], target(wave_), row_->x0, row_->y0,
                     row_->x1, row_->y1};
}

// Counts a felled monster only if it is the kind the current wave asks for. Boss waves are turned
// away here because bossHit counts their one kill, which would otherwise count twice.
std::optional<DevSoloDungeons::Answer> DevSoloDungeons::waveKill(std::int32_t monsterId) {
    if (inside_ != Inside::Treasure || treasureEnded_ || !row_ || bossWave(wave_) || wave_ < 1 ||
        wave_ > static_cast<int>(row_->monsters.size()) ||
        row_->monsters[static_cast<std::size_t>(wave_ - 1)] != monsterId) {
        return std::nullopt;
    }
    ++kills_;
    ++totalKills_;
    if (kills_ < target(wave_)) {
        return Answer{{progress()}, fmt::format("treasure wave {}: {} of {} felled", wave_, kills_, target(wave_)),
                      std::nullopt};
    }
    if (wave_ >= kWaves) {
        treasureEnded_ = true;
        return Answer{{treasureEnd(2)}, "the last treasure wave falls: the run is cleared", std::nullopt};
    }
    // reachWave overwrites wave_, so the number of the finished wave is kept for the log.
    const int felled = wave_;
    reachWave(wave_ + 1);
    return Answer{{progress()}, fmt::format("treasure wave {} has fallen: wave {}", felled, wave_), std::nullopt};
}

// Called with the instance id of the scene the hero has reached. Outside any instance own equals
// fuben, and on entering his own instance the ids match, so neither case resets anything. Any
// other scene ends the stay and drops pending spawns, which would otherwise appear in the wrong
// place.
void DevSoloDungeons::sceneEntered(int fuben) {
    const int own = inside_ == Inside::Treasure ? kTreasureFuben
                    : inside_ == Inside::Boss   ? kBossFuben
                    : inside_ == Inside::Realms ? kRealmsFuben
                                                : fuben;
    if (fuben == own) return;
    inside_ = Inside::None;
    waveBossGone_ = false;
    waveBossComing_ = false;
    waveComing_ = false;
}

// Reading lowers the flag, so the old boss is taken away once.
bool DevSoloDungeons::takeWaveBossGone() { return std::exchange(waveBossGone_, false); }

std::optional<DevSoloDungeons::ArenaBoss> DevSoloDungeons::takeWaveBossComing(const Hero& hero) {
    if (!std::exchange(waveBossComing_, false)) return std::nullopt;
    auto boss = arenaBoss(hero);
    // bossHit takes each blow as the drop from bossHp_, so this must be the health the boss is
    // spawned with. The other two instances set it on entry.
    if (boss) bossHp_ = boss->hp;
    return boss;
}

// The two sums follow from the kills of the whole run: 20 kills give 27000 and 100000. A cleared
// run sends flag 2.
native::Frame DevSoloDungeons::treasureEnd(int flag) const {
    native::NetPacket out;
    out.writeByte(static_cast<std::uint8_t>(flag));
    out.writeInt(totalKills_ * 1350);
    out.writeInt(totalKills_ * 5000);
    out.writeByte(static_cast<std::uint8_t>(wave_));
    out.writeInt(300);
    return frame(20, 18, out);
}

// Works out the boss of the present state without changing it; nothing comes back on ordinary
// waves, after the run's end or outside an instance. The personal boss's ids run from 1400 for
// boss 1 to 1412 for boss 13.
std::optional<DevSoloDungeons::ArenaBoss> DevSoloDungeons::arenaBoss(const Hero& hero) const {
    if (inside_ == Inside::Boss) return ArenaBoss{1399 + bossFor(hero.level), personalBossHp(hero.level), 39, 29};
    if (inside_ == Inside::Treasure && bossWave(wave_) && !treasureEnded_ && row_ &&
        wave_ <= static_cast<int>(row_->monsters.size())) {
        // The middle of the row's range, where its monsters come.
        return ArenaBoss{row_->monsters[static_cast<std::size_t>(wave_ - 1)], waveBossHp(hero.level),
                         (row_->x0 + row_->x1) / 2, (row_->y0 + row_->y1) / 2};
    }
    if (inside_ == Inside::Realms && realmIndex_ >= 1 && realmIndex_ <= static_cast<int>(realmStates_.size())) {
        return ArenaBoss{2000 + realmIndex_, realmBossHp(hero.level), 40, 26};
    }
    return std::nullopt;
}

// Takes the health left after a blow and returns what follows from it: frames to send, awards and
// experience for the caller to hand over, and a log line.
DevSoloDungeons::BossHit DevSoloDungeons::bossHit(std::uint32_t hp, std::uint32_t maxHp, const Hero& hero) {
    BossHit out;
    // Only a drop counts. Once a fall is recorded bossHp_ is 0, so a repeated report of 0 can't
    // give the award again.
    if (hp >= bossHp_ || maxHp == 0) return out;
    const std::uint32_t dealt = bossHp_ - hp;
    bossHp_ = hp;
    if (inside_ == Inside::Boss) {
        // Rounded up so that 0 is sent only for a dead boss: 1 of 60000 left is still 1%. The
        // 64-bit product keeps a large health from overflowing.
        const int percent = static_cast<int>((std::uint64_t{hp} * 100 + maxHp - 1) / maxHp);
        // Small blows within the same whole percent send no frame.
        if (percent != bossPercent_) {
            bossPercent_ = percent;
            native::NetPacket health;
            health.writeByte(static_cast<std::uint8_t>(percent));
            out.frames.push_back(frame(20, 56, health));
        }
        out.log = fmt::format("the personal boss at {}%", percent);
        if (hp == 0) {
            // A level 100 hero meets boss 4, and 44001 + 100 * (5 / 2) gives award 44201, the
            // integer division pairing bosses 3 and 4.
            out.awards.emplace_back(personalBossAward(bossFor(hero.level)), 1);
            out.log = fmt::format("the personal boss falls; its award {} into the bag", out.awards.front().first);
        }
    } else if (inside_ == Inside::Realms) {
        heroDamage_ += dealt;
        out.frames.push_back(ranking(hero));
        out.log = fmt::format("the hero's damage to six-realms boss {}: {}", realmIndex_, heroDamage_);
        if (hp == 0) {
            // The index counts from 1 and the states from 0. The 2 goes out with the next (26,
            // 109) answer.
            realmStates_[static_cast<std::size_t>(realmIndex_ - 1)] = 2;
            out.log = fmt::format("six-realms boss {} defeated", realmIndex_);
        }
    } else if (inside_ == Inside::Treasure && hp == 0 && bossWave(wave_) && !treasureEnded_) {
        // The boss's fall is the wave's one kill.
        ++totalKills_;
        // Before the last wave a fall only leads on to the next one; the row's items and
        // experience come with the last boss.
        if (wave_ < kWaves) {
            const int felled = wave_;
            reachWave(wave_ + 1);
            waveBossGone_ = false;  // it fell: nothing to take away
            out.frames.push_back(progress());
            out.log = fmt::format("the boss of treasure wave {} falls: wave {}", felled, wave_);
        } else {
            // No reachWave follows the last wave, so its one kill is entered by hand and wave_
            // stays where it is.
            kills_ = 1;
            treasureEnded_ = true;
            out.frames.push_back(treasureEnd(2));
            if (row_) {
                out.awards = row_->items;
                out.experience = row_->experience;
            }
            out.log = fmt::format("the boss of the last treasure wave falls: the run is cleared{}",
                                  row_ && row_->prestige > 0
                                      ? fmt::format(" (its prestige {} is not kept here)", row_->prestige)
                                      : std::string());
        }
    }
    return out;
}

native::Frame DevSoloDungeons::winData() const {
    native::NetPacket out;
    out.writeByte(static_cast<std::uint8_t>(left_));
    out.writeByte(2);
    out.writeByte(1);
    out.writeByte(static_cast<std::uint8_t>(extra_));
    return frame(20, 16, out);
}

// Carries both counts: right after a first wave of ten kills, the run's total is 10 and the wave's
// own count 0.
native::Frame DevSoloDungeons::progress() const {
    native::NetPacket out;
    out.writeByte(static_cast<std::uint8_t>(wave_));
    out.writeWord(static_cast<std::uint16_t>(totalKills_));
    out.writeInt(totalKills_ * 1350);
    out.writeShort(static_cast<std::int16_t>(kills_));
    out.writeInt(kTreasureSeconds);
    return frame(20, 17, out);
}

native::Frame DevSoloDungeons::ranking(const Hero& hero) const {
    std::vector<std::pair<std::string, std::uint32_t>> rows;
    for (const auto& r : kRanking) rows.emplace_back(r.name, r.damage);
    rows.emplace_back(hero.name, heroDamage_);
    // The hero is added last and the sort is stable, so a tie leaves him below the other player:
    // 56000 damage puts him third, 56001 second.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    int own = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].first == hero.name) own = static_cast<int>(i) + 1;
    }
    native::NetPacket out;
    out.writeByte(static_cast<std::uint8_t>(realmIndex_));
    out.writeByte(static_cast<std::uint8_t>(rows.size()));
    for (const auto& [name, damage] : rows) {
        out.writeString(name);
        out.writeUInt(damage);
    }
    out.writeInt(own);
    out.writeUInt(heroDamage_);
    return frame(26, 110, out);
}

// Clears the state before the scene entry goes out, so a later sceneEntered for the village finds
// nothing to reset. Entries already spent stay spent.
DevSoloDungeons::Answer DevSoloDungeons::backToVillage(std::string log) {
    inside_ = Inside::None;
    waveBossGone_ = false;
    waveBossComing_ = false;
    waveComing_ = false;
    const MapPoint at{kSpawnX, kSpawnY};
    return Answer{{sceneEntry(at)}, std::move(log), at};
}

// An empty optional means the request belongs to another feature; a refusal is an Answer without
// frames, which still carries a log line.
std::optional<DevSoloDungeons::Answer> DevSoloDungeons::onRequest(const native::Frame& f, const Hero& hero) {
    auto in = reader(f);
    if (f.systemId == 20 && f.subId == 16) return Answer{{winData()}, "(20, 16): the treasure dungeon's data", std::nullopt};
    if (f.systemId == 20 && f.subId == 17) {
        if (left_ < 1) return Answer{{}, "(20, 17) refused: no entries left", std::nullopt};
        // The entry is spent on going in, not on clearing the run. extra_ may not exceed what is
        // left: 1 and 1 become 0 and 0.
        --left_;
        if (extra_ > left_) extra_ = left_;
        inside_ = Inside::Treasure;
        // The row is fixed for the whole run, so a level gained inside changes neither monsters
        // nor targets.
        row_ = treasureRow(hero.level);
        treasureEnded_ = false;
        waveBossGone_ = false;
        waveBossComing_ = false;
        waveComing_ = false;
        // Set before reachWave, which looks at the wave being left: a number kept from an earlier
        // run could announce the removal of a boss that isn't there.
        wave_ = 1;
        kills_ = 0;
        totalKills_ = 0;
        // The first wave comes at once (its monsters, or its boss).
        reachWave(1);
        const MapPoint at = tile(44, 34);
        return Answer{{sceneEntry(at, kTreasureScene, kTreasureFuben), progress()},
                      "(20, 17): the hero enters the treasure waves", at};
    }
    if (f.systemId == 26 && f.subId == 109) {
        native::NetPacket out;
        out.writeByte(static_cast<std::uint8_t>(realmStates_.size()));
        for (auto s : realmStates_) out.writeByte(s);
        return Answer{{frame(26, 109, out)}, "(26, 109): the six-realms boss states", std::nullopt};
    }
    if (f.systemId == 26 && f.subId == 110) {
        realmIndex_ = in.readByte();
        inside_ = Inside::Realms;
        // The boss starts at full health on each entry, while heroDamage_ goes on from earlier
        // visits.
        bossHp_ = realmBossHp(hero.level);
        const MapPoint at = tile(40, 30);
        return Answer{{sceneEntry(at, kRealmsScene, kRealmsFuben), ranking(hero)},
                      fmt::format("(26, 110): the hero enters six-realms boss {}", realmIndex_), at};
    }
    if (f.systemId == 26 && f.subId == 30) {
        native::NetPacket out;
        out.writeInt(killCount_);
        return Answer{{frame(26, 30, out)}, fmt::format("(26, 30): {} kills", killCount_), std::nullopt};
    }
    // Taken only inside an instance; elsewhere the same request falls through to the empty answer.
    if (f.systemId == 26 && f.subId == 33 && inside_ != Inside::None) {
        return backToVillage("(26, 33): out of the solo dungeon");
    }
    return std::nullopt;
}

DevSoloDungeons::Answer DevSoloDungeons::enterPersonalBoss(const Hero& hero) {
    inside_ = Inside::Boss;
    bossHp_ = personalBossHp(hero.level);
    // Matches the 100 sent below, so bossHit stays silent until the rounded share falls to 99 or
    // less.
    bossPercent_ = 100;
    const MapPoint at = tile(39, 41);
    native::NetPacket info;
    info.writeInt(kBossSeconds);
    info.writeInt(kBossKey);
    info.writeByte(static_cast<std::uint8_t>(bossFor(hero.level)));
    native::NetPacket hp;
    hp.writeByte(100);
    return Answer{{sceneEntry(at, kBossScene, kBossFuben), frame(20, 55, info), frame(20, 56, hp)},
                  fmt::format("the hero enters the personal boss {}", bossFor(hero.level)), at};
}

// Reads a command, a word and sometimes a number. Wrong use of a known command still gives an
// Answer, with the reason in its log; an unknown command gives nothing.
std::optional<DevSoloDungeons::Answer> DevSoloDungeons::gm(std::string_view line, const Hero& hero) {
    std::istringstream words{std::string(line)};
    std::string command, what;
    words >> command >> what;
    // "@fabao material <n>" is the treasure feature's (DevFabao): only the
    // waves' own words are taken here.
    if (command == "@fabao" && (what == "kill" || what == "wave" || what == "end")) {
        if (inside_ != Inside::Treasure) return Answer{{}, "@fabao: the hero is not in the treasure waves", std::nullopt};
        if (what == "kill") {
            int n = 1;
            if (!(words >> n) || n < 1) n = 1;
            if (treasureEnded_) return Answer{{}, "@fabao: the run has ended", std::nullopt};
            totalKills_ += n;
            int count = kills_ + n;
            // Surplus kills carry over in count because reachWave zeroes kills_. With targets of
            // 10 and 4 kills in wave 1, "kill 18" makes 22, passes two waves and ends in wave 3
            // with 2.
            while (count >= target(wave_) && wave_ < kWaves) {
                count -= target(wave_);
                reachWave(wave_ + 1);
            }
            // On the last wave count may exceed the target and is cut to it.
            kills_ = std::min(count, target(wave_));
            return Answer{{progress()}, fmt::format("@fabao: wave {}, {} kills", wave_, kills_), std::nullopt};
        }
        if (what == "wave") {
            int w = 0;
            if (!(words >> w) || w < 1 || w > kWaves) return Answer{{}, "usage: @fabao wave <1..15>", std::nullopt};
            if (treasureEnded_) return Answer{{}, "@fabao: the run has ended", std::nullopt};
            reachWave(w);
            return Answer{{progress()}, fmt::format("@fabao: wave {}", wave_), std::nullopt};
        }
        if (what == "end") {
            int flag = 2;
            // A failed read writes 0 into flag, so the default has to be set again.
            if (!(words >> flag)) flag = 2;
            return Answer{{treasureEnd(flag)}, fmt::format("@fabao: the run ends with flag {}", flag), std::nullopt};
        }
    }
    if (command == "@pboss") {
        if (what == "hp") {
            int hp = 0;
            if (inside_ != Inside::Boss || !(words >> hp) || hp < 0 || hp > 100) {
                return Answer{{}, "usage (inside): @pboss hp <0..100>", std::nullopt};
            }
            // Changes only what the client shows: bossHp_ and bossPercent_ stay, and the fight
            // goes on from the real health.
            native::NetPacket out;
            out.writeByte(static_cast<std::uint8_t>(hp));
            return Answer{{frame(20, 56, out)}, fmt::format("@pboss: the boss at {}%", hp), std::nullopt};
        }
        if (what == "out") {
            if (inside_ != Inside::Boss) return Answer{{}, "@pboss out: not inside", std::nullopt};
            return backToVillage("@pboss out: back to the village");
        }
        // Any other word after @pboss, or none, enters the boss, even when the hero is already
        // inside.
        Answer in = enterPersonalBoss(hero);
        in.log = "@pboss: " + in.log;
        return in;
    }
    if (command == "@ldlh") {
        if (inside_ != Inside::Realms) return Answer{{}, "@ldlh: the hero is not at a six-realms boss", std::nullopt};
        int n = 800;
        if (what != "hit") return Answer{{}, "usage: @ldlh hit [damage]", std::nullopt};
        // A missing, unreadable or non-positive number counts as 800.
        if (!(words >> n) || n < 1) n = 800;
        heroDamage_ += static_cast<std::uint32_t>(n);
        return Answer{{ranking(hero)}, fmt::format("@ldlh: the hero's damage {}", heroDamage_), std::nullopt};
    }
    if (command == "@guaji") {
        // The count is the line's second word, already read into what, so it is parsed from there.
        std::istringstream count{what};
        int n = 0;
        if (!(count >> n) || n < 0) return Answer{{}, "usage: @guaji <kill count>", std::nullopt};
        killCount_ = n;
        native::NetPacket out;
        out.writeInt(killCount_);
        return Answer{{frame(26, 30, out)}, fmt::format("@guaji: {} kills", killCount_), std::nullopt};
    }
    return std::nullopt;
}

}  // namespace devserver
