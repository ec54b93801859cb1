// The bag model: the hero's bag as an ordered list of stacks, kept in step
// with the server's bag messages (system 8), the queries the whole client
// asks of it (counts, stacks by id or kind, sorting, fight value) and the
// bag requests (use, sell, compound, open cells, arrange, restore pills).
//
// A stack is one shared record: the list hands out the same objects that
// other models (the worn equipment list) may hold, and a data change (8.9)
// is copied onto that object, so every holder sees it. Sending a request
// never changes the bag; only the server's messages do.
//
// What follows a change is called in its order here and lives in ItemPrompts.cpp: the item-get and
// flying-coin effects, the quick-equip, VIP card, material, experience-jade and level-up pill
// prompts, the bag red dot and the currency changes.
//
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/helpers/CustomEventHelper.h"
#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "common/utils/Value.h"
#include "config/AttributeType.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/StructQueue.h"

class Callback;
class Timer;
namespace engine {
class EventListenerCustom;
class Text;
}

class ItemModel : public ModelSingleton<ItemModel> {
public:
    using Stack = std::shared_ptr<UserItem>;
    using BagList = std::vector<Stack>;

    // The jade that stores experience and the jade that comes full: the one
    // pair of ids the bag and the jade feature use.
    static constexpr int kJadeItem = 46015;
    static constexpr int kFullJadeItem = 46016;
    static constexpr int kDefaultGridCount = 40;

    // ---- bag list and messages ----
    // Registers the handlers of system 8: 1 to 4, 9, 14 (bag changes), 6, 36
    // (sales), 10 (use result), 22 (cells opened), 35 (compound), 38
    // (restore pills).
    void InitItemProtocol();
    // Asks for the whole bag: (8, 2).
    void initBag() { PacketDispatcher::send_protocol(8, 2); }
    // Reset on leaving the scene: a new empty bag list and no deferred
    // material prompts; the page buffers, insert position, effect switch and
    // restore-pill state stay.
    void fini();
    void clear() { bag_ = std::make_shared<BagList>(); }

    // The live list, not a copy; callers only read it.
    const BagList& getAllBagItem() const { return *bag_; }
    int getAllBagItemCount() const { return static_cast<int>(bag_->size()); }
    Stack getItemBySeries(std::int64_t series) const;
    static void deleteAndArrangeItem(BagList& list, std::int64_t series);
    // Inserts the stack at the insert position (or appends it) and runs the
    // follow-ups of an added stack.
    void add_BagItem(const Stack& stack);
    void doDel_BagItem(std::int64_t series);
    // Sets one field ("count", "flag", "colorLv", "deadline", "strong") of the
    // bag stack; a rising count plays the get effect and the prompts.
    void changeItemAttr(std::int64_t series, std::string_view field, std::int64_t value);
    // Copies a changed record onto the bag stack or the worn piece with its
    // series; nothing when neither holds it.
    void changeItem(const UserItem& record);
    // The list position (from 1) the next added stack takes; a position
    // outside 1..n+1 appends.
    void setInsertPos(std::optional<int> pos) { insertPos_ = pos; }
    std::optional<int> insertPos() const { return insertPos_; }
    void setIsIgnoreEffect(bool ignore) { ignoreEffect_ = ignore; }
    // Refreshes the open bag window.
    void updateBagWindow();
    // The hero's open cells of a bag type; 40 for another type, none, or an
    // unset count.
    int getBagGirdCount(std::optional<int> bagType = std::nullopt) const;

    // A stack of 46016, or of 46015 whose stored experience reached its
    // non-zero capacity.
    static bool isFullJingYanYu(const UserItem& item);
    // Capacity: bytes 2 to 5 of the reserved bytes, little-endian; stored: duration_max x 65536 + duration.
    static std::uint32_t jadeCapacity(const UserItem& item);
    static std::uint32_t jadeStored(const UserItem& item);

    // The message handlers (the packet at its first body byte).
    void onItemRemoved(std::int64_t series);
    void onItemAdded(native::NetPacket& pack);
    void onItemCountChanged(std::int64_t series, int count);
    void onBagPage(native::NetPacket& pack);
    void onItemChanged(native::NetPacket& pack);
    void onItemExpired(native::NetPacket& pack);
    void onUseResult(int itemId, int result);
    void onCompoundDone();
    void onXianluPacket(native::NetPacket& pack);

