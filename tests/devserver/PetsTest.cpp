// The hero's own pet and child in the development world: their appearance
// beside the hero at every scene entry with the hero as their master, their
// walks (1, 4), and their attack requests (the child's (188, 25), the pet's
// (200, 1)) answered with the cast and its results, up to the kill and its
// loot.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/EntityEnums.h"
#include "tests/devserver/DevWorldReaders.h"
#include "tests/devserver/DevWorldTestSupport.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;

// One companion and the request that makes it attack.
struct Kind {
    // The tests run the same steps for both companions and take what differs from here: the
    // request's ids, the skill, the entity type and the share of the hero's attack.
    const char* what;
    std::uint8_t sys, sub;
    int skill;
    int type;           // its entity type in (0, 2)
    int damagePercent;  // of the hero's attack
    bool pet;
};
// The pet comes first, as it does in the entry's frames. The test of refused requests picks the
// two by index, so the order must stay.
const Kind kKinds[] = {
    {"pet", 200, 1, devserver::kPetSkillId, EntityConfig::TYPE_PET, 40, true},
    {"child", 188, 25, devserver::kChildSkillId, EntityConfig::TYPE_CHILD, 50, false},
};

class Pets : public WorldTest {
protected:
    // The entry's frames are kept because the appearances arrive with them, and one test examines
    // them later. The wolves are copies taken at this moment: their handles and tiles stay useful,
    // but their hit points go out of date with the first blow.
    void SetUp() override {
        logIn("dev01");
        roleId = create("青云子").first;
        entry = send(255, 5, Body().i32(roleId).str("corvel"));
        for (const auto& c : world.creatures()) {
            if (c.id == devserver::kWolfId) wolves.push_back(c);
        }
        ASSERT_FALSE(wolves.empty());
    }

    std::uint64_t hero() const { return devserver::DevWorld::heroHandle(roleId); }
    // The handles follow from the role id alone, so a test can name a companion without first
    // reading its appearance.
    std::uint64_t handleOf(const Kind& k) const {
        return k.pet ? devserver::DevPets::petHandle(roleId) : devserver::DevPets::childHandle(roleId);
    }
    // A creature is stored by its tile, while walks and attacks use map pixels, so its centre is
    // taken.
    static MapPoint placeOf(const devserver::Creature& c) { return {centre(c.tileX), centre(c.tileY)}; }

    // The appearances of the frames whose master is the hero.
    std::vector<Appeared> companions(const Frames& frames) const {
        // Monsters appear with the same message (0, 2), so the master's handle is what tells the
        // hero's companions apart. The order of the frames is kept.
        std::vector<Appeared> out;
        for (const auto& f : frames) {
            if (f.systemId != 0 || f.subId != 2) continue;
            const Appeared a = readAppearance(f);
            if (a.master == hero()) out.push_back(a);
        }
        return out;
    }

    // (1, 4): the companion walks from where it is to the point.
    Frames walk(std::uint64_t handle, MapPoint from, MapPoint to) {
        // The handle is written as a signed 64-bit value; the cast keeps its bits, so the world
        // reads the same handle.
        return send(1, 4,
                    Body()
                        .i64(static_cast<std::int64_t>(handle))
                        .i32(static_cast<std::int32_t>(from.x))
                        .i32(static_cast<std::int32_t>(from.y))
                        .i32(static_cast<std::int32_t>(to.x))
                        .i32(static_cast<std::int32_t>(to.y)));
    }

    // The companion's attack request at a target and point, direction 0.
    Frames attack(const Kind& k, std::uint64_t target, MapPoint at, std::optional<int> skill = std::nullopt) {
        // The skill defaults to the companion's own. Passing another one lets a test ask for a
        // skill that this companion does not have.
        return send(k.sys, k.sub,
                    Body()
                        .u16(static_cast<std::uint16_t>(skill.value_or(k.skill)))
                        .i64(static_cast<std::int64_t>(target))
                        .u16(static_cast<std::uint16_t>(at.x))
                        .u16(static_cast<std::uint16_t>(at.y))
                        .u8(0));
    }

    Frames later(int seconds) {
        // The clock counts seconds and does nothing by itself; what has come due is sent by the
        // tick. The end of buffs is filtered out, so callers can compare the frames that are left
        // exactly.
        clock += seconds;
        return besidesTheBuffsEnd(world.tick());
    }

    std::int32_t roleId = 0;
    Frames entry;
    std::vector<devserver::Creature> wolves;
};

