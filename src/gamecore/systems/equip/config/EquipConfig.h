// The equipment tables, as far as the player figures read them: the
// guard-equipment table (res/data/config/equip/guardEquip.json, item id ->
// {"modelId": spirit-vessel model}). Game thread only.
#pragma once

#include <string>
#include <vector>

#include "gamecore/config/AttributeType.h"

class EquipConfig {
public:
    EquipConfig() = delete;

    static constexpr const char* kGuardFile = "res/data/config/equip/guardEquip.json";
    // The model of an item without a row.
    static constexpr int kDefaultLingqiModel = 3001;

    // The spirit-vessel model of the guard-equipment item.
    static int getLingqiModelId(int itemId);

    // Forgets the table so that the next call reads the file again.
    static void reload();

    // The display name of an equipment slot type 1..10 ("武器" ... "鞋子") and
    // of the guardian gear's type ("灵器"); empty for another.
    static std::string GetEquipTextByItemType(int type);

    // ---- equipment tooltips: the strengthen row of a level ----
    // What a strengthen level gives a slot type: its total bonus attributes.
    struct StrongTypeConf {
        AttributeList attrs;
    };
    struct StrongRow {
        int strengthenLevel = 0;
        // The gem holes open on a piece at this level.
        int GemHoldNum = 0;
        // By slot type: entry t - 1 is slot type t.
        std::vector<StrongTypeConf> typeConf;
    };
    // The strengthen row of the level; none for level 0 and for a level
    // without a row. The strengthen pages come with the equipment tables:
    // until then every level answers none.
    static const StrongRow* getStrongConf(int level);
    // Whether the legend attribute table has a row of that equipment stage
    // (any slot type). The legend table comes with the equipment tables:
    // until then no stage has one.
    static bool hasLegendStage(int stage);
};
