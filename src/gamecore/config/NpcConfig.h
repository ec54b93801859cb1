// The NPC table ("res/data/config/npc/NpcConfig.json"): NPC id -> the model
// id (`modelID`), the name shown (`npcName`), what it says when it has no
// quest (`sayWords`) and the button of its talk window (`needBtn`, the
// settings `btnConf`, each kept as its JSON text). Read once on first use. An
// id without a row is logged once and answered with nothing.
//
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct NpcRow {
    int id = 0;
    int modelID = 0;
    std::string npcName;
    std::string sayWords;
    bool needBtn = false;
    std::vector<std::string> btnConf;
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
