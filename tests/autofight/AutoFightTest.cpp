// The hero's auto fight: the AI switch with its frame rates, the choice of
// target and attack on every idle frame, and the search for the next
// monsters of a dungeon, on a walkable 63 x 32 tile map with the client's
// requests going to the loopback game-server peer. The wall clock is the
// fixture's own; frames are driven with a fixed step.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "common/ui/UIManager.h"
#include "common/utils/WallClock.h"
#include "config/GameConfig.h"
#include "engine/scene/Director.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/action/ActionSkill.h"
#include "gamecore/ai/heroAI/FollowAI.h"
#include "gamecore/ai/heroAI/HeroAutoFightAI.h"
#include "gamecore/entity/actor/ActorSkills.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/systems/fabao/model/FabaoModel.h"
#include "gamecore/systems/main/model/MainModel.h"
#include "gamecore/systems/main/view/Joystick.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "native/time/Clock.h"
#include "tests/hero/HeroTest.h"
#include "tests/support/Settings.h"
#include "tests/support/DungeonEntry.h"

namespace herotest {
namespace {

constexpr int kForbiddenLandFuben = 60;  // the forbidden land's table
constexpr int kTerritoryWarFuben = 61;   // the territory war's table
constexpr int kDungeon = 5;

class AutoFight : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        showMap();
        // Each case's clock starts well past the last one's, so that a
        // search left unanswered by an earlier case has long run out.
        static double start = 1.0e6;
        start += 1.0e4;
        now = start;
        WallClock::setSource([this] { return now; });
        resetFight();
    }

    void TearDown() override {
        resetFight();
        WallClock::setSource(nullptr);
        HeroTest::TearDown();
    }

    void resetFight() {
        HeroAutoFightAI::setKillMonsterId(std::nullopt);
        HeroAutoFightAI::setNextSkillId(std::nullopt);
        SkillConfig::setSkillUseSequence({});
        FabaoModel::instance().fini();
        testsupport::leaveDungeon();
        MainPanel::close();
    }

    // The hero on the map with skills 5 to 8 (none cooling) and the normal
    // attacks 1 to 4, alive and with a state word.
    std::shared_ptr<PlayerAvatar> fighter(float mapX = 200, float mapY = 400) {
        auto h = heroAt(mapX, mapY);
        h->setHp(1000);
        h->setState(0);
        h->setSkills({{5, skill(5, 0, 8)}, {6, skill(6, 0, 8)}, {7, skill(7, 0, 8)}, {8, skill(8, 0, 8)}},
                     {{1, skill(1)}, {2, skill(2)}, {3, skill(3)}, {4, skill(4)}});
        return h;
    }

    // A live creature of the type at a map point.
    std::shared_ptr<Actor> creature(std::int64_t handle, int type, float mapX, float mapY, int id = 0) {
        const auto at = scenePos(mapX, mapY);
        auto a = figure(handle, type, at.x, at.y);
        if (!a) return nullptr;
        if (id) a->setID(id);
        a->setHp(100);
        a->setState(0);
        return a;
    }

    static void setting(int index, std::optional<int> value) {
        if (value) testsupport::storeSetting(index, *value);
    }

    // The skill the hero is about to cast or casts (the cast queued by the
    // last think), none when it casts nothing.
    static std::optional<int> castSkill(const PlayerAvatar& h) {
        for (const auto& action : {h.getActionManager().getWaitingAction(), h.getActionManager().getCurrAction()}) {
            if (auto cast = std::dynamic_pointer_cast<ActionSkill>(action)) return cast->getSkillId();
        }
        return std::nullopt;
    }

    static std::int64_t targetOf(const PlayerAvatar& h) {
        const auto target = h.getTarget();
        return target ? target->getHandle() : 0;
    }

    static HeroAutoFightAI& fightAI(const PlayerAvatar& h) {
        return static_cast<HeroAutoFightAI&>(*h.aiSwitch().getHeroAI(HeroAISwitch::HERO_AUTO_FIGHT));
    }

