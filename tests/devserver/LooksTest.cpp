// The looks of the development world's players: what the hero's first entry
// and the robot player's appearance carry, and the GM line "@look" that puts
// each look on and off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "gamecore/entity/EntityEnums.h"
#include "tests/devserver/DevWorldReaders.h"
#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevLooks.h"
#include "tools/devserver/DevRobots.h"

namespace devservertest {
namespace {

using Row = std::pair<std::string, std::int64_t>;

// The looks of a robot appearance (0, 4), read up to the fields that come
// after them.
struct RobotSeen {
    // Filled by readRobot; the fields stand in the order in which the message carries them.
    std::int32_t wing = 0, mount = 0, flyingMount = 0, trail = 0, aura = 0;
    std::uint32_t state = 0;
    std::int32_t treasure = 0, spirit = 0, sheath = 0;
};

// The message has no field names, so the position follows from the widths read so far: a read left
// out or of the wrong width shifts every field after it. The mount is 16 bits wide, unlike the
// other looks. Reading stops after the sheath, so the end of the body is not checked.
RobotSeen readRobot(const native::Frame& f) {
    Reader r(f);
    RobotSeen s;
    r.i32();  // id
    r.u64();  // handle
    r.u8();
    for (int i = 0; i < 4; ++i) r.i32();  // from and to
    r.u32();
    r.u32();
    r.u16();
    r.u8();
    r.u8();
    r.u16();
    r.i32();  // body
    r.i32();  // weapon
    s.wing = r.i32();
    s.mount = r.u16();
    s.flyingMount = r.i32();
    s.trail = r.i32();
    s.aura = r.i32();
    r.i32();  // title
    r.i32();  // social mask
    r.u16();
    r.u16();
    r.u32();
    r.u8();  // direction
    s.state = r.u32();
    r.i32();
    r.i32();
    r.i32();
    r.u16();
    r.u16();
    r.i8();
    s.treasure = r.i32();
    r.u8();
    r.u32();
    s.spirit = r.i32();
    s.sheath = r.i32();
    return s;
}

// The pointer leads into the caller's frames and is good only as long as they live, so do not pass
// a temporary list. It is null when no frame matches; with several matches the first one counts.
const native::Frame* find(const Frames& frames, int sys, int sub) {
    const auto it = std::find_if(frames.begin(), frames.end(),
                                 [&](const native::Frame& f) { return f.systemId == sys && f.subId == sub; });
    return it == frames.end() ? nullptr : &*it;
}

// SetUp enters with a new role and keeps the frames of that entry, because the hero message and
// the robot's appearance are both read from them. Later changes go through gm().
class Looks : public WorldTest {
protected:
    void SetUp() override {
        logIn("dev01");
        roleId = create("青云子").first;
        entry = send(255, 5, Body().i32(roleId).str("corvel"));
    }
    Frames gm(const std::string& line) { return send(9, 1, Body().u8(7).u8(0).str(line)); }

