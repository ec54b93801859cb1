// The marriage window "MarryRoleWin": the four marriage pages (partner, bond,
// couple trial, ring) behind their page buttons, the side buttons to the
// other character windows and the marriage red dots. Pages are made on their
// first visit from the model's page list and updated at every showing; the
// model reaches the page on display through getCurrentLayer.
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

class MarryRoleWin : public GUIWindow, public MenuClickPages {
public:
    static constexpr const char* kWindowName = winnames::MarryRoleWin;
    static constexpr const char* kLayout = "marry/MarryRoleWin";
    static constexpr const char* kNoBond = "拥有仙侣后才可开启情缘";
    static constexpr const char* kNormalImage = "ui/common_/side_btn_normal.png";
    static constexpr const char* kSelectImage = "ui/common_/side_btn_select.png";
    static constexpr std::array<const char*, 4> kPageButtons{"btn_xianlv", "btn_qingyuan", "btn_shilian", "btn_jiezhi"};

    MarryRoleWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);
    static std::shared_ptr<MarryRoleWin> find();

    // A page button's click: the bond page only with a married partner.
    void onMenuClick(int index);
    void menuClick(int index) override;
    void update() override;
    void updateMarryRedPoint();
    MarryPage* getCurrentLayer() const { return curLayer_; }
    int currentIndex() const { return curIndex_; }
    void destroy() override;

private:
    engine::WidgetPtr host_;
    std::array<std::shared_ptr<engine::Button>, 4> buttons_;
    std::map<int, std::unique_ptr<MarryPage>> layerList_;
    int curIndex_ = 0;
    MarryPage* curLayer_ = nullptr;
};
