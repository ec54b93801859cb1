// The treasure, the sword sheath and the spirit vessel following their master:
// where they stand, when they settle, catch up or stay, and what a master
// that is gone, unregistered or cannot walk leaves them doing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "gamecore/entity/Monster.h"
#include "tests/companion/CompanionTest.h"

namespace companiontest {
namespace {

// The master's model size of the cases: every kind's master point then lies
// 108 to 120 px from the master, so a place 11 px from the point and 119 px
// from the master exists for each, and the way to the point stays within the
// catch-up distance.
constexpr float kW = 80.0f;
constexpr float kH = 110.0f;
constexpr engine::Vec2 kMasterAt{600.0f, 400.0f};
// setMoveSpeed takes milliseconds per two tiles: 500 is 128 px/s.
constexpr int kWalk128 = 500;

float dist(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A place `fromMaster` px from the master and `fromPoint` px from the point.
engine::Vec2 placeBetween(engine::Vec2 master, engine::Vec2 point, float fromMaster, float fromPoint) {
    const float d = dist(master, point);
    const float a = (fromMaster * fromMaster - fromPoint * fromPoint + d * d) / (2 * d);
    const float h = std::sqrt(std::max(0.0f, fromMaster * fromMaster - a * a));
    const engine::Vec2 u{(point.x - master.x) / d, (point.y - master.y) / d};
    return {master.x + a * u.x - h * u.y, master.y + a * u.y + h * u.x};
}

struct KindCase {
    const char* what;
    std::function<std::shared_ptr<FollowCompanion>(const std::shared_ptr<Avatar>&)> make;
    const char* animation;
    // The master point relative to a master of that width and height.
    engine::Vec2 (*point)(float w, float h);
    // The creation place lies this many widths from the point along x.
    float startWidths;
    float settleSpeed;
};

const KindCase kKinds[] = {
    {"treasure", [](const auto& m) { return follower<Fabao>(m, 1); }, "idle_0",
     [](float w, float h) { return engine::Vec2{w / 2 + 40, h - 30}; }, 0.0f, 50.0f},
    {"sheath", [](const auto& m) { return follower<Jianqiao>(m); }, "show_0",
     [](float w, float h) { return engine::Vec2{-w / 2 - 60, h - 50}; }, 0.0f, 50.0f},
    {"vessel", [](const auto& m) { return follower<Lingqi>(m); }, "idle_1",
     [](float w, float h) { return engine::Vec2{-w, h - 30}; }, -1.0f, 20.0f},
};

class Follow : public CompanionTest {
protected:
    std::shared_ptr<Avatar> master(std::int64_t handle = 1) {
        auto m = player(handle);
        m->setEntityModelSize(kW, kH);
        m->setPos(kMasterAt.x, kMasterAt.y);
        m->setMoveSpeed(kWalk128);
        return m;
    }

    static engine::Vec2 at(engine::Vec2 offset) { return {kMasterAt.x + offset.x, kMasterAt.y + offset.y}; }

    static std::shared_ptr<engine::Action> tween(const FollowCompanion& c) {
        return c.getModel()->getNode()->getActionByTag(CsbFile::ActionsTag);
    }
};

TEST_F(Follow, EachKindStartsOnItsPlaceAndPlaysItsAnimation) {
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.what);
        auto m = master();
        auto c = k.make(m);
        EXPECT_EQ(playing(c->getModel()), k.animation);
        EXPECT_TRUE(c->getModel()->getLoop());
        EXPECT_EQ(c->getModel()->getNode()->getParent(), layer());
        const engine::Vec2 point = k.point(kW, kH);
        EXPECT_NEAR(dist(posOf(*c), at({point.x + k.startWidths * kW, point.y})), 0.0f, 0.01f);
        EXPECT_NEAR(dist(c->getMasterPos(), at(point)), 0.0f, 0.01f);
        EXPECT_TRUE(c->isThinking());

        // A master whose model has not loaded counts as 80 x 100.
        auto plain = player(2);
        plain->setPos(kMasterAt.x, kMasterAt.y);
        EXPECT_NEAR(dist(k.make(plain)->getMasterPos(), at(k.point(80.0f, 100.0f))), 0.0f, 0.01f);
        registry().destroy_entity(1);
        registry().destroy_entity(2);
    }
}

TEST_F(Follow, AnIdleCompanionNearItsMasterSettlesAtItsOwnSpeed) {
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.what);
        auto m = master();
        auto c = k.make(m);
        const engine::Vec2 point = at(k.point(kW, kH));
        const engine::Vec2 from = placeBetween(kMasterAt, point, 119.0f, 11.0f);
        ASSERT_NEAR(dist(from, kMasterAt), 119.0f, 0.01f);
        ASSERT_NEAR(dist(from, point), 11.0f, 0.01f);
        c->getModel()->setPosition(from.x, from.y);
        c->think(FollowCompanion::kThinkInterval);
        EXPECT_TRUE(c->isMoving());
        ASSERT_NE(tween(*c), nullptr);

