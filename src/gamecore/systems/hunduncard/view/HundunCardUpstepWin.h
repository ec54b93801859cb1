// The activation and star-up window "HundunCardUpstepWin" of one chaos card:
// the card's star marks, the card itself, the item and count the next step
// costs with the action button ("激活", "升星", or "已满星" disabled), the
// card's own attributes now and their increase at the next star, and what
// the card adds to an equipment part now and at its next card level.
// The model shows the card of every star-up reply while the window is open.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/hunduncard/view/HundunCardViews.h"

namespace engine {
class Button;
class ImageView;
class Layout;
class Text;
}  // namespace engine

class BagSlot;
class HundunCardCell;

class HundunCardUpstepWin : public GUIWindow, public HundunCardUpstepView {
public:
    static constexpr const char* kLayout = "hunduncard/HundunCardUpstepWin";
    static constexpr int kAttrRows = 3;
    static constexpr const char* kCondition = "(该混沌牌升级到{}级时)";

    HundunCardUpstepWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                        std::any param);

    // Shows the card at its owned star, -1 when not owned.
    void updateWin(int cardId);
    void updateStepWin(int cardId, int star) override;
    void clickActiveCard();

    int cardId() const { return cardId_; }
    int star() const { return star_; }
    int needItemId() const { return needItemId_; }
    int needCount() const { return needCount_; }
    int haveCount() const { return haveCount_; }
    int litCount() const { return lit_; }

    // The card, the action button, the count, the cost slot and the attribute rows shown.
    HundunCardCell* card() const { return cell_.get(); }
    const std::shared_ptr<engine::Button>& actionButton() const { return action_; }
    const std::shared_ptr<engine::Text>& countText() const { return count_; }
    const std::shared_ptr<BagSlot>& costSlot() const { return slot_; }
    struct AttrRow {
        std::shared_ptr<engine::Text> name;
        std::shared_ptr<engine::Text> value;
        std::shared_ptr<engine::ImageView> up;
        std::shared_ptr<engine::Text> upText;
    };
    const AttrRow& attrRow(int i) const { return rows_[static_cast<std::size_t>(i)]; }
    struct EquipBlock {
        std::shared_ptr<engine::Text> name;
        std::shared_ptr<engine::Text> value;
        std::shared_ptr<engine::Text> next;
        std::shared_ptr<engine::Text> condition;
        std::shared_ptr<engine::Text> label;
    };
    const EquipBlock& equipBlock() const { return equip_; }

private:
    void redraw();
    void drawStars();
    void drawCost();
    void drawAttrs();
    void drawEquipAttr();

    std::shared_ptr<HundunCardCell> cell_;
    std::array<std::shared_ptr<engine::ImageView>, 5> stars_{};
    std::shared_ptr<engine::Layout> slotPanel_;
    std::shared_ptr<BagSlot> slot_;
    std::shared_ptr<engine::Text> count_;
    std::shared_ptr<engine::Button> action_;
    std::array<AttrRow, kAttrRows> rows_{};
    EquipBlock equip_;

    int cardId_ = 1;
    int star_ = -1;
    int needItemId_ = 0;
    int needCount_ = 0;
    int haveCount_ = 0;
    int lit_ = 0;
};
