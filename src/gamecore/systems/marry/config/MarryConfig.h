// The marriage tables (res/data/config/marry): the settings `marryconf` (the
// banquet grades, the partner threshold, the ring items, the matchmaker and
// the partner page's requirement lines), the bond grades
// `marryqingyuanconf`, the ring levels `marryringconf`, the ring
// transformations `huaxingconf` and the advert texts `marryrecordConf`; and
// the dungeon tables of res/data/config/fuben: the banquet `WeddingPartyConf`
// and the couple trial `xianlushilianConf`.
//
// Every accessor is a plain function over the loaded tables; none changes
// them. A grade, level or index without a row gives nothing (or 0 where the
// operation says so). The numbers of banquet grades and transformations fix
// the lengths of the partner (148, 2) and ring (148, 10) replies, so the
// development server reads the same files.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/utils/AwardRecord.h"
#include "config/AttributeType.h"

class MarryConfig {
public:
    MarryConfig() = delete;

    static constexpr const char* kFolder = "res/data/config/marry/";
    static constexpr const char* kFubenFolder = "res/data/config/fuben/";

    struct HunyanGrade {
        std::string desc, giveGoldDesc, giveGiftDesc1, giveGiftDesc2;
    };
    struct QingYuanRow {
        int friendLy = 0;
        AttributeList attrs;
        int chenghaoId = 0;
    };
    struct Orb {
        int type = 0;
        int value = 0;
        int expMax = 0;
        int addExp = 0;
    };
    struct SkillLevel {
        int skillId = 0;
        int level = 0;
    };
    struct RingRow {
        std::vector<Orb> qiu;
        AttributeList attrs;
        int itemId = 0, count = 0, itemUpId = 0, uPCount = 0;
        std::vector<SkillLevel> skillList;
    };
    struct Condition {
        int type = 0;
        int value = 0;
    };
    struct HuanXingRow {
        int index = 0;
        std::string desc, tip;
        int itemId = 0;
        int modeId = 0;
        std::vector<Condition> cond;
        AttributeList attrs;
        std::vector<int> skillList;
    };
    struct Tile {
        int x = 0, y = 0;
    };
    struct PartyGrade {
        int grade = 0;
        int taseFoodCount = 0;
        std::vector<Tile> monConf;
    };
    struct StarRow {
        int throughTime = 0;
        std::vector<AwardRecord> rewards;
    };
    struct TrialDifficulty {
        std::int64_t fight = 0;
        std::vector<StarRow> scoreConfig;  // star grade n is entry n - 1
    };
    struct RecordConf {
        int level = 0;
        int endlevel = 0;
        std::string desc1, desc2, desc3, desc4;
        std::vector<std::string> descTable;
    };

    // ---- marryconf ----
    static const HunyanGrade* getHunyanConfByType(int type);
    static std::optional<std::string> getHunyanNameByType(int type);
    static int getHunyanCount();
    static int getFriendLy();
    static const std::vector<int>& getjieZhiItemIdList();
    static std::pair<int, int> getScenenIdAndNpcId();
    static const std::vector<std::string>& getParthnerNeedDesc();

    // ---- WeddingPartyConf ----
    static int getHunYanFbId();
    // The grade of the first row whose tasting count equals the count; 1 when none does.
    static int gethunYanGradeByTaseFood(int taseCount);
    static std::pair<int, int> getHunYanPlayGoPos1();
    static std::pair<int, int> getHunYanPlayGoPos2();
    // A feast table of the first grade row, chosen at random; (0, 0) without one.
    static std::pair<int, int> getMonPos();
    static int getOnClickNpcId();

    // ---- marryqingyuanconf ----
    static const QingYuanRow* getQingYuanCurConfByLevel(int qingyuanLv);
    // The number of leading rows whose threshold the friendliness meets.
    static int getQingYuanGradeByFriendLy(std::int64_t friendLy);
    static int getMaxQungYuanLevel();

    // ---- marryringconf ----
    static int getMaxjieZhiLevel();
    static const RingRow* getJieZhiLevelConf(int level);
    static std::vector<SkillLevel> getJieZhiSkillList(int level);
    static std::vector<Orb> getJieZhiQiuAllConf(int level);
    static int getJieZhiQiuMaxExp(int level);
    static int getJieZhiQiuOneMaxExp(int level, int index);
    static int getJieZhiQiuAddExp(int level, int index);
    // The orb's attribute after `count` feedings (the whole part counts);
    // nothing when the level has no such orb.
    static std::optional<Attribute> getJieZhiQiuAddAttr(int level, int index, double count);

    // ---- huaxingconf ----
    static int getHuanXingCount();
    static const std::vector<HuanXingRow>& getHuanXingConf();
    static int getHuanXingSkillId(int index);
    static int getHuanXingModelId(int index);

    // ---- xianlushilianConf ----
    static int getShiLianFbId();
    static std::optional<int> getShiLianEnterTime();
    static int getShiLianDifficultyCount();
    static const TrialDifficulty* getShiLianDifficulty(int nandu);
    // The star row of a difficulty; nothing without one.
    static const StarRow* getShiLianStar(int nandu, int stars);

    // ---- marryrecordConf ----
    static const RecordConf& getRecordConf();

    // Forgets the loaded tables; the next accessor reads the files again.
    static void reload();
};
