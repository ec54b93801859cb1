/*
 * Exercises deliberate extra references on shared objects: safe_retain takes one, safe_release
 * gives one back, and safe_retain_check reports what is still held. The held references outlast a
 * single test, so a test that retains must release again, or the zero counts expected by others in
 * the same process would fail. Use counts and weak pointers show the effect from outside.
 */
#include <gtest/gtest.h>

#include <memory>

#include "LogLines.h"
#include "common/DebugRefs.h"

namespace {

TEST(DebugRefs, RetainKeepsTheObjectAliveUntilItsRelease) {
    auto object = std::make_shared<int>(7);
    std::weak_ptr<int> watch = object;
    EXPECT_TRUE(safe_retain(object, "kept by the test"));
    object.reset();
    EXPECT_FALSE(watch.expired());
    // The pointer from lock() is a temporary that dies at the end of this statement, so the object
    // is already gone on the next line.
    EXPECT_TRUE(safe_release(watch.lock()));
    EXPECT_TRUE(watch.expired());
}

TEST(DebugRefs, EachRetainNeedsItsOwnRelease) {
    auto object = std::make_shared<int>(1);
    std::weak_ptr<int> watch = object;
    safe_retain(object);
    safe_retain(object);
    // One local pointer plus two retains of the same object.
    EXPECT_EQ(object.use_count(), 3);
    EXPECT_TRUE(safe_release(object));
    EXPECT_EQ(object.use_count(), 2);
    EXPECT_TRUE(safe_release(object));
    EXPECT_EQ(object.use_count(), 1);
}

TEST(DebugRefs, StrayReleaseIsLoggedAndDropsNoReference) {
    testlog::LogLines log;
    auto object = std::make_shared<int>(1);
    auto other = object;
    EXPECT_FALSE(safe_release(object));
    EXPECT_EQ(object.use_count(), 2);
    EXPECT_TRUE(log.contains("safe_release of an object that safe_retain does not hold"));

    EXPECT_FALSE(safe_release(nullptr));
    EXPECT_FALSE(safe_release(std::shared_ptr<int>()));
}

TEST(DebugRefs, RetainOfNothingIsLoggedAndTakesNothing) {
    testlog::LogLines log;
    EXPECT_FALSE(safe_retain(std::shared_ptr<int>()));
    EXPECT_TRUE(log.contains("[ERROR] safe_retain of nothing"));
    testlog::LogLines check;
    // A zero count shows that the failed retain left no entry behind.
    EXPECT_EQ(safe_retain_check(), 0u);
}

TEST(DebugRefs, CheckReportsEveryReferenceStillHeldWithWhereItWasTaken) {
    auto object = std::make_shared<int>(3);
    {
        testlog::LogLines clean;
        EXPECT_EQ(safe_retain_check(), 0u);
        // The whole list is compared, so with nothing held the check may write its heading and no
        // other line.
        EXPECT_EQ(clean.lines(), (std::vector<testlog::Line>{{"[LOG] _debug_retain_check:", native::kLogGreen}}));
    }
    safe_retain(object, "sprite of the loading window");
    testlog::LogLines log;
    EXPECT_EQ(safe_retain_check(), 1u);
    // The caller passes just a label, so the file name has to come from the call location recorded
    // at the retain.
    EXPECT_TRUE(log.contains("DebugRefsTest.cpp"));
    EXPECT_TRUE(log.contains("sprite of the loading window"));
    EXPECT_TRUE(log.contains("Ref leaks!"));
    EXPECT_TRUE(log.contains("1 reference(s)"));
    safe_release(object);
}

}  // namespace
