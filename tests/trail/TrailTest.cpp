// The trail a walking player leaves on the ground: the pool of five images
// reused round robin, only while walking, never while looks are hidden, and
// nothing from a trail whose master has gone.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamecore/action/ActionCommond.h"
#include "gamecore/entity/actor/ActorEffects.h"
#include "gamecore/entity/companion/Yingji.h"
#include "gamecore/entity/csb_anim/CsbFile.h"
#include "gamecore/entity/player/AvatarAuras.h"
#include "gamecore/scene/SceneManager.h"
#include "tests/player/PlayerTest.h"
#include "tests/support/Settings.h"
#include "tests/support/DungeonEntry.h"

namespace {

constexpr int kTrail = 1;

class Trail : public playertest::PlayerTest {
protected:
    static engine::Node& effects() { return *SceneManager::instance().getSceneEffectRoot(); }

    // Trail nodes on the scene-effect layer (loaded or on the way).
    static std::size_t trailNodes() {
        std::size_t n = 0;
        for (const auto& node : effects().getChildren()) n += node->getTag() == CsbFile::CSB_TAG ? 1 : 0;
        return n;
    }

    // Frames until the trail has no load on the way (at most a second).
    void settle(const Yingji& trail) {
        for (int i = 0; i < 60 && trail.loadingCount() > 0; ++i) step(1, kFrame);
        ASSERT_EQ(trail.loadingCount(), 0u);
    }

    static engine::Vec2 posOf(const CsbFile& image) { return image.getPosition().value_or(engine::Vec2{-1, -1}); }

    // A standing player at (x, y) with the trail made for it (not the figure's
    // own, so that only the test's steps drop images).
    std::shared_ptr<Avatar> standing(std::int64_t handle, float x, float y) {
        auto p = player(handle);
        p->setPos(x, y);
        return p;
    }

    // A trail whose pool the test filled with five images, the master moved
    // to (100 + 40 i, 200) before the i-th drop.
    std::unique_ptr<Yingji> fullPool(const std::shared_ptr<Avatar>& master) {
        auto trail = std::make_unique<Yingji>(kTrail, master);
        for (int i = 0; i < 5; ++i) {
            master->setPos(100.0f + 40.0f * i, 200.0f);
            trail->createOne();
            settle(*trail);
        }
        return trail;
    }
};

TEST_F(Trail, FiveImagesThenTheSixthStepMovesTheFirstOneToTheMastersNewPlace) {
    auto p = standing(1, 0, 0);
    auto trail = fullPool(p);
    ASSERT_EQ(trail->getCache().size(), Yingji::CACHE_MAX_COUNT);
    for (int i = 0; i < 5; ++i) {
        const auto& image = *trail->getCache()[i];
        EXPECT_EQ(image.getNode()->getParent(), &effects()) << "images stay on the ground, not on the figure";
        EXPECT_EQ(image.getFilePath(), Avatar::partPath("yingji", kTrail));
        EXPECT_FLOAT_EQ(posOf(image).x, 100.0f + 40.0f * i) << i;
        EXPECT_EQ(image.getPlayingAction().value_or(""), Yingji::kAnimation);
    }
    EXPECT_EQ(trail->getIndex(), 1);

    // Each image hides itself at the end of its one play.
    run(1.0f);
    for (const auto& image : trail->getCache()) {
        EXPECT_FALSE(image->isVisible());
        EXPECT_FALSE(image->getPlayingAction().has_value());
    }

    const auto first = trail->getCache()[0];
    p->setPos(700.0f, 300.0f);
    trail->createOne();
    EXPECT_EQ(trail->getCache().size(), Yingji::CACHE_MAX_COUNT);
    EXPECT_EQ(trail->getCache()[0], first) << "reused, not replaced";
    EXPECT_EQ(trail->loadingCount(), 0u) << "a full pool loads nothing more";
    EXPECT_EQ(trailNodes(), Yingji::CACHE_MAX_COUNT);
    EXPECT_FLOAT_EQ(posOf(*first).x, 700.0f);
    EXPECT_FLOAT_EQ(posOf(*first).y, 300.0f);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->getPlayingAction().value_or(""), Yingji::kAnimation);
    EXPECT_FLOAT_EQ(posOf(*trail->getCache()[1]).x, 140.0f) << "the others stay where they were dropped";
    EXPECT_EQ(trail->getIndex(), 2);

    // Round robin: the next steps take the second to the fifth, then the first again.
    for (int i = 1; i < 5; ++i) {
        p->setPos(700.0f + 10.0f * i, 300.0f);
        trail->createOne();
        EXPECT_FLOAT_EQ(posOf(*trail->getCache()[i]).x, 700.0f + 10.0f * i) << i;
    }
    EXPECT_EQ(trail->getIndex(), 1);
    p->setPos(900.0f, 100.0f);
    trail->createOne();
    EXPECT_FLOAT_EQ(posOf(*first).x, 900.0f);
    EXPECT_EQ(trail->getIndex(), 2);
}

