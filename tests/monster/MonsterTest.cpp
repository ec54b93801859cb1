// Monsters: the table-driven kinds (hit back, boss, name colours, client
// kinds), the boss bar while a boss is the hero's target, the model load at
// once or delayed, the fade-in and hiding, death with removal 3 s later,
// monsters the server does not know, and the fast move.
#include "tests/monster/MonsterTest.h"
#include "tests/support/DungeonEntry.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "native/system/SystemHelpers.h"
#include "tests/support/Settings.h"

namespace monstertest {
namespace {

using Monsters = MonsterTest;

// A model no figure is drawn for.
constexpr int kNoFigure = 1099;

// The search goes on one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
std::size_t count(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    for (auto pos = text.find(part); pos != std::string_view::npos; pos = text.find(part, pos + 1)) ++n;
    return n;
}

// ---- kinds from the table ----

struct KindCase {
    const char* what;
    // Empty means that setID is not called at all, which is a different case from an id that has
    // no row.
    std::optional<int> id;
    bool canHitBack;
    bool boss;
    engine::Color3B colour;
    // True expects the outline kept for ordinary monsters, false an opaque black one.
    bool ordinaryOutline;
};

TEST_F(Monsters, KindHitBackBossAndNameColourFollowTheRow) {
    // The DenyHitBack column does not decide alone: the elite cannot be hit back although its row
    // says false, and an ordinary monster can be when the column is absent. An id without a row
    // behaves like an ordinary monster, but one whose id was never set cannot be hit back.
    const KindCase cases[] = {
        {"elite whose row says DenyHitBack false", 10002, false, false, Monster::kEliteColour, false},
        {"ordinary with DenyHitBack true", 10006, false, false, Monster::kOrdinaryColour, true},
        {"ordinary without the column", 10001, true, false, Monster::kOrdinaryColour, true},
        {"boss", 10003, false, true, Monster::kBossColour, false},
        {"world boss", 10004, false, true, Monster::kBossColour, false},
        {"collectable kind", 10005, true, false, Monster::kCollectableColour, false},
        {"id without a row", 77777, true, false, Monster::kOrdinaryColour, true},
        {"id never set", std::nullopt, false, false, Monster::kOrdinaryColour, true},
    };
    // Each case takes a handle of its own, 501 to 508, because the earlier monsters stay in the
    // registry while the loop runs.
    std::int64_t handle = 500;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto m = monster(++handle, c.id);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->canHitBack(), c.canHitBack);
        EXPECT_EQ(m->isBoss(), c.boss);
        const auto& label = m->getNameLabel();
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->getTextColor(), engine::Color4B(c.colour, 255));
        EXPECT_EQ(label->getOutlineColor(),
                  c.ordinaryOutline ? Monster::kOrdinaryOutline : engine::Color4B(0, 0, 0, 255));
        EXPECT_EQ(label->getOutlineSize(), 1);
    }
}

// Two monsters and several direct lookups ask for the same absent row, and the log must still name
// the id once. The getters fall back to no kind, client kind 0 and false.
TEST_F(Monsters, AnIdWithoutARowHasNoKindAndIsLoggedOnce) {
    native::ScopedLogCapture log;
    auto a = monster(501, 77777);
    auto b = monster(502, 77777);
    EXPECT_FALSE(a->getMonsterType().has_value());
    EXPECT_EQ(a->getEntityTypeClient(), 0);
    EXPECT_FALSE(a->isStaticMonster());
    EXPECT_FALSE(b->isDenyAttackedByActor());
    EXPECT_EQ(MonsterConfig::getMonsterModelId(77777), std::nullopt);
    EXPECT_EQ(MonsterConfig::getMonsterName(77777), std::nullopt);
    EXPECT_EQ(count(log.text(), "no monster row for id 77777"), 1u);
}

