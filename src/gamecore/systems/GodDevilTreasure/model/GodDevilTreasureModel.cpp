/*
 * Keeps the client's state for one draw activity and passes changes on to two windows. Requests go
 * out without touching the state; the handlers registered by init_protocol_cc fill it from the
 * server's packets and then call the window concerned, if it is there. Settings come from a JSON
 * table whose row is picked by the activity record; rows, choices and progress entries are
 * numbered from 1. The open announcement adds two listeners and asks for the button, the close one
 * hides the windows and clears the data. Optional members keep "not received yet" apart from
 * "received empty".
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/GodDevilTreasure/model/GodDevilTreasureModel.h"

#include <algorithm>
#include <any>

#include "common/helpers/CustomEvent.h"
#include "common/ui/UIManager.h"
#include "common/utils/Value.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"
#include "engine/input/Event.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "native/net/NetPacket.h"
#include "outside/yunyingtimemodel.h"

namespace {

constexpr const char* kOwner = "GodDevilTreasureModel:";

// Looked up anew on each call, and null when the window is absent or of another type, so callers
// test the result. The pointer owns nothing and is meant for use within the call.
GodDevilTreasureViews* drawView() {
    return dynamic_cast<GodDevilTreasureViews*>(
        UIManager::instance().find_window(winnames::GodDevilTreasureWin).get());
}

WarehouseViews* warehouseView() {
    return dynamic_cast<WarehouseViews*>(
        UIManager::instance().find_window(winnames::WarehouseWin).get());
}

// Adds a row for each JSON entry, even one that is not an object: getConfig picks rows by
// position, so a skipped entry would shift the later variants. A missing or unfit field falls back
// to its default.
void fillTable(std::vector<GodDevilTreasureModel::Conf>& rows, const nlohmann::json& json) {
    for (const auto& j : json) {
        GodDevilTreasureModel::Conf c;
        if (j.is_object()) {
            if (auto it = j.find("choice"); it != j.end() && it->is_array()) {
                for (const auto& o : *it) {
                    GodDevilTreasureModel::Choice ch;
                    if (o.is_object()) {
                        if (auto m = o.find("consume"); m != o.end() && m->is_object()) {
                            ch.consumeType = tablefile::int32(*m, "type").value_or(3);
                            ch.consumeCount = tablefile::int32(*m, "count").value_or(0);
                        }
                        ch.consumeItem = tablefile::int32(o, "consumeItem").value_or(0);
                        ch.itemCount = tablefile::int32(o, "itemCount").value_or(0);
                        ch.oneItemForNGold = tablefile::int32(o, "oneItemForNGold").value_or(0);
                        ch.times = tablefile::int32(o, "times").value_or(0);
                    }
                    // Pushed even when the entry is no object, since getChoiceConf also counts by
                    // position.
                    c.choice.push_back(ch);
                }
            }
            c.showreward = tablefile::awards(j, "showreward");
            if (auto it = j.find("reward"); it != j.end() && it->is_array()) {
                for (const auto& r : *it) {
                    // Unfit entries are dropped here, because this list is searched by item id and
                    // positions do not matter.
                    if (r.is_object()) {
                        c.reward.emplace_back(tablefile::int32(r, "id").value_or(0),
                                              tablefile::int32(r, "showIndex").value_or(1));
                    }
                }
            }
            if (auto it = j.find("progressConf"); it != j.end() && it->is_array()) {
                for (const auto& r : *it) {
                    GodDevilTreasureModel::Progress p;
                    if (r.is_object()) {
                        p.value = tablefile::int32(r, "value").value_or(GodDevilTreasureModel::kMissingTarget);
                        p.reward = tablefile::awards(r, "reward");
                    }
                    // Kept by position like the choices; an unfit entry has kMissingTarget as its
                    // target and no rewards.
                    c.progressConf.push_back(std::move(p));
                }
            }
        }
        rows.push_back(std::move(c));
    }
}

// A function static, so the table object is made at the first use. getConfig and getChoiceConf
// return pointers into its rows; do not keep them across reloadTable.
LazyTable<std::vector<GodDevilTreasureModel::Conf>>& table() {
    static auto t =
        LazyTable<std::vector<GodDevilTreasureModel::Conf>>::list(GodDevilTreasureModel::kTableFile, kOwner, fillTable);
    return t;
}

}  // namespace

void GodDevilTreasureModel::init_protocol_cc() {
    // Wraps a member handler in the callback form the dispatcher takes; kSys and the sub number
    // together choose which handler gets a packet.
    auto on = [this](int sub, void (GodDevilTreasureModel::*fn)(native::NetPacket&)) {
        PacketDispatcher::register_protocol_callback(kSys, sub, [this, fn](const ProtocolArgs& a) { (this->*fn)(a.pack()); });
    };
    on(75, &GodDevilTreasureModel::onMyRecord);
    on(76, &GodDevilTreasureModel::onServerRecord);
    on(77, &GodDevilTreasureModel::onMyRecordAdded);
    on(78, &GodDevilTreasureModel::onWarehouse);
    on(80, &GodDevilTreasureModel::onWarehouseChanged);
    on(81, &GodDevilTreasureModel::onDrawResult);
    on(82, &GodDevilTreasureModel::onWarehouseRemoved);
    on(83, &GodDevilTreasureModel::onProgress);
    // The handles are kept in members, so these two listeners outlast fini and reset and a later
    // announcement still reaches the model.
    openListener_ = CustomEventHelper::listenEvent(CustomEvent::ActivityOpen,
                                                   [this](engine::EventCustom* e) { actOpen(e); });
    closeListener_ = CustomEventHelper::listenEvent(CustomEvent::ActivityClose,
                                                    [this](engine::EventCustom* e) { actClose(e); });
}

// Resetting the optionals returns them to "not received", which the getters show as no value or
// null. The item and property listeners stay too, and actOpen reuses them.
void GodDevilTreasureModel::fini() {
    myRecord_.reset();
    serverRecord_.reset();
    awardList_.reset();
    warehouseData_.reset();
    btn_.remove();
}

void GodDevilTreasureModel::reset() {
    fini();
    allTimes_ = 0;
    progressRewardsState_.clear();
    // With these handles empty, the next actOpen registers both listeners again.
    itemListener_.reset();
    propListener_.reset();
}

// ---- requests ----

void GodDevilTreasureModel::requestBuy(int index) { PacketDispatcher::send_protocol(kSys, 74, {index}); }
// The answers come back under the same sub numbers, 75, 76, 78 and 83, and it is their handlers
// that change the state.
void GodDevilTreasureModel::requestMyRecord() { PacketDispatcher::send_protocol(kSys, 75); }
void GodDevilTreasureModel::requestAllServerRecord() { PacketDispatcher::send_protocol(kSys, 76); }
void GodDevilTreasureModel::requestWarehouseData() { PacketDispatcher::send_protocol(kSys, 78); }
void GodDevilTreasureModel::requestProgerssRewardsInfo() { PacketDispatcher::send_protocol(kSys, 83); }
void GodDevilTreasureModel::requestGetProgerssReward(int index) { PacketDispatcher::send_protocol(kSys, 84, {index}); }

void GodDevilTreasureModel::requestGetWarehouseItem(const std::vector<UserItem>& items) {
    ValueList series;
    for (const auto& item : items) series.emplace_back(item.series);
    // The count is taken before the list is moved into the second argument, after which its size
    // could no longer be relied on.
    const auto count = static_cast<std::int64_t>(series.size());
    PacketDispatcher::send_protocol(kSys, 79, {Value(count), Value(std::move(series))});
}

// ---- state ----

std::vector<UserItem> GodDevilTreasureModel::warehouseList() const {
    std::vector<UserItem> out;
    if (!warehouseData_) return out;
    out.reserve(warehouseData_->size());
    // Copies in ascending order of the unsigned key, so a series that is negative as a signed
    // number comes after the positive ones.
    for (const auto& [series, item] : *warehouseData_) out.push_back(item);
    return out;
}

int GodDevilTreasureModel::getProgressRewardState(int index) const {
    const auto it = progressRewardsState_.find(index);
    return it == progressRewardsState_.end() ? 0 : it->second;
}

// ---- the table ----

int GodDevilTreasureModel::getConfIndex() {
    const auto* record = yunyingtimemodel::instance().getYunyingById(actId);
    return record ? record->conf : 1;
}

const GodDevilTreasureModel::Conf* GodDevilTreasureModel::getConfig() {
    const auto& rows = table().get();
    const int n = getConfIndex();
    // The number counts from 1: 2 picks rows[1]. The test for less than 1 is needed because 0
    // would pass the size test and then index before the first row.
    if (n < 1 || static_cast<std::size_t>(n) > rows.size()) return nullptr;
    return &rows[static_cast<std::size_t>(n - 1)];
}

const GodDevilTreasureModel::Choice* GodDevilTreasureModel::getChoiceConf(int index) {
    const auto* c = getConfig();
    // The missing config is tested first, as the size test reads through it. Index 1 is the first
    // choice; 0 or one past the last gives null.
    if (!c || index < 1 || static_cast<std::size_t>(index) > c->choice.size()) return nullptr;
    return &c->choice[static_cast<std::size_t>(index - 1)];
}

std::vector<AwardRecord> GodDevilTreasureModel::getShowAwardConf() {
    const auto* c = getConfig();
    return c ? c->showreward : std::vector<AwardRecord>{};
}

int GodDevilTreasureModel::getShowAwardIndex(int itemId) {
    if (const auto* c = getConfig()) {
        for (const auto& [id, place] : c->reward) {
            // The first match wins, so a repeated item id keeps the place of its earliest row.
            if (id == itemId) return place;
        }
    }
    return 1;
}

std::vector<AwardRecord> GodDevilTreasureModel::getProgressRewardCfg(int index) {
    const auto* c = getConfig();
    if (!c || index < 1 || static_cast<std::size_t>(index) > c->progressConf.size()) return {};
    return c->progressConf[static_cast<std::size_t>(index - 1)].reward;
}

int GodDevilTreasureModel::getProgressNumCfg(int index) {
    const auto* c = getConfig();
    // An index out of range gives the same large target as an entry without a value, so callers
    // need no separate error case.
    if (!c || index < 1 || static_cast<std::size_t>(index) > c->progressConf.size()) return kMissingTarget;
    return c->progressConf[static_cast<std::size_t>(index - 1)].value;
}

void GodDevilTreasureModel::reloadTable() { table().reset(); }

// ---- the HUD button and the events ----

void GodDevilTreasureModel::showGodDevilTreasureBtn() {
    // The conditions are tested here and not by the callers, because both the open announcement
    // and a level change lead here, and a level change can come while the activity has no record.
    if (!yunyingtimemodel::instance().getYunyingById(actId)) return;
    if (!GameSysModel::instance().isSysEnabled(SystemIDS::siGodDevilTreasure)) return;
    // Repeated calls leave a button that is already held as it is.
    if (btn_.held()) return;
    btn_.ensure([] { UIManager::instance().showWindow(winnames::GodDevilTreasureWin); });
}

void GodDevilTreasureModel::hideGodDevilTreasureBtn() {
    auto& ui = UIManager::instance();
    // Each window is looked up first, so one that is not there is not asked to hide.
    if (ui.find_window(winnames::GodDevilTreasureWin)) ui.hide_window(winnames::GodDevilTreasureWin);
    if (ui.find_window(winnames::WarehouseWin)) ui.hide_window(winnames::WarehouseWin);
    btn_.remove();
}

void GodDevilTreasureModel::actOpen(const engine::EventCustom* event) {
    // The open event carries the whole activity record, while the close event carries just the id
    // as an int; an event without data or for another activity is ignored.
    const auto* record = event ? event->getUserDataAs<YunyingRecord>() : nullptr;
    if (!record || record->id != actId) return;
    // The handle is tested so that a second open announcement does not register the listener
    // twice, which would run updateItem twice for one change.
    if (!itemListener_) {
        itemListener_ = CustomEventHelper::listenEvent(CustomEvent::ItemChangeEvent,
                                                       [this](engine::EventCustom*) { updateItem(); });
    }
    if (!propListener_) {
        propListener_ = CustomEventHelper::listenEvent(CustomEvent::HeroPropChange,
                                                       [this](engine::EventCustom* e) { onHeroPropChange(e); });
    }
    showGodDevilTreasureBtn();
}

void GodDevilTreasureModel::actClose(const engine::EventCustom* event) {
    const auto* id = event ? event->getUserDataAs<int>() : nullptr;
    if (!id || *id != actId) return;
    // The windows are hidden before fini drops the data they show. Both calls remove the button,
    // so the removal has to accept that it is already gone.
    hideGodDevilTreasureBtn();
    fini();
}

void GodDevilTreasureModel::onHeroPropChange(const engine::EventCustom* event) {
    const auto* changes = event ? event->getUserDataAs<Value::Map>() : nullptr;
    if (!changes) return;
    // The map is keyed by property name, and one event can hold both keys, so the two tests are
    // independent.
    if (changes->contains("noBindYuanBao")) {
        if (auto* w = drawView()) w->updateYuanbao();
    }
    if (changes->contains("level")) showGodDevilTreasureBtn();
}

void GodDevilTreasureModel::updateItem() {
    if (auto* w = drawView()) w->updateMyItem();
}

void GodDevilTreasureModel::updateWarehouseItem() {
    if (auto* w = warehouseView()) w->updateItems();
}

// ---- the handlers ----

void GodDevilTreasureModel::onMyRecord(native::NetPacket& p) {
    // The argument is the size of one entry, here 4 bytes for an int; it has to follow any change
    // to what the loop reads.
    const std::size_t n = p.readCount<std::uint8_t>(4);
    std::vector<int> list;
    list.reserve(n);
    for (std::size_t i = 0; i < n; ++i) list.push_back(p.readInt());
    // The finished list replaces the old one whole, and before the window is told, so that the
    // window finds the new history in the model.
    myRecord_ = std::move(list);
    if (auto* w = drawView()) w->updateAllMyRecord();
}

void GodDevilTreasureModel::onServerRecord(native::NetPacket& p) {
    // Names vary in length, so 2 + 4 covers the fixed part of an entry, with 4 of it for the item
    // id.
    const std::size_t n = p.readCount<std::int8_t>(2 + 4);
    std::vector<ServerRecord> list;
    list.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        ServerRecord r;
        r.name = p.readString();
        r.itemId = p.readInt();
        list.push_back(std::move(r));
    }
    serverRecord_ = std::move(list);
    if (auto* w = drawView()) w->insertNewData();
}

void GodDevilTreasureModel::onMyRecordAdded(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::int8_t>(4);
    std::vector<int> added;
    added.reserve(n);
    for (std::size_t i = 0; i < n; ++i) added.push_back(p.readInt());
    // Increments before the history itself start from an empty one.
    auto& list = myRecord_ ? *myRecord_ : myRecord_.emplace();
    auto* w = drawView();
    for (int id : added) {
        list.push_back(id);
        // The newest id is at the end and the oldest in front: with 100 stored, the push makes 101
        // and the front one goes. The limit is applied here and not in onMyRecord, which keeps its
        // list as received.
        if (list.size() > kMyRecordMax) list.erase(list.begin());
        // Told once per id, after the list holds it, so the window can add single rows without a
        // full rebuild.
        if (w) w->addOneRecord(id);
    }
}

void GodDevilTreasureModel::onWarehouse(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::int32_t>(UserItem::kBytes);
    // Filled apart from the stored warehouse, so items missing from the new list disappear when it
    // is replaced.
    Warehouse map;
    for (std::size_t i = 0; i < n; ++i) {
        UserItem item(p);
        // The key is read before the item is moved from. The cast keeps the 64 bits: a series of
        // -1 becomes 18446744073709551615.
        const auto key = static_cast<std::uint64_t>(item.series);
        // If a series comes twice, the later record replaces the earlier.
        map.insert_or_assign(key, std::move(item));
    }
    warehouseData_ = std::move(map);
    updateWarehouseItem();
}

void GodDevilTreasureModel::onWarehouseChanged(native::NetPacket& p) {
    UserItem item(p);
    // A change that arrives before the full list starts a warehouse with this one item, and
    // getWarehouseData is then no longer null.
    auto& map = warehouseData_ ? *warehouseData_ : warehouseData_.emplace();
    const auto key = static_cast<std::uint64_t>(item.series);
    // Adds a new series or overwrites the stored record, so one message serves for both new and
    // changed items.
    map.insert_or_assign(key, std::move(item));
    updateWarehouseItem();
}

void GodDevilTreasureModel::onDrawResult(native::NetPacket& p) {
    // An entry is four ints, 16 bytes, read below in the order id, count, type, bind.
    const std::size_t n = p.readCount<std::int8_t>(16);
    std::vector<AwardRecord> list;
    list.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        AwardRecord a;
        a.id = p.readInt();
        a.count = p.readInt();
        a.type = p.readInt();
        a.bind = p.readInt();
        list.push_back(a);
    }
    // Stored first, since flushGetAwardEffect gets no arguments and the result is available
    // through getAwardList.
    awardList_ = std::move(list);
    if (auto* w = drawView()) w->flushGetAwardEffect();
}

void GodDevilTreasureModel::onWarehouseRemoved(native::NetPacket& p) {
    // Needs the same cast as the insertions, or a negative series would not match its key.
    const auto key = static_cast<std::uint64_t>(p.readInt64());
    // Without a warehouse an empty one is made, so the erase has something to work on; erasing an
    // unknown series changes nothing.
    if (!warehouseData_) warehouseData_.emplace();
    warehouseData_->erase(key);
    updateWarehouseItem();
}

void GodDevilTreasureModel::onProgress(native::NetPacket& p) {
    const int total = p.readInt();
    // An entry is 2 bytes, the index and then its state; if an index is repeated, the last state
    // counts.
    const std::size_t n = p.readCount<std::uint8_t>(2);
    std::map<int, int> states;
    for (std::size_t i = 0; i < n; ++i) {
        const int index = p.readChar();
        const int state = p.readChar();
        states[index] = state;
    }
    allTimes_ = total;
    // The states are replaced as a whole, so an index left out of this message reads as 0 from
    // getProgressRewardState, whatever it was before.
    progressRewardsState_ = std::move(states);
    if (auto* w = drawView()) w->updateProgressRewards();
}
