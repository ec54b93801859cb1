// The client hit detector: the pair test (groups, depth band, rectangles),
// the simple mode every 0.05 s with the multi-hit skip and the first
// collision, the x-ordered list with its re-linking and the walk that stops
// at the first miss, the end of an attack box, and reports while stopped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gamecore/collision/ContactManager.h"
#include "gamecore/collision/DynamicTree.h"
#include "tests/engine/EngineTest.h"

namespace {

constexpr int kMonsters = 2;
constexpr int kPlayers = 1;
constexpr float kPeriod = ContactManager::kUpdateInterval;

// A hurtable entity standing at `pos` with a 40 x 80 hurt box above it.
class Target : public HurtEntity {
public:
    Target(std::int64_t handle, engine::Vec2 pos, int group = kMonsters) : handle(handle), pos(pos), group(group) {}
    std::int64_t getHandle() const override { return handle; }
    std::optional<engine::Vec2> getRootPosition() const override { return pos; }
    bool hasModel() const override { return model; }
    bool getCanAttack() const override { return canAttack; }
    int getCollisionGroup() const override { return group; }
    engine::Rect getHurtRect() const override { return {pos.x - 20.0f, pos.y, 40.0f, 80.0f}; }
    void onHurt(AttackEntity& attack) override {
        hurtBy.push_back(attack.getHandle());
        if (whenHurt) whenHurt(attack);
    }
    void onHurtEnd(AttackEntity& attack) override { endedBy.push_back(attack.getHandle()); }

    std::int64_t handle;
    engine::Vec2 pos;
    int group;
    bool model = true;
    bool canAttack = true;
    std::vector<std::int64_t> hurtBy;
    std::vector<std::int64_t> endedBy;
    std::function<void(AttackEntity&)> whenHurt;
};

// An attack box of a caster standing at `caster`, covering `area`.
class Strike : public AttackEntity {
public:
    Strike(std::int64_t handle, engine::Vec2 caster, engine::Rect area, int group = kPlayers)
        : handle(handle), caster(caster), area(area), group(group) {}
    std::int64_t getHandle() const override { return handle; }
    std::optional<engine::Vec2> getRootPosition() const override { return engine::Vec2{area.getMidX(), caster.y}; }
    std::optional<engine::Vec2> getCasterRootPosition() const override { return caster; }
    float attackRectZ() const override { return band; }
    engine::Rect getAttactRect() const override { return area; }
    int getCollisionGroup() const override { return group; }
    void onAttack(HurtEntity& hurt) override {
        hits.push_back(hurt.getHandle());
        attacking.insert(hurt.getHandle());
    }
    bool getIsComboSkill() const override { return combo; }
    bool isAttackingTarget(std::int64_t h) const override { return attacking.contains(h); }
    std::vector<std::int64_t> hitEntityList() const override { return {attacking.begin(), attacking.end()}; }

    std::int64_t handle;
    engine::Vec2 caster;
    engine::Rect area;
    int group;
    float band = 20.0f;
    bool combo = false;
    std::set<std::int64_t> attacking;
    std::vector<std::int64_t> hits;
};

class Contact : public enginetest::EngineTest {
protected:
    void TearDown() override {
        manager().stop();
        EngineTest::TearDown();
    }
    static ContactManager& manager() { return ContactManager::instance(); }

    std::shared_ptr<Target> target(std::int64_t handle, float x, float y = 300.0f, int group = kMonsters) {
        auto t = std::make_shared<Target>(handle, engine::Vec2{x, y}, group);
        manager().onEntityCreate(t);
        return t;
    }
    // A box from x0 to x1 at the caster's depth, its caster standing at (x0, y).
    std::shared_ptr<Strike> strike(std::int64_t handle, float x0, float x1, float y = 300.0f, int group = kPlayers) {
        auto s = std::make_shared<Strike>(handle, engine::Vec2{x0, y}, engine::Rect{x0, y, x1 - x0, 60.0f}, group);
        manager().onAttactEntityCreate(s);
        return s;
    }
    void periods(int n) { step(n, kPeriod); }

