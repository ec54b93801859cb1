// The direct-rise offer table of the advancement lines: per line (1 to 7)
// the server-open day on which the direct-rise pill is offered to a hero who
// has none. For now it holds what the feature reveal reads, from a small
// table of ours, res/data/config/upstep/zhishengtipcond.json: line number ->
// {"day": n}; the advancement feature completes it.
// Game thread only.
// stand-in: outside
#pragma once

#include <optional>

class zhishengtipcond {
public:
    zhishengtipcond() = delete;
    static constexpr const char* kFile = "res/data/config/upstep/zhishengtipcond.json";

    // The day of the line; nothing without a row (logged once by the reader).
    static std::optional<int> openDay(int line);
    static void reload();
};
