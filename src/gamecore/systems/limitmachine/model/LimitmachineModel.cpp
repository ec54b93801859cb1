/*
 * Sends the treasury requests and turns the replies into stored state and window updates. Own data
 * and records are stored first and then passed to the treasury window if it is open, so a closed
 * window loses nothing. A hunt reply leads back into the other two handlers, as it asks for the
 * treasury data at once and for the records a second later. The parsed table lives outside the
 * instance: reset() leaves it alone and reloadTable() drops it.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/limitmachine/model/LimitmachineModel.h"

#include <algorithm>
#include <set>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/act_reward_display/view/ActRewardDisplayWin.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "native/net/NetPacket.h"
#include "outside/yunyingtimemodel.h"

namespace {

constexpr const char* kOwner = "LimitmachineModel:";
// Bytes per reward as onWinData reads them: index 1, id 2, count 2.
constexpr std::size_t kRewardBytes = 1 + 2 + 2;
// Server id 2, item id 4 and 2 for the name; names vary in length, so a record can be longer than
// these 8 bytes.
constexpr std::size_t kRecordBytes = 2 + 2 + 4;

// Null when the window is not open or does not implement Views, so callers test the result each
// time.
LimitmachineModel::Views* openWindow() {
    return dynamic_cast<LimitmachineModel::Views*>(
        UIManager::instance().find_window(winnames::LimitmachineWin).get());
}

void fillTable(std::vector<LimitmachineModel::ConfRow>& rows, const nlohmann::json& json) {
    for (const auto& j : json) {
        LimitmachineModel::ConfRow r;
        if (j.is_object()) {
            r.BaoKuName = tablefile::text(j, "BaoKuName").value_or("");
            r.NeedYB = tablefile::int32(j, "NeedYB").value_or(0);
            r.UseYBAward = tablefile::awards(j, "UseYBAward");
        }
        // A malformed entry is kept as a blank row, because rows are found by position: dropping
        // entry 2 would make getBaokuName(3) return the name of entry 4.
        rows.push_back(std::move(r));
    }
}

LazyTable<std::vector<LimitmachineModel::ConfRow>>& table() {
    static auto t =
        LazyTable<std::vector<LimitmachineModel::ConfRow>>::list(LimitmachineModel::kTableFile, kOwner, fillTable);
    return t;
}

}  // namespace

LimitmachineModel::LimitmachineModel() : activityTimer_(std::make_unique<Timer>()) {}
LimitmachineModel::~LimitmachineModel() = default;

void LimitmachineModel::init_protocol_cc() {
    PacketDispatcher::register_protocol_callback(kSys, 131, [this](const ProtocolArgs& a) { onWinData(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 132, [this](const ProtocolArgs& a) { onServerData(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 133, [this](const ProtocolArgs& a) { onTanBao(a.pack()); });
}

void LimitmachineModel::fini() { btn_.remove(); }

void LimitmachineModel::reset() {
    fini();
    curSelId_.reset();
    sentIds_.clear();
    storeList_.reset();
    reward_list_.reset();
    serverRecord_.clear();
    // The timer is stopped before its two actions are emptied. Clearing the queue of sent indices
    // matters as well, or the next reply would be matched to an old request.
    activityTimer_->stop();
    beginFunc_ = {};
    endFunc_ = {};
    recordAsks_.clear();
}

// ---- requests ----

void LimitmachineModel::requestWinData(int id) {
    // curSelId_ holds only the latest index, while the queue keeps every unanswered one in sending
    // order.
    curSelId_ = id;
    sentIds_.push_back(id);
    PacketDispatcher::send_protocol(kSys, 131, {id});
}

void LimitmachineModel::requestAllServerData() { PacketDispatcher::send_protocol(kSys, 132); }

void LimitmachineModel::requestTanBao() { PacketDispatcher::send_protocol(kSys, 133); }

// ---- the HUD button and the countdown ----

void LimitmachineModel::showLimitBtn() {
    if (!yunyingtimemodel::instance().getYunyingById(kActivityId)) return;
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siJiguanBaoku)) return;
    // A button already held is left as it is, so this can be called repeatedly.
    if (btn_.held()) return;
    btn_.ensure([] { UIManager::instance().showWindow(winnames::LimitmachineWin); });
}

void LimitmachineModel::hideLimitBtn() {
    UIManager::instance().hide_window(winnames::LimitmachineWin);
    btn_.remove();
}

void LimitmachineModel::createActivityTimer(std::function<void(const std::string&)> beginFunc,
                                            std::function<void()> endFunc) {
    beginFunc_ = std::move(beginFunc);
    endFunc_ = std::move(endFunc);
    const auto* record = yunyingtimemodel::instance().getYunyingById(kActivityId);
    // Without a record: an end long past, so no day count shows.
    const std::optional<double> end = record ? record->endTime : std::optional<double>(0.0);
    activityTimer_->stop();
    Utils::showActivityTime(
        *activityTimer_, end,
        [this](const std::string& text) {
            // The action is read from the member at each tick, so once reset() has emptied it
            // nothing is called.
            if (beginFunc_) beginFunc_(text);
        },
        [this] {
            // The record is looked up again because it may have changed or gone since the
            // countdown began; without a record or an end time, the end action runs.
            const auto* now = yunyingtimemodel::instance().getYunyingById(kActivityId);
            const double stamp = GameModel::instance().getServerTimeStamp();
            // Another midnight of a running activity: the count goes on.
            if (now && now->endTime && *now->endTime > stamp) {
                // The parameters are taken by value, so the members are copied before the new call
                // moves them back in.
                createActivityTimer(beginFunc_, endFunc_);
                return;
            }
            if (endFunc_) endFunc_();
        });
}

bool LimitmachineModel::activityTimerRunning() const { return !activityTimer_->isIdle(); }

// ---- lookups ----

const std::vector<LimitmachineModel::ConfRow>& LimitmachineModel::getConf() {
    return table().get();
}

void LimitmachineModel::reloadTable() { table().reset(); }

std::string LimitmachineModel::getBaokuName(int index) {
    const auto& rows = getConf();
    // Indices count from 1; zero, negative and too large ones give an empty name.
    if (index < 1 || static_cast<std::size_t>(index) > rows.size()) return {};
    return rows[static_cast<std::size_t>(index - 1)].BaoKuName;
}

// The row is found by price, not by treasury index: the first one whose NeedYB equals the current
// gold price and which has an award. Of two rows with the same price the earlier wins. Nothing is
// returned before the own treasury's data has arrived.
std::optional<AwardRecord> LimitmachineModel::GetBuyItem() const {
    if (!storeList_) return std::nullopt;
    for (const auto& row : getConf()) {
        if (row.NeedYB == storeList_->needYuanbaoNum && !row.UseYBAward.empty()) return row.UseYBAward.front();
    }
    return std::nullopt;
}

std::optional<LimitmachineModel::Reward> LimitmachineModel::GetRewardItemByIndex(int index) const {
    if (!reward_list_) return std::nullopt;
    // Searches the full list, since dataList lacks the entries with a repeated item id and their
    // indices would not be found there.
    for (const auto& r : *reward_list_) {
        if (r.index == index) return r;
    }
    return std::nullopt;
}

// ---- the handlers ----

void LimitmachineModel::onWinData(native::NetPacket& p) {
    StoreData data;
    data.newTreasure = p.readByte();
    data.needBindNum = p.readInt();
    data.needYuanbaoNum = p.readInt();
    const std::size_t n = p.readCount<std::uint8_t>(kRewardBytes);
    data.treasureNum = static_cast<int>(n);
    std::vector<Reward> all;
    all.reserve(n);
    std::set<int> seen;
    for (std::size_t i = 0; i < n; ++i) {
        Reward r;
        r.index = p.readByte();
        r.id = p.readWord();
        r.count = p.readWord();
        // Item ids 10, 20, 10 give two entries in dataList but three in the full list, and
        // treasureNum is 3.
        if (seen.insert(r.id).second) data.dataList.push_back(r);
        all.push_back(r);
    }
    // The reply answers the oldest index still waiting; with none waiting, the last one sent.
    int sel = curSelId_.value_or(0);
    // After requests for 0 and then 3, the first reply takes 0 and the second 3, although
    // curSelId_ is already 3 for both.
    if (!sentIds_.empty()) {
        sel = sentIds_.front();
        sentIds_.pop_front();
    }
    data.selId = sel;
    // Index 0 is the own treasury and is the only one stored; a preview goes straight to the award
    // window and leaves the stored data untouched.
    if (sel == 0) {
        storeList_ = data;
        reward_list_ = std::move(all);
        if (auto* w = openWindow()) w->updateWin(*storeList_);
        if (auto result = ActRewardDisplayWin::current()) result->setPriceText(std::to_string(data.needYuanbaoNum));
        return;
    }
    UIManager::instance().showWindow(winnames::LimitmachineAwardWin, std::any(data));
}

void LimitmachineModel::onServerData(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::uint8_t>(kRecordBytes);
    std::vector<ServerRecord> list;
    list.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        ServerRecord r;
        r.serverId = p.readWord();
        r.roleName = p.readString();
        r.itemId = p.readInt();
        list.push_back(std::move(r));
    }
    // The reply replaces the former records as a whole, and the window receives the complete new
    // list.
    serverRecord_ = std::move(list);
    if (auto* w = openWindow()) w->insertNewData(serverRecord_);
}

void LimitmachineModel::onTanBao(native::NetPacket& p) {
    const int index = p.readByte();
    p.readByte();  // the treasury: the treasury data that follows carries it
    if (auto* w = openWindow()) {
        // The window is told before new data is requested, so reward_list_ still holds the list
        // from before this hunt's refresh.
        w->updateSelect(index, true);
        w->showRewardDisplayWin(index);
    }
    requestWinData(0);
    // Finished callbacks are cleared out here, on the next hunt. Those still waiting must stay in
    // the list, which holds them until they fire, so two hunts within a second each get their own
    // records request.
    std::erase_if(recordAsks_, [](const std::shared_ptr<Callback>& c) { return c->isIdle(); });
    auto ask = Callback::create();
    ask->start(1.0f, [this](float) { requestAllServerData(); });
    recordAsks_.push_back(std::move(ask));
}
