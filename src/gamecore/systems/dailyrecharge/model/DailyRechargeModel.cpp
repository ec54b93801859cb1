/*
 * Carries the day's recharge tiers from the server to the open window, and the player's claims
 * back. BindProtocol has to run before a reply to sub id 55 can reach onTiers, which parses the
 * packet with readTiers and passes the list on without storing it. The HUD button is the one thing
 * kept here: checkIsOpen puts it up and fini replaces it with a fresh one.
 */
#include "gamecore/systems/dailyrecharge/model/DailyRechargeModel.h"

#include "common/ui/UIManager.h"
#include "common/utils/AwardEntry.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "native/net/NetPacket.h"
#include "outside/yunyingtimemodel.h"

namespace {
// bind, count, id, type.
constexpr std::size_t kAwardBytes = 10;
}  // namespace

void DailyRechargeModel::BindProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 55, [this](const ProtocolArgs& a) { onTiers(a.pack()); });
}

// Returns without touching the button when either condition fails; a button already up is not
// taken down here.
void DailyRechargeModel::checkIsOpen() {
    if (!yunyingtimemodel::instance().getYunyingById(kActivityId)) return;
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siHunDunMiBao)) return;
    addBtn();
}

void DailyRechargeModel::addBtn() {
    btn_.ensure([] { UIManager::instance().showWindow(kWindowName); });
}

void DailyRechargeModel::requestInfoData() { PacketDispatcher::send_protocol(kSys, 55); }

void DailyRechargeModel::requestGetReward(int index) { PacketDispatcher::send_protocol(kSys, 56, {index}); }

std::vector<DailyRechargeTier> DailyRechargeModel::readTiers(native::NetPacket& p) {
    std::vector<DailyRechargeTier> tiers;
    const std::size_t n = p.readCount<std::uint8_t>(1);
    tiers.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        DailyRechargeTier t;
        t.index = static_cast<int>(i) + 1;
        t.flag = p.readByte();
        tiers.push_back(std::move(t));
    }
    // The second list pairs with the first by position. With 3 flags and 4 rows the fourth row is
    // still read to its end, because the next read starts where the last one stopped; with 3 flags
    // and 2 rows the third tier keeps no rewards and a need of 0.
    const std::size_t m = p.readCount<std::uint8_t>(1 + 4);
    for (std::size_t i = 0; i < m; ++i) {
        const std::size_t k = p.readCount<std::int8_t>(kAwardBytes);
        std::vector<AwardRecord> rewards;
        rewards.reserve(k);
        for (std::size_t j = 0; j < k; ++j) rewards.push_back(awardentry::read(p));
        const std::int32_t need = p.readInt();
        // A row without a tier is read and dropped.
        if (i < tiers.size()) {
            tiers[i].rewards = std::move(rewards);
            tiers[i].needNum = need;
        }
    }
    return tiers;
}

void DailyRechargeModel::onTiers(native::NetPacket& p) {
    const auto tiers = readTiers(p);
    if (auto* view = dynamic_cast<DailyRechargeViews*>(UIManager::instance().find_window(kWindowName).get())) {
        view->updateWin(tiers);
    }
}

void DailyRechargeModel::fini() {
    btn_ = EventHudButton{EventHudButton::Row::Third, OperationalActivitiesConfig::MRIRICHONGZHI, kCaption};
}
