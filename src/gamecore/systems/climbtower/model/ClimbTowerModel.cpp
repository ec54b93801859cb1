/*
 * Keeps the client's state of the climb tower and drives what follows a finished floor. Server
 * replies enter through the static handlers, which store their data first and then refresh or open
 * windows that read it back from the model. A won floor goes through winFlow, which hands the
 * result screen a set of callbacks; the buttons and the count both end in towerExit or nextFloor.
 * Those two and the screen's teardown all stop the shared exit timers, so a count cannot act after
 * the player has chosen.
 */
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"

#include <utility>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamecore/instruction/EventSystem.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/climbtower/view/ClimbResultNodes.h"
#include "gamecore/systems/climbtower/view/ClimbSideWins.h"
#include "gamecore/systems/climbtower/view/ClimbTipWin.h"
#include "gamecore/systems/climbtower/view/ClimbTowerWin.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/jingyanlun/model/jingyanlunmodel.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"
#include "gamecore/systems/result/view/ResultWin.h"

namespace {

// Values of the first argument of the floor result (48, 9). Other values update the stored floor
// and do nothing more.
constexpr int kFirstClear = 1;
constexpr int kFailed = 2;
constexpr int kSwept = 4;

bool guideRunning() {
    return Instruction::instance().isWDXMInstruction();
}

}  // namespace

void ClimbTowerModel::initFubenProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 5, &ClimbTowerModel::requestPlayerDataResponse);
    PacketDispatcher::register_protocol_callback(kSys, 6, &ClimbTowerModel::requestEnterFubenResponse);
    PacketDispatcher::register_protocol_callback(kSys, 9, &ClimbTowerModel::requestResultResponse);
    PacketDispatcher::register_protocol_callback(kSys, 12, &ClimbTowerModel::requestRankDataResponse);
}

// Arguments 0, 1, 3, 4, 5 and 6 are read here; 5 and 6 are passed straight to the window and not
// kept.
void ClimbTowerModel::requestPlayerDataResponse(const ProtocolArgs& args) {
    auto& m = instance();
    const int reached = args.asInt(0);
    const int swept = args.asInt(1);
    const int sweepable = args.asInt(3);
    const int sweepsLeft = args.asInt(4);
    m.curLevel_ = reached;
    m.passLevel_ = swept;
    // Both must be positive: a floor to sweep with no sweeps left, such as 12 and 0, gives false.
    m.isCanClean_ = sweepable > 0 && sweepsLeft > 0;
    if (auto win = ClimbTowerWin::find()) {
        win->updateInfoData(reached, swept, sweepable, sweepsLeft, args.asInt(5), args.asString(6));
    }
    // The hall's red dot follows the sweep that is possible now.
    activitymodel::instance().checkRedPoint();
}

void ClimbTowerModel::requestEnterFubenResponse(const ProtocolArgs& args) {
    if (auto node = BattleInfoNode::find()) node->updateClimbLevelLeftTime(args.asInt(0), args.asInt64(1));
    // Set whether or not the HUD node was there to take the time.
    instance().state_.climbScene = true;
}

void ClimbTowerModel::requestResultResponse(const ProtocolArgs& args) {
    auto& m = instance();
    const int flag = args.asInt(0);
    const int floor = args.asInt(1);
    m.curLevel_ = floor;
    switch (flag) {
        case kFirstClear:
            m.winFlow(floor);
            break;
        case kFailed:
            m.state_.climbScene = false;
            ResultWin::createByContent({}, 2, [] {});
            break;
        case kSwept:
            if (auto win = CleanReward::open()) win->updateRewardList(floor);
            break;
        default:
            break;
    }
}

// Reads the packet in sequence, so the order name, id, passed floors must match what is sent. A
// count of 0 gives an empty list, which replaces the old one.
void ClimbTowerModel::requestRankDataResponse(const ProtocolArgs& args) {
    auto& in = args.pack();
    const int count = in.readInt();
    std::vector<PlayerDataValueStruct> list;
    for (int i = 0; i < count; ++i) {
        PlayerDataValueStruct e;
        e.playerName = in.readString();
        e.id = in.readInt();
        e.passNum = in.readInt();
        list.push_back(std::move(e));
    }
    // Stored before the panel opens, because the panel's constructor fills its rows from this
    // list.
    instance().rankList_ = std::move(list);
    RankPanel::open();
}

std::vector<AwardRecord> ClimbTowerModel::getAwards() {
    const int reached = instance().getCurLevel();
    // Both -1 (no data yet) and 0 (nothing cleared) fall back to floor 1.
    return ClimbTowerConfig::getFirstAward(reached <= 0 ? 1 : reached);
}

bool ClimbTowerModel::openWin() {
    return UIManager::instance().showWindow(kWindowName) != nullptr;
}

// Dropping `timer_` matters as well as stopping it: startTipPeriod() refuses to start while the
// pointer is set.
void ClimbTowerModel::fini() {
    if (timer_) timer_->stop();
    timer_.reset();
    state_ = State{};
    stopTowerTimers();
    guideEvent_.cancel();
}

void ClimbTowerModel::stopTowerTimers() {
    exitTimer_.stop();
    instructionCallBack_.cancel();
}

