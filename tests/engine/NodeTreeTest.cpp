#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "EngineTest.h"

namespace {

using engine::Node;
using engine::NodePtr;
using enginetest::Box;
using enginetest::EngineTest;
using enginetest::LogCapture;

std::string order(Node& parent) {
    std::string s;
    for (const auto& c : parent.getChildren()) s += c->getName();
    return s;
}

class NodeTree : public EngineTest {};

TEST_F(NodeTree, ChildrenSortByZThenArrivalAndReorderMovesBehindLaterArrivals) {
    add("a", -1, nullptr, 0);
    add("b", -1, nullptr, -1);
    auto c = add("c", -1, nullptr, 0);
    auto d = add("d", -1, nullptr, 1);
    add("e", -1, nullptr, 0);
    EXPECT_EQ(order(*scene), "baced");

    c->setLocalZOrder(1);  // now after d, which arrived earlier with z 1
    EXPECT_EQ(order(*scene), "baedc");
    d->setLocalZOrder(1);  // same z: nothing moves
    EXPECT_EQ(order(*scene), "baedc");
    d->setLocalZOrder(-5);
    EXPECT_EQ(order(*scene), "dbaec");
}

TEST_F(NodeTree, DrawOrderIsNegativeChildrenThenSelfThenTheRest) {
    auto parent = add<Box>("p", 1);
    add<Box>("under", 2, parent.get(), -1);
    add<Box>("over", 3, parent.get(), 0);
    add<Box>("sibling", 4, nullptr, 0);
    auto hidden = add<Box>("hidden", 5, nullptr, 2);
    add<Box>("underHidden", 6, hidden.get(), 0);
    hidden->setVisible(false);
    step();
    std::vector<engine::TextureId> drawn;
    for (const auto& q : backend.recordingRenderer().lastFrame()) drawn.push_back(q.quad.texture);
    EXPECT_EQ(drawn, (std::vector<engine::TextureId>{2, 1, 3, 4}));
}

TEST_F(NodeTree, LookupByTagAndNameAndDeepSearchInDrawOrder) {
    auto late = add("late", 1, nullptr, 5);
    auto early = add("early", 2, nullptr, 0);
    auto deep = add("x", 10, add("mid", 3, late.get()).get());
    auto shallow = add("x", 11, early.get());

    EXPECT_EQ(scene->getChildByTag(1), late);
    EXPECT_EQ(scene->getChildByName("early"), early);
    EXPECT_EQ(scene->getChildByName("x"), nullptr);  // not a direct child
    EXPECT_EQ(scene->getChildByTag(Node::kInvalidTag), nullptr);
    // "early" is drawn first, so its "x" is found first.
    EXPECT_EQ(scene->findByName("x"), shallow);
    EXPECT_EQ(late->findByName("x"), deep);
    EXPECT_EQ(late->findByName("late"), nullptr);  // the node itself is not searched
    EXPECT_EQ(scene->findByName("nothing"), nullptr);
    EXPECT_EQ(scene->findByName<Box>("x"), nullptr);  // wrong type
}

TEST_F(NodeTree, NameUserDataAndObjectReadEmptyUntilSet) {
    auto n = engine::create<Node>();
    const Node& read = *n;
    EXPECT_EQ(read.getName(), "");
    EXPECT_FALSE(read.getUserData().has_value());
    EXPECT_EQ(read.getUserObject(), nullptr);
    n->setName("");
    EXPECT_EQ(read.getName(), "");

    n->setName("box");
    n->setUserData(7);
    auto object = std::make_shared<int>(3);
    n->setUserObject(object);
    EXPECT_EQ(read.getName(), "box");
    EXPECT_EQ(std::any_cast<int>(read.getUserData()), 7);
    EXPECT_EQ(read.getUserObject(), object);
    n->getUserData() = std::string("changed");
    EXPECT_EQ(std::any_cast<std::string>(read.getUserData()), "changed");
    n->setName("");
    EXPECT_EQ(read.getName(), "");
    EXPECT_EQ(read.getUserObject(), object) << "the other values stay";

    // The name given with addChild is the one a lookup finds.
    scene->addChild(n, 0, "named");
    EXPECT_EQ(scene->getChildByName("named"), n);
}

TEST_F(NodeTree, RefusesSecondParentAndCycles) {
    LogCapture log;
    auto a = add("a");
    auto b = add("b", -1, a.get());
    auto other = engine::create<Node>();
    other->addChild(a);  // a already has a parent
    EXPECT_EQ(a->getParent(), scene.get());
    a->removeFromParent(false);
    b->addChild(a);  // a is b's parent
    a->addChild(a);
    a->addChild(nullptr);
    EXPECT_EQ(log.errors.size(), 4u);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(b->getParent(), a.get());
}

TEST_F(NodeTree, RemovalVariantsDetachAtOnce) {
    auto a = add("a", 1);
    auto b = add("b", 2);
    auto c = add("c", 3);
    scene->removeChildByTag(2);
    EXPECT_EQ(b->getParent(), nullptr);
    scene->removeChildByName("c");
    EXPECT_EQ(c->getParent(), nullptr);
    EXPECT_EQ(order(*scene), "a");
    a->addChild(engine::create<Node>());
    a->addChild(engine::create<Node>());
    a->removeAllChildren();
    EXPECT_EQ(a->getChildrenCount(), 0u);
    scene->removeChild(b);  // not a child any more: nothing happens
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

// Removal leaves a gap that the list closes later: whatever is removed, from
// the front, the middle or the end, between adds and reorders, what stays is
// drawn, listed and counted in (z, arrival) order.
TEST_F(NodeTree, ManyRemovalsKeepTheOrderOfTheRest) {
    struct Kept {
        int tag;
        int z;
        int arrival;
    };
    std::vector<Kept> model;
    std::vector<std::shared_ptr<Box>> nodes(80);
    int arrivals = 0;
    auto addBox = [&](int i, int z) {
        nodes[i] = add<Box>("", i + 1, nullptr, z);
        model.push_back({i + 1, z, ++arrivals});
    };
    auto remove = [&](int i) {
        nodes[i]->removeFromParent();
        std::erase_if(model, [&](const Kept& k) { return k.tag == i + 1; });
    };
    for (int i = 0; i < 60; ++i) addBox(i, i % 3);
    for (int i = 0; i < 60; i += 3) remove(i);  // from the front on
    for (int i = 59; i >= 55; --i) {            // from the end
        if (nodes[i]->getParent()) remove(i);
    }
    for (int i = 60; i < 70; ++i) addBox(i, 1);  // arrivals after the gaps
    nodes[4]->setLocalZOrder(-1);                // a reorder among gaps
    for (auto& k : model) {
        if (k.tag == 5) k = {5, -1, ++arrivals};
    }
    remove(61);
    remove(10);
    std::stable_sort(model.begin(), model.end(),
                     [](const Kept& a, const Kept& b) { return a.z != b.z ? a.z < b.z : a.arrival < b.arrival; });
    std::vector<int> expected;
    for (const auto& k : model) expected.push_back(k.tag);

    EXPECT_EQ(scene->getChildrenCount(), expected.size());
    EXPECT_EQ(scene->getChildByTag(1), nullptr);
    EXPECT_EQ(scene->getChildByTag(2), nodes[1]);
    step();
    std::vector<int> drawn;
    for (const auto& q : backend.recordingRenderer().lastFrame()) drawn.push_back(static_cast<int>(q.quad.texture));
    EXPECT_EQ(drawn, expected);
    std::vector<int> listed;
    for (const auto& c : scene->getChildren()) listed.push_back(c->getTag());
    EXPECT_EQ(listed, expected);

    // A removed node can join another parent and be removed from it again.
    nodes[0]->removeFromParent();  // no parent: nothing
    nodes[1]->addChild(nodes[0]);
    EXPECT_EQ(nodes[0]->getParent(), nodes[1].get());
    nodes[1]->removeChild(nodes[0]);
    EXPECT_EQ(nodes[1]->getChildrenCount(), 0u);
    scene->removeAllChildren();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_TRUE(scene->getChildren().empty());
}

// Children that change z between draws, a few (a layer of walking figures)
// or most of them at once: each draw and the child list follow (z,
// arrival), a reorder counting as a new arrival, and children taken out
// afterwards leave from their new places.
TEST_F(NodeTree, ReorderedChildrenDrawByZThenArrivalWhetherFewOrManyMoved) {
    struct Case {
        const char* what;
        int moved;  // children given a new z in each round
    };
    constexpr int kChildren = 300;
    std::mt19937 random(3);
    for (const Case& c : {Case{"a few", 4}, Case{"a third", 100}, Case{"all", kChildren}}) {
        SCOPED_TRACE(c.what);
        scene->removeAllChildren();
        struct Kept {
            int z;
            int arrival;
        };
        std::map<int, Kept> model;  // by tag
        std::vector<std::shared_ptr<Box>> nodes;
        int arrivals = 0;
        std::uniform_int_distribution<int> zOf(0, 40);
        for (int tag = 1; tag <= kChildren; ++tag) {
            const int z = zOf(random);
            nodes.push_back(add<Box>("", tag, nullptr, z));
            model[tag] = {z, ++arrivals};
        }
        const auto expectTheModelsOrder = [&](const char* when) {
            std::vector<std::pair<Kept, int>> sorted;
            for (const auto& [tag, k] : model) sorted.push_back({k, tag});
            std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
                return a.first.z != b.first.z ? a.first.z < b.first.z : a.first.arrival < b.first.arrival;
            });
            std::vector<int> expected;
            for (const auto& entry : sorted) expected.push_back(entry.second);
            step();
            std::vector<int> drawn;
            for (const auto& q : backend.recordingRenderer().lastFrame()) drawn.push_back(static_cast<int>(q.quad.texture));
            EXPECT_EQ(drawn, expected) << when;
            std::vector<int> listed;
            for (const auto& child : scene->getChildren()) listed.push_back(child->getTag());
            EXPECT_EQ(listed, expected) << when;
        };
        expectTheModelsOrder("added");
        std::uniform_int_distribution<int> pick(0, kChildren - 1);
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < c.moved; ++i) {
                auto& node = nodes[c.moved == kChildren ? i : pick(random)];
                const int z = zOf(random);
                if (z == node->getLocalZOrder()) continue;  // the same z changes nothing
                node->setLocalZOrder(z);
                model[node->getTag()] = {z, ++arrivals};
            }
            expectTheModelsOrder("reordered");
        }
        for (int i = 0; i < kChildren; i += 7) {
            nodes[i]->removeFromParent();
            model.erase(nodes[i]->getTag());
        }
        EXPECT_EQ(scene->getChildrenCount(), model.size());
        expectTheModelsOrder("some taken out");
    }
}