TEST_F(Monsters, ClientKindsHideTheNameOrStandStill) {
    auto noName = monster(501, 10008);
    EXPECT_FALSE(noName->getNameLabel()->isVisible());
    ASSERT_NE(noName->getShadowNode(), nullptr);
    EXPECT_FALSE(noName->getShadowNode()->isVisible());

    // A formation monster given model 0 takes its row's model.
    auto formation = monster(502, 10009, 0);
    EXPECT_FALSE(formation->getNameLabel()->isVisible());
    EXPECT_TRUE(formation->isGodSpellMonster());
    EXPECT_TRUE(formation->isDenyAttackedByActor());
    EXPECT_EQ(formation->getModelId(), 1009) << "阵灵's row";
    ASSERT_NE(formation->getModel(), nullptr);
    EXPECT_EQ(formation->getModel()->getFilePath(), "frame_res/csb/monster/1009/act_all.csb");

    // A still image shows at once, never fades, ignores actions.
    auto still = monster(503, 10007, 3001, false);
    EXPECT_TRUE(still->getEnitityTypeClient());
    ASSERT_NE(still->getDisplaySprite(), nullptr);
    EXPECT_EQ(still->getDisplaySprite()->getTexture()->getPath(), "frame/monster/3001/0.png");
    EXPECT_EQ(still->getDisplaySprite()->getAnchorPoint(), (engine::Vec2{0.5f, 0.0f}));
    EXPECT_EQ(still->getDisplaySprite()->getParent(), still->getRoot().get());
    EXPECT_EQ(still->getModel(), nullptr);
    EXPECT_FALSE(still->isModelLoadPending());
    EXPECT_EQ(still->getDisplaySprite()->getOpacity(), 255);
    // The refused action also leaves the current one alone, so the monster still counts as idle.
    EXPECT_FALSE(still->doAction("attack1"));
    EXPECT_EQ(still->getDoingAction(), "idle");
    // The image is anchored at its bottom centre, so its height is also where its top edge lies,
    // and the head marks go there.
    EXPECT_EQ(still->getHeadRoot()->getPositionY(), still->getDisplaySprite()->getContentSize().height);
    EXPECT_FALSE(monster(504, 10001)->getEnitityTypeClient());
}

TEST_F(Monsters, AModelListedInCannotAttackCannotBeAttacked) {
    auto m = monster(501, 10001, 3002);
    m->setCanAttack(true);
    EXPECT_FALSE(m->getCanAttack());
    // The list masks the flag and does not clear it: the earlier setCanAttack(true) shows again as
    // soon as the model is no longer a listed one.
    m->setModelID(1001, true);
    EXPECT_TRUE(m->getCanAttack());
    m->setCanAttack(false);
    EXPECT_FALSE(m->getCanAttack());
}

// ---- the boss bar ----

TEST_F(Monsters, AWorldBossTargetDrivesTheBossBar) {
    // The bar is part of the main panel and takes no updates while that is closed, so the panel is
    // opened first.
    MainPanel::open();
    auto hero = this->hero();
    auto boss = monster(501, 10004);
    auto other = monster(502, 10003);

    // Not the target: nothing.
    boss->updateHPBar(500, 1000);
    EXPECT_FALSE(MainPanel::shown().bossBar.shown);

    hero->setTarget(boss);
    // The same call as before now reaches the bar, because the boss has become the hero's target.
    // 500 of 1000 gives 50 percent.
    boss->updateHPBar(500, 1000);
    const auto bar = MainPanel::shown().bossBar;
    EXPECT_TRUE(bar.shown);
    EXPECT_EQ(bar.name, "九幽魔尊");
    EXPECT_EQ(bar.hp, 500);
    EXPECT_EQ(bar.maxHp, 1000);
    EXPECT_EQ(bar.percent, 50);
    EXPECT_EQ(bar.level, std::optional<int>(60));
    EXPECT_TRUE(bar.topRightMenusHidden);

    // Every update follows; without values the monster's own hp shows.
    boss->setHp(333);
    // Without arguments the stored values count: hp 333 of the 1000 set by the helper is 33.3,
    // shown as 33.
    boss->updateHPBar();
    EXPECT_EQ(MainPanel::shown().bossBar.percent, 33);
    // Another boss that is not the target leaves the bar alone.
    other->updateHPBar(1, 1000);
    EXPECT_EQ(MainPanel::shown().bossBar.hp, 333);

    // Told to be destroyed: the next update hides the bar.
    boss->notifyDestroyEntity();
    // The update carries 300 hp and still hides the bar: the notice of destruction outweighs the
    // values. The menus at the top right come back with it.
    boss->updateHPBar(300, 1000);
    EXPECT_FALSE(MainPanel::shown().bossBar.shown);
    EXPECT_FALSE(MainPanel::shown().bossBar.topRightMenusHidden);
}

