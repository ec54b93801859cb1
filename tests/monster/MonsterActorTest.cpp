// The actor operations monsters, NPCs and display monsters build on: the
// touch area their model loads end with, the translucency check of a new
// monster model, the model-id step of the property table reaching each kind's
// model creation, the death start, the HP bar under the boss bar, the hit
// brightening of a still image, the idle of a fast move and the body model
// going back to the reuse cache when the monster is destroyed.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "gamecore/entity/DisplayMonster.h"
#include "gamecore/entity/NPC.h"
#include "gamecore/entity/actor/ActorBuffs.h"
#include "gamecore/entity/actor/ActorHpBar.h"
#include "gamecore/entity/actor/ActorTouch.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "outside/HPBar.h"
#include "tests/monster/MonsterTest.h"
#include "tests/support/DungeonEntry.h"
#include "tests/support/SceneMaps.h"

namespace monstertest {
namespace {

// The path the shown tests expect for model 1001, used both to recognise a loaded model and as the
// key for counting cached ones.
constexpr const char* kMonsterModel1001 = "frame_res/csb/monster/1001/act_all.csb";

class MonsterActor : public MonsterTest {
protected:
    // A touch that begins and ends in the middle of the actor's touch area.
    void tapTouchArea(const Actor& a) {
        // The actor needs a position and an arrived model before the tap. A failed ASSERT leaves
        // only this helper, not the calling test.
        const auto& button = a.touch().getClickButton();
        ASSERT_NE(button, nullptr);
        const engine::Vec2 at = *a.getPos();
        // The position is at the actor's feet, so half the button's height is added to reach the
        // middle: at (300, 300) with a button 100 high, the tap lands on (300, 350).
        const engine::Vec2 point{at.x, at.y + button->getContentSize().height / 2.0f};
        backend.input().touchBegan(1, point);
        backend.input().touchEnded(1, point);
    }
};

// The row of the property table that sets the model id.
const Actor::PropertyRow& modelIdRow() {
    // Property 4 is the model id. The name is checked too, so a renumbered table is reported here
    // and not as a puzzling failure in the tests that use the row's setter.
    const auto* row = Actor::propertyRow(4);
    EXPECT_NE(row, nullptr);
    EXPECT_STREQ(row->name, "modelId");
    return *row;
}

TEST_F(MonsterActor, AnArrivingModelGetsATouchAreaThatMakesTheMonsterTheHerosTarget) {
    auto hero = this->hero();
    // The arguments are the handle, the monster id and the model id. The model is there at once,
    // which is why the touch area can be checked before any frame has run.
    auto m = monster(501, 10001, 1001);
    m->setPos(300, 300);
    ASSERT_NE(m->getModel(), nullptr);
    const auto& button = m->touch().getClickButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getParent(), m->getRoot().get());
    EXPECT_EQ(button->getContentSize(), m->getModel()->getContentSize());
    step(1, kFrame);
    tapTouchArea(*m);
    EXPECT_EQ(hero->getTarget(), m);

    // A dead monster's touch area targets nothing.
    hero->setTarget(nullptr);
    // The target was cleared first, so the null checked below shows that the second tap set
    // nothing.
    m->life().setDeadState(DEAD_STATE::DEADSTATE_READY);
    tapTouchArea(*m);
    EXPECT_EQ(hero->getTarget(), nullptr);
}

TEST_F(MonsterActor, AStillImageGetsATouchAreaOfItsOwnSize) {
    auto hero = this->hero();
    // This monster shows a still image, so its touch area takes its size from the static model and
    // not from an animated one.
    auto still = monster(503, 10007, 3001, false);
    still->setPos(300, 300);
    ASSERT_NE(still->getStaticModel(), nullptr);
    const auto& button = still->touch().getClickButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), still->getStaticModel()->getContentSize());
    step(1, kFrame);
    tapTouchArea(*still);
    EXPECT_EQ(hero->getTarget(), still);
}

