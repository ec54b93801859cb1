// The ring contest's past champions "LTSHistoryRankWin": the champions of one
// list (by tab), newest edition first, and the hero's own line.
// Game thread only.
#pragma once

#include <any>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class ListView;
class Widget;
}  // namespace engine

class LTSHistoryRankWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::LTSHistoryRankWin;
    static constexpr const char* kLayout = "csd/shenjiefenghuo/LTSHistoryRankWin";

    LTSHistoryRankWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                      std::any param);
    static std::shared_ptr<LTSHistoryRankWin> find();

    void SetSelectTab(int index);
    void updateView() override;
    int selectedTab() const { return selected_tab_index_; }
    const std::shared_ptr<engine::ListView>& list() const { return list_; }

private:
    int selected_tab_index_ = 1;
    std::shared_ptr<engine::ListView> list_;
    std::shared_ptr<engine::Widget> rowModel_;
};
