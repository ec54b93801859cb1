/*
 * Turns each goods reply into the stored view record and redraws the pages that show it.
 * Registration binds the reply to the instance's own message system, which lets several shops
 * share this code. A reply is parsed into a local list, put in display order, stored, and only
 * then drawn.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/festivalActivity/model/ChaoZhiHuanGouShop.h"

#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/festivalActivity/view/ChaoZhiHuanGouLayer.h"
#include "gamecore/systems/festivalActivity/view/EventPageHost.h"
#include "native/net/NetPacket.h"

namespace {

// seq, award count, remain, two prices.
constexpr std::size_t kShopGoodsBytes = 1 + 1 + 1 + 4 + 4;

void redrawShopPage(std::string_view windowName) {
    auto* host = eventPageHost(windowName);
    if (!host) return;
    if (EventPage* page = host->getCurrentLayer()) page->update(host->getCurrentId().value_or(0));
}

}  // namespace

void ChaoZhiHuanGouShop::init_protocol_cc() {
    // The callback keeps a pointer to this shop, so the shop must live as long as the
    // registration. Sub id 5 serves both the request and its reply.
    PacketDispatcher::register_protocol_callback(instance_.sys, 5, [this](const ProtocolArgs& a) {
        auto& in = a.pack();
        const int openDay = in.readByte();
        std::vector<ChaoZhiHuanGouGoods> goods(in.readCount<std::int32_t>(kShopGoodsBytes));
        // The reads follow the message layout, so their order matters. The stored record stays
        // untouched until all goods are read.
        for (auto& g : goods) {
            g.seq = in.readByte();
            g.item_data = Utils::readAward(in);
            g.remain_times = in.readByte();
            g.old_price = in.readInt();
            g.new_price = in.readInt();
        }
        onGoods(openDay, std::move(goods));
    });
    ChaoZhiHuanGouLayer::registerPage(*this);
}

void ChaoZhiHuanGouShop::ReqChaoZhiHuanGouViewData() const { PacketDispatcher::send_protocol(instance_.sys, 5); }
void ChaoZhiHuanGouShop::ReqChaoZhiHuanGouBuy(int seq) const { PacketDispatcher::send_protocol(instance_.sys, 6, {seq}); }

int ChaoZhiHuanGouShop::GetChaoZhiHuanGouItemRemainTimes(int index) const {
    // The index is the 1-based place in display order, not the goods' seq.
    if (index < 1 || index > static_cast<int>(state_.goods.size())) return 0;
    return state_.goods[static_cast<std::size_t>(index - 1)].remain_times;
}

std::vector<ChaoZhiHuanGouGoods> ChaoZhiHuanGouShop::displayOrder(std::vector<ChaoZhiHuanGouGoods> goods) {
    // From the last goods to the first, each sold-out one goes to the end.
    for (std::size_t i = goods.size(); i-- > 0;) {
        // Going backwards, goods appended at the end land behind i and are not visited again. With
        // remaining counts A0 B2 C0 D1, C moves first and A second, giving B D C A: those on sale
        // keep their order, the sold-out ones end up reversed.
        if (goods[i].remain_times > 0) continue;
        ChaoZhiHuanGouGoods soldOut = std::move(goods[i]);
        goods.erase(goods.begin() + static_cast<std::ptrdiff_t>(i));
        goods.push_back(std::move(soldOut));
    }
    return goods;
}

void ChaoZhiHuanGouShop::onGoods(int openDay, std::vector<ChaoZhiHuanGouGoods> goods) {
    state_.openDay = openDay;
    state_.goods = displayOrder(std::move(goods));
    for (const auto& name : instance_.windows) redrawShopPage(name);
    if (instance_.flowerAfterWonderful && !eventPageHost(winnames::wonderfulActivity)) redrawShopPage(winnames::FlowerActivityWin);
}
