// The features' steps of a scene change: the entry's windows, the loading
// window, the world entry's feature windows and tips, the map corner and
// window, leaving a dungeon, the start dialog, the settled scene, the live
// anchor, the sect's scene and the server's dialog.
#include <array>
#include <utility>

#include "application/ports/PortImpls.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/scene/SceneSteps.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/baguamijing/model/baguamijingmodel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chenghao/model/ChenghaoModel.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/climbtower/view/ClimbTipWin.h"
#include "gamecore/systems/clothes/model/ClothesModel.h"
#include "gamecore/systems/fuben/model/FubenCenterModel.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/jingjichang/model/pkModel.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/jinjiefuben/view/JinjieFubenWin.h"
#include "gamecore/systems/lingdi/model/LingdiModel.h"
#include "gamecore/systems/loading/LoadingWin.h"
#include "gamecore/systems/main/view/BossStatisticsPanel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/MiniMap.h"
#include "gamecore/systems/map/view/MapWin.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"
#include "gamecore/systems/shenjiefenghuo/model/KuaFuLeiTaiModel.h"
#include "gamecore/systems/startgame/StartGameDialog.h"
#include "gamecore/systems/upstep/view/UpstepTipWin.h"
#include "outside/MountModel.h"
#include "outside/YunYingModel.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"

namespace assembly {

namespace {

// worldEntered runs through this list as its last step, so a window that must merely be gone after
// every world entry needs just its name here.
constexpr std::array kHiddenOnWorldEntry = {winnames::personalBossWin, winnames::HunYanFbWin, winnames::FbSidePanelWin};

// Looks the window up first, so hide_window is reached only for one that is present. Callers can
// name windows that may never have been opened.
void hideIfOpen(const char* name) {
    auto& ui = UIManager::instance();
    if (ui.find_window(name)) ui.hide_window(name);
}

// Spreads each step of a scene change over the feature models and windows concerned. It stores
// nothing itself: what must survive from one scene to the next, such as a tip that is due, lives
// as a flag in the feature's own model.
class FeatureSceneSteps final : public SceneSteps {
public:
    // The windows a scene entry opens, registered before the first entry.
    void showLoadingWindow() override { UIManager::instance().showWindow(LoadingWin::kWindowName); }
    // The feature windows close; the HUD stays, for a dungeon's skill panel and its exit.
    void closeWindowsButLoading() override { UIManager::instance().close_all_window_except(LoadingWin::kWindowName); }
    void setLoadingPercent(float percent) override { LoadingWin::setPercent(percent); }
    void addLoadingPercent(float percent) override { LoadingWin::addPercent(percent); }
    void entering() override { activitymodel::instance().updateActivityState(); }

