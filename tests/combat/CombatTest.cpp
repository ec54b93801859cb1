// Combat: the server's skill casts (0, 18), skill results (0, 56) and HP
// changes (0, 14) come from the loopback game-server peer through the network
// session to the scene model, on the village map; the hero's own combat rules
// (cooldowns, whom it may attack, the hurt warning) are worked on the hero
// the scene holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "engine/render/ResourceFiles.h"
#include "engine/ui/ImageView.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/ActionSkill.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/effect/Effect.h"
#include "gamecore/effect/TextEffect.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/Monster.h"
#include "gamecore/entity/actor/ActorHurt.h"
#include "gamecore/entity/actor/ActorSkills.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/entity/player/PlayerMirror.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "tests/native/TempDir.h"
#include "tests/state/StateTest.h"
#include "tests/support/Settings.h"

namespace {

using statetest::Body;

constexpr int kVillage = 1001;
// The hero's handle does not fit in 32 bits, so a message or lookup that narrows handles to 32
// bits would miss the hero here.
constexpr std::int64_t kHero = 0x7000000000000123LL;
// The server counts y from the top of the map and the scene from the bottom, so a server y of 600
// becomes 1536 - 600 = 936 in the scene.
constexpr float kMapHeight = 1536.0f;
constexpr float kFrame = 1.0f / 60.0f;

// The village's safe area covers tiles 26 to 38 across and 18 to 30 down;
// the hero enters at (1040, 784), inside it. These points lie outside.
constexpr float kOutsideX = 45 * 32 + 16;
// This is y 784, the hero's own entry row, and tile 24 lies within the area's 18 to 30 down. Only
// x puts the point outside: 45 * 32 + 16 = 1456 is on tile 45, past 38.
constexpr float kOutsideY = 24 * 32 + 16;

// Shipped skills: 730 has an action and two hit rows, the second 0.2 s late;
// 731 is a transformation skill whose start events are an effect and a shake
// 0.5 s late; 732 has no action and starts an effect and a shake; 5 and 6
// are plain skills with actions.
constexpr int kTwoHitSkill = 730;
constexpr int kGodSkill = 731;
constexpr int kNoActionSkill = 732;
constexpr int kStaticBoxMonster = 10007;
// A monster body model that ships.
constexpr int kMonsterModel = 1001;
constexpr int kHeroBody = 2001;

// One result of (0, 56).
struct Result {
    // The fields stand in the order they are written to the message. The number shown beside a
    // target is made from lost, not from hp.
    std::uint32_t hp = 0;
    std::uint32_t lost = 0;
    std::uint16_t state = 0;
    std::uint32_t chaos = 0;
};
// One target with its hits in order. A result's place in this vector is its position, which picks
// the skill's hit row and so its delay.
struct Target {
    std::int64_t handle = 0;
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    std::vector<Result> results;
};

// With the defaults the skill is ready and has no full cooldown. A test that needs a cooling skill
// gives both the time left and the full time, in seconds.
UserSkill skill(int id, double cd = 0.0, double maxCD = 0.0) {
    UserSkill s;
    s.skillId = id;
    s.cd = cd;
    s.maxCD = maxCD;
    return s;
}

// Writes three nested lists, each led by a one-byte count: actions, the targets of an action, the
// results of a target. A list longer than 255 would wrap its count and no longer match what
// follows. Each result takes 18 bytes (4 + 4 + 2 + 4 + 4), the last four being zero, a size the
// cut-short test relies on.
Body skillResults(std::int64_t attacker, int skillId, const std::vector<std::vector<Target>>& actions) {
    Body b;
    b.i64(attacker).u16(1040).u16(784).u16(static_cast<std::uint16_t>(skillId)).u8(1).u16(0).u16(0).u8(0);
    b.u8(static_cast<std::uint8_t>(actions.size()));
    for (const auto& targets : actions) {
        b.u8(static_cast<std::uint8_t>(targets.size()));
        for (const Target& t : targets) {
            b.i64(t.handle).u16(t.x).u16(t.y).u8(static_cast<std::uint8_t>(t.results.size()));
            for (const Result& r : t.results) b.u32(r.hp).u32(r.lost).u16(r.state).u32(r.chaos).u32(0);
        }
    }
    return b;
}

// The caster's own position is fixed at (1000, 800), since the tests vary only the direction and
// the aim. The aim is given twice, as a target handle and as a point in server coordinates. A
// handle of 0 with a point of (0, 0) stands for no aim at all.
Body skillCast(std::int64_t caster, int skillId, int dir, std::int64_t target, int tx, int ty) {
    return Body()
        .i64(caster)
        .u16(static_cast<std::uint16_t>(skillId))
        .u8(1)
        .u8(static_cast<std::uint8_t>(dir))
        .u16(1000)
        .u16(800)
        .i64(target)
        .u16(static_cast<std::uint16_t>(tx))
        .u16(static_cast<std::uint16_t>(ty));
}

// A positive change heals and a negative one hurts. The tests tell an ordinary change (source 0)
// from reflected damage (source 1) by the last byte.
Body hpChange(std::int64_t handle, std::int32_t change, std::uint64_t attacker, std::int8_t source) {
    return Body().i64(handle).i32(change).i32(0).u64(attacker).i8(source);
}

class Combat : public statetest::StateTest {
protected:
    // The base set-up comes first, because hero() has nobody to return until the scene is in play.
    // The panel, the floating texts, the notices and the transformation skills are reached through
    // static calls or singletons that outlive a single test, so they are opened or emptied here,
    // and each test counts from a known start.
    void SetUp() override {
        StateTest::SetUp();
        playInTheScene();
        hero()->setHp(1000);
        hero()->setMaxHp(1000);
        hero()->setName("青云子");
        hero()->setMoveSpeed(400);
        serverEnters(0, kVillage);
        MainPanel::open();
        TextEffect::clearAll();
        testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_3, 1);
        CenterNotice::clearAll();
        SkillModel::instance().getShenBianSkills().clear();
    }
    // Puts back the shared state the tests touch, such as the sect id, the transformation skills
    // and the stored setting that two of them switch on. The base class is torn down last, after
    // everything here that may still use what it set up.
    void TearDown() override {
        SkillModel::instance().getShenBianSkills().clear();
        GuildModel::instance().fini();
        ItemModel::instance().fini();
        testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_6, 0);
        MainPanel::close();
        PacketDispatcher::reset();
        StateTest::TearDown();
    }

    static EntityManager& registry() { return EntityManager::instance(); }
    // Looks the hero up in the registry at each call, so no test holds on to an old one.
    static std::shared_ptr<PlayerAvatar> hero() { return registry().get_player_avatar(); }

    // Builds an entity the way the tests need it before onCreateFinish runs: placed, alive at full
    // HP and, for the hero's own pet, registered as such. Whatever a caller sets on the returned
    // actor comes after that call. The type must be one that yields an Actor, as the cast is used
    // without a check.
    std::shared_ptr<Actor> creature(std::int64_t handle, int type, float mapX, float mapY) {
        auto entity = registry().create_entity(handle, type);
        entity->setMapPos(mapX, mapY);
        if (type == EntityConfig::TYPE_PLAYER_PET) registry().set_player_pet(handle);
        auto actor = std::dynamic_pointer_cast<Actor>(entity);
        actor->setHp(1000);
        actor->setMaxHp(1000);
        actor->setMoveSpeed(800);
        entity->onCreateFinish();
        return actor;
    }
    // The default place is 60 units from the hero's entry point and inside the safe area.
    std::shared_ptr<Actor> monster(std::int64_t handle, float mapX = 1100, float mapY = 784) {
        return creature(handle, EntityConfig::TYPE_MONSTER, mapX, mapY);
    }
    // Another player figure (or a mirror) of the level and dungeon camp.
    std::shared_ptr<Avatar> figure(std::int64_t handle, int type, int level, int camp, float mapX, float mapY) {
        // Camp and level are set after creation has finished, so the name colour is worked out
        // again at the end. The attack rules for players depend on that colour.
        auto avatar = std::dynamic_pointer_cast<Avatar>(creature(handle, type, mapX, mapY));
        avatar->setFubenCamp(camp);
        avatar->setLevel(level);
        avatar->updateNameColor();
        return avatar;
    }

    // Runs whole frames until the time is reached, so it can overshoot by about a frame. Tests
    // keep their checks well clear of a delay for that reason: 0.55 s for an event due at 0.5 s,
    // for example.
    void seconds(float s) {
        for (float t = 0; t < s; t += kFrame) step(1, kFrame);
    }
    // Searches the whole log of the test, so once a message has failed this stays true. A test
    // that expects a failure late on first checks that there has been none so far.
    bool banner() const { return log->contains("PacketDispatcher Error Begin"); }

    // The HP numbers shown beside the entity (the chaos-damage numbers apart).
    static std::vector<std::string> labelsOf(std::int64_t handle) {
        std::vector<std::string> out;
        for (const auto& shown : TextEffect::shown()) {
            if (shown.handle == handle && shown.prefix != "hundun") out.push_back(shown.text);
        }
        return out;
    }
    // Takes the running action if there is one and otherwise the waiting one, so a cast is found
    // whether or not it has begun. The result is null when there is neither, or when the action
    // taken is not a skill cast. The pointer belongs to the actor's queue: fetch it again after
    // stopAllActions or another cast.
    static const ActionSkill* castOf(const Actor& actor) {
        const auto& queue = actor.getActionManager();
        const auto& action = queue.getCurrAction() ? queue.getCurrAction() : queue.getWaitingAction();
        return dynamic_cast<const ActionSkill*>(action.get());
    }
};

