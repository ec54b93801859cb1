// Pets: the delayed model load, hiding, destruction, and the hero's own pet
// and child (their AI and their target).
#include <gtest/gtest.h>

#include "gamecore/action/ActionManager.h"
#include "gamecore/ai/childAI/ChildAI.h"
#include "gamecore/ai/petAI/PetAI.h"
#include "tests/companion/CompanionTest.h"

namespace companiontest {
namespace {

using Pets = CompanionTest;

// Each new id restarts the delay. The last is set at 2 s, so at 4.9 s nothing may be there,
// although a timer from the first id would have fired at 3 s. That check matters because the first
// and last ids are equal, and the final path alone could not tell them apart.
TEST_F(Pets, ABurstOfIdsLoadsOnlyTheLastThreeSecondsAfterIt) {
    auto p = pet();
    p->setModelID(4001);
    run(1.0f);
    p->setModelID(3002);
    run(1.0f);
    p->setModelID(4001);
    run(2.9f);
    EXPECT_EQ(p->getModel(), nullptr);
    EXPECT_TRUE(p->isModelLoadPending());
    // This reaches 3.2 s after the last id, leaving about 0.2 s for the file to load once the
    // delay is over.
    run(0.3f);
    ASSERT_NE(p->getModel(), nullptr);
    EXPECT_EQ(fileOf(p->getModel()), Pet::modelPath(4001));
    EXPECT_EQ(p->getModel()->getNode()->getParent(), p->getModelRoot().get());
    EXPECT_EQ(playing(p->getModel()), "idle_5");
    EXPECT_EQ(layoutNodes(*p), 1u);
    const auto loaded = p->getModel();

    // 0 is stored and loads nothing: the model stays.
    p->setModelID(0);
    EXPECT_EQ(p->getModelId(), 0);
    EXPECT_FALSE(p->isModelLoadPending());
    // The wait is longer than the load delay, so a load wrongly scheduled by 0 would have replaced
    // the pointer by now.
    run(3.5f);
    EXPECT_EQ(p->getModel(), loaded) << "not loaded again";

    // A new model replaces the old one, which leaves the model root.
    const auto old = p->getModel();
    // The previous model is still held locally, so the test can see that it lost its node and did
    // not merely become hidden beside the new one.
    p->setModelID(3002);
    run(3.2f);
    EXPECT_EQ(fileOf(p->getModel()), Pet::modelPath(3002));
    EXPECT_EQ(old->getNode(), nullptr);
    EXPECT_EQ(layoutNodes(*p), 1u);
}

TEST_F(Pets, ADestroyedPetLoadsNothingBeforeOrDuringItsLoad) {
    // A load has two stages to cancel, the waiting timer and the file already being read. Both
    // passes can use the same default handle because the first pet is destroyed before the second
    // is made.
    for (const bool inFlight : {false, true}) {
        SCOPED_TRACE(inFlight ? "while the file loads" : "during the delay");
        auto p = pet();
        p->setModelID(4001);
        if (inFlight) {
            // Stops at the first frame on which the file's node exists. The check after it guards
            // the premise: if the model had already arrived, the case would no longer test an
            // interrupted load.
            ASSERT_TRUE(runUntilLoading(*p, Pet::kModelLoadDelay + 0.5f));
            ASSERT_EQ(p->getModel(), nullptr) << "the load must still be on its way";
        } else {
            run(1.0f);
        }
        registry().destroy_entity(p->getHandle());
        EXPECT_FALSE(p->isModelLoadPending());
        // Four seconds outlast the whole delay, so a surviving timer or load callback would have
        // delivered a model to the pet still held here.
        run(4.0f);
        EXPECT_EQ(p->getModel(), nullptr) << "no model arrived";
    }
}

TEST_F(Pets, HidingAllLastsThroughANewIdWhileIsHideSaysShown) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<Actor>()> make;
        int newId;
    };
    for (const Case& c : {Case{"a pet", [&] { return std::static_pointer_cast<Actor>(pet()); }, 4001},
                          Case{"a child", [&] { return std::static_pointer_cast<Actor>(child()); }, 7}}) {
        SCOPED_TRACE(c.what);
        auto a = c.make();
        EXPECT_FALSE(a->isHide());
        a->setHideAll(true);
        EXPECT_TRUE(a->isHide());
        EXPECT_FALSE(a->getRoot()->isVisible());
        a->setModelID(c.newId);
        // Two separate states are involved: a new id resets what isHide reports, but the root
        // stays invisible until setHideAll(false). Code that needs the real visibility cannot rely
        // on isHide alone.
        EXPECT_FALSE(a->isHide());
        EXPECT_FALSE(a->getRoot()->isVisible());
        a->setHideAll(false);
        EXPECT_TRUE(a->getRoot()->isVisible());
        registry().destroy_entity(a->getHandle());
    }
}