TEST_F(Monsters, TheBossBarGoesWithTheTargetAndIsIgnoredWithoutTheHud) {
    // The conditions are tried one at a time: first the panel is closed, then it is open with an
    // elite as the target, and at last a boss is the target.
    auto hero = this->hero();
    auto boss = monster(501, 10003);
    auto elite = monster(502, 10002);
    hero->setTarget(elite);
    boss->updateHPBar(10, 100);
    elite->updateHPBar(10, 100);
    EXPECT_FALSE(MainPanel::shown().bossBar.shown);  // HUD closed

    MainPanel::open();
    elite->updateHPBar(10, 100);
    EXPECT_FALSE(MainPanel::shown().bossBar.shown);  // not a boss
    hero->setTarget(boss);
    boss->updateHPBar(0, 0);
    EXPECT_TRUE(MainPanel::shown().bossBar.shown);
    EXPECT_EQ(MainPanel::shown().bossBar.percent, 0);  // max hp 0 shows empty
    // No further hp update is sent: destroying the entity alone must both hide the bar and clear
    // the hero's target.
    registry().destroy_entity(501);
    EXPECT_FALSE(MainPanel::shown().bossBar.shown);
    EXPECT_EQ(hero->getTarget(), nullptr);
}

// ---- death and removal ----

TEST_F(Monsters, ADyingMonsterIsRemovedThreeSecondsLater) {
    auto m = monster(501, 10001, 1001);
    m->startDead();
    EXPECT_EQ(m->life().getDeadState(), DEAD_STATE::DEADSTATE_READY);
    EXPECT_TRUE(m->isRemovalPending());
    // The removal is due at 3 s, so 2.75 s must leave the monster in the registry and the next
    // 0.25 s must take it out.
    advance(2.75f);
    EXPECT_EQ(registry().get_entity(501), m);
    advance(0.25f);
    EXPECT_EQ(registry().get_entity(501), nullptr);
    // The local pointer keeps the object alive after the registry has let it go, so its state can
    // still be asked.
    EXPECT_FALSE(m->isValid());
    // The server's later removal finds nothing.
    registry().destroy_entity(501);
    EXPECT_EQ(registry().entityCount(), 0u);
}

TEST_F(Monsters, AnEarlierDestroyCancelsTheRemovalOfTheNextHolderOfTheHandle) {
    auto m = monster(501, 10001, 1001);
    m->startDead();
    // One second has passed, so a removal left running would fire two seconds later, inside the
    // three seconds advanced below, and take the new monster that holds the same handle.
    advance(1.0f);
    registry().destroy_entity(501);
    EXPECT_FALSE(m->isRemovalPending());
    auto next = monster(501, 10001, 1001);
    advance(3.0f);
    EXPECT_EQ(registry().get_entity(501), next);
}

TEST_F(Monsters, DyingBeforeTheDelayedLoadFiresNeverLoadsTheModel) {
    auto hero = this->hero();
    // Level 80 is above the threshold of 50, so together with immediately false the load waits on
    // a timer that death can stop.
    hero->setLevel(80);
    auto m = monster(501, 10001, 1001, false);
    ASSERT_TRUE(m->isModelLoadPending());
    m->startDead();
    EXPECT_FALSE(m->isModelLoadPending());
    // The check falls before the removal at 3 s, so the model is absent because the load was
    // stopped and not because the monster is gone.
    advance(2.75f);
    EXPECT_EQ(m->getModel(), nullptr);
    EXPECT_EQ(m->getLoadingModel(), nullptr);
    advance(0.25f);
    EXPECT_EQ(registry().get_entity(501), nullptr);
}

// ---- model loading ----

struct LoadCase {
    const char* what;
    std::optional<int> heroLevel;  // none: no hero
    int fuben;
    int otherPlayers;
    bool atOnce;
    // The lower end of the expected delay; the random part adds less than one second. Cases that
    // load at once do not use it.
    float minDelay;
};

