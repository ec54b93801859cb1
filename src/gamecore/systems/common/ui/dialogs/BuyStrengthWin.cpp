/*
 * Fills the prompt's texts once, at construction, from the class constants, and wires the cancel
 * button. Nothing is read from the window parameter or from player data.
 */
#include "gamecore/systems/common/ui/dialogs/BuyStrengthWin.h"

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

BuyStrengthWin::BuyStrengthWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    requiredWidget<engine::Text>("Text_cost")->setString(fmt::format("是否花费{}", kCost));
    requiredWidget<engine::Text>("Text_buy")->setString(fmt::format("购买{}", kAmount));
    requiredWidget<engine::Text>("Text_ask")->setString("？");
    requiredWidget<engine::Text>("Text_times")->setString(fmt::format("今日已购买{}次/{}次", kBought, kMaxBuys));
    // The handler captures nothing and finds the window by name, so it holds no pointer to this
    // object.
    requiredWidget<engine::Button>("Button_cancel")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hideWindow(kWindowName); });
    requiredWidget<engine::Button>("Button_confirm");
}

