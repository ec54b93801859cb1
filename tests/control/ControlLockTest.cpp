// The hero's control lock: taken by an operation, given back by its end or,
// when that end never comes, by itself 10 s after the latest lock.
#include <gtest/gtest.h>

#include "tests/actor/ActorTest.h"

namespace actortest {
namespace {

using ControlLock = ActorTest;

TEST_F(ControlLock, EachLockRestartsTheTenSecondRelease) {
    auto h = heroFigure();
    h->setCanControl(false);
    run(6.0f);
    h->setCanControl(false);
    run(9.9f);
    EXPECT_FALSE(h->getCanControl()) << "16 s after the first lock, 10 s not yet after the second";
    run(0.2f);
    EXPECT_TRUE(h->getCanControl());
    EXPECT_FALSE(h->control().isReleasePending());
}

TEST_F(ControlLock, GivingControlBackEndsTheRelease) {
    auto h = heroFigure();
    h->setCanControl(false);
    h->setCanControl(true);
    EXPECT_FALSE(h->control().isReleasePending());
    h->cancelResumeControlCB();
    EXPECT_TRUE(h->getCanControl());

    // A release still pending runs at once.
    h->setCanControl(false);
    h->cancelResumeControlCB();
    EXPECT_TRUE(h->getCanControl());
    EXPECT_FALSE(h->control().isReleasePending());
}

TEST_F(ControlLock, AfterTheHeroIsDestroyedALockStaysUntilGivenBack) {
    auto h = heroFigure();
    h->setCanControl(false);
    registry().destroy_entity(kHeroHandle);
    EXPECT_FALSE(h->control().isReleasePending());
    run(11.0f);
    EXPECT_FALSE(h->getCanControl());
    h->setCanControl(true);
    EXPECT_TRUE(h->getCanControl());
}

}  // namespace
}  // namespace actortest
