/*
 * Answers the boss hall's requests at once and plays the rest of a run from a queue. Entering the
 * dungeon sends stage 1 directly and has playRun build every later step in advance, each with its
 * due time; tick then hands out what has come due. The camp set by the GM line is read when a run
 * is built, so it has to be set before entering. Leaving the dungeon, or entering it again,
 * empties the queue.
 */
#include "tools/devserver/DevKfBoss.h"

#include <fmt/format.h>

#include <iterator>
#include <sstream>
#include <utility>

#include "gamecore/config/EntityConfig.h"
#include "gamecore/config/MonsterConfig.h"
#include "native/net/NetPacket.h"
#include "tools/devserver/DevCreatures.h"
#include "tools/devserver/DevFeatures.h"

namespace devserver {

namespace {

constexpr const char* kOwnerName = "云深处";
constexpr const char* kOtherNames[] = {"剑无双", "风轻扬", "白衣客", "落花人", "孤鸿影"};
constexpr std::int32_t kOtherPlatform = 7;
constexpr std::uint8_t kShieldType = 8;
constexpr std::int64_t kSectId = 1001;

native::Frame frame(int sys, int sub, const native::NetPacket& out) {
    return native::Frame{0, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), out.data()};
}

native::Frame stage(int n) {
    native::NetPacket out;
    out.writeChar(static_cast<std::int8_t>(n));
    return frame(183, 150, out);
}

native::Frame score(std::int32_t value) {
    native::NetPacket out;
    out.writeInt(value);
    return frame(183, 156, out);
}

// Kills and buff level travel in one byte each, so callers keep both small; playRun sends 5 and 1.
native::Frame stage1(int kills, int buffLv) {
    native::NetPacket out;
    out.writeByte(static_cast<std::uint8_t>(kills));
    out.writeChar(static_cast<std::int8_t>(buffLv));
    return frame(183, 151, out);
}

native::Frame stage3(int hp, const std::string& owner, int camp) {
    native::NetPacket out;
    out.writeChar(static_cast<std::int8_t>(hp));
    out.writeString(owner);
    out.writeChar(static_cast<std::int8_t>(camp));
    return frame(183, 153, out);
}

// A shield message (4, sub) of the boss: the buff, its time left and one shield entry.
native::Frame shield(int sub, std::uint32_t value, std::uint32_t leftMs, std::uint32_t serverTime) {
    native::NetPacket out;
    out.writeUint64(DevKfBoss::kBossHandle);
    out.writeInt(DevKfBoss::kShieldBuff);
    out.writeInt(1);
    out.writeUInt(leftMs);
    out.writeUInt(serverTime);
    out.writeChar(std::int8_t{1});
    out.writeByte(kShieldType);
    out.writeUInt(value);
    out.writeUInt(1000);
    return frame(4, static_cast<std::uint8_t>(sub), out);
}

// The boss's HP falling from `fromPercent` to `toPercent` of its maximum,
// struck by players the client does not see: the HP change (0, 14) that
// moves its bars, then its stored HP through the property list (0, 6).
std::vector<native::Frame> bossHp(int fromPercent, int toPercent) {
    // Dividing first is exact because kBossHp is a multiple of 100: 500000 / 100 * 80 gives
    // 400000. The cast to a signed type comes before the subtraction below, so a fall from 100 to
    // 80 percent goes out as -100000 and not as a huge unsigned number.
    const auto hpAt = [](int percent) { return static_cast<std::int32_t>(DevKfBoss::kBossHp / 100 * percent); };
    native::NetPacket change;
    change.writeInt64(static_cast<std::int64_t>(DevKfBoss::kBossHandle));
    change.writeInt(hpAt(toPercent) - hpAt(fromPercent));
    change.writeInt(0);
    change.writeUint64(0);
    change.writeChar(std::int8_t{0});
    native::NetPacket props;
    props.writeUint64(DevKfBoss::kBossHandle);
    props.writeByte(1);
    props.writeByte(DevKfBoss::kHpPropertyIndex);
    props.writeInt(hpAt(toPercent));
    return {frame(0, 14, change), frame(0, 6, props)};
}

// Builds five rows with the hero at row heroAt. The others get 12 - 2 * row, that is 10, 8, 6, 4,
// 2, so heroCount must fit between its neighbours to keep the list descending: the hero 2nd with 9
// gives 10, 9, 6, 4, 2.
native::Frame countRank(int sub, const std::string& hero, int heroAt, int heroCount) {
    native::NetPacket out;
    out.writeByte(5);
    int other = 0;
    for (int i = 1; i <= 5; ++i) {
        const bool me = i == heroAt;
        // The name counter advances on the other players' rows alone, so the hero's row uses up no
        // name and the four others differ.
        out.writeString(me ? hero : kOtherNames[other++ % 5]);
        out.writeByte(static_cast<std::uint8_t>(me ? heroCount : 12 - i * 2));
    }
    return frame(183, static_cast<std::uint8_t>(sub), out);
}

}  // namespace

