/*
 * Hosts the recipe panel in a window and passes it the item id and the number pad's input. The
 * panel is built on the window's view in the constructor, before any setData, update or
 * numberChange can reach it.
 */
#include "gamecore/systems/equip/view/ItemComposeWin.h"

#include <utility>

#include "common/Log.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/ui/UIManager.h"
#include "engine/input/EventListener.h"
#include "engine/ui/Widget.h"

ItemComposeWin::ItemComposeWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    recipe_ = std::make_unique<ComposeRecipePanel>(view);
    requiredWidget<engine::Widget>("btn_close")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    numberPad_ = CustomEventHelper::listenEvent(CustomEvent::InputNumEvent, [](engine::EventCustom*) {
        // The window is looked up by name on each event, so the handler holds no pointer to it; if
        // none is found, the input is ignored.
        auto win = std::dynamic_pointer_cast<ItemComposeWin>(UIManager::instance().find_window(kWindowName));
        if (win) win->numberChange();
    });
}

ItemComposeWin::~ItemComposeWin() = default;

void ItemComposeWin::setData(int itemId) { recipe_->setData(itemId); }

void ItemComposeWin::setData(const std::any& data) {
    // The cast matches the exact type int: a long or an unsigned holding the same number is
    // refused and logged.
    if (const int* itemId = std::any_cast<int>(&data)) {
        setData(*itemId);
        return;
    }
    Log::logError("ItemComposeWin: no item id to compose");
}
