// The hero's control lock: whether the player may steer the hero, the
// automatic release of a lock whose operation never ends, and the
// stop-control flag its held buffs set. Owned by the hero
// (PlayerAvatar::control()), whose getCanControl/setCanControl and buff
// operations use it. Game thread only.
#pragma once

#include <map>
#include <memory>

#include "common/helpers/Callback.h"

struct BuffRecord;

class HeroControl {
public:
    // Seconds after the latest lock when control comes back by itself.
    static constexpr float kResumeControlSeconds = 10.0f;

    HeroControl();
    HeroControl(const HeroControl&) = delete;
    HeroControl& operator=(const HeroControl&) = delete;

    // The control flag is set and no stop-control buff holds the hero.
    bool canControl() const { return canControl_ && !stopControl_; }
    // Taking control (false) also (re)starts the release; giving it back
    // (true) cancels a pending release. After close() no release runs.
    void setCanControl(bool canControl);
    // A pending release runs at once (control back now); otherwise nothing.
    void releaseNow();
    bool isReleasePending() const { return release_ && !release_->isIdle(); }
    // The hero goes: no release runs any more.
    void close() { release_.reset(); }

    void setStopControl(bool stopped) { stopControl_ = stopped; }
    bool isStopControl() const { return stopControl_; }
    // A buff taken: its level may stop the hero.
    void buffTaken(int buffId, int level);
    // The held buffs changed: the flag is set while one of them is at a
    // stop-control level.
    void buffsChanged(const std::map<int, BuffRecord>& held);

private:
    bool canControl_ = true;
    bool stopControl_ = false;
    // The automatic release; gone after close().
    std::unique_ptr<Callback> release_;
};
