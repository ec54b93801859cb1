// The transformation tables (res/data/config/shenbian/):
// - shenbianconf.json: a list of rows, one per transformation, the id equal to its position:
//   {"id", "modeId", "skillId", "desc", "huashenconf": [{"star", "item": {"ids": [...], "count"},
//    "attrs": [{"type", "value"}], "skillList": [{"skillId", "level", "isBeiDong"}]}, ...]}
//   entry k of `huashenconf` describes star k (the attributes held at that star, not the step);
// - huanzhuangconf.json: row k the same transformation's six equipment positions:
//   {"id", "desc", "posconf": [6 x {"equipId", "huanzhuangstarconf": [{"item", "attrs"}, ...]}]}.
// Rows are found by scanning for their id; an id without a row answers nothing (logged once).
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/AttributeType.h"

class ShenBianConfig {
public:
    ShenBianConfig() = delete;

    static constexpr const char* kShenBianFile = "res/data/config/shenbian/shenbianconf.json";
    static constexpr const char* kHuanZhuangFile = "res/data/config/shenbian/huanzhuangconf.json";
    static constexpr int kPositions = 6;

    struct SkillEntry {
        int skillId = 0;
        int level = 0;
        // A passive skill: never cast, never on the HUD.
        bool isBeiDong = false;
    };
    // A star entry: the material to reach the star (only its first id counts) and what the star holds.
    struct StarEntry {
        int itemId = 0;
        int count = 0;
        AttributeList attrs;
        std::vector<SkillEntry> skillList;
    };
    struct Row {
        int id = 0;
        std::optional<int> modeId;
        std::optional<int> skillId;
        std::string desc;
        // Index 0 is star 1.
        std::vector<StarEntry> huashenconf;
    };
    struct Position {
        int equipId = 0;
        std::vector<StarEntry> huanzhuangstarconf;
    };
    struct EquipRow {
        int id = 0;
        std::string desc;
        std::vector<Position> posconf;
    };

    static const std::vector<Row>& getShenBianConf();
    static const std::vector<EquipRow>& getHuanZhuangConf();
    static const Row* getShenBianConfByTransId(int id);
    static const EquipRow* getEquipConfByTransId(int id);
    // Star s's entry of a star table (1-based), nothing outside it.
    static const StarEntry* starEntry(const std::vector<StarEntry>& table, int star);

    // The body model of the transformation, or nothing.
    static std::optional<int> getModelIDByTransId(int id);
    // The main skill of the transformation, or nothing.
    static std::optional<int> getSkillIdByTransId(int id);
    // The skills at the star the hero holds in it (1 when the hero holds none); empty for a missing row or star.
    static std::vector<SkillEntry> getSkill(int id);

    // Forgets the tables so that the next call reads the files again.
    static void reload();
};
