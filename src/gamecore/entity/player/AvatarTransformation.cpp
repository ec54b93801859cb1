// The transformation of a player figure, with the figure's forwarders to it.
#include "gamecore/entity/player/AvatarTransformation.h"

#include <vector>

#include "gamecore/effect/DisplaySwitches.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/FigureLooks.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/entity/companion/Lingqi.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/AvatarCompanions.h"
#include "gamecore/entity/player/AvatarLoads.h"
#include "gamecore/entity/player/AvatarRiding.h"
#include "gamecore/entity/player/AvatarWear.h"
#include "gamecore/entity/player/HeroHud.h"
#include "gamecore/entity/player/HeroSkills.h"

// Switches a figure between its own body and that of a transformation. noteBody remembers an id as
// the own body only outside a transformation, below kTransformModelMin and if it is not the hidden
// body, so there is something to return to. setTransformId with a positive id changes the body at
// once and hides the worn parts; zero or less starts a delayed return to the remembered body. The
// transformed flag is separate from the id, is set with the state word, and also decides whether
// the weapon shows.
void AvatarTransformation::noteBody(int id) {
    if (!isTransformState() && id < Avatar::kTransformModelMin && id != Avatar::kHiddenBodyModel) orignModelID_ = id;
}

void AvatarTransformation::setTransformId(int id) {
    Avatar& a = figure_;
    const bool hero = EntityManager::instance().isPlayerAvatar(&a);
    setModleOnTransform(true);
    transformId_ = id;
    if (id > 0) {
        // A return still pending from the last transformation would otherwise put the own body
        // over the new one.
        transformReturnCB_.cancel();
        a.riding().setMountState(EntityConfig::MOUNT_STATE_NONE);
        const auto* looks = FigureLooks::port.get();
        // Without a looks provider or a model for this id the current body stays, and the rest of
        // the start still runs.
        if (const auto model = looks ? looks->transformModel(id) : std::nullopt) a.setModelID(*model);
        // The first entry is the normal attack when it is active; the other
        // active entries are the skills the HUD offers.
        std::optional<int> normalAttack;
        std::vector<int> skills;
        const auto entries = looks ? looks->transformSkills(id) : std::vector<FigureLooks::TransformSkill>{};
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Entries with active 11, passive 12 and active 13 give normal attack 11 and skills
            // {13}. If the first is passive, no normal attack is set and no later entry takes its
            // place.
            if (entries[i].passive) continue;
            if (i == 0) {
                normalAttack = entries[i].skillId;
            } else {
                skills.push_back(entries[i].skillId);
            }
        }
        if (hero) {
            if (auto* heroSkills = HeroSkills::port.get()) heroSkills->transformed(normalAttack, std::move(skills));
        }
        // Comes last and overrides the showing at the top, so a started transformation ends with
        // the parts hidden.
        setModleOnTransform(false);
    } else if (orignModelID_ && *orignModelID_ < Avatar::kTransformModelMin) {
        std::weak_ptr<Avatar> weak = a.sharedAvatar();
        transformReturnCB_.start(Avatar::kTransformReturnDelay, [weak, hero](float) {
            auto self = weak.lock();
            if (!self || !self->isValid()) return;
            // Read when the delay ends, so a body noted in the meantime is the one restored.
            const auto own = self->transformation().orignModelID_;
            if (!own) return;
            self->setModelID(*own);
            if (hero) {
                if (auto* heroSkills = HeroSkills::port.get()) heroSkills->transformEnded();
            }
        });
    }
    // Told for a start and an end alike; at an end the id passed is zero or less.
    if (hero) {
        if (auto* hud = HeroHud::port.get()) hud->showTransformCooldown(transformId_);
    }
}

// Showing again never overrides the visibility rules: a part hidden by the
// model switch, the display cap, the hide-exterior setting or the masked look
// of the hidden-identity scene (wing and treasure) stays hidden.
void AvatarTransformation::setModleOnTransform(bool show) {
    Avatar& a = figure_;
    const bool exterior = hidesExterior();
    const bool masked = Avatar::needHideIdentity();
    const bool modelVisible = a.wear().modelVisible();
    if (const auto& weapon = a.wear().weaponModel()) {
        // The weapon ignores the hide-exterior setting but needs a figure that is neither jumping
        // nor transformed.
        const bool shown = show && modelVisible && !a.isJumping() && !isTransformState();
        weapon->setVisible(shown);
    }
    if (const auto& wing = a.wear().wingModel()) wing->setVisible(show && modelVisible && !exterior && !masked);
    // With the exterior hidden, wing, fabao and lingqi disappear together while the weapon can
    // stay. The masked look hides the fabao but not the lingqi.
    const bool companions = show && modelVisible && !a.isHide() && !exterior;
    if (const auto& fabao = a.companions().fabao()) fabao->setVisible(companions && !masked);
    if (const auto& lingqi = a.companions().lingqi()) lingqi->setVisible(companions);
}

void AvatarTransformation::destroy() {
    transformReturnCB_.cancel();
}

// ---- the figure's operations of its transformation ----

void Avatar::setTransformId(int id) {
    transformation_->setTransformId(id);
}

int Avatar::getTransformId() const {
    return transformation_->transformId();
}

// Applies the visibility rules again after something changed, for example once a wing has loaded.
void Avatar::checkGodState() {
    transformation_->setModleOnTransform(!transformation_->isTransformState());
}

// During a transformation this still gives the own body, since noteBody takes no transformation
// ids; modelId_ serves only until an own body is known.
int Avatar::getModelID() const {
    return transformation_->orignModelID().value_or(modelId_);
}
