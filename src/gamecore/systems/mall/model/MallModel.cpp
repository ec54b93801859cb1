/*
 * Talks to the server for the mall and remembers one goods row from the last price lookup. Replies
 * come in through the callbacks that initMallProtocol registers, so it has to run before a reply
 * can be handled here. A reply is read in field order and passed to those interested windows that
 * are open, while closed ones are skipped. The bought counts are also compared with the remembered
 * row, which tells a second window how many purchases are left.
 */
#include "gamecore/systems/mall/model/MallModel.h"

#include <algorithm>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/ui/UIManager.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/hunrenlingdun/view/HunRenLingDunWin.h"
#include "gamecore/systems/mall/view/MallWin.h"
#include "native/net/NetPacket.h"
#include "outside/UpStepWin.h"
#include "outside/YaoShouLieShaWin.h"

void MallModel::initMallProtocol() {
    // The callbacks hold a reference to this object, so it has to outlive their registration with
    // the dispatcher.
    auto& model = *this;
    PacketDispatcher::register_protocol_callback(kSys, 1, [&model](const ProtocolArgs& a) { model.onBuyResult(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 11,
                                                 [&model](const ProtocolArgs& a) { model.onBoughtCounts(a.pack()); });
}

void MallModel::openWin(int index, std::optional<int> itemId, std::optional<int> subIndex) {
    auto& ui = UIManager::instance();
    auto win = ui.showWindowAs<MallWin>(kWindowName);
    if (!win) return;
    win->openByTag(index, itemId, subIndex);
}

MallModel::ItemInfo MallModel::getItemInfo(int itemId, int /*buyNum*/, int moneyType) {
    const auto found = MallConfig::getItemByMoneyType(itemId, moneyType);
    if (found.goods) {
        curBuyItem_ = *found.goods;
    } else {
        // A miss clears the remembered row, so a later bought-count reply is not measured against
        // an item from an earlier lookup.
        curBuyItem_.reset();
    }
    return ItemInfo{found.price, found.goodsId, found.labelId};
}

void MallModel::requesBuyStoreItem(int labelId, int goodsId, int count) {
    PacketDispatcher::send_protocol(kSys, 1, {labelId, goodsId, count});
}

void MallModel::requestTabTypeInfo(int labelId) { PacketDispatcher::send_protocol(kSys, 11, {labelId}); }

// An empty result is not the same as a balance of 0. The mall windows turn it into 0 for display
// themselves.
std::optional<std::int64_t> MallModel::getMoneyType(int priceType) {
    const auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return std::nullopt;
    switch (priceType) {
        case 1:
        case 3:
            return hero->purse().getNoBindYuanBao();
        case 2:
            return hero->purse().getBindYuanBao();
        case 5:
            return hero->purse().getZhanGong();
        case 7:
            return hero->purse().getRenown();
        case 9:
            return hero->getjingPo();
        case 16:
            return hero->purse().getHonor();
        case 17:
            return hero->getCampCoin();
        default:
            return std::nullopt;
    }
}

void MallModel::updateMoney() {
    if (auto win = std::dynamic_pointer_cast<MallWin>(UIManager::instance().find_window(kWindowName))) {
        win->updateTotalMoneyData();
    }
}

void MallModel::onBuyResult(native::NetPacket& pack) {
    // The reads move through the packet, so their order is the wire layout: two chars, then an
    // int. A failed purchase returns before any window is touched and before the notice goes out.
    const int success = pack.readChar();
    const int tab = pack.readChar();
    const int id = pack.readInt();
    if (success == 0) return;
    auto& ui = UIManager::instance();
    // This is the window's own updateMoney, which subtracts the cost held in its labels. The
    // model's updateMoney makes the window read the hero's balance again instead.
    if (auto win = std::dynamic_pointer_cast<MallWin>(ui.find_window(kWindowName))) win->updateMoney();
    if (auto win = std::dynamic_pointer_cast<UpStepWin>(ui.find_window(UpStepWin::kWindowName))) {
        win->updateTotalMoneyData(tab, id);
    }
    if (auto win = std::dynamic_pointer_cast<YaoShouLieShaWin>(ui.find_window(YaoShouLieShaWin::kWindowName))) {
        if (win->lookZhenyao) {
            win->buyZhenyaoOk();
        } else {
            win->buyFengmoOk();
        }
    }
    if (auto win = std::dynamic_pointer_cast<HunRenLingDunWin>(ui.find_window(HunRenLingDunWin::kWindowName))) {
        win->FlushPanelHunRen();
        win->FlushPanelLingDun();
    }
    // Sent last, so listeners run after the windows above were refreshed.
    CustomEventHelper::dispatchEvent(CustomEvent::BuyItemNotice);
}

void MallModel::onBoughtCounts(native::NetPacket& pack) {
    const std::int32_t n = pack.readInt();
    std::vector<MallItemStruct> list;
    // Each record is 8 bytes: a count the packet cannot hold is refused
    // before anything is reserved (the read below would fail on it anyway).
    if (n < 0 || static_cast<std::size_t>(n) > pack.remaining() / 8) {
        throw native::PacketReadError("the bought-count reply names " + std::to_string(n) + " records in " +
                                          std::to_string(pack.remaining()) + " bytes",
                                      pack.position());
    }
    // With 20 bytes left, 20 / 8 allows two records, so a count of 3 was refused above. The
    // reservation is therefore bounded by the real size of the packet.
    list.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        MallItemStruct r;
        r.id = pack.readInt();
        r.buyCount = pack.readInt();
        list.push_back(r);
    }
    auto& ui = UIManager::instance();
    // The window takes the list by value, so it gets a copy and the search below still has the
    // records.
    if (auto win = std::dynamic_pointer_cast<MallWin>(ui.find_window(kWindowName))) win->updateLeftBuyData(list);
    // Stays 0 unless this reply has a record for the remembered row, matched by goods id and not
    // by item id. A limit of 10 with 4 bought gives 6; with 12 bought the max turns -2 into 0.
    int remaining = 0;
    if (curBuyItem_) {
        const auto it = std::find_if(list.begin(), list.end(), [&](const MallItemStruct& r) { return r.id == curBuyItem_->id; });
        if (it != list.end()) remaining = std::max(0, curBuyItem_->singleBuyLimit - it->buyCount);
    }
    if (auto win = std::dynamic_pointer_cast<YaoShouLieShaWin>(ui.find_window(YaoShouLieShaWin::kWindowName))) {
        if (win->lookZhenyao) {
            win->updateZhenyaolingpai(remaining);
        } else {
            win->updateFengmolingpai(remaining);
        }
    }
}
