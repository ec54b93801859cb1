/*
 * Sends the hunt's requests and turns the replies into open, refreshed windows. A reply handler
 * looks for its window first, shows it only if none is found, and then brings the new data in. The
 * exchange counts are kept in the model and read back by the window, while the experience value
 * goes straight to its window and is not stored.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/quanminliehun/model/QuanminModel.h"

#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/activity/model/duliactivitymodel.h"
#include "gamecore/systems/quanminliehun/view/QuanminWins.h"
#include "native/net/NetPacket.h"

namespace {
constexpr int kSys = 138;
}  // namespace

void QuanminModel::initQuanminProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 11,
                                                 [](const ProtocolArgs& a) { instance().exchangeResponse(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 12,
                                                 [](const ProtocolArgs& a) { instance().expResponse(a.pack()); });
}

bool QuanminModel::reqEnter() {
    duliactivitymodel::instance().enterActivity(kActivityId);
    return true;
}

void QuanminModel::reqMyExp() { PacketDispatcher::send_protocol(kSys, 14); }
void QuanminModel::reqHasExchangeCount() { PacketDispatcher::send_protocol(kSys, 12); }
// The index is the 1-based row number, as the row buttons send it: the second row sends 2.
void QuanminModel::reqExchangeItem(int index) { PacketDispatcher::send_protocol(kSys, 11, {index}); }

void QuanminModel::updateItemData(std::optional<int>) {
    if (auto win = QuanminDataWin::find()) win->setItemData();
}

void QuanminModel::exchangeResponse(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::uint8_t>(1);
    std::vector<ExchangeCount> list;
    for (std::size_t i = 0; i < n; ++i) list.push_back({p.readByte()});
    // Stored before the window is refreshed, because updateData reads the counts back from this
    // model.
    setExchangeList(std::move(list));
    auto win = QuanminExchangeWin::find();
    if (!win) win = UIManager::instance().showWindowAs<QuanminExchangeWin>(winnames::quanminExchangeWin);
    if (win) win->updateData();
}

void QuanminModel::expResponse(native::NetPacket& p) {
    const std::uint32_t exp = p.readUInt();
    auto win = QuanminDataWin::find();
    if (!win) win = UIManager::instance().showWindowAs<QuanminDataWin>(winnames::quanminDataWin);
    // Must come after the showing: the window's constructor writes 0 into the experience text.
    if (win) win->updateExp(exp);
}
