// The feature gating of the system-open model.
#include "application/ports/PortImpls.h"
#include "gamecore/entity/FeatureGates.h"
#include "gamecore/instruction/EventSystem.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/main/model/GameSysModel.h"

namespace assembly {

namespace {

// Joins the feature gates to the system-open model: the core asks whether a system is open, and
// reports the server's open words and single states as they arrive. The time the server opened
// goes to the activity model instead.
class SystemOpenGates final : public FeatureGates {
public:
    bool isOpen(int sysId) const override { return GameSysModel::instance().isSysEnabled(sysId); }
    void openWordChanged(std::uint32_t word, int first, int last, std::optional<std::uint32_t> previous) override {
        GameSysModel::instance().setState(word, first, last, previous);
    }
    void serverOpenState(int type, int sysId) override {
        auto& features = GameSysModel::instance();
        // Type 0 sets the state silently. Any other type updates the model first and then posts
        // "openSystem", so a listener that asks isOpen finds the new state.
        if (type == 0) {
            features.setState(sysId);
            return;
        }
        features.updateState(sysId);
        EventSystem::instance().postEvent("openSystem", sysId);
    }
    void openServerTime(std::int64_t time) override { activitymodel::instance().setOpenServerTime(time); }
};

}  // namespace

void installFeatureGates() {
    static SystemOpenGates gates;
    FeatureGates::port.install(gates);
}

}  // namespace assembly