// ---- skill results ----------------------------------------------------------------

// Each result takes its position among its own target's results: with the
// second hit row 0.2 s late, each target's second result waits and its first
// shows at once. A target the registry does not hold is read past.
TEST_F(Combat, EachTargetsResultsArePositionedFromOneAndUnknownTargetsAreReadPast) {
    auto first = monster(9001);
    auto second = monster(9002);
    // Handle 777 is unknown but carries a result of its own, placed ahead of the second action. If
    // the reader skipped the target without consuming those bytes, everything about 9002 would be
    // read from the wrong offset.
    receive(56, skillResults(kHero, kTwoHitSkill,
                             {{{9001, 1100, 784, {{900, 100}, {860, 40, 0, 30}}}, {777, 1, 2, {{5, 5}}}},
                              {{9002, 1120, 790, {{950, 50}, {930, 20}}}}}));
    EXPECT_FALSE(banner()) << log->text();
    EXPECT_EQ(first->hurt().pendingHurtCount(), 1u) << "position 2 waits for its row's delay";
    EXPECT_EQ(second->hurt().pendingHurtCount(), 1u) << "counted afresh for the next target";
    // Well past the 0.2 s of the second hit row, so both waiting results have had their turn.
    seconds(0.8f);
    EXPECT_EQ(first->hurt().pendingHurtCount(), 0u);
    EXPECT_EQ(labelsOf(9001), (std::vector<std::string>{"-100", "-40"}));
    EXPECT_EQ(labelsOf(9002), (std::vector<std::string>{"-50", "-20"}));
    std::vector<std::string> chaos;
    // labelsOf leaves the chaos numbers out, so they are gathered here for all entities at once.
    // Only the second result of 9001 has any, which is why a single entry is expected.
    for (const auto& shown : TextEffect::shown()) {
        if (shown.prefix == "hundun") chaos.push_back(std::to_string(shown.handle) + ":" + shown.text);
    }
    EXPECT_EQ(chaos, (std::vector<std::string>{"9001:30"})) << "the chaos damage goes with its result";
}

