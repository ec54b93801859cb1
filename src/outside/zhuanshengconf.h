// The rebirth table, a small table of ours,
// res/data/config/zhuansheng/zhuanshengconf.json: a list of stages, each with
// `zsLv` (the rebirth level), `title` (the stage's name), `passiveSkill`
// ([{skillId}], the passives the stage brings), `attrs` ([{type, value}]) and
// `titleId` (a title effect number). Read on first use.
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/AttributeType.h"

class zhuanshengconf {
public:
    zhuanshengconf() = delete;
    static constexpr const char* kFile = "res/data/config/zhuansheng/zhuanshengconf.json";

    struct PassiveSkill {
        int skillId = 0;
    };
    struct Row {
        int zsLv = 0;
        std::string title;
        std::vector<PassiveSkill> passiveSkill;
        AttributeList attrs;
        int titleId = 0;
    };
    // The first row; nothing (logged by the reader) without one.
    static const std::optional<Row>& firstRow();
    // Every row in the table's order (rows that are not objects are left out).
    static const std::vector<Row>& rows();
    // The row of a rebirth level, or none.
    static const Row* byLevel(int zsLv);
    static void reload();
};
