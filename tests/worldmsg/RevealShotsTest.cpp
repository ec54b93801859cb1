// The mount's feature preview "systemStartWin" drawn by the desktop backend
// over the game's world: its title "坐骑开启" and flavour line in their
// colours, the fight value and the three reward slots, 85 apart; and the
// mount's reveal with its name and countdown button. The screenshots go into
// revealshots/ of the build folder and are read back.
// Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/systemopen/SystemOpenDialog.h"
#include "gamecore/systems/systemtrailer/SystemStartWin.h"
#include "gamecore/systems/systemtrailer/systemstart.h"
#include "tests/support/SceneMaps.h"
#include "tests/support/ShotWindow.h"
#include "tests/support/ShotWorldTest.h"

namespace {

using namespace engine;

// The title's gold (255,233,168) and the flavour line's cream (246,244,204).
constexpr Color3B kGold{255, 233, 168};
constexpr Color3B kCream{246, 244, 204};
// The fight value's yellow (255,211,78).
constexpr Color3B kYellow{255, 211, 78};

class RevealShots : public testsupport::ShotWorldTest {
protected:
    RevealShots() : ShotWorldTest("revealshots", "reveal screenshots") {}
    void SetUp() override {
        ShotWorldTest::SetUp();
        if (IsSkipped()) return;
        testsupport::showMap(testsupport::plainMap(40, 25));
    }
};

TEST_F(RevealShots, TheMountPreviewShowsItsTitleLineFightValueAndThreeRewards) {
    UIManager::instance().showWindow(SystemStartWin::kWindowName);
    auto win =
        std::dynamic_pointer_cast<SystemStartWin>(UIManager::instance().find_window(SystemStartWin::kWindowName));
    ASSERT_NE(win, nullptr);
    win->showStartCharge(6, "坐骑");
    const RgbaImage img = window.shoot("mount_preview", 20);
    ASSERT_EQ(img.width, 1136);
    ASSERT_EQ(img.height, 640);

    EXPECT_EQ(win->titleText()->getString(), "坐骑开启");
    testsupport::expectTextShows(window, img, win->titleText(), "坐骑开启");
    testsupport::expectInkColour(window, img, *win->titleText(), kGold, "the title");
    EXPECT_EQ(win->saidText()->getString(), "坐骑傍身，生死相随。");
    testsupport::expectTextShows(window, img, win->saidText(), "坐骑傍身，生死相随。");
    testsupport::expectInkColour(window, img, *win->saidText(), kCream, "the flavour line");
    EXPECT_EQ(win->fightText()->getString(), "1000");
    testsupport::expectTextShows(window, img, win->fightText(), "1000");
    testsupport::expectInkColour(window, img, *win->fightText(), kYellow, "the fight value");

    const auto& slots = win->rewardSlots();
    ASSERT_EQ(slots.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto box = slots[i]->view->getWorldBoundingBox();
        EXPECT_NEAR(box.getMinX() - slots[0]->view->getWorldBoundingBox().getMinX(), 85.0f * static_cast<float>(i), 0.5f);
        EXPECT_FLOAT_EQ(box.size.width, 82.0f);
    }
    // The counts of the rewards above one: 10 bound gold, 3 and 2 items.
    for (std::size_t i = 0; i < 3; ++i) {
        auto count = std::dynamic_pointer_cast<Text>(slots[i]->view->getChildByName("count"));
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->getString(), (std::array<const char*, 3>{"10", "3", "2"})[i]);
        testsupport::expectTextShows(window, img, count, count->getString(), 5);
    }
}

