#include "common/ui/WindowNames.h"
#include "gamecore/systems/login/view/LoginWin.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "common/Log.h"
#include "common/helpers/EngineHelper.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "config/GameConfig.h"
#include "engine/animation/DragonBoneHelper.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "gamecore/systems/login/view/LoginViewShared.h"
#include "gamecore/systems/login/view/QuestionWin.h"
#include "native/config/CCAppConfig.h"
#include "native/sdk/YRHelper.h"
#include "native/storage/Preferences.h"
#include "outside/UpdateManager.h"

using loginview::onTouchEnded;
using loginview::required;

namespace {


native::CCAppConfig& appConfig() {
    return native::CCAppConfig::sharedAppConfig();
}

bool noPlatform() {
    return appConfig().getBoolForKey("noplatform", false);
}

// The scale of the full-screen backgrounds: the screen fitting's viewport
// scale (design units), which makes a picture of the design size cover the
// fitted window on a screen of any shape.
float viewPortScale() {
    const float scale = GameScaleFactors.viewPort_scale.value_or(1.0f);
    return scale > 0.0f ? scale : 1.0f;
}

// Deletes everything inside the folder (the folder itself stays); a folder
// that does not exist is no error.
void deleteDirectoryFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::error_code removeError;
        std::filesystem::remove_all(entry.path(), removeError);
        if (removeError)
            Log::logError("LoginWin.revertPackage: cannot delete", entry.path().filename().string(),
                          removeError.message());
    }
}

}  // namespace

LoginWin::LoginWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    auto& ui = UIManager::instance();
    // 1. Back to the normal frame rate after a game scene.
    if (ui.initFPS) {
        ui.initFPS = false;
        GameConfig::setAnimationInterval(CC_NORMAL_FPS);
    }

    // 2. The six buttons. Their handlers live in the view, which goes no later than the window.
    required<engine::Button>(*this, "button_Account")->addClickEventListenerEx([this](engine::Widget*) {
        onAccountClick();
    });
    required<engine::Button>(*this, "button_Server")->addClickEventListenerEx([this](engine::Widget*) {
        onServerClick();
    });
    required<engine::Button>(*this, "button_Start")->addClickEventListenerEx([this](engine::Widget*) {
        onStartClick();
    });
    required<engine::Button>(*this, "button_Question")->addClickEventListenerEx([this](engine::Widget*) {
        onQuestionClick();
    });
    required<engine::Button>(*this, "button_Notice")->addClickEventListenerEx([this](engine::Widget*) {
        // A press that would show nothing says so: a button that does
        // nothing reads as broken.
        const auto& notice = LoginModel::instance().noticeText;
        if (!notice || notice->empty()) {
            ChatModel::instance().showTigMsgs(kNoNotice);
            return;
        }
        showNotice();
    });
    required<engine::Button>(*this, "Button_Revert")->addClickEventListenerEx([this](engine::Widget*) {
        onRevertClick();
    });
    serverText_ = required<engine::Text>(*this, "text_Server");
    stateMark_ = required<engine::ImageView>(*this, "Server_state");

    // 3. A fresh seed for whatever the screens draw.
    std::srand(static_cast<unsigned>(loginview::wallSecond()));

    // 4. The animated background behind the layout.
    auto& director = engine::Director::instance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    auto backdrop = engine::Node::create();
    backdrop->setPosition({origin.x + visible.width * 0.5f, origin.y + visible.height * 0.5f});
    backdrop->setScale(viewPortScale());
    view->addChild(backdrop, -1);
    background_ = engine::DragonBoneHelper::create(backdrop.get(), {0.0f, 0.0f}, kSkeletonFile, kSkeletonTexture);
    if (background_) background_->playIdle();

    // 5. No server yet.
    Is_enter = false;
    server_ = "0";
    serverText_->setString("");

    // 6. The logo at its own size.
    auto logo = required<engine::ImageView>(*this, "Image_logo");
    logo->loadTexture(kLogoImage);
    logo->ignoreContentAdaptWithSize(true);

    // 7. The version of the resources in use.
    auto version = required<engine::Text>(*this, "Text_Version");
    version->setString(fmt::format(kVersionFormat, UpdateManager::instance().get_local_version()));

    // 8. The approval number.
    auto approval = required<engine::Text>(*this, "Text_des_0");
    const std::string banhao = appConfig().getStringForKey("banhaoinfo", "0");
    if (!banhao.empty() && banhao != "0") approval->setString(banhao);
    const TargetPlatform platform = engineHelper::getTargetPlatform();
    if (appConfig().getStringForKey("plat_flag") == "brisel" &&
        (platform == TargetPlatform::iPhone || platform == TargetPlatform::iPad)) {
        approval->setString("");
        approval->setVisible(false);
    }

    // 9. The second tap on the version label switches the log on for the run.
    onTouchEnded(*version, [this] {
        ++versionTaps_;
        if (versionTaps_ == 2) Log::setPrintToRelease();
    });

    // 10. The account-switch flag: the SDK login is still to come, except
    // where no SDK is used.
    auto& login = LoginModel::instance();
    login.setexchangeAcount(1);
    if (!engineHelper::isPhonePlatform(platform) || noPlatform()) login.setexchangeAcount(0);
}

