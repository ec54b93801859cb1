// Every registered window keeps the window rules with the development
// world's data in it, for a new hero at level 1 and for heroes grown to
// levels 55, 60 and 150 with what the world gives them there (money, a sect,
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
// the same size, each swept by a suite of its own: drawn through ES 2, and
// each window with its pages and helps, a whole level runs past the time a
// suite is given on a loaded machine. Each part signs a hero in and grows
// it: the fewer the parts, the fewer the sign-ins.
constexpr int kParts = 2;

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
        // Each window the hero meets opens and shows, or fails by name. A
        // window closed goes at the end of the frame: one frame closes it
        // (the next window's settling lets the client's answers come).
        wincheck::sweepWindows(names, [this] { settle(); }, at, {}, &drawn, [this] { frame(); });
    }
    void atLevel1(int part) {
        // The sign-in windows on the road in, once.
        if (part == 0) signInWhere = "1136x640 sign-in";
        ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("wincheck01p" + std::to_string(part)));
        checkPart("level 1", part);
    }
    // Level 55, where the features of the fifties have opened and the HUD's
    // rows have grown, and level 60.
    void atMidLevel(int level, int part) {
        ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("wincheck" + std::to_string(level) + "p" + std::to_string(part)));
        ASSERT_NO_FATAL_FAILURE(grow(level, {"@addmoney 2 20000", "@addmoney 3 5000", "@sect", "@wear"}));
        checkPart("level " + std::to_string(level), part);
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
class HeroAtLevel55 : public HeroLevels {};
class HeroAtLevel55Part2 : public HeroLevels {};
class HeroAtLevel60 : public HeroLevels {};
class HeroAtLevel60Part2 : public HeroLevels {};
class HeroAtLevel150 : public HeroLevels {};
class HeroAtLevel150Part2 : public HeroLevels {};

TEST_F(HeroAtLevel1, TheFirstPartOfTheWindowsKeepsTheRules) { atLevel1(0); }
TEST_F(HeroAtLevel1Part2, TheLastPartOfTheWindowsKeepsTheRules) { atLevel1(1); }
TEST_F(HeroAtLevel55, TheFirstPartOfTheWindowsKeepsTheRules) { atMidLevel(55, 0); }
TEST_F(HeroAtLevel55Part2, TheLastPartOfTheWindowsKeepsTheRules) { atMidLevel(55, 1); }
TEST_F(HeroAtLevel60, TheFirstPartOfTheWindowsKeepsTheRules) { atMidLevel(60, 0); }
TEST_F(HeroAtLevel60Part2, TheLastPartOfTheWindowsKeepsTheRules) { atMidLevel(60, 1); }
TEST_F(HeroAtLevel150, TheFirstPartOfTheWindowsKeepsTheRules) { atLevel150(0); }
TEST_F(HeroAtLevel150Part2, TheLastPartOfTheWindowsKeepsTheRules) { atLevel150(1); }

}  // namespace