// A message cut short applies none of its results.
TEST_F(Combat, ACutShortResultMessageAppliesNothing) {
    auto target = monster(9001);
    auto bytes = skillResults(kHero, kTwoHitSkill, {{{9001, 1100, 784, {{900, 100}, {860, 40}}}}}).bytes();
    // Ten bytes off the last 18-byte result leave its hp and lost readable and the first result
    // whole. A handler that applied results while still reading would therefore show at least
    // "-100".
    bytes.resize(bytes.size() - 10);
    // The shortened bytes are sent straight from the peer, as they are no longer a Body that
    // receive could take.
    capture->peer.send(0, 56, bytes);
    settle();
    // Longer than the delay of the second hit row, so a result that had only been queued would
    // show by now.
    seconds(0.5f);
    EXPECT_TRUE(banner()) << "one logged failure of the message";
    EXPECT_TRUE(labelsOf(9001).empty());
    EXPECT_EQ(target->hurt().pendingHurtCount(), 0u);
}

TEST_F(Combat, AHitTreasureBoxThrowsAMoneyFlightPerResult) {
    auto box = monster(9003);
    // The id is what makes this monster a treasure box; the other one keeps the id it was created
    // with. The check that follows stops the test if no type record is found for it.
    box->setID(kStaticBoxMonster);
    ASSERT_TRUE(std::dynamic_pointer_cast<Monster>(box)->getEnitityTypeClient());
    auto plain = monster(9004);
    receive(56, skillResults(kHero, kTwoHitSkill,
                             {{{9003, 300, 400, {{900, 100}, {800, 100}}}, {9004, 310, 410, {{900, 100}}}}}));
    // The coins that come onto the scene's effect layer (one after the
    // other), each with its icon and the place it starts from: beside the
    // point of the hit.
    struct Coin {
        engine::NodePtr node;
        std::string icon;
        engine::Vec2 start;
    };
    // Holding each node keeps it alive after it leaves the layer, so a later coin cannot reuse its
    // address and be mistaken for one already seen.
    std::vector<Coin> coins;
    // Records each coin once, at the position where it is first seen. It has to run after every
    // frame, because the coins move and do not all appear together.
    auto look = [&coins] {
        const engine::Node* layer = SceneManager::instance().getSceneEffectRoot();
        if (!layer) return;
        for (const auto& child : layer->getChildren()) {
            if (child->getName() != ItemModel::kCoinEffectName) continue;
            if (std::any_of(coins.begin(), coins.end(), [&](const Coin& c) { return c.node == child; })) continue;
            auto image = std::dynamic_pointer_cast<engine::ImageView>(child);
            coins.push_back({child, image ? image->getRenderFile() : "", child->getPosition()});
        }
    };
    look();
    for (float t = 0; t < 0.5f; t += kFrame) {
        step(1, kFrame);
        look();
    }
    // The box took two results and the plain monster one, so a flight for each result of any
    // monster would give three.
    ASSERT_EQ(coins.size(), 2u) << "the plain monster throws none";
    for (const auto& c : coins) {
        EXPECT_EQ(c.icon, "icon/money/s2.png");
        // The hit was sent at (300, 400), so a coin starts at about (350, 330). The y is taken as
        // sent and not turned over by the map height. The two units of tolerance allow for
        // movement within the first frame.
        EXPECT_NEAR(c.start.x, 300.0f + 50.0f, 2.0f);
        EXPECT_NEAR(c.start.y, 400.0f - 70.0f, 2.0f);
    }
}

