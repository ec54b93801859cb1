/*
 * Requests the overlord record, reads it from the reply and keeps it in data_, then hands it to
 * the overlord page if that is the one on show. initWuShuangBaZhuProtocol() must run before a
 * reply can arrive or the page can be made by its registered name.
 */
#include "gamecore/systems/hefuAcivity/model/WuShuangBaZhuModel.h"

#include <utility>

#include "common/utils/AwardList.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/festivalActivity/view/EventPageHost.h"
#include "gamecore/systems/hefuAcivity/model/HeFuActivityModel.h"
#include "gamecore/systems/hefuAcivity/view/HefuPages.h"
#include "native/net/NetPacket.h"

namespace {

// The least bytes of a reward group: its type and an empty award list.
constexpr std::size_t kGroupBytes = 1 + 1;

}  // namespace

// The reads follow the order of the fields in the packet, so they must not be reordered: one swap
// would shift the meaning of everything after it. The group count is a single byte, and four
// groups need at least 4 × 2 = 8 bytes to follow.
WuShuangRecord WuShuangRecord::read(native::NetPacket& p) {
    WuShuangRecord r;
    r.isHave = p.readByte();
    r.guidId = p.readUInt();
    r.guidName = p.readString();
    r.bangZhuName = p.readString();
    r.sex = p.readByte();
    r.entityModel = p.readUInt();
    r.wingModel = p.readUInt();
    r.equipModel = p.readUInt();
    r.chenghaoId = p.readUInt();
    const std::size_t n = p.readCount<std::uint8_t>(kGroupBytes);
    r.rewardList.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        WuShuangRewardGroup g;
        g.type = p.readByte();
        g.reward = awardlist::read(p);
        r.rewardList.push_back(std::move(g));
    }
    return r;
}

void WuShuangBaZhuModel::initWuShuangBaZhuProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, kSub,
                                                 [this](const ProtocolArgs& a) { receiveWuShuangBaZhuData(a.pack()); });
    WuShuangBaZhuLayer::registerPage();
}

void WuShuangBaZhuModel::requestWinData() const { PacketDispatcher::send_protocol(kSys, kSub); }

void WuShuangBaZhuModel::receiveWuShuangBaZhuData(native::NetPacket& pack) {
    // Read whole before anything changes: a malformed record throws here.
    data_ = WuShuangRecord::read(pack);
    // The record is kept even when no page takes it, and remains available through data().
    if (auto* page = currentPageOf<WuShuangBaZhuLayer>({HeFuActivityModel::kWindowName})) {
        page->updateWuShuangViewData(*data_);
    }
}
