// The child looks window "BringUpClothesWin": the special looks of the looks
// table in a list; the selected look on the child's body with its three
// attributes, fight value, skill and activation material; activation and
// putting the look on or off. Opened from the rearing page's looks button;
// redrawn by the child model's look replies.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

class BagSlot;

class BringUpClothesWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::BringUpClothesWin;
    static constexpr const char* kLayout = "bring_up/BringUpClothesWin";
    static constexpr const char* kItemLayout = "csd/upstep/MountIcon";

    BringUpClothesWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                      std::any param);

    void updateShowWin(int index);
    void flushClothesItemShow();
    void updateChangeBtn();
    void setItemIsActivate(bool flag);
    void clickChange();

    // ---- the look selected and the number of looks listed ----
    int selectIndex() const { return selectIndex_; }
    std::size_t listSize() const { return modelIdList_.size(); }

private:
    int selectIndex_ = 0;
    std::vector<int> modelIdList_;
    std::vector<engine::WidgetPtr> clothesItems_;
    int skillId_ = 0;
    std::shared_ptr<BagSlot> materialSlot_;
};