// ---- skill casts ------------------------------------------------------------------

// The server's report of the hero's own cast queues nothing: the cooldown
// display, the in-use mark and, for a transformation skill, its show.
TEST_F(Combat, TheHerosReportedCastQueuesNoCastOnlyItsCooldownMarkAndShow) {
    // The hero's own cast started the cooldown already.
    hero()->setSkills({{kTwoHitSkill, skill(kTwoHitSkill, 0.0, 8.0)}});
    // Setting the mark starts the full 8 s, and clearing it leaves the cooldown running. Half a
    // second later 7.5 s are left. Since the mark is empty before the message arrives, finding it
    // set afterwards proves that the message did it.
    hero()->setUsingSkillId(kTwoHitSkill);
    hero()->setUsingSkillId(std::nullopt);
    hero()->updateSkillCD(0.5);
    receive(18, skillCast(kHero, kTwoHitSkill, OBJECT_DIR::LEFT, 0, 0, 0));
    EXPECT_EQ(castOf(*hero()), nullptr);
    EXPECT_EQ(hero()->skills().getUsingSkillId(), kTwoHitSkill);
    // The display has to be filled before the in-use mark is set, since the mark restarts the
    // cooldown. In the other order it would show 8 s and not 7.5 s.
    EXPECT_EQ(MainPanel::shown().skillCD, (MainPanel::Shown::SkillCD{kTwoHitSkill, 7.5, std::nullopt}))
        << "the HUD shows the time it has left";
    EXPECT_EQ(hero()->skills().getSkillById(kTwoHitSkill)->cd, 8.0) << "the mark starts its full cooldown again";

    testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_6, 1);
    SceneCamera::instance().add_target(kHero);
    // Transformation skills are kept in the skill model and not in the hero's own list, so the
    // cooldown has to be started there. It goes from 0 to the full 20 s.
    SkillModel::instance().getShenBianSkills()[kGodSkill] = skill(kGodSkill, 0.0, 20.0);
    receive(18, skillCast(kHero, kGodSkill, OBJECT_DIR::LEFT, 0, 0, 0));
    EXPECT_EQ(castOf(*hero()), nullptr);
    EXPECT_EQ(SkillModel::instance().getShenBianSkills()[kGodSkill].cd, 20.0);
    EXPECT_EQ(MainPanel::shown().skillCD, (MainPanel::Shown::SkillCD{kGodSkill, 20.0, std::nullopt}));
    EXPECT_FALSE(SceneCamera::instance().getShakeBase()) << "the shake waits its 0.5 s";
    seconds(0.55f);
    EXPECT_TRUE(SceneCamera::instance().getShakeBase());
}

// A skill without an action shows only its start effects on the caster (a
// start event of another kind shows nothing), for the hero too.
TEST_F(Combat, ASkillWithoutAnActionShowsItsStartEffectsOnTheCaster) {
    hero()->onCreateFinish();
    testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_6, 1);
    auto caster = monster(9001);
    // The count covers all live effects, so the test compares against the number at this point and
    // not against zero.
    const std::size_t before = Effect::liveCount();
    receive(18, skillCast(9001, kNoActionSkill, OBJECT_DIR::DOWN, 555, 500, 600));
    // The skill starts an effect and a shake, yet the count rises by one only. The target 555 does
    // not exist, which does not matter as the effect goes on the caster.
    EXPECT_EQ(Effect::liveCount(), before + 1);
    EXPECT_EQ(castOf(*caster), nullptr);
    EXPECT_FALSE(SceneCamera::instance().getShakeBase()) << "a shake is no start effect";
    receive(18, skillCast(kHero, kNoActionSkill, OBJECT_DIR::DOWN, 9001, 0, 0));
    EXPECT_EQ(Effect::liveCount(), before + 2);
    EXPECT_EQ(hero()->skills().getUsingSkillId(), std::nullopt) << "no cooldown mark without an action";
    EXPECT_FALSE(banner());
}

