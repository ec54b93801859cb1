/*
 * Carries the event's data between the server and the views. Requests go out under one system
 * number; the replies for 120, 121 and 108 are read field by field, pushed into whichever views
 * are open, and partly kept for the getters and the red point. init_protocol_cc() has to run
 * first, or the replies have no reader. fini() drops the kept state, the HUD button and the
 * countdown.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/midautumnactivity/model/MidautumnActModel.h"

#include <algorithm>

#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/festivalActivity/view/EventPageHost.h"
#include "gamecore/systems/guoQingActivity/model/RechargeFanout.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/midautumnactivity/view/MidautumnActWin.h"
#include "native/net/NetPacket.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/yunyingtimemodel.h"

namespace {
constexpr int kSys = 151;

// Null if no window of that name and type is found. The pointer is borrowed, so it is looked up
// anew for each use rather than kept.
MidautumnActWin* openWindow() {
    return dynamic_cast<MidautumnActWin*>(UIManager::instance().find_window(MidautumnActModel::kWindowName).get());
}
MidautumnHappyView* pageOf(const char* windowName) { return currentPageOf<MidautumnHappyView>({windowName}); }
}  // namespace

MidautumnActModel::MidautumnActModel() : btn_(EventHudButton::Row::Third, OperationalActivitiesConfig::MIDAUTUMNACT, "月圆中秋") {}

void MidautumnActModel::init_protocol_cc() {
    // Binds a sub number to a member reader; the model is fetched when the packet arrives, not at
    // registration.
    auto on = [](int sub, void (MidautumnActModel::*read)(native::NetPacket&)) {
        PacketDispatcher::register_protocol_callback(kSys, sub,
                                                     [read](const ProtocolArgs& a) { (instance().*read)(a.pack()); });
    };
    on(120, &MidautumnActModel::onHappyData);
    on(121, &MidautumnActModel::onHappyAward);
    on(108, &MidautumnActModel::onMoonData);
}

void MidautumnActModel::fini() {
    // Emptied, not zeroed: the getters then return their defaults, 0 or an empty list.
    processData_.reset();
    processAwardList_.reset();
    scoreAwardFlag_.reset();
    marryAwardFlag_.reset();
    btn_.remove();
    if (activityTimer_) activityTimer_->stop();
    activityTimer_.reset();
}

void MidautumnActModel::showMidautumnActBtn() {
    auto& time = yunyingtimemodel::instance();
    auto& sys = GameSysModel::instance();
    // Both halves must be running and both features open. A failed condition returns without
    // touching a button that is already up.
    if (!time.getYunyingById(kMoonId) || !time.getYunyingById(kHappyId)) return;
    if (!sys.isSysEnabled(SystemIDS::siMidautumnactHappy) || !sys.isSysEnabled(SystemIDS::siMidautumnactMoon)) return;
    // Repeated calls keep the one button and just refresh its red point and the window's date.
    if (!btn_.held()) btn_.ensure([] { UIManager::instance().showWindow(kWindowName); });
    checkBtnRedPoint();
    if (auto* win = openWindow()) win->updateChinaDate();
}

void MidautumnActModel::hideMidautumnActBtn() {
    UIManager::instance().hide_window(kWindowName);
    btn_.remove();
}

bool MidautumnActModel::checkBtnRedPoint2() const {
    if (!processData_) return false;
    return std::any_of(processData_->begin(), processData_->end(), [](const MidautumnTask& t) { return t.flag == 1; });
}

void MidautumnActModel::checkBtnRedPoint() {
    if (!btn_.held()) return;
    btn_.setRedPoint(getScoreAwardFlag() == 1 || checkBtnRedPoint2() || getMarryAwardflag() == 1);
}

// Counts down to the end of the happy activity, reusing one timer across calls. The window is
// looked up on each text, so it may close and reopen while the timer runs.
void MidautumnActModel::createActivityTimer() {
    if (!activityTimer_) activityTimer_ = Timer::create();
    const auto* record = yunyingtimemodel::instance().getYunyingById(kHappyId);
    if (!record) return;
    Utils::showActivityTime(*activityTimer_, record->endOrZero(), [](const std::string& text) {
        if (auto* win = openWindow()) win->setActivityTimer(text);
    });
}

bool MidautumnActModel::timerRuns() const { return activityTimer_ && !activityTimer_->isIdle(); }

// The replies to 120, 121 and 108 come in through the callbacks registered above; the other
// numbers have no reader here.
void MidautumnActModel::requestMidutumnHappyData() { PacketDispatcher::send_protocol(kSys, 120); }
void MidautumnActModel::requestMidutumnHappyAward() { PacketDispatcher::send_protocol(kSys, 121); }
void MidautumnActModel::requestProcessAward(int task) { PacketDispatcher::send_protocol(kSys, 122, {task}); }
void MidautumnActModel::requestScoreAaward(int index) { PacketDispatcher::send_protocol(kSys, 123, {index}); }
void MidautumnActModel::requestMidutumnMoonData() { PacketDispatcher::send_protocol(kSys, 108); }
void MidautumnActModel::requestGetMarryFuLi() { PacketDispatcher::send_protocol(kSys, 109); }
void MidautumnActModel::requestBuyGift() { PacketDispatcher::send_protocol(kSys, 110); }

// Reads score, tasks, then score flags; the packet is read in sequence, so the order is fixed. The
// 3 matches a task's size: one byte of flag and two of number.
void MidautumnActModel::onHappyData(native::NetPacket& pack) {
    const int score = pack.readWord();
    const std::size_t n = pack.readCount<std::uint8_t>(3);
    std::vector<MidautumnTask> tasks(n);
    for (auto& t : tasks) {
        t.flag = pack.readByte();
        t.num = pack.readShort();
    }
    const std::size_t m = pack.readCount<std::uint8_t>(1);
    int scoreFlag = 0;
    for (std::size_t i = 0; i < m; ++i) {
        const int f = pack.readByte();
        // Only the first flag is used, but the rest are read too, so the read position passes the
        // whole list.
        if (i == 0) scoreFlag = f;
    }
    // Stored before the views are flushed, so one that calls getProcessPlayData() meanwhile gets
    // the new tasks.
    processData_ = tasks;
    if (auto* win = openWindow()) {
        win->flushHappyCondition();
        win->flushHappySidePanel(score, scoreFlag);
        win->flushGetImage(tasks);
        win->flushScoreAwardBtnRed(tasks, scoreFlag);
    }
    if (auto* page = pageOf(winnames::wonderfulActivity)) {
        page->flushHappyCondition();
        page->flushHappySidePanel(score, scoreFlag);
        page->flushGetImage(tasks);
        page->flushScoreAwardBtnRed(tasks, scoreFlag);
    }
    if (auto* page = pageOf(winnames::FlowerActivityWin)) {
        page->flushGetImage(tasks);
        page->flushHappyCondition();
    }
    // Must precede checkBtnRedPoint(), which reads it back; the views got the flag as an argument.
    scoreAwardFlag_ = scoreFlag;
    checkBtnRedPoint();
    createActivityTimer();
}

void MidautumnActModel::onHappyAward(native::NetPacket& pack) {
    const std::size_t n = pack.readCount<std::uint8_t>(1);
    std::vector<std::vector<AwardRecord>> lists(n);
    for (auto& l : lists) l = rechargefanout::readAwards(pack, false);
    const std::size_t m = pack.readCount<std::uint8_t>(4);
    // Stays empty when the packet lists no model, which the views can tell from an id of 0.
    std::optional<std::int32_t> modelId;
    for (std::size_t i = 0; i < m; ++i) {
        const std::int32_t id = pack.readInt();
        if (i == 0) modelId = id;
    }
    processAwardList_ = std::move(lists);
    if (auto* win = openWindow()) {
        win->flushHappyAaward();
        win->flushModelShow(modelId);
    }
    for (const char* name : {winnames::wonderfulActivity, winnames::FlowerActivityWin}) {
        if (auto* page = pageOf(name)) {
            page->flushHappyAaward();
            page->flushModelShow(modelId);
        }
    }
}

// Each readAwards() moves the read position, so flag and list alternate in this fixed order:
// welfare, its awards, bought, gift.
void MidautumnActModel::onMoonData(native::NetPacket& pack) {
    const int welfare = pack.readByte();
    auto welfareAwards = rechargefanout::readAwards(pack, false);
    const int bought = pack.readByte();
    auto gift = rechargefanout::readAwards(pack, false);
    marryAwardFlag_ = welfare;
    if (auto* win = openWindow()) {
        win->flushMoonAward(welfareAwards, gift);
        win->flushMoonBtnFlag(welfare, bought);
    }
    checkBtnRedPoint();
}
