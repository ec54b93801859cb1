/*
 * Handles two separate replies for the consecutive recharge: the player's progress, which is
 * stored, and the tier list, which is passed straight to the open windows. A claim sets the sound
 * flag, and the next progress reply hands it to the award sound. Red dots are rechecked after
 * progress replies, since the tier list does not change the tier states.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingRechargeModel.h"

#include <algorithm>

#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/dailyactivity/model/DailyActivityModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingActivityModel.h"
#include "gamecore/systems/guoQingActivity/model/RechargeFanout.h"
#include "gamecore/systems/guoQingActivity/view/GuoQingActivityWin.h"
#include "native/net/NetPacket.h"
#include "outside/YunYingModel.h"
#include "outside/wonderfulActivityModel.h"

namespace {
constexpr int kSys = 152;
constexpr std::size_t kTierBytes = 1 + 4 + 1;
}  // namespace

void GuoQingRechargeModel::InitProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 20, [](const ProtocolArgs& a) { instance().onStates(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 53, [](const ProtocolArgs& a) { instance().onTiers(a.pack()); });
}

void GuoQingRechargeModel::requestSevenCharge() { PacketDispatcher::send_protocol(kSys, 20); }
void GuoQingRechargeModel::requestSevenRechargeAward() { PacketDispatcher::send_protocol(kSys, 53); }

void GuoQingRechargeModel::requestGetSevenCharge(int position) {
    // The flag waits for onStates; a tier list arriving in between leaves it untouched.
    state_.pendingSound = true;
    PacketDispatcher::send_protocol(kSys, 21, {position});
}

bool GuoQingRechargeModel::checkRedPoint() const {
    const auto& self = instance().state_;
    // Without a progress reply there are no states to look at, so nothing counts as claimable.
    if (!self.data) return false;
    return std::any_of(self.data->begin(), self.data->end(), [](int s) { return s == 1; });
}

void GuoQingRechargeModel::onStates(native::NetPacket& pack) {
    using namespace rechargefanout;
    const std::int32_t money = pack.readInt();
    const int day = pack.readByte();
    const std::size_t n = pack.readCount<std::uint8_t>(1);
    std::vector<int> states(n);
    for (auto& s : states) s = pack.readByte();
    state_.money = money;
    // Today's recharge is also handed to YunYingModel, before the pages and red dots are
    // refreshed, so a refresh that asks there finds the new sum.
    YunYingModel::instance().setTodayTotalCharge(money);
    state_.day = day;
    state_.data = std::move(states);

    if (auto* p = page<SevenRechargeHook>(winnames::GuoQingActivityWin)) p->updateSevenRechargeWin();
    if (auto* p = page<SevenRechargeHook>(winnames::wonderfulActivity)) p->updateSevenRechargeWin();
    GuoQingActivityModel::instance().checkShowRedPoint();
    wonderfulActivityModel::instance().checkShowRedPoint();
    if (auto* p = page<SevenRechargeHook>(winnames::dailyActivityWin)) p->updateSevenRechargeWin();
    DailyActivityModel::instance().checkShowRedPoint();
    // Comes last, once the new states are stored and the pages have been refreshed.
    awardSound(state_.pendingSound);
}

void GuoQingRechargeModel::onTiers(native::NetPacket& pack) {
    using namespace rechargefanout;
    // The tiers live in a local list and are not kept in state_. A page opened after this reply
    // has to get them through a new requestSevenRechargeAward.
    const std::size_t n = pack.readCount<std::uint8_t>(kTierBytes);
    std::vector<RechargeTier> tiers(n);
    for (auto& t : tiers) {
        t.daily = pack.readByte();
        t.rechargeMoney = pack.readInt();
        t.awards = readAwards(pack, false);
    }
    // The national-day window takes the list itself instead of through its page's hook. If the
    // window is not found, the cast of a null pointer gives null and the step is skipped.
    if (auto* win = dynamic_cast<GuoQingActivityWin*>(UIManager::instance().find_window(winnames::GuoQingActivityWin).get())) {
        win->updateSevenRechargeAward(tiers);
    }
    if (auto* p = page<RechargeAwardHook>(winnames::wonderfulActivity)) p->updatAward(tiers);
    if (auto* p = page<RechargeAwardHook>(winnames::dailyActivityWin)) p->updatAward(tiers);
}
