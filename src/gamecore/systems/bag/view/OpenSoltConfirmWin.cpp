/*
 * Shows a two-line prompt and runs one action when it is confirmed. Text and action come in
 * through setCustomData, which setData calls with the cell-opening wording and openConfirmWin with
 * the caller's own. The buttons bound in the constructor lead to onConfirm or onCancel, and both
 * close the window by its name.
 */
#include "gamecore/systems/bag/view/OpenSoltConfirmWin.h"

#include <string>
#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

OpenSoltConfirmWin::OpenSoltConfirmWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                       engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      title_(requiredWidget<engine::Text>("text_title")),
      message_(requiredWidget<engine::Text>("text_desc")) {
    // The buttons live in this window's view, which goes no later than the window.
    requiredWidget<engine::Button>("btn_commit")->addClickEventListenerEx([this](engine::Widget*) { onConfirm(); });
    requiredWidget<engine::Button>("btn_cancel")->addClickEventListenerEx([this](engine::Widget*) { onCancel(); });
    requiredWidget<engine::Button>("btn_close")->addClickEventListenerEx([this](engine::Widget*) { onCancel(); });
}

void OpenSoltConfirmWin::setCustomData(std::string title, std::string message, std::function<void()> fn) {
    title_->setString(std::move(title));
    message_->setString(std::move(message));
    // An empty fn is stored too and replaces an earlier action; onConfirm then leaves the window
    // open.
    confirm_ = std::move(fn);
}

void OpenSoltConfirmWin::setData(int level, long long money, int slotCount, std::function<void()> fn) {
    // Level 30, money 200 and 5 slots give "开启等级:30" over "你是否愿意花费200元宝提前解锁5个格子".
    setCustomData("开启等级:" + std::to_string(level),
                  "你是否愿意花费" + std::to_string(money) + "元宝提前解锁" + std::to_string(slotCount) + "个格子",
                  std::move(fn));
}

void OpenSoltConfirmWin::onConfirm() {
    if (!confirm_) return;
    // Closing releases the window at the end of the frame; the action runs from a copy.
    auto action = confirm_;
    // Hiding comes before the action: an action that opens this same window again would otherwise
    // have its new prompt closed by this call.
    UIManager::instance().hide_window(kWindowName);
    action();
}

void OpenSoltConfirmWin::onCancel() {
    UIManager::instance().hide_window(kWindowName);
}

namespace engineUIHelper {

void openConfirmWin(std::string title, std::string message, std::function<void()> fn) {
    auto& ui = UIManager::instance();
    // A window still open is hidden first, so its old text and action do not carry over into the
    // new prompt.
    ui.hide_window(OpenSoltConfirmWin::kWindowName);
    auto window = ui.showWindowAs<OpenSoltConfirmWin>(OpenSoltConfirmWin::kWindowName);
    if (!window) return;
    window->setCustomData(std::move(title), std::move(message), std::move(fn));
}

}  // namespace engineUIHelper
