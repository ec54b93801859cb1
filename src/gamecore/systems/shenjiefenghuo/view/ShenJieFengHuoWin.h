// The cross-server hall "ShenJieFengHuoWin": one tab button per open tab of
// ShenJieFengHuoModel (166 x 62, overlapping by 15) over the content panel
// that holds the tab pages. A page is built the first time its tab is
// chosen, hidden (onHide) by a switch and destroyed with the hall. It opens
// on the tab position it is given (1 without one).
// Game thread only.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/shenjiefenghuo/view/HallPage.h"

namespace engine {
class Button;
class Widget;
}  // namespace engine

class ShenJieFengHuoWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::ShenJieFengHuoWin;
    static constexpr const char* kLayout = "csd/shenjiefenghuo/ShenJieFengHuoWin";
    static constexpr const char* kBg = "async_ui/shenjiefenghuo/bg_1.png";
    static constexpr const char* kTabNormal = "ui/shenjiefenghuo/btn_normal_1.png";
    static constexpr const char* kTabSelected = "ui/shenjiefenghuo/btn_select_1.png";
    static constexpr float kTabWidth = 166.0f;
    static constexpr float kTabHeight = 62.0f;
    static constexpr float kTabOverlap = 15.0f;

    ShenJieFengHuoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                      std::any param);

    static std::shared_ptr<ShenJieFengHuoWin> find();
    // Builds the page of a tab row's class name; none for an unknown name.
    static std::unique_ptr<HallPage> createPage(const std::string& layer);

    void SetSelectTab(int index);
    HallPage* GetCurSelectLayer() const;
    int GetCurSelectId() const { return cur_select_id_; }
    int GetCurSelectIndex() const { return cur_select_index_; }
    // The page of a tab id once built; none before.
    HallPage* pageOf(int id) const;
    void update() override;
    void UpdateRedPoint();
    void destroy() override;

    const std::vector<std::shared_ptr<engine::Button>>& tabButtons() const { return tab_btns_; }
    const std::shared_ptr<engine::Widget>& tabPanel() const { return panel_tab_; }

private:
    void selectButton(int index, bool on);

    std::map<int, std::unique_ptr<HallPage>> layer_list_;
    std::vector<std::shared_ptr<engine::Button>> tab_btns_;
    int cur_select_index_ = 0;
    int cur_select_id_ = -1;
    std::shared_ptr<engine::Widget> panel_content_;
    std::shared_ptr<engine::Widget> panel_tab_;
};
