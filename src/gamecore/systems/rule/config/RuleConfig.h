// The help tables: for each of the three lists (feature rules, activity
// rules, dungeon rules) a key maps to a list of titles and a parallel list of
// texts in the colour-run markup ("{c=rrggbb}"). Item i of a key is title i
// over text i. Read once from res/data/config/rule/ruleData.json.
// Game thread only.
#pragma once

#include <string>
#include <vector>

namespace RuleConfig {

enum class Kind { System, Activity, Fuben };

struct Rules {
    std::vector<std::string> titles;
    std::vector<std::string> texts;
};

inline constexpr const char* kFile = "res/data/config/rule/ruleData.json";

// The rules of the key; empty lists for a key without a row.
const Rules& rules(Kind kind, int key);

// Forgets the table: the next use reads the file again.
void reload();

}  // namespace RuleConfig
