// Entering a scene, (0, 13): clears the old scene's entities, loads the new
// map through the scene manager, places the hero and adjusts the HUD and the
// feature windows for a world scene or a dungeon.
#include <array>
#include <exception>
#include <optional>

#include "common/Log.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/ui/UIManager.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/net/NetManager.h"
#include "gamecore/scene/GameSceneModel.h"
#include "gamecore/scene/SceneDropModel.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/baguamijing/model/baguamijingmodel.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/climbtower/view/ClimbTipWin.h"
#include "gamecore/systems/common/ui/StandInWin.h"
#include "gamecore/systems/equip/view/Lingqi.h"
#include "gamecore/systems/fabao/view/Fabao.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/jianqiao/view/Jianqiao.h"
#include "gamecore/systems/jingjichang/model/pkModel.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"
#include "gamecore/systems/shenjiefenghuo/model/KuaFuLeiTaiModel.h"
#include "gamecore/systems/systemtrailer/SystemStartWin.h"
#include "gamecore/systems/upstep/view/UpstepTipWin.h"
#include "outside/MountModel.h"

namespace {

constexpr const char* kCountDownWin = "countDownWin";
constexpr const char* kLeiTaiInfoWin = "FbLeiTaiSaiInfoWin";
constexpr const char* kFubenWin = "fubenWin";
constexpr const char* kClimbTowerWin = "climbTowerWin";
constexpr const char* kResultWin = "resultWin";
constexpr const char* kSanjieDataWin = "sanjieDataWin";
constexpr std::array kHiddenOnWorldEntry = {"personalBossWin", "HunYanFbWin", "FbSidePanelWin"};

// The windows an entry opens whose features are not built yet get an empty
// stand-in, so that they open, are found and close by name.
void registerEntryWindows() {
    ClimbTipWin::registerIfAbsent();
    BattleInfoNode::registerIfAbsent();
    for (const char* name : {MainPanel::kBattleInfoWindow, kFubenWin, kClimbTowerWin, ClimbTipWin::kWindowName,
                             KuaFuLeiTaiModel::kResultWindowName, JinjieFubenModel::kWindowName}) {
        StandInWin::registerIfAbsent(name);
    }
    if (!UIManager::instance().isRegistered(UpstepTipWin::kWindowName)) UpstepTipWin::registerWindow();
    SystemStartWin::registerIfAbsent();
}

void hideIfOpen(const char* name) {
    auto& ui = UIManager::instance();
    if (ui.find_window(name)) ui.hide_window(name);
}

}  // namespace

void GameSceneModel::enterScene(const ProtocolArgs& args) {
    const int fubenId = args.asInt(0);
    const int sceneId = args.asInt(1);
    const int x = args.asInt(2);
    const int y = args.asInt(3);
    const int enterType = args.asInt(4);

    try {
        EntityManager::instance().removeEntityExceptHero();
    } catch (const std::exception& e) {
        Log::logError("GameSceneModel.enterScene: clearing the old scene failed:", e.what());
    }
    // The old scene's drops went with its entities; none of them is picked.
    SceneDropModel::instance().destoryAll();

    auto& scene = SceneManager::instance();
    if (scene.isTeleportScene() && fubenId == 0) {
        // A world-map teleport: the hero's teleport show goes on and lands
        // the hero itself; no loading window.
        doEnterScene(fubenId, sceneId, x, y, enterType, true);
        scene.setTeleportScene(false);
        return;
    }
    if (NetManager::instance().getReconnectState()) UIManager::instance().showWindow(LoadingWin::kWindowName);
    doEnterScene(fubenId, sceneId, x, y, enterType, false);
}

void GameSceneModel::doEnterScene(int fubenId, int sceneId, int x, int y, int enterType, bool keepActions) {
    registerEntryWindows();
    auto& scene = SceneManager::instance();
    auto& ui = UIManager::instance();
    auto& net = NetManager::instance();
    scene.enter_scene(fubenId, sceneId, static_cast<float>(x), static_cast<float>(y), enterType);
    CustomEventHelper::dispatchEvent(CustomEvent::EnterSceneBegin);

    auto hero = EntityManager::instance().get_player_avatar();
    if (hero) {
        hero->resetPos(static_cast<float>(x), static_cast<float>(y), keepActions);
        hero->resetModel();
        if (!keepActions) hero->setCanControl(true);
        // The treasure, spirit vessel and sheath start beside the hero in the new scene.
        if (const auto& fabao = hero->getFabaoModel()) fabao->teleportToMaster();
        if (const auto& lingqi = hero->getLingqiModel()) lingqi->teleportToMaster();
        if (const auto& jianqiao = hero->getJianqiaoModel()) jianqiao->teleportToMaster();
    }

    activitymodel::instance().updateActivityState();

    if (fubenId != 0) {
        // During a reconnection the open windows stay open. Otherwise every
        // window but the loading window closes; the HUD stays, for the
        // dungeon's skill panel lives on it.
        if (net.getReconnectState()) ui.close_all_window_except(LoadingWin::kWindowName);
        MainPanel::showSkillPanel();
    } else {
        hideIfOpen(kCountDownWin);
        auto& maze = baguamijingmodel::instance();
        if (maze.isEntered()) maze.hidebaguaLayer();
        if (hero) hero->setFubenStage(std::nullopt);
        if (auto hud = MainPanel::find()) {
            hideIfOpen(MainPanel::kBattleInfoWindow);
            hideIfOpen(kLeiTaiInfoWin);
            hud->resetSomeThing();
        }
        pkModel::instance().showMainWindow();

        auto& ring = KuaFuLeiTaiModel::instance();
        if (ring.GetFightResult()) ring.ShowFightResultWin();

        auto& mount = MountModel::instance();
        if (mount.getIsNeedPopTip()) {
            mount.setIsNeedPopTip(false);
            UpstepTipWin::showWaiting();
        }

        auto& items = ItemModel::instance();
        if (items.needlevelUpTips() && hero) items.levelUpTips(hero->getLevel().value_or(0));

        auto& tower = ClimbTowerModel::instance();
        if (tower.getIsNeedPopTip()) {
            tower.setIsNeedPopTip(false);
            ClimbTipWin::open();
        }

        if (items.needCheckJingYanYuTips()) items.checkAndShowJingYanYuTip();

        auto& fuben = FubenModel::instance();
        if (fuben.getIsExpFuben()) {
            fuben.setIsExpFuben(false);
            ui.showWindow(kFubenWin);
        }

        if (tower.getIsClimbScene()) {
            tower.setClimbScene(false);
            ui.showWindow(kClimbTowerWin);
        } else {
            hideIfOpen(kClimbTowerWin);
        }

        auto& jinjie = JinjieFubenModel::instance();
        if (jinjie.getIsJinjieFubenScene()) {
            hideIfOpen(kResultWin);
            jinjie.setJinjieFubenScene(false);
            jinjie.openByCountLeft();
        }

        if (ui.find_window(kSanjieDataWin)) {
            auto& sanjie = SanjieModel::instance();
            sanjie.setHasInsert(false);
            sanjie.setMyTeamInfoData(false);
            ui.hide_window(kSanjieDataWin);
        }

        for (const char* name : kHiddenOnWorldEntry) hideIfOpen(name);
    }

    net.setReconnectState(true);
}
