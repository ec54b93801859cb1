// The hero's control: the lock with its 10 s release against the stop-control
// buffs, and the idle command queue with the attack button's switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/hero/HeroTest.h"

namespace herotest {
namespace {

using HeroControl = HeroTest;

// Removals below pass a newly built record with the same id and level, so a buff has to be found
// by its values, not by object identity.
BuffRecord buff(int id, int level = 1) {
    BuffRecord r;
    r.buffId = id;
    r.buffLV = level;
    r.endTime = 10000;
    return r;
}

TEST_F(HeroControl, AStunKeepsControlOffUntilTheLastStopControlBuffGoes) {
    auto h = heroFigure();
    h->setCanControl(false);
    run(6.0f);
    // Locking again at 6.0 s restarts the wait: the release is due at 16.0 s, not at 10.0 s. The
    // two runs below stop at 15.9 s and 16.1 s, either side of it.
    h->setCanControl(false);
    h->setBuff(buff(10));  // stop-move: stops control
    h->setBuff(buff(11));  // stun: stops control
    h->setBuff(buff(12));  // no stop-control status
    run(9.9f);
    EXPECT_FALSE(h->getCanControl());
    run(0.2f);
    // Checked apart from getCanControl(), which the buffs keep false whether or not the timed
    // release has happened.
    EXPECT_FALSE(h->control().isReleasePending()) << "released 10 s after the second lock";
    EXPECT_FALSE(h->getCanControl()) << "the buffs still hold it";

    h->removeBuff(buff(12));
    EXPECT_TRUE(h->getStopControlBuff()) << "a buff that stops nothing changes nothing";
    h->removeBuff(buff(10));
    EXPECT_FALSE(h->getCanControl()) << "one stop-control buff is left";
    // The timed lock is already gone here, so this last removal alone gives control back.
    h->removeBuff(buff(11));
    EXPECT_TRUE(h->getCanControl());
}

TEST_F(HeroControl, OneCommandRunsPerIdleStepAndNoneWhileTheAttackButtonIsHeld) {
    auto h = heroFigure();
    run(kFrame);
    ASSERT_TRUE(h->isIdle());
    std::vector<int> ran;
    // The index is captured by value because the commands run in later frames, after the loop has
    // ended.
    for (int i = 1; i <= 3; ++i) h->addCommandQueue([&ran, i] { ran.push_back(i); });

    // This switch is static, shared beyond this hero; the fixture turns it off before and after
    // each test.
    PlayerAvatar::setAutoNormalAttack(true);
    const float idleBefore = h->getActionManager().getIdleTime();
    run(0.5f);
    EXPECT_TRUE(ran.empty()) << "the held button casts instead";
    EXPECT_EQ(h->getActionManager().getIdleTime(), idleBefore) << "no idle time while it is held";

    PlayerAvatar::setAutoNormalAttack(false);
    run(kFrame);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    run(kFrame);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    run(kFrame);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(h->commands().count(), 0u);
    EXPECT_GT(h->getActionManager().getIdleTime(), 0.0f);
}

TEST_F(HeroControl, QueuedWalksRunOneAfterTheOtherEachAfterThePreviousEnded) {
    showMap();
    auto h = heroAt(400, 400);
    run(kFrame);
    std::vector<std::string> ended;
    const float targets[] = {464, 528, 592};
    for (const float x : targets) {
        h->addCommandQueue([h, x, &ended] {
            // The queued command only starts the walk; the arrival callback records its end.
            ActionCommond::move(h, x, 400, [x, &ended] { ended.push_back(std::to_string(static_cast<int>(x))); });
        });
    }
    forget();
    // Each walk of 64 px takes half a second at 128 px/s.
    run(0.4f);
    // At 0.4 s of the 0.5 s walk, one of three commands has been taken.
    EXPECT_EQ(h->commands().count(), 2u) << "the first walk keeps the hero busy";
    EXPECT_TRUE(ended.empty());
    // The three walks need 1.5 s of the 2.4 s in total, which leaves room for the idle steps
    // between them.
    run(2.0f);
    EXPECT_EQ(ended, (std::vector<std::string>{"464", "528", "592"}));
    // Each start equals the previous destination, so no walk cut another short.
    EXPECT_EQ(legs(), (std::vector<Leg>{{400, 400, 464, 400}, {464, 400, 528, 400}, {528, 400, 592, 400}}));
}

}  // namespace
}  // namespace herotest
