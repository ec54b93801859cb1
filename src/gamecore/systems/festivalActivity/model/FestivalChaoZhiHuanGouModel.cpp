/*
 * Fills in the shared exchange shop's settings for the festival: its page, windows, protocol
 * number and buying without confirmation.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/festivalActivity/model/FestivalChaoZhiHuanGouModel.h"

#include "gamecore/systems/festivalActivity/model/FestivalActivityModel.h"

ChaoZhiHuanGouInstance FestivalChaoZhiHuanGouModel::table() {
    ChaoZhiHuanGouInstance t;
    t.modelName = "FestivalChaoZhiHuanGouModel";
    t.pageClass = "FestivalChaoZhiHuanGouLayer";
    t.sys = 142;
    t.windows = {FestivalActivityModel::kWindowName, winnames::wonderfulActivity};
    t.flowerAfterWonderful = true;
    // curIndex is used as a container row id, and the countdown runs on the container's one timer,
    // replacing the one running there.
    t.countdown = [](const std::shared_ptr<engine::Text>& label, int curIndex) {
        FestivalActivityModel::instance().showLeftTime(label, curIndex);
    };
    t.confirmBuy = false;
    return t;
}
