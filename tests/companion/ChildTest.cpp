// Children: the four delayed layers (body, weapon, mount with its mask,
// halo), their order and animations, and destruction.
#include <gtest/gtest.h>

#include "engine/layout/XCSBNode.h"
#include "engine/scene/Node.h"
#include "tests/companion/CompanionTest.h"

namespace companiontest {
namespace {

using Children = CompanionTest;

// Shortens the expected file names, which come from the same layerPath rule as the layers under
// test.
std::string zinv(std::string_view folder, int id) {
    return Child::layerPath(folder, id);
}

// A missing layer or node reads as -1000, so the comparison fails with a message instead of
// dereferencing null.
int zOf(const std::shared_ptr<CsbFileAction>& layer) {
    return layer && layer->getNode() ? layer->getNode()->getLocalZOrder() : -1000;
}

// Two missing layers would both read -1 and compare equal, so callers first assert that the layers
// exist.
int frameOf(const std::shared_ptr<CsbFileAction>& layer) {
    return layer && layer->getNode() ? layer->getNode()->getCurrentFrame() : -1;
}

TEST_F(Children, AnIdLoadsBodyWeaponAndMaskedMountOneSecondLaterInTheirOrder) {
    auto c = child();
    c->setModelID(7);
    // The ids are set at once, before any layer exists. The weapon takes the body's id and the
    // mount a fixed one.
    EXPECT_EQ(c->getWeaponModelId(), 7);
    EXPECT_EQ(c->getMountModelId(), Child::kMountModelId);
    run(0.9f);
    EXPECT_EQ(c->getModel(), nullptr);
    EXPECT_EQ(c->getWeaponModel(), nullptr);
    EXPECT_EQ(c->getMountModel(), nullptr);
    // 1.2 seconds in all: the delay plus some time for the loads themselves.
    run(0.3f);
    struct Layer {
        const char* what;
        std::shared_ptr<CsbFileAction> model;
        std::string file;
        int z;
    };
    // The mask's file is the mount's id with _1 added, so it goes through the layerPath form that
    // takes a text.
    for (const Layer& l : {Layer{"body", c->getModel(), zinv("zinv", 7), 0},
                           Layer{"weapon", c->getWeaponModel(), zinv("zinv_weapon", 7), Child::kWeaponZ},
                           Layer{"mount", c->getMountModel(), zinv("zinv_mount", 1000), Child::kMountZ},
                           Layer{"mask", c->getMountMaskModel(), Child::layerPath("zinv_mount", "1000_1"),
                                 Child::kMountMaskZ}}) {
        SCOPED_TRACE(l.what);
        ASSERT_NE(l.model, nullptr);
        EXPECT_EQ(fileOf(l.model), l.file);
        // All four hang under one root, which makes their z values comparable.
        EXPECT_EQ(l.model->getNode()->getParent(), c->getModelRoot().get());
        EXPECT_EQ(zOf(l.model), l.z);
        EXPECT_EQ(playing(l.model), "idle_5");
        EXPECT_TRUE(l.model->isVisible());
    }
    EXPECT_FALSE(c->isLayerLoadPending());
}

TEST_F(Children, TheMaskedMountStaysUnseenUntilItsMaskComesThenBothRunInStep) {
    // A precondition from the configuration: without a mask for this mount the rest of the test
    // would mean nothing.
    ASSERT_TRUE(MountsConfig::getChildMountNeedMask(Child::kMountModelId));
    auto c = child();
    c->setModelID(7);
    // Stops one frame short of the delay, so the loop below can watch the layers arrive frame by
    // frame.
    run(Child::kLayerLoadDelay - kFrame);
    bool sawMountAlone = false;
    // Bounded at 30 frames, so a mask that fails to load ends in a failed assertion and not an
    // endless loop.
    for (int i = 0; i < 30 && !c->getMountMaskModel(); ++i) {
        step(1, kFrame);
        if (c->getMountModel() && !c->getMountMaskModel()) {
            sawMountAlone = true;
            EXPECT_FALSE(c->getMountModel()->isVisible());
        }
    }
    ASSERT_NE(c->getMountMaskModel(), nullptr);
    // Without this, the visibility check in the loop could be skipped unnoticed if mount and mask
    // came in the same frame.
    EXPECT_TRUE(sawMountAlone) << "the mask is a load of its own after the mount";
    EXPECT_TRUE(c->getMountModel()->isVisible());
    run(0.3f);
    // The mount arrived first, so equal frame numbers mean that its head start was removed.
    EXPECT_EQ(frameOf(c->getMountModel()), frameOf(c->getMountMaskModel()));

    // A later action restarts nothing out of step.
    c->doAction("run");
    run(0.2f);
    EXPECT_EQ(playing(c->getMountMaskModel()), "run_5");
    EXPECT_EQ(frameOf(c->getMountModel()), frameOf(c->getMountMaskModel()));
}

TEST_F(Children, ASecondIdWithinTheDelayReplacesBodyAndWeaponButNotTheMount) {
    auto c = child();
    c->setModelID(7);
    run(0.5f);
    // Restarts the delay for body and weapon: they are now due at 1.5 seconds, the mount still at
    // 1.0. At 1.1 the mount alone is there, and at 1.6 all have come, with id 8.
    c->setModelID(8);
    run(0.6f);
    // The mount's id did not change, so its load kept its time.
    EXPECT_EQ(fileOf(c->getMountModel()), zinv("zinv_mount", 1000));
    EXPECT_EQ(c->getModel(), nullptr);
    EXPECT_EQ(c->getWeaponModel(), nullptr);
    run(0.5f);
    EXPECT_EQ(fileOf(c->getModel()), zinv("zinv", 8));
    EXPECT_EQ(fileOf(c->getWeaponModel()), zinv("zinv_weapon", 8));
    EXPECT_EQ(c->getModelId(), 8);
    EXPECT_EQ(c->getWeaponModelId(), 8);

    // 0 is stored and changes no layer.
    c->setModelID(0);
    run(1.5f);
    EXPECT_EQ(c->getModelId(), 0);
    // The getter now says 0 while the body of id 8 is still shown, so the stored id doesn't tell
    // which model is visible.
    EXPECT_EQ(fileOf(c->getModel()), zinv("zinv", 8));
    EXPECT_FALSE(c->isLayerLoadPending());
}

TEST_F(Children, TheHaloComesOneSecondAfterANewIdAndZeroKeepsIt) {
    auto c = child();
    c->setModelID(7);
    c->setZhouYinModelId(1);
    run(0.9f);
    EXPECT_EQ(c->getZhouYinModel(), nullptr);
    run(0.3f);
    const auto halo = c->getZhouYinModel();
    ASSERT_NE(halo, nullptr);
    EXPECT_EQ(fileOf(halo), zinv("zinv_halo", 1));
    EXPECT_EQ(zOf(halo), Child::kHaloZ);
    EXPECT_EQ(playing(halo), "show_0");
    EXPECT_TRUE(halo->getLoop());
    // Zero, a negative id and the id already shown start no load. Comparing the pointer proves
    // that the same halo stays, not an equal one loaded again.
    for (const int id : {0, -3, 1}) {
        SCOPED_TRACE(id);
        c->setZhouYinModelId(id);
        EXPECT_FALSE(c->isLayerLoadPending());
        run(1.2f);
        EXPECT_EQ(c->getZhouYinModel(), halo);
    }
}

TEST_F(Children, ActionsWaitForTheBodyThenPlayOnEveryLayer) {
    auto c = child();
    c->setModelID(7);
    // Refused before the body exists, and not kept for later: the action in progress is still
    // idle.
    EXPECT_FALSE(c->doAction("run"));
    EXPECT_EQ(c->getDoingAction(), "idle");
    run(1.3f);
    // The mask is loaded after the mount, so it has to be there before an action can be expected
    // on all four layers.
    ASSERT_NE(c->getMountMaskModel(), nullptr);
    EXPECT_TRUE(c->doAction("run"));
    for (const auto& layer : {c->getModel(), c->getWeaponModel(), c->getMountModel(), c->getMountMaskModel()}) {
        EXPECT_EQ(playing(layer), "run_5");
    }
    // Facing left mirrors every layer.
    c->setDir(OBJECT_DIR::LEFT);
    for (const auto& layer : {c->getModel(), c->getWeaponModel(), c->getMountModel(), c->getMountMaskModel()}) {
        // A negative horizontal scale is the mirror image, so no separate animation is needed for
        // the left.
        EXPECT_LT(layer->getScaleX(), 0.0f);
    }
}

TEST_F(Children, DestructionStopsThePendingLoadsAndRemovesEveryLayer) {
    // Three moments with different work to undo: a delay still running, a load under way, and
    // layers already in place.
    enum class When { Waiting, Loading, Composed };
    for (const When when : {When::Waiting, When::Loading, When::Composed}) {
        SCOPED_TRACE(static_cast<int>(when));
        auto c = child();
        c->setModelID(7);
        c->setZhouYinModelId(1);
        switch (when) {
            case When::Waiting:
                run(0.5f);
                break;
            case When::Loading:
                ASSERT_TRUE(runUntilLoading(*c, Child::kLayerLoadDelay + 0.5f));
                // Guards the case itself: with the body already there, this pass would no longer
                // test a load in flight.
                ASSERT_EQ(c->getModel(), nullptr) << "the body must still be on its way";
                break;
            case When::Composed:
                run(1.5f);
                ASSERT_NE(c->getMountMaskModel(), nullptr);
                ASSERT_NE(c->getZhouYinModel(), nullptr);
                break;
        }
        // These pointers keep the layers alive past the destruction so that they can be inspected.
        // Those not loaded yet are null.
        const std::vector<std::shared_ptr<CsbFileAction>> layers = {c->getModel(), c->getWeaponModel(),
                                                                   c->getMountModel(), c->getMountMaskModel(),
                                                                   c->getZhouYinModel()};
        registry().destroy_entity(c->getHandle());
        EXPECT_FALSE(c->isLayerLoadPending());
        // Longer than the delay and the load together, so a load that wasn't stopped would have
        // arrived by now.
        run(2.0f);
        // No body arrives after the destruction: the one before it or none.
        EXPECT_TRUE(c->getModel() == nullptr || c->getModel() == layers[0]) << "a body arrived after the destruction";
        for (const auto& layer : {c->getWeaponModel(), c->getMountModel(), c->getMountMaskModel(), c->getZhouYinModel()}) {
            EXPECT_EQ(layer, nullptr);
        }
        for (const auto& layer : layers) {
            if (layer) {
                // Even a layer that is still referenced has to let go of its scene node.
                EXPECT_EQ(layer->getNode(), nullptr);
            }
        }
    }
}

}  // namespace
}  // namespace companiontest
