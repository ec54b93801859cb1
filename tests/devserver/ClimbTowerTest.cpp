// The development world's climb tower: the player data (48, 5), the entry
// to the next floor only, the win a few seconds later, the next floor, the
// sweep once a day with flag 4, the ranking with the hero among the rivals
// and the leave (26, 33) back to the village.
#include <gtest/gtest.h>

#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevClimbTower.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;
using devserver::DevClimbTower;

// Builds a message of the tower's own system, 48. The leave and the wheel belong to other systems,
// so the tests write those frames out in place.
native::Frame request(int sub, Bytes body = {}) {
    return native::Frame{0, 48, static_cast<std::uint8_t>(sub), std::move(body)};
}

struct Data {
    int reached = 0, swept = 0, sweepable = 0, left = 0, best = 0;
    std::string bestName;
};

// Reads the player data in wire order. The 16-bit fields are read unsigned and cast to signed, so
// 0xFFFF would come out as -1. The final check fails if bytes are left over, which catches a field
// added on one side only.
Data readData(const native::Frame& f) {
    EXPECT_EQ(ids({f}), (Ids{{48, 5}}));
    Reader r(f);
    Data d;
    d.reached = static_cast<std::int16_t>(r.u16());
    d.swept = static_cast<std::int16_t>(r.u16());
    r.u8();
    d.sweepable = static_cast<std::int16_t>(r.u16());
    d.left = static_cast<std::int16_t>(r.u16());
    d.best = r.i32();
    d.bestName = r.str();
    EXPECT_TRUE(r.done());
    return d;
}

// Returns the flag and the floor it belongs to. In these tests the flag is 1 for a win, 2 for a
// loss and 4 for a sweep.
std::pair<int, int> readResult(const native::Frame& f) {
    EXPECT_EQ(ids({f}), (Ids{{48, 9}}));
    Reader r(f);
    const int flag = r.i8();
    const int floor = r.i32();
    EXPECT_TRUE(r.done());
    return {flag, floor};
}

TEST(DevClimbTowerTest, TheNextFloorIsEnteredAndWonAFewSecondsLater) {
    DevClimbTower tower;
    auto refused = tower.onRequest(request(6, Body().i32(2).bytes()), 0, "林月如");
    ASSERT_TRUE(refused);
    // A refused floor gets an answer without frames. The request still counts as the tower's,
    // unlike one that returns no answer.
    EXPECT_TRUE(refused->frames.empty()) << "floor 2 before floor 1";
    auto entry = tower.onRequest(request(6, Body().i32(1).bytes()), 1000, "林月如");
    ASSERT_TRUE(entry && entry->placeAt);
    // The scene entry comes first and the floor after it.
    ASSERT_EQ(ids(entry->frames), (Ids{{0, 13}, {48, 6}}));
    Reader scene(entry->frames[0]);
    EXPECT_EQ(scene.u16(), DevClimbTower::kClimbFuben);
    Reader floor(entry->frames[1]);
    EXPECT_EQ(floor.u16(), 1);
    EXPECT_EQ(floor.i32(), static_cast<std::int32_t>(DevClimbTower::kFloorSeconds));
    // The win is due exactly kWinAfterMs after the entry at 1000. One millisecond earlier the tick
    // must stay silent.
    EXPECT_TRUE(tower.tick(1000 + DevClimbTower::kWinAfterMs - 1).empty());
    const auto won = tower.tick(1000 + DevClimbTower::kWinAfterMs);
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(readResult(won[0]), (std::pair{1, 1}));
    EXPECT_EQ(tower.reached(), 1);
    // The win has been reported once, so a much later tick on the same floor brings nothing.
    EXPECT_TRUE(tower.tick(99999).empty()) << "one result a floor";

    // Going on to the next floor keeps the hero in the tower's scene, so this time no scene entry
    // is sent.
    auto next = tower.onRequest(request(7), 5000, "林月如");
    ASSERT_TRUE(next);
    EXPECT_EQ(ids(next->frames), (Ids{{48, 6}}));
    EXPECT_EQ(tower.floor(), 2);
    auto lost = tower.gm("@climblose", 5500);
    ASSERT_TRUE(lost);
    ASSERT_EQ(lost->frames.size(), 1u);
    EXPECT_EQ(readResult(lost->frames[0]), (std::pair{2, 2}));
    // The loss on floor 2 leaves the highest floor won at 1.
    EXPECT_EQ(tower.reached(), 1);
    // The client asks for the time when the floor's scene has loaded, which may be after a quick
    // loss: a decided floor tells none, so the client does not take the hero for climbing again.
    auto late = tower.onRequest(request(18), 5600, "林月如");
    ASSERT_TRUE(late);
    EXPECT_TRUE(late->frames.empty());

    auto leave = tower.onRequest(native::Frame{0, 26, 33, {}}, 6000, "林月如");
    ASSERT_TRUE(leave && leave->placeAt);
    EXPECT_EQ(ids(leave->frames), (Ids{{0, 13}}));
    EXPECT_FALSE(tower.inside());
    // The first leave took the hero out, so the same message now returns no answer and is free for
    // another part of the world.
    EXPECT_FALSE(tower.onRequest(native::Frame{0, 26, 33, {}}, 6000, "林月如")) << "outside it is not the tower's";
}

