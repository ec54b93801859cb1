/*
 * Fills in the settings that turn the shared exchange shop into its server-merge instance; table()
 * is static because the constructor needs its result before the base class exists.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/hefuAcivity/model/ChaoZhiHuanGouModel.h"

#include "gamecore/systems/hefuAcivity/model/HeFuActivityModel.h"

ChaoZhiHuanGouInstance ChaoZhiHuanGouModel::table() {
    ChaoZhiHuanGouInstance t;
    t.modelName = "ChaoZhiHuanGouModel";
    t.pageClass = "ChaoZhiHuanGouLayer";
    t.sys = 149;
    t.windows = {HeFuActivityModel::kWindowName, winnames::wonderfulActivity};
    t.countdown = [](const std::shared_ptr<engine::Text>& label, int curIndex) {
        HeFuActivityModel::instance().showLeftTime(label, curIndex);
    };
    t.confirmBuy = true;
    return t;
}
