// The six-realms boss selection window "liudaolunhuiWin": one radio button
// per boss of the table, the selected boss's figure, the defeat mark
// "defeatImage" (then no enter button), the awards of the hero's level and
// the enter button, which asks to enter only while activity 4 runs.
// Slots beyond a shorter award list are hidden.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "common/ui/GUIWindow.h"

class BagSlot;
namespace engine {
class Button;
class Node;
class RadioButton;
class RadioButtonGroup;
class Widget;
}  // namespace engine

class LiudaolunhuiWin : public GUIWindow {
public:
    static constexpr const char* kLayout = "liudaolunhui/liudaolunhuiWin";
    static constexpr const char* kSheet = "ui/climbtower/0.plist";
    static constexpr const char* kSheetTexture = "ui/climbtower/0.png";
    static constexpr const char* kNotOpen = "活动未开启";
    static constexpr float kSlotStep = 105.0f;
    static constexpr float kTabHeight = 70.0f;

    LiudaolunhuiWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);
    static std::shared_ptr<LiudaolunhuiWin> find();

    // Selects the row at `position` (from 0); nothing when it is selected already.
    void select(int position);
    std::optional<int> selected() const { return selected_; }
    // The slots shown, in order.
    std::vector<std::shared_ptr<BagSlot>> shownSlots() const;
    const std::vector<std::shared_ptr<engine::RadioButton>>& tabs() const { return tabs_; }

private:
    void enter();

    std::optional<int> selected_;
    std::shared_ptr<engine::Node> bossNode_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
    std::shared_ptr<engine::RadioButtonGroup> group_;
    std::vector<std::shared_ptr<engine::RadioButton>> tabs_;
    std::shared_ptr<engine::Widget> modelPanel_, awardPanel_, defeat_;
    std::shared_ptr<engine::Button> enter_;
};
