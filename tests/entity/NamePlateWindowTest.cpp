// The name plates and the window: the figures known to lie well outside it
// are left out of the pass, so the plates on the window are arranged as if
// those figures were not there, and a figure that comes near the window has
// its plate arranged before it shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/helpers/RectOverlap.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/entity/NamePlates.h"
#include "tests/entity/EntityTest.h"

namespace entitytest {
namespace {

class NamePlateWindow : public EntityTest {
protected:
    struct Figure {
        std::int64_t handle;
        engine::Vec2 at;  // in the window's space, from its lower-left corner
    };

    // A named figure standing at `f.at` of the window.
    std::shared_ptr<Entity> make(const Figure& f) {
        auto e = registry().create_entity(f.handle, EntityConfig::TYPE_NPC);
        EXPECT_NE(e, nullptr);
        e->onCreateFinish();
        e->setName("路人" + std::to_string(f.handle));
        place(*e, f.at);
        return e;
    }
    void place(Entity& e, engine::Vec2 at) {
        const engine::Rect window = director().getWindowRect();
        const engine::Vec2 inLayer =
            registry().places().layer()->convertToNodeSpace({window.origin.x + at.x, window.origin.y + at.y});
        e.setPos(inLayer.x, inLayer.y);
    }
    // Where a figure stands in the window's space.
    engine::Vec2 at(const Entity& e) {
        const engine::Rect window = director().getWindowRect();
        const engine::Vec2 w = e.getRoot()->convertToWorldSpace({0.0f, 0.0f});
        return {w.x - window.origin.x, w.y - window.origin.y};
    }
};

// A dense crowd on the window and another far to its right both mill about;
// then the crowd on the window alone is made anew where it ended: every
// plate on the window is raised as far as with the far crowd there.
TEST_F(NamePlateWindow, ThePlatesOnTheWindowAreArrangedAsWithoutTheFiguresFarOffIt) {
    const engine::Size window = director().getWindowRect().size;
    std::mt19937 random(5);
    std::uniform_real_distribution<float> spread(-150.0f, 150.0f);
    std::vector<std::shared_ptr<Entity>> near, far;
    for (int i = 0; i < 60; ++i) {
        near.push_back(make({100 + i, {window.width / 2 + spread(random), window.height / 2 + spread(random)}}));
        far.push_back(make({500 + i, {window.width + 1500 + spread(random), window.height / 2 + spread(random)}}));
    }
    std::uniform_real_distribution<float> small(-3.0f, 3.0f);
    for (int frame = 0; frame < 10; ++frame) {
        for (auto* crowd : {&near, &far}) {
            for (const auto& e : *crowd) {
                const engine::Vec2 now = at(*e);
                place(*e, {now.x + small(random), now.y + small(random)});
            }
        }
        step();
    }
    std::vector<Figure> ended;
    std::map<std::int64_t, float> lifted;
    int raised = 0;
    for (const auto& e : near) {
        ended.push_back({e->getHandle(), at(*e)});
        lifted[e->getHandle()] = e->getHeadLift();
        if (e->getHeadLift() > 0.0f) ++raised;
    }
    ASSERT_GT(raised, 10) << "the crowd is dense enough for plates to rise";

    near.clear();
    far.clear();
    registry().remove_all_entity();
    step();
    for (const auto& f : ended) near.push_back(make(f));
    step();
    for (const auto& e : near) EXPECT_EQ(e->getHeadLift(), lifted[e->getHandle()]) << "figure " << e->getHandle();
}

// Two figures far off the window: one steps right in front of the other,
// and the plate behind keeps its place while they stay far off; as they
// walk onto the window, it is raised clear before it shows, as far as for
// the same two made on the window.
TEST_F(NamePlateWindow, AFigureComingOntoTheWindowHasItsPlateArranged) {
    const engine::Size window = director().getWindowRect().size;
    const engine::Vec2 farOff{window.width + 1000, window.height / 2};
    auto back = make({1, {farOff.x, farOff.y + 10}});
    auto front = make({2, {farOff.x + 400, farOff.y}});
    step(2);
    ASSERT_EQ(back->getHeadLift(), 0.0f);
    place(*front, farOff);
    step(2);
    EXPECT_EQ(back->getHeadLift(), 0.0f) << "far off the window: left as it was";

    const engine::Vec2 onWindow{window.width / 2, window.height / 2};
    place(*back, {onWindow.x, onWindow.y + 10});
    place(*front, onWindow);
    step();
    const float raised = back->getHeadLift();
    EXPECT_GT(raised, 0.0f) << "raised in the frame it comes onto the window";
    EXPECT_EQ(front->getHeadLift(), 0.0f);

    back.reset();
    front.reset();
    registry().remove_all_entity();
    step();
    back = make({1, {onWindow.x, onWindow.y + 10}});
    front = make({2, onWindow});
    step();
    EXPECT_EQ(back->getHeadLift(), raised);
}

// Two figures made together far off the window, a third on it; nothing
// moves but the camera, which pans onto the two: in the next frame each
// stands at the depth of its place, and the plate behind is raised clear,
// as far as for the same two made on the window.
TEST_F(NamePlateWindow, APanOntoStillFiguresMadeOffTheWindowGivesThemDepthsAndPlates) {
    const engine::Size window = director().getWindowRect().size;
    const engine::Vec2 farOff{window.width + 1500, window.height / 2};
    auto back = make({1, {farOff.x, farOff.y + 10}});
    auto front = make({2, farOff});
    auto onWindow = make({3, {window.width / 4, window.height / 4}});
    step(2);

    const auto sceneRoot = SceneManager::instance().getSceneRoot();
    const engine::Vec2 pan{farOff.x - window.width / 2, 0.0f};
    sceneRoot->setPosition(sceneRoot->getPosition() - pan);
    step();
    for (const auto& e : {back, front, onWindow}) {
        EXPECT_EQ(e->getRoot()->getLocalZOrder(), nameplates::depthZOrder(e->getRoot()->getPosition().y))
            << "figure " << e->getHandle();
    }
    const float raised = back->getHeadLift();
    EXPECT_GT(raised, 0.0f) << "the plate behind is raised in the frame the pan brings it";
    EXPECT_EQ(front->getHeadLift(), 0.0f);

    back.reset();
    front.reset();
    onWindow.reset();
    registry().remove_all_entity();
    sceneRoot->setPosition(sceneRoot->getPosition() + pan);
    step();
    back = make({1, {window.width / 2, window.height / 2 + 10}});
    front = make({2, {window.width / 2, window.height / 2}});
    step();
    EXPECT_EQ(back->getHeadLift(), raised);
}

// Forty figures crowding one spot of the window, each a little behind the
// one before: their plates stack up only as far as a plate may rise, the
// ones that find no room so near stay over their heads, and no two raised
// plates overlap.
TEST_F(NamePlateWindow, PlatesOfACrowdTooDenseForThemRiseNoFurtherThanTheirBound) {
    const engine::Size window = director().getWindowRect().size;
    std::vector<std::shared_ptr<Entity>> crowd;
    for (int i = 0; i < 40; ++i) {
        crowd.push_back(make({10 + i, {window.width / 2 + static_cast<float>(i % 3), 120.0f + 0.5f * i}}));
    }
    step();
    std::vector<engine::Rect> raisedPlates;
    int stayed = 0;
    for (const auto& e : crowd) {
        const engine::Node& modelRoot = *e->getHeadRoot()->getParent();
        const float scale = modelRoot.convertToWorldSpace({0.0f, 1.0f}).y - modelRoot.convertToWorldSpace({0.0f, 0.0f}).y;
        EXPECT_LE(e->getHeadLift() * scale, nameplates::kMostRise + 0.01f) << "figure " << e->getHandle();
        const auto plate = nameplates::plateBox(*e);
        ASSERT_TRUE(plate.has_value()) << "figure " << e->getHandle();
        if (e->getHeadLift() > 0.0f) {
            raisedPlates.push_back(*plate);
        } else {
            ++stayed;
        }
    }
    EXPECT_GT(raisedPlates.size(), 3u) << "plates rise while there is room";
    EXPECT_GT(stayed, 1) << "a plate that finds no room within the bound stays";
    for (std::size_t i = 0; i < raisedPlates.size(); ++i) {
        for (std::size_t j = i + 1; j < raisedPlates.size(); ++j) {
            EXPECT_FALSE(sharesArea(raisedPlates[i], raisedPlates[j])) << "raised plates " << i << " and " << j << " overlap";
        }
    }
}

}  // namespace
}  // namespace entitytest
