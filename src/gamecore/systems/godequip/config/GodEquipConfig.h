// The god-equipment tables, one row set per equipment slot, and the texts the
// hall's pages make of their levels:
//   res/data/config/equip/EquipEnchantConf.json        enchant (附魔), by position 0..9
//   res/data/config/equip/shenzhuanghuancaiConf.json   star colour (幻彩), by position 0..9
//   res/data/config/equip/EquipRongHunConf.json        soul fusion (融魂), by slot type 1..10
//   res/data/config/equip/EquipStoneConf.json          xuanjing stones (玄晶), by slot type 1..10
//
// All four are read whole on first use and kept (reload() forgets them). A
// missing or broken file is logged and reads as empty; a row without the
// table's shape is logged and left out, so every lookup answers "none"
// rather than failing.
// Game thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gamecore/systems/common/helpers/CommonFunc.h"

class GodEquipConfig {
public:
    GodEquipConfig() = delete;

    static constexpr const char* kEnchantFile = "res/data/config/equip/EquipEnchantConf.json";
    static constexpr const char* kStarColourFile = "res/data/config/equip/shenzhuanghuancaiConf.json";
    static constexpr const char* kSoulFusionFile = "res/data/config/equip/EquipRongHunConf.json";
    static constexpr const char* kStoneFile = "res/data/config/equip/EquipStoneConf.json";

    // ---- enchant ----

    struct FumoLevel {
        int level = 0;
        std::vector<AttrEntry> attrs;
        int consumeId = 0;
        int consumeCount = 0;
        int expUpLimit = 0;
        int addExpOnce = 0;
    };
    struct FumoPos {
        int posId = 0;
        int minColor = 0;
        int minLevel = 0;  // equipment stage
        std::vector<FumoLevel> pos;  // rising levels from 0
    };
    struct RequireLevel {
        int posId = 0;
        int level = 0;
        bool operator==(const RequireLevel&) const = default;
    };
    struct FumoSuit {
        std::vector<RequireLevel> requireLevels;
        std::vector<AttrEntry> attrs;
    };

    static const FumoLevel* getFumoInfoByPosAndLv(int pos, int lv);
    // lv at or above the last row's level; false for a position not in the table.
    static bool isFumoMax(int pos, int lv);
    static const std::vector<FumoPos>& getFumoStagePosAllCfg();
    static const std::vector<FumoSuit>& getFumoStageAttAllCfg();
    // "未激活" for 0, else "%d阶%d段" with twelve 段 to a 阶.
    static std::string getFumoTransformLv(int lv);
    // "未激活" for 0, else the 阶 as a Chinese numeral and "阶" ("十一阶").
    static std::string getFumoStageTransformLv(int lv);

    // ---- star colour ----

    struct HuancaiStar {
        int star = 0;
        std::vector<AttrEntry> attrs;
        int itemId = 0;
        int count = 0;
        int tips = 0;  // number of the level's background pictures
        std::string showName;
    };
    struct HuancaiPos {
        int posId = 0;
        int minColor = 0;
        int minLevel = 0;
        std::vector<HuancaiStar> pos;  // rising stars from 0
    };

    static const HuancaiStar* getHuancaiInfoByPosAndStar(int pos, int star);
    static bool isHuancaiMax(int pos, int star);
    static const std::vector<HuancaiPos>& getHuancaiPosAllCfg();
    // "1阶0星" for 0, else "%d阶%d星" with eight stars to a 阶.
    static std::string getHuancaiTransformLv(int star);
    // The lit stars of the current 阶: 0 for star 0, else 1 to 8.
    static int getHuancaiStarTransformLv(int star);

    // ---- soul fusion ----

    struct Consume {
        int count = 0;
        std::vector<int> ids;  // the first is the one used
    };
    struct RongHunLevel {
        std::vector<AttrEntry> attrs;
        std::vector<Consume> consume;  // what reaching this level takes
    };
    struct BuWei {
        int buweiIdx = 0;
        std::vector<RongHunLevel> levelConf;  // element k is level k + 1
    };
    // The equipment level whose stage a piece must reach, and its lowest
    // quality colour, for soul fusion and the xuanjing page alike.
    static constexpr int kDefaultMinLevel = 130;
    static constexpr int kDefaultMinQuality = 4;

    static const BuWei* getBuWeiConf(int type);
    // The attributes of a soul-fusion level, from 1 up; none for level 0 or past the top.
    static const std::vector<AttrEntry>* getAttrConf(int type, int level);
    // The level row that reaching `level` uses (1 up); none otherwise.
    static const RongHunLevel* getRongHunLevel(int type, int level);
    // level at or above the number of level rows of the slot type.
    static bool getIsMaxLevel(int type, int level);
    static const AttrEntry* getNextLevelByType(const std::vector<AttrEntry>& attrs, int type);
    // The quality of floor(level / 10): a name ("" for none) and a colour level.
    static std::string getQualityNameByLevel(int level);
    static std::optional<int> getQualityColorByLevel(int level);
    static int getRongHunMinLevel();
    static int getRongHunMinQuality();

    // ---- xuanjing stones ----

    struct StoneConf {
        int itemId = 0;
        std::vector<AttrEntry> attr;  // the first is the stone's shown attribute
    };
    struct StoneLevelEntry {
        std::vector<AttrEntry> attr;
        std::vector<AttrEntry> ShowAttr;
    };

    static const StoneConf* getStoneConfByType(int type);
    // The stone type a hole (1 up) of a slot type takes.
    static std::optional<int> getHoleConf(int pos, int holeIndex);
    // The number of holes the table lists for a slot type.
    static int getHoleCount(int pos);
    static const std::vector<StoneLevelEntry>* getLevelConf(int pos, int level);
    // The level's attributes merged by type, in first-seen order: the page's
    // list leaves out the gem rate bonuses (types 85 and up); the tooltip's
    // keeps every type.
    static std::optional<std::vector<AttrEntry>> getLevelAllConf(int pos, int level);
    static std::optional<std::vector<AttrEntry>> getTipsLevelAllConf(int pos, int level);

    // Forgets the loaded tables; the next lookup reads them again.
    static void reload();
};
