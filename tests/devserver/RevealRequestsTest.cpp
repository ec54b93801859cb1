// The development world's answers to the feature reveals: the direct-rise
// query is answered with an empty stage list, the leave request is accepted,
// and a feature opened by "@sysopen" comes as the hero's open word.
#include <gtest/gtest.h>

#include "tests/devserver/DevWorldTestSupport.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;

class RevealRequests : public WorldTest {
protected:
    void enter() {
        logIn("dev01");
        const std::int32_t roleId = create("青云子").first;
        ASSERT_FALSE(send(255, 5, Body().i32(roleId).str("corvel")).empty());
    }
};

TEST_F(RevealRequests, TheDirectRiseQueryGetsAnEmptyListAndTheLeaveIsAccepted) {
    enter();
    for (const int line : {1, 7}) {
        const Frames answer = send(179, 33, Body().i32(line));
        ASSERT_EQ(ids(answer), (Ids{{179, 33}})) << line;
        Reader r(answer[0]);
        EXPECT_EQ(r.u8(), 0) << "no stage";
        EXPECT_TRUE(r.done());
    }
    EXPECT_TRUE(send(179, 29).empty());
    EXPECT_NE(logText().find("leave the story dungeon: accepted"), std::string::npos) << logText();
    // Too short to read: logged, answered with nothing.
    EXPECT_TRUE(send(179, 33, Body().u8(1)).empty());
    EXPECT_NE(logText().find("cannot be read"), std::string::npos) << logText();
}

TEST_F(RevealRequests, OpeningTheMountByGmSendsTheWordWithItsBit) {
    enter();
    const Frames off = send(9, 1, Body().u8(7).u8(0).str("@sysopen 6 0"));
    ASSERT_EQ(ids(off), (Ids{{0, 7}}));
    const Frames on = send(9, 1, Body().u8(7).u8(0).str("@sysopen 6 1"));
    ASSERT_EQ(ids(on), (Ids{{0, 7}})) << "the client's gating raises the reveal on the rising bit";
}

}  // namespace
}  // namespace devservertest