    static double frameRate() { return 1.0 / engine::Director::instance().getAnimationInterval(); }

    std::size_t searches() { return capture->sentOf(0, 57).size(); }

    // One think of the attached AI on an idle hero, whose earlier cast is
    // dropped first.
    void thinkOnce(PlayerAvatar& h) {
        h.stopAllActions();
        run(kFrame);
    }

    double now = 0;
};

// ---- the switch and the frame rate ----

TEST_F(AutoFight, UnattendedForFiveMinutesDropsTo30FpsAndATouchGives60ForAnotherFive) {
    auto h = fighter();
    h->startAutoFight();
    EXPECT_TRUE(h->isAutoFight());
    EXPECT_TRUE(UIManager::instance().isAutoFight);
    EXPECT_EQ(h->getActionManager().getAI(), h->aiSwitch().getHeroAI(HeroAISwitch::HERO_AUTO_FIGHT));
    EXPECT_DOUBLE_EQ(frameRate(), 60.0);

    // 60 until five minutes have passed unattended, then 30.
    const auto fiveMinutes = [&] {
        now += 299.9;
        run(kFrame);
        EXPECT_DOUBLE_EQ(frameRate(), 60.0);
        now += 0.1;
        run(kFrame);
        EXPECT_DOUBLE_EQ(frameRate(), 30.0);
        EXPECT_FALSE(h->aiSwitch().getBeginAutoFight());
    };
    fiveMinutes();

    // A touch on the HUD: 60 again, counted from the touch.
    MainModel::instance().recodeTouchTime();
    EXPECT_DOUBLE_EQ(frameRate(), 60.0);
    EXPECT_EQ(h->aiSwitch().getBeginAutoFight(), now);
    fiveMinutes();

    // Without auto fight a touch changes nothing.
    h->endAutoFight();
    GameConfig::setAnimationInterval(CC_UI_FPS);
    MainModel::instance().recodeTouchTime();
    EXPECT_DOUBLE_EQ(frameRate(), 30.0);
    now += 600;
    run(kFrame);
    EXPECT_DOUBLE_EQ(frameRate(), 30.0);
}

TEST_F(AutoFight, ToggledTwiceLeavesNoAIAt60FpsAndEveryDetachForgetsTheHunt) {
    auto h = fighter();
    GameConfig::setAnimationInterval(CC_UI_FPS);
    h->aiSwitch().toggleAutoFight();
    EXPECT_EQ(h->aiSwitch().getAIType(), HeroAISwitch::HERO_AUTO_FIGHT);
    h->aiSwitch().toggleAutoFight();
    EXPECT_EQ(h->aiSwitch().getAIType(), std::nullopt);
    EXPECT_EQ(h->aiSwitch().getAI(), nullptr);
    EXPECT_EQ(h->getActionManager().getAI(), nullptr);
    EXPECT_FALSE(UIManager::instance().isAutoFight);
    EXPECT_FALSE(h->aiSwitch().getBeginAutoFight());
    EXPECT_DOUBLE_EQ(frameRate(), 60.0);

    // Auto fight leaves with the kill-monster id, also for the follow AI,
    // which takes nothing over yet; toggling from follow starts auto fight.
    h->startAutoFight();
    HeroAutoFightAI::setKillMonsterId(10001);
    h->aiSwitch().setAI(HeroAISwitch::HERO_FOLLOW);
    EXPECT_EQ(HeroAutoFightAI::getKillMonsterId(), std::nullopt);
    EXPECT_FALSE(h->isAutoFight());
    EXPECT_FALSE(UIManager::instance().isAutoFight);
    EXPECT_FALSE(h->aiSwitch().getHeroAI(HeroAISwitch::HERO_FOLLOW)->think());
    h->aiSwitch().toggleAutoFight();
    EXPECT_TRUE(h->isAutoFight());

    // The hero's end detaches its AI.
    registry().destroy_entity(h->getHandle());
    EXPECT_EQ(h->getActionManager().getAI(), nullptr);
    EXPECT_FALSE(UIManager::instance().isAutoFight);
}