TEST_F(Monsters, TheModelLoadsAtOnceOrAfterARandomDelay) {
    // The threshold counts as reached at 50, and it takes more than five other players to get the
    // crowded delay. The dungeon outweighs both level and crowd, and with no hero the load waits
    // as it does for a high level.
    const LoadCase cases[] = {
        {"hero below the threshold", 49, 0, 0, true, 0},
        {"hero at the threshold", 50, 0, 0, false, Monster::kLoadDelayBase},
        {"six other players shown", 50, 0, 6, false, Monster::kLoadDelayCrowded},
        {"five other players shown", 50, 0, 5, false, Monster::kLoadDelayBase},
        {"in a dungeon", 80, 7, 6, true, 0},
        {"without a hero", std::nullopt, 0, 0, false, Monster::kLoadDelayBase},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share the handles 501 and 100 onwards, so the registry is emptied before each
        // one. This also removes the previous hero, which the case without a hero relies on.
        registry().reset();
        registry().init();
        // The previous case's monster left its model in the reuse cache; each
        // case loads afresh.
        CsbFile::clearAll();
        if (c.fuben != 0) testsupport::enterScene(c.fuben);
        if (c.heroLevel) hero()->setLevel(*c.heroLevel);
        for (int i = 0; i < c.otherPlayers; ++i) registry().create_entity(100 + i, EntityConfig::TYPE_AVATAR);

        auto m = monster(501, 10001, 1001, false);
        if (c.atOnce) {
            EXPECT_FALSE(m->isModelLoadPending());
            // Loading at once still takes a frame: the file is under way right after the call and
            // becomes the model on the next step.
            EXPECT_NE(m->getLoadingModel(), nullptr);
            step(1, kFrame);
            EXPECT_NE(m->getModel(), nullptr);
            EXPECT_EQ(m->getLoadingModel(), nullptr);
            // The continue skips the same call at the end of the loop, and without this one the
            // dungeon would carry over into the next case.
            testsupport::leaveDungeon();
            continue;
        }
        ASSERT_TRUE(m->isModelLoadPending());
        ASSERT_TRUE(m->getModelLoadDelay().has_value());
        const float delay = *m->getModelLoadDelay();
        EXPECT_GE(delay, c.minDelay);
        EXPECT_LT(delay, c.minDelay + 1.0f);
        EXPECT_EQ(m->getModel(), nullptr);
        // This stops just short of the delay and then passes it. For a delay of 2.53 s, 2.53 /
        // 0.05 is cut to 50, so 49 steps reach 2.45 s with no model, and two more reach 2.55 s.
        // The single frame after that lets the loaded file arrive.
        step(static_cast<int>(delay / 0.05f) - 1, 0.05f);
        EXPECT_EQ(m->getModel(), nullptr);
        step(2, 0.05f);
        EXPECT_FALSE(m->isModelLoadPending());
        step(1, kFrame);
        EXPECT_NE(m->getModel(), nullptr);
        // The timer fired once only.
        auto first = m->getModel();
        advance(3.0f);
        EXPECT_EQ(m->getModel(), first);
        testsupport::leaveDungeon();
    }
}

TEST_F(Monsters, ANewModelIdReplacesThePendingDelayedLoad) {
    hero()->setLevel(80);
    auto m = monster(501, 10001, 1001, false);
    ASSERT_TRUE(m->isModelLoadPending());
    // The second request loads at once and must stop the timer of the first, or the figure of 1001
    // would turn up later on a monster that has another model id.
    m->setModelID(kNoFigure, true);
    EXPECT_FALSE(m->isModelLoadPending());
    advance(3.0f);
    // The new model has no figure: nothing arrives, and the stopped 1001 load never fires.
    EXPECT_EQ(m->getModel(), nullptr);
    // Both ids are listed although neither figure arrived, so an id is recorded when its model is
    // asked for and not when it is loaded.
    EXPECT_EQ(resourceHelper::getLoadedMonsterIDs(), (std::set<int>{1001, kNoFigure}));
}

TEST_F(Monsters, TheArrivingModelFadesInUnlessMonstersAreHidden) {
    auto m = monster(501, 10001, 1001);
    ASSERT_NE(m->getModel(), nullptr);
    auto sprite = m->getModel()->getSprite();
    ASSERT_NE(sprite, nullptr);
    // The helper has already run the frame on which the model arrives, so this is the start of the
    // fade. The seven steps below make 0.35 s, enough to finish it.
    EXPECT_EQ(sprite->getOpacity(), 0);
    step(7, 0.05f);
    EXPECT_EQ(sprite->getOpacity(), 255);
    EXPECT_TRUE(m->getModel()->isVisible());
    // The size table places the head marks: model 1001 is 72 high.
    EXPECT_EQ(m->getEntityModelSize().height, 72.0f);
    EXPECT_EQ(m->getHeadRoot()->getPositionY(), 72.0f);

    // The monster is made without a model because the fade must be switched off before the load.
    // The helper then runs no frame, so the case steps one itself.
    auto quiet = monster(502, 10001);
    quiet->setNeedFadeIn(false);
    quiet->setModelID(1001, true);
    step(1, kFrame);
    EXPECT_EQ(quiet->getModel()->getSprite()->getOpacity(), 255);

    // The stored setting hides monsters. The figure is then given full opacity at once instead of
    // a fade, and a still image obeys the setting as well. The fixture puts the value back to 0
    // around each case.
    testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_2, 1);
    auto hidden = monster(503, 10001, 1001);
    EXPECT_FALSE(hidden->getModel()->isVisible());
    EXPECT_EQ(hidden->getModel()->getSprite()->getOpacity(), 255);
    auto still = monster(504, 10007, 3001);
    EXPECT_FALSE(still->getDisplaySprite()->isVisible());
}

