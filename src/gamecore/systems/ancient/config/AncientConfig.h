// The accessor over the ancient artifact tables under res/data/config/artifacts:
// - ArtifactsConf: the artifacts (a list whose position is the artifact id;
//   its order is the tab order and the order of the artifact requests);
// - ArtifactsStoneConf: the soul-stone kinds, found by id (a list of rows
//   with "id", or an object keyed by id);
// - ShenxuConf: the two divine artifacts with their star tables and pills,
//   and the combined skill both unlock together.
//
// Each table is read once, on first use; a missing or malformed file is
// logged and reads as empty, a malformed row is logged and left out. The
// accessor keeps no state of its own beyond the tables. The divine
// artifacts' star counts come from a reader the artifact model installs, so
// that the accessor needs nothing of the model.
// Game thread only.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/AttributeType.h"

class AncientConfig {
public:
    AncientConfig() = delete;

    static constexpr const char* kArtifactsFile = "res/data/config/artifacts/ArtifactsConf.json";
    static constexpr const char* kStoneFile = "res/data/config/artifacts/ArtifactsStoneConf.json";
    static constexpr const char* kShenxuFile = "res/data/config/artifacts/ShenxuConf.json";
    static constexpr const char* ICON_PATH = "icon/artifacts/";

    // ---- artifacts ----
    struct Cond {
        int type = 0;  // 1 an ascension level, 2 a role level
        int value = 0;
    };
    struct ArtifactSkill {
        int artifactLevel = 0;
        int skillId = 0;
        int skillLevel = 0;
    };
    struct ArtifactRow {
        int id = 0;  // 1, 2, ...: the artifact key of system 140 (16 bits on the wire)
        std::string name;
        int iconId = 0;
        int modelID = 0;
        int effectID = 0;
        std::vector<Cond> activeCond;
        AttributeList attrs;
        std::vector<ArtifactSkill> SkillConf;  // at most five rows
    };

    // ---- soul stones ----
    struct StoneLevel {
        int level = 0;
        int needExp = 0;  // the total experience at which the level is reached
        AttributeList attrs;
    };
    struct StoneRow {
        int id = 0;
        std::string name;
        int artifactId = 0;  // 0: a common stone that fits every artifact
        int pos = 0;         // its hole, counted from 0
        std::string posName;
        int quality = 0;  // counted from 0
        std::string qualityName;
        std::string colorName;
        int iconId = 1;
        std::string desc;
        std::string getPath;
        int uptakeExp = 0;
        std::string canNotInlay = "0";  // "0": may be inlaid
        std::vector<StoneLevel> levels;  // levels 1 to n in order
    };

    // ---- divine artifacts ----
    struct StarRow {
        int star = 0;
        int stage = 0;
        AttributeList attrs;
        int needItemId = 0;  // 0: no material named
        int needItemCnt = 0;
    };
    struct ShenqiRow {
        int id = 0;
        std::string name;
        int modelId = 0;
        double modelScale = 1.0;
        double modelX = 0;
        double modelY = 0;
        int lingdanItemid = 0;
        AttributeList lingdanAdd;
        int xiandanItemid = 0;
        double xiandanProp = 0;  // ten-thousandths per immortal pill
        std::vector<StarRow> StarConf;  // the row of star s at position s + 1
    };
    struct ComboSkill {
        std::array<int, 4> conds{};  // artifact 1, its star, artifact 2, its star
        int skillId = 0;
        int skillLevel = 0;
    };

    // ---- artifacts ----
    static const std::vector<ArtifactRow>& getArtifactsConf();
    static const ArtifactRow* getArtifactById(int id);
    // An empty list, "" or 0 for an id without a row.
    static const std::vector<ArtifactSkill>& getArtifactsSkillById(int id);
    static int getArtifactsIconById(int id);
    static std::string getArtifactsNameById(int id);
    static const std::vector<Cond>& getArtifactsActiveCondById(int id);

    // ---- soul stones ----
    // A new map stone id -> row on every call.
    static std::map<int, StoneRow> getArtifactsStoneConf();
    // The first stone of that artifact id and hole (from 0), or nothing.
    static const StoneRow* getStoneByArtifactId(int artifactsId, int pos);
    static const StoneRow* getStoneById(int id);
    // The single fields; "" or 0 for an id without a row ("" for CanNotInlay,
    // which then never reads as "0").
    static std::string getStoneName(int id);
    static std::string getStonePosName(int id);
    static int getStonePos(int id);
    static std::string getStoneQualityName(int id);
    static std::string getStoneDesc(int id);
    static std::string getStonePath(int id);
    static int getArtifactId(int id);
    static std::string getCanNotInlay(int id);
    // The quality index, the table's quality + 1 (1 to 5).
    static int getStoneQuality(int id);
    static const std::vector<StoneLevel>& getStoneInfo(int id);
    static const StoneLevel* getStoneLevelInfo(int id, int lv);
    // "icon/artifacts/<iconId>.png"; "icon/artifacts/1.png" for an id without a row.
    static std::string getIconById(int id);
    // The tip's quality colour 0xRRGGBB of a quality index; white outside 1 to 5.
    static int getColorByQuality(int quality);

    // ---- divine artifacts ----
    static const std::vector<ShenqiRow>& getSXShenqiConf();
    static const ShenqiRow* getSXShenqiConfById(int id);
    static std::string getSXShenqiName(int id);
    static const StarRow* getSXShenQIStarConf(int id, int star);
    // The star of the last row of the stage; 0 for stage 0 or no such row.
    static int getShenQIStageMaxStarNum(int id, int stage);
    // The stage and the star shown for a star count (stage 1, star 0 for a
    // count no row holds).
    static std::pair<int, int> getSXShenQiShowStarNum(int id, int star);
    static AttributeList getSXShenQiAttrs(int id, int star);
    static const AttributeList* getLingDanAttrs(int id);
    static const std::vector<ComboSkill>& getSXSkillConf();
    // The combined-skill row in force (the last whose two conditions hold)
    // and true; else row 1 and false; nothing without rows.
    static std::pair<const ComboSkill*, bool> getSXNowSkillConf();
    static const ComboSkill* getSXSkillConfById(int skillId);

    // The star count of a divine artifact, as the artifact model knows it
    // (0 until a reader is installed).
    using StarReader = std::function<int(int shenQiId)>;
    static void setStarReader(StarReader reader);

    // Forgets the tables, so that the next use reads them again.
    static void reload();
};