// Queued answers carry no place: the hero is moved by entering and leaving, not by a step of the
// run.
void DevKfBoss::later(std::int64_t dueMs, std::vector<native::Frame> frames, std::string log) {
    later_.at(dueMs, Answer{std::move(frames), std::move(log), std::nullopt});
}

void DevKfBoss::playRun(const HeroInfo& hero, std::uint32_t serverTime, std::int64_t nowMs) {
    // A second entry without leaving would otherwise mix the old run's remaining steps into the
    // new one.
    later_.clear();
    later(nowMs + 6000, {stage1(5, 1), score(10)}, "(183, 151): 5 kills, buff level 1");
    {
        native::NetPacket out;
        out.writeChar(std::int8_t{3});
        // The first target goes to the hero's camp, the second to the opposing one and the third
        // to nobody: camp 1 gives 1, 2, 0 and camp 2 gives 2, 1, 0. The kill counts below follow
        // the same order.
        const int camps[] = {camp_ == 0 ? 1 : camp_, camp_ == 1 ? 2 : 1, 0};
        const int kills[] = {1, 0, 0};
        for (int i = 0; i < 3; ++i) {
            out.writeInt(30 + i * 6);
            out.writeInt(36 - i * 4);
            out.writeChar(static_cast<std::int8_t>(camps[i]));
            out.writeChar(static_cast<std::int8_t>(kills[i]));
            out.writeInt(5103 + i);
        }
        later(nowMs + 12000, {stage(2), frame(183, 152, out), score(25)}, "stage 2: three targets");
    }
    const int otherCamp = camp_ == 1 ? 2 : 1;
    // A boss without a model in the monster table falls back to model 1001, so the stage still has
    // a figure to show.
    Creature boss{kBossHandle, kBossId, EntityConfig::TYPE_MONSTER, "混沌巨兽", 60,
                  MonsterConfig::getMonsterModelId(kBossId).value_or(1001), kBossTileX, kBossTileY, kBossHp};
    // Full HP equal to the starting HP brings the boss in at 100 percent, the value from which the
    // falls below count.
    boss.maxHp = kBossHp;
    // serverTime counts seconds while nowMs counts milliseconds, so this is the moment of nowMs +
    // 20000. The later steps keep the pair together: at + 4 goes with nowMs + 24000.
    const std::uint32_t at = serverTime + 20;
    // The appearance stands before the shield because the shield message names the boss only by
    // its handle.
    later(nowMs + 20000,
          {stage(3), creatureAppearance(boss), shield(1, 1000, kShieldMs, at), stage3(100, kOwnerName, otherCamp)},
          "stage 3: the boss and its shield");
    // The stage window's percent and the boss's own HP fall together.
    const auto withHp = [](int from, int to, std::vector<native::Frame> frames) {
        // The HP frames go in front of the stage frames. Since the HP change is a difference, each
        // step's `from` must equal the `to` of the step before: 100 to 80, 80 to 60, 60 to 40.
        auto hp = bossHp(from, to);
        frames.insert(frames.begin(), std::make_move_iterator(hp.begin()), std::make_move_iterator(hp.end()));
        return frames;
    };
    // The time left shrinks with the schedule: 4 s after the shield appeared, 20000 - 4000 = 16000
    // ms remain. Moving a step means changing its due time, its time left and its server time
    // together.
    later(nowMs + 24000, withHp(100, 80, {shield(3, 800, kShieldMs - 4000, at + 4), stage3(80, kOwnerName, otherCamp)}),
          "the shield at 800, the boss at 80%");
    later(nowMs + 28000, withHp(80, 60, {shield(3, 500, kShieldMs - 8000, at + 8), stage3(60, kOwnerName, otherCamp)}),
          "the shield at 500, the boss at 60%");
    // The shield is taken away here with 8 s of its 20 still to run, so the removal needs its own
    // message and cannot be left to the timer.
    later(nowMs + 32000, withHp(60, 40, {shield(2, 0, 0, at + 12), stage3(40, hero.name, camp_), score(45)}),
          "the shield gone, the hero's camp owns the boss at 40%");
    native::NetPacket end;
    end.writeChar(std::int8_t{1});
    end.writeByte(3);
    // The end message does not take the hero out: inDungeon_ stays set until (26, 33) arrives.
    later(nowMs + 40000, {frame(183, 159, end)}, "(183, 159): won, rank 3");
}

