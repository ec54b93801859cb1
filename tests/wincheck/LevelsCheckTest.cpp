// Every registered window keeps the window rules with the development
// world's data in it, for a new hero at level 1 and for heroes grown to
// levels 60 and 150 with what the world gives them there (money, a sect,
// the children's and the ring's items): a window that reads well empty
// but overlaps or runs out of its cells once rows, names and figures fill
// it is found here. One suite a level, each signing in afresh.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "tests/wincheck/HeroWorld.h"
#include "tests/wincheck/WindowSweep.h"

namespace {

class HeroLevels : public wincheck::HeroWorld {
protected:
    void checkEveryWindow(const std::string& where) {
        const auto names = UIManager::instance().registeredNames();
        ASSERT_FALSE(names.empty());
        const int opened = wincheck::sweepWindows(names, [this] { settle(); }, where);
        EXPECT_GT(opened, static_cast<int>(names.size()) / 2) << "most windows open for " << where;
    }
};

class HeroAtLevel1 : public HeroLevels {};
class HeroAtLevel60 : public HeroLevels {};
class HeroAtLevel150 : public HeroLevels {};

TEST_F(HeroAtLevel1, EveryWindowKeepsTheRules) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("wincheck01"));
    checkEveryWindow("level 1");
}

TEST_F(HeroAtLevel60, EveryWindowKeepsTheRules) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("wincheck60"));
    ASSERT_NO_FATAL_FAILURE(grow(60, {"@addmoney 2 20000", "@addmoney 3 5000", "@sect"}));
    checkEveryWindow("level 60");
}

TEST_F(HeroAtLevel150, EveryWindowKeepsTheRules) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("wincheck150"));
    ASSERT_NO_FATAL_FAILURE(grow(150, {"@addmoney 2 2000000", "@addmoney 3 880000", "@sect 1", "@child items",
                                       "@marrygive", "@friends"}));
    checkEveryWindow("level 150");
}

}  // namespace
