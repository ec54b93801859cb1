// The child trial page, the second tab of "BringUpWin": the trial dungeons of
// the table in a list (and two not-yet-open places after them), and for the
// selected one its title, stars, recommended fight value, rewards, counts and
// one action button that enters, sweeps or resets as the counts allow. It asks
// for the list at every showing and redraws when the list arrives.
// Game thread only.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gamecore/systems/marry/view/MarryPage.h"

namespace engine {
class ImageView;
}

class BagSlot;

class BringUpShiLianLayer : public MarryPage {
public:
    static constexpr const char* kLayout = "csd/bring_up/bring_up_shilian";
    static constexpr const char* kItemLayout = "csd/bring_up/bring_up_shilian_item";
    static constexpr const char* kNoReset = "提高至尊等级可增加重置次数";

    explicit BringUpShiLianLayer(std::string windowName);

    void update() override;
    void updateShiLianBg();
    // A touch on the list item of a row.
    void selectItem(int index);
    void clickEnter();
    int selectIndex() const { return selectIndex_; }
    bool passShown(int index) const;

private:
    struct Item {
        engine::WidgetPtr root;
        std::shared_ptr<engine::ImageView> image;
        engine::WidgetPtr pass;
    };
    engine::WidgetPtr createItem(int index, bool open, const std::string& name);

    int selectIndex_ = 1;
    std::map<int, Item> itemList_;
    // The award slots of the reward row, kept while they are shown.
    std::vector<std::shared_ptr<BagSlot>> rewardSlots_;
};
