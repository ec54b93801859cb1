/*
 * Exchanges the group-buy list and purchases with the server under one system id and passes the
 * results to the shown page. A list reply replaces the stored day and goods, and redraws the page
 * only while mysend is set. A buy reply changes nothing in state_ and only tells the page how much
 * to refresh.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/groupActivity/model/DayGrouponModel.h"

#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingPageHooks.h"
#include "gamecore/systems/guoQingActivity/model/RechargeFanout.h"
#include "native/net/NetPacket.h"
#include "outside/yunyingtimemodel.h"

namespace {
constexpr int kSys = 151;
// The bytes of one goods entry, 12 + 1 + 8 = 21; it must match the reads in onList's loop.
constexpr std::size_t kGoodsBytes = 4 * 3 + 1 + 4 * 2;
}  // namespace

void DayGrouponModel::registerProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 127, [](const ProtocolArgs& a) { instance().onList(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 128, [](const ProtocolArgs& a) { instance().onBuy(a.pack()); });
}

void DayGrouponModel::requestDayGrouponWinData() {
    state_.mysend = true;
    PacketDispatcher::send_protocol(kSys, 127);
}

void DayGrouponModel::requestBuyByIndex(int position) { PacketDispatcher::send_protocol(kSys, 128, {position}); }

int DayGrouponModel::conf() {
    const auto* record = yunyingtimemodel::instance().getYunyingById(kSettingId);
    return record ? record->conf : 1;
}

void DayGrouponModel::onList(native::NetPacket& pack) {
    const std::int32_t day = pack.readInt();
    const std::size_t n = pack.readCount<std::int32_t>(kGoodsBytes);
    // The reply is read into locals first, and state_ is replaced only after the last entry.
    std::vector<Goods> goods(n);
    for (auto& g : goods) {
        g.index = pack.readInt();
        g.maxBuyCount = pack.readInt();
        g.haveBuyCount = pack.readInt();
        g.ishaveBuy = pack.readByte();
        g.startTime = pack.readInt();
        g.endTime = pack.readInt();
    }
    state_.curday = day;
    state_.data = std::move(goods);
    auto* page = rechargefanout::page<GrouponHook>(winnames::GuoQingActivityWin);
    // mysend is cleared only when the page was there to refresh; otherwise it stays set for a
    // later list.
    if (page && state_.mysend) {
        page->updateShopItem();
        state_.mysend = false;
    }
}

void DayGrouponModel::onBuy(native::NetPacket& pack) {
    // Read only to move on to the two counts behind it.
    pack.readInt();  // the goods index
    const std::int32_t count = pack.readInt();
    const std::int32_t cap = pack.readInt();
    auto* page = rechargefanout::page<GrouponHook>(winnames::GuoQingActivityWin);
    if (!page) return;
    // Reaching the cap, say 50 of 50, rebuilds the items; 49 of 50 refreshes the text alone.
    if (count == cap) {
        page->updateShopItem();
    } else {
        page->updateText();
    }
}