    // ---- item-get effects, prompts and the bag red dot ----
    // A money flight: the icon flies from the point (map pixels) towards the bag.
    struct MoneyEffect {
        std::string icon;
        float x = 0.0f;
        float y = 0.0f;
    };
    // What the effect queue holds: a stack got, or a coin record.
    struct GetEffect {
        Stack stack;
        std::optional<MoneyEffect> coin;
    };
    static constexpr float kEffectInterval = 0.2f;
    // More than this many waiting entries drop a new one.
    static constexpr long long kEffectWaitCap = 10;
    static constexpr int kEffectZOrder = 100;
    static constexpr const char* kEffectName = "itemGetEffect";
    static constexpr const char* kCoinEffectName = "coinGetEffect";
    static constexpr float kLevelUpTipsDelay = 0.5f;

    // Queues the item-get effect of the stack (a waiting entry of the same
    // item id drops it).
    void showGetEffect(const Stack& stack);
    // Plays one item-get effect on the UI root.
    void runGetEffect(const Stack& stack);
    // Queues a flying-coin effect from a scene position.
    void showMoneyEffect(MoneyEffect effect);
    void runGetMoneyEffect(const MoneyEffect& effect);
    // The waiting entries and whether the effect timer runs.
    long long waitingEffects() const { return effectQueue_ ? effectQueue_->getCount() : 0; }
    bool effectTimerRunning() const;

    // Recomputes the bag red dot; true when it is on.
    bool showRedPoint();
    void checkNoticeItem();
    void onHeroPropChange(const Value::Map& changes);
    void updateCoin();
    void updateYuanbao();
    void needShowVipCardDialog(const Stack& stack);
    void needShowMaterialDialog(const Stack& stack);
    // The experience-jade prompt for the stacks (none: the full jades of the
    // bag); clears the pending mark.
    void checkAndShowJingYanYuTip(std::optional<BagList> stacks = std::nullopt);

    bool needlevelUpTips() const { return needLevelUpTips_; }
    void setNeedlevelUpTips(bool flag) { needLevelUpTips_ = flag; }
    void needShowlevelUp(bool flag) { needLevelUpTips_ = flag; }
    bool needCheckJingYanYuTips() const { return needJingYanYuTips_; }
    void setNeedCheckJingYanYuTips(bool flag) { needJingYanYuTips_ = flag; }
    // The level-up pill prompt for the hero level, 0.5 s from now.
    void levelUpTips(int level);
    // Opens the material prompts deferred in a dungeon and forgets them.
    void showAllMaterialDialog();
    const std::optional<BagList>& deferredMaterialDialogs() const { return deferredMaterials_; }

    // ---- queries ----
    static bool isExpire(const UserItem* item);
    // The count of the id's stacks that have not expired.
    int getItemCountById(int itemId) const;
    std::map<int, int> getItemCountByIdArray(const std::vector<int>& ids) const;
    // The same, only stacks whose whole flag equals `flag`.
    int getItemCountExById(int itemId, int flag) const;
    // The series of the id's stack with the smallest count (ties: the later
    // one); with a flag only stacks of exactly that flag; expired ones take part.
    std::optional<std::int64_t> getSeriesById(int itemId, std::optional<int> flag = std::nullopt) const;
    BagList getBagItemsById(int itemId) const;
    BagList getBagData(int itemType) const;
    BagList getGemLife() const;
    BagList getGemDefense() const;
    BagList getGemAttack() const;
    BagList getGemColor() const;
    struct ItemCount {
        int itemId = 0;
        int count = 0;
        bool operator==(const ItemCount&) const = default;
    };
    std::vector<ItemCount> getItemsByType(int itemType) const;
    BagList _getItemsByTypse(const std::vector<int>& types) const;
    BagList getAllEquip() const;
    BagList getAllUpStep() const;
    // Bag type 4 is the whole list; a type without a type list nothing.
    std::optional<BagList> getBagDataByType(int bagType) const;
    // The template's type; 0 without a template.
    static int getItemType(int itemId);
    int getLeftGridCount() const;
    std::optional<int> getFirstItemType() const;

    static bool isEquip(int itemId);
    static bool isUpStepEquip(int itemId);
    static bool isLingqi(int itemId);
    static bool isChildEquip(int itemId);
    static bool isZhouYinEquip(int itemId);
    static bool isSpecial(int itemId);

