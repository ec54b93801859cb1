// The treasure, the vessel and the sheath that follow a player figure, with
// the figure's forwarders to them.
#include "gamecore/entity/player/AvatarCompanions.h"

#include "gamecore/entity/FigureLooks.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/entity/companion/Jianqiao.h"
#include "gamecore/entity/companion/Lingqi.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/AvatarLoads.h"
#include "gamecore/entity/player/AvatarWear.h"

namespace {

// Turns the ids of the three companions into objects that follow the figure. A setter keeps the
// new id at once and starts a delayed load through the figure's loads; when the file arrives, the
// matching completion builds the companion around it and replaces the former one. Between the two,
// the id is already new while the getter still returns the old companion or none. Removal works
// the other way, dropping whatever stage the companion has reached.
template <typename Companion>
void setShown(const std::shared_ptr<Companion>& companion, bool shown) {
    if (companion) companion->setVisible(shown);
}

}  // namespace

void AvatarCompanions::setFabaoModelID(int value) {
    // Six consecutive values share one model and differ in quality. For 1013 the difference is 13,
    // so the model is 13 / 6 + 1000 = 1002 and the quality is 13 % 6 + 1 = 2.
    const int model = value > 0 ? (value - 1000) / 6 + 1000 : 0;
    const int quality = value > 0 ? (value - 1000) % 6 + 1 : 0;
    // Only a change of model loads a file. Going from 1013 to 1014 keeps model 1002, so just the
    // stored quality moves from 2 to 3.
    if (value > 0 && model != fabaoModelId_) {
        figure_.loads().startPending(fabaoLoadTimer_, Avatar::kFabaoLoadDelay, AvatarLoads::Part::Fabao,
                             Avatar::partPath("fabao", model),
                             [](Avatar& f, const std::shared_ptr<CsbFileAction>& m, std::optional<int>) {
                                 f.companions().onFabaoLoaded(m);
                             });
    } else if (value == 0) {
        removeCompanion(fabaoLoadTimer_, AvatarLoads::Part::Fabao, fabaoModel_);
    }
    // Stored after the comparison above, which needs the previous model. The completion reads
    // fabaoQuality_ when it runs, so a quality set during the delay still reaches the new
    // treasure.
    fabaoModelId_ = model;
    fabaoQuality_ = quality;
}

void AvatarCompanions::setLingqiId(int id) {
    const int previous = lingqiId_;
    lingqiId_ = id;
    // The item ids are compared, not the models, so two items that share a model still cause a new
    // load.
    if (id > 0 && id != previous) {
        const auto* looks = FigureLooks::port.get();
        const int model = looks ? looks->lingqiModel(id) : 0;
        figure_.loads().startPending(lingqiLoadTimer_, Avatar::kLingqiLoadDelay, AvatarLoads::Part::Lingqi,
                             Avatar::partPath("pet", model),
                             [](Avatar& f, const std::shared_ptr<CsbFileAction>& m, std::optional<int>) {
                                 f.companions().onLingqiLoaded(m);
                             });
    } else if (id == 0) {
        removeCompanion(lingqiLoadTimer_, AvatarLoads::Part::Lingqi, lingqiModel_);
    }
}

void AvatarCompanions::setJianqiaoModelId(int id) {
    // Clamped first, so that a negative id takes the removal branch below. In the other two
    // setters a negative value neither loads nor removes.
    if (id < 0) id = 0;
    if (id > 0 && id != jianqiaoModelId_) {
        figure_.loads().startPending(jianqiaoLoadTimer_, Avatar::kJianqiaoLoadDelay, AvatarLoads::Part::Jianqiao,
                             Avatar::partPath("jianqiao", id),
                             [](Avatar& f, const std::shared_ptr<CsbFileAction>& m, std::optional<int>) {
                                 f.companions().onJianqiaoLoaded(m);
                             });
    } else if (id == 0) {
        removeCompanion(jianqiaoLoadTimer_, AvatarLoads::Part::Jianqiao, jianqiaoModel_);
    }
    jianqiaoModelId_ = id;
}

