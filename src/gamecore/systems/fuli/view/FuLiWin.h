// The welfare hall "fuliWin" (福利): a vertical tab menu on the left, the
// selected tab's page on the right. It owns no welfare state: it builds the
// pages on first selection, passes the model's refreshes and the 1 s online
// tick on to them and shows each tab's red dot from the model's flags.
//
// Tabs: 1 签到有奖, 2 在线奖励, 3 等级礼包, 4 7天登录, 5 离线挂机 (only while
// offline hang-up is open), 6 激活码兑换 (not in the review build), 7 首领礼包
// (always last).
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/common/ui/TabPages.h"
#include "gamecore/systems/fuli/view/FuliViews.h"

class FuLiWin : public GUIWindow, public FuliHallViews {
public:
    static constexpr const char* kLayout = "fuli/fuliWin";
    static constexpr float kMenuHeight = 514.0f;
    // Menu ids above this are not tabs.
    static constexpr int kLastTabId = 20;

    FuLiWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
            std::any param);

    // The rows after the removals: the review build drops 6, a closed
    // offline hang-up drops 5.
    static std::vector<TabPages::Row> menuRows(bool review, bool offlineOpen);
    // The page classes by name.
    static const TabPageFactory& pageFactory();

    void onMenuClick(int id) override;
    void onSelectFunc(int id) override;
    void update() override { update(false); }
    void update(bool isFirst) override;
    void onTick(int seconds) override;
    void showOnlineRedPoint() override;
    void showRedPoint();
    void onEnterForeground() override;
    // The close button and its touch area.
    void close();

    const TabPages& tabs() const { return *tabs_; }

private:
    std::unique_ptr<TabPages> tabs_;
};