TEST_F(MonsterActor, AnNpcsModelGetsATouchAreaThatRunsItsClick) {
    auto n = std::dynamic_pointer_cast<NPC>(registry().create_entity(700, EntityConfig::TYPE_NPC));
    ASSERT_NE(n, nullptr);
    n->setID(1);
    // The model id comes from the NPC's table entry and may be missing, so it is checked before it
    // is used.
    const auto model = NPC::getModelIdByNPCID(1);
    ASSERT_TRUE(model.has_value());
    n->setModelID(*model);
    n->onCreateFinish();
    n->setPos(300, 300);
    EXPECT_EQ(n->touch().getClickButton(), nullptr) << "no touch area before the model";
    // The NPC's model arrives over frames, unlike the monsters above, and the touch area comes
    // with it.
    step(2, kFrame);
    ASSERT_NE(n->getModel(), nullptr);
    // The state is set before the tap. With no task, the click records this NPC, id 1, as the last
    // one whose words were shown.
    n->changeNpcState(NPC::NPC_NO_TASK);
    tapTouchArea(*n);
    EXPECT_EQ(TaskModel::instance().getLastNpcWords(), std::optional<int>(1));
}

TEST_F(MonsterActor, ADisplayMonstersImageGetsATouchAreaThatTargetsIt) {
    auto hero = this->hero();
    auto d =
        std::dynamic_pointer_cast<DisplayMonster>(registry().create_entity(900, EntityConfig::TYPE_DISPLAY_MONSTER));
    ASSERT_NE(d, nullptr);
    // Even without a model id a display monster has an image, and its touch area exists at once,
    // without a frame in between.
    d->setModelID(std::nullopt);
    d->setPos(300, 300);
    ASSERT_NE(d->touch().getClickButton(), nullptr);
    EXPECT_EQ(d->touch().getClickButton()->getContentSize(), d->getDisplaySprite()->getContentSize());
    step(1, kFrame);
    tapTouchArea(*d);
    EXPECT_EQ(hero->getTarget(), d);
}

TEST_F(MonsterActor, ANewModelInAScreeningAreaIsDrawnTranslucent) {
    // Screening tiles: column 3, row 2 (map x 96 to 127, map y 64 to 95).
    auto map = testsupport::plainMap(8, 8);
    // Tiles are 32 wide and high. The point (100, 70) falls into column 100 / 32 = 3 and row 70 /
    // 32 = 2, which is screened; (100, 100) is in the same column but in row 3.
    map.grid.setFlags(3, 2, native::MapGrid::kWalkable | native::MapGrid::kShield);
    testsupport::showMap(map);
    struct Case {
        const char* what;
        float mapX, mapY;
        bool translucent;
    };
    const Case cases[] = {
        {"inside", 100, 70, true},
        {"outside", 100, 100, false},
    };
    std::int64_t handle = 600;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto still = monster(handle++, 10007);
        // The position comes before the model id, because the check runs when the new model is
        // made and looks at where the monster stands then.
        still->setMapPos(c.mapX, c.mapY);
        still->setModelID(3001);
        EXPECT_EQ(still->buffs().isTranslucent(), c.translucent);
        ASSERT_NE(still->getDisplaySprite(), nullptr);
        // A translucent image is drawn with an opacity of 130; 255 is fully opaque.
        EXPECT_EQ(still->getDisplaySprite()->getOpacity(), c.translucent ? 130 : 255);

        // The animated kind takes a different way to its model, so the translucency is checked for
        // it as well, with a handle of its own.
        auto animated = monster(handle++, 10001);
        animated->setMapPos(c.mapX, c.mapY);
        animated->setModelID(1001, true);
        EXPECT_EQ(animated->buffs().isTranslucent(), c.translucent);
    }
    testsupport::leaveMap();
}

TEST_F(MonsterActor, ThePropertyTablesModelIdReachesEachKindsModelCreationOnce) {
    testsupport::enterScene(7);  // monster models load at once
    auto m = monster(501, 10001);
    const auto& row = modelIdRow();
    // The change is applied through the table's setter and not by calling setModelID() directly,
    // so the link between the two is covered.
    m->onPropertyChange(4, 1001, row.setter);
    EXPECT_EQ(m->getModelId(), 1001);
    step(1, kFrame);
    ASSERT_NE(m->getModel(), nullptr);
    EXPECT_EQ(m->getModel()->getFilePath(), kMonsterModel1001);
    // The model is copied out so that a second load of the same id would show as a different
    // object.
    const auto first = m->getModel();
    m->onPropertyChange(4, 1001, row.setter);
    step(1, kFrame);
    EXPECT_EQ(m->getModel(), first) << "the same id loads once";
    EXPECT_EQ(m->getLoadingModel(), nullptr);

    // The same row serves an NPC, where it must lead to the npc folder instead of the monster
    // folder.
    auto n = std::dynamic_pointer_cast<NPC>(registry().create_entity(700, EntityConfig::TYPE_NPC));
    ASSERT_NE(n, nullptr);
    n->onCreateFinish();
    const auto npcModel = NPC::getModelIdByNPCID(1);
    ASSERT_TRUE(npcModel.has_value());
    n->onPropertyChange(4, *npcModel, row.setter);
    step(2, kFrame);
    ASSERT_NE(n->getModel(), nullptr);
    EXPECT_EQ(n->getModel()->getFilePath(), "frame_res/csb/npc/" + std::to_string(*npcModel) + "/act_all.csb");
    // Undoes the enterScene() call at the start, so that the scene does not carry over into later
    // tests.
    testsupport::leaveDungeon();
}

