// The advancement tips: the queue that the window shows one by one, tips
// held back in a dungeon until the field, the ten quiet minutes after a
// close (the table the mount model shares), the go button; and the menu
// badge's counting.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/ImageView.h"
#include "gamecore/systems/main/view/MenuItemTips.h"
#include "tests/hudtarget/HudTargetTest.h"
#include "tests/support/SelfOpened.h"

namespace {

using hudtarget::HudTargetTest;
using hudtarget::kVillage;

constexpr int kDungeon = 7;

class Tips : public HudTargetTest {
protected:
    static std::shared_ptr<UpstepTipWin> window() {
        return std::dynamic_pointer_cast<UpstepTipWin>(UIManager::instance().find_window(UpstepTipWin::kWindowName));
    }
    static void offer(int line, std::function<void()> fun = {}) {
        UpstepTipWin::open(line, "第" + std::to_string(line) + "条可进阶", "点击前往", std::move(fun));
    }
    static void tapButton(const char* name) {
        // A fatal assertion ends just this helper; the calling case goes on and fails at its own
        // next check.
        auto win = window();
        ASSERT_NE(win, nullptr);
        testsupport::tap(*win->seekWidgetByName(name));
    }
    // The line whose tip the player sees: the one whose feature icon the
    // window draws.
    static std::optional<int> shown() {
        auto win = window();
        if (!win) return std::nullopt;
        const std::string drawn = win->seekWidgetByName<engine::ImageView>("icon")->getRenderFile();
        // Works backwards from the drawn icon: the path of each line's feature is built and
        // compared, and the first match wins. An icon of no line gives nullopt, the same as no
        // window.
        for (int line = 1; line <= UpstepTipWin::kLineCount; ++line) {
            if (drawn == "icon/sysopen/" + std::to_string(*UpstepTipWin::sysId(line)) + ".png") return line;
        }
        return std::nullopt;
    }
};

TEST_F(Tips, TipsQueueAndShowOneAfterAnother) {
    offer(1);
    offer(2);
    offer(1);  // a second tip of a queued line is dropped
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(window()->seekWidgetByName<engine::Text>("Text_equipname")->getString(), "第1条可进阶");
    EXPECT_EQ(UpstepTipWin::getTipShows().size(), 2u);
    EXPECT_EQ(MountModel::instance().getCallBack(), UpstepTipWin::quietTable()) << "the mount model shares the table";

    tapButton("Button_close");
    EXPECT_EQ(shown(), 2);
    tapButton("Button_close");
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(UpstepTipWin::getTipShows().empty());
}

TEST_F(Tips, ATipOfferedInADungeonOpensBackInTheField) {
    serverEnters(kDungeon, kVillage);
    // Nothing may open inside the dungeon; the tip waits and the mount model's flag remembers it
    // until the entry with dungeon id 0.
    offer(3);
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(MountModel::instance().getIsNeedPopTip());
    serverEnters(0, kVillage);
    testsupport::closeTheSelfOpenedBefore(UpstepTipWin::kWindowName);
    EXPECT_EQ(shown(), 3);
    EXPECT_FALSE(MountModel::instance().getIsNeedPopTip());
}

TEST_F(Tips, AClosedLineStaysQuietForTenMinutes) {
    offer(1);
    tapButton("Button_close");
    step(1, 5 * 60.0f);
    offer(1);
    EXPECT_EQ(window(), nullptr) << "5 minutes later";
    offer(2);
    EXPECT_EQ(shown(), 2) << "other lines are not quiet";
    UpstepTipWin::closeWin();
    // 5 and 6 minutes make 11 since the close. The refused offer at 5 minutes did not restart the
    // quiet time, or just 6 of the ten would have passed.
    step(1, 6 * 60.0f);
    offer(1);
    EXPECT_EQ(shown(), 1) << "11 minutes later";
}

TEST_F(Tips, TheGoButtonCallsItsFunctionOnceAndStartsNoQuietTime) {
    int calls = 0;
    offer(4, [&] { ++calls; });
    tapButton("Button_qianwang");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(MountModel::instance().getArrowState(4));
    // Offered again with no time passed: leaving through the go button, unlike the close button,
    // does not silence the line.
    offer(4);
    EXPECT_EQ(shown(), 4);
}

TEST_F(Tips, ANumberBadgeCountsUpAndGoesAtTheThirdDecrease) {
    auto parent = engine::Widget::create();
    auto badge = MenuItemTips::create(MenuItemTips::TIPS_NUMBER);
    parent->addChild(badge);
    EXPECT_FALSE(badge->numberLabel()->isVisible());
    EXPECT_EQ(badge->numberLabel()->getString(), "") << "no count yet";
    for (int i = 1; i <= 3; ++i) {
        badge->addTips();
        EXPECT_EQ(badge->numberLabel()->getString(), std::to_string(i)) << "one more, 1 when unset";
    }
    EXPECT_TRUE(badge->numberLabel()->isVisible());
    badge->decTips();
    badge->decTips();
    EXPECT_EQ(badge->getParent(), parent.get());
    // Three additions and three decreases bring the count to 0, and the badge takes itself off its
    // parent. The local pointer keeps it alive for the checks that follow.
    badge->decTips();
    EXPECT_EQ(badge->getParent(), nullptr);
    EXPECT_EQ(badge->numberLabel(), nullptr);

    auto news = MenuItemTips::create(MenuItemTips::TIPS_NEWS);
    news->addTips();
    EXPECT_TRUE(news->newsMark()->isVisible());
    EXPECT_FALSE(news->numberLabel()->isVisible()) << "no number on an exclamation badge";
    EXPECT_EQ(news->numberLabel()->getString(), "");
    // A news badge keeps no count, so one decrease after one addition leaves its mark on show.
    news->decTips();
    EXPECT_TRUE(news->newsMark()->isVisible());
}

}  // namespace
