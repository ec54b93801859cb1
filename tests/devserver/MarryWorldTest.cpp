// The development world's marriage: candidates by friendliness, the choice,
// the accepted proposal and the married partner data with one status per
// banquet grade of the client's table, the ring's feeding and level-up
// through the bag, the transformations, a banquet and the couple trial.
#include <gtest/gtest.h>

#include "tests/devserver/DevWorldTestSupport.h"
#include "tools/devserver/DevCombat.h"
#include "tools/devserver/DevFriends.h"
#include "tools/devserver/DevItems.h"
#include "tools/devserver/DevMarry.h"

namespace devservertest {
namespace {

using Ids = std::vector<std::pair<int, int>>;
using devserver::DevMarry;

// GoogleTest builds a new fixture for each test, so the marriage, ring and trial start over every
// time. Within one test they carry over from one ask() to the next, which makes the order of the
// requests part of each test.
class MarryWorld : public ::testing::Test {
protected:
    // Sends one request through the marriage module and returns the frames it answers with. An
    // answer without frames still counts as handled, so ask(...).empty() in the tests means
    // "accepted, but nothing done"; a request the module does not take fails the expectation here.
    Frames ask(int sys, int sub, const Body& body = {}) {
        auto answer = marry.handle(native::Frame{0, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub),
                                                 body.bytes()},
                                   hero, friends, items, now);
        EXPECT_TRUE(answer) << sys << "/" << sub;
        return answer ? answer->frames : Frames{};
    }
    // The partner data: flag, partner id and name, friendliness and the statuses.
    struct Partner {
        int flag = 0;
        std::int32_t id = 0;
        std::string name;
        std::int32_t friendLy = 0;
        std::vector<int> statuses;
    };
    // Reads the fields in wire order. The bare reads skip fields that no test looks at, yet they
    // must stay, since dropping one shifts everything behind it. The statuses are whatever bytes
    // remain, so their number comes from the frame and can be checked against the grades.
    static Partner readPartner(const native::Frame& f) {
        EXPECT_EQ(ids({f}), (Ids{{148, 2}}));
        Reader r(f);
        Partner p;
        p.flag = r.u8();
        r.i32();
        p.id = r.i32();
        p.name = r.str();
        r.i32();
        r.i32();
        r.u16();
        r.i32();
        r.str();
        r.i32();
        r.i32();
        r.i32();
        p.friendLy = r.i32();
        while (!r.done()) p.statuses.push_back(r.u8());
        return p;
    }
    // The choice must come before the proposal, which names no partner itself. The frames are
    // dropped, but ask() still checks that both requests are handled.
    void marryLinWaner() {
        ask(148, 2, Body().i32(880003));
        ask(148, 3);
    }
    devserver::DevMarry marry;
    devserver::DevFriends friends;
    devserver::DevItems items;
    DevMarry::Hero hero{44, "云天河", 0, 0};
    // A fixed clock: the trial is entered at this time, and the kills pass offsets from it.
    std::uint32_t now = 5000;
};

// A cast (0, 56) whose one result leaves its target dead.
native::Frame killingCast() {
    // Every call names the same target, 9001, so the trial has to count dead results and not
    // distinct monsters for repeated casts to add up.
    Body b;
    b.i64(1).u16(0).u16(0).u16(101).u8(1).u16(0).u16(0).u8(0).u8(1);   // attacker, skill, one action
    b.u8(1).i64(9001).u16(0).u16(0).u8(1);                              // one target, one result
    b.u32(0).u32(500).u16(devserver::kResultDead).u32(0).u32(0);
    return testsupport::frame(0, 56, b.bytes());
}

struct Progress {
    int wave = 0, minionsLeft = 0, bossesLeft = 0;
};
// The monsters left are counted over the whole run, not per wave: 10 small ones at the start, 5
// when the second wave opens, 0 when only the boss remains.
Progress readProgress(const native::Frame& f) {
    EXPECT_EQ(ids({f}), (Ids{{20, 81}}));
    Reader r(f);
    r.i32();
    r.u8();
    EXPECT_EQ(r.u8(), 3) << "three waves";
    Progress p;
    p.wave = r.u8();
    EXPECT_EQ(r.i32(), 10) << "small monsters in all";
    p.minionsLeft = r.i32();
    p.bossesLeft = r.i32();
    return p;
}

TEST_F(MarryWorld, CandidatesAreTheFriendsOverTheThreshold) {
    const auto out = ask(148, 1);
    ASSERT_EQ(ids(out), (Ids{{148, 1}}));
    Reader r(out[0]);
    ASSERT_EQ(r.u8(), 2) << "叶知秋 (300) and 林婉儿 (1300); 苏清寒 has 0";
    EXPECT_EQ(r.i32(), 880002);
    EXPECT_EQ(r.str(), "叶知秋");
}

TEST_F(MarryWorld, AChoiceAndAProposalMarryTheCouple) {
    // The flag follows the state: 2 after the choice, 1 once married, 0 after the divorce.
    auto chosen = readPartner(ask(148, 2, Body().i32(880003)).at(0));
    EXPECT_EQ(chosen.flag, 2);
    EXPECT_EQ(chosen.name, "林婉儿");
    EXPECT_EQ(chosen.statuses.size(), 4u) << "one per banquet grade of the table";
    const auto out = ask(148, 3);
    // The order matters below, where the frames are picked by index; ASSERT stops the test before
    // a missing one is read.
    ASSERT_EQ(ids(out), (Ids{{148, 4}, {148, 2}, {148, 9}, {148, 10}}));
    EXPECT_EQ(Reader(out[0]).u8(), 1);
    const auto married = readPartner(out[1]);
    EXPECT_EQ(married.flag, 1);
    EXPECT_EQ(married.friendLy, 1300);
    Reader ring(out[3]);
    EXPECT_EQ(ring.i32(), 1);
    EXPECT_EQ(ring.i32(), 1);
    for (int i = 0; i < 4; ++i) ring.i32();
    int transformations = 0;
    // The ring frame carries no count that is used here; the transformations are the i32 values
    // left up to its end.
    while (!ring.done()) {
        ring.i32();
        ++transformations;
    }
    EXPECT_EQ(transformations, 3);
    EXPECT_EQ(readPartner(ask(148, 8).at(0)).flag, 0) << "divorce";
}

TEST_F(MarryWorld, FeedingTakesTheMaterialAndFillsTheEmptiestOrb) {
    EXPECT_TRUE(ask(148, 12).empty()) << "not married";
    marryLinWaner();
    EXPECT_TRUE(ask(148, 12).empty()) << "no material";
    ASSERT_TRUE(marry.gm("@marrygive", hero, friends, items));
    // Equal orbs are filled from the lowest number: with all three empty the feedings go to 1, 2
    // and 3, then all are level again and 1 is next.
    for (int orb : {1, 2, 3, 1}) {
        const auto out = ask(148, 12);
        ASSERT_GE(out.size(), 3u);
        // Counted from the end, so the test does not depend on how many frames come ahead of the
        // feeding answer.
        EXPECT_EQ(ids({out[out.size() - 2]}), (Ids{{148, 12}}));
        EXPECT_EQ(Reader(out[out.size() - 2]).u8(), orb);
    }
    // Four feedings above and five here give each orb three, worth 3 apiece. Full orbs alone leave
    // the level at 1; it takes the tenth request to raise it.
    for (int i = 0; i < 5; ++i) ask(148, 12);  // nine feedings fill the three orbs of level 1 (9 each)
    EXPECT_EQ(marry.ringLevel(), 1);
    const auto up = ask(148, 12);
    ASSERT_FALSE(up.empty());
    EXPECT_EQ(marry.ringLevel(), 2) << "full orbs: the level-up material raises the ring";
    // The first byte picks the transformation, the second the action: 0 activates, 1 switches to
    // it. Number 9 is not among the three and gets no frames.
    const auto activated = ask(148, 14, Body().u8(1).u8(0));
    ASSERT_FALSE(activated.empty());
    EXPECT_EQ(ids({activated.back()}), (Ids{{148, 10}}));
    EXPECT_TRUE(ask(148, 14, Body().u8(1).u8(0)).empty()) << "active already";
    EXPECT_FALSE(ask(148, 14, Body().u8(1).u8(1)).empty()) << "switch";
    EXPECT_TRUE(ask(148, 14, Body().u8(9).u8(1)).empty());
}

TEST_F(MarryWorld, ABanquetIsAgreedAndAnnouncedAndTheTrialHasTwoOpenDifficulties) {
    EXPECT_TRUE(ask(148, 5, Body().u8(2)).empty()) << "no partner";
    marryLinWaner();
    const auto out = ask(148, 15, Body().u8(2));
    ASSERT_EQ(ids(out), (Ids{{148, 7}, {148, 6}, {148, 2}}));
    Reader notice(out[1]);
    EXPECT_EQ(notice.str(), "云天河");
    EXPECT_EQ(notice.str(), "林婉儿");
    EXPECT_EQ(notice.u32(), DevMarry::kBanquetHandle);
    // Grade 2 is the second entry, so only index 1 changes to 1.
    EXPECT_EQ(readPartner(out[2]).statuses, (std::vector<int>{0, 1, 0, 0}));
    // The handle from the notice is what the client sends back to enter.
    const auto entered = ask(172, 142, Body().u32(DevMarry::kBanquetHandle));
    ASSERT_EQ(ids(entered), (Ids{{0, 13}, {172, 142}})) << "into the banquet dungeon, then its data";
    EXPECT_TRUE(marry.inBanquet());
    Reader feast(entered.at(1));
    EXPECT_EQ(feast.u16(), 0);
    EXPECT_EQ(feast.u16(), 8);
    Reader trial(ask(20, 76).at(0));
    EXPECT_EQ(trial.u8(), 1);
    ASSERT_EQ(trial.i32(), 4);
    int open = 0;
    for (int d = 1; d <= 4; ++d) {
        EXPECT_EQ(trial.u8(), d);
        // Adding up the flags counts the open difficulties, as each is 0 or 1.
        open += trial.u8();
        trial.u8();
        trial.u8();
    }
    EXPECT_EQ(open, 2);
    EXPECT_EQ(ids(ask(148, 6, Body().u8(3).u8(1))), (Ids{{148, 6}, {148, 2}})) << "the hero agrees to a banquet";
    EXPECT_TRUE(ask(148, 16, Body().u8(3).u8(0)).empty()) << "a refusal holds none";
    const auto joined = ask(20, 77, Body().i32(880002));
    ASSERT_EQ(ids(joined), (Ids{{20, 78}}));
    EXPECT_EQ(ids(ask(20, 80)), (Ids{{20, 80}}));
}

TEST_F(MarryWorld, TheTrialRunsThreeWavesOfKillsAndTheTimeGivesTheStars) {
    // Tried before entering, because a hero already inside is turned away whatever the difficulty.
    EXPECT_TRUE(ask(172, 100, Body().i32(64).i8(3)).empty()) << "difficulty 3 is closed";
    EXPECT_TRUE(ask(20, 81).empty()) << "no progress outside";
    const auto in = ask(172, 100, Body().i32(64).i8(1));
    ASSERT_EQ(ids(in), (Ids{{0, 13}, {20, 81}}));
    auto p = readProgress(in[1]);
    EXPECT_EQ(p.wave, 1);
    EXPECT_EQ(p.minionsLeft, 10);
    EXPECT_EQ(p.bossesLeft, 1);
    EXPECT_TRUE(ask(172, 100, Body().i32(64).i8(1)).empty()) << "already inside";

    std::vector<native::Frame> last;
    // Only the fifth answer is kept. The first two waves take five kills each, the third just the
    // boss.
    for (int k = 0; k < 5; ++k) last = marry.trialKills({killingCast()}, now + 10);
    p = readProgress(last.at(0));
    EXPECT_EQ(p.wave, 2) << "the fifth kill opens the second wave";
    EXPECT_EQ(p.minionsLeft, 5);
    for (int k = 0; k < 5; ++k) last = marry.trialKills({killingCast()}, now + 20);
    p = readProgress(last.at(0));
    EXPECT_EQ(p.wave, 3);
    EXPECT_EQ(p.minionsLeft, 0);
    EXPECT_EQ(p.bossesLeft, 1);
    // The run began at now, so this kill ends it after 400 s; the last progress comes before the
    // result.
    last = marry.trialKills({killingCast()}, now + 400);
    ASSERT_EQ(ids(last), (Ids{{20, 81}, {20, 82}}));
    EXPECT_EQ(readProgress(last[0]).bossesLeft, 0);
    Reader won(last[1]);
    EXPECT_EQ(won.u8(), 1);
    EXPECT_EQ(won.u8(), 2) << "400 s is within the two-star 480 s, past the three-star 360 s";
    EXPECT_TRUE(marry.trialKills({killingCast()}, now + 401).empty()) << "the run is over";
    EXPECT_EQ(marry.gm("@trialwin", hero, friends, items)->frames.size(), 0u) << "over: nothing to win";

    const auto out = ask(26, 33);
    ASSERT_EQ(ids(out), (Ids{{0, 13}}));
    EXPECT_FALSE(marry.inTrial());
    // Calls handle() directly, since ask() would report the missing answer as a failure.
    EXPECT_FALSE(marry.handle(testsupport::frame(26, 33), hero, friends, items, now)) << "outside: another module's";

    // Having left, the hero may enter again; this run is ended as lost, which sends 20/83 in place
    // of the 20/82 of a win.
    ask(172, 100, Body().i32(64).i8(2));
    EXPECT_EQ(ids(marry.gm("@triallose", hero, friends, items)->frames), (Ids{{20, 83}}));
}

}  // namespace
}  // namespace devservertest