TEST_F(MonsterActor, DyingCancelsAPendingHpBarAndSchedulesTheRemoval) {
    hero()->setLevel(80);  // other actors' bars come 3 s late
    auto m = monster(501, 10001, 1001);
    // With the delay in force the bar is only pending here, which is the state that dying has to
    // cancel.
    m->setHpBarVisible(true);
    EXPECT_TRUE(m->hpBarPart().isCreatePending());
    m->startDead();
    EXPECT_EQ(m->life().getDeadState(), DEAD_STATE::DEADSTATE_READY);
    EXPECT_FALSE(m->hpBarPart().isCreatePending());
    EXPECT_TRUE(m->isRemovalPending());
    // 3.5 s is longer than the 3 s delay, so a bar that was not cancelled would exist by now. The
    // same span also covers the removal from the registry; the test's own pointer keeps the
    // monster readable.
    advance(3.5f);
    EXPECT_EQ(m->getHpBar(), nullptr);
    EXPECT_EQ(registry().get_entity(501), nullptr);
}

TEST_F(MonsterActor, TheHpBarUpdateReachesTheMonstersOwnBar) {
    auto boss = monster(501, 10003, 1001);
    boss->setHpBarVisible(true);
    // No high-level hero delays the bar here, so one frame is enough for it to appear.
    step(1, kFrame);
    ASSERT_NE(boss->getHpBar(), nullptr);
    // The arguments are the current value first, then the maximum.
    boss->updateHPBar(250, 1000);
    EXPECT_EQ(boss->getHpBar()->getHp(), 250);
    EXPECT_EQ(boss->getHpBar()->getMaxHp(), 1000);
}

TEST_F(MonsterActor, AHitBrightensAStillImageForAMoment) {
    auto still = monster(503, 10007, 3001, false);
    const auto& sprite = still->getDisplaySprite();
    ASSERT_NE(sprite, nullptr);
    Actor::HPChange change;
    change.hp = 900;
    // The change is signed: -100 is a loss, with 900 left afterwards. The brightening is checked
    // at once, and the default drawing state must be back after half a second.
    change.change = -100;
    still->doHPLogic(change);
    EXPECT_EQ(sprite->getGLProgramState()->getProgramName(), "cs_highlightAdd");
    advance(0.5f);
    EXPECT_EQ(sprite->getGLProgramState(), engine::GLProgramState::getDefault());
}

TEST_F(MonsterActor, AFastMoveGoesIdleFirst) {
    auto m = monster(501, 10001, 1001);
    m->doAction("run");
    EXPECT_EQ(m->getDoingAction(), "run");
    // The action is read right after the call, with no frame run, so the switch from run to idle
    // has to happen inside fastMove() itself.
    m->fastMove(500, 500);
    EXPECT_EQ(m->getDoingAction(), "idle");
}

TEST_F(MonsterActor, ADestroyedMonstersModelGoesBackToTheReuseCache) {
    auto m = monster(501, 10001, 1001);
    // Keeping the model's pointer lets the test ask it about the cache after its monster is gone.
    auto model = m->getModel();
    ASSERT_NE(model, nullptr);
    // The count is kept per path on the class, not per monster. Starting from zero shows that the
    // one model counted at the end is this one.
    EXPECT_EQ(CsbFile::cachedCount(kMonsterModel1001), 0u);
    registry().destroy_entity(501);
    EXPECT_TRUE(model->isInCache());
    EXPECT_EQ(CsbFile::cachedCount(kMonsterModel1001), 1u);
}

}  // namespace
}  // namespace monstertest
