// The equipment growth tables under res/data/config/equip/: the paged
// strengthen levels (StrengthenLevel0 .. StrengthenLevel18, ten levels a
// page, each page read on first use and kept for the whole run), the gem
// suits, the wash costs, the quality-up and stage-up rows, the material
// sources, the guardian gear and the legend attribute pool. Rows are
// read-only and handed out by pointer; a pointer stays valid for the run.
// Game thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/AttributeType.h"

class EquipConfig {
public:
    EquipConfig() = delete;

    static constexpr const char* kDir = "res/data/config/equip/";
    // The model of an item without a guardian gear row.
    static constexpr int kDefaultLingqiModel = 3001;
    static constexpr int kMaxStrongLevel = 180;
    static constexpr int kStrongPages = 19;

    // {item template id, count}.
    struct ItemCost {
        int itemId = 0;
        int count = 0;
        bool operator==(const ItemCost&) const = default;
    };
    // {money type, count}.
    struct MoneyCost {
        int type = 0;
        long long count = 0;
        bool operator==(const MoneyCost&) const = default;
    };

    // What a strengthen level costs and gives one slot type.
    struct StrongTypeConf {
        AttributeList attrs;
        std::optional<ItemCost> needItemId;
        std::vector<MoneyCost> money;
        // None when the level demands no breakthrough.
        std::optional<ItemCost> tupoNeedItemId;
    };
    struct StrongRow {
        int strengthenLevel = 0;
        int scussRate = 0;
        int GemHoldNum = 0;
        // By slot type 1..10 at position type - 1.
        std::vector<StrongTypeConf> typeConf;
        // The entry of a slot type, or none when the row lacks it.
        const StrongTypeConf* typeConfOf(int slotType) const;
    };

    struct GemSuitRow {
        int level = 0;
        int needGemLevel = 0;
        int needGemNbr = 0;
        std::string desc;
        AttributeList addAttrs;
    };

    // A quality-up or stage-up row: the piece before, the piece after, and
    // the first material of the first cost entry.
    struct GrowthRow {
        int itemId = 0;
        int toItemId = 0;
        std::optional<ItemCost> material;
    };

    struct MaterialPathRow {
        int itemId = 0;
        int linkId = 0;
        std::string title;
        std::string desc;
        bool operator==(const MaterialPathRow&) const = default;
    };

    struct LegendAttrRow {
        int attrType = 0;
        std::vector<double> attrValue;
        int posType = 0;
        int stage = 0;
    };

    // The strengthen row of the level; none for no level, 0, a level the
    // pages lack or above 180.
    static const StrongRow* getStrongConf(std::optional<int> level);
    // How many times the page was read from its file (0 or 1).
    static int strongPageLoads(int page);

    static const std::vector<GemSuitRow>& getGemSuitConf();
    // The whole-body strengthen suit: row i is suit level i.
    struct StrongSuitRow {
        int level = 0;
        int needLevel = 0;
        int needStrongCount = 0;
        std::string desc;
        AttributeList attrs;
    };
    static const std::vector<StrongSuitRow>& getStrongSuitConf();

    // The wash cost of an equipment stage; none for a stage without a row.
    static std::optional<MoneyCost> getWashMoney(int stage);
    static const GrowthRow* getEquipUpQualityConf(int itemId);
    static const GrowthRow* getEquipUpStageConf(int itemId);
    // A new list of the sources of the material, in table order.
    static std::vector<MaterialPathRow> getMaterialPathConf(int itemId);

    static bool isLingqiId(int itemId);
    // The guardian spirit's figure; 3001 for an id without a row.
    static int getLingqiModelId(int itemId);
    static std::optional<int> getEquipXuFeiNeedYB(int itemId);
    static std::optional<int> getShouhuAddTime(int itemId);

    // The legend attribute pool, read on first use.
    static const std::vector<LegendAttrRow>& getLegendAttrs();

    // Forgets every table (the strengthen pages and their load counts too),
    // so the next call reads the files again.
    static void reload();

    // The display name of an equipment slot type 1..10 ("武器" ... "鞋子") and
    // of the guardian gear's type ("灵器"); empty for another.
    static std::string GetEquipTextByItemType(int type);

    // Whether the legend attribute table has a row of that equipment stage
    // (any slot type).
    static bool hasLegendStage(int stage);
};
