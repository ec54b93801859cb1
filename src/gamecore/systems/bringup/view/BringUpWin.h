// The children window "BringUpWin": three tabs — rearing the child, the child
// trial and the curse seal — whose pages it builds on their first selection
// from the child model's page list and keeps, hidden, while another shows.
// Tab 2 needs the children feature (46), tab 3 the curse-seal feature (47);
// tab 1 is never refused and is selected when the window opens. The models
// reach the pages through layer(1) and getCurrentLayer().
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <map>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/common/ui/WindowPages.h"
#include "gamecore/systems/marry/view/MarryPage.h"

namespace engine {
class Button;
}

// A page of the children window (the shared page base: a layout with the
// host's window name, update / onHide / destroy).
using BringUpPage = MarryPage;

class BringUpWin : public GUIWindow, public MenuClickPages {
public:
    static constexpr const char* kWindowName = winnames::BringUpWin;
    static constexpr const char* kLayout = "bring_up/BringUpWin";
    static constexpr const char* kTabNormal = "ui/common_/tab_top1.png";
    static constexpr const char* kTabSelected = "ui/common_/tab_top2.png";
    static constexpr const char* kClosedTrial = "尚未开启";
    static constexpr const char* kClosedSeal = "拥有子女后开启";
    static constexpr std::array<const char*, 3> kTabButtons{"btn_bring_up", "btn_shilian", "btn_zhouyin"};

    BringUpWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);
    ~BringUpWin() override;

    // A tab click (also the openers' way to another tab).
    void menuClick(int id) override;
    void onMenuClick(int id);
    void update() override;
    void updateBringUpRedPoint();
    void updateZhouYinRedPoint();
    BringUpPage* getCurrentLayer() const { return curLayer_; }
    const std::map<int, std::unique_ptr<BringUpPage>>& getLayerList() const { return layerList_; }
    // The built page of a tab, or none.
    BringUpPage* layer(int id) const;
    int currentIndex() const { return curIndex_; }
    void destroy() override;

    // ---- whether a tab's red dot shows ----
    bool tabRed(int id) const;

private:
    engine::WidgetPtr host_;
    std::array<std::shared_ptr<engine::Button>, 3> buttons_;
    std::map<int, std::unique_ptr<BringUpPage>> layerList_;
    int curIndex_ = 0;
    BringUpPage* curLayer_ = nullptr;
};
