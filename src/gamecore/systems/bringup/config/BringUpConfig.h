// The child's tables, read only through this accessor (res/data/config/baby/):
//  - babyBlessConf.json: {"stages": [{index, age, period, needBless}]}, one
//    row per grade;
//  - babyStageConf.json: {"adoptConf": [{value: bond grade}, {value: gold
//    price}], "battleNeed", "stages": [{index, attrs, item {count, ids},
//    needBless, ...}]}; the number of stage rows is the top grade;
//  - babySkillConf.json: {"skills": [{skillId, togetherSkillId, levelInfo:
//    [{needStage, newLevel, togetherSkillLevel}]}]};
//  - BabyHuanHuaConf.json: {"models": {look id: {modelId, name, needItem,
//    needItemCount, attrs, skillId}}};
//  - babyTalkStrConf.json: a plain list of idle lines.
// Rows are matched by their `index`, not their place. The tables are read
// once, on first use; a missing file or a bad row is logged and left out.
// Game thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/AttributeType.h"

class BringUpConfig {
public:
    BringUpConfig() = delete;

    static constexpr const char* kBlessFile = "res/data/config/baby/babyBlessConf.json";
    static constexpr const char* kStageFile = "res/data/config/baby/babyStageConf.json";
    static constexpr const char* kSkillFile = "res/data/config/baby/babySkillConf.json";
    static constexpr const char* kLooksFile = "res/data/config/baby/BabyHuanHuaConf.json";
    static constexpr const char* kTalkFile = "res/data/config/baby/babyTalkStrConf.json";

    struct BlessRow {
        int index = 0;
        int age = 1;
        int period = 1;
        int needBless = 0;
    };
    struct ItemNeed {
        int count = 0;
        std::vector<int> ids;
    };
    struct StageRow {
        int index = 0;
        AttributeList attrs;
        ItemNeed item;
        int needBless = 0;
    };
    struct AdoptRow {
        int value = 0;
    };
    struct LookRow {
        int modelId = 0;
        std::string name;
        int needItem = 0;
        int needItemCount = 0;
        AttributeList attrs;
        int skillId = 0;
    };

    // (age, period) of the grade's bless row; (1, 1) for a grade without one.
    static std::pair<int, int> getAgeAndPeriodByGrade(std::optional<int> grade);
    // The number players see: (age - 1) * 4 + period.
    static int getShowGrade(std::optional<int> grade);
    // "幼儿后期" for (2, 3); an age or period outside 1..4 adds nothing.
    static std::string getAgeAndPeriodText(int age, int period);
    static const BlessRow* getBlessConfByGrade(std::optional<int> grade);
    static const StageRow* getStageConfByGrade(std::optional<int> grade);
    // The top grade: the number of stage rows.
    static int getMaxStage();
    static const std::vector<AdoptRow>& getAdoptConf();
    static int getBattleNeed();
    // The looks by look id (the plain body 1000 is none of them).
    static const std::map<int, LookRow>& getChildClothesCof();
    static const LookRow* getClothesConfByModelId(int modelId);
    // The skill ladder: the first row whose needStage is at least the grade; 1 when none.
    static int getNormalSkillLevelByGrade(int grade);
    static int getTogetherSkillLevelByGrade(int grade);
    static std::optional<int> getNormalAttackId();
    // The joint skill of the table.
    static std::optional<int> getTogetherSkillId();
    // One idle line drawn uniformly at random; none when the list is empty.
    static std::optional<std::string> getChildTalkStr();

    // Forgets the tables so that the next call reads the files again.
    static void reload();
};
