// The sect tables the client reads, from a small table of ours
// (res/data/config/guild/GuildConfig.json):
//   "fyysPersonalAward": the sealed-beast activity's personal score award
//                        grades, in grade order (grade 1 first), each
//                        {"jifen": score needed, "Awards": [award records]}
// A missing or malformed file answers no table (logged once per read).
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/utils/AwardRecord.h"

class GuildConfig {
public:
    GuildConfig() = delete;

    static constexpr const char* kFile = "res/data/config/guild/GuildConfig.json";

    struct FyysAwardGrade {
        std::int64_t jifen = 0;
        std::vector<AwardRecord> Awards;
    };
    using FyysAwards = std::vector<FyysAwardGrade>;

    // The grades, or nothing without the table.
    static const std::optional<FyysAwards>& getFyysPersonalAward();

    // Replaces the table (none = absent) until the next reload; for tools and tests.
    static void setFyysPersonalAward(std::optional<FyysAwards> table);
    // Forgets the table so that the next call reads the file again.
    static void reload();
};