TEST_F(AutoFight, TheHudsFightButtonSwitchesTheHerosAutoFightAndForgetsTheHunt) {
    auto h = fighter();
    MainPanel::startAutoFight();
    EXPECT_FALSE(h->isAutoFight()) << "the HUD is closed";

    MainPanel::open();
    HeroAutoFightAI::setKillMonsterId(10001);
    MainPanel::startAutoFight();
    EXPECT_TRUE(h->isAutoFight());
    EXPECT_TRUE(MainPanel::shown().autoFight);
    EXPECT_EQ(HeroAutoFightAI::getKillMonsterId(), std::nullopt);

    // Manual fighting: the fight ends with its walk.
    ActionCommond::move(h, 1000, 400);
    run(0.1f);
    ASSERT_TRUE(h->isMoving());
    HeroAutoFightAI::setKillMonsterId(10001);
    MainPanel::stopAutoFight();
    EXPECT_FALSE(h->isAutoFight());
    EXPECT_EQ(HeroAutoFightAI::getKillMonsterId(), std::nullopt);
    run(kFrame);
    EXPECT_FALSE(h->isMoving());

    // Manual fighting also stops a walk of the player's own (the switch of
    // mode leaves the hero standing), without ending anything else.
    ActionCommond::move(h, 1000, 400);
    run(0.1f);
    ASSERT_TRUE(h->isMoving());
    MainPanel::stopAutoFight();
    run(kFrame);
    EXPECT_FALSE(h->isMoving());
    EXPECT_FALSE(h->isAutoFight());
}

// Leaving auto fight stops only a run: a flying hero glides with its idle
// look, so its move goes on and no stop is sent for it.
TEST_F(AutoFight, ManualFightLeavesAMoveThatIsNoRunGoing) {
    auto h = fighter();
    MainPanel::open();
    h->setMountState(EntityConfig::MOUNT_STATE_FLYING);
    MainPanel::startAutoFight();
    ActionCommond::move(h, 1000, 400);
    run(0.1f);
    ASSERT_TRUE(h->isMoving());
    ASSERT_EQ(h->getDoingAction(), "idle") << "the glide's look";
    const std::size_t sent = legs().size();

    MainPanel::stopAutoFight();
    EXPECT_FALSE(h->isAutoFight());
    EXPECT_FALSE(MainPanel::shown().autoFight);
    run(kFrame);
    EXPECT_TRUE(h->isMoving()) << "the glide goes on";
    const auto after = legs();
    for (std::size_t i = sent; i < after.size(); ++i) {
        EXPECT_FALSE(after[i].sx == after[i].dx && after[i].sy == after[i].dy) << "no stop sent, leg " << i;
    }
}

TEST_F(AutoFight, ADeadHeroLeavesTheIdleFrameToItsOwnStepAndAnUnsteerableOneWaits) {
    testsupport::storeSetting(SettingModel::SELECT_TARGET, 1);
    auto h = fighter();
    creature(600, EntityConfig::TYPE_MONSTER, 300, 400, 10001);
    h->startAutoFight();
    int commands = 0;
    h->addCommandQueue([&] { ++commands; });

    // Without control the think takes the frame and does nothing.
    h->setCanControl(false);
    run(0.2f);
    EXPECT_EQ(h->getTarget(), nullptr);
    EXPECT_EQ(castSkill(*h), std::nullopt);
    EXPECT_EQ(commands, 0);

    // Without HP the hero's own idle step runs.
    h->setCanControl(true);
    h->setHp(0);
    EXPECT_FALSE(fightAI(*h).think());
    run(kFrame);
    EXPECT_EQ(commands, 1);
    EXPECT_EQ(h->getTarget(), nullptr);
    EXPECT_EQ(castSkill(*h), std::nullopt);
}

// ---- the attack ----

