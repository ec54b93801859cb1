// The boss hall "kfBossHallWin": six tabs over one content panel, each
// hosting a page of the camp features (the relic overview, the relic
// bosses, the cross-server boss, the camp posts, the camp ranking and the
// camp battle). A page is built the first time its tab is shown, hidden
// when another replaces it and destroyed with the hall. changeMode switches
// without any test (its callers choose the tab); only a touch on the camp
// posts' tab asks for a camp first. The hall starts on tab 1.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <map>
#include <memory>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/common/ui/WindowPages.h"
#include "gamecore/systems/shenjiefenghuo/view/HallPage.h"

class GroupButton;
namespace engine {
class Text;
class Widget;
}  // namespace engine

class kfBossHallWin : public GUIWindow, public ChangeModePages {
public:
    static constexpr const char* kWindowName = winnames::kfBossHallWin;
    static constexpr const char* kLayout = "csd/kfbossfuben/kfBossHallWin";
    static constexpr const char* kTabImage = "ui/common_/tab_small_top2.png";
    static constexpr int kTabs = 6;
    static constexpr int kCampTab = 4;

    // A row of the tab table: the title and the page class it builds.
    struct MenuRow {
        const char* title;
        const char* layer;
    };
    static const std::array<MenuRow, kTabs> menuList;

    kfBossHallWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);
    ~kfBossHallWin() override;

    static std::shared_ptr<kfBossHallWin> find();
    // Builds the page of a tab row's class name; none for an unknown or empty name.
    static std::unique_ptr<HallPage> createPage(const std::string& layer);

    void changeMode(int index) override;
    HallPage* getCurrentLayer() const { return current_; }
    HallPage* getLayerByIndex(int index) const;
    int currentIndex() const { return currentIndex_; }
    void destroy() override;

private:
    // A touch on a tab: the camp posts need a camp; true refuses the touch.
    bool onTabTouch(int index);

    std::unique_ptr<GroupButton> group_;
    std::map<int, std::unique_ptr<HallPage>> pages_;
    std::array<std::shared_ptr<engine::Text>, kTabs> labels_;
    std::shared_ptr<engine::Widget> content_;
    HallPage* current_ = nullptr;
    int currentIndex_ = 0;
};
