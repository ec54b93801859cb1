// The skill tables: skill records in shards of twenty ids
// (res/data/config/skill/SkillConfig<k>.json holds the ids 20k to 20k + 19),
// the kind of each skill (skillType.json), the female variants of the base
// skills, the effect file paths and the two event tables of the actions
// (res/data/config/action/actionEventConfig.json and passiveEventConfig.json).
//
// Every table is read on first use and kept; reload() forgets them. A file
// that is missing or broken is logged and reads as empty; a row that does not
// have the table's shape is logged and left out.
// Game thread only.
#pragma once

#include <array>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Types.h"
#include "gamecore/action/SkillEvent.h"


class Entity;

class SkillConfig {
public:
    SkillConfig() = delete;

    // ---- kinds ----

    static constexpr int SKILL_TYPE_NORMAL = 1;
    static constexpr int SKILL_TYPE_SKILL = 2;
    static constexpr int SKILL_TYPE_BISHA = 3;
    static constexpr int SKILL_TYPE_FABAO = 4;
    static constexpr int SKILL_TYPE_SHENBIAN = 5;

    // ---- records ----

    // How a hit of the skill shows on the hurt actor (one per result index).
    struct SpecialHurt {
        double delay = 0.0;  // milliseconds
        int effectID = 0;
        std::optional<int> onBody;
        std::optional<int> dir;
        int effectID2 = 0;
        std::optional<int> onBody2;
        std::optional<int> dir2;
    };
    // One action of a range: the caster's attack animation index and its
    // self effect (none when the row lacks them).
    struct RangeAction {
        std::optional<int> act;
        std::optional<int> effect;
    };
    // A result of a range: for an attribute-giving skill the attribute type
    // and its value.
    struct Result {
        double param1 = 0.0;
        double param2 = 0.0;
    };
    struct ActRange {
        std::vector<RangeAction> actions;
        std::vector<Result> results;
        // By result index from 1: element 0 serves result 1.
        std::vector<SpecialHurt> specialHurt;
    };
    // A cast condition of a level: kind 13 (distance to the target below the
    // value, pixels), 32 (distance to the target point below the value), 20
    // (value 1: an attackable target is needed); other kinds are not read here.
    struct SpellCond {
        int cond = 0;
        double value = 0.0;
    };
    // A condition for learning a level; kind 1 is the role level needed.
    struct TrainCond {
        int cond = 0;
        double value = 0.0;
    };
    struct SubLevel {
        double cooldownTime = 0.0;  // milliseconds
        // The effect of the level and how it is obtained (rich text).
        std::string desc;
        std::string getDesc;
        std::vector<TrainCond> trainConds;
        // The icon of this level, when it has one of its own.
        std::optional<int> iconID;
        std::vector<SpellCond> spellConds;
        // By range index from 1.
        std::vector<ActRange> actRange;
    };
    // A client self-move of the caster: type 1 is a dash along the facing.
    struct ClientSkillMove {
        int type = 0;
        double value = 0.0;  // pixels
        double time = 0.0;   // milliseconds
    };
    struct Record {
        int id = 0;
        std::string name;
        int iconID = 1;
        // By skill level from 1.
        std::vector<SubLevel> skillSubLevel;
        std::vector<ClientSkillMove> clientSkillMoveList;
        // The times (milliseconds) of the skill's move speeds; the first
        // fixes the duration of a server-placed self-move.
        std::vector<double> skillmoveSpeed;
        double skillMoveDist = 0.0;
        int skillMoveType = 0;
    };

    static constexpr const char* kShardFormat = "res/data/config/skill/SkillConfig{}.json";
    static constexpr const char* kTypeFile = "res/data/config/skill/skillType.json";
    static constexpr const char* kActionEventFile = "res/data/config/action/actionEventConfig.json";
    static constexpr const char* kPassiveEventFile = "res/data/config/action/passiveEventConfig.json";

    // The record of a skill id, or none (an id without a record, a missing shard).
    static const Record* loadSkillConfig(int skillId);
    // The level entry (level from 1) of a record, or none.
    static const SubLevel* getSubLevel(const Record* record, int level);
    // The kind of a skill id, or none.
    static std::optional<int> getSkillType(int skillId);
    // ---- the learned-skill records' lookups (the skill model's) ----
    // The normal-attack combo index 1 to 4 (1-4, 11-14 and 1001-1004), or none.
    static std::optional<int> getNormalAttackIndex(int skillId);
    // The skill-button slot index 1 to 5 (5-8 and 15-18 to 1-4, 22 to 5), or none.
    static std::optional<int> getSkillIndex(int skillId);
    // The cooldown of a level (from 1) in milliseconds; 0 when the skill has
    // no record or no such level.
    static double getSkillCDTime(int skillId, int level);
    // The female variant (1 to 8 -> 11 to 18) when the entity (the hero
    // when none is given) is a player of sex 1; none otherwise.
    static std::optional<int> isFemaleSkill(int skillId, const Entity* entity = nullptr);
    // Whether the skill's kind is the normal attack.
    static bool isNormalAttackSkillId(int skillId);
    // Skills whose start events must not show at the caster (207, 209, 211).
    static bool isNoSelfActionEvent(int skillId);
    // The first action of the first range of the level (from 1): animation
    // index and self effect. For a skill with a female variant and a female
    // caster (the hero when none is given) the variant's record answers; a
    // level or range the record lacks gives an empty action.
    static RangeAction getActions(const Record& record, int level = 1, const Entity* caster = nullptr);
    // The hit presentations of a level and range (both from 1), or none.
    static const std::vector<SpecialHurt>* getSpecialHurt(const Record& record, int level, int rangeIndex = 1);
    // "<effect id>_<direction>".
    static std::string getActionName(int effectId, int dir = 0);
    // The effect's layout animation file and its action name.
    static std::pair<std::string, std::string> getEffectCsbPath(int effectId, int dir = 0);
    // The sheet and image paths of an effect's textures
    // ("frame_res/effect/<id>/0.plist", "frame_res/effect/<id>/0.png").
    static std::pair<std::string, std::string> getEffectResPath(int effectId);

