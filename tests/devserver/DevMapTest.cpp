// The development world's line switch: a request (26, 56) for a line the
// world runs is confirmed with (26, 55) carrying the line and the maximum
// line 3; other lines and unknown scenes get no answer.
#include <gtest/gtest.h>

#include <vector>

#include "native/net/NetPacket.h"
#include "tests/support/WireBody.h"
#include "tools/devserver/DevMap.h"
#include "tools/devserver/DevScene.h"

namespace {

using testsupport::Body;

native::Frame request(int scene, int line) {
    return native::Frame{1, 26, 56, Body().i32(scene).u8(static_cast<std::uint8_t>(line)).i16(3).i16(2).bytes()};
}

TEST(DevMap, ALineTheWorldRunsIsConfirmedWithTheMaximum) {
    devserver::DevMap map;
    for (int scene : {devserver::kSceneId, devserver::kValleySceneId}) {
        auto answer = map.onRequest(request(scene, 3));
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->frames.size(), 1u);
        EXPECT_EQ(answer->frames[0].systemId, 26);
        EXPECT_EQ(answer->frames[0].subId, 55);
        EXPECT_EQ(answer->frames[0].body, Body().u8(3).u8(devserver::kMaxLine).bytes());
    }
    EXPECT_EQ(map.currentLine(), 3);
}

TEST(DevMap, OtherLinesScenesAndMessagesGetNoConfirmation) {
    devserver::DevMap map;
    for (const auto& f : {request(devserver::kSceneId, 0), request(devserver::kSceneId, 4), request(9999, 2)}) {
        auto answer = map.onRequest(f);
        ASSERT_TRUE(answer);
        EXPECT_TRUE(answer->frames.empty());
    }
    EXPECT_EQ(map.currentLine(), 1);
    EXPECT_FALSE(map.onRequest(native::Frame{1, 26, 57, {}}));
    EXPECT_THROW(map.onRequest(native::Frame{1, 26, 56, {1, 2}}), native::PacketReadError);
}

}  // namespace
