/*
 * Sends the four board requests, handles their replies and passes the results to the window when
 * it is open. Only the 216 reply is stored; the other three go straight to the window and are
 * dropped when there is none. showActivity and hideActivity put up and take away the button that
 * opens the window. initlongkubaozangProtocol has to run before replies can arrive.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/longkubaozang/model/longkubaozangmodel.h"

#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "native/net/NetPacket.h"
#include "outside/yunyingtimemodel.h"

namespace {

// type uint8, id int32, count int32, bind uint8.
constexpr std::size_t kLogBytes = 1 + 4 + 4 + 1;

// Null when no window is found or when it does not implement LongkuViews, so callers check it. The
// pointer owns nothing: use it at once and do not store it.
LongkuViews* view() {
    return dynamic_cast<LongkuViews*>(UIManager::instance().find_window(winnames::longkubaozangWin).get());
}

}  // namespace

void longkubaozangmodel::initlongkubaozangProtocol() {
    // The callbacks hold this, so the model has to outlive their registration; fini() clears the
    // data but does not unregister them.
    PacketDispatcher::register_protocol_callback(kSys, 216,
                                                 [this](const ProtocolArgs& a) { receivelongkubaozangData(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 217,
                                                 [this](const ProtocolArgs& a) { receiveXunbaoResult(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 218,
                                                 [this](const ProtocolArgs& a) { receiveRewardState(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 219, [this](const ProtocolArgs& a) { receiveReset(a.pack()); });
}

// The numbers go back to having no value rather than to 0, which keeps "not received yet" apart
// from a real zero.
void longkubaozangmodel::fini() {
    pos_.reset();
    shengyucishu_.reset();
    mijuancishu_.reset();
    isreset_.reset();
    resetNumber_.reset();
    data_.clear();
    btn_.forget();
}

void longkubaozangmodel::showActivity() {
    if (!yunyingtimemodel::instance().getYunyingById(kActivityId)) return;
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siLongku)) return;
    // A repeated call while the button is up changes nothing.
    if (btn_.held()) return;
    btn_.ensure([] { UIManager::instance().showWindow(winnames::longkubaozangWin); });
}

void longkubaozangmodel::hideActivity() {
    auto& ui = UIManager::instance();
    if (auto* v = view()) {
        // Comes before hide_window, since the unfinished cells can be dealt with only while the
        // window can still be reached. The button is removed whether or not the window was open.
        v->openUnfinishedCells();
        ui.hide_window(winnames::longkubaozangWin);
    }
    btn_.remove();
}

void longkubaozangmodel::requestlongkubaozangData() { PacketDispatcher::send_protocol(kSys, 216); }
void longkubaozangmodel::requestXunbao(int kind) { PacketDispatcher::send_protocol(kSys, 217, {kind}); }
void longkubaozangmodel::requestOpenReward(int cell) {
    // Cells count from 1 to kCells; a number outside that range sends nothing.
    if (cell < 1 || cell > kCells) return;
    PacketDispatcher::send_protocol(kSys, 218, {cell});
}
void longkubaozangmodel::requestResetData() { PacketDispatcher::send_protocol(kSys, 219); }

void longkubaozangmodel::receivelongkubaozangData(native::NetPacket& p) {
    const int pos = p.readByte();
    const int free = p.readByte();
    const int scrolls = p.readInt();
    const int reset = p.readByte();
    const int resets = p.readByte();
    // kLogBytes is 1 + 4 + 4 + 1 = 10 bytes per entry and has to match the four reads in the loop
    // below.
    const std::size_t n = p.readCount<std::int32_t>(kLogBytes);
    std::vector<LogEntry> log;
    log.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        LogEntry e;
        e.type = p.readByte();
        e.id = p.readInt();
        e.count = p.readInt();
        e.bind = p.readByte();
        // Type 0 is an item, named by its id, with an empty name when the id is unknown. Other
        // types are money, named by the type alone.
        e.name = e.type == 0 ? ItemConfig::getItemNameByItemId(e.id).value_or("") : ItemConfig::getMoneyNameBytype(e.type);
        log.push_back(std::move(e));
    }
    // The fields change only after the whole message has been read, and before the window is
    // called, because updateView and initView take no arguments.
    pos_ = pos;
    shengyucishu_ = free;
    mijuancishu_ = scrolls;
    isreset_ = reset;
    resetNumber_ = resets;
    data_ = std::move(log);
    if (auto* v = view()) {
        // The first reply builds the open window; later ones only refresh it.
        if (v->built()) {
            v->updateView();
        } else {
            v->initView();
        }
    }
    // Also runs with the window closed: 2 free rolls turn the notice on, 0 turns it off.
    MainPanel::setSysNoticeState(winnames::longkubaozangWin, free > 0);
}

// The result is not kept in the model, so the roll counts stay as they were until the next 216
// reply.
void longkubaozangmodel::receiveXunbaoResult(native::NetPacket& p) {
    const int number = p.readByte();
    const int target = p.readInt();
    if (auto* v = view()) v->showSiziResult(number, target);
}

void longkubaozangmodel::receiveRewardState(native::NetPacket& p) {
    const int kind = p.readByte();
    const int claim = p.readByte();
    const int reward = p.readByte();
    if (auto* v = view()) v->onAction(kind, claim, reward);
}

void longkubaozangmodel::receiveReset(native::NetPacket& p) {
    const int result = p.readByte();
    const int gold = p.readInt();
    if (auto* v = view()) v->Reset(result, gold);
}
