/*
 * Passes a valid frame rate to the engine's director at once, while the statistics switch is
 * merely stored here for isDisplayStats to answer.
 */
#include "config/GameConfig.h"

#include <cmath>

#include "common/Log.h"
#include "engine/scene/Director.h"

namespace {
bool g_displayStats = CC_DISPLAY_FPS;
}

void GameConfig::setAnimationInterval(double fps) {
    // NaN and infinity are refused as well as zero, which would make the interval infinite.
    if (!(std::isfinite(fps) && fps > 0.0)) {
        Log::logError("GameConfig:setAnimationInterval: not a frame rate:", fps);
        return;
    }
    engine::Director::instance().setAnimationInterval(1.0 / fps);
    Log::print("===>>> GameConfig:setAnimationInterval 设置帧率", fps);
}

void GameConfig::setDisplayStats(bool show) {
    g_displayStats = show;
}

bool GameConfig::isDisplayStats() {
    return g_displayStats;
}
