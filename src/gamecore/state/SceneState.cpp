// SceneState: entering and leaving the game.
#include "gamecore/state/SceneState.h"

#include "common/Log.h"
#include "common/helpers/EngineHelper.h"
#include "common/helpers/NotifySystem.h"
#include "common/ui/LoadingOverlay.h"
#include "common/ui/UIManager.h"
#include "gamecore/systems/common/ui/Marqueen.h"
#include "engine/render/ResourceFiles.h"
#include "engine/scene/Node.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/instruction/InstructionInit.h"
#include "gamecore/model/WholeModel.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneManager.h"
#include "common/ui/XLogicScene.h"
#include "gamecore/systems/ancient/model/AncientModel.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/model/StoreModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/clothes/model/ClothesModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/fabaofb/model/FabaoFbModel.h"
#include "gamecore/systems/guild/control/GuildCC.h"
#include "gamecore/systems/infiniteGloves/model/InfiniteGlovesModel.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/model_fini/ModelFini.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "native/ui/RichTextCreator.h"
#include "outside/LianTiModel.h"
#include "outside/TianJiangHongBaoModel.h"
#include "outside/XianZongModel.h"
#include "outside/XiuLianWinModel.h"
#include "outside/YunYingModel.h"
#include "outside/luckymodel.h"
#include "outside/tujianModel.h"

// Brings the game world up in enter and takes it down in leave, mostly by calling shared managers
// and models in a fixed order. enter starts the scene manager first, because the scene root and
// the entity registry build on it; then it sends the requests and opens the main window. leave
// tells the entity and scene managers whether the game is quitting, and resets the models while
// the socket is still open. The font set-up runs on every entry but loads its table only while the
// rich-text creator has none.
SceneState& SceneState::instance() {
    static SceneState state;
    return state;
}

void SceneState::enter(baseState* previous, const std::any& data) {
    Log::print("SceneState:enter", previous ? previous->id : std::string("nil"));
    baseState::enter(previous, data);
    // The first heartbeat asks for the server time.
    GameSceneModel::instance().networkHeartTick();
    SceneManager::instance().init();
    attachSceneRoot();
    // The action modules are part of this build; the registry starts on the
    // scene's entity layer.
    EntityManager::instance().init();
    NotifySystem::init();
    init_system_control();
    InstructionInit::load();
    sendFirstRequests();
    // The joystick belongs to the main HUD below.
    if (!engineHelper::isPhonePlatform(engineHelper::getTargetPlatform())) addKeybordEvent();
    // The phone's platform learns that the resources are loaded.
    LoginModel::instance().YR_Load_ResourceDot();
    // On the desktop the key listeners are already registered at this point. Until this window is
    // open findJoystick has no stick to return, and startKeyMove then returns without starting a
    // walk.
    UIManager::instance().showWindow(MainPanel::kWindowName);
    // The broadcast band comes with the HUD (built once, later calls keep it).
    marqueen::show();
    WholeModel::instance().begin_check_delay();
    LoadingOverlay::hideLoadingBar();
    LoginModel::instance().saveGameDot("dot_enter_game");
    GameSceneModel::instance().start_game_tick();
    Log::restoreSavedPrint();
    ChatModel::instance().initYayaVoice();
    ClothesModel::instance().requestAllClothesData();
    TianJiangHongBaoModel::instance().reqChaozhitehuiInfo();
    AncientModel::instance().requestShenXuUIData();
}

// Called by enter after the scene and the entity registry are up and before the main window is
// shown. AncientModel is asked a second time at the end of enter, for other data.
void SceneState::sendFirstRequests() {
    TaskModel::instance().init();
    ItemModel::instance().initBag();
    StoreModel::instance().initStore();
    EquipModel::instance().initEquip();
    tujianModel::instance().requestTujianData();
    GuildCC::instance().reqMyBuildingInfo();
    ClimbTowerModel::instance().requestPlayerData();
    XianZongModel::instance().requestJBMessage();
    FabaoFbModel::instance().requestWinData();
    luckymodel::instance().requestLuckyData();
    YunYingModel::instance().requestClothesScore();
    AncientModel::instance().reqArtifactDatas();
    InfiniteGlovesModel::instance().reqUIData();
    XiuLianWinModel::instance().init();
    LianTiModel::instance().init();
}

// Hangs the scene root under the logic scene's scene layer. A root that already has a parent stays
// where it is, so a repeated enter does not add it twice. Without a root or a logic scene the
// method returns silently and nothing is attached.
void SceneState::attachSceneRoot() {
    auto root = SceneManager::instance().getSceneRoot();
    auto logic = XLogicScene::getInstance();
    if (!root || root->getParent() != nullptr || !logic) return;
    logic->getSceneLayer()->addChild(root);
}

void SceneState::leave(baseState* next, const std::any& data) {
    Log::print("SceneState:leave", next ? next->id : std::string("nil"));
    // The counterpart of begin_check_delay in enter. It runs ahead of the teardown of the windows,
    // the entities and the socket.
    WholeModel::instance().fini();
    // Only the exact id "finalizeState" counts as quitting. Going to loginState gives false, and
    // so does a null next. With true the entities are kept here, and finalizeState::enter removes
    // them afterwards.
    const bool quitGame = next != nullptr && next->id == "finalizeState";
    baseState::leave(next, data);
    SceneCamera::instance().fini();
    UIManager::instance().destroyAllWindows();
    EntityManager::instance().fini(quitGame);
    SceneManager::instance().fini(quitGame);
    // This build has no older voice bridge: the IM voice service stops.
    ChatModel::instance().UnInitMyIM();
    ModelFini::allModelFini();
    // After the model reset, whose steps still send (the settings save
    // (129, 2)): ending the scene part of the session closes the socket.
    NetManager::instance().scene_leave();
    // Also stops a key walk in progress, so its repeating timer does not outlive the state. It
    // empties keyPressed_, which addKeybordEvent tests, so the next enter can register the
    // listeners again.
    removeKeybordEvent();
    SkillModel::instance().reset();
}

void SceneState::init_system_control() {
    auto& creator = native::RichTextCreator::getInstance();
    if (!creator.hasFontWidthTable()) {
        // A missing file is looked for again on each entry, but the warning is logged once per
        // run, because fontTableReported_ stays set.
        if (auto path = engine::ResourceFiles::find(kFontWidthTable)) {
            creator.loadFontWidthTable(*path);
        } else if (!fontTableReported_) {
            fontTableReported_ = true;
            Log::logWarn("SceneState: no font width table", kFontWidthTable, "; rich texts are measured when laid out");
        }
    }
    // Size and font are set on every entry, whether or not the width table was found.
    creator.setDefaultFontSize(kDefaultFontSize);
    creator.setDefaultFont(kDefaultFont);
}

void SceneState::onTimeline() {
    Log::print("SceneState.onTimeline");
}

void SceneState::startGame(int) {}

// Touches only the input: the scene, the windows and the models are left to leave().
// fontTableReported_ keeps its value too.
void SceneState::reset() {
    removeKeybordEvent();
}