        run(0.2f);
        const float moved = dist(posOf(*c), from);
        EXPECT_NEAR(moved, k.settleSpeed * 0.2f, k.settleSpeed * 2 * kFrame);
        EXPECT_LT(dist(posOf(*c), point), 11.0f);

        run(11.0f / k.settleSpeed);
        EXPECT_NEAR(dist(posOf(*c), point), 0.0f, 0.01f);
        EXPECT_FALSE(c->isMoving()) << "the completed move clears the flag";
        registry().destroy_entity(1);
    }
}

TEST_F(Follow, AMasterWithATargetKeepsItsCompanionsWhereTheyAre) {
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.what);
        auto m = master();
        auto enemy = actor(9, EntityConfig::TYPE_MONSTER, 900, 400);
        m->setTarget(enemy);
        auto c = k.make(m);
        const engine::Vec2 from{kMasterAt.x, kMasterAt.y + 100.0f};
        c->getModel()->setPosition(from.x, from.y);
        run(1.0f);
        EXPECT_FALSE(c->isMoving());
        EXPECT_NEAR(dist(posOf(*c), from), 0.0f, 0.01f);

        // Without the target it settles.
        m->setTarget(nullptr);
        run(FollowCompanion::kThinkInterval + kFrame);
        EXPECT_TRUE(c->isMoving());
        registry().destroy_entity(1);
        registry().destroy_entity(9);
    }
}

TEST_F(Follow, ACatchUpReplacesARunningSettleAndGoesAtTheWalkSpeed) {
    auto m = master();
    auto c = follower<Lingqi>(m);
    const engine::Vec2 from = placeBetween(kMasterAt, c->getMasterPos(), 100.0f, 30.0f);
    c->getModel()->setPosition(from.x, from.y);
    c->think(FollowCompanion::kThinkInterval);
    const auto settle = tween(*c);
    ASSERT_NE(settle, nullptr);
    // The think steps leave the running settle alone (30 px at 20 px/s).
    run(0.5f);
    EXPECT_EQ(tween(*c), settle);

    // The master walks off 300 px: the next step heads for the new point at
    // 128 px/s, replacing the slow settle.
    m->setPos(kMasterAt.x + 300.0f, kMasterAt.y);
    c->think(FollowCompanion::kThinkInterval);
    const auto catchUp = tween(*c);
    ASSERT_NE(catchUp, nullptr);
    EXPECT_NE(catchUp, settle);
    EXPECT_EQ(c->getModel()->getNode()->getNumberOfRunningActionsByTag(CsbFile::ActionsTag), 1u);
    EXPECT_TRUE(c->isMoving());
    const engine::Vec2 start = posOf(*c);
    run(0.5f);
    EXPECT_NEAR(dist(posOf(*c), start), 64.0f, 128.0f * 2 * kFrame);

    // The timer's steps go on replacing the move while it is more than
    // 120 px away; in the end it stands on the master point.
    run(4.0f);
    EXPECT_NEAR(dist(posOf(*c), c->getMasterPos()), 0.0f, 0.5f);
    EXPECT_FALSE(c->isMoving());
}