// Every skill of the hero the server reports sounds once, for the hero's
// sex on a normal attack, when its file ships.
TEST_F(Combat, TheHerosReportedSkillSoundsOnceWhenItsFileShips) {
    nativetest::TempDir sounds;
    std::filesystem::create_directories(sounds.path() / "sound/Game");
    for (const char* name : {"sound/Game/5.mp3", "sound/Game/1_1.mp3"}) {
        // The content is never decoded, as the recording audio only notes the calls. The file just
        // has to exist.
        std::ofstream(sounds.path() / name) << "ID3";
    }
    // Only the folder's files exist: the shipped sounds stay out of sight.
    engine::ResourceFiles::setSearchPaths({sounds.path().string()});
    // The sex decides the file of a normal attack: skill 1 gives 1_1.mp3 for this hero. Skill 5
    // has one file whatever the sex.
    hero()->setSex(SEX::FEMALE);
    struct Case {
        int skillId;
        std::vector<std::string> played;
    };
    const std::vector<Case> cases = {
        {5, {"sound/Game/5.mp3"}},
        {1, {"sound/Game/1_1.mp3"}},
        {6, {}},             // listed, but its file does not ship
        {kTwoHitSkill, {}},  // not listed
    };
    for (const Case& c : cases) {
        // Each case counts its own sounds, so the calls of the case before are dropped first.
        backend.recordingAudio().clearCalls();
        receive(18, skillCast(kHero, c.skillId, OBJECT_DIR::LEFT, 0, 0, 0));
        std::vector<std::string> played;
        for (const auto& call : backend.recordingAudio().calls()) {
            if (call.op == "playEffect") {
                played.push_back(call.path);
                EXPECT_EQ(call.value, 0.0f) << "not looping";
            }
        }
        EXPECT_EQ(played, c.played) << "skill " << c.skillId;
    }
    // The search paths are shared by the whole process and the temporary folder goes away with
    // this test, so the usual folder is put back. The checks above are all EXPECT, which do not
    // leave the function early.
    engine::ResourceFiles::setSearchPaths({"res"});
}

TEST_F(Combat, AnotherCastersCastAimsAtItsTargetOrAtTheTargetPointAndADeadOneDoesNothing) {
    auto caster = monster(9001);
    std::dynamic_pointer_cast<Monster>(caster)->setModelID(kMonsterModel, true);
    auto target = monster(9002, 1200, 700);
    // Models load in the background, so frames are run until this one is there. The casts below
    // then meet a caster with its body in place.
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        step(1, kFrame);
        return caster->isModelLoadFinish();
    }));

    // The point in the message is (0, 0), so a cast aimed at the position of 9002 can only have
    // got it from the entity itself.
    receive(18, skillCast(9001, kTwoHitSkill, OBJECT_DIR::DOWN, 9002, 0, 0));
    const ActionSkill* cast = castOf(*caster);
    ASSERT_NE(cast, nullptr);
    EXPECT_EQ(caster->getDir(), OBJECT_DIR::DOWN);
    ASSERT_TRUE(cast->getArgs().target);
    EXPECT_EQ(cast->getArgs().target->targetEntityHandle, 9002);
    EXPECT_EQ(cast->getArgs().target->x, target->getPosInfo().x);

    // Empties the queue, so that the next castOf cannot find the first cast again. The earlier
    // pointer must not be used after this.
    caster->stopAllActions();
    receive(18, skillCast(9001, kTwoHitSkill, OBJECT_DIR::DOWN, 555, 500, 600));
    cast = castOf(*caster);
    ASSERT_NE(cast, nullptr);
    ASSERT_TRUE(cast->getArgs().target);
    EXPECT_EQ(cast->getArgs().target->x, 500.0f);
    // The target 555 is not in the scene, so the point from the message is used, turned into scene
    // coordinates: 1536 - 600 = 936. The handle is still passed on.
    EXPECT_EQ(cast->getArgs().target->y, kMapHeight - 600.0f);
    EXPECT_EQ(cast->getArgs().target->height, 100.0f);
    EXPECT_EQ(cast->getArgs().target->targetEntityHandle, 555);

    caster->stopAllActions();
    ASSERT_FALSE(banner()) << log->text();
    // The direction sent is UP while the caster faces DOWN from the casts before, so the last
    // check here shows that an unknown skill fails before the caster is turned.
    receive(18, skillCast(9001, 999, OBJECT_DIR::UP, 9002, 0, 0));
    EXPECT_TRUE(banner()) << "a skill the table does not know fails the message";
    EXPECT_EQ(castOf(*caster), nullptr);
    EXPECT_EQ(caster->getDir(), OBJECT_DIR::DOWN);

    caster->startDead();
    receive(18, skillCast(9001, kTwoHitSkill, OBJECT_DIR::UP, 9002, 0, 0));
    EXPECT_EQ(castOf(*caster), nullptr);
    EXPECT_EQ(caster->getDir(), OBJECT_DIR::DOWN) << "not even turned";
}

// ---- HP changes and notices -------------------------------------------------------