TEST_F(Pets, TheEntryBringsThePetAndTheChildBesideTheHeroWithTheHeroAsMaster) {
    // Right after the hero: the client takes them as the hero's own only
    // once the hero exists.
    const auto heroFrame = std::find_if(entry.begin(), entry.end(), [](const auto& f) { return f.subId == 3; });
    ASSERT_NE(heroFrame, entry.end());
    // The hero's frame and two more must be there, or the slice below would run past the end of
    // the entry.
    ASSERT_LE(heroFrame + 3, entry.end());
    const std::vector<Appeared> seen = companions(Frames(heroFrame + 1, heroFrame + 3));
    ASSERT_EQ(seen.size(), 2u) << "the two appearances after the hero are its companions";
    // The slice proves the position, this count proves there are no further ones elsewhere in the
    // entry.
    EXPECT_EQ(companions(entry).size(), 2u) << "and nothing else has the hero as master";

    const MapPoint heroPlace = world.heroPlace(roleId).value();
    struct Expected {
        std::uint64_t handle;
        int type;
        std::string name;
        int model;
        std::string figure;
        std::uint32_t halo;
    };
    // In the order of arrival, the pet and then the child, since the loop pairs the two lists by
    // index. A halo of 0 means there is none to look for.
    const Expected expected[] = {
        {devserver::DevPets::petHandle(roleId), EntityConfig::TYPE_PET, "小白\\青云子", devserver::kPetModel, "pet", 0},
        {devserver::DevPets::childHandle(roleId), EntityConfig::TYPE_CHILD, "灵儿\\青云子", devserver::kChildModel,
         "zinv", devserver::kChildHalo},
    };
    for (std::size_t i = 0; i < 2; ++i) {
        const Appeared& a = seen[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(a.handle, e.handle);
        // Above 2^53 a double can no longer hold each whole number, so a handle this large would
        // show up any place that passed it through one.
        EXPECT_GT(a.handle, std::uint64_t{1} << 53);
        EXPECT_NE(a.handle, hero());
        EXPECT_EQ(a.type, e.type);
        EXPECT_EQ(a.name, e.name) << "its own name, then the master's, split at the backslash";
        EXPECT_EQ(a.model, e.model);
        EXPECT_TRUE(
            std::filesystem::exists(fmt::format("res/ui/frame_res/csb/player/{}/{}/act_all.json", e.figure, e.model)))
            << "the client has the figure";
        EXPECT_EQ(a.curseSeal, e.halo);
        if (e.halo != 0) {
            EXPECT_TRUE(std::filesystem::exists(fmt::format("res/ui/frame_res/csb/player/zinv_halo/{}", e.halo)));
        }
        EXPECT_EQ(a.level, devserver::kCompanionLevel);
        EXPECT_EQ(a.hp, a.maxHp);
        EXPECT_GT(a.hp, 0u);
        EXPECT_EQ(a.moveSpeed, devserver::kHeroMoveSpeed) << "they keep up with the hero";
        EXPECT_NE(a.showType, MoveType::mtMove);
        const double d = std::hypot(a.x - heroPlace.x, a.y - heroPlace.y);
        EXPECT_GT(d, 0.0) << "beside the hero, not on it";
        EXPECT_LE(d, 64.0);
        // Target and position are equal, so the companion appears standing still and not on its
        // way somewhere.
        EXPECT_EQ(a.targetX, a.x);
        EXPECT_EQ(a.targetY, a.y);
    }
    EXPECT_NE(seen[0].x, seen[1].x) << "one on each side";

    // Another scene entry (the transport point) brings them again, beside
    // the hero where it now stands.
    send(9, 1, Body().u8(7).u8(0).str("@goto 57 40"));
    const Frames again = send(1, 2, Body().u16(58).u16(40).u8(255));
    ASSERT_EQ(ids(again), withCreatures({{0, 13}}));
    // On this path the companions directly follow the scene entry (0, 13), so they are frames 1
    // and 2.
    const std::vector<Appeared> back = companions(Frames(again.begin() + 1, again.begin() + 3));
    ASSERT_EQ(back.size(), 2u);
    // Asked again, because the transport has moved the hero since the first check.
    const MapPoint now = world.heroPlace(roleId).value();
    for (const Appeared& a : back) EXPECT_LE(std::hypot(a.x - now.x, a.y - now.y), 64.0) << a.name;
}

TEST_F(Pets, TheCompanionsSkillsAreInTheClientsTables) {
    const auto kinds = table("res/data/config/skill/skillType.json");
    for (const Kind& k : kKinds) {
        const std::string key = std::to_string(k.skill);
        // Each file holds twenty skill ids and is named by the id divided by 20, rounded down:
        // skill 45 would be in SkillConfig2.json.
        const auto shard = table(fmt::format("res/data/config/skill/SkillConfig{}.json", k.skill / 20));
        ASSERT_TRUE(shard.contains(key)) << k.what;
        // The path goes to the first entry at each level of the table; an empty list there would
        // mean a cast without an animation.
        const auto& actions = shard.at(key).at("skillSubLevel").at(0).at("actRange").at(0).at("actions");
        EXPECT_FALSE(actions.empty()) << k.what << " has a cast animation";
        EXPECT_EQ(kinds.at(key), 1) << k.what << "'s skill is a normal attack";
    }
}

TEST_F(Pets, AWalkThenAnAttackAtAMonsterCastsFromWhereTheCompanionWalked) {
    const auto& wolf = wolves[0];
    const MapPoint at = placeOf(wolf);
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.what);
        const MapPoint beside{at.x + 40, at.y};
        // The walk starts from the hero's place, a little off from where the companion appeared,
        // and is taken all the same.
        EXPECT_TRUE(walk(handleOf(k), world.heroPlace(roleId).value(), beside).empty()) << "a walk is not answered";

        // Read from the world before each blow, since both companions strike the same wolf and the
        // second finds it already wounded.
        const std::uint32_t hpBefore = [&] {
            for (const auto& c : world.creatures()) {
                if (c.handle == wolf.handle) return c.hp;
            }
            return 0u;
        }();
        const Frames frames = attack(k, wolf.handle, at);
        // One request brings two frames: the cast to show, (0, 18), and then its results, (0, 56).
        ASSERT_EQ(ids(frames), (Ids{{0, 18}, {0, 56}}));
        const CastSeen c = readCast(frames[0]);
        EXPECT_EQ(c.caster, handleOf(k));
        EXPECT_EQ(c.skill, k.skill);
        EXPECT_EQ(c.dir, 0);
        EXPECT_EQ(c.aim, at);
        EXPECT_EQ(c.target, wolf.handle);
        EXPECT_EQ(c.targetAt, at);

        const ResultsSeen r = readResults(frames[1]);
        EXPECT_EQ(r.attacker, handleOf(k));
        EXPECT_EQ(r.attackerAt, beside) << "the world kept the companion's walk";
        EXPECT_EQ(r.skill, k.skill);
        ASSERT_EQ(r.hits.size(), 1u);
        const ResultSeen& h = r.hits[0];
        EXPECT_EQ(h.handle, wolf.handle);
        // A part of the hero's attack 120, give or take 15 %, half as much
        // again when critical.
        const std::uint32_t base = 120u * static_cast<std::uint32_t>(k.damagePercent) / 100u;
        EXPECT_GE(h.lost, base * 85u / 100u);
        EXPECT_LE(h.lost, base * 115u / 100u * 3u / 2u);
        EXPECT_EQ(h.hpAfter, hpBefore - h.lost);
        // The wolf must outlive both blows, or the second round would have no target.
        EXPECT_EQ(h.state & devserver::kResultDead, 0);
    }
}

