/*
 * Keeps the exchange rows and counts the server sends and turns them into the list the window
 * shows. Requests go out without waiting; the replies land in the two receive methods, which
 * replace the stored lists and then refresh the window if it is open. The flag mySend links the
 * two paths: it is set with the row request and cleared by the row reply, and while it is set a
 * count reply does not redraw.
 */
#include "gamecore/systems/jubaoge/model/juBaoGeModel.h"

#include "common/ui/UIManager.h"
#include "common/utils/AwardEntry.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "native/net/NetPacket.h"
#include "outside/yunyingtimemodel.h"

namespace {
constexpr std::size_t kAwardBytes = 10;
}  // namespace

void juBaoGeModel::initJuBaoGeProtocol() {
    // The callbacks capture this, so the model has to outlive its registration with the
    // dispatcher.
    PacketDispatcher::register_protocol_callback(kSys, 144,
                                                 [this](const ProtocolArgs& a) { receiveJuBaoGeDataResponse(a.pack()); });
    PacketDispatcher::register_protocol_callback(
        kSys, 145, [this](const ProtocolArgs& a) { receiveJuBaoGeCiShuDataResponse(a.pack()); });
}

JuBaoGeViews* juBaoGeModel::view() {
    // The window is reached through its interface only; the result is null while no such window is
    // found, so callers test it each time.
    return dynamic_cast<JuBaoGeViews*>(UIManager::instance().find_window(kWindowName).get());
}

void juBaoGeModel::checkJuBaoGeIsOpen() {
    if (!yunyingtimemodel::instance().getYunyingById(kActivityId)) return;
    auto hero = EntityManager::instance().get_player_avatar();
    const auto open = GameSysModel::instance().getSysOpenLevel(SystemIDS::siJuBaoGe);
    // A missing level on either side counts as 0, so without a configured opening level a present
    // hero passes the test. The held() test keeps a repeated level event from adding the button
    // again.
    if (!s_.btn.held() && hero && hero->getLevel().value_or(0) >= open.value_or(0)) addJuBaoGeBtn();
}

void juBaoGeModel::addJuBaoGeBtn() {
    s_.btn.ensure([] { UIManager::instance().showWindow(kWindowName); });
}

void juBaoGeModel::removeJuBaoGeBtn() {
    auto& ui = UIManager::instance();
    if (ui.find_window(kWindowName)) ui.hide_window(kWindowName);
    s_.btn.remove();
}

void juBaoGeModel::requestJuBaoGeData() {
    PacketDispatcher::send_protocol(kSys, 144);
    s_.mySend = true;
}

void juBaoGeModel::requestCiShuData() { PacketDispatcher::send_protocol(kSys, 145); }

void juBaoGeModel::requestExChange(int index) { PacketDispatcher::send_protocol(kSys, 146, {index}); }

AwardRecord juBaoGeModel::readReward(native::NetPacket& pack) { return awardentry::read(pack); }

void juBaoGeModel::receiveJuBaoGeDataResponse(native::NetPacket& p) {
    // The smallest row is two empty lists, one count byte each, and a two-byte count of exchanges,
    // which makes 4 bytes.
    const std::size_t n = p.readCount<std::uint8_t>(1 + 1 + 2);
    std::vector<std::vector<AwardRecord>> costs, rewards;
    std::vector<int> counts;
    costs.reserve(n);
    rewards.reserve(n);
    counts.reserve(n);
    auto list = [&p] {
        const std::size_t c = p.readCount<std::int8_t>(kAwardBytes);
        std::vector<AwardRecord> out;
        out.reserve(c);
        for (std::size_t j = 0; j < c; ++j) out.push_back(readReward(p));
        return out;
    };
    // The order of the reads is the wire order: cost list, reward list, count. Everything goes
    // into locals first, so the stored lists change together, after the whole packet has been
    // read.
    for (std::size_t i = 0; i < n; ++i) {
        costs.push_back(list());
        rewards.push_back(list());
        counts.push_back(p.readShort());
    }
    s_.exchangeData = std::move(costs);
    s_.rewardData = std::move(rewards);
    s_.ciShuData = std::move(counts);
    // Rows that arrive without a pending request are stored, but the window is not redrawn for
    // them.
    if (s_.mySend) {
        s_.mySend = false;
        if (auto* v = view()) v->updateView();
    }
}

void juBaoGeModel::receiveJuBaoGeCiShuDataResponse(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::uint8_t>(2);
    std::vector<int> counts;
    counts.reserve(n);
    for (std::size_t i = 0; i < n; ++i) counts.push_back(p.readShort());
    s_.ciShuData = std::move(counts);
    // While the row request is out the counts are only stored.
    if (s_.exchangeData && !s_.mySend) {
        if (auto* v = view()) v->updateView();
    }
}

std::optional<std::vector<juBaoGeModel::Element>> juBaoGeModel::getExchangeDataList() const {
    if (!s_.exchangeData || !s_.rewardData) return std::nullopt;
    const auto& costs = *s_.exchangeData;
    const auto& rewards = *s_.rewardData;
    static const std::vector<int> none;
    const auto& counts = s_.ciShuData ? *s_.ciShuData : none;
    std::vector<Element> first, second;
    // The counts set the length of the list: a row without a count is not listed, and no counts at
    // all give an empty list.
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // A count past the rows has no row to show.
        if (i >= costs.size() || i >= rewards.size()) break;
        Element e;
        // A row without a reward shows an empty slot.
        if (!rewards[i].empty()) e.reward_item_data = rewards[i].front();
        e.exchange_item_datas = costs[i];
        e.cishu = counts[i];
        // The index is fixed before the rows are regrouped, because the exchange request names the
        // row by it. Counts of 0, 3 and 1 list the rows with index 2, 3, 1.
        e.index = static_cast<int>(i) + 1;
        (e.cishu > 0 ? first : second).push_back(std::move(e));
    }
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A fresh state also clears mySend, so a row reply arriving after the reset is stored without a
// redraw.
void juBaoGeModel::fini() { s_ = State{}; }
