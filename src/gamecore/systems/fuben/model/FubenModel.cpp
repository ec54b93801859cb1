#include "gamecore/systems/fuben/model/FubenModel.h"

#include <algorithm>
#include <utility>

#include "common/Log.h"
#include "common/helpers/CustomEvent.h"
#include "common/ui/UIManager.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/crossServerJJC/model/crossServerJJCmodel.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/systems/fuben/config/FuBenConfig.h"
#include "gamecore/systems/jingjichang/model/JingjichangModel.h"
#include "gamecore/systems/jingjichang/view/JingjichangWin.h"
#include "gamecore/systems/jinjiefuben/config/StageFbConfig.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"
#include "gamecore/systems/shenjiefenghuo/model/KuaFuLeiTaiModel.h"
#include "outside/TeamFbModel.h"
#include "outside/TeamModel.h"

namespace {

// The table rows whose dungeon opens an entry window, and the window.
constexpr std::array<std::pair<int, const char*>, 7> kWindowRows{{{2, "fubenWin"},
                                                                  {3, "jinjieFubenWin"},
                                                                  {4, "xianMoEnterWin"},
                                                                  {5, "climbTowerWin"},
                                                                  {19, "jingjichangWin"},
                                                                  {40, "teamFbWin"},
                                                                  {24, "fabaoFbWin"}}};
constexpr int kZhaoYaoTaRow = 45;
constexpr int kFengMoTanRow = 46;
constexpr int kTeamLeave = 2;
constexpr int kActivityRunning = 2;

int curFuben() { return SceneManager::instance().get_cur_fuben(); }
int curScene() { return SceneManager::instance().get_cur_scene(); }

void openBattleInfo() {
    BattleInfoNode::registerIfAbsent();
    UIManager::instance().showWindow(BattleInfoNode::kWindowName);
}

}  // namespace

FubenModel::FubenModel() {
    listenSceneLoad();
}

void FubenModel::listenSceneLoad() {
    if (sceneListener_.isListening()) return;
    sceneListener_ = CustomEventHelper::listenEvent(CustomEvent::EnterSceneFinish, [](engine::EventCustom*) {
        if (FubenModel::exists()) FubenModel::instance().enterFuben();
    });
}

void FubenModel::initFubenProtocol() {
    listenSceneLoad();
    registerArrivals("FubenModel", 20, {10});
    PacketDispatcher::register_protocol_callback(20, 12, &FubenModel::onExpBattleInfo);
    registerArrivals("FubenModel", 20, {13, 15, 44});
}

void FubenModel::onExpBattleInfo(const ProtocolArgs& args) {
    auto node = BattleInfoNode::find();
    if (!node) return;
    node->updateBattleInfo(args.asInt(0), args.asInt(1), args.asInt64(2), args.asInt(3), args.asInt64(4));
}

void FubenModel::requestExitFuben() {
    if (SceneManager::instance().get_cur_fuben() == 0) return;
    PacketDispatcher::send_protocol(26, 33);
}

void FubenModel::CheckTeamAndShowDialog(std::function<void()> okFunc, bool ignoreFbTeam, bool ignoreSanjieTeam,
                                        std::optional<std::string> strOk, std::optional<std::string> strCancel,
                                        bool ignoreXlTeam) {
    const bool fieldTeam = TeamModel::instance().isHasYewaiTeam();
    const bool fbTeam = TeamFbModel::instance().getMyTeamInfoData().has_value();
    const bool sanjieTeam = SanjieModel::instance().getMyTeamInfoData();
    const bool xlTeam = MarryModel::instance().teamerId > 0;
    const bool stopped =
        fieldTeam || (fbTeam && !ignoreFbTeam) || (sanjieTeam && !ignoreSanjieTeam) || (xlTeam && !ignoreXlTeam);
    if (!stopped) {
        if (okFunc) okFunc();
        return;
    }
    auto onOk = [this, okFunc = std::move(okFunc), fieldTeam, fbTeam = fbTeam && !ignoreFbTeam,
                 sanjieTeam = sanjieTeam && !ignoreSanjieTeam, xlTeam = xlTeam && !ignoreXlTeam]() {
        if (fieldTeam) TeamModel::instance().requestExitTeam();
        if (fbTeam) {
            if (const auto& team = TeamFbModel::instance().getMyTeamInfoData()) {
                auto hero = EntityManager::instance().get_player_avatar();
                TeamFbModel::instance().requestTeamOperate(team->teamId, kTeamLeave, hero ? hero->getID() : 0);
            }
        }
        if (sanjieTeam) SanjieModel::instance().reqExitTeam();
        if (xlTeam) MarryModel::instance().requestTuiChu();
        enterCB_.start(kEnterDelaySeconds, [okFunc](float) {
            if (okFunc) okFunc();
        });
    };
    Popup::create(kGuardText, std::move(onOk), 2, {strOk.value_or(kGuardOk), strCancel.value_or(kGuardCancel)},
                  std::string(kGuardTitle), kGuardWidth);
}