TEST_F(AutoFight, TheFirstReadySkillOfTheOrderElseTheComboAndATransformedHeroOnlyItsOwnSkills) {
    struct Case {
        const char* name;
        std::set<int> cooling;  // of 5 to 8
        int transform;
        std::set<int> transformCooling;  // of 601, 602
        std::optional<int> transformNormal;
        std::optional<int> cast;
    };
    const Case cases[] = {
        {"5 and 6 cooling", {5, 6}, 0, {}, {}, 7},
        {"all cooling: the combo", {5, 6, 7, 8}, 0, {}, {}, 1},
        {"transformed", {}, 3, {}, {}, 601},
        {"transformed, the first cooling", {}, 3, {601}, {}, 602},
        {"transformed, all cooling: the normal skill", {}, 3, {601, 602}, 11, 11},
        {"transformed, nothing ready, no normal skill", {}, 3, {601, 602}, {}, std::nullopt},
    };
    testsupport::storeSetting(SettingModel::SELECT_TARGET, 1);
    SkillConfig::setSkillUseSequence({5, 6, 7, 8});
    auto h = fighter();
    creature(600, EntityConfig::TYPE_MONSTER, 260, 400, 10001);  // within every skill's reach
    h->startAutoFight();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& [id, s] : h->skills().getSkills()) s.cd = c.cooling.count(id) ? 4.0 : 0.0;
        auto& transformSkills = SkillModel::instance().getShenBianSkills();
        transformSkills.clear();
        for (int id : {601, 602}) transformSkills[id] = skill(id, c.transformCooling.count(id) ? 2.0 : 0.0, 3.0);
        // (The transformation sets its own normal skill, which the case replaces.)
        h->setTransformId(c.transform);
        SkillModel::instance().setNormalSkillId(c.transformNormal);
        thinkOnce(*h);
        EXPECT_EQ(targetOf(*h), 600);
        EXPECT_EQ(castSkill(*h), c.cast);
    }
}

TEST_F(AutoFight, AReadyNextSkillGoesFirstOnceAndACoolingOneWaits) {
    testsupport::storeSetting(SettingModel::SELECT_TARGET, 1);
    SkillConfig::setSkillUseSequence({5, 6, 7, 8});
    auto h = fighter();
    creature(600, EntityConfig::TYPE_MONSTER, 300, 400, 10001);
    h->startAutoFight();

    HeroAutoFightAI::setNextSkillId(8);
    h->skills().getSkillById(8)->cd = 3.0;
    thinkOnce(*h);
    EXPECT_EQ(castSkill(*h), 5);
    EXPECT_EQ(HeroAutoFightAI::getNextSkillId(), 8) << "still cooling: kept";

    h->skills().getSkillById(8)->cd = 0.0;
    thinkOnce(*h);
    EXPECT_EQ(castSkill(*h), 8);
    EXPECT_EQ(HeroAutoFightAI::getNextSkillId(), std::nullopt);
    h->skills().getSkillById(8)->cd = 0.0;
    thinkOnce(*h);
    EXPECT_EQ(castSkill(*h), 5);
}

