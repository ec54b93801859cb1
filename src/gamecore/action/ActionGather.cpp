/*
 * Runs a collection as one request per round plus a progress bar, with a timer for the repeats.
 * The running step searches until it finds a collectable and then does nothing more; both ways out
 * go through finish(), which hides the bar and stops the timer.
 */
#include "gamecore/action/ActionGather.h"

#include "common/Log.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/EntityManager.h"
#include "outside/MountsModel.h"
#include "outside/OthersCC.h"
#include "outside/ProcessBar.h"

ActionGather::ActionGather(Args args) : args_(std::move(args)) {
    priority = ActionConfig::PRIORITY_NONE;
    can_break = true;
}

void ActionGather::_on_ready() {
    auto actor = liveEntity();
    if (!actor) return;
    const auto status = static_cast<unsigned>(actor->stats().getStatus().value_or(0));
    // A missing status reads as 0, so such an actor counts as not riding.
    if (ACTOR_STATE::has(status, ACTOR_STATE::esStateRide)) MountsModel::instance().ride_a_mount();
    ready_sucess();
}

void ActionGather::request(std::int64_t handle) {
    OthersCC::instance().req_collection(handle, args_.x, args_.y, args_.direction);
    ProcessBar::instance().show(args_.gatherTime);
}

void ActionGather::_on_doing() {
    auto actor = liveEntity();
    if (!actor || started_) return;
    const auto target = EntityManager::instance().find_nearest_target_by_type(actor.get(), EntityConfig::TYPE_COLLECTABLE);
    // started_ stays false here, so the next step searches again.
    if (!target) return;
    started_ = true;
    const std::int64_t handle = target->getHandle();
    request(handle);
    if (args_.gatherCount > 1) {
        // Repeats keep the first handle without a new search. A gather time of 3 s repeats every 4
        // s.
        repeat_.start(args_.gatherTime + kRepeatPause, [this, handle](float) { request(handle); });
    }
}

void ActionGather::finish() {
    ProcessBar::instance().hide();
    repeat_.stop();
}

void ActionGather::_on_end() {
    finish();
    Log::logInfo("结束采集=-===========================================", args_.target_name);
}

void ActionGather::_on_fail() {
    // Handle 0 asks the server to end the collection.
    OthersCC::instance().req_collection(0);
    finish();
}
