// The name plates of a crowd, arranged frame after frame as the figures
// move: each pass starts from the order the last one found, and ends where
// a pass from scratch over the same figures ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "gamecore/entity/Entity.h"
#include "tests/entity/EntityTest.h"

namespace entitytest {
namespace {

using NamePlateOrder = EntityTest;

// A dense crowd of named figures, eight of them in a row at one height
// (their handles order them), moves a little every frame, and now and then
// a few jump across it, beside a figure far off. Then the same figures are
// made anew where they ended, in the reverse order and without the one far
// off, so that the pass starts from nothing: every plate is raised as far.
TEST_F(NamePlateOrder, ACrowdArrangedFrameByFrameEndsAsTheSameCrowdArrangedFromScratch) {
    struct Figure {
        std::int64_t handle;
        std::string name;
        engine::Vec2 at;
    };
    const auto make = [&](const Figure& f) {
        auto e = registry().create_entity(f.handle, EntityConfig::TYPE_NPC);
        EXPECT_NE(e, nullptr);
        e->onCreateFinish();
        e->setName(f.name);
        e->setPos(f.at.x, f.at.y);
        return e;
    };
    std::mt19937 random(9);
    std::uniform_real_distribution<float> inCrowd(200.0f, 600.0f);
    std::vector<std::shared_ptr<Entity>> crowd;
    for (int i = 0; i < 120; ++i) {
        crowd.push_back(make({100 + i, "路人" + std::to_string(i), {inCrowd(random), inCrowd(random)}}));
    }
    for (int i = 0; i < 8; ++i) crowd.push_back(make({300 + i, "同排" + std::to_string(i), {300.0f + 20.0f * i, 350.0f}}));
    make({999, "远处的人", {1900.0f, 900.0f}});
    step();

    std::uniform_real_distribution<float> small(-3.0f, 3.0f);
    for (int frame = 0; frame < 12; ++frame) {
        for (std::size_t i = 0; i < 120; ++i) {
            const auto at = *crowd[i]->getPos();
            if (frame % 4 == 3 && i % 10 == 0) {
                crowd[i]->setPos(inCrowd(random), inCrowd(random));
            } else {
                crowd[i]->setPos(at.x + small(random), at.y + small(random));
            }
        }
        step();
    }
    std::vector<Figure> ended;
    std::map<std::int64_t, float> lifted;
    int raised = 0;
    for (const auto& e : crowd) {
        ended.push_back({e->getHandle(), e->getName().value_or(""), *e->getPos()});
        lifted[e->getHandle()] = e->getHeadLift();
        if (e->getHeadLift() > 0.0f) ++raised;
    }
    ASSERT_GT(raised, 20) << "the crowd is dense enough for plates to rise";

    crowd.clear();
    registry().remove_all_entity();
    step();
    for (auto it = ended.rbegin(); it != ended.rend(); ++it) crowd.push_back(make(*it));
    step();
    for (const auto& e : crowd) EXPECT_EQ(e->getHeadLift(), lifted[e->getHandle()]) << "figure " << e->getHandle();
}

}  // namespace
}  // namespace entitytest