void ClimbTowerModel::winFlow(int floor) {
    // Posted before the wheel check, so floor 4 sends it even when the wheel's pop-up replaces the
    // result screen.
    if (floor == kGuideFloor) EventSystem::instance().postEvent("wdxm", 2);
    // Returning here skips the result screen and with it the count, and also the delayed guide
    // event below.
    if (auto wheel = jingyanlunmodel::instance().getWendingData(floor)) {
        ClimbWheelWin::create(wheel->level);
        return;
    }
    if (guideRunning()) {
        guideEvent_.start(kGuideEventDelay, [](float) { EventSystem::instance().postEvent("wdxm", 1); });
    }
    ResultWin::Content content;
    content.awards = ClimbTowerConfig::getFirstAward(floor);
    content.endResult = 1;
    content.exitEvent = [] { instance().towerExit(); };
    content.btnEvent_1 = [floor](engine::Button& b) { instance().nextFloor(floor, &b); };
    content.btnEvent_2 = [](engine::Button& b) { instance().towerExit(&b); };
    content.countDown = [floor](engine::Text& text, engine::Button& exitBtn, engine::Button& nextBtn) {
        instance().countDownHook(floor, text, exitBtn, nextBtn);
    };
    // The guard covers a screen torn down when no model exists.
    content.winDestroyEvent = [] {
        if (exists()) instance().stopTowerTimers();
    };
    ResultWin::createByContent(std::move(content));
}

// The common way out, reached from the exit button, the screen's exit event, the count, the
// guide's delay and the top floor. It hides the HUD and the result screen, asks to leave the
// dungeon, and then brings the tower window back.
void ClimbTowerModel::towerExit(engine::Button* button) {
    auto& ui = UIManager::instance();
    ui.hide_window(BattleInfoNode::kWindowName);
    ui.hide_window(ResultWin::kWindowName);
    FubenModel::requestExitFuben();
    stopTowerTimers();
    Instruction::instance().handleUIComponentClick(instruct_index::WDXM_TWO);
    openWin();
    if (button) button->setTitleText(kExitTitle);
}

void ClimbTowerModel::nextFloor(int floor, engine::Button* button) {
    // Compared with the table's floor count: with 50 floors, winning floor 50 leaves while floor
    // 49 asks for the next. On the top floor the stop and the hide below repeat what towerExit()
    // has done.
    if (floor == ClimbTowerConfig::getTotalLevel()) {
        towerExit();
    } else {
        requestEnterNextFuben();
    }
    stopTowerTimers();
    UIManager::instance().hide_window(ResultWin::kWindowName);
    if (button) button->setTitleText(kNextTitle);
}

// Sets up the two buttons and starts at most one of two timers: the guide's exit on floor 1, or
// the count when no guide runs.
void ClimbTowerModel::countDownHook(int floor, engine::Text& text, engine::Button& exitBtn, engine::Button& nextBtn) {
    exitBtn.setTitleText(kExitTitle);
    nextBtn.setTitleText(kNextTitle);
    text.setVisible(true);
    const bool guide = guideRunning();
    if (floor == 1 && guide) {
        nextBtn.setEnabled(false);
        nextBtn.setBright(false);
        // A second call of the hook must not restart the delay already running.
        if (instructionCallBack_.isIdle()) {
            instructionCallBack_.start(kGuideExitDelay, [](float) { instance().towerExit(); });
        }
    } else {
        nextBtn.setEnabled(true);
        nextBtn.setBright(true);
    }
    // Same rule for the count: while it runs, a repeated call leaves the remaining seconds alone.
    if (!exitTimer_.isIdle() || guide) return;
    exitCount_ = kCountFrom;
    // The text lives in the result screen, whose teardown stops this timer.
    engine::Text* shown = &text;
    // The first tick comes after one second and shows 7; the eighth shows 0 and acts. Floor 4 then
    // leaves the tower, floor 5 goes on to the next.
    exitTimer_.start(1.0f, [floor, shown](float) {
        auto& m = instance();
        --m.exitCount_;
        shown->setString(std::to_string(m.exitCount_) + (floor < kAutoNextFloor ? kAutoExit : kAutoNext));
        if (m.exitCount_ > 0) return;
        // Either action stops this timer; nothing of the function is read after.
        if (floor < kAutoNextFloor) {
            m.towerExit();
        } else {
            m.nextFloor(floor);
        }
    });
}

void ClimbTowerModel::startTipPeriod() {
    if (timer_) return;
    auto timer = Timer::create();
    // The model owns the timer; the function holds only its count.
    auto count = std::make_shared<int>(0);
    timer->start(1.0f, [count](float) {
        auto& tower = ClimbTowerModel::instance();
        ++*count;
        // With a period of 60, ticks 1 to 59 may offer the tip and tick 60 ends the period. A
        // period of 0 or 1 ends on the first tick without an offer. The flag is read here but not
        // set.
        if (*count < ClimbTowerConfig::getTipTime()) {
            if (!tower.getHasOpenInTime()) ClimbTipWin::open();
            return;
        }
        *count = 0;
        tower.setHasOpenInTime(false);
        if (const auto& running = tower.getTimer()) running->stop();
        // Last: this lets the timer (and this function) go.
        tower.setTimer(nullptr);
    });
    timer_ = std::move(timer);
}

std::shared_ptr<ClimbVictoryWin> ClimbTowerModel::openVicResult(engine::Widget& host) {
    return ClimbVictoryWin::create(host);
}

std::shared_ptr<ClimbFailWin> ClimbTowerModel::openFailResult(engine::Widget& host) {
    return ClimbFailWin::create(host);
}
