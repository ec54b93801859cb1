// The panels of the timed scene activities, as a hero inside each meets
// them against the development world (the GM line stands for the activity
// hall's entry, whose days and hours are the schedule's): each is judged by
// the window rules, and its statistics panel stands in the quest panel's
// place, clear of the HUD's head panel and its row of buffs. The melee's
// panel lay over the fight value and the buff icons.
#include <gtest/gtest.h>

#include <string>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "tests/support/ScreenBox.h"
#include "tests/wincheck/HeroWorld.h"
#include "tests/wincheck/WindowSweep.h"

namespace {

class TimedScenes : public wincheck::HeroWorld {
protected:
    static std::shared_ptr<engine::Widget> shown(const char* window, const char* name) {
        auto open = UIManager::instance().find_window(window);
        if (!open || !open->view) return nullptr;
        auto widget = open->seekWidgetByName<engine::Widget>(name);
        return widget && wincheck::shownOnScreen(*widget) ? widget : nullptr;
    }
    void judge(const char* name, const std::string& where) {
        auto win = UIManager::instance().find_window(name);
        ASSERT_NE(win, nullptr) << name << " is open " << where;
        for (const auto& f : wincheck::openWindowFindings(name, *win, &drawn, where, [this] { settle(); })) {
            ADD_FAILURE() << where << ": " << wincheck::describe(f);
        }
    }
    // The panel's box meets none of the HUD's head panel and buff row.
    void expectClearOfTheHead(const char* window, const char* panel) {
        auto stats = shown(window, panel);
        ASSERT_NE(stats, nullptr) << panel << " shows in " << window;
        const engine::Rect box = testsupport::screenBox(*stats);
        // The entry's buff lasts seconds: the row of buffs shows one given now.
        ChatModel::instance().sendGMChatInfo("@buff");
        ASSERT_TRUE(runUntil([] { return shown(winnames::mainWin, "Panel_buff_Icon") != nullptr; })) << "the buff row";
        for (const char* head : {"UserPanel", "Panel_buff_Icon"}) {
            auto part = shown(winnames::mainWin, head);
            ASSERT_NE(part, nullptr) << head;
            const engine::Rect other = testsupport::screenBox(*part);
            EXPECT_FALSE(box.intersectsRect(other))
                << window << " " << panel << " [" << box.getMinX() << "," << box.getMinY() << " " << box.size.width
                << "x" << box.size.height << "] lies over the HUD's " << head << " [" << other.getMinX() << ","
                << other.getMinY() << " " << other.size.width << "x" << other.size.height << "]";
        }
    }
};

TEST_F(TimedScenes, TheMeleePanelStandsUnderTheHeroHeadAndKeepsTheRules) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("melee1"));
    ASSERT_NO_FATAL_FAILURE(grow(60, {}));
    ChatModel::instance().sendGMChatInfo("@melee");
    ASSERT_TRUE(runUntil([] { return shown(winnames::luandouDataWin, "FBStatisticsPanel") != nullptr; }))
        << "the melee's statistics show inside";
    settle();
    ASSERT_NO_FATAL_FAILURE(expectClearOfTheHead(winnames::luandouDataWin, "FBStatisticsPanel"));
    ASSERT_NO_FATAL_FAILURE(judge(winnames::luandouDataWin, "in the melee"));
    auto rank = shown(winnames::luandouDataWin, "showRankBtn");
    ASSERT_NE(rank, nullptr);
    tap(*rank);
    ASSERT_TRUE(runUntil([] { return shown(winnames::luandouRankWin, "listView") != nullptr; }));
    settle();
    ASSERT_NO_FATAL_FAILURE(judge(winnames::luandouRankWin, "the melee's ranking"));
}

}  // namespace