    // In each mode: entities 1 (x 200) and 2 (x 210) and box 10 over both.
    void inEachMode(
        const std::function<void(int mode, Target& a, Target& b, const std::shared_ptr<Strike>& s)>& run) {
        for (const int mode : {ContactManager::MODE_SIMPLE, ContactManager::MODE_LIST}) {
            SCOPED_TRACE(mode);
            manager().start(mode);
            auto a = target(1, 200.0f);
            auto b = target(2, 210.0f);
            auto s = strike(10, 150.0f, 260.0f);
            run(mode, *a, *b, s);
            manager().stop();
        }
    }
};

TEST_F(Contact, ThePairTestKeepsGroupsApartAndLimitsTheDepth) {
    struct Case {
        const char* what;
        int targetGroup;
        float targetAbove;  // pixels above the caster's root
        float band;
        bool model;
        bool canAttack;
        float boxFrom;  // the box's left edge; the target stands at x 200
        bool hit;
    };
    const Case cases[] = {
        {"another group in reach", kMonsters, 0.0f, 20.0f, true, true, 150.0f, true},
        {"its own group", kPlayers, 0.0f, 20.0f, true, true, 150.0f, false},
        {"10 px above, band 9", kMonsters, 10.0f, 9.0f, true, true, 150.0f, false},
        {"10 px above, band 10", kMonsters, 10.0f, 10.0f, true, true, 150.0f, true},
        {"10 px above, band 30", kMonsters, 10.0f, 30.0f, true, true, 150.0f, true},
        {"10 px below, band 10", kMonsters, -10.0f, 10.0f, true, true, 150.0f, true},
        {"no model", kMonsters, 0.0f, 20.0f, false, true, 150.0f, false},
        {"cannot be attacked", kMonsters, 0.0f, 20.0f, true, false, 150.0f, false},
        {"the rectangles apart", kMonsters, 0.0f, 20.0f, true, true, 300.0f, false},
    };
    for (const int mode : {ContactManager::MODE_SIMPLE, ContactManager::MODE_LIST}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (mode == ContactManager::MODE_LIST ? " (list)" : " (simple)"));
            manager().start(mode);
            auto t = std::make_shared<Target>(1, engine::Vec2{200.0f, 300.0f + c.targetAbove}, c.targetGroup);
            t->model = c.model;
            t->canAttack = c.canAttack;
            manager().onEntityCreate(t);
            auto s = std::make_shared<Strike>(2, engine::Vec2{c.boxFrom, 300.0f},
                                              engine::Rect{c.boxFrom, 300.0f, 100.0f, 60.0f});
            s->band = c.band;
            manager().onAttactEntityCreate(s);
            periods(1);
            EXPECT_EQ(!t->hurtBy.empty(), c.hit);
            EXPECT_EQ(s->hits.size(), t->hurtBy.size()) << "both sides are told";
            manager().stop();
        }
    }
}

TEST_F(Contact, TwoBoxesOfAMonstersOwnGroupNeverHurtIt) {
    manager().start();
    auto monster = target(1, 200.0f);
    auto own1 = strike(11, 150.0f, 250.0f, 300.0f, kMonsters);
    auto own2 = strike(12, 180.0f, 260.0f, 300.0f, kMonsters);
    auto other = strike(13, 150.0f, 250.0f, 300.0f, kPlayers);
    periods(3);
    EXPECT_EQ(monster->hurtBy, (std::vector<std::int64_t>{13, 13, 13})) << "every period, the other group only";
    EXPECT_TRUE(own1->hits.empty());
    EXPECT_TRUE(own2->hits.empty());
}

TEST_F(Contact, SimpleModeSkipsWhatAMultiHitAttackIsHittingAndHitsAtOnceOnFirstCollision) {
    manager().start();
    auto a = target(1, 200.0f);
    auto b = target(2, 230.0f);
    EXPECT_EQ(manager().findEntityInHurtList(2), b);
    EXPECT_EQ(manager().findEntityInHurtList(3), nullptr);

    auto combo = std::make_shared<Strike>(20, engine::Vec2{150.0f, 300.0f}, engine::Rect{150.0f, 300.0f, 120.0f, 60.0f});
    combo->combo = true;
    combo->attacking.insert(1);
    manager().onAttactEntityCreate(combo);
    // The first collision hits before any period has passed.
    manager().firstCollision(combo);
    EXPECT_EQ(b->hurtBy.size(), 1u);
    EXPECT_EQ(a->hurtBy.size(), 1u) << "the first collision tests every entity";
    a->hurtBy.clear();
    b->hurtBy.clear();

    periods(2);
    EXPECT_TRUE(a->hurtBy.empty()) << "its further hits are the attack's own business";
    EXPECT_TRUE(b->hurtBy.empty()) << "b is being hit by now as well";

    // A plain attack hits in every period.
    auto plain = strike(21, 150.0f, 270.0f);
    periods(2);
    EXPECT_EQ(a->hurtBy, (std::vector<std::int64_t>{21, 21}));
}

