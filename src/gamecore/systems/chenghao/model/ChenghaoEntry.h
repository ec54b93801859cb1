// One owned title as the server reports it.
#pragma once

#include <cstdint>

struct ChenghaoEntry {
    int id = 0;
    std::int32_t leftTime = 0;  // seconds left of a time-limited title; 0 or less: no countdown
    int state = 0;              // 0 gained, not activated; 1 activated
    bool operator==(const ChenghaoEntry&) const = default;
};