    // Sorts the list in place: key highest first, then item id lowest first.
    void sortItems();
    static std::int64_t _createSortKey(const UserItem& item);

    // The fight value of an attribute list: the sum of unit x value over the
    // valuation rows of each entry's type, floored once (0 for none).
    static constexpr const char* kValuationFile = "res/data/config/equip/EquipValuation.json";
    static long long countFightValue(const std::optional<AttributeList>& attrs);
    static long long countFightValue(const AttributeList& attrs) { return countFightValue(std::optional(attrs)); }
    // The same with each product floored before it is added.
    static long long countFightValueClothes(const AttributeList& attrs);
    // The template's base attributes plus the first smith_num wash attributes.
    static long long countEquipFightValue(const UserItem& item);
    static void setEquipName(engine::Text& label, int quality, const std::string& name,
                             std::optional<int> itemType = std::nullopt);
    static std::optional<std::string> getAwardName(const AwardRecord& award);
    // The item's icon when the id is above 0, else the currency's.
    static std::string getAwardSrc(int itemId, int moneyType) {
        return itemId > 0 ? ItemConfig::getItemIcon(itemId) : ItemConfig::getMoneyIconByType(moneyType);
    }

    // ---- requests and replies ----
    // (8, 7): nothing without a series; no count sends 1, 0 is sent as 0.
    void useItem(std::optional<std::int64_t> series, std::optional<int> count = std::nullopt);
    void requestSellItem(std::int64_t series, int count);
    // (8, 35); remembers the item as the pending compound.
    void requestCompound(int itemId, int count);
    std::optional<int> pendingCompound() const { return pendingCompound_; }
    // Asks for a price confirmation, then (8, 4). Cell counts to open outside
    // 1..255 open no dialog and send nothing.
    void requestExpandBagSlot(int cellNumber, int bagType);
    void ArrageBag() { PacketDispatcher::send_protocol(8, 12); }
    void reqXianluInfo() { PacketDispatcher::send_protocol(8, 37); }
    // The restore potions' state: cool time, ordinary pills, their heal,
    // supreme pills, their heal (all 0 before the first message).
    using XianluInfo = std::array<int, 5>;
    void setXianluInfo(const XianluInfo& info) { xianluInfo_ = info; }
    const XianluInfo& getXianluInfo() const { return xianluInfo_; }
    // A restore-pill state read: stored; once the settings are loaded, the
    // HUD's potion button is rebuilt (cool time 0) or starts its cooldown.
    void onXianluInfo(const XianluInfo& info);
    // Shows "bagWin" after sorting the bag; true.
    bool openBagWin(bool upstep = false, std::optional<int> itemType = std::nullopt);
    // The compound reply's refresh for the item; nothing for none.
    void respondCompound(std::optional<int> itemId);
    void useItemSuccess(int itemId);
    // The cells reply: the open bag window redraws (it numbers its cells
    // itself).
    void doExpendSlot(int cells);

private:
    friend ModelSingleton;
    ItemModel();
    ~ItemModel();

    // The bag list of a whole-bag page: a new list of the first `count`
    // stacks, stopping at the first missing one.
    void setBagData(int count, const BagList& stacks);
    void dispatchItemChange(int itemId);
    void playNextEffect();
    void openQuickEquip(const Stack& stack);
    void showLevelUpDialog(int level);
    void checkQuickEquip(const Stack& stack);
    void checkMaterialTipsOn(std::int64_t series, bool keepOpen);

    std::shared_ptr<BagList> bag_;
    BagList pageNewItems_;
    BagList pageJingYanYuItems_;
    std::optional<int> insertPos_;
    bool ignoreEffect_ = false;
    std::optional<int> pendingCompound_;

    std::unique_ptr<StructQueue<GetEffect>> effectQueue_;
    std::shared_ptr<Timer> effectTimer_;
    // Whether the coin effect started the running timer.
    bool coinTimer_ = false;
    std::optional<BagList> deferredMaterials_;
    std::shared_ptr<Callback> levelUpCb_;
    EventListenerHandle propListener_;
    bool needLevelUpTips_ = false;
    bool needJingYanYuTips_ = false;
    XianluInfo xianluInfo_{};
};
