// The boss hall "kfBossHallWin": six tabs ("神魔遗迹", "遗迹首领", "洪荒巨兽",
// "神魔爵位", "神魔录", "神魔之战") over one content area. For now it holds the
// least its hosted pages need: a page is made by the factory registered for
// its tab on the tab's first use and kept until the hall closes; the tabs
// without a registered page show an empty area. The hall opens on tab 1.
// Game thread only.
// stand-in: 24
#pragma once

#include <any>
#include <array>
#include <functional>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/common/ui/WindowPages.h"

// A page of the hall: its root node goes into the content area; onHide runs
// when another tab is chosen, destroy when the hall closes.
class BossHallPage {
public:
    virtual ~BossHallPage() = default;
    virtual engine::WidgetPtr view() const = 0;
    virtual void onHide() {}
    virtual void destroy() {}
};

// A page that refreshes each time it is shown (and when its model asks).
struct UpdatingPage {
    virtual ~UpdatingPage() = default;
    virtual void update() = 0;
};

// A page that redraws from its model's last list.
struct InfoPage {
    virtual ~InfoPage() = default;
    virtual void updateInfo() = 0;
};

class kfBossHallWin : public GUIWindow, public ChangeModePages {
public:
    static constexpr const char* kWindowName = "kfBossHallWin";
    static constexpr const char* kLayout = "kfboss/kfBossHallWin";
    static constexpr int kTabs = 6;
    static constexpr int kCampTab = 4;

    kfBossHallWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);
    ~kfBossHallWin() override;

    static void registerWindow();
    static std::shared_ptr<kfBossHallWin> find();
    using PageFactory = std::function<std::shared_ptr<BossHallPage>()>;
    // The page class of a tab (1 to 6).
    static void registerPage(int tab, PageFactory factory);

    // Selects the tab: the page shown before is hidden (its onHide runs), the
    // tab's page is made on first use, shown and updated.
    void changeMode(int index) override;
    // A tap on a tab: the camp tab is refused to a hero without a camp.
    void touchTab(int index);
    // The page now shown; nothing on a tab without a page.
    BossHallPage* getCurrentLayer() const;
    int currentTab() const { return tab_; }
    void destroy() override;

private:
    void markTab(int index);

    int tab_ = 0;
    std::array<std::shared_ptr<BossHallPage>, kTabs> pages_{};
    engine::WidgetPtr content_;
    std::unique_ptr<class Callback> remark_;
};
