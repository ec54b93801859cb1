/*
 * Shows one item's icon and passes a tap on "gotoBtn" to the caller's callback. A caller opens the
 * window and then hands it the item and the callback through setItemData; an int window parameter
 * sets the icon alone. Both ways out, the button and the background panel, end in hide_window.
 */
#include "gamecore/systems/bag/view/GetMaterialWin.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagDialog.h"

GetMaterialWin::GetMaterialWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      icon_(requiredWidget<engine::ImageView>("itemIcon")) {
    requiredWidget<engine::Button>("gotoBtn")->addClickEventListenerEx([this](engine::Widget*) { onGoto(); });
    auto panel = requiredWidget<engine::Widget>("Panel");
    // The panel has to accept touches for its click listener to get the background tap.
    panel->setTouchEnabled(true);
    panel->addClickEventListenerEx([this](engine::Widget*) { onBackground(); });
    if (const int* itemId = std::any_cast<int>(&this->param)) setItemData(*itemId, nullptr);
}

std::shared_ptr<GetMaterialWin> GetMaterialWin::open() {
    return bagdialog::show<GetMaterialWin>();
}

void GetMaterialWin::setItemData(std::optional<int> itemId, std::function<void()> fn) {
    if (itemId) icon_->loadTexture(ItemConfig::getItemIcon(*itemId));
    if (fn) callback_ = std::move(fn);
}

void GetMaterialWin::onGoto() {
    // The call runs on a copy, so a callback that sets another one through setItemData does not
    // replace the function being executed.
    if (auto fn = callback_) fn();
    UIManager::instance().hide_window(kWindowName);
}

void GetMaterialWin::onBackground() {
    UIManager::instance().hide_window(kWindowName);
}

