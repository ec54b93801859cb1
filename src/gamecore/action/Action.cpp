#include "gamecore/action/Action.h"

#include "gamecore/entity/Actor.h"

Action::Action(std::string name, int priority, bool canBreak)
    : name_(std::move(name)), priority_(priority), canBreak_(canBreak) {}

void Action::start(const std::shared_ptr<Actor>& owner) {
    if (started_) return;
    started_ = true;
    owner_ = owner;
    if (!owner) {
        end(true);
        return;
    }
    // The action may end itself (or the actor may go) inside its start.
    auto keep = shared_from_this();
    onStart(*owner);
}

void Action::update(float dt) {
    if (!started_ || ended_) return;
    auto actor = owner_.lock();
    if (!actor) {
        ended_ = true;
        failed_ = true;
        return;
    }
    auto keep = shared_from_this();
    elapsed_ += dt;
    onUpdate(*actor, dt);
}

void Action::stop_action() {
    if (!started_ || ended_) return;
    end(false);
}

void Action::finish() {
    if (!ended_) end(false);
}

void Action::fail() {
    if (!ended_) end(true);
}

void Action::end(bool failed) {
    ended_ = true;
    failed_ = failed;
    if (auto actor = owner_.lock()) onEnd(*actor);
}

void TimedAction::onUpdate(Actor&, float) {
    if (elapsed() + 1e-6f >= duration_) finish();
}
