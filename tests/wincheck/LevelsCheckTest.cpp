// Every registered window keeps the window rules with the development
// world's data in it, for a new hero at level 1 and for heroes grown to
// levels 60 and 150 with what the world gives them there (money, a sect,
// the children's and the ring's items, a whole set of equipment worn): a
// window that reads well empty but overlaps or runs out of its cells once
// rows, names, figures and worn pieces fill it is found here. Each suite
// signs in afresh.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "tests/wincheck/HeroWorld.h"
#include "tests/wincheck/WindowSweep.h"

namespace {

// The registered windows (in their order) fall into kParts parts of about
// the same size, each swept by a suite of its own: drawn through ES 2 a
// whole level runs past the time a suite is given.
constexpr int kParts = 4;

class HeroLevels : public wincheck::HeroWorld {
protected:
    void checkPart(const std::string& where, int part) {
        const auto all = UIManager::instance().registeredNames();
        ASSERT_FALSE(all.empty());
        std::vector<std::string> names;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (static_cast<int>(i * kParts / all.size()) == part) names.push_back(all[i]);
        }
        const std::string at = where + " (part " + std::to_string(part + 1) + " of " + std::to_string(kParts) + ")";
        // Each window the hero meets opens and shows, or fails by name.
        wincheck::sweepWindows(
            names, [this] { settle(); }, at, {}, &drawn);
    }
    void atLevel1(int part) {
        // The sign-in windows on the road in, once.
        if (part == 0) signInWhere = "1136x640 sign-in";
        ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("wincheck01p" + std::to_string(part)));
        checkPart("level 1", part);
    }
    void atLevel60(int part) {
        ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("wincheck60p" + std::to_string(part)));
        ASSERT_NO_FATAL_FAILURE(grow(60, {"@addmoney 2 20000", "@addmoney 3 5000", "@sect", "@wear"}));
        checkPart("level 60", part);
    }
    void atLevel150(int part) {
        ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("wincheck150p" + std::to_string(part)));
        ASSERT_NO_FATAL_FAILURE(grow(150, {"@addmoney 2 2000000", "@addmoney 3 880000", "@sect 1", "@child items",
                                           "@marrygive", "@friends", "@wear"}));
        checkPart("level 150", part);
    }
};

class HeroAtLevel1 : public HeroLevels {};
class HeroAtLevel1Part2 : public HeroLevels {};
class HeroAtLevel1Part3 : public HeroLevels {};
class HeroAtLevel1Part4 : public HeroLevels {};
class HeroAtLevel60 : public HeroLevels {};
class HeroAtLevel60Part2 : public HeroLevels {};
class HeroAtLevel60Part3 : public HeroLevels {};
class HeroAtLevel60Part4 : public HeroLevels {};
class HeroAtLevel150 : public HeroLevels {};
class HeroAtLevel150Part2 : public HeroLevels {};
class HeroAtLevel150Part3 : public HeroLevels {};
class HeroAtLevel150Part4 : public HeroLevels {};

TEST_F(HeroAtLevel1, TheFirstPartOfTheWindowsKeepsTheRules) { atLevel1(0); }
TEST_F(HeroAtLevel1Part2, TheSecondPartOfTheWindowsKeepsTheRules) { atLevel1(1); }
TEST_F(HeroAtLevel1Part3, TheThirdPartOfTheWindowsKeepsTheRules) { atLevel1(2); }
TEST_F(HeroAtLevel1Part4, TheLastPartOfTheWindowsKeepsTheRules) { atLevel1(3); }
TEST_F(HeroAtLevel60, TheFirstPartOfTheWindowsKeepsTheRules) { atLevel60(0); }
TEST_F(HeroAtLevel60Part2, TheSecondPartOfTheWindowsKeepsTheRules) { atLevel60(1); }
TEST_F(HeroAtLevel60Part3, TheThirdPartOfTheWindowsKeepsTheRules) { atLevel60(2); }
TEST_F(HeroAtLevel60Part4, TheLastPartOfTheWindowsKeepsTheRules) { atLevel60(3); }
TEST_F(HeroAtLevel150, TheFirstPartOfTheWindowsKeepsTheRules) { atLevel150(0); }
TEST_F(HeroAtLevel150Part2, TheSecondPartOfTheWindowsKeepsTheRules) { atLevel150(1); }
TEST_F(HeroAtLevel150Part3, TheThirdPartOfTheWindowsKeepsTheRules) { atLevel150(2); }
TEST_F(HeroAtLevel150Part4, TheLastPartOfTheWindowsKeepsTheRules) { atLevel150(3); }

}  // namespace
