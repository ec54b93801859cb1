// The HP bar over an actor's head. It is allowed once the actor's creation
// has finished; a wanted bar is made at once, or 3 s later for the actors
// another hero above the level threshold sees outside dungeons, so that a
// crowded map does not build all its bars in one frame. Owned by its actor
// (Actor::hpBarPart()); the pending creation holds the actor weakly and ends
// with destroy(). Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "common/helpers/Callback.h"

class Actor;
class HPBar;

class ActorHpBar {
public:
    static constexpr float kWidth = 84.0f;
    static constexpr float kHeight = 8.0f;
    // Delay of a wanted bar when the hero is above the level threshold.
    static constexpr float kDelaySeconds = 3.0f;

    explicit ActorHpBar(Actor& actor) : actor_(actor) {}
    ActorHpBar(const ActorHpBar&) = delete;
    ActorHpBar& operator=(const ActorHpBar&) = delete;

    // The level threshold above which other actors' bars come late: the
    // entity-size table's hpBarDelayShowLevel (MonsterConfig), 50 without one.
    static int delayShowLevel();

    // From the creation finish on, the bar may show.
    void allow() { allowed_ = true; }
    // Shows, hides or schedules the bar (nothing before allow()).
    void setVisible(bool visible);
    // The end of a delayed creation: the bar with the actor's hit points.
    void create();
    const std::shared_ptr<HPBar>& bar() const { return bar_; }
    bool isCreatePending() const { return !createTimer_.isIdle(); }
    void cancelPending() { createTimer_.cancel(); }
    // Animated to (hp, maxHp) with both given, else set to the actor's own.
    void update(std::optional<std::int64_t> hp, std::optional<std::int64_t> maxHp);
    // A revived actor's bar starts full again at its hit points.
    void reset(std::int64_t hp, std::int64_t maxHp);
    void destroy();

private:
    Actor& actor_;
    bool allowed_ = false;
    std::shared_ptr<HPBar> bar_;
    std::optional<bool> visible_;
    Callback createTimer_;
};
