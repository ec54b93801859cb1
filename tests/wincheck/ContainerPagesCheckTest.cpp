// The tabbed containers keep the window rules on every page, not only on the
// first one the window opens on: the hero opens a container, its tabs are
// tapped through the hit test as the window check taps every window's
// (PageWalk.h), and each page is judged as it shows with the development
// world's data in it. A level-60 hero opens the welfare hall from the HUD,
// and its boss gifts are judged again after a claim, with a gift claimed
// and others claimable; a level-150 hero with the development schedule's
// events running opens the event containers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "native/config/CCAppConfig.h"
#include "tests/wincheck/CallerOpening.h"
#include "tests/wincheck/HeroWorld.h"
#include "tests/wincheck/PageWalk.h"
#include "tests/wincheck/WindowSweep.h"

namespace {

class ContainerPages : public wincheck::HeroWorld {
protected:
    std::shared_ptr<GUIWindow> open(const char* name) { return UIManager::instance().find_window(name); }

    void tapWidget(engine::Widget& widget) {
        tap(widget);
        settle();
    }

    // The shown text of that string (a tab's caption).
    static engine::Text* shownText(engine::Node& n, const std::string& text) {
        if (!n.isVisible()) return nullptr;
        auto* t = dynamic_cast<engine::Text*>(&n);
        if (t && t->getString() == text && wincheck::shownOnScreen(n)) return t;
        for (const auto& child : n.getChildren()) {
            if (auto* found = shownText(*child, text)) return found;
        }
        return nullptr;
    }

    // The first widget of that name the player sees (the hall keeps the
    // pages it built, hidden, under the shown one).
    template <typename T>
    static T* shownNamed(engine::Node& n, const std::string& name) {
        if (!n.isVisible()) return nullptr;
        if (auto* w = dynamic_cast<T*>(&n); w && n.getName() == name && wincheck::shownOnScreen(n)) return w;
        for (const auto& child : n.getChildren()) {
            if (auto* found = shownNamed<T>(*child, name)) return found;
        }
        return nullptr;
    }

    void judge(const std::string& name, const std::string& where) {
        auto win = open(name.c_str());
        ASSERT_NE(win, nullptr) << name << " is open on " << where;
        for (const auto& f : wincheck::openWindowFindings(name, *win, &drawn, where, [this] { settle(); })) {
            ADD_FAILURE() << where << ": " << wincheck::describe(f);
        }
    }

    // Judges the container as it shows and every page of its tabs, tapped
    // through the hit test (PageWalk.h); returns the captions of the pages
    // the tabs showed.
    std::vector<std::string> judgeEveryPage(const std::string& name) {
        std::vector<std::string> pages;
        if (!open(name.c_str())) {
            ADD_FAILURE() << name << " is not open";
            return pages;
        }
        judge(name, name + " as it opens");
        wincheck::walkPages(name, {[this] { settle(); },
                                   [this](const std::string& shown, const std::string& where) { judge(shown, where); },
                                   [&pages](const std::string& caption) { pages.push_back(caption); }});
        return pages;
    }
};

TEST_F(ContainerPages, EveryPageOfTheWelfareHallKeepsTheRulesAlsoWithABossGiftClaimed) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("pages60"));
    ASSERT_NO_FATAL_FAILURE(grow(60, {}));
    auto hud = open(winnames::mainWin);
    ASSERT_NE(hud, nullptr);
    auto welfare = hud->seekWidgetByName<engine::Widget>("btnFuLi");
    ASSERT_NE(welfare, nullptr);
    tapWidget(*welfare);
    ASSERT_NE(open("fuliWin"), nullptr) << "the HUD's welfare button opens the hall";
    const auto pages = judgeEveryPage("fuliWin");
    ASSERT_FALSE(pages.empty());
    ASSERT_EQ(pages.back(), "首领礼包") << "the boss gifts are the last tab";
    // On the boss gifts, tapped again: the first floor's claim, tapped as a
    // player taps it, turns its gifts to claimed while the later floors stay
    // claimable.
    auto hall = open("fuliWin");
    auto bossGifts = shownText(*hall->view, "首领礼包");
    ASSERT_NE(bossGifts, nullptr);
    tapWidget(*bossGifts);
    auto claim = shownNamed<engine::Button>(*hall->view, "Button_get");
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(claim->isTouchEnabled()) << "a level-60 hero has the first floor's gifts to claim";
    tapWidget(*claim);
    settle();
    bool claimed = false;
    std::function<void(engine::Node&)> seek = [&](engine::Node& n) {
        if (auto* text = dynamic_cast<engine::Text*>(&n); text && text->isVisible() && text->getString() == "已领取") {
            claimed = true;
        }
        for (const auto& child : n.getChildren()) seek(*child);
    };
    seek(*hall->view);
    EXPECT_TRUE(claimed) << "the claimed gifts read 已领取";
    judge("fuliWin", "fuliWin boss gifts after a claim");
}

// The activity hall's two tabs, the daily one it opens on and the targets
// with the activeness boxes, tapped as a player taps them from the HUD.
TEST_F(ContainerPages, BothTabsOfTheActivityHallKeepTheRules) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("hall150"));
    ASSERT_NO_FATAL_FAILURE(grow(150, {}));
    auto hud = open(winnames::mainWin);
    ASSERT_NE(hud, nullptr);
    auto button = hud->seekWidgetByName<engine::Widget>("btnHuoDong");
    ASSERT_NE(button, nullptr);
    tapWidget(*button);
    auto hall = open(winnames::activityHallWin);
    ASSERT_NE(hall, nullptr) << "the HUD's activity button opens the hall";
    judge(winnames::activityHallWin, "activityHallWin daily tab");
    auto target = shownNamed<engine::Widget>(*hall->view, "Button_target");
    ASSERT_NE(target, nullptr);
    tapWidget(*target);
    auto panel = shownNamed<engine::Widget>(*hall->view, "Panel_targetWin");
    ASSERT_NE(panel, nullptr) << "the target tab shows its panel";
    judge(winnames::activityHallWin, "activityHallWin target tab");
}

// The event containers at level 150 with the development schedule's events
// (the client reads it at its first time sync), each opened as its callers
// open it; two suites, for the time a suite is given.
class EventContainerPages : public ContainerPages {
protected:
    void judgeContainers(const std::vector<const char*>& names) {
        ASSERT_TRUE(native::CCAppConfig::sharedAppConfig().applyOverride("dev_schedule=events.json"));
        ASSERT_NO_FATAL_FAILURE(enterAsNewcomer("events150"));
        ASSERT_NO_FATAL_FAILURE(grow(150, {"@addmoney 3 880000"}));
        for (const char* name : names) {
            auto win = wincheck::openAsCallersDo(name);
            settle();
            ASSERT_NE(win, nullptr) << name << " opens";
            win.reset();
            // A container of one event has no tab to tap: its page is judged as it opens.
            judgeEveryPage(name);
            UIManager::instance().closeWindow(name);
            settle();
        }
    }
};
class EventContainerPagesPart2 : public EventContainerPages {};

TEST_F(EventContainerPages, TheDailyNationalDayAndFestivalContainersKeepTheRulesOnEveryPage) {
    judgeContainers({winnames::dailyActivityWin, winnames::GuoQingActivityWin, winnames::FestivalActivityWin});
}

TEST_F(EventContainerPagesPart2, TheServerMergeFlowerAndGroupContainersKeepTheRulesOnEveryPage) {
    judgeContainers({winnames::hefuActivity, winnames::FlowerActivityWin, winnames::GroupActivityWin});
}

}  // namespace
