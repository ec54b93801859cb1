// The divine web's seven tables, one per growth line, looked up by the
// line's feature id: the line's own stage from which it is in the web, the
// star-up and breakthrough items, and the stage rows with their nine stars.
// A feature id without a table answers nothing throughout.
// Game thread only.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "config/AttributeType.h"

class ShenLuoConfig {
public:
    struct Star {
        int star = 0;
        AttributeList attrs;
        int processCount = 0;
        int processMax = 0;
    };
    struct Stage {
        int step = 0;
        int stepCount = 0;
        std::vector<Star> starconf;
    };
    struct Line {
        int needStep = 0;
        int processId = 0;
        int stepItemId = 0;
        std::vector<Stage> stepconf;
    };
    // Line index 1..7: its feature id, tab label, default look and table file.
    struct LineInfo {
        int sysId;
        const char* label;
        int defaultLook;
        const char* file;
    };
    static const std::array<LineInfo, 7>& lines();
    static std::optional<int> lineIndexOf(int sysId);

    ShenLuoConfig() = delete;
    static const Line* line(int sysId);
    static std::optional<int> getShenLuoNeedStep(int sysId);
    static std::optional<int> getShenLuoProcessId(int sysId);
    static std::optional<int> getShenLuoStepItemId(int sysId);
    static std::optional<Stage> getShenLuoStapeConfByStage(int stage, int sysId);
    static std::optional<Star> getShenLuoStarConfByStageAndStar(int stage, int star, int sysId);
    // The line's last stage: its own row count minus one.
    static int lastStage(int sysId);
};
