// The boss-shield display: which boss the main HUD's shield bar and boss HP
// bar follow. For now it holds the least: the tracked boss, and the hiding of
// both bars when that boss goes; the shield bar, its countdown and the
// floating shield numbers come with the feature.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "gamecore/model/ModelSingleton.h"

class bossbuffmodel : public ModelSingleton<bossbuffmodel> {
public:
    // Makes the handle the tracked boss (the last call wins).
    void setBossHanle(std::int64_t handle) { handle_ = handle; }
    // The tracked boss, none when no boss is tracked.
    const std::optional<std::int64_t>& getBossHandle() const { return handle_; }

    // When the handle is the tracked boss: the HUD hides its boss HP bar.
    // Other handles change nothing.
    void hideBossHp(std::int64_t handle) const;
    // When the handle is the tracked boss: the HUD hides the shield display
    // (and with it the boss HP bar) and the boss is no longer tracked.
    // Other handles change nothing.
    void hideBossBuff(std::int64_t handle);

    // Forgets the tracked boss. The model reset of the scene state does not
    // call it: the tracking outlives a scene change.
    void fini() { handle_.reset(); }

private:
    friend ModelSingleton;
    bossbuffmodel() = default;

    bool isTracked(std::int64_t handle) const { return handle_ && *handle_ == handle; }

    std::optional<std::int64_t> handle_;
};
