// The start-up states: initialState, updateState and loadingState.
#include <cstdlib>
#include <string>

#include "common/Log.h"
#include "common/helpers/EngineEventHelper.h"
#include "common/helpers/EngineGlobal.h"
#include "common/helpers/EngineHelper.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "common/ui/XLogicScene.h"
#include "common/utils/Utils.h"
#include "config/Config.h"
#include "config/ServerParms.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ResourceFiles.h"
#include "engine/scene/Director.h"
#include "gamecore/protocol/ProtocolLoader.h"
#include "gamecore/register/FeatureList.h"
#include "gamecore/sound/SoundManager.h"
#include "gamecore/state/GameStates.h"
#include "gamecore/state/gameStateManager.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "native/config/CCAppConfig.h"
#include "native/sdk/YRHelper.h"
#include "native/time/Clock.h"
#include "outside/UpdateManager.h"

namespace {

// Carries the program from launch to the login: initialState hands over to updateState, that to
// loadingState, and that to loginState or, in test mode, testState. initialState and loadingState
// move on from inside their own enter, while updateState waits for the completion it gives to
// UpdateManager. init_ui has to create the logic scene before loadingState is entered, or the
// windows get no UI layer. The Android back key listener is registered by initialState but serves
// the later states as well.
gameStateManager& manager() {
    return gameStateManager::instance();
}

}  // namespace

// ---- initialState ----

initialState& initialState::instance() {
    static initialState state;
    return state;
}

void initialState::init_ui() {
    // A logic scene that exists already is kept, so a second call changes nothing. enter does not
    // call this method.
    if (XLogicScene::getInstance()) return;
    auto& director = engine::Director::instance();
    // Set before the scene is created and fitted, so that whatever reads the design size meanwhile
    // gets this one.
    director.setDesignResolutionSize({CC_DESIGN_RESOLUTION.width, CC_DESIGN_RESOLUTION.height},
                                     CC_DESIGN_RESOLUTION.policy);
    auto scene = XLogicScene::create();
    scene->setAnchorPoint({0.0f, 0.0f});
    engineUIHelper::fixScreen(*scene);
    engineHelper::setScene(scene);
}

void initialState::enter(baseState* previous, const std::any& data) {
    baseState::enter(previous, data);
    // The configuration, resource-path, notice and update tables are read by
    // their own modules when first used.
    std::srand(static_cast<unsigned>(static_cast<long long>(native::Clock::now())));
    engineglobal::load();
    SoundManager::instance();
    // Requests the change to updateState before the back key is registered. The rest of enter
    // still runs when setState returns, so nothing below may rely on this state being the current
    // one.
    finish();
    addkeyboardEvent();
}

// The back key listener is deliberately not removed here: it has to work in the states that
// follow. Only reset() takes it away.
void initialState::leave(baseState* next, const std::any& data) {
    baseState::leave(next, data);
}

void initialState::finish() {
    manager().setState(updateState::instance());
}

void initialState::addkeyboardEvent() {
    if (engineHelper::getTargetPlatform() != TargetPlatform::Android) return;
    // Entering again keeps the first listener; a second one would run onBackKey twice for one
    // press.
    if (keyListener_) return;
    keyListener_ = engineEventHelper::listenKeyboardEvent(
        engineEventHelper::KeyEvent::Pressed, [](engine::KeyCode key, engine::EventKeyboard*) {
            if (key == engine::KeyCode::Back || key == engine::KeyCode::Escape) onBackKey();
        });
}

void initialState::onBackKey() {
    // The platform's own exit dialog is used only when it offers one and "noplatform" is off. With
    // "noplatform" set to true the game's dialog appears even if the platform has one.
    const bool noPlatform = native::CCAppConfig::sharedAppConfig().getBoolForKey("noplatform", false);
    if (native::YRHelper::offersExitGame() && !noPlatform) {
        native::YRHelper::exitGame();
    } else {
        Utils::showExitGameDialog();
    }
}

void initialState::reset() {
    if (keyListener_) engineEventHelper::removeEventListener(keyListener_);
    keyListener_.reset();
}

// ---- updateState ----

updateState& updateState::instance() {
    static updateState state;
    return state;
}

void updateState::enter(baseState* previous, const std::any& data) {
    baseState::enter(previous, data);
    auto& update = UpdateManager::instance();
    // Set before init(), so an update that ends at once, inside init(), still finds its
    // completion. It passes false, so finish does not purge the layout cache on this path.
    update.setCompletion([] { updateState::instance().finish(false); });
    update.init();
}

void updateState::leave(baseState* next, const std::any& data) {
    baseState::leave(next, data);
}

void updateState::finish(bool needReload) {
    if (manager().getState() != this) {
        // A completion that comes after the state was left (the application
        // quit meanwhile) must not restart the loading.
        Log::logWarn("updateState.finish outside the update state; ignored");
        return;
    }
    // Purged before loadingState starts, so that layouts cached before the update are not used
    // again after it.
    if (needReload) reload();
    manager().setState(loadingState::instance());
}

void updateState::reload() {
    engine::LayoutLoader::instance().purgeCache();
}

// ---- loadingState ----

loadingState& loadingState::instance() {
    static loadingState state;
    return state;
}

void loadingState::enter(baseState* previous, const std::any& data) {
    baseState::enter(previous, data);
    LoginModel::instance().saveOpenGameDot("dot_start_load");
    ServerParms::initParms();
    // The frame rates of GameConfig are constants of this build.

    // Module initialisation: the network (the message catalogue), the login
    // and quit states (part of this build), the UI (every window under its
    // name); scene, wire records, controls and effects load with their
    // first use.
    loadAllProtocols();
    // The window names have to be known before finish(), because loginState opens its login window
    // by name as soon as it is entered.
    assembly::installWindowTable();

    const auto dependency = engine::ResourceFiles::find(kDependencyFile);
    // A file that is not found and a file that fails to load give the same message, and the
    // loading goes on in both cases.
    if (!dependency || !resourceHelper::loadDependency(*dependency)) {
        Log::release_print("resourceHelper.loadDependency fail");
    }

    auto& ui = UIManager::instance();
    ui.init();
    // The UI layer is handed over before finish() for the same reason: the next state may show a
    // window at once. Without a logic scene the error is logged and the state change still
    // happens.
    if (auto scene = XLogicScene::getInstance()) {
        ui.switchScene(scene->getUILayer());
    } else {
        Log::logError("loadingState: no logic scene root; the windows have no UI layer");
    }
    finish();
}

void loadingState::leave(baseState* next, const std::any& data) {
    baseState::leave(next, data);
    // Pairs with "dot_start_load" in enter. It is saved on leaving, so it is also written when the
    // loading ends in another state than the login.
    LoginModel::instance().saveOpenGameDot("dot_end_load");
}

void loadingState::finish() {
    // A missing "test_mode" key counts as false and leads to the login.
    if (native::CCAppConfig::sharedAppConfig().getBoolForKey("test_mode", false)) {
        manager().setState(testState::instance());
    } else {
        manager().setState(loginState::instance());
    }
}
