// The boss-shield display: which boss the main HUD's shield bar and boss HP
// bar follow. For now it holds the least: the tracked boss, the shield it
// shows (value, maximum, end) and the hiding of both when that boss goes;
// the bar's widgets, its countdown text and the floating shield numbers come
// with the feature.
// Game thread only.
// stand-in: 25
#pragma once

#include <cstdint>
#include <optional>

#include "gamecore/entity/ActorTypes.h"
#include "gamecore/model/ModelSingleton.h"

class bossbuffmodel : public ModelSingleton<bossbuffmodel> {
public:
    // Makes the handle the tracked boss (the last call wins).
    void setBossHanle(std::int64_t handle) { state_.handle = handle; }
    // The tracked boss, none when no boss is tracked.
    const std::optional<std::int64_t>& getBossHandle() const { return state_.handle; }

    // The shield shown: its current value and maximum, and the end of the
    // buff that carries it in server seconds.
    struct Shield {
        std::uint32_t change = 0;
        std::uint32_t maxnumber = 0;
        double endtimeStamp = 0.0;
        std::uint32_t endTime = 0;
    };

    // Whether the shield sprite sheet was loaded since the start or the last
    // reset; markFirst records the load.
    bool first() const { return state_.first; }
    void markFirst() { state_.first = true; }

    // Shows the shield of the tracked boss with the value and maximum; its
    // countdown runs to the record's end.
    void showWindow(std::uint32_t change, std::uint32_t maxnumber, const BuffRecord& record);
    // A new shield value for the handle: updates the shown shield, or tracks
    // the handle and shows it as showWindow does when another boss (or none)
    // was shown.
    void updateWin(std::uint32_t change, std::uint32_t maxnumber, std::int64_t handle, const BuffRecord& record);
    // The shield shown, none while hidden.
    const std::optional<Shield>& getShield() const { return state_.shield; }

    // When the handle is the tracked boss: the HUD hides its boss HP bar.
    // Other handles change nothing.
    void hideBossHp(std::int64_t handle) const;
    // When the handle is the tracked boss: the HUD hides the shield display
    // (and with it the boss HP bar) and the boss is no longer tracked.
    // Other handles change nothing.
    void hideBossBuff(std::int64_t handle);

    // Forgets the tracked boss and its shield and clears the sheet flag. The
    // model reset of the scene state does not call it: the tracking outlives
    // a scene change.
    void fini() { state_ = State{}; }

private:
    friend ModelSingleton;
    bossbuffmodel() = default;

    bool isTracked(std::int64_t handle) const { return state_.handle && *state_.handle == handle; }

    // What fini forgets: the boss tracked, its shield and the sheet-loaded mark.
    struct State {
        std::optional<std::int64_t> handle;
        std::optional<Shield> shield;
        bool first = false;
    };
    State state_;
};