bool LoginWin::phoneWithSdk() {
    return engineHelper::isPhonePlatform(engineHelper::getTargetPlatform()) && !noPlatform();
}

void LoginWin::setServerText(const std::string& serverId, const std::string& serverName, int state, int index) {
    server_ = serverId;
    serverName_ = serverName;
    serverText_->setString(loginview::serverTitle(index, serverName));
    stateMark_->loadTexture(loginview::serverStateFrame(loginview::loginStateMark(state)),
                            engine::TextureResType::Frame);
}

void LoginWin::showNotice() {
    const auto& notice = LoginModel::instance().noticeText;
    if (!notice || notice->empty()) return;
    auto& ui = UIManager::instance();
    if (!ui.isRegistered(winnames::webviewWin)) {
        Log::logWarn("LoginWin: no web-page window in this build; the notice is not shown");
        return;
    }
    auto window = ui.showWindow(winnames::webviewWin);
    if (auto* page = dynamic_cast<WebPageView*>(window.get())) {
        page->showWebView(*notice + "?rand=" + std::to_string(loginview::wallSecond()), "公告");
    }
}

bool LoginWin::passClickGuard() {
    const std::int64_t now = loginview::wallSecond();
    if (clickTime && static_cast<double>(now - *clickTime) < 1.5) {
        ChatModel::instance().showTigMsgs(kTooFast);
        return false;
    }
    clickTime = now;
    return true;
}

void LoginWin::onAccountClick() {
    if (!passClickGuard()) return;
    const bool phone = engineHelper::isPhonePlatform(engineHelper::getTargetPlatform());
    if (!phone || noPlatform()) {
        UIManager::instance().showWindow(winnames::enterWin);
        return;
    }
    // A phone with the SDK: log in again through it, which switches the account.
    LoginModel::instance().setexchangeAcount(1);
    native::YRHelper::login();
    serverText_->setString("");
}

void LoginWin::onServerClick() {
    if (phoneWithSdk() && LoginModel::instance().getexchangeAcount().value_or(0) != 0) return;
    UIManager::instance().showWindow(winnames::serverWin);
}

void LoginWin::onStartClick() {
    auto& role = RoleModel::instance();
    const int flag = LoginModel::instance().getexchangeAcount().value_or(0);
    if (role.serverCallback.value_or(false)) {
        if (flag == 0) {
            role.serverCallback = false;
            // The window may be gone when the state check answers.
            role.refreshSelectServerState([] {
                auto window = std::dynamic_pointer_cast<LoginWin>(UIManager::instance().find_window(kWindowName));
                if (window && !window->isDestroyed()) window->enterStep();
            });
        } else {
            sdkStep();
        }
    } else if (flag == 1) {
        sdkStep();
    }
    // Otherwise a list request or a state check is under way: nothing.
}

void LoginWin::sdkStep() {
    if (!passClickGuard()) return;
    if (phoneWithSdk() && LoginModel::instance().getexchangeAcount().value_or(0) == 1) native::YRHelper::login();
}

void LoginWin::enterStep() {
    if (server_.empty() || server_ == "0") {
        ChatModel::instance().showTigMsgs(kChooseServer);
        return;
    }
    if (Is_enter && LoginModel::instance().getexchangeAcount().value_or(0) == 0) {
        auto& role = RoleModel::instance();
        role.landToGameServer(role.getSelectedServerData());
        return;
    }
    ChatModel::instance().showTigMsgs(kLogInFirst);
}

void LoginWin::onQuestionClick() {
    auto window = UIManager::instance().showWindowAs<QuestionWin>(QuestionWin::kWindowName);
    if (window) window->registerTouchEvent();
}

void LoginWin::onRevertClick() {
    // The popup outlives nothing of this window: it finds the window again.
    Popup::create(kRevertQuestion,
                  [] {
                      auto window = std::dynamic_pointer_cast<LoginWin>(UIManager::instance().find_window(kWindowName));
                      if (window && !window->isDestroyed()) window->revertPackage();
                  },
                  2, {"确定", "取消"});
}

void LoginWin::revertPackage() {
    const std::filesystem::path writable = resourceHelper::getWritablePath();
    deleteDirectoryFiles(writable / "src");
    deleteDirectoryFiles(writable / "res");
    std::string packageVersion = appConfig().getStringForKey("apk_version");
    if (packageVersion.empty()) packageVersion = "0.00.00";
    auto& prefs = native::Preferences::shared();
    prefs.setStringForKey("local_version", packageVersion);
    prefs.setStringForKey("last_clean_ver", packageVersion);
    // No build of this client restarts its activity by itself: every device
    // asks the player to start the game again.
    Popup::create(kRevertDone, [] { Utils::exitGame(); }, 1, {"确定"});
}
