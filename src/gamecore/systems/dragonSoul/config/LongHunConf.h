// The dragon-soul table (res/data/config/equip/LongHunConf.json): the two
// suit-skill ids, the ten part records indexed by slot type 1 to 10 (kind,
// attributes with their ranges per level, level rows 1 to the maximum) and
// the rune records. Values are in display units: plain values as shown,
// per-ten-thousand values as per ten thousand, percentages as a fraction.
// Loaded once, parsed into typed records; a malformed record is logged and
// left out, so lookups answer "none" for it.
#pragma once

#include <map>
#include <string>
#include <vector>

struct LongHunConf {
    static constexpr const char* kFile = "res/data/config/equip/LongHunConf.json";

    struct Range {
        double minValue = 0;
        double maxValue = 0;
    };
    struct AttrRecord {
        int type = 0;
        std::string typeName;
        int isPercent = 0;                 // 0 plain, 1 per ten thousand, 2 percentage
        std::vector<Range> attrLevelConf;  // [level - 1]
    };
    struct LevelRow {
        std::string name;
        int itemId = 0;
        int itemCount = 0;
        int lingTiLevel = 0;
        int equipBaseAttrRate = 0;
        int rate = 0;
        int returnItemId = 0;
        int returnItemCount = 0;
    };
    struct PartRecord {
        int buweiType = 0;  // 1 attack, 0 defence
        std::map<int, AttrRecord> attrConf;
        std::vector<LevelRow> levelConf;  // [level - 1]
    };
    struct RuneRow {
        int level = 0;
        int count = 0;
        int addRate = 0;
    };
    struct RuneRecord {
        int itemId = 0;
        std::vector<RuneRow> hfLevelConf;
    };

    int attackSkillId = 0;
    int defenceSkillId = 0;
    std::map<int, PartRecord> buweiConf;  // slot type -> part
    std::vector<RuneRecord> hufuConf;

    // Reads the shipped table; an unreadable file gives an empty table.
    static LongHunConf load();
};
