// The sword sheath's tables: the stage table (one row per level, levels
// grouped into displayed stages, each stage's first row a cultivation level),
// the blessing table beside it and the look table (loaded, not read). A level
// without a row falls back as each operation says.
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/AttributeType.h"

class JianqiaoConfig {
public:
    static constexpr const char* kStageFile = "res/data/config/jianqiao/jianqiaoStageConf.json";
    static constexpr const char* kBlessFile = "res/data/config/jianqiao/jianqiaoBlessConf.json";
    static constexpr const char* kLookFile = "res/data/config/jianqiao/JianQiaoHuanHuaConf.json";
    // The order of the sheath's attribute lines.
    static const std::vector<int>& attrOrder();

    struct Row {
        int stateLv = 1;
        bool isJinjieState = false;
        int modelId = 1000;
        float modelX = 0, modelY = 0, modelScal = 100;
        std::string name;
        std::vector<int> itemIds;
        int itemCount = 0;
        int moneyType = 0, moneyCount = 0;
        AttributeList attrs;
        int LingDanUseTimeLimit = 0;
        int XianDanUseTimeLimit = 0;
        int needBless = 0;
    };

    JianqiaoConfig() = delete;
    static const Row* row(int lv);

    static int getModelIdByLv(int lv);
    struct Position {
        float x = 0, y = 0, scale = 100;
    };
    static Position getPositionByModelId(int modelId);
    static int changeToshowLv(int lv);
    static bool getJinjieStateByLv(int lv);
    static std::vector<int> getShowModelsByLv(int lv);
    static int getStateUpMaxLv();
    static std::pair<std::vector<int>, int> getStateUpNeed(int lv);
    static int getStateNeedBless(int lv);
    static AttributeList getBlessAddAtt(int lv);
    static AttributeList getNextStateAddAtt(int lv);
    // `stage` is a displayed stage.
    static std::string getShowNameByLv(int stage);
    static std::pair<int, int> getNeedMoney(int lv);
    static const AttributeList& getLingDanBaseProp();
    static double getXianDanBaseAttr();
    static int getLingDanItemId();
    static int getXiandanItemId();
    // 0 for a level without a row (the server reports levels of the table).
    static int getLingDanUseTimeLimit(int lv);
    static int getXianDanUseTimeLimit(int lv);
    static int getLingDanUseOpenLv();
    static int getXianDanUseOpenLv();
    static std::optional<AttributeList> getLvAttrs(int lv);
    // The look table's row count (it is loaded, and nothing reads it).
    static std::size_t lookCount();

    // Forgets the tables: the next lookup reads them again.
    static void reload();
};