TEST_F(RevealShots, TheMountRevealShowsItsNameAndCountdownOverEverything) {
    SystemOpenDialog::clear();
    SystemOpenDialog::create(6);
    const RgbaImage img = window.shoot("mount_reveal", 40);  // past the 0.5 s wait
    auto reveals = SystemOpenDialog::openReveals();
    ASSERT_EQ(reveals.size(), 1u);
    ASSERT_TRUE(reveals[0]->isShown());
    EXPECT_EQ(reveals[0]->nameText()->getString(), "1阶坐骑");
    testsupport::expectTextShows(window, img, reveals[0]->nameText(), "1阶坐骑");
    testsupport::expectInkColour(window, img, *reveals[0]->nameText(), kGold, "the line's name");
    EXPECT_EQ(reveals[0]->button()->getTitleText(), "领取(10)");
    testsupport::expectCaptionShows(window, img, *reveals[0]->button(), "领取(10)");
    SystemOpenDialog::clear();
}

// Every feature's preview keeps its flavour line inside the window's body,
// clear of the picture on its left and of the rewards below it, and readable.
TEST_F(RevealShots, EveryPreviewsFlavourLineStaysInItsPlace) {
    UIManager::instance().showWindow(SystemStartWin::kWindowName);
    auto win =
        std::dynamic_pointer_cast<SystemStartWin>(UIManager::instance().find_window(SystemStartWin::kWindowName));
    ASSERT_NE(win, nullptr);
    auto body = win->seekWidgetByName("Panel_bg");
    ASSERT_NE(body, nullptr);
    for (const int sysID : systemstart::systemReward) {
        if (sysID == 0) continue;
        SCOPED_TRACE("feature " + std::to_string(sysID));
        win->showStartCharge(sysID, "功能");
        const RgbaImage img = window.shoot("preview_" + std::to_string(sysID), 10);
        const auto said = win->saidText();
        ASSERT_FALSE(said->getString().empty());
        testsupport::expectTextShows(window, img, said, said->getString());
        const Rect line = said->getWorldBoundingBox();
        const Rect inside = body->getWorldBoundingBox();
        EXPECT_TRUE(inside.containsPoint(line.origin) && inside.containsPoint({line.getMaxX(), line.getMaxY()}))
            << said->getString() << " runs out of the body";
        EXPECT_FALSE(line.intersectsRect(win->panelAnimal()->getWorldBoundingBox()))
            << said->getString() << " runs over the picture";
        for (const auto& slot : win->rewardSlots()) {
            EXPECT_FALSE(line.intersectsRect(slot->view->getWorldBoundingBox()))
                << said->getString() << " runs over a reward";
        }
    }
}

// The reveal of every line: its look plays the line's animation, and the
// look leaves the line's name and the countdown button readable.
TEST_F(RevealShots, EveryLinesRevealShowsItsLookAboveItsNameAndButton) {
    for (const int sysID : {6, 7, 8, 9, 10, 11, 12}) {
        SCOPED_TRACE("feature " + std::to_string(sysID));
        SystemOpenDialog::clear();
        SystemOpenDialog::create(sysID);
        const RgbaImage img = window.shoot("reveal_" + std::to_string(sysID), 40);
        auto reveals = SystemOpenDialog::openReveals();
        ASSERT_EQ(reveals.size(), 1u);
        ASSERT_TRUE(reveals[0]->isShown());
        EXPECT_TRUE(reveals[0]->hasModel());
        const SystemOpenDialog::Line* line = SystemOpenDialog::lineOf(sysID);
        ASSERT_NE(line, nullptr);
        const auto layout = resourceHelper::loadCSB(reveals[0]->modelFile(), true);
        ASSERT_NE(layout.getTimeline(), nullptr) << reveals[0]->modelFile();
        EXPECT_TRUE(layout.getTimeline()->isAnimationInfoExists(line->animation))
            << reveals[0]->modelFile() << " has no animation " << line->animation;
        const std::string name = reveals[0]->nameText()->getString();
        EXPECT_FALSE(name.empty());
        testsupport::expectTextShows(window, img, reveals[0]->nameText(), name);
        testsupport::expectCaptionShows(window, img, *reveals[0]->button(), "领取(10)");
    }
    SystemOpenDialog::clear();
}

}  // namespace
