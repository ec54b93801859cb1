/*
 * Holds the hero's bag as one list of shared stacks and serves the messages, queries and requests
 * around it. Each packet of system 8 enters through a callback set up in InitItemProtocol;
 * handlers that alter the bag do so first and then call the red dot, notice, activity and tooltip
 * follow-ups, which therefore read the new state. A whole bag arrives in pages that gather in
 * buffers and replace the list in one step. Queries walk the live list on each call and take item
 * types from ItemConfig's templates. Fight values come from a valuation table obtained on demand.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/bag/model/ItemModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/EngineEventHelper.h"
#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/activityex/model/ActivityExModel.h"
#include "gamecore/systems/bag/view/BagWin.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/compose/ComposeLayer.h"
#include "gamecore/systems/equip/view/ItemComposeWin.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/quanminliehun/model/QuanminModel.h"
#include "gamecore/systems/role/view/SkillResetTips.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "gamecore/systems/setting/view/SettingWin.h"
#include "gamecore/systems/tips/view/MaterialTips.h"
#include "outside/ItemCategory.h"
#include "outside/ItemType.h"
#include "outside/MountModel.h"

namespace {

// What one point of an attribute is worth in fight value. Several rows may name the same attrId,
// and eachProduct then applies each of them.
struct Valuation {
    int attrId = 0;
    double unitVal = 0.0;
};

void fillValuation(std::vector<Valuation>& rows, const nlohmann::json& json) {
    for (const auto& r : json) {
        const auto id = tablefile::int32(r, "attrId");
        const auto unit = tablefile::number(r, "unitVal");
        // A row counts only when both fields could be read, so an incomplete row drops out without
        // stopping the rows after it.
        if (id && unit) rows.push_back({*id, *unit});
    }
}

const std::vector<Valuation>& valuation() {
    // The static local is built on the first call and reused afterwards, so the fight value
    // functions share one table object.
    static auto rows = LazyTable<std::vector<Valuation>>::list(ItemModel::kValuationFile, "ItemModel:", fillValuation);
    return rows.get();
}

// Hands unit x value to the callback for each pair of attribute and row with the same type and
// leaves rounding to the caller, which is where the two fight value sums differ. An attribute
// without a row adds nothing.
template <typename Add>
void eachProduct(const AttributeList& attrs, Add&& add) {
    const auto& rows = valuation();
    for (const auto& a : attrs) {
        for (const auto& r : rows) {
            if (r.attrId == a.type) add(r.unitVal * a.value);
        }
    }
}


}  // namespace

// The list exists from the start because the queries dereference bag_ without a null check. Code
// that empties the bag must install a new list, as clear does, and not reset the pointer.
ItemModel::ItemModel() : bag_(std::make_shared<BagList>()) {}
ItemModel::~ItemModel() = default;

// ---- registration ----

void ItemModel::InitItemProtocol() {
    // The callbacks capture nothing and look the model up when a message arrives, so they hold no
    // pointer to it.
    auto on = [](int sub, auto fn) { PacketDispatcher::register_protocol_callback(8, sub, fn); };
    on(1, [](const ProtocolArgs& a) { instance().onItemRemoved(a.asInt64(0)); });
    on(2, [](const ProtocolArgs& a) { instance().onItemAdded(a.pack()); });
    on(3, [](const ProtocolArgs& a) { instance().onItemCountChanged(a.asInt64(0), a.asInt(1)); });
    on(4, [](const ProtocolArgs& a) { instance().onBagPage(a.pack()); });
    // Registered with an empty body, like 36 below: these replies change nothing in the model.
    on(6, [](const ProtocolArgs&) {});
    on(9, [](const ProtocolArgs& a) { instance().onItemChanged(a.pack()); });
    on(10, [](const ProtocolArgs& a) { instance().onUseResult(a.asInt(0), a.asInt(1)); });
    on(14, [](const ProtocolArgs& a) { instance().onItemExpired(a.pack()); });
    on(22, [](const ProtocolArgs& a) { instance().doExpendSlot(a.asInt(0)); });
    on(35, [](const ProtocolArgs&) { instance().onCompoundDone(); });
    on(36, [](const ProtocolArgs&) {});
    on(38, [](const ProtocolArgs& a) { instance().onXianluPacket(a.pack()); });
    // The currencies the bag's red dot and the coin displays follow.
    propListener_ = CustomEventHelper::listenEvent(CustomEvent::HeroPropChange, [](engine::EventCustom* e) {
        // An event without a change map is ignored.
        if (const auto* changes = e ? e->getUserDataAs<Value::Map>() : nullptr) instance().onHeroPropChange(*changes);
    });
    // The compose tab's listeners.
    ComposeLayer::listen();
}

void ItemModel::fini() {
    clear();
    // Entries still waiting stay and play first once the next effect starts.
    if (effectTimer_) effectTimer_->stop();
    effectTimer_.reset();
    deferredMaterials_.reset();
    // A level-up prompt still waiting for its delay must not open after the scene was left.
    if (levelUpCb_) levelUpCb_->cancel();
}

// ---- the bag list ----

ItemModel::Stack ItemModel::getItemBySeries(std::int64_t series) const {
    for (const auto& s : *bag_) {
        // Null entries are skipped and the first match wins; an unknown series gives null, which
        // callers have to test.
        if (s && s->series == series) return s;
    }
    return nullptr;
}

void ItemModel::setBagData(int count, const BagList& stacks) {
    auto list = std::make_shared<BagList>();
    // Both limits hold: a count of 5 with 3 stacks copies 3.
    for (int i = 0; i < count && i < static_cast<int>(stacks.size()); ++i) {
        if (!stacks[static_cast<std::size_t>(i)]) break;
        list->push_back(stacks[static_cast<std::size_t>(i)]);
    }
    // The old list is replaced, not refilled, so a reference taken earlier from getAllBagItem must
    // not be used after this.
    bag_ = std::move(list);
}

void ItemModel::deleteAndArrangeItem(BagList& list, std::int64_t series) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const Stack& s) { return s && s->series == series; });
    // Erasing moves the later stacks up, which keeps the order without a gap. An unknown series
    // leaves the list as it is.
    if (it != list.end()) list.erase(it);
}

void ItemModel::add_BagItem(const Stack& stack) {
    if (!stack) return;
    auto& list = *bag_;
    const int n = static_cast<int>(list.size());
    // Positions count from 1: with 3 stacks, position 2 inserts at index 1, between the first and
    // second, and position 4 is the end.
    if (insertPos_ && *insertPos_ >= 1 && *insertPos_ <= n + 1) {
        list.insert(list.begin() + (*insertPos_ - 1), stack);
    } else {
        list.push_back(stack);
    }
    updateBagWindow();
    // The prompts run once the stack is in the list, so a bag count taken by them includes it.
    checkQuickEquip(stack);
    needShowVipCardDialog(stack);
    needShowMaterialDialog(stack);
    if (!ignoreEffect_) showGetEffect(stack);
    // The position serves one stack only and is dropped even if it was out of range. A null stack
    // returns earlier and leaves it set.
    insertPos_.reset();
}

void ItemModel::doDel_BagItem(std::int64_t series) {
    deleteAndArrangeItem(*bag_, series);
    updateBagWindow();
}

void ItemModel::changeItemAttr(std::int64_t series, std::string_view field, std::int64_t value) {
    const Stack stack = getItemBySeries(series);
    if (!stack) return;
    // The type of max picks the field's width, and the value is clamped before it is narrowed: a
    // count of 70000 becomes 65535 instead of wrapping to 4464, and -1 becomes 0.
    auto clampTo = [](std::int64_t v, auto max) {
        return static_cast<decltype(max)>(std::clamp<std::int64_t>(v, 0, static_cast<std::int64_t>(max)));
    };
    bool grew = false;
    if (field == "count") {
        const auto next = clampTo(value, std::numeric_limits<std::uint16_t>::max());
        // Compared after clamping and before the store, since the old count is gone afterwards. An
        // equal or lower count plays nothing.
        grew = next > stack->count;
        stack->count = next;
    } else if (field == "flag") {
        stack->flag = clampTo(value, std::numeric_limits<std::uint8_t>::max());
    } else if (field == "colorLv") {
        stack->colorLv = clampTo(value, std::numeric_limits<std::uint8_t>::max());
    } else if (field == "strong") {
        stack->strong = clampTo(value, std::numeric_limits<std::uint8_t>::max());
    } else if (field == "deadline") {
        stack->deadline = clampTo(value, std::numeric_limits<std::uint32_t>::max());
    }
    if (grew) {
        showGetEffect(stack);
        needShowMaterialDialog(stack);
        MountModel::instance().checkPopTip(stack->itemId);
    }
    // Any stack that was found refreshes the window, whichever field was named; only an unknown
    // series skips it.
    updateBagWindow();
}

void ItemModel::changeItem(const UserItem& record) {
    if (const Stack stack = getItemBySeries(record.series)) {
        // The sort key is worked out on the client by sortItems, so it is saved across the copy;
        // otherwise the record's own key would overwrite it. The stack also keeps its place until
        // the next sort.
        const auto sortKey = stack->sortKey;
        *stack = record;
        stack->sortKey = sortKey;
        updateBagWindow();
        return;
    }
    // Worn pieces are searched only when the bag has no such series, and the bag window is not
    // redrawn for them.
    for (const auto& worn : EquipModel::instance().getEquiInfo()) {
        if (worn && worn->series == record.series) {
            const auto sortKey = worn->sortKey;
            *worn = record;
            worn->sortKey = sortKey;
            return;
        }
    }
}

int ItemModel::getBagGirdCount(std::optional<int> bagType) const {
    const auto hero = EntityManager::instance().get_player_avatar();
    if (!hero || !bagType) return kDefaultGridCount;
    std::int64_t n = 0;
    switch (*bagType) {
        case 1:
            n = hero->cells().getBagGridCountEquip();
            break;
        case 2:
            n = hero->cells().getBagGridCountUpStep();
            break;
        case 3:
            n = hero->cells().getBagGridCountMater();
            break;
        default:
            return kDefaultGridCount;
    }
    // A count of 0 or less gives the default too, so requestExpandBagSlot subtracts 40 in that
    // case.
    return n > 0 ? static_cast<int>(n) : kDefaultGridCount;
}

std::uint32_t ItemModel::jadeCapacity(const UserItem& item) {
    const auto& b = item.void_bytes_tab;
    // Each byte is widened to unsigned before its shift, so a high top byte cannot overflow a
    // signed int. Bytes 16, 39, 0, 0 give 16 + 39 x 256 = 10000.
    return static_cast<std::uint32_t>(b[1]) | (static_cast<std::uint32_t>(b[2]) << 8) |
           (static_cast<std::uint32_t>(b[3]) << 16) | (static_cast<std::uint32_t>(b[4]) << 24);
}

std::uint32_t ItemModel::jadeStored(const UserItem& item) {
    // duration_max is the high half: 1 with a duration of 34464 gives 65536 + 34464 = 100000. The
    // cast keeps the product unsigned.
    return static_cast<std::uint32_t>(item.duration_max) * 65536u + item.duration;
}

bool ItemModel::isFullJingYanYu(const UserItem& item) {
    if (item.itemId == kFullJadeItem) return true;
    if (item.itemId != kJadeItem) return false;
    const std::uint32_t capacity = jadeCapacity(item);
    // Without the zero test, a jade with no capacity and nothing stored would pass as full, as 0
    // >= 0. Reaching the capacity exactly is enough: 10000 of 10000 is full, 9999 is not.
    return capacity != 0 && jadeStored(item) >= capacity;
}

void ItemModel::dispatchItemChange(int itemId) { CustomEventHelper::dispatchEvent(CustomEvent::ItemChangeEvent, itemId); }


// ---- handlers ----

void ItemModel::onItemRemoved(std::int64_t series) {
    // Fetched before the delete, because afterwards the series no longer leads to an item id. The
    // shared pointer keeps the record alive for the dispatch below.
    const Stack stack = getItemBySeries(series);
    doDel_BagItem(series);
    showRedPoint();
    ActivityExModel::instance().updateData();
    checkAndShowJingYanYuTip();
    QuanminModel::instance().updateItemData();
    if (stack) dispatchItemChange(stack->itemId);
    // False closes a tooltip open on this series; one showing another stack is left alone.
    checkMaterialTipsOn(series, false);
}

void ItemModel::onItemAdded(native::NetPacket& pack) {
    auto stack = std::make_shared<UserItem>(pack);
    add_BagItem(stack);
    checkNoticeItem();
    showRedPoint();
    ActivityExModel::instance().updateData();
    EquipModel::instance().updateStrongItemCount();
    MountModel::instance().checkPopTip(stack->itemId);
    if (stack->itemId == kFullJadeItem) checkAndShowJingYanYuTip();
    QuanminModel::instance().updateItemData(stack->itemId);
    dispatchItemChange(stack->itemId);
}

void ItemModel::onItemCountChanged(std::int64_t series, int count) {
    // The count is the new total, not a difference. A count of 0 leaves the stack in the list
    // until a removal message takes it out.
    changeItemAttr(series, "count", count);
    showRedPoint();
    ActivityExModel::instance().updateData();
    EquipModel::instance().updateStrongItemCount();
    checkNoticeItem();
    const Stack stack = getItemBySeries(series);
    // The tooltip stays while any unexpired stack of the same item has a count, not just this one.
    // A missing stack closes it.
    checkMaterialTipsOn(series, stack && getItemCountById(stack->itemId) > 0);
    if (stack) {
        QuanminModel::instance().updateItemData(stack->itemId);
        dispatchItemChange(stack->itemId);
    }
}

void ItemModel::onBagPage(native::NetPacket& pack) {
    const int pageNo = pack.readByte();
    const int pages = pack.readByte();
    const int n = pack.readWord();
    // The first page restarts both buffers, so a transfer that broke off midway leaves nothing in
    // the next one. They are not emptied after the last page and hold its stacks until then.
    if (pageNo == 1) {
        pageNewItems_.clear();
        pageJingYanYuItems_.clear();
    }
    for (int i = 0; i < n; ++i) {
        auto stack = std::make_shared<UserItem>(pack);
        // Has to come before the move on the next line, which leaves the pointer empty.
        if (isFullJingYanYu(*stack)) pageJingYanYuItems_.push_back(stack);
        pageNewItems_.push_back(std::move(stack));
    }
    // Until the last page the live list stays as it was: of 3 pages, the first two only fill the
    // buffers, and the follow-ups run once on the whole bag.
    if (pageNo != pages) return;
    setBagData(static_cast<int>(pageNewItems_.size()), pageNewItems_);
    updateBagWindow();
    checkNoticeItem();
    showRedPoint();
    MountModel::instance().checkPopTip();
    if (!pageJingYanYuItems_.empty()) checkAndShowJingYanYuTip(pageJingYanYuItems_);
    QuanminModel::instance().updateItemData();
    // The whole list was replaced, so 0 is passed in place of a single item id.
    dispatchItemChange(0);
}

void ItemModel::onItemChanged(native::NetPacket& pack) {
    const UserItem record(pack);
    changeItem(record);
    // The record is already copied into the bag here, so the prompt, which looks for full jades
    // itself when given none, finds the new stored value.
    if (record.itemId == kJadeItem && isFullJingYanYu(record)) checkAndShowJingYanYuTip();
}

void ItemModel::onItemExpired(native::NetPacket& pack) {
    const std::int64_t series = pack.readInt64();
    // The byte after the series is read and dropped.
    pack.readByte();
    // The stack is not removed here; once its deadline has passed, isExpire keeps it out of the
    // counts.
    if (const Stack stack = getItemBySeries(series)) EquipModel::instance().checkLingqiPopup(stack);
}

void ItemModel::checkMaterialTipsOn(std::int64_t series, bool keepOpen) {
    // An open material tooltip of this stack shows the new count while the
    // hero still owns some of the item and closes otherwise.
    auto& ui = UIManager::instance();
    auto win = std::dynamic_pointer_cast<MaterialTips>(ui.find_window(MaterialTips::kWindowName));
    if (!win || win->getSeries() != series) return;
    if (keepOpen) {
        win->update();
    } else {
        ui.hide_window(MaterialTips::kWindowName);
    }
}

void ItemModel::onUseResult(int itemId, int result) {
    // Only result 1 refreshes the tooltip; other results do nothing here.
    if (result == 1) useItemSuccess(itemId);
}

void ItemModel::onCompoundDone() {
    // Taken and cleared before the refresh, so one request is answered once: a further reply
    // without a new request carries no item.
    const auto pending = pendingCompound_;
    pendingCompound_.reset();
    respondCompound(pending);
}

void ItemModel::onXianluPacket(native::NetPacket& pack) {
    XianluInfo info{};
    // The read order is the array order, so index 0 is the cool time that onXianluInfo tests.
    for (auto& v : info) v = pack.readInt();
    onXianluInfo(info);
}

void ItemModel::onXianluInfo(const XianluInfo& info) {
    // Stored before the settings check, so the state is kept even when nothing can be drawn yet.
    setXianluInfo(info);
    // The pill choice reads the settings: nothing is drawn before they exist.
    if (!SettingModel::instance().getSettingInfo()) return;
    if (auto hud = MainPanel::find()) {
        if (info[0] == 0) {
            hud->initDanData();
        } else {
            hud->useRestoreDan();
        }
    }
    auto& ui = UIManager::instance();
    if (auto settings = std::dynamic_pointer_cast<SettingWin>(ui.find_window(SettingWin::kWindowName))) {
        settings->createRestoreDan();
    }
}

// ---- queries ----

bool ItemModel::isExpire(const UserItem* item) {
    // A deadline of 0 means the item does not expire; a null item counts as not expired.
    if (!item || item->deadline == 0) return false;
    // Measured on server time. The deadline itself is already expired: 1000 at time 1000 gives
    // true.
    return GameModel::instance().getServerTimeStamp() >= static_cast<double>(item->deadline);
}

int ItemModel::getItemCountById(int itemId) const {
    int sum = 0;
    for (const auto& s : *bag_) {
        // Flags are not told apart: stacks of 20 and 30 plus an expired one of 5 give 50.
        if (s->itemId == itemId && !isExpire(s.get())) sum += s->count;
    }
    return sum;
}

std::map<int, int> ItemModel::getItemCountByIdArray(const std::vector<int>& ids) const {
    std::map<int, int> out;
    // An id without stacks gets an entry of 0, and a repeated id still makes one entry.
    for (int id : ids) out[id] = getItemCountById(id);
    return out;
}

int ItemModel::getItemCountExById(int itemId, int flag) const {
    int sum = 0;
    for (const auto& s : *bag_) {
        // A stack without a flag value is matched by flag 0.
        if (s->itemId == itemId && s->flag.value_or(0) == flag && !isExpire(s.get())) sum += s->count;
    }
    return sum;
}

std::optional<std::int64_t> ItemModel::getSeriesById(int itemId, std::optional<int> flag) const {
    const UserItem* best = nullptr;
    for (const auto& s : *bag_) {
        if (s->itemId != itemId) continue;
        if (flag && s->flag.value_or(0) != *flag) continue;
        // The <= lets a later stack of equal size take over: counts 5, 3, 3 pick the third stack.
        if (!best || s->count <= best->count) best = s.get();
    }
    if (!best) return std::nullopt;
    return best->series;
}

ItemModel::BagList ItemModel::getBagItemsById(int itemId) const {
    BagList out;
    for (const auto& s : *bag_) {
        if (s->itemId == itemId) out.push_back(s);
    }
    return out;
}

// Takes a template type, not the bag type that getBagDataByType expects.
ItemModel::BagList ItemModel::getBagData(int itemType) const { return _getItemsByTypse({itemType}); }
ItemModel::BagList ItemModel::getGemLife() const { return getBagData(ItemType::InlayGemLift); }
ItemModel::BagList ItemModel::getGemDefense() const { return getBagData(ItemType::InlayGemDef); }
ItemModel::BagList ItemModel::getGemAttack() const { return getBagData(ItemType::InlayGemAtk); }
ItemModel::BagList ItemModel::getGemColor() const { return getBagData(ItemType::InlayGemColor); }

std::vector<ItemModel::ItemCount> ItemModel::getItemsByType(int itemType) const {
    std::vector<ItemCount> out;
    // Gives one entry for each stack, so two stacks of the same item stay two entries.
    for (const auto& s : getBagData(itemType)) out.push_back({s->itemId, s->count});
    return out;
}

ItemModel::BagList ItemModel::_getItemsByTypse(const std::vector<int>& types) const {
    BagList out;
    for (const auto& s : *bag_) {
        // A stack whose item has no template is left out, whatever types are asked for.
        const ItemRow* row = ItemConfig::getItemById(s->itemId);
        if (row && std::find(types.begin(), types.end(), row->type) != types.end()) out.push_back(s);
    }
    return out;
}

ItemModel::BagList ItemModel::getAllEquip() const {
    const auto* types = ItemConfig::getBagItemType(ItemConfig::ITEM_TYPE_BAG_EQUIP);
    return types ? _getItemsByTypse(*types) : BagList{};
}

ItemModel::BagList ItemModel::getAllUpStep() const {
    const auto* types = ItemConfig::getBagItemType(ItemConfig::ITEM_TYPE_BAG_UPSETP);
    return types ? _getItemsByTypse(*types) : BagList{};
}

std::optional<ItemModel::BagList> ItemModel::getBagDataByType(int bagType) const {
    // No type filter runs here, so stacks without a template are included. The list is copied, but
    // the stacks in it are the shared ones.
    if (bagType == ItemConfig::ITEM_TYPE_BAG_ALL) return *bag_;
    const auto* types = ItemConfig::getBagItemType(bagType);
    // No value marks a bag type without a type list; a known type with no stacks gives an empty
    // list instead.
    if (!types) return std::nullopt;
    return _getItemsByTypse(*types);
}

int ItemModel::getItemType(int itemId) {
    const ItemRow* row = ItemConfig::getItemById(itemId);
    return row ? row->type : 0;
}

int ItemModel::getLeftGridCount() const {
    // One stack takes one cell whatever its count, and expired stacks still take theirs.
    return ItemConfig::getBagMaxCount(ItemConfig::ITEM_TYPE_BAG_COMMON) - getAllBagItemCount();
}

std::optional<int> ItemModel::getFirstItemType() const {
    if (bag_->empty()) return std::nullopt;
    // An empty bag gives no value, while a first item without a template gives 0.
    return getItemType(bag_->front()->itemId);
}

namespace {
std::optional<ItemCategory> categoryOf(int itemId) {
    const ItemRow* row = ItemConfig::getItemById(itemId);
    return row ? getCategoryByType(row->type) : std::nullopt;
}
}  // namespace

// An empty category never equals Equip, so an unknown id is not equipment.
bool ItemModel::isEquip(int itemId) { return categoryOf(itemId) == ItemCategory::Equip; }

bool ItemModel::isUpStepEquip(int itemId) {
    const auto c = categoryOf(itemId);
    // Defined by exclusion: a category newly added to the enum counts as up-step equipment unless
    // it is excluded here.
    return c && *c != ItemCategory::Equip && *c != ItemCategory::Item;
}

bool ItemModel::isLingqi(int itemId) { return getItemType(itemId) == ItemType::Lingqi; }

bool ItemModel::isChildEquip(int itemId) {
    const ItemRow* row = ItemConfig::getItemById(itemId);
    if (!row) return false;
    const int t = row->type;
    // The types are listed one by one, so a new child equipment type has to be added here to be
    // recognised.
    return t == ItemType::ChildEquipMin || t == ItemType::ChildHelmet || t == ItemType::ChildNecklace ||
           t == ItemType::ChildDress || t == ItemType::ChildCuff;
}

bool ItemModel::isZhouYinEquip(int itemId) {
    const ItemRow* row = ItemConfig::getItemById(itemId);
    // Both ends belong to the range, which relies on the type numbers between them being of this
    // kind.
    return row && row->type >= ItemType::ZhouYinEquipMin && row->type <= ItemType::ZhouYinEquipMax;
}

bool ItemModel::isSpecial(int itemId) { return getItemType(itemId) == ItemType::Special; }

std::int64_t ItemModel::_createSortKey(const UserItem& item) {
    const ItemRow* row = ItemConfig::getItemById(item.itemId);
    if (!row) return 0;
    // The type's rank weighs most, and the smaller terms order stacks within one type as long as
    // they stay below ten million. Equipment of rank 3, colorLv 2 and level 50 that is not a test
    // item gets 30000000 + 1000000 + 100000 + 30000 + 50 = 31130050.
    std::int64_t key = 10'000'000LL * ItemConfig::getItemTypeSortIndex(row->type);
    if (isEquip(item.itemId)) {
        key += 1'000'000;
        // An unknown test state counts as not a test item and earns the bonus.
        if (!item.isTest().value_or(false)) key += 100'000;
        key += (item.colorLv + 1) * 10'000LL + row->level;
    } else if (isUpStepEquip(item.itemId)) {
        // The stage is the value of the last condition, or 0 without conditions. Stage 5, colorLv
        // 1 and level 60 add 50000 + 2000 + 60 = 52060.
        const int stage = row->conds.empty() ? 0 : row->conds.back().value;
        key += 10'000LL * stage + (item.colorLv + 1) * 1'000LL + row->level;
    } else if (item.itemId == kJadeItem && isFullJingYanYu(item)) {
        // Full and unfilled jades share one id and type, so this small bonus is what puts the full
        // ones first.
        key += 6;
    }
    return key;
}

void ItemModel::sortItems() {
    // Keys are renewed before the sort because the comparator only reads them, and a colour level
    // or stored amount may have changed since the last sort.
    for (const auto& s : *bag_) s->sortKey = _createSortKey(*s);
    // Stacks equal in key and item id keep their present order, so sorting again does not shuffle
    // them.
    std::stable_sort(bag_->begin(), bag_->end(), [](const Stack& a, const Stack& b) {
        if (a->sortKey != b->sortKey) return a->sortKey > b->sortKey;
        return a->itemId < b->itemId;
    });
}

long long ItemModel::countFightValue(const std::optional<AttributeList>& attrs) {
    if (!attrs) return 0;
    double sum = 0.0;
    eachProduct(*attrs, [&](double p) { sum += p; });
    return static_cast<long long>(std::floor(sum));
}

long long ItemModel::countFightValueClothes(const AttributeList& attrs) {
    long long sum = 0;
    // Flooring each product can give less than flooring the sum: 1.6 and 1.6 make 2 here but 3 in
    // countFightValue.
    eachProduct(attrs, [&](double p) { sum += static_cast<long long>(std::floor(p)); });
    return sum;
}

long long ItemModel::countEquipFightValue(const UserItem& item) {
    long long value = countFightValue(ItemConfig::getStaitcAttrsById(item.itemId));
    AttributeList wash;
    // The record's own number may be larger than its array, so the smaller of the two bounds the
    // loop.
    const std::size_t n = std::min<std::size_t>(item.smith_num, item.smiths.size());
    for (std::size_t i = 0; i < n; ++i) wash.push_back({item.smiths[i].type, static_cast<double>(item.smiths[i].value)});
    // The base part was floored once as a whole; the wash part is floored attribute by attribute.
    return value + countFightValueClothes(wash);
}

void ItemModel::setEquipName(engine::Text& label, int quality, const std::string& name, std::optional<int> itemType) {
    // A quality without a colour leaves the label's present colour.
    if (const auto colour = ItemConfig::getColor(quality)) label.setTextColor(engine::Color4B(*colour));
    // Only types up to EquipMax get the quality text in front; without a type the name stands
    // alone.
    const bool prefixed = itemType && *itemType <= ItemType::EquipMax;
    label.setString(prefixed ? ItemConfig::getEqupTextByColor(quality) + name : name);
}

std::optional<std::string> ItemModel::getAwardName(const AwardRecord& award) {
    // Only type 0 reads the id. A type not listed gives no value, so callers must handle a missing
    // name.
    switch (award.type) {
        case 0:
            return ItemConfig::getItemNameByItemId(award.id);
        case 2:
            return "经验";
        case 3:
            return "帮贡";
        case 4:
            return "法宝";
        case 5:
            return "铜钱";
        case 7:
            return "绑元";
        case 10:
            return "声望";
        case 15:
            return "元宝";
        case 24:
            return "战功";
        case 27:
            return "资金";
        default:
            return std::nullopt;
    }
}

// ---- requests and replies ----

void ItemModel::useItem(std::optional<std::int64_t> series, std::optional<int> count) {
    if (!series) return;
    const int n = count.value_or(1);
    PacketDispatcher::send_protocol(8, 7, {*series, n});
}

void ItemModel::requestSellItem(std::int64_t series, int count) { PacketDispatcher::send_protocol(8, 36, {series, count}); }

void ItemModel::requestCompound(int itemId, int count) {
    // Set before the send so the reply finds it. One item is remembered, the latest requested.
    pendingCompound_ = itemId;
    PacketDispatcher::send_protocol(8, 35, {itemId, count});
}

void ItemModel::requestExpandBagSlot(int cellNumber, int bagType) {
    // The caller names the cell to reach, not how many to open: cell 45 with 40 open asks for 5.
    const int cells = cellNumber - getBagGirdCount(bagType);
    // The request carries the count in one byte: nothing to open, or more
    // than a byte holds, asks nothing.
    if (cells < 1 || cells > 255 || bagType < 1 || bagType > 3) return;
    const std::int64_t price = ItemConfig::getOpenGridCost(bagType, cells);
    const std::string text = fmt::format(
        "开启等级：{{c=00ff00}}80{{c=ffffff}}级\n你是否愿意花费{{c=ffff00}}{}{{c=ffffff}}提前解锁{{c=00ff00}}{}{{c=ffff00}}个格子",
        price, cells);
    auto hide = [] { UIManager::instance().hide_window(SkillResetTips::kWindowName); };
    // Captures by value because the dialog calls it after this function has returned.
    auto confirm = [price, cells, bagType, hide] {
        // The balance is read at the moment of confirming, as it may have changed while the dialog
        // was open. Without a hero it is 0, which refuses any positive price.
        const auto hero = EntityManager::instance().get_player_avatar();
        const std::int64_t yuanbao = hero ? hero->purse().getNoBindYuanBao().value_or(0) : 0;
        if (price > yuanbao) {
            ChatModel::instance().showText("元宝不足");
        } else {
            // The message numbers bag types from 0, so type 1 goes out as 0.
            PacketDispatcher::send_protocol(8, 4, {bagType - 1, cells});
        }
        hide();
    };
    auto& ui = UIManager::instance();
    if (ui.find_window(SkillResetTips::kWindowName)) ui.hide_window(SkillResetTips::kWindowName);
    if (auto win = ui.showWindowAs<SkillResetTips>(SkillResetTips::kWindowName)) {
        win->showTips(text, std::string("开启背包"), hide, confirm);
    }
}

bool ItemModel::openBagWin(bool upstep, std::optional<int> itemType) {
    auto shown = UIManager::instance().showWindow(winnames::bagWin, upstep ? std::any(itemType.value_or(0)) : std::any());
    // Sorted before the page is chosen, so the page calls below work on the new order.
    sortItems();
    if (auto win = std::dynamic_pointer_cast<BagWin>(shown)) {
        if (upstep) {
            win->setCurentPage(ItemConfig::ITEM_TYPE_BAG_UPSETP, itemType);
        } else {
            win->setDefaultPage();
        }
    }
    return true;
}

void ItemModel::updateBagWindow() {
    if (auto win = BagWin::find()) win->updateItems();
}

void ItemModel::respondCompound(std::optional<int> itemId) {
    // A reply that names no pending item refreshes nothing: a compose window
    // of another item must not close for it.
    if (!itemId) return;
    const bool left = getItemCountById(*itemId) > 0;
    if (left) {
        // The cast gives null when no such layer is current, and the compose window below is still
        // handled.
        if (auto* layer = dynamic_cast<ComposeUpdateLayer*>(BagWin::currentLayerOfOpenWindow())) layer->composeUpdate();
    }
    auto& ui = UIManager::instance();
    if (auto win = std::dynamic_pointer_cast<ItemComposeWin>(ui.find_window(ItemComposeWin::kWindowName))) {
        if (left) {
            win->update();
        } else {
            ui.hide_window(ItemComposeWin::kWindowName);
        }
    }
}

void ItemModel::useItemSuccess(int itemId) {
    auto& ui = UIManager::instance();
    auto win = std::dynamic_pointer_cast<MaterialTips>(ui.find_window(MaterialTips::kWindowName));
    if (!win) return;
    // Counts only stacks with the tooltip's own flag, so it closes with the last of them even if
    // stacks with another flag remain.
    if (getItemCountExById(itemId, win->getIsBind()) <= 0) {
        ui.hide_window(MaterialTips::kWindowName);
    } else {
        win->update();
    }
}

void ItemModel::doExpendSlot(int /*cells*/) {
    if (UIManager::instance().find_window(winnames::bagWin)) updateBagWindow();
}
