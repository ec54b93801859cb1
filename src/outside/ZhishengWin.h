// The direct-rise pill windows lie outside the client: ZhishengTipWin, the
// prompt to use a pill the hero holds, and ZhishengWin, the offer of a pill
// the hero lacks. Each takes the feature id, the model id, the stage, the pill
// item id and the line number. These stand-ins keep what they were opened
// with, oldest first, in place of showing it.
// Game thread only.
// stand-in: outside
#pragma once

#include <vector>

struct ZhishengOpen {
    int sysID = 0;
    int modelId = 0;
    int curStage = 0;
    int itemId = 0;
    int line = 0;
    bool operator==(const ZhishengOpen&) const = default;
};

class ZhishengTipWin {
public:
    ZhishengTipWin() = delete;
    static void open(int sysID, int modelId, int curStage, int itemId, int line) {
        opened().push_back({sysID, modelId, curStage, itemId, line});
    }
    static std::vector<ZhishengOpen>& opened() {
        static std::vector<ZhishengOpen> list;
        return list;
    }
};

class ZhishengWin {
public:
    ZhishengWin() = delete;
    static void open(int sysID, int modelId, int curStage, int itemId, int line) {
        opened().push_back({sysID, modelId, curStage, itemId, line});
    }
    static std::vector<ZhishengOpen>& opened() {
        static std::vector<ZhishengOpen> list;
        return list;
    }
};