    // What the cast conditions of a level (from 1) ask: an approach to the
    // target within `distance` (a condition 13 or 32, whose value is the
    // distance), and an attackable target (condition 20 with value 1).
    // Without a distance condition the distance is 1 (logged). A level the
    // record lacks asks nothing.
    struct CastConds {
        bool needApproach = false;
        bool needTarget = false;
        double distance = 1.0;
    };
    static CastConds checkConds(const Record& record, int level = 1);
    // The results of range 1 of the level (from 1), or none.
    static const std::vector<Result>* getResultConfig(const Record& record, int level = 1);
    // Where a displacement skill lands the caster: none while the target is
    // nearer than `distance`; move type 2 the walkable point `distance` from
    // the caster toward the target, 3 the nearest walkable point `distance`
    // short of the target; any other type none. Scene coordinates.
    static std::optional<engine::Vec2> getSkillPos(const Entity& entity, const Entity& target, double distance,
                                                   int moveType);
    // The rebirth passives 701 to 706, in this order.
    static const std::vector<int>& getBeidongSkills();
    // The normal-attack icon of the hero's sex ("icon/skill/n_<sex + 1>.png"),
    // none without a hero.
    static std::optional<std::string> getNormaIconPath();
    // "icon/skill/<icon>.png" of the level's own icon (else the record's).
    static std::string get_skill_icon_by_Lv(int skillId, int level);
    // The main description of a skill (res/data/config/skill/skilldescribe.json,
    // {"<id>": {"describe": "..."}}); empty when it has none.
    static constexpr const char* kDescribeFile = "res/data/config/skill/skilldescribe.json";
    static std::string getSkillDescribe(int skillId);

    // ---- the HUD's skill buttons ----

    // The hero's normal attack and its four active skills by slot: {1, {5, 6,
    // 7, 8}} for a male hero, {11, {15, 16, 17, 18}} for any other sex and
    // without a hero.
    struct PlayerSkills {
        int normalAttack = 1;
        std::array<int, 4> slots{5, 6, 7, 8};
    };
    static PlayerSkills getSkillsByPlayer();
    // The hero levels at which slots 1 to 4 open, ascending
    // (res/data/config/skill/skillOpenConfig.json, {"openLevels": [l1, l2, l3, l4]});
    // a missing or malformed table opens every slot at level 1 (logged).
    static constexpr const char* kOpenFile = "res/data/config/skill/skillOpenConfig.json";
    static std::array<int, 4> getSkillOpenConfig();
    // "icon/skill/<iconID>.png" of the skill's record, icon id 1 without one.
    static std::string get_skill_icon(int skillId);
    // The icon id of a skill at a level: the level's own, else the record's;
    // none without a record.
    static std::optional<int> getSkillIconId(int skillId, int level);
    // The skill's self-move (distance, kind) when its distance is above 0.
    static std::optional<std::pair<double, int>> getSkillMoveArgs(const Record& record);
    // The record's client self-moves and move-speed times.
    static std::pair<const std::vector<ClientSkillMove>*, const std::vector<double>*> getSkillMoveConfig(
        const Record& record);

    // ---- event tables ----

    static const std::map<int, ActionEventEntry>& getActionEvent();
    // Skill id -> its passive start events.
    static const std::map<int, SkillEventList>& getPassiveEvent();

    // ---- the auto-use order ----

    enum class UseSequence { Male, Female };

    // Makes the default order of the player's sex current (the same ids
    // 5, 6, 7, 8 for both sexes); without a hero nothing changes.
    static void updateSkillUseSequence(const std::shared_ptr<Entity>& hero);
    static UseSequence currentUseSequence() { return sequence_; }
    // The current auto-use order (empty until a hero or the settings set it).
    static const std::vector<int>& getSkillUseSequence() { return useSequence_; }
    static void setSkillUseSequence(std::vector<int> sequence) { useSequence_ = std::move(sequence); }

    // Forgets every table read and the auto-use order: the next use reads the files again.
    static void reload();

private:
    static inline UseSequence sequence_ = UseSequence::Male;
    static inline std::vector<int> useSequence_;
};
