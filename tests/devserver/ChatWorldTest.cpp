// The development world's chat answers: channel lines echoed as chat lines
// of the hero, private lines as private lines, GM lines left to the GM
// features, the entry's demonstration lines with their tip rows present.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ResourceFiles.h"
#include "gamecore/protocol/TipMsg.h"
#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevChat.h"

namespace {

using testsupport::Body;
using devserver::DevChat;

// The speaker handed to the world with each line in the first test. The role id 10001 is the value
// both packet checks look for further down.
DevChat::Speaker hero() {
    DevChat::Speaker s;
    s.roleId = 10001;
    s.name = "少侠";
    s.level = 30;
    return s;
}

// Wraps a body as a message of system 9. The sub id picks the kind of line: 1 is a channel line, 2
// a private one.
native::Frame request(int sub, const Body& body) { return native::Frame{1, 9, static_cast<std::uint8_t>(sub), body.bytes()}; }

TEST(ChatWorld, LinesComeBackAsTheServerSendsThem) {
    DevChat world;
    const auto echo = world.handle(request(1, Body().u8(4).u8(2).str("<type=0 text=hi>")), hero(), 500);
    ASSERT_TRUE(echo);
    ASSERT_EQ(echo->frames.size(), 1u);
    EXPECT_EQ(echo->frames[0].systemId, 9);
    EXPECT_EQ(echo->frames[0].subId, 1);
    EXPECT_EQ(echo->frames[0].body, DevChat::chatLine(hero(), 4, "<type=0 text=hi>", 500).body);
    // The fields are read in wire order, and a read without an expectation only moves the
    // position. The second int is the speaker's role id and the byte after the third int is the
    // channel, here 4.
    auto in = native::NetPacket::incoming(0, 9, 1, echo->frames[0].body);
    in.readInt();
    EXPECT_EQ(in.readInt(), 10001);
    in.readInt();
    EXPECT_EQ(in.readByte(), 4);

    // Channel 7 is the same in both lines, so the leading @ alone decides. An empty result means
    // the chat leaves the line to someone else.
    EXPECT_FALSE(world.handle(request(1, Body().u8(7).u8(0).str("@printOtherPos")), hero(), 500)) << "a GM line";
    EXPECT_TRUE(world.handle(request(1, Body().u8(7).u8(0).str("hi")), hero(), 500)) << "channel 7 without @";

    // A private line goes out as sub 2 and comes back as sub 3.
    const auto secret = world.handle(request(2, Body().i32(20002).u8(0).str("<type=0 text=yo>")), hero(), 500);
    ASSERT_TRUE(secret);
    EXPECT_EQ(secret->frames.at(0).subId, 3);
    auto p = native::NetPacket::incoming(0, 9, 3, secret->frames[0].body);
    EXPECT_EQ(p.readInt(), 20002);
    // These reads step over the fields between the id and the name. The name is built from the id:
    // 20002 gives 玩家20002.
    for (int i = 0; i < 4; ++i) p.readByte();
    p.readShort();
    p.readShort();
    p.readChar();
    p.readByte();
    EXPECT_EQ(p.readString(), "玩家20002");
    EXPECT_EQ(p.readInt(), 10001);
    // This body ends after the int, while a private line goes on with a byte and a string, so
    // reading it throws.
    EXPECT_THROW(world.handle(request(2, Body().i32(1)), hero(), 0), native::PacketReadError);
    EXPECT_FALSE(world.handle(native::Frame{1, 9, 4, {}}, hero(), 0));
}

TEST(ChatWorld, TheEntryLinesAndTheGmLines) {
    // The search path has to be set before the load, which finds the tip rows through it.
    engine::ResourceFiles::setSearchPaths({"res"});
    ASSERT_TRUE(TipMsg::load());
    DevChat world;
    const auto entry = world.entryFrames(100);
    ASSERT_EQ(entry.size(), 3u);
    EXPECT_EQ(entry[0].subId, 1);
    for (std::int32_t id : {DevChat::kMarqueeTip, DevChat::kStripTip}) {
        const TipMsgRow* row = TipMsg::find(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->letters, "s");
    }
    EXPECT_EQ(TipMsg::find(DevChat::kMarqueeTip)->channel, std::optional<int>(0));
    EXPECT_EQ(world.gm("@chatdemo", 100)->frames.size(), 3u);
    const auto tip = world.gm("@tip 100300004 神兵", 100);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->frames.at(0).body, Body().u8(1).i32(100300004).str("神兵").bytes());
    // A known command with a bad argument still gets an answer, only without frames. An unknown
    // command gets no answer at all.
    EXPECT_TRUE(world.gm("@tip x", 100)->frames.empty());
    EXPECT_FALSE(world.gm("@level 3", 100));
    // The search paths are static state, so they are emptied for the tests that follow.
    engine::ResourceFiles::setSearchPaths({});
}

}  // namespace