TEST_F(Pets, RepeatedAttacksKillAndTheLootIsTheHeros) {
    // Each companion gets a wolf of its own, and the loop ends early if the map has fewer wolves
    // than there are companions.
    for (std::size_t i = 0; i < std::size(kKinds) && i < wolves.size(); ++i) {
        const Kind& k = kKinds[i];
        SCOPED_TRACE(k.what);
        const auto& wolf = wolves[i];
        const MapPoint at = placeOf(wolf);
        walk(handleOf(k), world.heroPlace(roleId).value(), {at.x, at.y + 40});
        bool dead = false;
        int attacks = 0;
        Frames blow;
        // The limit of 30 keeps the test from running forever if the wolf never dies. The frames
        // of the last blow stay in `blow`, as the checks after the loop need them.
        for (; attacks < 30 && !dead; ++attacks) {
            blow = attack(k, wolf.handle, at);
            ASSERT_GE(blow.size(), 2u) << "attack " << attacks;
            ASSERT_EQ(ids({blow[0], blow[1]}), (Ids{{0, 18}, {0, 56}})) << "attack " << attacks;
            // Death is one bit of the result's state, so it is masked out and other bits do not
            // disturb the check.
            dead = (readResults(blow[1]).hits.at(0).state & devserver::kResultDead) != 0;
            if (!dead) {
                EXPECT_EQ(blow.size(), 2u) << "a blow that fells nothing brings nothing else";
            }
        }
        ASSERT_TRUE(dead);
        // The kill is the hero's: its experience comes with the killing blow.
        EXPECT_TRUE(std::any_of(blow.begin() + 2, blow.end(), [](const auto& f) { return f.systemId == 0 && f.subId == 7; }))
            << "the hero's experience after the companion's kill";
        EXPECT_GT(attacks, 2) << "a companion hits softer than the hero";
        const Frames after = attack(k, wolf.handle, at);
        ASSERT_FALSE(after.empty());
        // With nothing left in reach the cast comes alone. If results do come, another monster was
        // hit, and the dead wolf must not be among them.
        if (after.size() > 1) {
            for (const ResultSeen& h : readResults(after[1]).hits) EXPECT_NE(h.handle, wolf.handle) << "hit when dead";
        }

        // The death shown, then the monster leaves and drops loot for the hero.
        const Frames gone = later(2);
        ASSERT_FALSE(gone.empty());
        // The removal comes first, so the client has taken the wolf away before its loot appears.
        // The second check below asks for at least one drop.
        EXPECT_EQ(ids({gone[0]}), (Ids{{0, 5}}));
        Reader removed(gone[0]);
        EXPECT_EQ(removed.u64(), wolf.handle);
        ASSERT_GE(gone.size(), 2u);
        for (std::size_t d = 1; d < gone.size(); ++d) {
            ASSERT_EQ(ids({gone[d]}), (Ids{{15, 2}}));
            Reader drop(gone[d]);
            // The drop's first three fields are read just to get past them; the monster's id and
            // the owner's role id come after.
            drop.u64();
            drop.i32();
            drop.i32();
            EXPECT_EQ(drop.i32(), devserver::kWolfId);
            EXPECT_EQ(drop.i32(), roleId) << "the kill is the hero's";
        }
        // And comes back.
        const Frames back = later(static_cast<int>(devserver::kRespawnMs / 1000));
        ASSERT_EQ(ids(back), (Ids{{0, 2}}));
        EXPECT_EQ(readAppearance(back[0]).handle, wolf.handle);
    }
}

