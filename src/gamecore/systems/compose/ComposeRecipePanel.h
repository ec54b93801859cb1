// The recipe side that the compose tab and the compose window share, over
// the widgets of their layouts: the material ("Text_name1", slot host
// "Panel_slot1", owned count "Text_count_has", per compose "Text_count1"),
// the product ("Text_name2", "Panel_slot2", "Text_count2" always "x1"), the
// chosen count "input_count" (its background "count_bg" opens the number
// pad), the cost "Text_money", and the buttons "btn_add", "btn_down",
// "btn_max" and "btn_compose" (8.35 with the material and the count).
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/ui/UiTypes.h"
#include "gamecore/systems/compose/ComposeCount.h"

class BagSlot;

class ComposeRecipePanel {
public:
    // Binds the widgets under the root.
    explicit ComposeRecipePanel(engine::NodePtr root);
    ~ComposeRecipePanel();

    // The material's recipe, or the blank state without one (or without a recipe).
    void setData(std::optional<int> material);
    void onComposeBtnClick();
    void onAddClick();
    void onDownClick();
    void onMaxClick();
    // Applies a proposed count by the rules.
    void countChange(long long count);
    // Applies the number now in the count field (the number pad's event).
    void applyField();
    void setDefaultCount();
    // Opens the number pad bound to the count field, capped at the maximum.
    void showInputWin();
    // The bag changed after a compose: owned count and maximum follow.
    void update();

    engine::WidgetPtr find(std::string_view name) const;
    const ComposeCount& count() const { return count_; }
    std::optional<int> material() const { return material_; }
    const std::shared_ptr<BagSlot>& materialSlot() const { return slot1_; }
    const std::shared_ptr<BagSlot>& productSlot() const { return slot2_; }

private:
    void setText(std::string_view name, const std::string& value) const;
    void setName(std::string_view name, int itemId) const;
    void showCount();
    int fieldNumber() const;

    engine::NodePtr root_;
    ComposeCount count_;
    std::optional<int> material_;
    std::shared_ptr<BagSlot> slot1_;
    std::shared_ptr<BagSlot> slot2_;
};
