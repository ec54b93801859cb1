// The monster AI table ("res/data/config/ai/AiConfig.json"): row id -> how a
// monster of that AI kind watches, chases, returns home and casts. The units
// of the distances, times and rates are the table's own; the client keeps
// them as written. Read once on first use; a missing or unreadable file is
// logged and reads as an empty table, a row with a missing or mistyped field
// is logged and left out.
// Game thread only.
#pragma once

#include <map>
#include <optional>
#include <vector>

struct AiConfigRow {
    struct Skill {
        int id = 0;
        int level = 0;
        std::optional<int> delay;
        bool operator==(const Skill&) const = default;
    };

    int id = 0;
    int aiType = 0;
    int checkenemyInterval = 0;
    int leftHomeMaxDistance = 0;
    bool neverReturn = false;
    int patrolRadius = 0;
    bool priorityDist = false;
    bool priorityHP = false;
    int pursuitDistance = 0;
    int returnHomeRenewRate = 0;
    std::vector<Skill> skills;
    int stopMinTime = 0;
    int stopMaxTime = 0;
    int watchDistance = 0;
    bool operator==(const AiConfigRow&) const = default;
};

class AiConfig {
public:
    AiConfig() = delete;

    static constexpr const char* kFile = "res/data/config/ai/AiConfig.json";

    // Every row by id.
    static const std::map<int, AiConfigRow>& rows();
    // The row of the id, or none (logged); valid until reload().
    static const AiConfigRow* getRow(int id);

    // Forgets the table.
    static void reload();
};
