// The states after the start-up: loginState, finalizeState and
// selectServerState (SceneState has files of its own).
#include <string>

#include "common/DebugRefs.h"
#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/helpers/EngineHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "config/Config.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/sound/SoundConfig.h"
#include "gamecore/sound/SoundManager.h"
#include "gamecore/state/GameStates.h"
#include "gamecore/state/gameStateManager.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/login/model/RoleModel.h"
#include "native/config/CCAppConfig.h"
#include "native/sdk/YRHelper.h"
#include "native/storage/Preferences.h"
#include "native/system/SystemHelpers.h"

// ---- loginState ----

loginState& loginState::instance() {
    static loginState state;
    return state;
}

void loginState::enter(baseState* previous, const std::any& data) {
    baseState::enter(previous, data);
    LoginModel::instance().saveOpenGameDot("dot_enter_loginwin");
    native::SystemHelpers::setEnableIMELayout(false);
    UIManager::instance().showWindow(winnames::loginWin);
    auto& sound = SoundManager::instance();
    sound.setMusicVolume(SoundManager::kFullVolume);
    sound.playMusic(SoundConfig::scene, true);
    // A member of the state: a new entry replaces a start still pending, so
    // one entry gives one login start however often the state is entered.
    loginStart_.start(kLoginStartDelay, [](float) { loginState::instance().loginStart(); });
}

void loginState::leave(baseState* next, const std::any& data) {
    baseState::leave(next, data);
    loginStart_.cancel();
    SoundManager::instance().stopMusic(true);
}

void loginState::loginStart() {
    auto& appConfig = native::CCAppConfig::sharedAppConfig();
    auto& config = Config::instance();
    const TargetPlatform platform = engineHelper::getTargetPlatform();
    const bool noPlatform = appConfig.getBoolForKey("noplatform", false);
    if (engineHelper::isPhonePlatform(platform) && !noPlatform) {
        auto& login = LoginModel::instance();
        if (platform == TargetPlatform::Android && login.isNewPack()) {
            login.saveOpenGameDot("dot_sdk_init");
            login.saveOpenGameDot("dot_sdk_login");
            native::YRHelper::login();
        } else if (!config.isSdkInit) {
            config.isSdkInit = true;
            login.saveOpenGameDot("dot_sdk_init");
            native::YRHelper::SdkInt();
        } else {
            native::YRHelper::login();
        }
    } else {
        const std::string userName = native::Preferences::shared().getStringForKey("userName");
        if (!userName.empty()) {
            RoleModel::instance().sendNameAndPw(userName, LoginModel::defaultAccountPassword(), false, true);
        } else {
            UIManager::instance().showWindow(winnames::enterWin);
        }
    }
    if (native::YRHelper::offersInitCustomer() && !config.isCustomerSdkInit) {
        config.isCustomerSdkInit = true;
        native::YRHelper::initCustomer(std::to_string(appConfig.getIntegerForKey("plat_id", 0)),
                                       std::to_string(appConfig.getIntegerForKey("ditch_id", 0)));
    }
}

void loginState::startGame() {
    Log::print("loginState.startGame");
}

void loginState::onTimeline() {
    Log::print("loginState.onTimeline");
}

// ---- finalizeState ----

finalizeState& finalizeState::instance() {
    static finalizeState state;
    return state;
}

void finalizeState::enter(baseState* previous, const std::any& data) {
    baseState::enter(previous, data);
    UIManager::instance().onAppQuit();
    // Leaving the scene for the quit keeps the entities; they go here, while
    // the scheduler still runs, so that no actor's timer or callback is left
    // to die (or fire) during the static destruction at the end of the process.
    EntityManager::instance().remove_all_entity();
    Callback::onAppQuit();
    Timer::onAppQuit();
    safe_retain_check();
    gameStateManager::instance().fini();
    resourceHelper::fini();
}

void finalizeState::leave(baseState* next, const std::any& data) {
    baseState::leave(next, data);
}

// ---- selectServerState ----

selectServerState& selectServerState::instance() {
    static selectServerState state;
    return state;
}

void selectServerState::startGame() {
    Log::print("selectServerState.startGame");
}

void selectServerState::onTimeline() {
    Log::print("selectServerState.onTimeline");
}
