/*
 * Runs the client side of the dungeons: it caches what the server reports about the experience
 * dungeon, sends the entry, claim and exit requests, and decides which windows a dungeon opens.
 * Server messages arrive in static callbacks that store their values in the singleton first and
 * then update a window if one is open. A finished scene load leads to enterFuben(), which starts
 * the displays for the current dungeon. Entry requests pass a team check that may first make the
 * player leave a team.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/fuben/model/FubenModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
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
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/crossServerJJC/model/crossServerJJCmodel.h"
#include "gamecore/systems/friends/model/FriendModel.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/systems/fuben/config/ExpFubenConfig.h"
#include "gamecore/systems/fuben/config/FuBenConfig.h"
#include "gamecore/systems/fuben/view/FubenResultWin.h"
#include "gamecore/systems/fuben/view/FubenWin.h"
#include "gamecore/systems/jingjichang/model/JingjichangModel.h"
#include "gamecore/systems/jinjiefuben/config/StageFbConfig.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"
#include "gamecore/systems/shenjiefenghuo/model/KuaFuLeiTaiModel.h"
#include "outside/TeamFbModel.h"
#include "outside/TeamModel.h"
#include "outside/VipcardModel.h"

namespace {

// The table rows whose dungeon opens an entry window, and the window.
constexpr std::array<std::pair<int, const char*>, 7> kWindowRows{{{2, winnames::fubenWin},
                                                                  {3, winnames::jinjieFubenWin},
                                                                  {4, winnames::xianMoEnterWin},
                                                                  {5, winnames::climbTowerWin},
                                                                  {19, winnames::jingjichangWin},
                                                                  {40, winnames::teamFbWin},
                                                                  {24, winnames::fabaoFbWin}}};
// These two are places in the dungeon table, like the numbers in kWindowRows, and not dungeon ids.
// FuBenConfig::fbidAt turns them into ids.
constexpr int kZhaoYaoTaRow = 45;
constexpr int kFengMoTanRow = 46;
constexpr int kTeamLeave = 2;
constexpr int kActivityRunning = 2;

int curFuben() { return SceneManager::instance().get_cur_fuben(); }
int curScene() { return SceneManager::instance().get_cur_scene(); }

void openBattleInfo() {
    UIManager::instance().showWindow(BattleInfoNode::kWindowName);
}

}  // namespace

FubenModel::FubenModel() {
    listenSceneLoad();
}

// Called by the constructor and again by initFubenProtocol. The isListening() test keeps it to one
// listener; with two, each scene load would run enterFuben() twice.
void FubenModel::listenSceneLoad() {
    if (sceneListener_.isListening()) return;
    // The callback captures nothing and looks the model up when the event fires, so it does not
    // depend on a stored `this`.
    sceneListener_ = CustomEventHelper::listenEvent(CustomEvent::EnterSceneFinish, [](engine::EventCustom*) {
        if (FubenModel::exists()) FubenModel::instance().enterFuben();
    });
}

void FubenModel::initFubenProtocol() {
    listenSceneLoad();
    PacketDispatcher::register_protocol_callback(20, 10, &FubenModel::onFubenData);
    PacketDispatcher::register_protocol_callback(20, 12, &FubenModel::onExpBattleInfo);
    PacketDispatcher::register_protocol_callback(20, 13, &FubenModel::onExpResult);
    PacketDispatcher::register_protocol_callback(20, 15, &FubenModel::onLeftCount);
    PacketDispatcher::register_protocol_callback(20, 44, &FubenModel::onMultiExp);
}

void FubenModel::onFubenData(const ProtocolArgs& args) {
    auto& m = instance();
    m.leftCount_ = args.asInt(0);
    m.expBase_ = args.asInt64(1);
    if (auto win = FubenWin::find()) win->updateFubenLeftCount(*m.leftCount_, *m.expBase_);
}

// Carries the entry count alone, so expBase_ keeps the value of the last onFubenData or
// onMultiExp.
void FubenModel::onLeftCount(const ProtocolArgs& args) {
    instance().leftCount_ = args.asInt(0);
    if (auto win = FubenWin::find()) win->updateFubenLeftCount(args.asInt(0));
}

// Answers a claim. The claimable experience is set to 0 at once, so an open window stops offering
// it, while the fresh numbers requested here come in later through onFubenData.
void FubenModel::onMultiExp(const ProtocolArgs&) {
    requestFubenData();
    auto& m = instance();
    m.expBase_ = 0;
    if (auto win = FubenWin::find()) win->updateExpBase(0);
    auto& ui = UIManager::instance();
    if (ui.find_window(winnames::expGetWin)) ui.hide_window(winnames::expGetWin);
}

void FubenModel::onExpResult(const ProtocolArgs& args) {
    auto& ui = UIManager::instance();
    if (ui.find_window(BattleInfoNode::kWindowName)) ui.hide_window(BattleInfoNode::kWindowName);
    const int reason = args.asInt(0);
    // Kept for openResult(), which may be called long after this message. The order is fixed:
    // index 0 is the reason, 1 to 5 are the message's further values.
    instance().lastEnd_ = {reason, args.asInt64(1), args.asInt64(2), args.asInt64(3), args.asInt64(4),
                           args.asInt64(5)};
    // Reasons 1 and 3 count as failure and select result kind 2; any other reason selects kind 1
    // and leaves isExpFuben_ as it was.
    const bool failed = reason == 1 || reason == 3;
    if (failed) instance().isExpFuben_ = false;
    AwardRecord exp;
    exp.type = 2;
    exp.id = 1;
    exp.count = args.asInt64(1);
    // The exit action does nothing of its own: its presence offers the
    // screen's exit, which hides the screen and leaves the dungeon.
    ResultWin::createByContent({exp}, failed ? 2 : 1, [] {});
    activitymodel::instance().getFubenData();
}

void FubenModel::requestFubenData() {
    PacketDispatcher::send_protocol(20, 10);
}

// The packet is sent at once when no team stands in the way. Otherwise it waits for the player's
// consent and the delay in CheckTeamAndShowDialog, and is never sent if the player declines.
void FubenModel::requestEnterFuben(int mode) {
    CheckTeamAndShowDialog([mode] { PacketDispatcher::send_protocol(20, 11, {mode}); });
}

void FubenModel::requestMultiExp(int expType, int fromType) {
    PacketDispatcher::send_protocol(20, 44, {expType, fromType});
}

bool FubenModel::diamondCardActive() {
    const int state = VipcardModel::instance().getInfo()[kDiamondCard].state;
    return state == 1 || state == 3;
}

// Opens the confirmation for an extra-experience claim. The offered amount is rounded down, so a
// base of 1001 at 0.5 shows 500, and it serves the text only: the request carries just expType and
// fromType. The multiplier in the text is picked by expType, so callers must pass a buyType that
// matches it.
void FubenModel::getExpByYuanbao(double buyType, int needYuanBao, int expType, std::int64_t expBase, int fromType) {
    const auto offered = static_cast<std::int64_t>(std::floor(static_cast<double>(expBase) * buyType));
    std::string text = fmt::format(kClaimFormat, needYuanBao, expType == 2 ? "2" : "0.5", offered);
    const bool needsCard = expType == 2 && !diamondCardActive();
    std::vector<std::string> captions;
    if (needsCard) {
        text += kNoDiamondCard;
        captions.push_back(kActivateCaption);
    }
    Popup::Args args;
    args.content = std::move(text);
    args.btnCaptions = std::move(captions);
    args.txtTitle = kClaimTitle;
    args.showClose = true;
    // Whether a card is needed was settled when the popup opened, but the purse is checked at the
    // click, because the balance may have changed in between. With no player avatar the click ends
    // in the same notice as too few ingots.
    Popup::open(std::move(args))->setOkBtnClickedCallback(
        [needsCard, needYuanBao, expType, fromType] {
            if (needsCard) {
                UIManager::instance().showWindow(winnames::vipcardWin);
                return;
            }
            auto hero = EntityManager::instance().get_player_avatar();
            if (!hero || !hero->purse().checkMoneyEnough(kUnboundYuanbao, needYuanBao)) {
                CenterNotice::addNotice(kShortOfIngots);
                return;
            }
            requestMultiExp(expType, fromType);
        });
}

// The highest mode the level unlocks, stopping at the first requirement not met, so the list is
// expected to rise. With requirements 10, 20, 30, level 25 gives mode 2. Level 5 still gives mode
// 1, so the result does not prove that the mode is unlocked.
int FubenModel::modeForLevel(int level) {
    int mode = 1;
    const int modes = std::min(kWindowModes, ExpFubenConfig::modeCount());
    for (int i = 1; i <= modes; ++i) {
        const auto need = ExpFubenConfig::getMinLevels(i);
        if (!need || level < *need) break;
        mode = i;
    }
    return mode;
}

// The first requirement above the level: with 10, 20, 30, level 25 gives 30 and level 5 gives 10.
// Nothing comes back once the level meets all the modes looked at.
std::optional<int> FubenModel::nextModeLevel(int level) {
    const int modes = std::min(kWindowModes, ExpFubenConfig::modeCount());
    for (int i = 1; i <= modes; ++i) {
        const auto need = ExpFubenConfig::getMinLevels(i);
        if (need && level < *need) return need;
    }
    return std::nullopt;
}

bool FubenModel::openByLevel() {
    return UIManager::instance().showWindow(kWindowName) != nullptr;
}

// With no entries left the token is used without asking. Otherwise the player chooses between
// refreshing now and going to the dungeon with the entries still left. The result is true either
// way and does not tell whether a token was used.
bool FubenModel::openRefreshWin(std::optional<int> itemId) {
    refreshItem_ = itemId;
    if (getLeftCount() <= 0) {
        useRefreshToken(itemId);
        return true;
    }
    askRefresh(kRefreshQuestion, [this, itemId] { useRefreshToken(itemId); }, [this] { openByLevel(); });
    return true;
}

void FubenModel::askRefresh(std::string question, std::function<void()> refreshNow,
                            std::function<void()> goChallenge) {
    Popup::Args args;
    args.content = std::move(question);
    args.btnNum = 2;
    args.btnCaptions = {kRefreshNow, kGoChallenge};
    args.txtTitle = kClaimTitle;
    args.showClose = true;
    auto box = Popup::open(std::move(args));
    box->setOkBtnClickedCallback(std::move(refreshNow));
    box->setCancelBtnClickedCallback(std::move(goChallenge));
}

// Uses the item if the bag has a series for that id, then destroys the popups asking the same
// question. Popups are matched by their text, so `question` must equal the string given to
// askRefresh(). They are closed even when no item was used.
void FubenModel::useRefreshItem(std::optional<int> itemId, std::string_view question) {
    if (itemId) {
        auto& items = ItemModel::instance();
        if (const auto series = items.getSeriesById(*itemId)) items.useItem(series);
    }
    for (const auto& box : Popup::openPopups()) {
        if (box->content() == question) box->destroy();
    }
}

void FubenModel::useRefreshToken(std::optional<int> itemId) {
    useRefreshItem(itemId, kRefreshQuestion);
    // The window is opened by a timer after kRefreshOpenDelay, not within this call.
    refreshCB_.start(kRefreshOpenDelay, [this](float) { openByLevel(); });
}

void FubenModel::onExpBattleInfo(const ProtocolArgs& args) {
    instance().isExpFuben_ = true;
    // Stored before the window is looked up, so the progress is kept even if the battle window is
    // not open yet.
    instance().progress_ =
        ExpProgress{args.asInt(0), args.asInt(1), args.asInt64(2), args.asInt(3), args.asInt64(4)};
    auto node = BattleInfoNode::find();
    if (!node) return;
    node->updateBattleInfo(args.asInt(0), args.asInt(1), args.asInt64(2), args.asInt(3), args.asInt64(4));
}

std::shared_ptr<FubenResultWin> FubenModel::openResult(engine::Widget& host) const {
    auto node = FubenResultWin::create(host);
    if (node) {
        const auto& e = lastEnd_;
        // Only values 1 and 2 are passed on in 64 bits; the others were stored wide to share one
        // array and are narrowed back here.
        node->updateResultData(static_cast<int>(e[0]), e[1], e[2], static_cast<int>(e[3]), static_cast<int>(e[4]),
                               static_cast<int>(e[5]));
    }
    return node;
}

void FubenModel::requestExitFuben() {
    // Dungeon 0 means the player is in none, so there is nothing to leave.
    if (SceneManager::instance().get_cur_fuben() == 0) return;
    PacketDispatcher::send_protocol(26, 33);
}

// Runs okFunc directly if no team blocks it, else asks the player to leave the teams first. The
// three ignore flags cover the dungeon, Sanjie and Xl teams; a field team has no such flag and
// stops the player regardless. An ignored team neither triggers the question nor is left on
// consent.
void FubenModel::CheckTeamAndShowDialog(std::function<void()> okFunc, bool ignoreFbTeam, bool ignoreSanjieTeam,
                                        std::optional<std::string> strOk, std::optional<std::string> strCancel,
                                        bool ignoreXlTeam) {
    const bool fieldTeam = TeamModel::instance().isHasYewaiTeam();
    const bool fbTeam = TeamFbModel::instance().getMyTeamInfoData().has_value();
    const bool sanjieTeam = SanjieModel::instance().getMyTeamInfoData().has_value();
    const bool xlTeam = MarryModel::instance().getTeamerId() > 0;
    const bool stopped =
        fieldTeam || (fbTeam && !ignoreFbTeam) || (sanjieTeam && !ignoreSanjieTeam) || (xlTeam && !ignoreXlTeam);
    if (!stopped) {
        if (okFunc) okFunc();
        return;
    }
    // Moving okFunc is fine here, as the branch that calls it directly has already returned. The
    // captured flags have the ignore rules applied, so the callback leaves just the teams that
    // were objected to.
    auto onOk = [this, okFunc = std::move(okFunc), fieldTeam, fbTeam = fbTeam && !ignoreFbTeam,
                 sanjieTeam = sanjieTeam && !ignoreSanjieTeam, xlTeam = xlTeam && !ignoreXlTeam]() {
        if (fieldTeam) TeamModel::instance().requestExitTeam();
        if (fbTeam) {
            // Read again at the click, because the team may have been dissolved while the popup
            // was open.
            if (const auto& team = TeamFbModel::instance().getMyTeamInfoData()) {
                auto hero = EntityManager::instance().get_player_avatar();
                TeamFbModel::instance().requestTeamOperate(team->teamId, kTeamLeave, hero ? hero->getID() : 0);
            }
        }
        if (sanjieTeam) SanjieModel::instance().reqExitTeam();
        if (xlTeam) MarryModel::instance().requestTuiChu();
        // The leave requests go out first and okFunc follows after a delay, so an entry request is
        // not sent in the same moment as the leaving.
        enterCB_.start(kEnterDelaySeconds, [okFunc](float) {
            if (okFunc) okFunc();
        });
    };
    Popup::create(kGuardText, std::move(onOk), 2, {strOk.value_or(kGuardOk), strCancel.value_or(kGuardCancel)},
                  std::string(kGuardTitle), kGuardWidth);
}

// Runs after each finished scene load and compares the current dungeon with each feature's own
// ids. The order matters: the arena and the cross-server arena return early, so the steps from 7
// on do not run for them, while the HUD and ring contest steps come before those returns.
void FubenModel::enterFuben() {
    // 1 to 3: the dungeon HUD, or the ring contest's waiting room.
    if (curFuben() == kExpFuben) openBattleInfo();
    for (int id : StageFbConfig::getSceneFbId()) {
        // The test for 0 keeps an unset id in the list from matching when the player is in no
        // dungeon, which would open the HUD in ordinary scenes.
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
            // Passes on the time left: a record time of 1000 at server time 940 gives 60.
            arena.ShowCountdown(static_cast<double>(record.time) - GameModel::instance().getServerTimeStamp());
        }
    }
    // 9: the tower's remaining time.
    if (curFuben() == kClimbTowerFuben) ClimbTowerModel::instance().requestAdjustTime();
    // 10: the story dungeons and the ring contest show no exit.
    const int fuben = curFuben();
    // Comes last because it undoes an earlier step: if the HUD is open by now, it is hidden again
    // for these dungeons.
    const bool noExit = std::find(kStoryFubens.begin(), kStoryFubens.end(), fuben) != kStoryFubens.end() ||
                        fuben == ring.GetFightFBId() || fuben == ring.GetWaitFBId();
    if (noExit && BattleInfoNode::find()) UIManager::instance().hide_window(BattleInfoNode::kWindowName);
}

bool FubenModel::showsCountDown(int fubenId) {
    for (int row : needShowCountDown) {
        // A table place without a row yields an empty optional, which equals no id, so such places
        // are skipped.
        if (FuBenConfig::fbidAt(row) == fubenId) return true;
    }
    return false;
}

// Maps dungeon ids to window names. It is built on the first call and reused as long as windows_
// is set, so a table reload alone does not change it. Places without a row are left out, and if
// two places share an id, the earlier entry of kWindowRows wins.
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
    if (name == JinjieFubenModel::kWindowName) return JinjieFubenModel::instance().createByFbId();
    return UIManager::instance().showWindow(name) != nullptr;
}

// Opens whatever belongs to a dungeon id, trying the stage dungeons only when the window map has
// no entry. A name is returned just for a window from that map, even if showing it failed. An
// empty result covers a stage dungeon, a followed link and an unknown id alike, so callers cannot
// tell these apart.
std::optional<std::string> FubenModel::_OpenFubenWinById(int id) {
    entryFuben_ = id;
    const auto& windows = fubenWindows();
    const auto found = windows.find(id);
    if (found == windows.end()) {
        const auto ids = StageFbConfig::getSceneFbId();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] == id) {
                // createByFbId takes the place in the stage list from 1, not the dungeon id: a
                // match at index 2 passes 3.
                JinjieFubenModel::instance().createByFbId(static_cast<int>(i) + 1);
                return std::nullopt;
            }
        }
    }
    // The two link dungeons are tested before the mapped window is opened, so a link wins if an id
    // has both.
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

// Scans rows() instead of calling getRow(), so an unknown id gives an empty answer without a
// warning in the log.
std::optional<std::string> FubenModel::getFubenDescById(int id) {
    for (const auto& row : FuBenConfig::rows()) {
        if (row.fbid == id) return row.fbDesc;
    }
    return std::nullopt;
}
