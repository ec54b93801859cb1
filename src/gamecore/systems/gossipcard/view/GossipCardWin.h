// The gossip-card window "GossipCardWin": a host of three tab pages built on
// the first choice of their tab from the model's tab list (the card page,
// the set catalogue, divination), kept until the window goes. Each showing
// runs the page's update, leaving a page runs its onHide.
// Game thread only.
#pragma once

#include <any>
#include <map>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/common/ui/WindowPages.h"
#include "gamecore/systems/gossipcard/view/GossipCardWinView.h"

class GossipCardWin : public GUIWindow, public GossipCardWinView, public MenuClickPages {
public:
    static constexpr const char* kLayoutPath = "gossipcard/GossipCardWin";
    static constexpr const char* kTabNormal = "ui/common_/tab_top1.png";
    static constexpr const char* kTabSelect = "ui/common_/tab_top2.png";

    GossipCardWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);
    ~GossipCardWin() override;
    void destroy() override;

    void menuClick(int id) override;
    GossipCardPage* getCurrentLayer() const override { return shown_; }
    void update();
    int selectedTab() const { return selected_; }
    // The page of a tab, once created.
    GossipCardPage* page(int id) const;

private:
    std::unique_ptr<GossipCardPage> makePage(int id);

    std::shared_ptr<engine::Widget> panel_;
    std::map<int, std::unique_ptr<GossipCardPage>> pages_;
    int selected_ = 0;
    GossipCardPage* shown_ = nullptr;
};
