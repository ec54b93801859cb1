// The magic-treasure tables under res/data/config/fabao/:
// - fabaoList.json, the treasure table: "fabaos", the treasure rows in
//   order (the normal treasures at the positions of their ids, the awakened
//   versions after them), "gainConf", the gain rules, and three single
//   values;
// - fabaoSkill.json, the treasure skill table: "skillInfoConf", the anger
//   rows and the skill-name picture number of each treasure skill;
// - fabaoConfig.json: the formation, skill-book and pavilion tables, which
//   no window reads; fabaorecycleconf.json and fabaozhenyi.json are shipped
//   and read by nothing.
// A lookup by id takes the first row in table order with that id; a lookup
// at a position takes the row at that 1-based position. An argument that
// finds no row yields nothing. The tables are read on first use; reload()
// forgets them. Game thread only.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/AttributeType.h"

class FabaoConfig {
public:
    FabaoConfig() = delete;

    static constexpr const char* kListFile = "res/data/config/fabao/fabaoList.json";
    static constexpr const char* kSkillFile = "res/data/config/fabao/fabaoSkill.json";
    static constexpr const char* kDescribeFile = "res/data/config/skill/skilldescribe.json";
    static constexpr int NORMAL_TYPE = 1;
    static constexpr int HIGH_TYPE = 2;
    // Display effects of the qualities 1 to 6 are this id and the five after it.
    static constexpr int kShowEffectBase = 210;
    // The anger a skill costs when its first level names no cost.
    static constexpr int kDefaultAnger = 30;
    static constexpr int kAngerCond = 30;

    struct SkillRow {
        int skillId = 0;
        int skillLevel = 1;
    };
    // One training step: the attribute totals at (stage, starNum) and what
    // advancing from it costs.
    struct StarRow {
        int stage = 0;
        int starNum = 0;
        AttributeList attrs;
        int itemId = 0;
        int itemCount = 0;
        int moneyType = 0;
        int moneyCount = 0;
    };
    struct TupoRow {
        int type = 0;
        int quality = 0;
        int stage = 0;
        AttributeList attrs;
    };
    struct Row {
        int id = 0;
        int type = NORMAL_TYPE;
        std::string name;
        int relateID = 0;
        std::optional<int> modelID;
        std::optional<int> quality;
        std::vector<SkillRow> skillConf;
        std::vector<StarRow> starConf;
        std::vector<TupoRow> tupoConf;
        std::vector<int> skillId;     // the four passive skills
        std::vector<int> jihuostage;  // the stages that unlock them
    };
    struct GainRule {
        int fabaoId = 0;
        int gainway = 0;
        int value = 0;
        int winId = 0;
        std::string desc;
    };

    // ---- the treasure table ----
    static const Row* findFabaoById(int id);
    static const Row* rowAt(int position);
    static std::vector<const Row*> getFabaoByType(int type);
    static std::optional<int> getFabaoTypeById(int id);
    static std::optional<std::string> getNameById(int id);
    static std::optional<int> getRelateID(int id);
    // The skill rows of a treasure id, row 1 its combat skill; empty for an unknown id.
    static std::vector<SkillRow> getSkillConfig(int id);
    // The training rows and the breakthrough rows of a treasure id; none for an unknown id.
    static const std::vector<StarRow>* getStarConf(int id);
    static const std::vector<TupoRow>* getStageConf(int id);
    // The first training row of the id at (star, stage); none without one.
    static const StarRow* findStarRow(int id, int star, int stage);
    // A row's attribute values summed per type, in type order.
    static AttributeList attrSums(const StarRow& row);
    static std::optional<int> getModelId(int id);
    // The icon frame "ui/common_/fabao_icon/fabao_<n>.png": n the id of a
    // normal treasure, the relateID of any other.
    static std::optional<std::string> getPath(int id);
    // The condition text of the first gain rule of the id.
    static std::optional<std::string> getDescConf(int id);
    static std::optional<int> getGainConfById(int id);
    // The rule's value and window id.
    static std::optional<std::pair<int, int>> getGainItemValueById(int id);
    // The passive skills' unlock stages and ids of the row at a position.
    static std::optional<std::vector<int>> getJiHuoStage(int index);
    static std::optional<std::vector<int>> getSkillId(int index);
    // The quality of the row at position id.
    static std::optional<int> getQualityById(int id);

    // ---- the treasure skills ----
    // The skill-name picture of a treasure skill (its number as a name).
    static std::optional<std::string> getFabaoSkillPath(int skillId);
    static std::optional<std::string> getSkillNuqiDescById(int skillId);
    // The main text and the gain text of the skill description table.
    static std::pair<std::string, std::string> getSkillMainDescById(int skillId);
    static std::optional<std::string> getSkillSubDescById(int skillId, int level);
    static std::optional<std::string> getSkillName(int skillId);
    // The anger cost: the value of the first cast condition 30 of level 1, else 30.
    static int getSkillNuqiValue(int skillId);

    // The display effect id of a quality.
    static int getShowEffectId(int quality) { return kShowEffectBase + quality - 1; }

    // Forgets the tables so that the next call reads the files again.
    static void reload();
};