// Removing a companion also drops its pending load and a load on the way: a
// vessel removed while its file loads must not come back.
template <typename Companion>
void AvatarCompanions::removeCompanion(Callback& timer, AvatarLoads::Part part, std::shared_ptr<Companion>& companion) {
    timer.cancel();
    figure_.loads().cancel(part);
    if (companion) companion->remove();
    // The parameter refers to the member itself, so this also empties what the getter returns.
    companion.reset();
}

void AvatarCompanions::updateFabaoQuality() {
    if (fabaoModel_) fabaoModel_->updateQuality();
}

bool AvatarCompanions::companionShown() const {
    // The completions use this only to hide a newcomer; showing companions again is left to
    // setVisible.
    return figure_.wear().modelVisible() && !figure_.isHide();
}

void AvatarCompanions::onFabaoLoaded(const std::shared_ptr<CsbFileAction>& model) {
    // The former companion stays until its successor's file is there, so a change leaves no gap.
    // It has to be removed before the pointer to it is overwritten.
    if (fabaoModel_) fabaoModel_->remove();
    fabaoModel_ = std::make_shared<Fabao>(model, figure_.sharedAvatar(), fabaoQuality_);
    // setVisible reaches only companions that exist at the time, so one that loads while the
    // figure is hidden must be hidden here.
    if (!companionShown()) fabaoModel_->setVisible(false);
}

void AvatarCompanions::onLingqiLoaded(const std::shared_ptr<CsbFileAction>& model) {
    if (lingqiModel_) lingqiModel_->remove();
    lingqiModel_ = std::make_shared<Lingqi>(model, figure_.sharedAvatar());
    if (!companionShown()) lingqiModel_->setVisible(false);
}

void AvatarCompanions::onJianqiaoLoaded(const std::shared_ptr<CsbFileAction>& model) {
    if (jianqiaoModel_) jianqiaoModel_->remove();
    jianqiaoModel_ = std::make_shared<Jianqiao>(model, figure_.sharedAvatar());
    if (!companionShown()) jianqiaoModel_->setVisible(false);
}

void AvatarCompanions::setVisible(bool visible) {
    setShown(fabaoModel_, visible);
    setShown(jianqiaoModel_, visible);
    setShown(lingqiModel_, visible);
}

void AvatarCompanions::destroy() {
    // Only the delays are stopped here. A load already in flight ends in AvatarLoads, which
    // removes the model if the figure is gone or no longer valid.
    for (auto* timer : {&fabaoLoadTimer_, &jianqiaoLoadTimer_, &lingqiLoadTimer_}) timer->cancel();
    if (fabaoModel_) fabaoModel_->destroy();
    if (jianqiaoModel_) jianqiaoModel_->destroy();
    if (lingqiModel_) lingqiModel_->destroy();
    fabaoModel_.reset();
    jianqiaoModel_.reset();
    lingqiModel_.reset();
}

// ---- the figure's operations of its companions ----

void Avatar::setFabaoModelID(int value) {
    companions_->setFabaoModelID(value);
}

int Avatar::getFabaoQuality() const {
    return companions_->fabaoQuality();
}

void Avatar::setLingqiId(int id) {
    companions_->setLingqiId(id);
}

void Avatar::setJianqiaoModelId(int id) {
    companions_->setJianqiaoModelId(id);
}

// Empty until the load has completed and again after removal. The reference follows the member, so
// a caller that needs this treasure beyond a later change should copy the pointer.
const std::shared_ptr<Fabao>& Avatar::getFabaoModel() const {
    return companions_->fabao();
}

const std::shared_ptr<Lingqi>& Avatar::getLingqiModel() const {
    return companions_->lingqi();
}

const std::shared_ptr<Jianqiao>& Avatar::getJianqiaoModel() const {
    return companions_->jianqiao();
}

void Avatar::updateFabaoQuality() {
    companions_->updateFabaoQuality();
}
