// The NPC table ("res/data/config/npc/NpcConfig.json"): NPC id -> the model
// id (`modelID`) and the name shown (`npcName`). Read once on first use. An
// id without a row is logged once and answered with nothing.
//
// Game thread only.
#pragma once

#include <optional>
#include <string>

struct NpcRow {
    int id = 0;
    int modelID = 0;
    std::string npcName;
};

class NpcConfig {
public:
    NpcConfig() = delete;

    static constexpr const char* kFile = "res/data/config/npc/NpcConfig.json";

    // The row of the id; the pointer stays valid until reload().
    static const NpcRow* getNpcById(int npcId);

    // Forgets the table (and which misses were logged).
    static void reload();
};
