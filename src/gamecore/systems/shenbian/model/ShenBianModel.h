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
        auto it = stars_.find(transId);
        return it == stars_.end() ? std::nullopt : std::optional<int>(it->second);
    }
    void setStar(int transId, int star) { stars_[transId] = star; }

    // The transformation the hero has chosen (0: none) and its main skill,
    // none without one. Setting it refreshes the open HUD's change-god button.
    int getShenBianId() const { return shenBianId_; }
    void setShenBianId(int id);
    std::optional<int> getShenBianSkillId() const;

    // Reset: forgets its data and red-dot lists.
    void fini() {
        stars_.clear();
        redPoint_ = false;
        shenBianId_ = 0;
    }

    // The system menu's red dot: on while a transformation can be activated or raised. Off until the feature
    // reports it (setRedPoint), and after the reset.
    bool getRed() const { return redPoint_; }
    void setRedPoint(bool on) { redPoint_ = on; }

private:
    bool redPoint_ = false;
    friend ModelSingleton;
    ShenBianModel() = default;
    std::map<int, int> stars_;
    int shenBianId_ = 0;
};