std::optional<DevKfBoss::Answer> DevKfBoss::onRequest(const native::Frame& f, const HeroInfo& hero,
                                                      std::uint32_t serverTime, std::int64_t nowMs) {
    if (f.systemId == 26 && f.subId == 33) {
        // Outside this dungeon the leave request is not the boss's, so it stays unanswered here
        // and the state is untouched.
        if (!inDungeon_) return std::nullopt;
        inDungeon_ = false;
        // Without this, steps still queued would reach the hero in the village.
        later_.clear();
        const MapPoint home{kSpawnX, kSpawnY};
        return Answer{{sceneEntry(home)}, "left the boss dungeon", home};
    }
    if (f.systemId != 183) return std::nullopt;
    switch (f.subId) {
        case 149: {
            native::NetPacket out;
            out.writeString("剑无双");
            out.writeString("青云宗");
            out.writeInt(kMaleBody);
            out.writeInt(0);
            out.writeInt(kHeroWeapon);
            out.writeByte(0);
            return Answer{{frame(183, 149, out)}, "(183, 149): last run's first", std::nullopt};
        }
        case 150: {
            inDungeon_ = true;
            const MapPoint start = tileCentre(kStartTileX, kStartTileY);
            // The run only fills the queue, its first step 6 s away, so the scene entry and stage
            // 1 returned below go out ahead of it.
            playRun(hero, serverTime, nowMs);
            return Answer{{sceneEntry(start, kScene, kFuben), stage(1), stage1(0, 0), score(0)},
                          "(183, 150): into the boss dungeon, stage 1", start};
        }
        case 154: return Answer{{countRank(154, hero.name, 2, 9)}, "(183, 154): the kill ranking", std::nullopt};
        case 155: return Answer{{countRank(155, hero.name, 3, 6)}, "(183, 155): the ownership ranking", std::nullopt};
        case 157: {
            native::NetPacket out;
            out.writeWord(kBossTileX);
            out.writeWord(kBossTileY);
            out.writeUint64(kBossHandle);
            return Answer{{frame(183, 157, out)}, "(183, 157): the owner at the boss", std::nullopt};
        }
        case 158: {
            native::NetPacket out;
            out.writeByte(6);
            for (int i = 1; i <= 6; ++i) {
                // Row 5 has the hero's name but another platform and role id 90005, so the hero's
                // own row can be told only by its ids. Scores fall by 25 a row: 175, 150, then 125
                // for the hero.
                const bool me = i == 3;
                // The fifth shares the hero's name on another server.
                const bool twin = i == 5;
                out.writeInt(me ? kPlatformId : kOtherPlatform);
                out.writeInt(me ? hero.roleId : 90000 + i);
                out.writeInt(200 - i * 25);
                out.writeString(me || twin ? hero.name : kOtherNames[(i - 1) % 5]);
            }
            return Answer{{frame(183, 158, out)}, "(183, 158): the score ranking", std::nullopt};
        }
        default: return std::nullopt;
    }
}

std::optional<DevKfBoss::Answer> DevKfBoss::gm(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::string command;
    in >> command;
    if (command != "@kfbosscamp") return std::nullopt;
    int camp = 1;
    // A missing, unreadable or out-of-range camp becomes 1. The assignment is needed although camp
    // starts at 1, because a failed read can leave 0 and "@kfbosscamp 5" leaves 5.
    if (!(in >> camp) || camp < 1 || camp > 2) camp = 1;
    camp_ = camp;
    return Answer{{DevFeatures::heroRow("guildId", kSectId), DevFeatures::heroRow("guildCamp", camp_)},
                  fmt::format("@kfbosscamp: sect {}, camp {}", kSectId, camp_), std::nullopt};
}

// Due times are offsets from the nowMs given to onRequest, so this nowMs must come from the same
// clock.
std::vector<DevKfBoss::Answer> DevKfBoss::tick(std::int64_t nowMs) {
    return later_.takeDue(nowMs);
}

}  // namespace devserver
