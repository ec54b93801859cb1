/*
 * Sends the market's requests and turns the replies into cached rows and window updates. A browse
 * request is answered in onBrowse, which rebuilds both caches and then redraws the browse window
 * if it is open; a finished purchase drops the caches and browses again, so the same path
 * refreshes the view. The player's own listings take a separate path through onMyList, which opens
 * their window when needed. initFriendProtocol must run before replies can arrive here.
 */
#include "gamecore/systems/market/model/MarketModel.h"

#include <utility>

#include "common/helpers/CustomEvent.h"
#include "common/ui/UIManager.h"
#include "common/utils/Value.h"
#include "engine/input/Event.h"
#include "engine/render/SpriteFrame.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/market/config/MarketConfig.h"
#include "gamecore/systems/market/view/MarketWindows.h"
#include "native/net/NetPacket.h"

namespace {

// The bag's sprite sheet, whose frames the market's cells draw from.
constexpr const char* kBagSheet = "ui/bag/0.plist";
constexpr const char* kBagSheetTexture = "ui/bag/0.png";
// The least bytes of one entry: the item record, no_type, price and time.
constexpr std::size_t kEntryBytes = UserItem::kBytes + 1 + 4 + 4;

}  // namespace

// The callbacks hold a reference to this model, which they may do because it is the singleton and
// outlives the windows; the windows themselves are looked up anew for each reply.
void MarketModel::initFriendProtocol() {
    auto& m = *this;
    PacketDispatcher::register_protocol_callback(kSys, 1, [&m](const ProtocolArgs& a) { m.onMyList(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 3, [&m](const ProtocolArgs& a) { m.onAveragePrice(a.asInt(0)); });
    PacketDispatcher::register_protocol_callback(kSys, 8, [&m](const ProtocolArgs& a) { m.onStallCount(a.asInt(0)); });
    PacketDispatcher::register_protocol_callback(kSys, 5, [&m](const ProtocolArgs&) { m.onBuyResult(); });
    PacketDispatcher::register_protocol_callback(kSys, 6, [&m](const ProtocolArgs& a) { m.onBrowse(a.pack()); });
}

void MarketModel::initEvent() {
    auto& frames = engine::SpriteFrameCache::getInstance();
    // Stands ahead of the early return below, so the sheet is checked at every hero creation and
    // loaded again if it has been dropped since.
    if (!frames.isSpriteFramesWithFileLoaded(kBagSheet)) frames.addSpriteFramesWithFile(kBagSheet, kBagSheetTexture);
    // Every hero creation comes here; the one listener stays.
    if (propListener_) return;
    propListener_ = CustomEventHelper::listenEvent(CustomEvent::HeroPropChange, [](engine::EventCustom* e) {
        const auto* changes = e ? e->getUserDataAs<Value::Map>() : nullptr;
        if (!changes) return;
        std::vector<std::string> names;
        for (const auto& [name, value] : *changes) names.push_back(name);
        instance().onHeroPropChange(names);
    });
}

void MarketModel::requestOwnData() { PacketDispatcher::send_protocol(kSys, 1); }

void MarketModel::requestCancelConsignment(std::int64_t series) { PacketDispatcher::send_protocol(kSys, 2, {series}); }

void MarketModel::requestItemAveragePrice(int itemId) { PacketDispatcher::send_protocol(kSys, 3, {itemId}); }

void MarketModel::requestReUp(std::int64_t series, int moneyType, int price) {
    PacketDispatcher::send_protocol(kSys, 4, {series, moneyType, price});
}

void MarketModel::responseAuction(std::int64_t series, int price, int /*count*/) {
    PacketDispatcher::send_protocol(kSys, 5, {series, price, 1});
}

void MarketModel::responseBrowse(int kind, int category, int sort1, int sort2) {
    PacketDispatcher::send_protocol(kSys, 6, {kind, category, sort1, sort2});
}

void MarketModel::responseConsignment(std::int64_t series, int moneyType, int price, int count) {
    PacketDispatcher::send_protocol(kSys, 7, {series, moneyType, price, count});
}

void MarketModel::requestSenderMyStallData() { PacketDispatcher::send_protocol(kSys, 8); }

// The category is captured by value: the delayed request asks for the one given here, even if
// setLookType has changed the current category in the meantime.
void MarketModel::browseSoon(int category) {
    browse_.start(kBrowseDelay, [this, category](float) { responseBrowse(4, category, 1, 1); });
}

// With a limit of 10 and 3 stalls in use this gives 7. Until a stall count has been received or
// set, the number in use is 0 and the full limit is returned.
int MarketModel::getMyStallData() const { return MarketConfig::person_stall_limit() - myStallNumber_; }

// The pointer leads into the cache and is valid only until destroyData or the next onBrowse; code
// that runs later, such as a click handler, has to copy the row.
const std::vector<MarketRow>* MarketModel::getMarketDataById(int category, int itemId) const {
    if (!marketData_) return nullptr;
    const auto c = marketData_->find(category);
    if (c == marketData_->end()) return nullptr;
    const auto it = c->second.find(itemId);
    return it == c->second.end() ? nullptr : &it->second;
}

const MarketModel::ItemRows* MarketModel::getMarketDataByType(int category) const {
    if (!typeMarketData_) return nullptr;
    const auto c = typeMarketData_->find(category);
    return c == typeMarketData_->end() ? nullptr : &c->second;
}

void MarketModel::destroyData() {
    marketData_.reset();
    typeMarketData_.reset();
}

// The reads follow the byte order of an entry, so they must not be rearranged, and a field added
// here must also be counted in kEntryBytes.
std::vector<MarketRow> MarketModel::readRows(native::NetPacket& pack) {
    const std::int32_t n = pack.readInt();
    // The negative test comes first, because the cast would turn -1 into a huge count. Dividing
    // the remaining bytes, instead of multiplying n, cannot overflow, and it bounds the reserve
    // below by what the packet can really hold.
    if (n < 0 || static_cast<std::size_t>(n) > pack.remaining() / kEntryBytes) {
        throw native::PacketReadError("a market list names " + std::to_string(n) + " entries in " +
                                          std::to_string(pack.remaining()) + " bytes",
                                      pack.position());
    }
    std::vector<MarketRow> rows;
    rows.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        MarketRow r;
        r.item = UserItem(pack);
        r.no_type = pack.readChar();
        r.price = pack.readInt();
        r.time = pack.readInt();
        rows.push_back(std::move(r));
    }
    return rows;
}

void MarketModel::onMyList(native::NetPacket& pack) {
    // Read whole first: a short packet leaves the list as it was.
    myMarketList_ = readRows(pack);
    auto& ui = UIManager::instance();
    if (auto win = std::dynamic_pointer_cast<Market_mywin>(ui.find_window(Market_mywin::kWindowName))) {
        win->updateView();
        return;
    }
    // The reply itself opens the window, so sending requestOwnData is all a caller has to do to
    // show the player's listings.
    ui.showWindow(Market_mywin::kWindowName);
}

void MarketModel::onAveragePrice(int price) {
    if (auto win = std::dynamic_pointer_cast<Market_shelves_win>(
            UIManager::instance().find_window(Market_shelves_win::kWindowName))) {
        win->updateaverage_price(price);
    }
}

void MarketModel::onStallCount(int count) { myStallNumber_ = count; }

// Browses the category last stored with setLookType. The window keeps its initType, so a player
// who was looking at one item's listings gets that item again, without the listing sold.
void MarketModel::onBuyResult() {
    destroyData();
    responseBrowse(4, lookType_, 1, 1);
}

void MarketModel::onBrowse(native::NetPacket& pack) {
    // Both caches go before the reply is read, so pointers obtained from the getters earlier are
    // dead from here on.
    destroyData();
    const int category = pack.readByte();
    auto rows = readRows(pack);
    marketData_.emplace();
    typeMarketData_.emplace();
    // Indexing creates the category even when the reply has no rows. The getter then returns an
    // empty map rather than null, and initTypeView shows its empty state for either.
    auto& listings = (*marketData_)[category];
    auto& aggregate = (*typeMarketData_)[category];
    for (auto& row : rows) {
        row.type = category;
        row.paixuType = ItemConfig::getItemsellTypeById(row.item.itemId).value_or(0);
        row.count = row.item.count;
        row.userItemId = row.item.itemId;
        auto& sum = aggregate[row.userItemId];
        // The first listing of an item is copied as its aggregate row and later ones only add
        // their count: listings of 3 and 5 give one row of 8, with the first one's price and time.
        // This must precede the move into listings, which empties the row.
        if (sum.empty()) {
            sum.push_back(row);
        } else {
            sum.front().count += row.count;
        }
        listings[row.userItemId].push_back(std::move(row));
    }
    if (auto win = std::dynamic_pointer_cast<Market_allwin>(UIManager::instance().find_window(Market_allwin::kWindowName))) {
        // The window's own mode decides the redraw. In listing mode no item is passed, so
        // initItemView falls back on the item last clicked.
        if (win->initType) {
            win->initTypeView(getMarketDataByType(category));
        } else {
            win->initItemView(category);
        }
    }
}

void MarketModel::onHeroPropChange(const std::vector<std::string>& changed) {
    bool gold = false;
    for (const auto& name : changed) gold = gold || name == "noBindYuanBao";
    if (!gold) return;
    auto& ui = UIManager::instance();
    if (auto win = std::dynamic_pointer_cast<Market_allwin>(ui.find_window(Market_allwin::kWindowName))) {
        win->updateYuanbaoView();
    }
    if (auto win = std::dynamic_pointer_cast<Market_mywin>(ui.find_window(Market_mywin::kWindowName))) {
        win->updateYuanbaoView();
    }
}
