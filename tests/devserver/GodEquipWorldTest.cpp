// The development world's god-equipment answers, read by the client's own
// model: the entry lists, an enchant that fills a level, a star-up with its
// new list, soul fusion and a xuanjing stone; bad requests get no answer.
#include <gtest/gtest.h>

#include <vector>

#include "gamecore/systems/godequip/model/GodEquipModel.h"
#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevGodEquip.h"

namespace {

using testsupport::Body;

// Hands each frame to the model's handler of its message.
void apply(const std::vector<native::Frame>& frames) {
    // The model is a singleton, so frames applied in one call build on the state left by earlier
    // calls. An ASSERT that fails in here ends this helper, not the test that called it.
    auto& model = GodEquipModel::instance();
    for (const auto& f : frames) {
        ASSERT_EQ(f.systemId, 7);
        auto p = native::NetPacket::incoming(0, f.systemId, f.subId, f.body);
        switch (f.subId) {
            case 48: model.getFumoAllInfo(p); break;
            case 49: model.getFumoUpStageInfo(p); break;
            case 50: model.getHuancaiAllInfo(p); break;
            case 51: model.getHuancaiResultInfo(p); break;
            case 53: model.getRongHunAllInfo(p); break;
            case 66: model.getXuanJingAllInfo(p); break;
            default: FAIL() << "unexpected (7, " << int(f.subId) << ")";
        }
        // A handler that stops early would leave bytes behind, so this catches a frame longer than
        // the model's idea of it.
        EXPECT_EQ(p.remaining(), 0u) << "(7, " << int(f.subId) << ") read whole";
    }
}

// A missing answer is recorded as a failure and replaced by an empty list, so the test goes on. An
// empty list without that failure therefore means the request was taken and refused.
std::vector<native::Frame> ask(devserver::DevGodEquip& world, int sub, const Body& body = {}) {
    auto answer = world.handle(native::Frame{1, 7, static_cast<std::uint8_t>(sub), body.bytes()});
    EXPECT_TRUE(answer);
    return answer ? answer->frames : std::vector<native::Frame>{};
}

TEST(GodEquipWorld, EveryUpgradeOfTheHeroComesBackAsTheModelReadsIt) {
    // Clears whatever another test left in the shared model; the reset at the end does the same
    // for the tests that follow.
    GodEquipModel::instance().reset();
    devserver::DevGodEquip world;
    apply(world.entryFrames());
    auto& model = GodEquipModel::instance();
    ASSERT_NE(model.getFumoInfoByPos(0), nullptr);
    EXPECT_EQ(model.getFumoInfoByPos(0)->fumoLv, 12);
    EXPECT_EQ(model.getHuancaiInfoByPos(0)->star, 3);

    // Level 1 fills at 10: one enchant raises it.
    apply(ask(world, 49, Body().i8(1)));
    EXPECT_EQ(model.getFumoInfoByPos(1)->fumoLv, 2);
    EXPECT_EQ(model.getFumoInfoByPos(1)->exp, 0);

    apply(ask(world, 51, Body().i8(0)));
    EXPECT_EQ(model.getHuancaiInfoByPos(0)->star, 4);

    apply(ask(world, 53));
    EXPECT_EQ(model.getRongHunDataByType(1)->level, 19);
    // The request is sub 54, but apply() has no case for 54, so the new level has to come back in
    // one of the messages it knows.
    apply(ask(world, 54, Body().u8(1)));
    EXPECT_EQ(model.getRongHunDataByType(1)->level, 20);

    // The body is the position, the hole and the item. Filling hole 3 gives three stones; holes 4
    // and 5 complete the five, which raises the level and empties the list.
    apply(ask(world, 67, Body().i8(1).i8(3).i32(52001)));
    ASSERT_NE(model.getXuanJingDataByPos(1), nullptr);
    EXPECT_EQ(model.getXuanJingDataByPos(1)->stone.size(), 3u);
    apply(ask(world, 67, Body().i8(1).i8(4).i32(52001)));
    apply(ask(world, 67, Body().i8(1).i8(5).i32(52001)));
    EXPECT_EQ(model.getXuanJingDataByPos(1)->level, 4) << "five filled holes raise the level";
    EXPECT_TRUE(model.getXuanJingDataByPos(1)->stone.empty());

    EXPECT_TRUE(ask(world, 49, Body().i8(10)).empty());
    EXPECT_TRUE(ask(world, 67, Body().i8(1).i8(6).i32(52001)).empty());
    // Three outcomes are told apart here: position 10 and hole 6 are answered with no frames, sub
    // 4 gets no answer at all, and a body cut to one byte throws.
    EXPECT_FALSE(world.handle(native::Frame{1, 7, 4, {}}));
    EXPECT_THROW(world.handle(native::Frame{1, 7, 67, {1}}), native::PacketReadError);
    GodEquipModel::instance().reset();
}

}  // namespace