    std::int32_t roleId = 0;
    Frames entry;
};

TEST_F(Looks, TheHeroEntersWithItsWingMountsCompanionsAndAuraOnFoot) {
    const auto* hero = find(entry, 0, 3);
    ASSERT_NE(hero, nullptr);
    const auto values = readHeroMessage(*hero);
    EXPECT_EQ(values.at("wingModelId"), devserver::kLookWing);
    EXPECT_EQ(values.at("mountModelId"), devserver::kLookMount);
    EXPECT_EQ(values.at("faqiModelId"), devserver::kLookFlyingMount);
    EXPECT_EQ(values.at("fabaoModelId"), devserver::kLookTreasure);
    // Integer division gives six neighbouring ids one model: 1012 to 1017 all lead to 12 / 6 +
    // 1000 = 1002.
    EXPECT_EQ((values.at("fabaoModelId") - 1000) / 6 + 1000, 1002) << "the treasure model the art has";
    EXPECT_EQ(values.at("jianqiaoModelId"), devserver::kLookSheath);
    EXPECT_EQ(values.at("zhanqiModelId"), devserver::kLookAura);
    // Only the riding bit is tested, so other status bits may be set.
    EXPECT_EQ(values.at("status") & (1 << ACTOR_STATE::esStateRide), 0) << "on foot";
}

TEST_F(Looks, TheRobotPlayerRidesWithItsWingTrailAuraAndCompanions) {
    const auto* robot = find(entry, 0, 4);
    ASSERT_NE(robot, nullptr);
    const RobotSeen s = readRobot(*robot);
    EXPECT_EQ(s.wing, devserver::kLookWing);
    EXPECT_EQ(s.mount, devserver::kLookRobotMount);
    EXPECT_EQ(s.flyingMount, 0);
    EXPECT_EQ(s.trail, devserver::kLookTrail);
    EXPECT_EQ(s.aura, devserver::kLookRobotAura);
    // The whole word is compared here, so the robot may have no state besides riding.
    EXPECT_EQ(s.state, 1u << ACTOR_STATE::esStateRide) << "riding";
    EXPECT_EQ(s.treasure, devserver::kLookTreasure);
    EXPECT_EQ(s.spirit, 0);
    EXPECT_EQ(s.sheath, devserver::kLookSheath);
}

TEST_F(Looks, EachGmLinePutsOneLookOnOrOff) {
    struct Case {
        const char* line;
        Row row;
    };
    // A look's number comes back unchanged in its property, but ride takes a mode that is turned
    // into a status bit: 1 sets riding, 2 flying, 0 clears the word. The lines run on one hero in
    // order, so "ride 2" also shows that the riding bit goes away.
    const Case cases[] = {
        {"@look wing 0", {"wingModelId", 0}},
        {"@look wing 1001", {"wingModelId", 1001}},
        {"@look mount 1002", {"mountModelId", 1002}},
        {"@look flyingmount 0", {"faqiModelId", 0}},
        {"@look treasure 1013", {"fabaoModelId", 1013}},
        {"@look sheath 0", {"jianqiaoModelId", 0}},
        {"@look spirit 5", {"lingqiId", 5}},
        {"@look aura 1012", {"zhanqiModelId", 1012}},
        {"@look ride 1", {"status", 1 << ACTOR_STATE::esStateRide}},
        {"@look ride 2", {"status", 1 << ACTOR_STATE::esStateFlying}},
        {"@look ride 0", {"status", 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Frames answer = gm(c.line);
        ASSERT_EQ(ids(answer), (std::vector<std::pair<int, int>>{{0, 7}}));
        // Comparing with a list of one row also proves that no other property is sent along.
        EXPECT_EQ(readPropertyList(answer[0]), std::vector<Row>{c.row});
    }
}

TEST_F(Looks, ATrailComesOnTheRobotWhereItStands) {
    // The trail belongs to the robot, so the answer is its whole appearance (0, 4) instead of a
    // hero property.
    const Frames answer = gm("@look trail 0");
    ASSERT_EQ(ids(answer), (std::vector<std::pair<int, int>>{{0, 4}}));
    EXPECT_EQ(readRobot(answer[0]).trail, 0);
    EXPECT_EQ(readRobot(answer[0]).wing, devserver::kLookWing) << "the other looks stay";
    // readRobot drops the position, so a second reader starts from the front and steps over the
    // id, the handle and one byte to reach the coordinates.
    Reader r(answer[0]);
    r.i32();
    r.u64();
    r.u8();
    const std::int32_t x = r.i32(), y = r.i32();
    // The message carries a start and a target; equal pairs mean that the robot does not walk off
    // when it appears again.
    EXPECT_EQ(r.i32(), x) << "it stands where it is";
    EXPECT_EQ(r.i32(), y);
}

TEST_F(Looks, ABadLineIsAnsweredInTheLogAlone) {
    // The last line is one above the largest signed 32-bit number, 2147483647. "ride 3" lies just
    // past the last mode, "hat" is no known look, and the rest lack a word, have one too many or
    // give no valid number.
    for (const char* line : {"@look", "@look wing", "@look wing x", "@look wing -1", "@look hat 3", "@look ride 3",
                             "@look wing 1 2", "@look wing 2147483648"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(gm(line).empty());
    }
}

}  // namespace
}  // namespace devservertest
