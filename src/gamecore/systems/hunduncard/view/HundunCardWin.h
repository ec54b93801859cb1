// The chaos-card window "HundunCardWin": one tab per card group, each a page
// (`HundunCardLayer`) made the first time its tab is chosen and kept until
// the window goes, and the row of character-panel buttons (character,
// rebirth, marriage, transformation, chaos cards, close). Creating it asks
// for the owned cards (26, 153); the model redraws the current page and sets
// the red dots of the tabs and of the window's own chaos-card button.
// The window does not test whether the feature is open: its openers do.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <map>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/hunduncard/view/HundunCardViews.h"

namespace engine {
class Button;
class Layout;
}  // namespace engine

class GroupButton;
class HundunCardLayer;

class HundunCardWin : public GUIWindow, public HundunCardWindowView {
public:
    static constexpr const char* kLayout = "hunduncard/HundunCardWin";
    static constexpr const char* kTabNormal = "ui/common_/side_btn_normal.png";
    static constexpr const char* kTabSelect = "ui/common_/side_btn_select.png";

    HundunCardWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);
    ~HundunCardWin() override;

    void createMenu();
    void menuClick(int id);
    void onMenuClick(int id);
    void checkRed() override;
    HundunCardPageView* getCurrentLayer() const override;
    void destroy() override;

    // The character-panel buttons.
    void onRole();
    void onRebirth();
    void onMarry();
    void onShenBian();

    int curIndex() const { return curIndex_; }
    HundunCardLayer* currentPage() const { return curLayer_; }
    HundunCardLayer* page(int id) const;
    const std::shared_ptr<engine::Button>& tab(int id) const { return tabs_[static_cast<std::size_t>(id - 1)]; }
    const std::shared_ptr<engine::Button>& cardButton() const { return cardBtn_; }
    const std::shared_ptr<engine::Button>& shenBianButton() const { return shenBianBtn_; }

private:
    std::shared_ptr<engine::Layout> content_;
    std::array<std::shared_ptr<engine::Button>, 4> tabs_{};
    std::unique_ptr<GroupButton> tabGroup_;
    std::shared_ptr<engine::Button> cardBtn_;
    std::shared_ptr<engine::Button> shenBianBtn_;
    std::map<int, std::shared_ptr<HundunCardLayer>> layerList_;
    HundunCardLayer* curLayer_ = nullptr;
    int curIndex_ = 0;
};