// A node that, when it leaves or draws, takes a sibling out as well.
class TakesSiblingAlong : public Box {
public:
    void onExit() override {
        Box::onExit();
        if (sibling && leaving && sibling->getParent()) sibling->removeFromParent();
    }
    void draw(engine::Renderer& renderer, const engine::AffineTransform& toWorld) override {
        Box::draw(renderer, toWorld);
        if (sibling && !leaving && sibling->getParent()) sibling->removeFromParent();
    }
    NodePtr sibling;
    bool leaving = false;
};

TEST_F(NodeTree, ASiblingTakenOutDuringARemovalOrADrawIsSkipped) {
    auto first = add<Box>("first", 1);
    auto drawer = add<TakesSiblingAlong>("drawer", 2);
    auto victim = add<Box>("victim", 3);
    auto last = add<Box>("last", 4);
    drawer->sibling = victim;
    step();  // the drawer takes the victim out before it is drawn
    std::vector<engine::TextureId> drawn;
    for (const auto& q : backend.recordingRenderer().lastFrame()) drawn.push_back(q.quad.texture);
    EXPECT_EQ(drawn, (std::vector<engine::TextureId>{1, 2, 4}));
    EXPECT_EQ(victim->getParent(), nullptr);
    EXPECT_EQ(order(*scene), "firstdrawerlast");

    drawer->sibling = first;
    drawer->leaving = true;
    scene->removeChild(drawer);  // its exit takes `first` along
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(drawer->getParent(), nullptr);
    EXPECT_EQ(order(*scene), "last");
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(NodeTree, ParentDestroyedFirstLeavesChildrenWithoutParent) {
    NodePtr child;
    {
        auto parent = engine::create<Node>();
        child = engine::create<Node>();
        parent->addChild(child);
    }
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_TRUE(child->getNodeToWorldTransform().isIdentity());
}

}  // namespace