TEST_F(Contact, TheEndOfABoxTellsTheEntitiesItHitThatAreStillThere) {
    inEachMode([this](int mode, Target& a, Target& b, const std::shared_ptr<Strike>& s) {
        periods(1);
        ASSERT_EQ(s->attacking.size(), 2u);
        manager().onEntityDestroy(2);
        EXPECT_EQ(manager().findEntityInHurtList(2), nullptr);
        manager().onAttactEntityDestroy(s);
        EXPECT_EQ(a.endedBy, (std::vector<std::int64_t>{10}));
        EXPECT_TRUE(b.endedBy.empty()) << "b is no longer registered";
        const std::size_t hurts = a.hurtBy.size();
        periods(2);
        EXPECT_EQ(a.hurtBy.size(), hurts) << "the box is gone";
        if (mode == ContactManager::MODE_LIST) {
            EXPECT_EQ(manager().getTree()->orderedHandles(), std::vector<std::int64_t>{1});
        }
    });
}

TEST_F(Contact, ACallbackMayDestroyWhatThePassStillHolds) {
    inEachMode([this](int, Target& a, Target& b, const std::shared_ptr<Strike>& s) {
        // The first hurt entity ends the box and removes the other entity.
        a.whenHurt = [&](AttackEntity&) {
            manager().onEntityDestroy(2);
            manager().onAttactEntityDestroy(s);
        };
        b.whenHurt = a.whenHurt;
        periods(1);
        EXPECT_EQ(a.hurtBy.size() + b.hurtBy.size(), 1u) << "nothing after the box has gone";
        EXPECT_TRUE(s->hits.empty()) << "the box ended inside the entity's hurt";
        a.whenHurt = nullptr;
        b.whenHurt = nullptr;
    });
}

TEST_F(Contact, TheListStaysInXOrderThroughAddsMovesAndRemovals) {
    manager().start(ContactManager::MODE_LIST);
    auto t1 = target(1, 300.0f);
    auto t2 = target(2, 100.0f);
    auto t3 = target(3, 200.0f);
    auto t4 = target(4, 200.0f);
    const DynamicTree& tree = *manager().getTree();
    EXPECT_EQ(tree.orderedHandles(), (std::vector<std::int64_t>{2, 4, 3, 1})) << "an equal x goes first";
    auto zero = target(5, 0.0f);
    EXPECT_EQ(tree.orderedHandles(), (std::vector<std::int64_t>{5, 2, 4, 3, 1})) << "x 0 is a neighbour too";
    EXPECT_EQ(tree.getNode(2)->prevNode, tree.getNode(5));

    struct Move {
        std::int64_t handle;
        float x;
        bool reported;
        std::vector<std::int64_t> order;
    };
    const std::shared_ptr<Target> byHandle[] = {nullptr, t1, t2, t3, t4, zero};
    const Move moves[] = {
        {2, 250.0f, true, {5, 4, 3, 2, 1}},     // right, past two
        {1, 50.0f, true, {5, 1, 4, 3, 2}},      // left, past three
        {3, 400.0f, false, {5, 1, 4, 3, 2}},    // not reported: stays
        {4, 500.0f, true, {5, 1, 3, 2, 4}},     // 3 keeps the place of its remembered x 200
        {5, 1000.0f, true, {1, 3, 2, 4, 5}},    // from the head to the end
        {1, 1000.0f, true, {3, 2, 4, 5, 1}},    // a node at the same x is not beyond it
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.handle);
        byHandle[m.handle]->pos.x = m.x;
        if (m.reported) manager().onEntityMove(m.handle);
        periods(1);
        EXPECT_EQ(tree.orderedHandles(), m.order);
        EXPECT_TRUE(tree.getMoveList().empty());
        // Links both ways agree.
        const auto order = tree.orderedHandles();
        for (std::size_t i = 1; i < order.size(); ++i) {
            EXPECT_EQ(tree.getNode(order[i])->prevNode, tree.getNode(order[i - 1]));
        }
    }
    EXPECT_FLOAT_EQ(tree.getNode(3)->currPosX, 200.0f) << "an unreported move is not remembered";

    manager().onEntityDestroy(4);
    EXPECT_EQ(tree.orderedHandles(), (std::vector<std::int64_t>{3, 2, 5, 1}));
    EXPECT_EQ(tree.getNode(5)->prevNode, tree.getNode(2));
    EXPECT_EQ(tree.getNode(2)->nextNode, tree.getNode(5));
    manager().onEntityDestroy(4);
    EXPECT_EQ(tree.size(), 4u);
}