TEST_F(Combat, AnHpChangeOfTheHerosPetShowsHealingGreenAndReflectedDamageAsSuch) {
    auto pet = creature(9100, EntityConfig::TYPE_PLAYER_PET, 1060, 784);
    receive(14, hpChange(9100, 500, 0, 0));
    receive(14, hpChange(9100, -80, 9001, 1));
    seconds(1.0f);
    std::vector<TextEffect::Shown> shown;
    for (const auto& s : TextEffect::shown()) {
        if (s.handle == 9100) shown.push_back(s);
    }
    // The healing is shown without a plus sign and without a prefix, and only its colour marks it.
    // Reflected damage is marked by its prefix.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "500");
    EXPECT_EQ(shown[0].colourType, TextEffect::FLOW_COLOR_TYPE_GREEN);
    EXPECT_EQ(shown[0].prefix, std::nullopt);
    EXPECT_EQ(shown[1].text, "-80");
    EXPECT_EQ(shown[1].prefix, "hurtBack");
    EXPECT_EQ(pet->getHp(), 1000) << "the stored HP follows the property messages";
}

TEST_F(Combat, TheCombatNoticesAreDroppedWithoutALine) {
    auto target = monster(9001);
    // Printing is switched on so that a line written for one of these notices would reach the log.
    // It is silenced again before the checks.
    Log::setPrintToRelease();
    const std::vector<std::pair<int, Body>> notices = {
        {19, Body().i64(kHero).i64(9001).u8(1).u16(5).i32(1000)},
        {20, Body().i64(9001)},
        {28, Body().i64(9001).i64(kHero).u32(300)},
        {29, Body().u8(1)},
        {32, Body().i16(100).i16(200).u16(7).u32(1000)},
        {35, Body().i8(1)},
        {39, Body().u64(9001).u8(1).u16(5)},
    };
    // Only text added after this point counts, as the set-up may have logged lines of its own.
    const std::size_t before = log->text().size();
    for (const auto& [sub, body] : notices) capture->peer.send(0, static_cast<std::uint8_t>(sub), body.bytes());
    settle();
    Log::silencePrint();
    EXPECT_EQ(log->text().substr(before).find("GameSceneModel"), std::string::npos) << log->text().substr(before);
    EXPECT_FALSE(banner());
    EXPECT_EQ(target->getHp(), 1000);
}

// ---- the hero's cooldowns ----------------------------------------------------------

TEST_F(Combat, TheSkillListRestartsCoolingSkillsAtTheirShareLeftAndCountsDownToZero) {
    // The third value is the share left in percent: 3 of 10 seconds give 30. Skill 6 comes later
    // in the list, so it would overwrite the display if ready skills were shown too.
    hero()->setSkills({{5, skill(5, 3.0, 10.0)}, {6, skill(6, 0.0, 10.0)}});
    EXPECT_EQ(MainPanel::shown().skillCD, (MainPanel::Shown::SkillCD{5, 3.0, 30}))
        << "skill 6, ready, animates nothing after it";
    // Reopening the panel clears what it showed, so the empty result below is not hidden by skill
    // 5.
    MainPanel::close();
    MainPanel::open();
    hero()->setSkills({{6, skill(6, 0.0, 10.0)}});
    EXPECT_EQ(MainPanel::shown().skillCD, std::nullopt);
    // A skill the table gives no full cooldown shows as fully cooling.
    hero()->setSkills({{7, skill(7, 2.0, 0.0)}});
    // With a full cooldown of 0 the share cannot be worked out by division, so it counts as 100.
    EXPECT_EQ(MainPanel::shown().skillCD, (MainPanel::Shown::SkillCD{7, 2.0, 100}));

    hero()->setSkills({{5, skill(5, 3.0, 10.0)}});
    SkillModel::instance().getShenBianSkills()[kGodSkill] = skill(kGodSkill, 2.0, 20.0);
    hero()->jumps().setJumpSkillTimeStamp(10.0);
    // One call counts down all three kinds: the hero's skills, the transformation skills and the
    // jump. Fifty seconds is more than any of them has left, so a missing lower bound would show
    // as a negative time.
    hero()->updateSkillCD(50.0);
    EXPECT_EQ(hero()->skills().getSkillById(5)->cd, 0.0);
    EXPECT_EQ(SkillModel::instance().getShenBianSkills()[kGodSkill].cd, 0.0);
    EXPECT_EQ(hero()->jumps().getSkillJumpCD(), 0.0);
}

// ---- whom the hero may attack -----------------------------------------------------

