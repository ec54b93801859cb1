// The sect tables the client reads, under res/data/config/guild:
//   guild.json         the general rules: the two ways to found a sect, the
//                      editable texts with their lengths and costs, the
//                      hand-over delay, the rejoin wait, the daily expulsions
//   levelConf.json     {"GuildLevel": one row per sect level, position = level}
//   BuildingConf.json  the building box awards, its price and count, the
//                      building texts and the treasure pavilion's goods
//   WeaponConf.json    the forge list, rows by stage ascending
//   contribConf.json   the donation rows {times, getContrib, getStone, needYuanBao}
//   guildFYYS.json     the sealed-beast activity ("PersonalAward": the personal
//                      score grades in grade order)
//   GuildCampConf.json the camp switch: prices, the level it needs, when it may
//                      be made and the text shown while it may not
// Each file is read whole on first use and never changes; a missing or
// malformed file answers no rows (logged once). Rows handed out are the
// table's own, for reading.
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/utils/AwardRecord.h"

class GuildConfig {
public:
    GuildConfig() = delete;

    static constexpr const char* kDir = "res/data/config/guild/";

    struct CreateConsume {
        int level = 0;      // the option the founding request carries
        int moneyType = 0;  // 2 bound yuanbao, 3 yuanbao
        std::int64_t needMoney = 0;
    };
    struct Content {
        int type = 0;  // 1 notice, 2 declaration, 3 name, 4 job title, 5 sect mail
        std::string str;
        int limitLen = 0;
        std::int64_t costCount = 0;
    };
    struct Rules {
        std::vector<CreateConsume> createConsume;
        std::vector<Content> content;
        int demiseTime = 0;
        int nLeftTimeLimit = 0;
        int delMemberCount = 0;
    };
    struct LevelRow {
        int level = 0;
        int maxMember = 0;
        int assistLeaderNum = 0;
        int elderNum = 0;
        int eliteNum = 0;
        std::int64_t stone = 0;
        std::int64_t zhenbaoNeed = 0;
        std::int64_t bingqiNeed = 0;
        std::string main_cond, zhenbao_cond, bingqi_cond;
    };
    struct BoxAward {
        int guildlv = 0;
        int wItemId = 0;
        int btCount = 1;
        int btBindFlag = 1;
        int btQuality = 0;
        int btStrong = 0;
    };
    struct BuildingText {
        int buildingId = 0;
        std::string mainDesc;
        std::vector<std::string> subDesc;
    };
    struct StoreRow {
        int lv = 0;       // the treasure pavilion level it is sold at
        int wItemId = 0;  // the good
        int Count = 0;    // the most pieces one purchase may take
        std::int64_t Price = 0;  // contribution per piece
    };
    struct Building {
        std::vector<BoxAward> Award;
        std::int64_t BoxContrib = 0;
        std::vector<BuildingText> BuildingDesc;
        int PersonalBoxCount = 0;
        std::vector<StoreRow> Store;
    };
    struct WeaponRow {
        int idx = 0;  // the stage
        int wItemId = 0;
        std::array<int, 3> ItemList{};
        std::array<int, 3> Probability{};
        std::int64_t needContrib = 0;
        int openLevel = 0;
    };
    using StageGroup = std::vector<const WeaponRow*>;
    struct ContribRow {
        int times = 0;
        std::int64_t getContrib = 0;
        std::int64_t getStone = 0;
        std::int64_t needYuanBao = 0;
    };
    struct Donation {
        std::int64_t contrib = 0;  // contribution the donor gains
        std::int64_t stone = 0;    // sect money the sect gains
        std::int64_t yuanbao = 0;  // what it costs
        bool operator==(const Donation&) const = default;
    };
    // The cost of a building's next level: sect money, or nothing at the top,
    // where the pages show "已升到最高级" instead. Never compared as money.
    struct NextCost {
        std::optional<std::int64_t> money;
        std::string shown() const;
    };
    static constexpr const char* kTopLevel = "已升到最高级";

    struct FyysAwardGrade {
        std::int64_t jifen = 0;
        std::vector<AwardRecord> Awards;
    };
    using FyysAwards = std::vector<FyysAwardGrade>;

    // The camp switch table.
    struct CampTime {
        std::vector<int> weekday;  // 0 Sunday .. 6 Saturday; empty: every day
        std::string startTime;     // "H:M"
        std::string endTime;
    };
    struct CampConf {
        std::vector<std::int64_t> ChangeCost;  // the first, second, third and every later switch
        int ChangeLevel = 1;
        std::vector<CampTime> ChangeTime;
        std::string showText;
    };

    // ---- the general rules ----
    static const CreateConsume* getCreateConsume(int lv);
    static int getDemiseTime();
    static int getRefuseTime();
    static int getDelMemberCount();
    static const Content* getContentConsumeByIndex(int index);
    // The gains and cost of donations 1 to count together; every donation
    // beyond the table's last ordinal is priced as the last one.
    static Donation getDonateInfoByCount(int count);
    static Donation getDonateInfoByCount(int count, const std::vector<ContribRow>& rows);

    // ---- the forge ----
    static const std::vector<WeaponRow>& getWeaponConfig();
    // One group per stage from the first row's stage to the last's, empty
    // groups included; position 1 holds the first stage.
    static std::vector<StageGroup> getStageItems();
    // The open level of the group at that position (from 1): its first row's;
    // an empty group has none (it is locked).
    static std::optional<int> getOpenLevel(int position);

    // ---- buildings ----
    static const Building& getBuildingConf();
    static const std::vector<StoreRow>& getStore();
    static std::string getBuildingMainDesc(int id);
    static std::vector<std::string> getBuildingSubDesc(int id);
    static const BoxAward* getBoxAwardByLevel(int lv);
    static int getPersonalBoxCount();
    static std::int64_t getBuildingBoxContrib();
    static int getAssistLeaderNum(int lv);
    static int getElderNum(int lv);
    static int getEliteNum(int lv);
    static const std::vector<LevelRow>& getLevelConf();
    static NextCost getBuildingConsumeNum(int lv, int buildingType);
    static std::string getBuildingCondByLevel(int lv, int buildingType);

    // ---- the sealed beast ----
    // The grades, or nothing without the table.
    static const std::optional<FyysAwards>& getFyysPersonalAward();
    // Replaces the grades (none = absent) until the next reload (the developer tools).
    static void setFyysPersonalAward(std::optional<FyysAwards> table);

    // ---- the camp switch ----
    static const CampConf& getCampConf();

    // Forgets every table so that the next call reads the files again.
    static void reload();
};