TEST(DevClimbTowerTest, TheSweepComesOnceADayWithFlagFour) {
    DevClimbTower tower;
    auto none = tower.onRequest(request(15), 0, "");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->frames.empty()) << "nothing reached";
    // The command sets the reached floor directly, which saves winning two floors first.
    ASSERT_TRUE(tower.gm("@climbfloor 2", 0));
    const Data before = readData(tower.onRequest(request(5), 0, "")->frames.at(0));
    EXPECT_EQ(before.reached, 2);
    EXPECT_EQ(before.sweepable, 2);
    EXPECT_EQ(before.left, 1);
    auto sweep = tower.onRequest(request(15), 0, "");
    ASSERT_TRUE(sweep);
    // The sweep sends its result and then fresh player data, so the client sees the used-up sweep
    // at once.
    ASSERT_EQ(ids(sweep->frames), (Ids{{48, 9}, {48, 5}}));
    EXPECT_EQ(readResult(sweep->frames[0]), (std::pair{4, 2}));
    // The sweep moves both floors over: swept goes from none to 2, sweepable from 2 to 0, and the
    // day's one sweep is spent.
    const Data after = readData(sweep->frames[1]);
    EXPECT_EQ(after.swept, 2);
    EXPECT_EQ(after.sweepable, 0);
    EXPECT_EQ(after.left, 0);
    EXPECT_TRUE(tower.onRequest(request(15), 0, "")->frames.empty()) << "once a day";
}

TEST(DevClimbTowerTest, TheRankingAndTheBestClimberTakeTheHeroByHisFloor) {
    DevClimbTower tower;
    ASSERT_TRUE(tower.gm("@climbfloor 7", 0));
    const Data d = readData(tower.onRequest(request(5), 0, "林月如")->frames.at(0));
    // Floor 7 puts the hero ahead of the rivals, so the best climber carries his floor and the
    // name given with the request.
    EXPECT_EQ(d.best, 7);
    EXPECT_EQ(d.bestName, "林月如");
    const auto rank = tower.onRequest(request(12), 0, "林月如");
    ASSERT_TRUE(rank && rank->frames.size() == 1u);
    Reader r(rank->frames[0]);
    // The list opens with its row count, 6. The first row gives the name, one int that is passed
    // over, and then the floor.
    ASSERT_EQ(r.i32(), 6);
    EXPECT_EQ(r.str(), "林月如");
    r.i32();
    EXPECT_EQ(r.i32(), 7);
    // The double negative means that the log text has to contain "takes": floor 13 is answered
    // with a message and not with silence.
    EXPECT_FALSE(tower.gm("@climbfloor 13", 0)->log.find("takes") == std::string::npos);
}

TEST(DevClimbTowerTest, TheWheelAnswersWhatThePopUpAsks) {
    DevClimbTower tower;
    ASSERT_TRUE(tower.gm("@climbfloor 4", 0));
    // The wheel is system 35, yet the same tower object answers it.
    const auto data = tower.onRequest(native::Frame{0, 35, 1, {}}, 0, "");
    ASSERT_TRUE(data && data->frames.size() == 1u);
    Reader r(data->frames[0]);
    EXPECT_EQ(r.u16(), 1);
    EXPECT_EQ(r.i32(), 0);
    // This is the floor set by the command above.
    EXPECT_EQ(r.u16(), 4);
    EXPECT_EQ(r.u8(), 0);
    EXPECT_TRUE(r.done());
    const auto raised = tower.onRequest(native::Frame{0, 35, 2, {}}, 0, "");
    ASSERT_TRUE(raised && raised->frames.size() == 1u);
    Reader level(raised->frames[0]);
    // The level stood at 1 in the data and is 2 after one request to raise it.
    EXPECT_EQ(level.u16(), 2);
}

}  // namespace
}  // namespace devservertest