TEST_F(Combat, PlayersAreAttackableFromLevelFiftyByTheirNameColourOutsideSafeAreas) {
    hero()->setPKMode(tagFreePkMode::fpFree);
    // The hero is above the limit throughout, so the target's level alone decides the first two
    // cases.
    hero()->setLevel(60);
    struct Case {
        const char* what;
        int level;
        bool heroOutside;
        bool targetOutside;
        bool attackable;
    };
    const std::vector<Case> cases = {
        {"level 49, both outside", 49, true, true, false},
        {"level 50, both outside", 50, true, true, true},
        {"level 50, the target in the safe area", 50, true, false, false},
        {"level 50, the hero in the safe area", 50, false, true, false},
    };
    // Every case gets a fresh handle, 9201 to 9204, because the figures of earlier cases are still
    // in the registry.
    std::int64_t handle = 9200;
    for (const Case& c : cases) {
        const float heroX = c.heroOutside ? kOutsideX : 1040.0f;
        hero()->resetPos(heroX, c.heroOutside ? kOutsideY : 784.0f);
        const float x = c.targetOutside ? kOutsideX + 40 : 1060.0f;
        auto player = figure(++handle, EntityConfig::TYPE_AVATAR, c.level, 0, x, c.targetOutside ? kOutsideY : 784.0f);
        EXPECT_EQ(hero()->canAttackTarget(player.get()), c.attackable) << c.what;
    }
    // Peaceful: the name colour says no, and so does the rule.
    hero()->resetPos(kOutsideX, kOutsideY);
    // This figure meets both the level and the place rule, so the hero's mode is left as the
    // reason for the refusal.
    auto player = figure(9300, EntityConfig::TYPE_AVATAR, 60, 0, kOutsideX + 40, kOutsideY);
    hero()->setPKMode(tagFreePkMode::fpPeaceful);
    EXPECT_FALSE(hero()->canAttackTarget(player.get()));
}

TEST_F(Combat, MirrorsMonstersAndTheFixedRefusals) {
    hero()->setPKMode(tagFreePkMode::fpPeaceful);
    hero()->setFubenCamp(3);
    GuildModel::instance().setState(66);
    // At level 10 and inside the safe area, this mirror would fail both rules for players. That it
    // may be attacked shows that those rules are not applied to mirrors outside the hero's camp.
    auto campless = figure(9401, EntityConfig::TYPE_MIRROR, 10, 0, 1060, 784);
    auto otherCamp = figure(9402, EntityConfig::TYPE_MIRROR, 10, 2, 1060, 784);
    auto ownCamp = figure(9403, EntityConfig::TYPE_MIRROR, 60, 3, 1060, 784);
    auto ownCampMonster = monster(9404);
    ownCampMonster->setFubenCamp(3);
    auto camplessMonster = monster(9405);
    camplessMonster->setFubenCamp(0);
    auto sectMonster = monster(9406);
    sectMonster->stats().setLingdiGuildId(66);
    auto otherSectMonster = monster(9407);
    otherSectMonster->stats().setLingdiGuildId(67);
    auto forbidden = monster(9408);
    // States are bits, so the enum value is a shift count and not a mask.
    forbidden->setState(1u << ACTOR_STATE::esStateAttackedForbid);
    auto dead = monster(9409);
    // The HP stays at 1000, so the refusal comes from the state bit and not from empty HP.
    dead->setState(1u << ACTOR_STATE::esStateDeath);
    auto refusing = monster(9410);
    std::dynamic_pointer_cast<Monster>(refusing)->setDenyAttackedByActor(true);
    auto pet = creature(9411, EntityConfig::TYPE_PET, 1060, 784);

    struct Case {
        const char* what;
        const Entity* target;
        bool attackable;
    };
    // The table holds plain pointers. The shared pointers above, and the registry for the hero,
    // keep the entities alive while it is used.
    const std::vector<Case> cases = {
        {"none", nullptr, false},
        {"the hero itself", hero().get(), false},
        {"a mirror of camp 0, in the safe area, level 10", campless.get(), true},
        {"a mirror of another camp", otherCamp.get(), true},
        {"a mirror of the hero's camp follows the player rules (peaceful hero)", ownCamp.get(), false},
        {"a monster of the hero's camp", ownCampMonster.get(), false},
        {"a monster of camp 0", camplessMonster.get(), true},
        {"a territory monster of the hero's sect", sectMonster.get(), false},
        {"a territory monster of another sect", otherSectMonster.get(), true},
        {"a monster whose state forbids attacks", forbidden.get(), false},
        {"a dead monster", dead.get(), false},
        {"a monster that refuses actors' attacks", refusing.get(), false},
        {"another player's pet", pet.get(), true},
    };
    for (const Case& c : cases) EXPECT_EQ(hero()->canAttackTarget(c.target), c.attackable) << c.what;
}

TEST_F(Combat, AFigureTheServerNeverDescribedIsNoTarget) {
    // A boss entry show's figure stands nearer than the server's monster: the
    // hero's search (the attack button's, the auto fight's) passes over it.
    auto wolf = monster(9451, 1200, 784);
    // Created in the scene without a server handle being given, unlike everything creature()
    // makes.
    auto show = std::dynamic_pointer_cast<Actor>(registry().createMonsterInScene(EntityConfig::TYPE_MONSTER));
    ASSERT_NE(show, nullptr);
    show->setMapPos(1030, 784);
    // One point of HP keeps the figure alive, so it cannot be refused for being dead. It stands 10
    // units from the hero and the wolf 160, so a search by distance alone would pick the figure.
    show->setMaxHp(1);
    show->setHp(1);
    show->onCreateFinish();
    EXPECT_FALSE(hero()->canAttackTarget(show.get()));
    EXPECT_TRUE(hero()->canAttackTarget(wolf.get()));
    EXPECT_EQ(registry().find_nearest_target(hero().get()), wolf);
}

