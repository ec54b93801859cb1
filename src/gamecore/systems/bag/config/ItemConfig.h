// Item templates by id and the item side tables: the one door through
// which the client reads item data.
//
// Templates ship as pages "res/data/config/item/StdItems<n>.json": page n
// holds ids 500 n to 500 n + 499, a JSON object keyed by the item id as
// text. A page is read on the first query of one of its ids and kept for the
// life of the process; a page that cannot be read is not kept, so the next
// query tries the file again. A negative id opens no file. Records come in
// two field sets (the second lacks the identify, smelting, friendship, path,
// link and market fields and carries the strengthen rates and a few fields
// nothing reads); a missing field reads as the documented default.
//
// The side tables (bag pages, bag sort list, compound recipes, gifts,
// resolve rows, level-up pills, refine stones, wash effects) load together
// on the first query of any of them; the equipment stages with
// EquipStageConfig.
//
// Queries that answer for an id without a template log "There is not this
// item: <id>" and give an empty result; none throws.
//
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/utils/AwardRecord.h"
#include "config/AttributeType.h"
#include "engine/base/Types.h"

// The codes of a template's requirement entries (`conds`).
enum ItemCondition { Level = 1, Sex = 2, Job = 3, Marry = 4, RideLevel = 5 };
enum class SexEnum { Man = 0, Woman = 1 };
enum class MarryEnum { NoMarry = 0, Marryed = 1 };

struct ItemRow {
    struct Cond {
        int cond = 0;
        int value = 0;
        bool operator==(const Cond&) const = default;
    };
    using Attr = Attribute;

    int id = 0;
    std::string name;
    // The default quality (0 white to 5 red).
    int color = 0;
    int icon = 0;
    // The item kind; -1 when the row gives none.
    int type = -1;
    int level = 0;
    std::string desc;
    // How the item is used: 0 none, -1 direct use, else a link target.
    int link = 0;
    std::vector<Cond> conds;
    // The base attributes; the first is the principal one.
    AttributeList staitcAttrs;
    int dealPrice = 0;
    int dealType = 0;
    int equipIdentifyPrice = 0;
    int sellType = 0;
    int sellBasePrice = 0;
    std::optional<int> sellDefaultPrice;
    int friendly = 0;
    bool canSmelt = false;
    std::optional<int> specialSmeltGainType;
    std::optional<int> IdentifyLevel;
    std::optional<std::string> getPath;
    int colGroup = 0;
    // Lifetime in seconds, 0 for none.
    int time = 0;

    // The second field set (the rows of pages 23 and 25).
    bool secondFieldSet = false;
    std::vector<double> strongRates;
    int suitId = 0;
    int dup = 0;
    int dura = 0;
    int endDayFromGetDay = 0;
    std::vector<int> existScenes;
    std::map<std::string, bool> flags;
    bool maxstage = false;
    std::vector<int> shape;
};

// A compound recipe, keyed by its material.
struct CompoundRecipe {
    int needItemId = 0;
    int needItemCount = 0;
    int compoundId = 0;
    struct Money {
        std::int64_t count = 0;
        int type = 0;
    } needMoney;
    int sucPer = 0;
};

// What opening a gift box gives.
struct GiftRow {
    int item_id = 0;
    std::vector<AwardRecord> award;
    int conditiontype = 0;
    int condition2type = 0;
    std::int64_t condition2value = 0;
};

// What resolving an item gives.
struct ResolveRow {
    int itemId = 0;
    int resoleveItemType = 0;
    std::vector<AwardRecord> rewards;
};

struct LevelUpItemRow {
    int itemid = 0;
    int minlevel = 0;
    int maxlevel = 0;
    int exp = 0;
};

// A refine row: the stone that adds the attribute.
struct RefineAttrRow {
    int attrType = 0;
    int attrValue = 0;
    int refineStoneId = 0;
};

struct WashEffectRow {
    int color = 0;
    int stage = 0;
    int washCount = 0;
    int index = 0;
};

struct BagPageRow {
    int defaultGridNbr = 0;
    int maxGridNbr = 0;
    std::vector<int> itemType;
    // a, b, c of the price a n^2 + b n + c for n cells.
    double openGridPriceFactor[3] = {0, 0, 0};
    int openGridPriceType = 0;
};

class ItemConfig {
public:
    ItemConfig() = delete;

    static constexpr int kPageSize = 500;
    static constexpr const char* kPageFolder = "res/data/config/item/";
    static constexpr const char* kLogNoItem = "There is not this item: ";

