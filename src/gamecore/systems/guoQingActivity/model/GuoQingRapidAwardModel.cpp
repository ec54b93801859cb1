/*
 * Decodes the single recharge reply, sorts the tiers into shown order and hands that order to the
 * pages of three containers. The stored claimable flag is settled in the same step, so pages and
 * red dots work from one reply. The thresholds are not part of the reply; they are looked up by
 * configuration on request.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingRapidAwardModel.h"

#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/dailyactivity/model/DailyActivityModel.h"
#include "gamecore/systems/guoQingActivity/config/YunyingEventConf.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingActivityModel.h"
#include "gamecore/systems/guoQingActivity/model/RechargeFanout.h"
#include "native/net/NetPacket.h"
#include "outside/wonderfulActivityModel.h"
#include "outside/yunyingtimemodel.h"

namespace {
constexpr int kSys = 152;
constexpr std::size_t kListBytes = 1;
}  // namespace

void GuoQingRapidAwardModel::initRapidAwardProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 55, [](const ProtocolArgs& a) { instance().onData(a.pack()); });
}

void GuoQingRapidAwardModel::requestInfoData() { PacketDispatcher::send_protocol(kSys, 55); }
void GuoQingRapidAwardModel::requestGetReward(int tierIndex) { PacketDispatcher::send_protocol(kSys, 56, {tierIndex}); }

int GuoQingRapidAwardModel::getConf() {
    const auto* record = yunyingtimemodel::instance().getYunyingById(kSettingId);
    // Without a record for setting 53, configuration 1 is used, so the threshold lookup still has
    // a number to work with.
    return record ? record->conf : 1;
}

std::vector<int> GuoQingRapidAwardModel::getRechargeList() { return yunyingconf::rapidRechargeList(getConf()); }

void GuoQingRapidAwardModel::onData(native::NetPacket& pack) {
    using namespace rechargefanout;
    const std::size_t n = pack.readCount<std::uint8_t>(1);
    std::vector<int> states(n);
    for (auto& s : states) s = pack.readByte();
    const std::size_t m = pack.readCount<std::uint8_t>(kListBytes);
    std::vector<std::vector<AwardRecord>> rewards(m);
    for (auto& r : rewards) r = readAwards(pack, true);

    std::vector<RapidTier> sorted;
    bool claimable = false;
    // One pass per state, in shown order; within a state the tiers keep the reply's order. States
    // 2, 0, 1, 0 give the tiers 3, 2, 4, 1. The index is the place in the reply counted from 1, so
    // it survives the sorting. A tier with another state value is left out.
    for (int wanted : {1, 0, 2}) {
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (states[i] == wanted) sorted.push_back({static_cast<int>(i) + 1, wanted});
        }
    }
    for (int s : states) claimable = claimable || s == 1;
    state_.state = claimable;
    // The reward lists keep the order of the reply, unlike data, so a row's place on the page is
    // not an index into them.
    state_.reward = std::move(rewards);
    state_.data = std::move(sorted);

    // The state is stored before this point, so pages and dot checks that read it see the new
    // reply. Each container is tried on its own; one without a fitting page is skipped.
    if (auto* p = page<RapidAwardHook>(winnames::GuoQingActivityWin)) p->updateRapid(state_.data);
    GuoQingActivityModel::instance().checkShowRedPoint();
    if (auto* p = page<RapidAwardHook>(winnames::wonderfulActivity)) p->updateRapid(state_.data);
    wonderfulActivityModel::instance().checkShowRedPoint();
    if (auto* p = page<RapidAwardHook>(winnames::dailyActivityWin)) p->updateRapid(state_.data);
    DailyActivityModel::instance().checkShowRedPoint();
}
