// The camp rank and top-player entries as the camp replies carry them.
#pragma once

#include <cstdint>
#include <string>

// One row of the camp rank list (26, 134).
struct CampRankEntry {
    std::int32_t rank = 0;
    std::int32_t playerId = 0;
    std::string playerName;
    std::uint32_t score = 0;
    // The post row (the wire's post number + 1).
    int post = 1;
};

// One top player of a camp (26, 135).
struct CampTopEntry {
    std::string playerName;
    int sex = 0;
    std::int32_t score = 0;
    std::int32_t waiguan = 0;
    std::int32_t shenbing = 0;
};
