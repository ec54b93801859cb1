/*
 * Asks for the contest's award rows, sends claims and passes each reply straight to the page on
 * show. init_proto_cc() has to run first, since it registers both the reply handler and the page
 * class.
 */
#include "gamecore/systems/hefuAcivity/model/LingdiZhengbaModel.h"

#include "common/utils/AwardList.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/festivalActivity/view/EventPageHost.h"
#include "gamecore/systems/hefuAcivity/model/HeFuActivityModel.h"
#include "gamecore/systems/hefuAcivity/view/HefuPages.h"
#include "native/net/NetPacket.h"

namespace {

// The least bytes of a row: its two flags and an empty award list.
constexpr std::size_t kRowBytes = 1 + 1 + 1;

}  // namespace

void LingdiZhengbaModel::init_proto_cc() {
    PacketDispatcher::register_protocol_callback(kSys, kInfo, [this](const ProtocolArgs& a) { onRewardInfo(a.pack()); });
    LingdiZhengBa::registerPage();
}

void LingdiZhengbaModel::reqInfo() const { PacketDispatcher::send_protocol(kSys, kInfo); }

void LingdiZhengbaModel::reqReward(int index) const { PacketDispatcher::send_protocol(kSys, kClaim, {index}); }

// kRowBytes lets the count be checked against the bytes left before the vector is sized: three
// rows need at least 3 × 3 = 9 bytes.
std::vector<LingdiRewardRow> LingdiZhengbaModel::readRows(native::NetPacket& p) {
    std::vector<LingdiRewardRow> rows(p.readCount<std::int32_t>(kRowBytes));
    for (auto& r : rows) {
        r.lingqiFlag = p.readByte();
        r.getFlag = p.readByte();
        r.items = awardlist::read(p);
    }
    return rows;
}

void LingdiZhengbaModel::onRewardInfo(native::NetPacket& pack) {
    const auto rows = readRows(pack);
    // Without a shown territory page the rows are dropped; a new page asks for them again in its
    // constructor.
    if (auto* page = currentPageOf<LingdiZhengBa>({HeFuActivityModel::kWindowName})) page->updateInfo(rows);
}