TEST_F(AutoFight, AtFullAngerTheTreasureIsAskedOnlyWithTheSettingAndTheHeroAttacksInTheSameThink) {
    // The hero's treasure (model 1002), from the shipped figures.
    useShippedLayouts("res/ui/frame_res/csb/player/fabao");
    struct Case {
        std::int64_t anger;
        std::optional<int> autoAnger;  // setting 10; none: not received
        int firstSlot;  // the treasure index in formation slot 1, 0 empty
        bool asked;
    };
    // Treasure 1 of the shipped table (skill rows 101), treasure 3 (rows 101
    // at level 2 and 102): the first row's skill is the one cast.
    const Case cases[] = {
        {100, 0, 3, false}, {100, 1, 3, true}, {100, std::nullopt, 1, true}, {99, 1, 1, false}, {100, 1, 0, false},
    };
    testsupport::storeSetting(SettingModel::SELECT_TARGET, 1);
    SkillConfig::setSkillUseSequence({5});
    auto h = fighter();
    h->setFabaoModelID(1013);
    run(3.2f);
    ASSERT_NE(h->getFabaoModel(), nullptr);
    creature(600, EntityConfig::TYPE_MONSTER, 300, 400, 10001);
    h->startAutoFight();
    // The treasure's casts of its skill 101, as the server receives them (5, 2).
    const auto treasureCasts = [this] {
        std::size_t n = 0;
        for (const auto& f : capture->sentOf(5, 2)) n += f.body.size() >= 2 && (f.body[0] | f.body[1] << 8) == 101;
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.anger << " " << c.autoAnger.value_or(-1) << " " << c.firstSlot);
        // The treasure's last attack has ended before the case begins.
        h->reserves().setAngerValue(0);
        run(Fabao::kAttackWindow + kFrame);
        SettingModel::instance().reset();
        testsupport::storeSetting(SettingModel::SELECT_TARGET, 1);
        setting(SettingModel::SKILL_5_ENABLE, c.autoAnger);
        auto& treasures = FabaoModel::instance();
        treasures.setFabaoInfoData(std::vector<FabaoModel::FabaoInfo>{{1, 1, 0, 1}, {2, 0, 0, 1}, {3, 3, 0, 1}});
        treasures.setFazhen({{c.firstSlot}}, {});
        h->reserves().setAngerValue(c.anger);
        h->skills().getSkillById(5)->cd = 0.0;
        const auto before = treasureCasts();
        thinkOnce(*h);
        EXPECT_EQ(treasureCasts(), before + (c.asked ? 1u : 0u)) << "the treasure's anger skill";
        EXPECT_EQ(castSkill(*h), 5) << "the hero's own attack";
    }
}

// ---- the target ----

TEST_F(AutoFight, ThePreferredTargetSettingPicksTheSearch) {
    struct Case {
        std::optional<int> setting;
        bool monsterInView;
        std::int64_t target;  // 0: none
    };
    // A mirror 150 px away, another player 350 px, a monster 450 px.
    const Case cases[] = {
        {1, true, 601},  {2, true, 600}, {3, true, 602},          {2, false, 601},
        {3, false, 602}, {0, true, 0},   {std::nullopt, true, 0},
    };
    auto h = fighter();
    h->startAutoFight();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.setting.value_or(-1) << " " << c.monsterInView);
        SettingModel::instance().reset();
        setting(SettingModel::SELECT_TARGET, c.setting);
        for (std::int64_t handle : {600, 601, 602}) registry().destroy_entity(handle);
        if (c.monsterInView) creature(600, EntityConfig::TYPE_MONSTER, 650, 400, 10001);
        creature(601, EntityConfig::TYPE_MIRROR, 350, 400);
        creature(602, EntityConfig::TYPE_AVATAR, 550, 400)->setLevel(60);
        h->setTarget(nullptr);
        thinkOnce(*h);
        EXPECT_EQ(targetOf(*h), c.target);
        if (!c.target) {
            EXPECT_EQ(castSkill(*h), std::nullopt);
            EXPECT_EQ(h->getDoingAction(), "idle");
        }
    }
}

