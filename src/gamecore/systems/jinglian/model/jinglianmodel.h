// The equipment refining model. For now it holds the least: its registration (handlers that only note that a message
// arrived) and its reset; the feature completes it.
// Game thread only.
#pragma once

#include <optional>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/register/ArrivalHandlers.h"

class jinglianmodel : public ModelSingleton<jinglianmodel> {
public:
    // Registers the handlers of system 7, sub ids 39 to 41.
    void initjinglianmodelProtocol() { registerArrivals("jinglianmodel", 7, {39, 40, 41}); }

    // Reset: forgets the refining selection and data. Nothing of it is held yet.
    void fini() {}

    // The refine states of the slots: {slot type, 1 = can be refined}; none
    // before the refine data arrives (filled with the refine feature).
    struct State {
        int pos = 0;
        int state = 0;
    };
    const std::optional<std::vector<State>>& stateData() const { return stateData_; }
    void setStateData(std::optional<std::vector<State>> states) { stateData_ = std::move(states); }
    // Whether the slot type can be refined now; false until the refine
    // states arrive.
    bool isCanJinglian(int /*slotType*/) const { return false; }

private:
    friend ModelSingleton;
    jinglianmodel() = default;
    std::optional<std::vector<State>> stateData_;
};
