/*
 * Shows one server dialog in a window and sends the player's choice back through the scene model.
 * The dialog record lives in the window, not in this model, so each call asks UIManager for the
 * window again.
 */
#include "gamecore/systems/fuben/model/FubenCenterModel.h"

#include <limits>
#include <memory>
#include <utility>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/systems/fuben/view/MessageDialogWin.h"

namespace {

std::shared_ptr<MessageDialogWin> shownWindow() {
    return std::dynamic_pointer_cast<MessageDialogWin>(
        UIManager::instance().find_window(MessageDialogWin::kWindowName));
}

}  // namespace

void FubenCenterModel::show_message_dialog(MessageDialog dialog) {
    auto window = UIManager::instance().showWindowAs<MessageDialogWin>(MessageDialogWin::kWindowName);
    if (!window) return;  // the window manager has logged why
    window->setDialog(std::move(dialog));
}

// The pointer leads into the window's own record, so do not keep it past a close or a new dialog.
const FubenCenterModel::MessageDialog* FubenCenterModel::shownDialog() const {
    const auto window = shownWindow();
    return window ? &window->dialog() : nullptr;
}

void FubenCenterModel::answerMessageDialog(int buttonIndex) {
    const auto window = shownWindow();
    if (!window) return;
    // The answer travels as one byte: without this check 256 would turn into 0, the first button.
    // A refused index leaves the dialog open.
    if (buttonIndex < 0 || buttonIndex > std::numeric_limits<std::uint8_t>::max()) {
        Log::logWarn("FubenCenterModel: no dialog button", buttonIndex);
        return;
    }
    // This is a reference into the window, so the answer is sent before the window is closed.
    const MessageDialog& dialog = window->dialog();
    GameSceneModel::instance().req_message_dialog(dialog.npc_handle, static_cast<std::uint8_t>(buttonIndex),
                                                  dialog.message_id);
    closeMessageDialog();
}

void FubenCenterModel::closeMessageDialog() {
    if (!UIManager::instance().find_window(MessageDialogWin::kWindowName)) return;
    UIManager::instance().hide_window(MessageDialogWin::kWindowName);
}