TEST_F(Pets, TheHerosPetAndChildCarryTheirAIAndKeepALiveTarget) {
    struct Case {
        const char* what;
        int type;
    };
    // The handle grows before every creation, giving 41 to 43 in the first pass and 44 to 46 in
    // the second. Nothing is destroyed between passes, so reused handles would collide.
    std::int64_t handle = 40;
    for (const Case c : {Case{"the hero's pet", EntityConfig::TYPE_PLAYER_PET},
                         Case{"the hero's child", EntityConfig::TYPE_PLAYER_CHILD}}) {
        SCOPED_TRACE(c.what);
        auto companion = make<Actor>(++handle, c.type);
        const auto& ai = companion->getActionManager().getAI();
        ASSERT_NE(ai, nullptr);
        // The companion was made as a plain Actor so one loop serves both types; the cast picks
        // the branch, and anything that is neither pet nor child fails the assertion below.
        if (auto p = std::dynamic_pointer_cast<PlayerPet>(companion)) {
            EXPECT_EQ(ai, p->getAI());
            EXPECT_EQ(p->getAI()->companion(), p);
            EXPECT_TRUE(p->getCanControl());
        } else {
            auto ch = std::dynamic_pointer_cast<PlayerChild>(companion);
            ASSERT_NE(ch, nullptr);
            EXPECT_EQ(ai, ch->getAI());
            EXPECT_EQ(ch->getAI()->companion(), ch);
            EXPECT_TRUE(ch->getCanControl());
        }
        // Without a hero the AI does not take over: the idle companion stands idle.
        EXPECT_FALSE(ai->think());

        auto a = actor(++handle, EntityConfig::TYPE_MONSTER);
        auto b = actor(++handle, EntityConfig::TYPE_MONSTER);
        companion->setTarget(a);
        companion->setTarget(b);
        EXPECT_EQ(companion->getTarget(), a) << "a live target stays";
        companion->setTarget(nullptr);
        // Even null does not clear a live target, so clearing it takes the target's death.
        EXPECT_EQ(companion->getTarget(), a);
        // Dying alone does not change the target here; it only lets the next setTarget through.
        a->startDead();
        companion->setTarget(b);
        EXPECT_EQ(companion->getTarget(), b) << "a dead one is replaced";
        // The death notice is compared with the current target, and a was already replaced by b,
        // so only the second notice clears it.
        companion->onEntityDie(a.get());
        EXPECT_EQ(companion->getTarget(), b) << "another entity's death changes nothing";
        companion->onEntityDie(b.get());
        EXPECT_EQ(companion->getTarget(), nullptr);
    }
}

// The counterpart of the hero's pet: the same two calls end on b instead of a, because keeping a
// live target is particular to the hero's own companions.
TEST_F(Pets, AnotherPlayersPetTakesAnyTargetAndHasNoAI) {
    auto p = pet();
    EXPECT_EQ(p->getActionManager().getAI(), nullptr);
    auto a = actor(50, EntityConfig::TYPE_MONSTER);
    auto b = actor(51, EntityConfig::TYPE_MONSTER);
    p->setTarget(a);
    p->setTarget(b);
    EXPECT_EQ(p->getTarget(), b);
}

}  // namespace
}  // namespace companiontest
