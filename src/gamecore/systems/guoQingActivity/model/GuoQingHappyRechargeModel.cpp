/*
 * Asks for the cumulative recharge data, stores the reply and passes it on to the open event
 * windows. A claim sets a flag that waits in the state until the next reply, where onData hands it
 * to the award sound. Each reply replaces the money, the tier states and the tier list together,
 * before a page is called.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingHappyRechargeModel.h"

#include <algorithm>

#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingActivityModel.h"
#include "gamecore/systems/guoQingActivity/model/RechargeFanout.h"
#include "native/net/NetPacket.h"
#include "outside/wonderfulActivityModel.h"

namespace {
constexpr int kSys = 152;
constexpr std::size_t kStateBytes = 2 + 1;

// The cumulative hook of the national-day window, then of the wonderful
// window or, when that is not open, of the flower window.
template <typename Fn>
void eachPage(Fn fn) {
    using namespace rechargefanout;
    if (auto* p = page<HappyRechargeHook>(winnames::GuoQingActivityWin)) fn(*p);
    // The choice depends on the wonderful window being open, not on its page: if that page lacks
    // the hook, the flower window is still passed over.
    if (eventPageHost(winnames::wonderfulActivity)) {
        if (auto* p = page<HappyRechargeHook>(winnames::wonderfulActivity)) fn(*p);
    } else if (auto* p = page<HappyRechargeHook>(winnames::FlowerActivityWin)) {
        fn(*p);
    }
}
}  // namespace

void GuoQingHappyRechargeModel::InitProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 109, [](const ProtocolArgs& a) { instance().onData(a.pack()); });
}

void GuoQingHappyRechargeModel::requestHappyCharge() { PacketDispatcher::send_protocol(kSys, 108); }

void GuoQingHappyRechargeModel::requestGetHappyCharge(std::int16_t tierId) {
    state_.pendingSound = true;
    PacketDispatcher::send_protocol(kSys, 110, {static_cast<int>(tierId)});
}

bool GuoQingHappyRechargeModel::checkRedPoint() const {
    // Before the first reply there is no list, so no dot is shown.
    if (!state_.data) return false;
    return std::any_of(state_.data->begin(), state_.data->end(), [](const TierState& t) { return t.state == 1; });
}

void GuoQingHappyRechargeModel::onData(native::NetPacket& pack) {
    const std::int32_t money = pack.readInt();
    // This single count serves both lists: n id and state pairs come first, then n goals with
    // their awards. The two loops therefore cannot be merged, and their order must stay.
    const std::size_t n = pack.readCount<std::int32_t>(kStateBytes);
    std::vector<TierState> states(n);
    for (auto& s : states) {
        s.id = pack.readShort();
        s.state = pack.readByte();
    }
    std::vector<RechargeTier> tiers(n);
    for (auto& t : tiers) {
        t.rechargeGoal = pack.readInt();
        t.awards = rechargefanout::readAwards(pack, false);
    }
    state_.money = money;
    state_.data = std::move(states);
    state_.tiers = std::move(tiers);

    eachPage([](HappyRechargeHook& p) { p.updateHappyRechargeWin(); });
    GuoQingActivityModel::instance().checkShowRedPoint();
    rechargefanout::awardSound(state_.pendingSound);
    wonderfulActivityModel::instance().checkShowRedPoint();
    // The pages get a copy, so the list they walk stays intact even if a refresh leads to
    // state_.tiers being replaced or cleared.
    const auto tiersCopy = state_.tiers;
    eachPage([&tiersCopy](HappyRechargeHook& p) { p.updatAward(tiersCopy); });
}
