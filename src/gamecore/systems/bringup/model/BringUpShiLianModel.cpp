/*
 * Keeps the last trial list and the running trial as the server reports them, and drives the trial
 * page, the in-trial window and the result screen from the replies. onStart replaces the targets,
 * onProgress then updates them by their 1-based index, and onResult shows a screen whose ways out
 * all leave the dungeon. The two sums sit outside s_, which is why fini can clear the rest and
 * keep them.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/bringup/model/BringUpShiLianModel.h"

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/bringup/view/BringUpFuBenWin.h"
#include "gamecore/systems/bringup/view/BringUpShiLianLayer.h"
#include "gamecore/systems/bringup/view/BringUpWin.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "native/net/NetPacket.h"

void BringUpShiLianModel::initBringUpdProtocol() {
    using Handler = void (BringUpShiLianModel::*)(native::NetPacket&);
    // Sub ids 85 to 87 are only sent from here; no handler is registered under them.
    const std::pair<int, Handler> handlers[] = {{84, &BringUpShiLianModel::onList},
                                                {88, &BringUpShiLianModel::onStart},
                                                {89, &BringUpShiLianModel::onProgress},
                                                {90, &BringUpShiLianModel::onResult}};
    for (const auto& [sub, handler] : handlers) {
        PacketDispatcher::register_protocol_callback(kSys, sub, [this, h = handler](const ProtocolArgs& a) {
            (this->*h)(a.pack());
        });
    }
}

void BringUpShiLianModel::fini() { s_ = {}; }

void BringUpShiLianModel::requestWinData() { PacketDispatcher::send_protocol(kSys, 84); }
void BringUpShiLianModel::requestSaoDang(int index) { PacketDispatcher::send_protocol(kSys, 85, {index}); }
void BringUpShiLianModel::requestReset(int index) { PacketDispatcher::send_protocol(kSys, 86, {index}); }

void BringUpShiLianModel::requestEnterBringUpShiLian(int index) {
    // Marks an enter request as pending; onStart or fini clears it.
    s_.mySend = true;
    PacketDispatcher::send_protocol(kSys, 87, {index});
}

int BringUpShiLianModel::getShiLianCishu() { return instance().cishu_; }
int BringUpShiLianModel::getShiLianResetCishu() { return instance().resetCishu_; }

int BringUpShiLianModel::getMaxShiLianCishu() {
    int sum = 0;
    for (const auto& r : ChildFbConf::rows()) sum += r.challengeCount;
    return sum;
}

bool BringUpShiLianModel::openBringUpShiLianWin() {
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siBringUp)) {
        ChatModel::instance().showText("尚未开启");
        return false;
    }
    auto win = UIManager::instance().showWindow(BringUpModel::kWindowName);
    // Tab 2 is BringUpShiLianLayer in kMenuList. The true below says that the feature was open,
    // not that the tab was switched.
    if (auto* host = dynamic_cast<BringUpWin*>(win.get())) host->menuClick(2);
    return true;
}

std::vector<AwardRecord> BringUpShiLianModel::getFubenModeReward() {
    const auto* r = ChildFbConf::row(1);
    return r ? r->passRewards : std::vector<AwardRecord>{};
}

const ChildFbConf::Row* BringUpShiLianModel::getConfByFubenId(int fubenId) {
    for (const auto& r : ChildFbConf::rows()) {
        if (r.fbid == fubenId) return &r;
    }
    return ChildFbConf::row(1);
}

const BringUpShiLianModel::Entry* BringUpShiLianModel::entry(int index) const {
    // The index is a 1-based position in the list and is not matched against Entry::index. With
    // three entries, 3 gives winData[2], while 0 and 4 give null. The pointer holds until the next
    // list reply or fini.
    if (index < 1 || index > static_cast<int>(s_.winData.size())) return nullptr;
    return &s_.winData[static_cast<std::size_t>(index - 1)];
}

const BringUpShiLianModel::Target* BringUpShiLianModel::getCurrenData() const {
    for (const auto& t : s_.fubenData) {
        // A target is done when both numbers are equal, so 0 of 0 is passed over. For 3/3, 1/5,
        // 0/2 the second is returned. The pointer goes stale when onStart replaces the targets.
        if (t.wangcheng != t.target) return &t;
    }
    return nullptr;
}

void BringUpShiLianModel::showResult(int index, int result) {
    std::vector<AwardRecord> rewards;
    if (const auto* r = ChildFbConf::row(index)) {
        rewards = r->passRewards;
    } else {
        // A missing row costs only the rewards; the screen still opens, because its buttons are
        // what takes the player out of the dungeon.
        Log::logError("BringUpShiLianModel: a result names trial", index, "without a table row; shown without rewards");
    }
    const int shown = result == 0 ? 2 : result;
    // One action serves all three callbacks, so whichever fires hides the window and asks to
    // leave. It is captured by copy because the callbacks run after showResult has returned.
    auto close = [] {
        UIManager::instance().hide_window(ResultWin::kWindowName);
        FubenModel::requestExitFuben();
    };
    ResultWin::createByContent(std::move(rewards), shown, close, [close](engine::Button&) { close(); },
                               [close](engine::Button&) { close(); });
}

// ---- replies ----

void BringUpShiLianModel::onList(native::NetPacket& p) {
    // Four bytes per entry, one for each field read below.
    const auto n = p.readCount<std::uint8_t>(4);
    std::vector<Entry> list;
    int cishu = 0;
    int resets = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Entry e;
        e.index = p.readByte();
        e.cishu = p.readByte();
        e.star = p.readByte();
        e.resetCishu = p.readByte();
        // The sums are built afresh from each list and then overwrite the old ones. Entries with 2
        // and 3 challenges and 1 and 0 resets give 5 and 1.
        cishu += e.cishu;
        resets += e.resetCishu;
        list.push_back(e);
    }
    s_.winData = std::move(list);
    cishu_ = cishu;
    resetCishu_ = resets;
    auto* win = dynamic_cast<BringUpWin*>(UIManager::instance().find_window(BringUpModel::kWindowName).get());
    if (!win) return;
    // The page is redrawn only while it is the current tab.
    if (auto* page = dynamic_cast<BringUpShiLianLayer*>(win->getCurrentLayer())) page->updateShiLianBg();
}

void BringUpShiLianModel::onStart(native::NetPacket& p) {
    const int fubenId = p.readByte();
    const auto n = p.readCount<std::uint8_t>(10);
    std::vector<Target> targets;
    for (std::size_t i = 0; i < n; ++i) {
        Target t;
        // The index is not on the wire; it is the position counted from 1, and onProgress finds
        // its target by it.
        t.index = static_cast<int>(i) + 1;
        t.wangcheng = p.readInt();
        t.target = p.readInt();
        t.des = p.readString();
        targets.push_back(std::move(t));
    }
    // The start time follows the target list, so every target has to be read in full before it.
    const int start = p.readInt();
    s_.startTime = start;
    s_.fubenID = fubenId;
    s_.fubenData = std::move(targets);
    s_.mySend = false;
    auto& ui = UIManager::instance();
    auto win = ui.find_window(winnames::BringUpFuBenWin);
    // A window still open from an earlier start is reused, and initView runs in both cases to show
    // the new targets.
    if (!win) win = ui.showWindow(winnames::BringUpFuBenWin);
    if (auto* fb = dynamic_cast<BringUpFuBenWin*>(win.get())) fb->initView();
}

void BringUpShiLianModel::onProgress(native::NetPacket& p) {
    const int index = p.readByte();
    const int done = p.readInt();
    for (auto& t : s_.fubenData) {
        // An index that no target has changes no progress.
        if (t.index == index) t.wangcheng = done;
    }
    if (auto* fb = dynamic_cast<BringUpFuBenWin*>(UIManager::instance().find_window(winnames::BringUpFuBenWin).get())) {
        fb->updateView(index);
    }
}

void BringUpShiLianModel::onResult(native::NetPacket& p) {
    const int index = p.readByte();
    const int result = p.readByte();
    // The third byte is consumed and its value is not used.
    p.readByte();
    showResult(index, result);
}
