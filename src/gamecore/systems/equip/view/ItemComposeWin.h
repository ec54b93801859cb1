// The item compose window "itemComposeWin", opened from a material's
// tooltip: one source item, its recipe, how many times to compose and the
// compose button (8.35). The compose reply refreshes it while the bag still
// holds the source and closes it otherwise (the bag model decides).
// Game thread only.
#pragma once

#include <any>
#include <memory>

#include "common/helpers/CustomEventHelper.h"
#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/compose/ComposeRecipePanel.h"

class ItemComposeWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::itemComposeWin;
    static constexpr const char* kLayout = "bag/itemComposeWin";

    ItemComposeWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);
    ~ItemComposeWin() override;

    void setData(int itemId);
    // The tooltip's "合成" hands the material's item id through the window
    // base; anything but an item id is logged and leaves the window as it is.
    void setData(const std::any& data) override;
    // After a compose while the bag still holds the source.
    void update() { recipe_->update(); }
    // The number pad wrote into the count field.
    void numberChange() { recipe_->applyField(); }

    ComposeRecipePanel& recipe() { return *recipe_; }

private:
    std::unique_ptr<ComposeRecipePanel> recipe_;
    // The number pad's writes into the count field, while the window lives.
    EventListenerHandle numberPad_;
};
