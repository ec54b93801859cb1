// The rebirth table. For now it holds what the feature preview reads, from a
// small table of ours (the rebirth feature completes it),
// res/data/config/zhuansheng/zhuanshengconf.json, a list of rows each with
// `attrs` ([{type, value}]) and `titleId` (a title effect number).
// Game thread only.
#pragma once

#include <optional>

#include "gamecore/config/AttributeType.h"

class zhuanshengconf {
public:
    zhuanshengconf() = delete;
    static constexpr const char* kFile = "res/data/config/zhuansheng/zhuanshengconf.json";

    struct Row {
        AttributeList attrs;
        int titleId = 0;
    };
    // The first row; nothing (logged by the reader) without one.
    static const std::optional<Row>& firstRow();
    static void reload();
};
