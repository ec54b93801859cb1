// The two twin tables: the soul blade's (res/data/config/hunrenlingdun/knifeconf.json)
// and the spirit shield's (aegisconf.json), of one form:
//   {"step": [{"name", "attrs": [{"type", "value"}], "star": [7 x {"attrs", "progress", "progressCount"}],
//              "needCount", "lingdanCount", "skill": [{"skillId", "level"}]}, ...],
//    "activeItem": [{"id", "count"}], "progressItemId", "stepItemId", "lingdanId", "lingdanAttr": [...]}
// Row r of `step` describes real grade r (1-based); entry s+1 of its `star` list the twin at s stars.
// A missing or malformed file reads as an empty table (logged). Game thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/AttributeType.h"

class HunRenLingDunConfig {
public:
    HunRenLingDunConfig() = delete;

    // The twin kinds, as the tips windows and the window's tabs number them.
    static constexpr int kHunRen = 1;
    static constexpr int kLingDun = 2;

    struct SkillEntry {
        int skillId = 0;
        int level = 0;
    };
    struct StarEntry {
        AttributeList attrs;
        int progress = 0;
        int progressCount = 0;
    };
    struct StepRow {
        std::string name;
        AttributeList attrs;
        std::vector<StarEntry> star;
        int needCount = 0;
        int lingdanCount = 0;
        // Only the first entry of the row's list counts.
        std::optional<SkillEntry> skill;
    };
    struct Table {
        std::vector<StepRow> step;
        int activeItemId = 0;
        int activeItemCount = 0;
        int progressItemId = 0;
        int stepItemId = 0;
        int lingdanId = 0;
        AttributeList lingdanAttr;
    };

    static constexpr const char* kKnifeFile = "res/data/config/hunrenlingdun/knifeconf.json";
    static constexpr const char* kAegisFile = "res/data/config/hunrenlingdun/aegisconf.json";

    // The table of twin kind 1 (soul blade) or 2 (spirit shield); any other kind reads the soul blade's.
    static const Table& table(int kind);
    // Row r (1-based), nothing outside 1..N.
    static const StepRow* row(int kind, int realGrade);

    // Forgets both tables so that the next call reads the files again.
    static void reload();
};
