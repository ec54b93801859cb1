// The development world's answers for the HUD's target panel and world
// level: the robot player's relation (online, no team, no sect), another
// player's (offline), a query too long to take, and the open world level
// with the hero's level.
#include <gtest/gtest.h>

#include "tools/devserver/DevRobots.h"
#include "tools/devserver/DevTarget.h"
#include "tests/devserver/DevWorldTestSupport.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;

class Target : public WorldTest {
protected:
    void enter() {
        logIn("dev01");
        const std::int32_t roleId = create("青云子").first;
        ASSERT_FALSE(send(255, 5, Body().i32(roleId).str("corvel")).empty());
    }
    // Writes as many property ids as count announces, 48 first and 47 for the rest, so an overlong
    // query is still well formed and can be refused only for its length.
    Frames relation(std::int32_t playerId, std::int32_t count) {
        Body body;
        body.i32(playerId).i32(count);
        for (std::int32_t i = 0; i < count; ++i) body.u32(i == 0 ? 48 : 47);
        return send(26, 116, body);
    }
};

// After the online flag and the count, each property takes two values, the 0 before its id: 0, 48,
// 0, 47, in the order asked.
TEST_F(Target, TheRobotPlayerIsOnlineInNoTeamAndNoSect) {
    enter();
    const Frames answer = relation(devserver::kRobotId, 2);
    ASSERT_EQ(ids(answer), (Ids{{26, 116}}));
    Reader r(answer[0]);
    EXPECT_EQ(r.u8(), 1);
    EXPECT_EQ(r.u32(), 2u);
    EXPECT_EQ(r.u32(), 0u);
    EXPECT_EQ(r.u32(), 48u);
    EXPECT_EQ(r.u32(), 0u);
    EXPECT_EQ(r.u32(), 47u);
    EXPECT_TRUE(r.done());
}

// An offline answer still repeats the count of 2, but no pairs follow it; a reader must look at
// the flag before it trusts the count.
TEST_F(Target, AnyoneElseIsOfflineAndALongQueryIsRefused) {
    enter();
    const Frames answer = relation(12345, 2);
    ASSERT_EQ(ids(answer), (Ids{{26, 116}}));
    Reader r(answer[0]);
    EXPECT_EQ(r.u8(), 0);
    EXPECT_EQ(r.u32(), 2u);
    EXPECT_TRUE(r.done());

    EXPECT_TRUE(relation(devserver::kRobotId, devserver::DevTarget::kMaxProperties + 1).empty());
    // An empty answer alone does not tell a refusal from a request that was ignored, hence the
    // look at the log.
    EXPECT_NE(logText().find("refused"), std::string::npos) << logText();
}

TEST_F(Target, TheWorldLevelIsOpenWithTheHerosLevel) {
    logIn("dev01");
    const std::int32_t roleId = create("青云子").first;
    // Entered by hand instead of through enter(), because the frames of the entry are needed
    // below.
    const Frames entry = send(255, 5, Body().i32(roleId).str("corvel"));
    int told = 0;
    // The body is read only once both ids match; each hit adds 1, so a second such frame would
    // fail the test too.
    for (const auto& f : entry) told += f.systemId == 179 && f.subId == 32 && Reader(f).u8() == 1;
    EXPECT_EQ(told, 1) << "the first entry tells the open world level unasked";
    const Frames answer = send(179, 31, Body());
    ASSERT_EQ(ids(answer), (Ids{{179, 32}}));
    Reader r(answer[0]);
    EXPECT_EQ(r.u8(), 1);
    EXPECT_EQ(r.i32(), devserver::kWorldLevel);
    EXPECT_EQ(r.i32(), 1) << "a new role's level";
    EXPECT_EQ(r.i32(), devserver::kWorldBonus);
    EXPECT_EQ(r.i32(), 0);
    EXPECT_TRUE(r.done());
}

}  // namespace
}  // namespace devservertest
