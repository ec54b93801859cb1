// NPCs (quest marks, the quest flow of a click, the NPC table, the figure),
// collectables (the image in the background, its anchor and head anchor) and
// display monsters (the still image with its name).
#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "gamecore/entity/Collectable.h"
#include "gamecore/entity/DisplayMonster.h"
#include "gamecore/entity/NPC.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "native/system/SystemHelpers.h"
#include "tests/monster/MonsterTest.h"

namespace monstertest {
namespace {

using Npcs = MonsterTest;
using TaskList = std::vector<TaskModel::Task>;

// Row 1 of the NPC table is expected to give model 2001 and the name checked further down. The
// tests that compare the two depend on that row staying as it is.
constexpr int kNpcId = 1;

// Only the giving side is filled in, so the task matches an NPC that hands it out and not one that
// takes it back. handInAt below is the mirror image, and the click tests rely on the two not being
// mixed up.
TaskModel::Task takeAt(int taskId, int npcId) {
    TaskModel::Task t;
    t.taskId = taskId;
    t.config.prom.npcId = npcId;
    return t;
}

TaskModel::Task handInAt(int taskId, int npcId) {
    TaskModel::Task t;
    t.taskId = taskId;
    t.config.comp.npcId = npcId;
    return t;
}

// Model and name are set from the table before onCreateFinish, and an id without a row leaves both
// untouched. The check is an EXPECT with an explicit null return because a gtest ASSERT cannot be
// used in a function that returns a value.
std::shared_ptr<NPC> npc(std::int64_t handle, int npcId = kNpcId) {
    auto n = std::dynamic_pointer_cast<NPC>(EntityManager::instance().create_entity(handle, EntityConfig::TYPE_NPC));
    EXPECT_NE(n, nullptr);
    if (!n) return nullptr;
    n->setID(npcId);
    if (auto model = NPC::getModelIdByNPCID(npcId)) n->setModelID(*model);
    if (auto name = NPC::getNameByNPCID(npcId)) n->setName(*name);
    n->onCreateFinish();
    return n;
}

// Counts direct children of the head root that are Sprites; other kinds of node and deeper ones
// are left out. A mark that was replaced but not removed would therefore show up as 2.
std::size_t marks(const NPC& n) {
    std::size_t count = 0;
    for (const auto& child : n.getHeadRoot()->getChildren()) {
        if (std::dynamic_pointer_cast<engine::Sprite>(child)) ++count;
    }
    return count;
}

TEST_F(Npcs, TheMarkIsBuiltOncePerStateAndRemovedAtZero) {
    auto n = npc(700);
    EXPECT_FALSE(n->getNpcState().has_value());
    EXPECT_EQ(marks(*n), 0u);
    n->changeNpcState(NPC::NPC_FINISH);
    auto first = n->getStateImage();
    ASSERT_NE(first, nullptr);
    // Setting the same state twice has to keep the same sprite. The pointer comparison catches a
    // rebuilt mark, and the count after it catches a second one added beside the first.
    n->changeNpcState(NPC::NPC_FINISH);
    EXPECT_EQ(n->getStateImage(), first);
    EXPECT_EQ(marks(*n), 1u);
    // The picture names do not follow the state names: NPC_FINISH shows can.png, while
    // NPC_HAS_TASK shows finish.png.
    EXPECT_EQ(first->getSpriteFrameName(), "ui/common_/npc_state/can.png");
    EXPECT_EQ(first->getPosition(), (engine::Vec2{0.0f, NPC::kStateMarkY}));
    EXPECT_EQ(first->getParent(), n->getHeadRoot().get());

    n->changeNpcState(NPC::NPC_HAS_TASK);
    EXPECT_EQ(n->getStateImage()->getSpriteFrameName(), "ui/common_/npc_state/finish.png");
    n->changeNpcState(NPC::NPC_NOT_FINISH);
    EXPECT_EQ(n->getStateImage()->getSpriteFrameName(), "ui/common_/npc_state/cannot.png");
    // Three different states have been shown by now and one sprite is left, so each change took
    // the former mark away.
    EXPECT_EQ(marks(*n), 1u);
    n->changeNpcState(NPC::NPC_NO_TASK);
    EXPECT_EQ(n->getStateImage(), nullptr);
    EXPECT_EQ(marks(*n), 0u);
    // Through the registry as the state message does.
    registry().change_npc_state(700, NPC::NPC_HAS_TASK);
    EXPECT_EQ(marks(*n), 1u);
}

TEST_F(Npcs, AClickFollowsTheState) {
    auto& tasks = TaskModel::instance();
    auto n = npc(700);
    n->onNpcClick();  // no state yet
    EXPECT_FALSE(tasks.getLastNpcWords().has_value());
    EXPECT_FALSE(tasks.getLastDoneTask().has_value());

    for (int state : {NPC::NPC_NO_TASK, NPC::NPC_NOT_FINISH}) {
        // The first pass leaves words for the same NPC id behind. Without a reset the second state
        // would pass on the old value even if its click did nothing.
        tasks.fini();
        n->changeNpcState(state);
        n->onNpcClick();
        EXPECT_EQ(tasks.getLastNpcWords(), std::optional<int>(kNpcId)) << "state " << state;
    }

    tasks.fini();
    // Task 31 is handed in at NPC 9 and has to be skipped. Both 32 and 33 match NPC 1, and the
    // expected 32 shows that the first match in list order wins.
    tasks.setAcceptedTasks({handInAt(31, 9), handInAt(32, kNpcId), handInAt(33, kNpcId)});
    n->changeNpcState(NPC::NPC_FINISH);
    n->onNpcClick();
    EXPECT_EQ(tasks.getLastDoneTask(), std::optional<int>(32));
}

TEST_F(Npcs, TakingATaskSkipsTasksThatCannotBeTakenYet) {
    auto& tasks = TaskModel::instance();
    auto n = npc(700);
    n->changeNpcState(NPC::NPC_HAS_TASK);
    tasks.setCanTakeTasks({takeAt(11, kNpcId)});

    // Task 11 could be taken, but the disabled task 10 comes from the same NPC, so the click takes
    // nothing at all.
    tasks.setDisableTask(takeAt(10, kNpcId));
    n->onNpcClick();
    EXPECT_FALSE(tasks.getLastDoneTask().has_value());
    // The first slot is emptied before the second is filled, so that the next click can be held
    // back by the second one alone.
    tasks.setDisableTask(std::nullopt);
    tasks.setZhuanShengDisableTask(takeAt(12, kNpcId));
    n->onNpcClick();
    EXPECT_FALSE(tasks.getLastDoneTask().has_value());

    // Given by another NPC: it does not block.
    tasks.setZhuanShengDisableTask(takeAt(12, 5));
    n->onNpcClick();
    EXPECT_EQ(tasks.getLastDoneTask(), std::optional<int>(11));
}

TEST_F(Npcs, TheSectTaskIsFoundAfterTheListWhichStaysAsItWas) {
    auto& tasks = TaskModel::instance();
    auto n = npc(700);
    // Neither entry is given by NPC 1, so the search has to go past the whole list to reach the
    // guild task 88.
    const TaskList list = {takeAt(21, 4), takeAt(22, 5)};
    tasks.setCanTakeTasks(list);
    tasks.setGuildTask(takeAt(88, kNpcId));
    n->changeNpcState(NPC::NPC_HAS_TASK);
    n->onNpcClick();
    EXPECT_EQ(tasks.getLastDoneTask(), std::optional<int>(88));
    // A search that appended the guild task to the stored list would leave three entries here. The
    // size is asserted first because the loop below indexes the stored list by the length of the
    // local copy.
    ASSERT_EQ(tasks.getCanTakeTasks().size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(tasks.getCanTakeTasks()[i].taskId, list[i].taskId);
    // The list comes first; no match at all answers none.
    tasks.setCanTakeTasks({takeAt(23, kNpcId)});
    // The guild task 88 is still set at this point, so getting 23 proves that the list has
    // precedence.
    EXPECT_EQ(n->getNpcTask(1)->taskId, 23);
    tasks.setCanTakeTasks({});
    tasks.setGuildTask(std::nullopt);
    EXPECT_FALSE(n->getNpcTask(1).has_value());
    EXPECT_FALSE(n->getNpcTask(2).has_value());
}

TEST_F(Npcs, TheTableGivesModelAndNameAndAMissingRowIsLoggedOnce) {
    EXPECT_EQ(NPC::getModelIdByNPCID(kNpcId), std::optional<int>(2001));
    EXPECT_EQ(NPC::getNameByNPCID(kNpcId), std::optional<std::string>("村长"));
    EXPECT_EQ(NPC::getModelIdByNPCID(std::nullopt), std::nullopt);
    // The capture starts after the lookup without an id, so the text holds only what the two
    // lookups of 404 write.
    native::ScopedLogCapture log;
    EXPECT_EQ(NPC::getModelIdByNPCID(404), std::nullopt);
    EXPECT_EQ(NPC::getNameByNPCID(404), std::nullopt);
    const std::string text = log.text();
    const std::string line = "no NPC row for id 404";
    EXPECT_NE(text.find(line), std::string::npos);
    // The first and the last occurrence are at the same place, so the line was written once,
    // although both the model and the name lookup missed the row.
    EXPECT_EQ(text.find(line), text.rfind(line));
}

TEST_F(Npcs, TheFigureLoadsFromTheTableModelAndReplacesTheOldOne) {
    auto n = npc(700);
    EXPECT_EQ(n->getModelId(), 2001);
    // The figure does not load at once: until a frame has been stepped it is held as the loading
    // model. This is an ASSERT because the next line dereferences it.
    ASSERT_NE(n->getLoadingModel(), nullptr);
    EXPECT_EQ(n->getLoadingModel()->getFilePath(), "frame_res/csb/npc/2001/act_all.csb");
    step(1, kFrame);
    ASSERT_NE(n->getModel(), nullptr);
    // On arrival the figure moves from the loading slot to the model slot, so an empty loading
    // slot also means that nothing is under way. The checks after setModelID further down read it
    // that way.
    EXPECT_EQ(n->getLoadingModel(), nullptr);
    EXPECT_EQ(resourceHelper::getLoadedNPCIDs(), (std::set<int>{2001}));
    // The name in the NPC colour.
    EXPECT_EQ(n->getNameLabel()->getString(), "村长");
    EXPECT_EQ(n->getNameLabel()->getTextColor(), engine::Color4B(255, 191, 0, 255));
    // The same id again loads nothing; 0 loads nothing but is stored.
    n->setModelID(2001);
    EXPECT_EQ(n->getLoadingModel(), nullptr);
    n->setModelID(0);
    EXPECT_EQ(n->getLoadingModel(), nullptr);
    EXPECT_EQ(n->getModelId(), 0);
}

TEST_F(Npcs, ANpcDestroyedWhileItsFigureLoadsIgnoresTheArrival) {
    // The local shared pointer keeps the object alive after the registry has dropped it, so its
    // model can still be looked at once the load has had time to finish.
    auto n = npc(700);
    registry().destroy_entity(700);
    step(2, kFrame);
    EXPECT_EQ(n->getModel(), nullptr);
}

// ---- collectables ----

using Collectables = MonsterTest;

// The model is set after onCreateFinish here, the other way round from npc() above. The name is
// set before both, so it is ready when the image arrives and the label is made.
std::shared_ptr<Collectable> collectable(std::int64_t handle, std::optional<int> modelId) {
    auto c = std::dynamic_pointer_cast<Collectable>(
        EntityManager::instance().create_entity(handle, EntityConfig::TYPE_COLLECTABLE));
    EXPECT_NE(c, nullptr);
    if (!c) return nullptr;
    c->setName("灵芝");
    c->onCreateFinish();
    c->setModelID(modelId);
    return c;
}

TEST_F(Collectables, TheImageAndNameAppearTogetherOnceLoaded) {
    // No model id is given, so the default model is used; its image is the one under 1001 that the
    // path check expects.
    auto c = collectable(800, std::nullopt);
    EXPECT_EQ(c->getModelId(), Collectable::kDefaultModel);
    EXPECT_EQ(c->getDisplaySprite(), nullptr);
    EXPECT_EQ(c->getNameLabel(), nullptr);
    EXPECT_EQ(c->getShadowNode(), nullptr);
    step(1, kFrame);
    const auto& sprite = c->getDisplaySprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture()->getPath(), "frame/collectable/1001/1.png");
    EXPECT_EQ(sprite->getAnchorPoint(), (engine::Vec2{0.5f, 0.0f}));
    EXPECT_EQ(sprite->getParent(), c->getRoot().get());
    const engine::Size size = sprite->getContentSize();
    EXPECT_EQ(c->getEntityModelSize().height, size.height);
    // With the anchor at the bottom centre the whole image stands above the root, so its top,
    // where the head root belongs, is one full height up.
    EXPECT_EQ(c->getHeadRoot()->getPosition(), (engine::Vec2{0.0f, size.height}));
    ASSERT_NE(c->getNameLabel(), nullptr);
    EXPECT_EQ(c->getNameLabel()->getString(), "灵芝");
}

TEST_F(Collectables, ACentredAnchorPutsTheHeadAtHalfTheHeight) {
    auto c = collectable(800, 1002);
    step(1, kFrame);
    const auto& sprite = c->getDisplaySprite();
    ASSERT_NE(sprite, nullptr);
    // With a centred anchor half of the image hangs below the root. An image 80 high would put the
    // head root at 40, not at 80.
    EXPECT_EQ(sprite->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(c->getHeadRoot()->getPosition(), (engine::Vec2{0.0f, sprite->getContentSize().height / 2}));
}

TEST_F(Collectables, ACollectableDestroyedBeforeItsImageShowsNothing) {
    auto c = collectable(800, 1001);
    registry().destroy_entity(800);
    step(2, kFrame);
    EXPECT_EQ(c->getDisplaySprite(), nullptr);
    EXPECT_EQ(c->getNameLabel(), nullptr);
    // Gone entirely before the completion: nothing either.
    collectable(801, 1001);
    registry().destroy_entity(801);
    step(2, kFrame);
}

// ---- display monsters ----

using DisplayMonsters = MonsterTest;

TEST_F(DisplayMonsters, TheStillImageStandsWithItsNameAndATapTargetsIt) {
    // The local variable hides the fixture's method of the same name, so the call needs this->.
    // The tap at the end needs a hero to set the target on.
    auto hero = this->hero();
    auto d =
        std::dynamic_pointer_cast<DisplayMonster>(registry().create_entity(900, EntityConfig::TYPE_DISPLAY_MONSTER));
    ASSERT_NE(d, nullptr);
    d->setName("炸药包");
    d->onCreateFinish();
    EXPECT_EQ(d->getNameLabel(), nullptr);  // the creation finish does nothing
    EXPECT_EQ(d->getShadowNode(), nullptr);
    // Setting the model is what builds the image and the label, here without any frame being
    // stepped, unlike a collectable. With no id given, the image of monster 1 is used.
    d->setModelID(std::nullopt);
    const auto& sprite = d->getDisplaySprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture()->getPath(), "frame/monster/1/0.png");
    EXPECT_EQ(sprite->getAnchorPoint(), (engine::Vec2{0.5f, 0.0f}));
    EXPECT_EQ(d->getStaticModel()->getSprite(), sprite);
    EXPECT_EQ(d->getHeadRoot()->getPositionY(), sprite->getContentSize().height);
    ASSERT_NE(d->getNameLabel(), nullptr);
    EXPECT_EQ(d->getNameLabel()->getString(), "炸药包");
    d->getStaticModel()->highLightAdd();
    // The highlight works by swapping the sprite's program state, so comparing with the shared
    // default shows whether it is on, and after the resume that it is off again.
    EXPECT_NE(sprite->getGLProgramState(), engine::GLProgramState::getDefault());
    d->getStaticModel()->resumeGLProgramState();
    EXPECT_EQ(sprite->getGLProgramState(), engine::GLProgramState::getDefault());
    d->onSpriteClick();
    EXPECT_EQ(hero->getTarget(), d);
}

}  // namespace
}  // namespace monstertest
