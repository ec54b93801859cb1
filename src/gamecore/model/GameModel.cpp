/*
 * Keeps a running clock from occasional server syncs: setServerTime stores the value and restarts
 * the timer, and tick adds the elapsed time until the next sync. Syncs and leaving the game are
 * passed on through the GameFlow port, and skipped when none is installed.
 */
#include "gamecore/model/GameModel.h"

#include "common/helpers/EngineHelper.h"
#include "engine/render/SpriteFrame.h"
#include "gamecore/model/GameFlow.h"

GameModel& GameModel::instance() {
    static GameModel model;
    return model;
}

void GameModel::setServerTime(double time) {
    // Zero means no sync yet, so later syncs leave the first stamp alone.
    if (session_.firstTimeStamp == 0.0) session_.firstTimeStamp = time;
    session_.timeStamp = time;
    // Starting again replaces the schedule: the tick phase restarts at every
    // sync. The timer is a member, so it stops when the model goes.
    clockTimer_.start(kClockInterval, [this](float dt) { tick(dt); });
    kept_.dateTable = Utils::format_time_to_info(time);
    if (auto* flow = GameFlow::port.get()) flow->serverTimeSynced(time);
}

void GameModel::tick(float dt) {
    session_.timeStamp += dt;
    session_.releaseCounter += dt;
    if (session_.releaseCounter >= kReleaseInterval) {
        session_.releaseCounter = 0.0;
        const auto platform = engineHelper::getTargetPlatform();
        if (platform == TargetPlatform::iPhone || platform == TargetPlatform::iPad) {
            engine::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
        }
    }
}

void GameModel::fini() {
    clockTimer_.stop();
    session_ = Session{};
    // Called last, so the flow already sees a stopped clock and a cleared session.
    if (auto* flow = GameFlow::port.get()) flow->gameLeft();
}

void GameModel::reset() {
    fini();
    kept_ = Kept{};
}

void GameModel::onPlayerCreateFinish() {
    if (auto* flow = GameFlow::port.get()) flow->heroCreated();
}