    // Runs in a fixed order: leftovers of the last scene are hidden, then waiting results and tips
    // are shown, then the windows owed after particular dungeons are opened. Several steps rest on
    // one-shot flags that were set elsewhere and are cleared here, so a second entry does not
    // repeat them.
    void worldEntered(std::optional<int> heroLevel) override {
        auto& ui = UIManager::instance();
        hideIfOpen(winnames::countDownWin);
        auto& maze = baguamijingmodel::instance();
        if (maze.isEntered()) maze.hidebaguaLayer();
        // The battle info and ring info windows are hidden only together with the HUD reset. While
        // no HUD exists, all three steps are skipped.
        if (auto hud = MainPanel::find()) {
            hideIfOpen(winnames::battleInfoNode);
            hideIfOpen(winnames::FbLeiTaiSaiInfoWin);
            hud->resetSomeThing();
        }
        pkModel::instance().showMainWindow();

        auto& ring = KuaFuLeiTaiModel::instance();
        // The result window is shown only if the model holds a fight result. This method does not
        // clear that result itself.
        if (ring.GetFightResult()) ring.ShowFightResultWin();

        auto& mount = MountModel::instance();
        if (mount.getIsNeedPopTip()) {
            // The flag is cleared before the tip opens, so the tip appears once for each time the
            // flag is set.
            mount.setIsNeedPopTip(false);
            UpstepTipWin::showWaiting();
        }

        auto& items = ItemModel::instance();
        // The tip needs a level to work with. When heroLevel is empty the call is skipped and the
        // model is left untouched, so the need is not used up here.
        if (items.needlevelUpTips() && heroLevel) items.levelUpTips(*heroLevel);

        auto& tower = ClimbTowerModel::instance();
        // A separate flag from getIsClimbScene below: this one owes the player a tip, the other
        // decides about the tower window. Both may be set on the same entry.
        if (tower.getIsNeedPopTip()) {
            tower.setIsNeedPopTip(false);
            ClimbTipWin::open();
        }

        if (items.needCheckJingYanYuTips()) items.checkAndShowJingYanYuTip();

        auto& fuben = FubenModel::instance();
        if (fuben.getIsExpFuben()) {
            // Cleared first, so the dungeon window opens on this entry and not on the following
            // ones.
            fuben.setIsExpFuben(false);
            ui.showWindow(winnames::fubenWin);
        }

        // Handles both directions. On the first entry after a climb the flag is true, so it is
        // cleared and the tower window opens; on the next entry it is false, and a tower window
        // still open is hidden.
        if (tower.getIsClimbScene()) {
            tower.setClimbScene(false);
            ui.showWindow(winnames::climbTowerWin);
        } else {
            hideIfOpen(winnames::climbTowerWin);
        }

        auto& jinjie = JinjieFubenModel::instance();
        if (jinjie.getIsJinjieFubenScene()) {
            // The result window goes away before openByCountLeft, so it does not stay up beside
            // whatever that call opens.
            hideIfOpen(winnames::resultWin);
            jinjie.setJinjieFubenScene(false);
            jinjie.openByCountLeft();
        }

        // The open data window serves as the sign that there is something to tidy. Marks and team
        // info are cleared before it is hidden; if the window is not open, the model's data is not
        // touched.
        if (ui.find_window(winnames::sanjieDataWin)) {
            auto& sanjie = SanjieModel::instance();
            sanjie.clearMarks();
            sanjie.setMyTeamInfoData(std::nullopt);
            ui.hide_window(winnames::sanjieDataWin);
        }

        for (const char* name : kHiddenOnWorldEntry) hideIfOpen(name);
    }

    // The scene id goes to the mini map and the name to the main panel, so both change together
    // when a map is shown.
    void mapShown(int sceneId, std::string_view name) override {
        MiniMap::resetMap(sceneId);
        MainPanel::setMapName(name);
    }
    void miniMapLookAt(float x, float y, float heroX, float heroY) override { MiniMap::lookAt(x, y, heroX, heroY); }
    void hideBossStatistics() override { BossStatisticsPanel::setNeedShow(false); }
    void hudMapChanged() override {
        // The layout is updated only while the HUD window is registered; a map change before that
        // has no effect here.
        if (UIManager::instance().find_window(MainPanel::kWindowName)) MainPanel::updateMapLayout();
    }
    void dungeonLeft(int fubenId) override {
        auto& guide = Instruction::instance();
        // The guide moves to its next instruction before it is told of the exit, so onExitFuBen
        // sees the guide already advanced. The item and clothes dialogs follow after both.
        guide.gotoNextInstruction();
        guide.onExitFuBen(fubenId);
        ItemModel::instance().showAllMaterialDialog();
        ClothesModel::instance().showAllClothesDialog();
    }
    void showStartDialog() override { SelfOpenQueue::offerFirst(StartGameDialog::kWindowName); }
    // Refreshes the map window first, then lets the title, operations and territory models react
    // to the new scene. None of their results is used here.
    void settled() override {
        MapWin::updateCurrentMap();
        ChenghaoModel::instance().enterSceneCB();
        YunYingModel::instance().reqConumeWinInfo();
        LingdiModel::instance().sceneCb();
    }
    void heroMoveFinished() override { MapWin::onMoveFinish(); }
    // exists() comes first and && stops there when it is false, so the question never reaches
    // instance() while there is no chat model.
    bool anchorLive() const override { return ChatModel::exists() && ChatModel::instance().anchorRoom().GetCurAnchorIndex(); }
    void unmuteAnchor() override { ChatModel::instance().anchorRoom().SetSpeakerMute(false); }
    bool inSectScene() const override { return GuildModel::instance().isInGuildScene(); }
    void showServerDialog(ServerDialog dialog) override {
        // The dialog arrives by value and is moved on, so it must not be read after this call.
        FubenCenterModel::instance().show_message_dialog(std::move(dialog));
    }
};

}  // namespace

void installSceneSteps() {
    static FeatureSceneSteps steps;
    SceneSteps::port.install(steps);
}

}  // namespace assembly
