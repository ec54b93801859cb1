/*
 * Handles the arena's traffic on system 39 and keeps what the replies bring. The static receivers
 * decode a reply, store it in the singleton and refresh the arena window if it is open; the
 * request methods send the matching messages. Two one-second timers run independently: the refresh
 * cooldown, measured against the server's time stamp, and the recovery count-down, which writes to
 * a label it does not own. Rewards and scene ids come from ArenaConfig.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/jingjichang/model/JingjichangModel.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/jingjichang/config/ArenaConfig.h"
#include "gamecore/systems/jingjichang/view/CountDownWin.h"
#include "gamecore/systems/jingjichang/view/JingjichangResult.h"
#include "gamecore/systems/jingjichang/view/JingjichangWin.h"
#include "gamecore/systems/jingjichang/view/PkWin.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "native/net/NetPacket.h"

void JingjichangModel::initjingjichangProtocol() {
    PacketDispatcher::register_protocol_callback(39, 1, &JingjichangModel::receiveJingjichangData);
    PacketDispatcher::register_protocol_callback(39, 3, &JingjichangModel::receiveUpdateCdResponse);
    PacketDispatcher::register_protocol_callback(39, 4, &JingjichangModel::receiveUpdatePkDataResponse);
    PacketDispatcher::register_protocol_callback(39, 8, &JingjichangModel::receive10PlayerDataResponse);
    PacketDispatcher::register_protocol_callback(39, 10, &JingjichangModel::receiveUpdateResultResponse);
    PacketDispatcher::register_protocol_callback(39, 23, &JingjichangModel::receiveShowWinResponse);
}

// The reads follow the wire order and must not be rearranged. The icon sits between headlevel and
// guidName only in the longer form, so a wrong withIcon would misplace the string read after it
// and every later entry. Without the icon, iconId stays 0.
ArenaPlayerEntry JingjichangModel::readEntry(native::NetPacket& pack, bool withIcon) {
    ArenaPlayerEntry e;
    e.Id = pack.readInt();
    e.Name = pack.readString();
    e.ModelId = pack.readInt();
    e.Sex = pack.readInt();
    e.professional = pack.readInt();
    e.level = pack.readInt();
    e.fightvalue = pack.readInt();
    e.rank = pack.readInt();
    e.chibangModel = pack.readInt();
    e.weaponsModel = pack.readInt();
    e.headlevel = pack.readInt();
    if (withIcon) e.iconId = pack.readInt();
    e.guidName = pack.readString();
    return e;
}

namespace {

// Reads n entries; the count is the server's and nothing is reserved from
// it, so a wrong count ends at the packet's end (a read error) instead of
// taking memory.
std::vector<ArenaPlayerEntry> readEntries(native::NetPacket& pack, bool withIcon) {
    const std::int32_t n = pack.readInt();
    std::vector<ArenaPlayerEntry> out;
    for (std::int32_t i = 0; i < n; ++i) out.push_back(JingjichangModel::readEntry(pack, withIcon));
    return out;
}

}  // namespace

void JingjichangModel::receiveJingjichangData(const ProtocolArgs& args) {
    auto& pack = args.pack();
    const std::int32_t rank = pack.readInt();
    // The lists are read in full before the model is touched, so rank and entries change together.
    auto entries = readEntries(pack, false);
    auto& m = instance();
    m.myRank_ = rank;
    m.data_ = std::move(entries);
    // The window is refreshed before the flag is cleared, so code run by updateWin still sees
    // awaitsData() as true.
    if (auto win = JingjichangWin::find()) win->updateWin();
    m.dataAsked_ = false;
}

void JingjichangModel::receiveUpdateCdResponse(const ProtocolArgs& args) {
    // The value wanted is the second of the reply; the first is not read.
    instance().cdTime_ = args.asInt(1);
}

void JingjichangModel::receiveUpdatePkDataResponse(const ProtocolArgs& args) {
    auto& m = instance();
    const int recovery = args.asInt(3);
    // A recovery time of 0 sends (39, 3) at once. The values of this reply are stored and shown
    // all the same, without waiting for the answer.
    if (recovery == 0) m.requestupdate();
    m.cishu_ = args.asInt(0);
    m.money_ = args.asInt(1);
    m.buyCishu_ = args.asInt(2);
    m.recovetime_ = recovery;
    if (auto win = JingjichangWin::find()) win->updateData();
}

void JingjichangModel::receive10PlayerDataResponse(const ProtocolArgs& args) {
    auto entries = readEntries(args.pack(), true);
    instance().pkPlayerData_ = std::move(entries);
}

void JingjichangModel::receiveUpdateResultResponse(const ProtocolArgs& args) {
    const int result = args.asInt(0);
    const int newRank = args.asInt(1);
    const int oldRank = args.asInt(2);
    // The callback only starts a 0.5 s delay; the ranking is asked for again when that runs out.
    // The delay is held in the model, so it does not depend on the result screen staying open.
    ResultWin::openJJCResult(rewardsFor(result), result, newRank, oldRank, [] {
        instance().dataAfterLeave_.start(kDataAfterLeave, [](float) { instance().requestData(); });
    });
}

void JingjichangModel::receiveShowWinResponse(const ProtocolArgs&) {
    UIManager::instance().showWindow(winnames::jingjichangWin);
}

void JingjichangModel::requestData() {
    dataAsked_ = true;
    PacketDispatcher::send_protocol(39, 1);
}

bool JingjichangModel::wantTorequestData() {
    requestData();
    return true;
}

void JingjichangModel::requestPK(std::int32_t playerId, std::int32_t playerRank) {
    // Nothing here happens until the team guard runs the callback, so a refused challenge leaves
    // the count-down and the window as they were. The rank goes out counted from zero: rank 5 is
    // sent as 4.
    FubenModel::instance().CheckTeamAndShowDialog([playerId, playerRank] {
        auto& m = instance();
        m.destroy();
        auto& ui = UIManager::instance();
        if (ui.find_window(winnames::jingjichangWin)) ui.hide_window(winnames::jingjichangWin);
        PacketDispatcher::send_protocol(39, 2, {playerId, playerRank - 1});
    });
}

void JingjichangModel::requestupdate() {
    PacketDispatcher::send_protocol(39, 3);
}

void JingjichangModel::requestAddCishu() {
    PacketDispatcher::send_protocol(39, 4);
}

void JingjichangModel::requestupdatePkData() {
    PacketDispatcher::send_protocol(39, 21);
}

void JingjichangModel::requestExitPkWin() {
    PacketDispatcher::send_protocol(39, 22);
    // Going through requestData also sets the waiting flag, so awaitsData() holds until the new
    // ranking arrives.
    requestData();
}

void JingjichangModel::requestCountdownWin() {
    PacketDispatcher::send_protocol(39, 24);
}

void JingjichangModel::ShowCountdown(double seconds) {
    auto win = CountDownWin::find();
    if (!win) win = UIManager::instance().showWindowAs<CountDownWin>(winnames::countDownWin);
    if (win) win->ShowUpdateTimeValue(seconds);
}

void JingjichangModel::HideCountdown() {
    auto& ui = UIManager::instance();
    if (ui.find_window(winnames::countDownWin)) ui.hide_window(winnames::countDownWin);
}

int JingjichangModel::getFubenId() const {
    return ArenaConfig::get().fbId;
}

int JingjichangModel::getSceneId() const {
    return ArenaConfig::get().sceneId;
}

void JingjichangModel::Countdown() {
    requestCountdownWin();
    // The duel window may already be open, because pkModel opens it when the opponent's data
    // arrives. Whichever comes first creates it and the other reuses it.
    auto win = PkWin::find();
    if (!win) win = UIManager::instance().showWindowAs<PkWin>(PkWin::kWindowName);
    if (win) win->startCountDown();
    auto& ui = UIManager::instance();
    if (ui.find_window(BattleInfoNode::kWindowName)) ui.hide_window(BattleInfoNode::kWindowName);
}

const std::vector<AwardRecord>& JingjichangModel::rewardsFor(int result) {
    const auto& conf = ArenaConfig::get();
    return result == 1 || result == 3 ? conf.winBindCoin : conf.loseBindCoin;
}

void JingjichangModel::setResult(int result, int newRank, int oldRank) {
    result_ = result;
    newRank_ = newRank;
    oldRank_ = oldRank;
}

// Shows the values last given to setResult, so call that first; until then all three are 0. The
// (39, 10) reply does not pass through here.
void JingjichangModel::show_resultWindow() {
    jingjichangResultMode::instance().createPkNode(result_, newRank_, oldRank_);
}

const std::vector<AwardRecord>& JingjichangModel::getRewards() const {
    // An empty list with static lifetime, so the method can return a reference even when the table
    // has no bands.
    static const std::vector<AwardRecord> none;
    const auto& bands = ArenaConfig::get().rankAwards;
    // This is the first band of the table whatever the player's own rank; ArenaConfig::bandOf is
    // the lookup by rank.
    return bands.empty() ? none : bands.front().showRewards;
}

int JingjichangModel::getcishu() {
    // Asking has a lasting effect: after this call getTiaozhanCishu() returns 10 instead of 0,
    // until a reply or a setter changes it.
    if (!cishu_) cishu_ = kMaxCishu;
    return *cishu_;
}

bool JingjichangModel::setfirstTime() {
    if (refreshCooling()) return false;
    startUpdate(kRefreshCooldown);
    return true;
}

// The end is a fixed server time and each tick recomputes what is left, so late ticks do not
// stretch the cooldown. With 3 seconds, a tick at 1.2 s leaves 1.8 and shows 1, as the cast cuts
// the fraction. Exactly 0 is still shown; the label is hidden at the first tick below 0.
void JingjichangModel::startUpdate(double seconds) {
    refreshEnd_ = GameModel::instance().getServerTimeStamp() + seconds;
    if (auto win = JingjichangWin::find()) win->showCooldown(fmt::format(kCooldownFormat, static_cast<int>(seconds)));
    refreshTimer_.start(1.0f, [this](float) {
        refreshLeft_ = refreshEnd_ - GameModel::instance().getServerTimeStamp();
        auto win = JingjichangWin::find();
        if (refreshLeft_ >= 0) {
            // With no window to write to, the timer stops, and refreshCooling() turns false before
            // the full time has passed.
            if (!win) {
                refreshTimer_.stop();
                return;
            }
            win->showCooldown(fmt::format(kCooldownFormat, static_cast<int>(refreshLeft_)));
            return;
        }
        if (win) win->hideCooldown();
        refreshTimer_.stop();
    });
}

void JingjichangModel::endTime() {
    refreshTimer_.stop();
}

// The label is held weakly, so the count does not keep a closed window's text alive. When the
// label is gone, the next tick stops the timer without asking the server for anything. A null
// label ends the same way at the first tick.
void JingjichangModel::updateTimeValue(std::shared_ptr<engine::Text> label, double seconds) {
    if (recoveryCounting()) return;
    recoveryLabel_ = label;
    recoveryClock_.start(seconds);
    if (label) label->setString(Utils::second_to_24time_str2(seconds));
    recoveryTimer_.start(1.0f, [this](float) {
        auto label = recoveryLabel_.lock();
        const auto left = recoveryClock_.tick();
        if (!label || !left) {
            recoveryTimer_.stop();
            return;
        }
        label->setString(Utils::second_to_24time_str2(*left));
        // The zero is written to the label before the timer stops. From 2 seconds, the count shows
        // its way down to 0 and then sends (39, 3); one started at 0 stops at its first tick and
        // sends nothing.
        if (*left <= 0) {
            recoveryTimer_.stop();
            if (recoveryClock_.startedPositive()) requestupdate();
        }
    });
}

// Touches the recovery count-down only. The refresh cooldown has its own stop in endTime, and a
// delayed data request stays pending.
void JingjichangModel::destroy() {
    recoveryTimer_.stop();
}
