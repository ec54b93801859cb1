/*
 * Sends the requests and turns each server message into model data, then has the window redraw
 * itself from the model. The handlers therefore store first and flush afterwards; a window flushed
 * too early would show the previous values. Without an open window the data is still stored, and
 * the window asks for fresh data when it becomes active.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/hundunmibao/control/HunDunMiBaoCtrl.h"

#include <utility>
#include <vector>

#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/hundunmibao/model/HunDunMiModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "native/net/NetPacket.h"
#include "outside/yunyingtimemodel.h"

namespace {

// Bytes per record, in the order the handlers read the fields: an award is bind, count, id and
// type, 1 + 4 + 4 + 1 = 10. In the history record the 2 stands for the player name, whose length
// varies. A change to a record's reads needs the same change here.
constexpr std::size_t kAwardBytes = 1 + 4 + 4 + 1;
constexpr std::size_t kExchangeBytes = 2 + 2 + 1 + 2;
constexpr std::size_t kHistoryBytes = 4 + 4 + 2 + 4;

HunDunMiModel& model() { return HunDunMiModel::instance(); }

// Null when the window is not found or does not implement the interface. The pointer does not own
// the window, so it is looked up anew for each use and not stored.
HunDunMiBaoViews* openWindow() {
    return dynamic_cast<HunDunMiBaoViews*>(UIManager::instance().find_window(winnames::HunDunMiBaoWin).get());
}

}  // namespace

void HunDunMiBaoCtrl::BindProtocol() {
    auto on = [](int sub, ProtocolHandler h) { PacketDispatcher::register_protocol_callback(kSys, sub, std::move(h)); };
    on(23, [this](const ProtocolArgs& a) { onView(a.pack()); });
    on(24, [this](const ProtocolArgs& a) { onLottery(a.pack()); });
    on(25, [this](const ProtocolArgs& a) { onExchange(a.pack()); });
    on(31, [this](const ProtocolArgs& a) { onAllHistory(a.pack()); });
}

void HunDunMiBaoCtrl::ShowActivity() {
    if (!yunyingtimemodel::instance().getYunyingById(HunDunMiModel::kActivityId)) return;
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siHunDunMiBao)) return;
    if (auto hud = MainPanel::find()) {
        hud->updateHunBaoBtn(true);
        // The dot may have been set while there was no HUD; the model kept the flag, and it is
        // applied to the button here.
        HunDunMiModel::setRedDot(model().redDot());
    }
}

void HunDunMiBaoCtrl::RequestMiBaoViewData() {
    int label = kDefaultDrawLabel;
    // drawConf falls back to variant 1 when there is no record, so the record is checked first;
    // otherwise that variant's label would replace the default.
    if (yunyingtimemodel::instance().getYunyingById(HunDunMiModel::kActivityId)) {
        if (const auto* d = HunDunMiModel::drawConf()) label = d->LabelId;
    }
    PacketDispatcher::send_protocol(kSys, 23, {label});
}

void HunDunMiBaoCtrl::RequestLottery(int label_id, int lottery_type) {
    PacketDispatcher::send_protocol(kSys, 24, {label_id, lottery_type});
}

void HunDunMiBaoCtrl::RequestExchangeViewData() { PacketDispatcher::send_protocol(kSys, 25); }

void HunDunMiBaoCtrl::RequestExchangeItem(int index) { PacketDispatcher::send_protocol(kSys, 26, {index}); }

void HunDunMiBaoCtrl::onView(native::NetPacket& p) {
    const int label = p.readByte();
    HunDunMiModel::ViewData v;
    v.next_free_remain_time = p.readInt();
    v.gold_lottery_remain_times = p.readWord();
    const std::size_t n = p.readCount<std::uint8_t>(kAwardBytes);
    v.award.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        AwardRecord a;
        a.bind = p.readByte();
        a.count = p.readInt();
        a.id = p.readInt();
        a.type = p.readByte();
        v.award.push_back(a);
    }
    v.hdl_num = p.readInt();
    // Copied out because v is moved into the model before the countdown starts.
    const int free = v.next_free_remain_time;
    model().setHdlNum(v.hdl_num);
    model().setViewData(label, std::move(v));
    // This countdown has no text callbacks. It must start before the flush, since the window
    // replaces it with one that also updates its label when time remains; in the reverse order the
    // label would stop ticking.
    model().CreateDownCounter(free);
    if (auto w = openWindow()) w->FlushPanelMiBao();
}

void HunDunMiBaoCtrl::onLottery(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::uint8_t>(2);
    std::vector<int> positions;
    positions.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The word is read even when the position is then dropped, which keeps the following reads
        // aligned.
        const int pos = p.readWord();
        // Board positions lie in 1 to 14; others are skipped.
        if (pos >= 1 && pos <= 14) positions.push_back(pos);
    }
    const int tears = p.readInt();
    const int freeTime = p.readInt();
    // Stored before ShowReward, which reads the prizes of this result from the model. The vector
    // is copied, so positions can still be used below.
    model().setLotteryResult(positions, freeTime);
    if (auto w = openWindow()) {
        w->FlushMiBaoBtns(freeTime);
        w->ShowReward();
    }
    model().setHdlNum(tears);
    // Turns the stored result into history entries, so it must follow setLotteryResult and precede
    // FlushListMyHistory.
    model().SetMyLotteryHistory();
    if (auto w = openWindow()) {
        // The frame goes to the first drawn position; an empty result hides it.
        w->SetSelectItem(positions.empty() ? std::nullopt : std::optional<int>(positions.front()));
        w->FlushHunDunLeiCount();
        w->FlushListMyHistory();
    }
}

void HunDunMiBaoCtrl::onExchange(native::NetPacket& p) {
    HunDunMiModel::ExchangeData data;
    data.hundunlei = p.readInt();
    const std::size_t n = p.readCount<std::uint16_t>(kExchangeBytes);
    data.exchange_item_data.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        HunDunMiModel::ExchangeEntry e;
        e.id = p.readShort();
        e.count = p.readShort();
        e.star = p.readChar();
        e.need_hdl = p.readShort();
        // The 1-based place in the message, which RequestExchangeItem sends back. It is set before
        // the model filters by tier, so an entry in a shortened list still carries its place in
        // the full one.
        e.index = static_cast<int>(i) + 1;
        data.exchange_item_data.push_back(e);
    }
    model().setHdlNum(data.hundunlei);
    model().setExchangeData(std::move(data));
    if (auto w = openWindow()) w->FlushPanelExchange();
}

void HunDunMiBaoCtrl::onAllHistory(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::uint8_t>(kHistoryBytes);
    std::vector<HunDunMiModel::HistoryEntry> list;
    list.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        HunDunMiModel::HistoryEntry e;
        e.id = p.readInt();
        e.num = p.readInt();
        e.player_name = p.readString();
        e.type = p.readInt();
        list.push_back(std::move(e));
    }
    // Each message replaces the whole list.
    model().setAllServerLotteryHistory(std::move(list));
    if (auto w = openWindow()) w->FlushListAllServerHistory();
}