void FubenModel::enterFuben() {
    // 1 to 3: the dungeon HUD, or the ring contest's waiting room.
    if (curFuben() == kExpFuben) openBattleInfo();
    for (int id : StageFbConfig::getSceneFbId()) {
        if (id != 0 && id == curFuben()) openBattleInfo();
    }
    auto& ring = KuaFuLeiTaiModel::instance();
    if (curFuben() == kXianMoFuben) {
        openBattleInfo();
    } else if (curFuben() == ring.GetWaitFBId()) {
        ring.ShowFbPanel();
    }
    // 4: a pending ring contest result.
    if (ring.GetFightResult()) ring.ShowFightResultWin();
    // 5 and 6: the arena and the cross-server arena end the hook.
    auto& arena = JingjichangModel::instance();
    if (curScene() == arena.getSceneId() && curFuben() == arena.getFubenId()) {
        arena.Countdown();
        return;
    }
    auto& cross = crossServerJJCmodel::instance();
    if (curFuben() == cross.getCrossServerFbId() && curScene() == cross.getCrossServerSceneId()) {
        cross.Countdown();
        return;
    }
    // 7: the revenge duel.
    auto& friends = FriendModel::instance();
    if (curScene() == friends.getSceneId() && curFuben() == friends.getFubenId()) {
        friends.Countdown();
    }
    // 8: the running activities' count-down; the window keeps the first.
    for (int row : needShowCountDown) {
        const auto fbid = FuBenConfig::fbidAt(row);
        if (!fbid || *fbid != curFuben()) continue;
        for (const auto& record : activitymodel::instance().getActivityData()) {
            if (record.state != kActivityRunning) continue;
            arena.ShowCountdown(static_cast<double>(record.time) - GameModel::instance().getServerTimeStamp());
        }
    }
    // 9: the tower's remaining time.
    if (curFuben() == kClimbTowerFuben) ClimbTowerModel::instance().requestAdjustTime();
    // 10: the story dungeons and the ring contest show no exit.
    const int fuben = curFuben();
    const bool noExit = std::find(kStoryFubens.begin(), kStoryFubens.end(), fuben) != kStoryFubens.end() ||
                        fuben == ring.GetFightFBId() || fuben == ring.GetWaitFBId();
    if (noExit && BattleInfoNode::find()) UIManager::instance().hide_window(BattleInfoNode::kWindowName);
}

bool FubenModel::showsCountDown(int fubenId) {
    for (int row : needShowCountDown) {
        if (FuBenConfig::fbidAt(row) == fubenId) return true;
    }
    return false;
}

const std::map<int, std::string>& FubenModel::fubenWindows() {
    if (!windows_) {
        windows_.emplace();
        for (const auto& [row, name] : kWindowRows) {
            if (const auto fbid = FuBenConfig::fbidAt(row)) windows_->emplace(*fbid, name);
        }
    }
    return *windows_;
}

bool FubenModel::_FindFubenWin(const std::string& name) {
    // The arena's window is ours; the others are empty until their features come.
    if (name == JingjichangWin::kWindowName) JingjichangWin::registerIfAbsent();
    StandInWin::registerIfAbsent(name.c_str());
    return UIManager::instance().showWindow(name) != nullptr;
}

std::optional<std::string> FubenModel::_OpenFubenWinById(int id) {
    entryFuben_ = id;
    const auto& windows = fubenWindows();
    const auto found = windows.find(id);
    if (found == windows.end()) {
        const auto ids = StageFbConfig::getSceneFbId();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] == id) {
                JinjieFubenModel::instance().createByFbId(static_cast<int>(i) + 1);
                return std::nullopt;
            }
        }
    }
    if (FuBenConfig::fbidAt(kZhaoYaoTaRow) == id) {
        HyperLink::gotoLink(HyperLinkIds::ZhaoYaoTa);
        return std::nullopt;
    }
    if (FuBenConfig::fbidAt(kFengMoTanRow) == id) {
        HyperLink::gotoLink(HyperLinkIds::FengMoTan);
        return std::nullopt;
    }
    if (found == windows.end()) return std::nullopt;
    _FindFubenWin(found->second);
    return found->second;
}

std::optional<std::string> FubenModel::getFubenDescById(int id) {
    for (const auto& row : FuBenConfig::rows()) {
        if (row.fbid == id) return row.fbDesc;
    }
    return std::nullopt;
}
