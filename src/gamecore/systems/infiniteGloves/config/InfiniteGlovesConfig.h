// The gloves table (res/data/config/infinitegloves/InfiniteGlovesConf.json): {"InlayConf": [slot rows]}.
// Slot 0 is the glove, slots 1 to n the gem holes; rows are found by their `slot`, star rows by their `star`.
// Game thread only.
#pragma once

#include <optional>
#include <vector>

#include "config/AttributeType.h"

class InfiniteGlovesConfig {
public:
    InfiniteGlovesConfig() = delete;

    static constexpr const char* kFile = "res/data/config/infinitegloves/InfiniteGlovesConf.json";

    struct Skill {
        int skillId = 0;
        int level = 0;
    };
    struct StarRow {
        int star = 0;
        AttributeList attrs;
        int needItem = 0;
        int needItemNum = 0;
    };
    struct SlotRow {
        int slot = 0;
        int needItem = 0;
        AttributeList attrs;
        std::vector<Skill> skills;
        std::vector<StarRow> StarConf;
    };

    static const std::vector<SlotRow>& getInlayConf();
    // Rows of InlayConf minus one.
    static int getConfMaxHole();
    static const SlotRow* getSoltConf(int slotIndex);
    static AttributeList getGlovesBaseAttrConf(int slotIndex);
    static std::optional<int> getActiveNeedItem(int slotIndex);
    static std::optional<Skill> getSoltSkill(int slotIndex);
    static const StarRow* getCurrentStarConf(int slotIndex, int star);
    static std::optional<AttributeList> getCurrentStarAttr(int slotIndex, int star);
    static std::optional<int> getCurrentStarNeedItem(int slotIndex, int star);
    static std::optional<int> getCurrentStarNeedItemNum(int slotIndex, int star);
    // needItemNum of the star row, the star lowered to the slot's maximum.
    static std::optional<int> getNextStarNeedItemNum(int slotIndex, int star);
    static int getMaxStarNum(int slotIndex);

    static void reload();
};
