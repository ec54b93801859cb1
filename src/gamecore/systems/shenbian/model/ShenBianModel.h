// The transformation model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
// stand-in: 27
#pragma once

#include <map>
#include <optional>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/shenbian/control/ShenBianCC.h"

class ShenBianModel : public ModelSingleton<ShenBianModel> {
public:
    // Registers its handlers through ShenBianCC.
    void init_protocol() { ShenBianCC::instance().registerProtocol(); }

    // The star level the hero holds in a transformation, nothing for one it
    // does not hold.
    std::optional<int> getStar(int transId) const {
        auto it = state_.stars.find(transId);
        return it == state_.stars.end() ? std::nullopt : std::optional<int>(it->second);
    }
    void setStar(int transId, int star) { state_.stars[transId] = star; }

    // The transformation the hero has chosen (0: none) and its main skill,
    // none without one. Setting it refreshes the open HUD's change-god button.
    int getShenBianId() const { return state_.shenBianId; }
    void setShenBianId(int id);
    std::optional<int> getShenBianSkillId() const;

    // Reset: forgets its data and red-dot lists.
    void fini() { state_ = State{}; }

    // The system menu's red dot: on while a transformation can be activated or raised. Off until the feature
    // reports it (setRedPoint), and after the reset.
    bool getRed() const { return state_.redPoint; }
    void setRedPoint(bool on) { state_.redPoint = on; }

private:
    // What fini forgets.
    struct State {
        bool redPoint = false;
        std::map<int, int> stars;
        int shenBianId = 0;
    };
    State state_;
    friend ModelSingleton;
    ShenBianModel() = default;
};
