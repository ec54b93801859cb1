// The resolve window "DecorateResolveWin" of one decoration kind (the window
// parameter): the bag stacks that resolve into the kind's material, in rows
// of six slots, each chosen or not by a tap (holding a slot opens the item's
// tooltip every second), a select-all box, the material total of the chosen
// stacks and the resolve button that sends every chosen stack whole. Every
// build of the list starts with nothing chosen.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/SlotPicker.h"
#include "gamecore/systems/decorate_up_star/view/DecorateUpStarViews.h"

namespace engine {
class CheckBox;
class Text;
}  // namespace engine
class BagSlot;

class DecorateResolveWin : public GUIWindow, public DecorateResolveWinView {
public:
    static constexpr const char* kLayout = "decorate/decorateResolveWin";
    static constexpr WindowTextParam kTextParam{WindowTextParam::Kind::Number, false,
                                                "the kind (1 head icon, 2 head frame, 3 bubble)"};
    static constexpr const char* kSheet = "ui/ronglian/0.plist";
    static constexpr const char* kSheetTexture = "ui/ronglian/0.png";
    static constexpr const char* kCheckMark = "ui/ronglian/check_box.png";
    static constexpr int kSlotsPerRow = 6;
    static constexpr float kHoldSeconds = 1.0f;

    DecorateResolveWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param);
    ~DecorateResolveWin() override;

    void flushWinData() override;
    void flushJingHuaNum() override;
    void setSelectAll(bool flag);
    // Stops the long press.
    void destroy() override;
    // The resolve button's steps.
    void pressResolve();

    // ---- what a finger on slot i does (the slots' touches call them) ----
    void pressSlot(std::size_t i) { picker_.press(i); }
    void releaseSlot(std::size_t i) { picker_.release(i); }
    void cancelSlot() { picker_.cancel(); }

    int decorateType() const { return type_; }
    const ItemModel::BagList& stacks() const { return stacks_; }
    const std::vector<bool>& chosen() const { return picker_.chosen(); }
    const std::vector<std::shared_ptr<BagSlot>>& slots() const { return picker_.slots(); }
    bool holding() const { return picker_.holding(); }

private:
    int type_ = 1;
    ItemModel::BagList stacks_;
    SlotPicker picker_;
    std::shared_ptr<engine::Text> total_;
    std::shared_ptr<engine::CheckBox> selectAll_;
};