TEST_F(AutoFight, TheCurrentTargetIsKeptButAHuntTakesTheNearestOfItsIdAtEveryThink) {
    testsupport::storeSetting(SettingModel::SELECT_TARGET, 1);
    auto h = fighter();
    h->startAutoFight();
    creature(600, EntityConfig::TYPE_MONSTER, 600, 400, 10001);
    thinkOnce(*h);
    EXPECT_EQ(targetOf(*h), 600);

    // A nearer monster does not take the place of a target that still exists.
    creature(601, EntityConfig::TYPE_MONSTER, 300, 400, 10002);
    thinkOnce(*h);
    EXPECT_EQ(targetOf(*h), 600);
    // Once it has gone the nearest is taken.
    registry().destroy_entity(600);
    thinkOnce(*h);
    EXPECT_EQ(targetOf(*h), 601);

    // The hunt: the nearest of the id, whatever the current target; ties go
    // to the one met first in the registry.
    creature(700, EntityConfig::TYPE_MONSTER, 900, 400, 10003);
    HeroAutoFightAI::setKillMonsterId(10003);
    thinkOnce(*h);
    EXPECT_EQ(targetOf(*h), 700);
    creature(702, EntityConfig::TYPE_MONSTER, 500, 400, 10003);
    creature(701, EntityConfig::TYPE_MONSTER, 500, 400, 10003);
    thinkOnce(*h);
    EXPECT_EQ(targetOf(*h), 701);
}

// ---- moving on ----

TEST_F(AutoFight, WithNothingToHuntTheHeroIdlesAndOnlyOrdinaryDungeonsAreSearchedOnceAtATime) {
    struct Case {
        int fuben;
        std::size_t searches;
    };
    testsupport::storeSetting(SettingModel::SELECT_TARGET, 1);
    for (const Case c : {Case{0, 0}, Case{kForbiddenLandFuben, 0}, Case{kTerritoryWarFuben, 0}, Case{kDungeon, 1}}) {
        SCOPED_TRACE(c.fuben);
        // Each place is entered before its figures appear.
        testsupport::enterScene(c.fuben);
        showMap();
        auto h = fighter();
        creature(600, EntityConfig::TYPE_MONSTER, 300, 400, 10001);
        h->startAutoFight();
        HeroAutoFightAI::setKillMonsterId(10009);  // none of them in view
        forget();
        // Idle frame after idle frame.
        run(1.0f);
        EXPECT_EQ(h->getTarget(), nullptr);
        EXPECT_EQ(castSkill(*h), std::nullopt);
        EXPECT_EQ(h->getDoingAction(), "idle");
        EXPECT_EQ(searches(), c.searches);
    }
    // Still unanswered just before 3 s: nothing more; then one more.
    now += 2.9;
    run(0.2f);
    EXPECT_EQ(searches(), 1u);
    now += 0.1;
    run(0.2f);
    EXPECT_EQ(searches(), 2u);
}

TEST_F(AutoFight, TheSearchAnswerOrAClockSetBackAllowsTheNextRequest) {
    auto& scene = GameSceneModel::instance();
    testsupport::enterScene(kDungeon);
    scene.searchMonster();
    scene.searchMonster();
    EXPECT_EQ(searches(), 1u);
    EXPECT_TRUE(scene.isSearchMonsterPending());

    deliver(0, 57, Body().i16(20).i16(12));
    EXPECT_FALSE(scene.isSearchMonsterPending());
    scene.searchMonster();
    EXPECT_EQ(searches(), 2u);

    // A wall clock set back does not hold the search.
    now -= 3600;
    scene.searchMonster();
    EXPECT_EQ(searches(), 3u);
}

TEST_F(AutoFight, TheSearchAnswerRunsTheHeroThereAndTheFightStartsAfreshOnArrival) {
    testsupport::storeSetting(SettingModel::SELECT_TARGET, 1);
    testsupport::enterScene(kDungeon);
    showMap();
    MainPanel::open();
    auto h = fighter(200, 400);
    MainPanel::startAutoFight();
    HeroAutoFightAI::setKillMonsterId(10009);  // a quest's monster, none in view
    run(0.5f);
    EXPECT_EQ(searches(), 1u);

    deliver(0, 57, Body().i16(20).i16(12));  // map (640, 384), 440 px on
    run(0.5f);
    EXPECT_TRUE(h->isMoving());
    EXPECT_EQ(searches(), 1u) << "a walking hero does not search";

    // On arrival the HUD starts the fight again: the hunt is forgotten and,
    // with nothing in view, the next search goes out.
    run(4.5f);
    EXPECT_FALSE(h->isMoving());
    EXPECT_NEAR(SceneManager::instance().GLPosToMapPos(h->getPos()->x, h->getPos()->y).x, 640.0f, 1.0f);
    EXPECT_TRUE(h->isAutoFight());
    EXPECT_EQ(HeroAutoFightAI::getKillMonsterId(), std::nullopt);
    EXPECT_EQ(searches(), 2u);
}

