/*
 * Takes an account name from a text field and hands it to the role model for the login. The
 * constructor finds the widgets, fills in the stored name and wires two triggers, a touch on the
 * login image and the Enter key, which both end in onEnter. onEnter then checks the name and
 * either shows a tip or passes it on. The keyboard listener is kept in enterKey_ so that destroy
 * can remove it.
 */
#include "gamecore/systems/login/view/EnterWin.h"

#include <string>

#include "common/helpers/EngineEventHelper.h"
#include "common/ui/UIManager.h"
#include "engine/input/EventListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/login/view/LoginViewShared.h"
#include "native/storage/Preferences.h"

using loginview::required;

EnterWin::EnterWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      account_(required<engine::TextField>(*this, "textfeld_Account")) {
    // The more-accounts road leads to windows no screen opens: hidden, without an action.
    required<engine::Button>(*this, "Button_more")->setVisible(false);
    required<engine::Text>(*this, "Text_other_login")->setVisible(false);

    // With no stored name the field keeps what the layout gave it.
    const std::string saved = native::Preferences::shared().getStringForKey(RoleModel::kUserNameKey);
    if (!saved.empty()) account_->setString(saved);

    required<engine::Button>(*this, "button_Close")->addClickEventListenerEx([](engine::Widget*) {
        UIManager::instance().hide_window(kWindowName);
    });
    // The handler lives in the view, which goes no later than the window.
    loginview::onTouchEnded(*required<engine::ImageView>(*this, "Image_login"), [this] { onEnter(); });
    enterKey_ = engineEventHelper::listenKeyboardEvent(
        engineEventHelper::KeyEvent::Pressed, [this](engine::KeyCode key, engine::EventKeyboard*) {
            if (key != engine::KeyCode::Enter && key != engine::KeyCode::KeypadEnter) return;
            // Key presses also arrive while another window lies on top. The last name in this list
            // is the topmost window, so Enter counts only when that is this one.
            const auto names = UIManager::instance().getCurAllActiveWinNameByOrder();
            if (!names.empty() && names.back() == kWindowName) onEnter();
        });
}

// The key handler captures this, so it is removed before the base class tears the window down.
// After the reset a second call skips the removal.
void EnterWin::destroy() {
    if (enterKey_) engineEventHelper::removeEventListener(enterKey_);
    enterKey_.reset();
    GUIWindow::destroy();
}

void EnterWin::onEnter() {
    const std::string account = account_->getString();
    // Tested before the character check so that an empty field gets its own tip.
    if (account.empty()) {
        ChatModel::instance().showTigMsgs(kEnterAnAccount);
        return;
    }
    if (!RoleModel::checkStrNumAndLetter(account)) {
        ChatModel::instance().showTigMsgs(kOnlyLettersAndDigits);
        return;
    }
    // The player types no password: the fixed account password goes out (never logged).
    RoleModel::instance().sendNameAndPw(account, LoginModel::defaultAccountPassword(), false, true);
}