TEST_F(Monsters, AModelArrivingAfterDestroyIsIgnored) {
    hero()->setLevel(80);
    auto m = monster(501, 10001, 1001, false);
    // Destroying the entity must stop its timer; the pointer held here keeps the object alive, so
    // a late load would show up in the checks below.
    registry().destroy_entity(501);
    EXPECT_FALSE(m->isModelLoadPending());
    advance(3.0f);
    EXPECT_EQ(m->getModel(), nullptr);
    // Called late by hand, it changes nothing either.
    auto file = CsbFileAction::create(layer(), "frame_res/csb/monster/1001/act_all.csb");
    m->onModelLoadFinishCB(file);
    EXPECT_EQ(m->getModel(), nullptr);
}

// ---- monsters the server does not know ----

TEST_F(Monsters, MonstersInSceneCountFrom90001AcrossScenes) {
    auto first = registry().createMonsterInScene(EntityConfig::TYPE_MONSTER);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getHandle(), 90001);
    // The registry and the scene manager are both taken down and set up again, as in a change of
    // scene. The handle counter must outlast this and go on to 90002.
    registry().fini(false);
    SceneManager::instance().fini(false);
    SceneManager::instance().init();
    // The scene root is asked for again after init and hung into the test's scene, since the setup
    // of the fixture ran before the teardown above.
    this->scene->addChild(SceneManager::instance().getSceneRoot());
    registry().init();
    auto second = registry().createMonsterInScene(EntityConfig::TYPE_MONSTER);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getHandle(), 90002);
    EXPECT_EQ(registry().get_entity(90002), second);
    auto* m = dynamic_cast<Monster*>(second.get());
    ASSERT_NE(m, nullptr);
    // No id is ever set on such a monster, so it gets the answers of the "id never set" case: no
    // hit back, no boss, no kind.
    EXPECT_FALSE(m->canHitBack());
    EXPECT_FALSE(m->isBoss());
    EXPECT_FALSE(m->getMonsterType().has_value());
    EXPECT_TRUE(registry().shown().isShownMonster(90002));
}

TEST_F(Monsters, MonstersInSceneObeyTheDisplayCap) {
    // These monsters take up every place of the display cap. One more is still created and
    // returned, but hidden, both in its own flag and at its root node.
    for (int i = 0; i < MAX_SHOW_MONSTER; ++i) registry().create_entity(1000 + i, EntityConfig::TYPE_MONSTER);
    auto extra = registry().createMonsterInScene(EntityConfig::TYPE_MONSTER);
    ASSERT_NE(extra, nullptr);
    EXPECT_TRUE(extra->asActor()->isHide());
    EXPECT_FALSE(extra->getRoot()->isVisible());
}

// ---- fast move and clicks ----

TEST_F(Monsters, AFastMoveOver800PixelsTakesTwoSecondsAtOneAndAHalfSpeed) {
    auto m = monster(501, 10001, 1001);
    m->setMapPos(100, 500);
    // The position is copied, so it stays the starting point while the monster moves.
    const engine::Vec2 start = *m->getPos();
    m->fastMove(900, 500);
    EXPECT_EQ(m->getModel()->getTimeSpeed(), Monster::kFastMoveTimeScale);
    // The move does not start an action of its own: the monster stays idle and just plays faster
    // until it arrives.
    EXPECT_EQ(m->getDoingAction(), "idle");
    advance(1.0f);
    // 800 pixels in 2 s are 400 per second, so half way in time is half way in distance. The
    // tolerance is a pixel here and far tighter at the end, where the target must be met.
    EXPECT_NEAR(m->getPos()->x, start.x + 400, 1.0f);
    EXPECT_EQ(m->getModel()->getTimeSpeed(), Monster::kFastMoveTimeScale);
    advance(1.0f);
    EXPECT_NEAR(m->getPos()->x, start.x + 800, 0.01f);
    EXPECT_EQ(m->getModel()->getTimeSpeed(), 1.0f);
}

TEST_F(Monsters, AClickMakesALivingMonsterTheHerosTarget) {
    auto hero = this->hero();
    auto m = monster(501, 10001, 1001);
    m->onModelClick();
    EXPECT_EQ(hero->getTarget(), m);
    hero->setTarget(nullptr);
    // With the dead state set, a click on the model no longer picks the monster. A click on the
    // sprite does not look at that state and still makes it the target, as the last check shows.
    m->life().setDeadState(DEAD_STATE::DEADSTATE_READY);
    m->onModelClick();
    EXPECT_EQ(hero->getTarget(), nullptr);
    m->onSpriteClick();
    EXPECT_EQ(hero->getTarget(), m);
}

}  // namespace
}  // namespace monstertest
