// The ring contest's rewards "LTSRewardDisplayWin": the place rewards of one
// list (by tab), each row labelled with its places, with the extra display
// rewards after the awards.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/crossServerJJC/config/CrossContestConfig.h"
#include "outside/GUIListView.h"

class BagSlot;
namespace engine {
class ListView;
}  // namespace engine

class LTSRewardDisplayWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::LTSRewardDisplayWin;
    static constexpr const char* kLayout = "csd/shenjiefenghuo/LTSRewardDisplayWin";
    static constexpr const char* kRowLayout = "csd/shenjiefenghuo/reward_item";

    LTSRewardDisplayWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                        std::any param);
    static std::shared_ptr<LTSRewardDisplayWin> find();

    void SetSelectTab(int index);
    void updateView() override;
    int selectedTab() const { return selected_; }
    // The place label of a row: "第\n1\n名" or "第\n5~8\n名".
    static std::string placeText(int min, int max);
    const std::shared_ptr<engine::ListView>& list() const { return list_; }

private:
    int selected_ = 1;
    std::shared_ptr<engine::ListView> list_;
    std::unique_ptr<GUIListView<RingRewardRow>> rows_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
};
