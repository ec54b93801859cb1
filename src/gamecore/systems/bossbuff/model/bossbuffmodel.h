// The boss-shield display: which boss the main HUD's shield bar and boss HP
// bar follow, the shield it shows (value, maximum, end), the countdown of
// the shield's remaining time (local seconds, corrected by the game clock
// when it says less is left) and the floating differences of the shield's
// value over the boss. The buff controller calls it for the shields of
// entities that are not players; the registry and the scene when entities
// go; the hero when it targets a monster.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/helpers/Timer.h"
#include "gamecore/entity/ActorTypes.h"
#include "gamecore/model/ModelSingleton.h"

class bossbuffmodel : public ModelSingleton<bossbuffmodel> {
public:
    static constexpr const char* kFlowPrefix = "bossbuff";
    // At or below these seconds the countdown stops on "护盾即将消失".
    static constexpr double kEndingSeconds = 5.0;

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

    // A shield added: the value becomes the base of the next difference; the
    // HUD (when open) shows the panel and the countdown to the record's end.
    void showWindow(std::uint32_t change, std::uint32_t maxnumber, const BuffRecord& record);
    // A shield's value changed (bossHandle is the entity of the message).
    // Ignored unless a tracked boss is alive; then the panel follows (shown
    // as for an add when hidden), the boss HP bar comes up with the
    // message's entity, and the difference from the last value floats over
    // it.
    void updateWin(std::uint32_t change, std::uint32_t maxnumber, std::int64_t bossHandle, const BuffRecord& record);
    // The shield shown, none while hidden.
    const std::optional<Shield>& getShield() const { return state_.shield; }
    // The value last shown: the base of the next floating difference.
    std::optional<std::uint32_t> getChange() const { return state_.change; }

    // When the handle is the tracked boss: the HUD hides its boss HP bar.
    // Other handles change nothing.
    void hideBossHp(std::int64_t handle) const;
    // When the handle is the tracked boss: the HUD hides the shield display
    // (and with it the boss HP bar), the boss is no longer tracked and the
    // countdown stops. Other handles change nothing.
    void hideBossBuff(std::int64_t handle);

    // The countdown from the shield's end in server seconds and the seconds
    // left; nothing without the HUD.
    void startUpdateTime(double time, double shengyu);
    // Stops the countdown and writes "护盾即将消失".
    void destroy();
    // Stops the countdown.
    void endTotime() { countdown_.stop(); }
    bool counting() const { return !countdown_.isIdle(); }
    // The countdown's text for the seconds left.
    static std::string timeText(double seconds);

    // Forgets the tracked boss, the base value and the sheet flag and stops
    // the countdown. The model reset of the scene state does not call it:
    // the tracking outlives a scene change.
    void fini() {
        state_ = State{};
        destroy();
    }

private:
    friend ModelSingleton;
    bossbuffmodel() = default;

    bool isTracked(std::int64_t handle) const { return state_.handle && *state_.handle == handle; }
    void showPanel(std::uint32_t change, std::uint32_t maxnumber, const BuffRecord& record);

    // What fini forgets: the boss tracked, its shield, the base value and the sheet-loaded mark.
    struct State {
        std::optional<std::int64_t> handle;
        std::optional<Shield> shield;
        std::optional<std::uint32_t> change;
        bool first = false;
    };
    State state_;
    Timer countdown_;
    double left_ = 0.0;
    double endStamp_ = 0.0;
};