TEST_F(Pets, RequestsAndWalksTheWorldDoesNotTake) {
    const auto& wolf = wolves[0];
    const MapPoint at = placeOf(wolf);
    const Kind& pet = kKinds[0];
    const Kind& child = kKinds[1];
    const MapPoint near{at.x - 40, at.y};
    // Both companions are first placed 40 px to the left of the wolf, so that an attack from there
    // would hit and each refusal below has its own cause.
    walk(handleOf(pet), world.heroPlace(roleId).value(), near);
    walk(handleOf(child), world.heroPlace(roleId).value(), near);

    struct WalkCase {
        const char* what;
        std::uint64_t handle;
        MapPoint to;
    };
    // None of these moves the pet: its next attack still comes from `near`.
    const WalkCase walks[] = {
        {"another entity's handle", wolf.handle, {100, 100}},
        {"the hero's own handle", hero(), {100, 100}},
        {"a target off the map", handleOf(pet), {-10, 200}},
        {"a target beyond the map's far edge", handleOf(pet), {devserver::kMapWidth + 5.0, 200}},
    };
    for (const WalkCase& w : walks) {
        EXPECT_TRUE(walk(w.handle, near, w.to).empty()) << w.what;
        const Frames frames = attack(pet, wolf.handle, at);
        ASSERT_EQ(ids(frames), (Ids{{0, 18}, {0, 56}})) << w.what;
        EXPECT_EQ(readResults(frames[1]).attackerAt, near) << w.what;
    }

    struct AttackCase {
        const char* what;
        const Kind* kind;
        int skill;
        Ids expected;
    };
    // The expected lists are empty: a skill that is not the companion's own is refused before any
    // cast is shown, although the wolf is in reach.
    const AttackCase attacks[] = {
        {"the child's skill asked of the pet", &pet, child.skill, {}},
        {"the pet's skill asked of the child", &child, pet.skill, {}},
        {"one of the hero's skills", &pet, 1, {}},
        {"a skill nobody has", &child, 9999, {}},
    };
    for (const AttackCase& a : attacks) {
        EXPECT_EQ(ids(attack(*a.kind, wolf.handle, at, a.skill)), a.expected) << a.what;
    }
    EXPECT_NE(logText().find("refused"), std::string::npos);

    // A monster too far from where the companion stands: the cast is shown,
    // nothing is hit.
    walk(handleOf(child), near, {100, 100});
    const Frames far = attack(child, wolf.handle, at);
    ASSERT_EQ(ids(far), (Ids{{0, 18}}));
    // The cast names target 0, so the client does not show it as aimed at the wolf.
    EXPECT_EQ(readCast(far[0]).target, 0u);

    // Without a hero in the world nothing is answered.
    newConnection();
    EXPECT_TRUE(attack(pet, wolf.handle, at).empty());
    EXPECT_TRUE(walk(handleOf(pet), near, at).empty());
}

}  // namespace
}  // namespace devservertest
