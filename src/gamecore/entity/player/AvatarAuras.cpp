// The battle aura and the walking trail of a player figure, with the
// figure's forwarders to them.
#include "gamecore/entity/player/AvatarAuras.h"

#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/companion/Yingji.h"
#include "gamecore/entity/companion/Zhanqi.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/AvatarLoads.h"

namespace {

constexpr int kZhanqiZ = 0;

}  // namespace

void AvatarAuras::setZhanqiModelID(int id) {
    if (id != 0 && id != zhanqiModelID_ && figure_.isValid()) {
        // Stored before the load starts because onZhanqiLoaded() reads this field, and the load
        // might complete within the call.
        zhanqiModelID_ = id;
        figure_.loads().load(
            AvatarLoads::Part::Zhanqi, figure_.getModelRoot().get(), Avatar::partPath("zhanqi", id),
            [](Avatar& f, const std::shared_ptr<CsbFileAction>& m, std::optional<int>) { f.auras().onZhanqiLoaded(m); },
            true);
    }
    // Reached for 0 as well, which loads nothing and leaves the aura standing. Going from 5 to 0
    // and back to 5 therefore loads again.
    zhanqiModelID_ = id;
}

void AvatarAuras::setYingjiModelID(int id) {
    // An id of 0 only clears the remembered id; the existing trail stays, and the next nonzero id
    // resets it in place.
    if (id == 0 || id == yingjiModelID_) {
        yingjiModelID_ = id;
        return;
    }
    yingjiModelID_ = id;
    if (yingjiModel_) {
        yingjiModel_->reset(id);
    } else {
        yingjiModel_ = std::make_shared<Yingji>(id, figure_.sharedAvatar());
    }
}

void AvatarAuras::onZhanqiLoaded(const std::shared_ptr<CsbFileAction>& model) {
    // The old aura goes only now that its successor has arrived, so the figure is not left bare
    // during the load.
    if (zhanqiModel_) zhanqiModel_->destroy();
    model->setLocalZOrder(kZhanqiZ);
    zhanqiModel_ = std::make_shared<Zhanqi>(model, figure_.sharedAvatar(), zhanqiModelID_);
}

// Each object is told to destroy itself first, since dropping the pointer only releases this
// part's share. The ids are kept.
void AvatarAuras::destroy() {
    if (zhanqiModel_) zhanqiModel_->destroy();
    if (yingjiModel_) yingjiModel_->destroy();
    zhanqiModel_.reset();
    yingjiModel_.reset();
}

// ---- the figure's operations of its aura and trail ----

void Avatar::setZhanqiModelID(int id) {
    auras_->setZhanqiModelID(id);
}

void Avatar::setYingjiModelID(int id) {
    auras_->setYingjiModelID(id);
}
