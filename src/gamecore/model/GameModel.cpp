#include "gamecore/model/GameModel.h"

#include "common/helpers/EngineHelper.h"
#include "engine/render/SpriteFrame.h"
#include "gamecore/model/GameFlow.h"

GameModel& GameModel::instance() {
    static GameModel model;
    return model;
}

void GameModel::setServerTime(double time) {
    if (firstTimeStamp_ == 0.0) firstTimeStamp_ = time;
    timeStamp_ = time;
    // Starting again replaces the schedule: the tick phase restarts at every
    // sync. The timer is a member, so it stops when the model goes.
    clockTimer_.start(kClockInterval, [this](float dt) { tick(dt); });
    dateTable_ = Utils::format_time_to_info(time);
    if (auto* flow = GameFlow::port.get()) flow->serverTimeSynced(time);
}

void GameModel::tick(float dt) {
    timeStamp_ += dt;
    releaseCounter_ += dt;
    if (releaseCounter_ >= kReleaseInterval) {
        releaseCounter_ = 0.0;
        const auto platform = engineHelper::getTargetPlatform();
        if (platform == TargetPlatform::iPhone || platform == TargetPlatform::iPad) {
            engine::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
        }
    }
}

void GameModel::fini() {
    clockTimer_.stop();
    firstEnterGame_ = false;
    timeStamp_ = 0.0;
    firstTimeStamp_ = 0.0;
    releaseCounter_ = 0.0;
    if (auto* flow = GameFlow::port.get()) flow->gameLeft();
}

void GameModel::resetForTests() {
    fini();
    dateTable_.reset();
    serverOpenDay_ = 0;
    firstLoadSceneFinish_ = false;
}

void GameModel::onPlayerCreateFinish() {
    if (auto* flow = GameFlow::port.get()) flow->heroCreated();
}