// ---- the hurt warning -------------------------------------------------------------

TEST_F(Combat, APeacefulHeroHitByAnotherPlayersPetIsWarnedOnceFor2Point9Seconds) {
    hero()->setPKMode(tagFreePkMode::fpPeaceful);
    auto pet = creature(9501, EntityConfig::TYPE_PET, 1060, 784);
    auto wolf = monster(9502);
    engine::Node* root = UIManager::instance().get_ui_root();
    ASSERT_NE(root, nullptr);
    // Counts the warning frames by their tag among all children of the UI root, so a second frame
    // on top of the first would be noticed.
    auto frames = [&] {
        int n = 0;
        for (const auto& child : root->getChildren()) n += child && child->getTag() == PlayerAvatar::kHurtWarningTag;
        return n;
    };
    auto toasts = [] {
        int n = 0;
        for (const auto& text : CenterNotice::shown()) n += text == PlayerAvatar::kHurtWarningText;
        return n;
    };

    // The same skill and the same kind of result as the pet's hit below, so only the attacker
    // makes the difference.
    receive(56, skillResults(9502, 5, {{{kHero, 1040, 784, {{990, 10}}}}}));
    EXPECT_EQ(frames(), 0) << "a monster's hit warns of nothing";
    EXPECT_EQ(toasts(), 0);

    receive(56, skillResults(9501, 5, {{{kHero, 1040, 784, {{980, 10}}}}}));
    ASSERT_EQ(frames(), 1);
    EXPECT_EQ(toasts(), 1);
    const auto frame = root->getChildByTag(PlayerAvatar::kHurtWarningTag);
    EXPECT_EQ(frame->getLocalZOrder(), PlayerAvatar::kHurtWarningZOrder);
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    // The frame is stretched separately in width and height, 600 by 386 being the size at scale 1.
    // A screen 1200 wide would give a horizontal scale of 2.
    EXPECT_FLOAT_EQ(frame->getScaleX(), screen.width / 600.0f) << "the frame covers the screen";
    EXPECT_FLOAT_EQ(frame->getScaleY(), screen.height / 386.0f);
    seconds(1.0f);
    // This hit comes 1.0 s into the warning. If it restarted the time, the frame would last until
    // about 3.9 s, and the check at about 3.1 s below would still find it.
    receive(56, skillResults(9501, 5, {{{kHero, 1040, 784, {{970, 10}}}}}));
    EXPECT_EQ(frames(), 1) << "a second hit meanwhile adds nothing";
    EXPECT_EQ(toasts(), 1);
    seconds(1.7f);
    EXPECT_EQ(frames(), 1) << "still fading at 2.7 s";
    seconds(0.4f);
    EXPECT_EQ(frames(), 0) << "gone after 2.9 s";

    hero()->setPKMode(tagFreePkMode::fpFree);
    receive(56, skillResults(9501, 5, {{{kHero, 1040, 784, {{960, 10}}}}}));
    EXPECT_EQ(frames(), 0) << "a hero that may fight back is not warned";
}

// ---- anger, the attack pose and the normal attacks --------------------------------

TEST_F(Combat, AngerNormalAttacksAndTheAttackPose) {
    // The anger skill needs a full 100, so 99 and 100 test both sides of the limit. The panel is
    // updated by the setter itself.
    hero()->reserves().setAngerValue(99);
    EXPECT_FALSE(hero()->reserves().canUseAngerSkill());
    hero()->reserves().setAngerValue(100);
    EXPECT_TRUE(hero()->reserves().canUseAngerSkill());
    EXPECT_EQ(MainPanel::shown().anger, 100);

    // The second list holds the normal attacks and the first, empty here, the ordinary skills.
    // Normal attacks are asked for by a number from 1, and one outside the list gives no skill
    // instead of a neighbouring one.
    hero()->setSkills({}, {{1, skill(1)}, {2, skill(2)}, {3, skill(3)}, {4, skill(4)}});
    EXPECT_EQ(hero()->getNormalAttackSkillID(1), 1);
    EXPECT_EQ(hero()->getNormalAttackSkillID(4), 4);
    EXPECT_EQ(hero()->getNormalAttackSkillID(5), std::nullopt);
    EXPECT_EQ(hero()->getNormalAttackSkillID(0), std::nullopt);

    // The attack pose is played on the body model, so the test waits for it to load before asking
    // for the pose. The number passed to doAttack becomes the end of the action's name.
    hero()->setModelID(kHeroBody);
    ASSERT_TRUE(testsupport::pumpUntil([&] {
        step(1, kFrame);
        return hero()->isModelLoadFinish();
    }));
    hero()->doAttack(2);
    EXPECT_EQ(hero()->getDoingAction(), "attack2");
}

}  // namespace
