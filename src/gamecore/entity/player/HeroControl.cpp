/*
 * Keeps two independent flags: the lock, which a timer gives back, and the stop set by buffs. The
 * timer's release leaves a buff's stop in place.
 */
#include "gamecore/entity/player/HeroControl.h"

#include <algorithm>

#include "gamecore/config/BuffConfig.h"
#include "gamecore/entity/ActorTypes.h"

HeroControl::HeroControl() : release_(std::make_unique<Callback>()) {}

void HeroControl::setCanControl(bool canControl) {
    canControl_ = canControl;
    if (!release_) return;
    // Cancelled first so that a new lock gets its full time: locks at 0 s and 6 s release at 16 s.
    release_->cancel();
    // The callback is a member: it cannot run after the hero has gone.
    if (!canControl) release_->start(kResumeControlSeconds, [this](float) { canControl_ = true; });
}

void HeroControl::releaseNow() {
    if (!isReleasePending()) return;
    release_->cancel();
    canControl_ = true;
}

void HeroControl::buffTaken(int buffId, int level) {
    if (BuffConfig::isStopControlBuff(buffId, level)) stopControl_ = true;
}

// Recomputed from the whole map, so an empty one clears the flag, which buffTaken can only raise.
void HeroControl::buffsChanged(const std::map<int, BuffRecord>& held) {
    stopControl_ = std::any_of(held.begin(), held.end(), [](const auto& entry) {
        return BuffConfig::getBuffConfig(entry.first) &&
               BuffConfig::isStopControlBuff(entry.first, entry.second.buffLV);
    });
}
