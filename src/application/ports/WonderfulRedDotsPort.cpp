// The wonderful-activity services' red dots: the login gift's claimable flag
// and the containers that borrow the services' predicates.
#include "application/ports/PortImpls.h"
#include "gamecore/systems/flowerActivity/model/FlowerActivityModel.h"
#include "gamecore/systems/groupActivity/model/GroupActivityModel.h"
#include "gamecore/systems/loginyouli/model/LoginyouliModel.h"
#include "outside/wonderfulActivityModel.h"

namespace assembly {

namespace {

class FeatureRedDots final : public WonderfulRedDots {
public:
    bool loginGiftClaimable() const override { return LoginyouliModel::instance().getNoticeState().value_or(false); }
    void recomputeContainers() override {
        FlowerActivityModel::instance().checkShowRedPoint();
        GroupActivityModel::instance().checkShowRedPoint();
    }
};

}  // namespace

void installWonderfulRedDots() {
    static FeatureRedDots dots;
    WonderfulRedDots::port.install(dots);
}

}  // namespace assembly
