/*
 * Mirrors the server's warehouse from the messages of system 23 and answers lookups over that
 * copy. InitItemProtocol has to run before initStore, so that the full list finds its handler.
 * From then on the handlers replace, append, erase or recount records in items_, and the single
 * changes end in refresh. Lookups scan items_ from the front; those for one record return a
 * pointer into the vector, valid only until the list next changes. Opening cells takes a separate
 * path: the open count comes from the hero, the price from ItemConfig, and the request leaves
 * after the confirm.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/bag/model/StoreModel.h"

#include <algorithm>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/OpenSoltConfirmWin.h"
#include "native/net/NetPacket.h"

namespace {

constexpr int kSys = 23;
constexpr int kMaxCellsAtOnce = 255;

}  // namespace

// Numbers mean different things in each direction: a sent 2 asks for a move into the warehouse,
// while a received 2 carries an added record. The handlers hold a reference to this model, so it
// must outlive their registration.
void StoreModel::InitItemProtocol() {
    auto& model = *this;
    PacketDispatcher::register_protocol_callback(kSys, 1, [&model](const ProtocolArgs& a) { model.onFullList(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 2, [&model](const ProtocolArgs& a) {
        model.add_StroeItem(UserItem(a.pack()));
    });
    PacketDispatcher::register_protocol_callback(kSys, 3,
                                                 [&model](const ProtocolArgs& a) { model.doDel_StroeItem(a.asInt64(0)); });
    PacketDispatcher::register_protocol_callback(
        kSys, 4, [&model](const ProtocolArgs& a) { model.changeItemAttr(a.asInt64(0), "count", a.asInt(1)); });
}

void StoreModel::initStore() {
    PacketDispatcher::send_protocol(kSys, 1);
}

void StoreModel::MoveToStore(const std::string& series) {
    PacketDispatcher::send_protocol(kSys, 2, {Value(series)});
}

void StoreModel::MoveToBag(const std::string& series) {
    PacketDispatcher::send_protocol(kSys, 3, {Value(series)});
}

void StoreModel::requestRemoveItem(const std::string& series) {
    PacketDispatcher::send_protocol(kSys, 4, {Value(series)});
}

void StoreModel::onFullList(native::NetPacket& pack) {
    // The count comes first, followed by that many records back to back, each read by the UserItem
    // constructor.
    const unsigned n = pack.readWord();
    std::vector<UserItem> list;
    list.reserve(n);
    // Read whole before it replaces the list: a short packet leaves the old list.
    for (unsigned i = 0; i < n; ++i) list.emplace_back(pack);
    // Does not redraw the window, unlike the handlers for single changes.
    setStoreData(std::move(list));
}

// The warehouse is redrawn through the bag window's own update, so with that window closed there
// is nothing to do.
void StoreModel::refresh() {
    if (!UIManager::instance().find_window(winnames::bagWin)) return;
    ItemModel::instance().updateBagWindow();
}

// Appends without looking for the series. If it were already listed, lookups and changes would
// keep reaching the earlier record.
void StoreModel::add_StroeItem(UserItem item) {
    items_.push_back(std::move(item));
    refresh();
}

// Erases the first record of the series; an unknown series leaves the list alone but still
// redraws.
void StoreModel::doDel_StroeItem(std::int64_t series) {
    auto it = std::find_if(items_.begin(), items_.end(), [&](const UserItem& i) { return i.series == series; });
    if (it != items_.end()) items_.erase(it);
    refresh();
}

bool StoreModel::changeItemAttr(std::int64_t series, std::string_view field, int value) {
    auto it = std::find_if(items_.begin(), items_.end(), [&](const UserItem& i) { return i.series == series; });
    if (it == items_.end() || field != "count") return false;
    // Clamped to fit the 16-bit count: -3 becomes 0 and 70000 becomes 65535. A record whose count
    // reaches 0 stays listed until message 3 removes it.
    it->count = static_cast<std::uint16_t>(std::clamp(value, 0, 0xFFFF));
    refresh();
    return true;
}

// ---- expansion ----

void StoreModel::requestExpandBagSlot(int cellIndex, int page) {
    const auto open = getBagGirdCount(page);
    if (!open) return;
    // With 20 cells open, index 25 asks for 5 more. An index at or below the open count gives 0 or
    // less and is refused below.
    const std::int64_t cells = cellIndex - *open;
    // The request carries the number as one byte: anything outside 1..255
    // would open nothing or wrap, so no dialog is offered for it.
    if (cells < 1 || cells > kMaxCellsAtOnce) {
        Log::logWarn("StoreModel: no cells to open up to", cellIndex, "of page", page);
        return;
    }
    const std::int64_t price = ItemConfig::getOpenGridCost(page, static_cast<int>(cells));
    auto& ui = UIManager::instance();
    auto window = ui.showWindowAs<OpenSoltConfirmWin>(OpenSoltConfirmWin::kWindowName);
    if (!window) return;
    const long long cost = price;
    const int n = static_cast<int>(cells);
    window->setData(kOpenLevel, cost, n, [cost, page, n] {
        // The price is fixed when the dialog opens, but the purse is read at the confirm. A
        // missing hero counts as 0 yuanbao, so any positive price is refused.
        auto hero = EntityManager::instance().get_player_avatar();
        const std::int64_t yuanbao = hero ? hero->purse().getNoBindYuanBao().value_or(0) : 0;
        if (cost > yuanbao) {
            engineUIHelper::openConfirmWin("提示", "元宝不足", nullptr);
            return;
        }
        // Pages count from 1 here and from 0 in the message: page 3 is sent as 2.
        PacketDispatcher::send_protocol(kSys, 5, {Value(page - 1), Value(n)});
    });
}

// ---- queries ----

std::optional<std::int64_t> StoreModel::getBagGirdCount(int page) const {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return std::nullopt;
    switch (page) {
        case 1:
            return hero->cells().getStoreGridCountEquip();
        case 2:
            return hero->cells().getStoreGridCountUpStep();
        case 3:
            return hero->cells().getStoreGridCountMater();
        default: return std::nullopt;
    }
}

const UserItem* StoreModel::getItemBySeries(std::int64_t series) const {
    auto it = std::find_if(items_.begin(), items_.end(), [&](const UserItem& i) { return i.series == series; });
    return it == items_.end() ? nullptr : &*it;
}

// Finds the first record of the item; further stacks of it are counted by getItemCountById.
const UserItem* StoreModel::getItemInfoById(int itemId) const {
    auto it = std::find_if(items_.begin(), items_.end(), [&](const UserItem& i) { return i.itemId == itemId; });
    return it == items_.end() ? nullptr : &*it;
}

long long StoreModel::getItemCountById(int itemId) const {
    long long total = 0;
    for (const auto& i : items_)
        if (i.itemId == itemId) total += i.count;
    return total;
}

int StoreModel::getItemType(int itemId) {
    const ItemRow* row = ItemConfig::getItemById(itemId);
    return row && row->type >= 0 ? row->type : 0;
}

// Skips records without a template, even for type 0, unlike getItemsByType.
std::vector<UserItem> StoreModel::getBagData(int templateType) const {
    std::vector<UserItem> out;
    for (const auto& i : items_) {
        const ItemRow* row = ItemConfig::getItemById(i.itemId);
        if (row && row->type == templateType) out.push_back(i);
    }
    return out;
}

// Gives one entry per record, so two stacks of an item stay separate. Type 0 also collects records
// whose template is missing or has a negative type, because getItemType turns both into 0.
std::vector<StoreModel::ItemCount> StoreModel::getItemsByType(int templateType) const {
    std::vector<ItemCount> out;
    for (const auto& i : items_)
        if (getItemType(i.itemId) == templateType) out.push_back({i.itemId, i.count});
    return out;
}

std::vector<UserItem> StoreModel::getBagDataByType(int bagType) const {
    std::vector<UserItem> out;
    const auto types = ItemConfig::getBagItemType(bagType);
    if (!types) return out;
    for (const auto& i : items_) {
        const ItemRow* row = ItemConfig::getItemById(i.itemId);
        if (row && std::find(types->begin(), types->end(), row->type) != types->end()) out.push_back(i);
    }
    return out;
}

// Bag types are numbered differently from the pages of getBagGirdCount: equipment is type 2 here
// but page 1 there.
std::vector<UserItem> StoreModel::getAllEquip() const {
    return getBagDataByType(2);
}

std::vector<UserItem> StoreModel::getAllUpStep() const {
    return getBagDataByType(3);
}

std::vector<UserItem> StoreModel::getAllMater() const {
    return getBagDataByType(1);
}