TEST_F(Follow, AMasterGoneUnregisteredOrUnableToWalkMovesNothing) {
    struct Case {
        const char* what;
        std::function<void(Follow&, const std::shared_ptr<Avatar>&)> spoil;
    };
    const Case cases[] = {
        {"no walk speed yet", [](Follow&, const auto&) {}},
        {"walk speed 0", [](Follow&, const auto& m) { m->setMoveSpeed(0); }},
        {"destroyed by the registry", [](Follow& t, const auto& m) { t.registry().destroy_entity(m->getHandle()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto m = player(1);
        m->setPos(kMasterAt.x, kMasterAt.y);
        if (std::string(c.what) != "no walk speed yet") m->setMoveSpeed(kWalk128);
        auto f = follower<Fabao>(m, 2);
        c.spoil(*this, m);
        f->getModel()->setPosition(0.0f, 0.0f);
        run(1.0f);
        EXPECT_FALSE(f->isMoving());
        EXPECT_EQ(tween(*f), nullptr);
        EXPECT_NEAR(dist(posOf(*f), {0.0f, 0.0f}), 0.0f, 0.01f);
        if (registry().get_entity(1)) registry().destroy_entity(1);
    }

    // A figure the registry never took (or no longer holds) has no master point.
    auto stray = std::make_shared<Avatar>(5, EntityConfig::TYPE_AVATAR);
    stray->setPos(kMasterAt.x, kMasterAt.y);
    auto f = follower<Jianqiao>(stray);
    EXPECT_EQ(f->getMasterEntity(), nullptr);
    EXPECT_NEAR(dist(f->getMasterPos(), {0.0f, 0.0f}), 0.0f, 0.01f);
    EXPECT_NEAR(dist(posOf(*f), {0.0f, 0.0f}), 0.0f, 0.01f) << "made on the master point (0, 0)";
}

TEST_F(Follow, TeleportStopsTheMoveAndDestroyEndsTheCompanion) {
    auto m = master();
    auto c = follower<Jianqiao>(m);
    c->getModel()->setPosition(0.0f, 0.0f);
    run(FollowCompanion::kThinkInterval + kFrame);
    ASSERT_TRUE(c->isMoving());
    c->teleportToMaster();
    EXPECT_EQ(tween(*c), nullptr);
    EXPECT_FALSE(c->isMoving());
    EXPECT_NEAR(dist(posOf(*c), c->getMasterPos()), 0.0f, 0.01f);

    const auto file = c->getModel();
    c->getModel()->setPosition(0.0f, 0.0f);
    run(FollowCompanion::kThinkInterval + kFrame);
    c->destroy();
    EXPECT_FALSE(c->isValid());
    EXPECT_FALSE(c->isThinking());
    EXPECT_TRUE(file->isInCache());
    EXPECT_EQ(CsbFile::cachedCount(file->getFilePath()), 1u);
    c->destroy();
    c->teleportToMaster();
    c->moveToMaster(100.0f);
    run(1.0f);
    EXPECT_EQ(CsbFile::cachedCount(file->getFilePath()), 1u);
}

// The figure's own companions: loaded after their delays, they follow the
// figure when it walks away, and go with it.
TEST_F(Follow, AFiguresCompanionsCatchUpWhenItWalksAwayAndGoWithIt) {
    auto p = dressed(1);
    p->setPos(kMasterAt.x, kMasterAt.y);
    p->setMoveSpeed(kWalk128);
    p->setFabaoModelID(1013);
    p->setJianqiaoModelId(2);
    p->setLingqiId(7);
    run(Avatar::kFabaoLoadDelay + 0.3f);
    const std::shared_ptr<FollowCompanion> companions[] = {p->getFabaoModel(), p->getJianqiaoModel(),
                                                           p->getLingqiModel()};
    for (const auto& c : companions) {
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->getMasterEntity(), p);
    }
    p->setPos(kMasterAt.x + 400.0f, kMasterAt.y);
    run(5.0f);
    for (const auto& c : companions) {
        EXPECT_NEAR(dist(posOf(*c), c->getMasterPos()), 0.0f, 0.5f);
        EXPECT_GT(posOf(*c).x, kMasterAt.x + 200.0f);
    }
    registry().destroy_entity(1);
    for (const auto& c : companions) {
        EXPECT_FALSE(c->isValid());
        EXPECT_FALSE(c->isThinking());
    }
}

}  // namespace
}  // namespace companiontest