    // The bag's pages.
    static constexpr int ITEM_TYPE_BAG_COMMON = 1;
    static constexpr int ITEM_TYPE_BAG_EQUIP = 2;
    static constexpr int ITEM_TYPE_BAG_UPSETP = 3;
    static constexpr int ITEM_TYPE_BAG_ALL = 4;

    // The path of page n.
    static std::string pagePath(int page);

    // ---- templates ----
    // The template of the id (no id reads as 0), or nothing; the record is
    // shared and stays valid for the life of the process.
    static const ItemRow* getItemById(std::optional<int> itemId);
    static std::optional<int> getItemTypeById(int itemId);
    static std::optional<int> getItemsellTypeById(int itemId);
    static std::optional<std::string> getItemNameByItemId(int itemId);
    static std::optional<std::string> getItemDescByItemId(int itemId);
    static AttributeList getStaitcAttrsById(int itemId);
    static std::vector<ItemRow::Cond> get_conds_info(int itemId);
    // The first requirement of code 5 (ascension level).
    static std::optional<int> getEquipFeiShengLv(int itemId);
    // The first requirement of code 1 (level) of the template.
    static std::optional<int> getEquipLevel(const ItemRow& row);
    static bool get_is_gem(int itemId);
    // Kinds below this bound count as equipment.
    static constexpr int ITEM_TYPE_EQUIPEND = 11;
    static bool get_is_equipment(int itemId);
    // "icon/item/<icon>.png"; "icon/item/01.png" without a template or when
    // that file is missing; "icon/skill/default.png" without an id.
    static std::string getItemIcon(std::optional<int> itemId);
    // The same in "icon/bigitem/", falling back to "icon/bigitem/1.png".
    static std::string getBagItemIcon(std::optional<int> itemId);
    // The multiplier of a strengthen level (1 to 39) of a second-set row.
    static std::optional<double> getStrongRate(int itemId, int strongLevel);

    // ---- presentation ----
    // White for none and 0, then green, blue, purple, yellow, and red from 5
    // on; nothing for a negative level.
    static std::optional<engine::Color3B> getColor(std::optional<int> quality);
    // The quality prefix of an equipment name; "" when there is none.
    static std::string getEqupTextByColor(int quality);
    // By money type (prices, the hero's money).
    static std::string getMoneyIconByType(int moneyType);
    static std::string getMoneyIconNameByType(int moneyType);
    // By award type (reward records).
    static std::string getMoneyNameBytype(int awardType);
    // The display name of an attribute type; empty for an unknown type.
    static std::string_view AttStr(int attrType);

    // ---- bag pages (bag types 1 to 3) ----
    static int getBagMaxCount(int bagType);
    static int getBagDefaultCount(int bagType);
    static std::int64_t getOpenGridCost(int bagType, int cells);
    // The kinds the page shows; nothing (logged "BagConfig error:out of rang")
    // above 3.
    static const std::vector<int>* getBagItemType(int bagType);
    static int getItemTypeSortIndex(int type);

    // ---- side tables ----
    static const CompoundRecipe* getCompoundByItemId(int itemId);
    static bool isCanCompound(int itemId);
    // The material of the first recipe, in material id order, that makes the
    // product; nothing when none does.
    static std::optional<int> getCompoundMaterialOf(int productId);
    static bool isCanJinglian(int itemId);
    static const std::vector<RefineAttrRow>& getRefineRows();
    static const GiftRow* getGiftConfig(int itemId);
    static const ResolveRow* getResolveConf(int itemId);
    static std::vector<int> getItemIdByResolveType(int resolveType);
    static const std::vector<LevelUpItemRow>& getLevelUpItems();
    static std::optional<int> getWashEffectIndex(int quality, int stage, int washCount);

    // Forgets every page and table: the next lookup reads them again.
    static void reload();
};

struct EquipStageRow {
    int maxEquipLevel = 0;
    int maxStrongLevel = 0;
    int stage = 0;
};

class EquipStageConfig {
public:
    EquipStageConfig() = delete;
    // The first row whose maxEquipLevel reaches the level, else the last;
    // 0 with no rows.
    static int getStageByLevel(int level);
    static int getStageMaxLevelByLevel(int level);
    static void reload();
};

// The table readers shared with the benchmark: parse one page / one side
// table file's JSON into records.
namespace itemtables {
std::map<int, ItemRow> readPage(int page, const std::string& path, bool* ok);
}