// ---- the joystick ----

class AutoFightWithHud : public AutoFight {
protected:
    void SetUp() override {
        AutoFight::SetUp();
        // The stick's throttle reads the monotonic clock from its set-up on.
        time = std::make_unique<native::ScopedFakeClock>();
        openMainHud();
        time->advance(1.0);
    }
    void TearDown() override {
        UIManager::instance().reset();
        Joystick::instance().reset();
        AutoFight::TearDown();
        time.reset();
    }

    // The design-space point at an offset from the centre of the HUD's stick.
    static engine::Vec2 onStick(engine::Vec2 offset) {
        const auto pad = Joystick::instance().getBg();
        return pad->getParent()->convertToWorldSpace(pad->getPosition() + offset);
    }

    std::unique_ptr<native::ScopedFakeClock> time;
};

TEST_F(AutoFightWithHud, AHeldStickWalksTheHeroAndTheFightResumesWhenItIsLetGo) {
    ASSERT_NE(Joystick::instance().getBg(), nullptr);
    testsupport::storeSetting(SettingModel::SELECT_TARGET, 1);
    SkillConfig::setSkillUseSequence({5});
    auto h = fighter();
    Joystick::instance().set_player(h);
    creature(600, EntityConfig::TYPE_MONSTER, 300, 400, 10001);
    h->startAutoFight();

    // A finger down on the stick and pushed right.
    backend.input().touchBegan(1, onStick({0, 0}));
    backend.input().touchMoved(1, onStick({40, 0}));
    run(0.5f);
    EXPECT_EQ(h->getTarget(), nullptr);
    EXPECT_EQ(castSkill(*h), std::nullopt);
    const auto walked = legs();
    ASSERT_FALSE(walked.empty()) << "the stick walks the hero";
    EXPECT_EQ(walked.front().sx, 200);
    EXPECT_EQ(walked.front().dx, 2000) << "toward the far point, up to the map's right edge";
    EXPECT_EQ(walked.front().dy, 400);
    EXPECT_GT(mapPosOf(*h).first, 250);

    // Let go: the hero stops and the fight goes on from there, still on.
    backend.input().touchEnded(1, onStick({40, 0}));
    run(3 * kFrame);
    EXPECT_FALSE(h->isMoving());
    EXPECT_TRUE(h->isAutoFight());
    EXPECT_EQ(targetOf(*h), 600);
    EXPECT_EQ(castSkill(*h), 5);
}

}  // namespace
// The server's settings answer fills the settings the fight reads; one cut
// short changes nothing.
TEST_F(AutoFight, TheSettingsAnswerGivesTheTargetChoiceAndTheTreasureSwitch) {
    deliver(129, 1,
            Body().i32(3).i32(SettingModel::SKILL_1_ID).i32(1).i32(SettingModel::SKILL_5_ENABLE).i32(0).i32(
                SettingModel::SELECT_TARGET).i32(2));
    auto& settings = SettingModel::instance();
    EXPECT_FALSE(settings.isFirstAnswer());
    EXPECT_EQ(settings.getInfoByIndex(SettingModel::SELECT_TARGET), 2);
    EXPECT_FALSE(settings.isAutoUseAngerSkill());
    EXPECT_EQ(settings.getInfoByIndex(2), std::nullopt) << "an index not given";

    deliver(129, 1, Body().i32(3).i32(SettingModel::SELECT_TARGET).i32(1));
    EXPECT_EQ(settings.getInfoByIndex(SettingModel::SELECT_TARGET), 2);
    EXPECT_FALSE(settings.isAutoUseAngerSkill());
}

}  // namespace herotest