TEST_F(Contact, InListModeTheWalkStopsAtTheFirstMissEachWay) {
    // Left of the box's node: a miss (same group) nearest, a touching one
    // beyond; right: two touching, another box, a third touching entity,
    // then a miss (too deep) and one more in reach.
    manager().start(ContactManager::MODE_LIST);
    auto s = strike(10, 100.0f, 400.0f);  // node at x 250
    auto nearMiss = target(1, 230.0f, 300.0f, kPlayers);
    auto farLeft = target(2, 150.0f);
    auto r1 = target(3, 260.0f);
    auto r2 = target(4, 280.0f);
    auto box = strike(11, 290.0f, 294.0f, 900.0f);  // node at x 292, hits nothing itself
    auto r3 = target(5, 300.0f);
    auto deep = target(6, 330.0f, 340.0f);
    auto r4 = target(7, 360.0f);
    periods(1);
    EXPECT_TRUE(nearMiss->hurtBy.empty());
    EXPECT_TRUE(farLeft->hurtBy.empty()) << "behind the miss";
    EXPECT_EQ(r1->hurtBy.size(), 1u);
    EXPECT_EQ(r2->hurtBy.size(), 1u);
    EXPECT_EQ(r3->hurtBy.size(), 1u) << "another box on the way is no miss";
    EXPECT_TRUE(deep->hurtBy.empty());
    EXPECT_TRUE(r4->hurtBy.empty()) << "behind the miss";
    EXPECT_EQ(s->hits, (std::vector<std::int64_t>{3, 4, 5}));

    // The simple mode tests every pair and hits both behind the misses.
    manager().start(ContactManager::MODE_SIMPLE);
    for (const auto& t : {nearMiss, farLeft, r1, r2, r3, deep, r4}) {
        t->hurtBy.clear();
        manager().onEntityCreate(t);
    }
    manager().onAttactEntityCreate(s);
    periods(1);
    EXPECT_EQ(farLeft->hurtBy.size(), 1u);
    EXPECT_EQ(r4->hurtBy.size(), 1u);
    EXPECT_TRUE(deep->hurtBy.empty());
}

TEST_F(Contact, ReportsWhileStoppedChangeNothing) {
    // Never started: nothing is registered and no period runs.
    auto early = target(1, 200.0f);
    auto earlyBox = strike(10, 150.0f, 250.0f);
    manager().firstCollision(earlyBox);
    periods(4);
    EXPECT_FALSE(manager().isStarted());
    EXPECT_EQ(manager().findEntityInHurtList(1), nullptr);
    EXPECT_TRUE(early->hurtBy.empty());

    // Stopped after a run: the registered entity stays, the reports go nowhere.
    manager().start();
    auto kept = target(2, 200.0f);
    manager().stop();
    manager().onEntityDestroy(2);
    auto box = strike(11, 150.0f, 250.0f);
    manager().onAttactEntityDestroy(box);
    manager().firstCollision(box);
    periods(4);
    EXPECT_EQ(manager().findEntityInHurtList(2), kept);
    EXPECT_TRUE(kept->hurtBy.empty());
    EXPECT_TRUE(kept->endedBy.empty());

    // The list mode: stopping clears the tree, and later reports add nothing.
    manager().start(ContactManager::MODE_LIST);
    auto listed = target(3, 200.0f);
    ASSERT_EQ(manager().getTree()->size(), 1u);
    manager().stop();
    EXPECT_EQ(manager().getTree()->size(), 0u);
    target(4, 300.0f);
    strike(12, 150.0f, 350.0f);
    manager().onEntityMove(3);
    EXPECT_EQ(manager().getTree()->size(), 0u);
    EXPECT_TRUE(manager().getTree()->getMoveList().empty());
}

}  // namespace
