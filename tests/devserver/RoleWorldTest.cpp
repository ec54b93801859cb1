// The development world's answers when the hero views the robot player,
// read by the client's own model: the panel, the slot upgrades, the soul
// fusion and an advancement line, each read whole; the partner requests.
#include <gtest/gtest.h>

#include <vector>

#include "gamecore/systems/role/model/OtherRoleModel.h"
#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevRobots.h"
#include "tools/devserver/DevRole.h"

namespace {

using testsupport::Body;
using Model = OtherRoleModel;

// Feeds the frames DevRole answers with to OtherRoleModel, so the sender's field order is tested
// against the reader's own parsing rather than a second description of it. Each request goes
// through ask, which insists on one frame, then packetOf turns that frame into an incoming packet
// for a model handler. After each handler the packet must be used up, and the model's getters show
// what was stored. The panel is read by hand instead, and the model is a shared instance, so it is
// reset at both ends of the test.
native::Frame ask(int sys, int sub, const Body& body = {}) {
    auto answer = devserver::DevRole::handle(native::Frame{1, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), body.bytes()});
    EXPECT_TRUE(answer);
    // gtest's ASSERT macros need a function returning void, so the failure is added by hand and an
    // empty frame returned, which keeps frames[0] from being read when there is none.
    if (!answer || answer->frames.size() != 1) {
        ADD_FAILURE() << "one frame expected";
        return {};
    }
    return answer->frames[0];
}

native::NetPacket packetOf(const native::Frame& f) {
    return native::NetPacket::incoming(0, f.systemId, f.subId, f.body);
}

TEST(RoleWorld, TheRobotsAnswersComeBackAsTheModelReadsThem) {
    auto& model = Model::instance();
    model.reset();

    auto f = ask(7, 52, Body().i32(devserver::kRobotId));
    auto p = packetOf(f);
    model.onGodEquipData(p);
    // No bytes left means sender and reader agree on the length; a field written but not read
    // would remain here even if the values below came out right.
    EXPECT_EQ(p.remaining(), 0u);
    ASSERT_NE(model.getHuancaiInfoByPos(0), nullptr);
    EXPECT_EQ(model.getHuancaiInfoByPos(0)->star, 3);
    EXPECT_EQ(model.getFumoInfoByPos(0)->fumoLv, 5);

    f = ask(7, 55, Body().i32(devserver::kRobotId));
    p = packetOf(f);
    model.onRongHunData(p);
    EXPECT_EQ(p.remaining(), 0u);
    EXPECT_EQ(model.getRongHunDataByType(1)->level, 3);

    // The second int picks the advancement line: 9 is answered, while 40 in the next test is not.
    f = ask(7, 20, Body().i32(devserver::kRobotId).i32(9));
    p = packetOf(f);
    model.onOtherPlayerSystemData(p);
    EXPECT_EQ(p.remaining(), 0u);
    ASSERT_NE(model.getOtherPlayerSystemData(), nullptr);
    EXPECT_EQ(model.getOtherPlayerSystemData()->jieshu, 7);
    EXPECT_EQ(model.getOtherPlayerSystemData()->Data.at(5).value, 700);
    ASSERT_EQ(model.getOtherPlayerSystemData()->EquitData.size(), 1u);

    // The panel, read field by field as the model reads it.
    f = ask(7, 5, Body().i32(devserver::kRobotId));
    p = packetOf(f);
    EXPECT_EQ(p.readInt(), devserver::kRobotId);
    EXPECT_EQ(p.readString(), devserver::kRobotName);
    EXPECT_EQ(p.readString(), "云游宗");
    EXPECT_EQ(p.readString(), "");
    EXPECT_EQ(p.readChar(), 1);
    // The attribute count travels as a full int, unlike the byte-sized counts further down, and
    // must match the 22 ints read after it.
    ASSERT_EQ(p.readInt(), 22);
    std::vector<std::int32_t> attrs;
    for (int i = 0; i < 22; ++i) attrs.push_back(p.readInt());
    EXPECT_EQ(attrs[2], 80);
    EXPECT_EQ(attrs[7], 88888);
    ASSERT_EQ(p.readChar(), 3);
    // One byte for each of the three entries just counted; they are stepped over unchecked to
    // reach the item count.
    p.skip(3);
    ASSERT_EQ(p.readByte(), 3);
    // Each UserItem takes its own fields from the packet as it is constructed, so the closing
    // remaining() check covers the item layout as well.
    for (int i = 0; i < 3; ++i) UserItem item(p);
    EXPECT_EQ(p.remaining(), 0u);
    model.reset();
}

TEST(RoleWorld, UnknownLinesAndOtherMessagesGetNothing) {
    // Two kinds of nothing are told apart: a known message with an unknown line gives an answer
    // holding no frames, while a message that is not DevRole's gives no answer at all.
    auto answer = devserver::DevRole::handle(native::Frame{1, 7, 20, Body().i32(devserver::kRobotId).i32(40).bytes()});
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->frames.empty());
    EXPECT_FALSE(devserver::DevRole::handle(native::Frame{1, 7, 4, {}}));
    // The partner requests of the character window are the marriage module's (DevMarry).
    EXPECT_FALSE(devserver::DevRole::handle(native::Frame{1, 148, 7, {}}));
    EXPECT_FALSE(devserver::DevRole::handle(native::Frame{1, 148, 11, {}}));
}

}  // namespace
