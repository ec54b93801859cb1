// The curse seal's tables (res/data/config/zhouyin/), read only through this
// accessor:
//  - ZhouYinStageConf.json: {lingDanItemId, xiandanItemId, LingDanBaseAttr,
//    XianDanBaseProp, zhouYinName (five names), stages: one row per grade from
//    grade 1: {attrs, item {count, ids}, LingDanUseTimeLimit,
//    XianDanUseTimeLimit, specialAttr, ...}};
//  - ZhouYinBlessConf.json: {stages: [{needBless}] per grade, noClearStage,
//    tempAttrs}.
// A grade is shown as tier ceil(grade / 5) and seal grade mod 5 (0 as 5).
// Read once, on first use; a missing file is logged and reads as empty.
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/AttributeType.h"

class ZhouYinConf {
public:
    ZhouYinConf() = delete;

    static constexpr const char* kStageFile = "res/data/config/zhouyin/ZhouYinStageConf.json";
    static constexpr const char* kBlessFile = "res/data/config/zhouyin/ZhouYinBlessConf.json";

    struct StageRow {
        AttributeList attrs;
        int itemCount = 0;
        std::vector<int> itemIds;
        int lingDanUseTimeLimit = 0;
        int xianDanUseTimeLimit = 0;
        std::optional<AttributeList> specialAttr;
    };

    static int getLingDanItemId();
    static int getXianDanItemId();
    static const std::vector<std::string>& getZhouYinNames();
    static const AttributeList& getLingDanBaseProp();
    static double getXianDanBaseAttr();
    static int getMaxGrade();
    static const StageRow* getGradeConf(std::optional<int> grade);
    static const AttributeList* getGradeAttr(std::optional<int> grade);
    static const AttributeList* getSpecialAttr(std::optional<int> grade);
    static int getLingDanUseTimeLimit(std::optional<int> grade);
    static int getXianDanUseTimeLimit(std::optional<int> grade);
    // The first grade whose limit for the pill is not 0; 0 when none has one.
    static int getLingDanOpenLevel();
    static int getXianDanOpenLevel();
    // (count, the ids list itself): the caller may sort the list in place.
    static std::pair<int, std::vector<int>*> getJinjieDanData(std::optional<int> grade);
    static int getNeedBless(std::optional<int> grade);
    static int getNoClearStage();

    // Tier and seal of a grade.
    static int tierOf(int grade) { return grade <= 0 ? 0 : (grade + 4) / 5; }
    static int sealOf(int grade) {
        const int p = grade % 5;
        return p == 0 ? 5 : p;
    }

    static void reload();
};