TEST_F(Trail, AWalkingPlayerLeavesImagesEveryThreeTenthsAndAStandingOneNone) {
    auto p = dressed(1);
    p->setPos(200.0f, 500.0f);
    p->setMoveSpeed(500);  // 128 px/s
    p->setYingjiModelID(kTrail);
    const auto trail = p->auras().yingji();
    ASSERT_NE(trail, nullptr);

    run(2.0f);
    EXPECT_TRUE(trail->getCache().empty()) << "standing";
    EXPECT_EQ(trailNodes(), 0u);

    const auto from = *p->getPos();
    ActionCommond::move(p, from.x + 600.0f, 1024.0f - from.y);
    const auto made = [&] { return trail->getCache().size() + trail->loadingCount(); };
    run(0.65f);
    ASSERT_TRUE(p->isMoving());
    const std::size_t first = made();
    ASSERT_GE(first, 2u);
    run(Yingji::THINK_TICK);
    EXPECT_EQ(made(), first + 1) << "one image per step";
    run(Yingji::THINK_TICK);
    EXPECT_EQ(made(), first + 2);
    settle(*trail);
    const float x0 = posOf(*trail->getCache()[0]).x;
    const float x1 = posOf(*trail->getCache()[1]).x;
    EXPECT_GT(x0, from.x) << "dropped where the walker was at the step";
    EXPECT_NEAR(x1 - x0, 128.0f * Yingji::THINK_TICK, 8.0f) << "0.3 s of walking apart";

    // At rest again: no further images.
    p->stopAllActions();
    ASSERT_FALSE(p->isMoving());
    const std::size_t atRest = made();
    run(2.0f);
    EXPECT_EQ(made(), atRest);
    EXPECT_EQ(trailNodes(), atRest);
}

TEST_F(Trail, HiddenLooksLeaveNoImageAndMoveNone) {
    struct Case {
        const char* what;
        // Entered before the figures appear.
        int fuben;
        // Done once the trails are made.
        void (*hide)();
    };
    const Case cases[] = {
        {"the hide-exterior setting", 0, [] { testsupport::storeSetting(SettingModel::EXPERIENCE_SETTING_5, 1); }},
        {"a hidden-identity scene", SceneManager::kHiddenIdentityFuben, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's map again after the entry: the walker walks on it.
        if (c.fuben != 0) testsupport::enterSceneOn(testsupport::plainMap(63, 32), c.fuben);
        auto walker = dressed(1);
        walker->setPos(200.0f, 500.0f);
        walker->setMoveSpeed(500);
        walker->setYingjiModelID(kTrail);
        auto p = standing(2, 0, 0);
        // Outside the dungeon the other figure's pool fills before the looks
        // hide; inside it no image is ever made.
        auto trail = fullPool(p);
        std::optional<engine::Vec2> before;
        if (c.fuben == 0) {
            ASSERT_EQ(trail->getCache().size(), Yingji::CACHE_MAX_COUNT);
            before = posOf(*trail->getCache()[0]);
        } else {
            EXPECT_TRUE(trail->getCache().empty());
        }

        if (c.hide) c.hide();
        const auto from = *walker->getPos();
        ActionCommond::move(walker, from.x + 600.0f, 1024.0f - from.y);
        run(1.0f);
        ASSERT_TRUE(walker->isMoving());
        EXPECT_TRUE(walker->auras().yingji()->getCache().empty());
        EXPECT_EQ(walker->auras().yingji()->loadingCount(), 0u);

        p->setPos(800.0f, 300.0f);
        trail->createOne();
        if (before) {
            EXPECT_FLOAT_EQ(posOf(*trail->getCache()[0]).x, before->x) << "the full pool is not reused";
            EXPECT_EQ(trail->getIndex(), 1);
        } else {
            EXPECT_TRUE(trail->getCache().empty()) << "nor is an image made";
        }

        trail.reset();
        registry().destroy_entity(1);
        registry().destroy_entity(2);
        resetTables();
        testsupport::leaveDungeon();
        EXPECT_EQ(trailNodes(), 0u);
    }
}

TEST_F(Trail, AResetOrAGoneMasterDropsTheImagesAndLoadsOnTheWay) {
    // A load on the way when the master leaves the registry never lands.
    auto gone = standing(1, 100, 200);
    Yingji orphan(kTrail, gone);
    orphan.createOne();
    ASSERT_EQ(orphan.loadingCount(), 1u);
    registry().destroy_entity(1);
    EXPECT_FALSE(orphan.isValid());
    run(1.0f);
    EXPECT_TRUE(orphan.getCache().empty());
    EXPECT_EQ(trailNodes(), 0u);
    orphan.createOne();
    orphan.think(Yingji::THINK_TICK);
    EXPECT_TRUE(orphan.getCache().empty());
    EXPECT_EQ(orphan.loadingCount(), 0u);

    // A reset empties the pool but keeps the round-robin place.
    auto p = standing(2, 100, 200);
    auto trail = fullPool(p);
    trail->createOne();
    ASSERT_EQ(trail->getIndex(), 2);
    trail->reset(2);
    EXPECT_EQ(trail->getTrailId(), 2);
    EXPECT_TRUE(trail->getCache().empty());
    EXPECT_EQ(trailNodes(), 0u);
    EXPECT_EQ(trail->getIndex(), 2);

    trail->destroy();
    EXPECT_TRUE(trail->isDestroyed());
    EXPECT_FALSE(trail->isValid());
    trail->createOne();
    EXPECT_EQ(trail->loadingCount(), 0u) << "a destroyed trail loads nothing";
    EXPECT_EQ(trailNodes(), 0u);
}

TEST_F(Trail, TheFiguresDestroyTakesItsTrailImagesWithIt) {
    auto p = standing(1, 100, 200);
    p->setYingjiModelID(kTrail);
    const auto trail = p->auras().yingji();
    trail->createOne();
    settle(*trail);
    trail->createOne();
    ASSERT_EQ(trailNodes(), 2u);
    registry().destroy_entity(1);
    EXPECT_TRUE(trail->isDestroyed());
    EXPECT_EQ(trailNodes(), 0u);
    run(1.0f);
    EXPECT_EQ(trailNodes(), 0u);
}

}  // namespace
