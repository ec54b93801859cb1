// Transformation of a player figure: the transformation's body model, the
// hero's transformation skills, the return to the own body and the god state
// that hides the weapon, wing, treasure and vessel.
#include <vector>

#include "gamecore/effect/DisplaySwitches.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/FigureLooks.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/entity/companion/Lingqi.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/HeroHud.h"
#include "gamecore/entity/player/HeroSkills.h"

void Avatar::setTransformId(int id) {
    const bool hero = EntityManager::instance().isPlayerAvatar(this);
    setModleOnTransform(true);
    transformId_ = id;
    if (id > 0) {
        transformReturnCB_.cancel();
        mountState_ = EntityConfig::MOUNT_STATE_NONE;
        const auto* looks = FigureLooks::port.get();
        if (const auto model = looks ? looks->transformModel(id) : std::nullopt) setModelID(*model);
        // The first entry is the normal attack when it is active; the other
        // active entries are the skills the HUD offers.
        std::optional<int> normalAttack;
        std::vector<int> skills;
        const auto entries = looks ? looks->transformSkills(id) : std::vector<FigureLooks::TransformSkill>{};
        for (std::size_t i = 0; i < entries.size(); ++i) {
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
        setModleOnTransform(false);
    } else if (orignModelID_ && *orignModelID_ < kTransformModelMin) {
        std::weak_ptr<Avatar> weak = sharedAvatar();
        transformReturnCB_.start(kTransformReturnDelay, [weak, hero](float) {
            auto self = weak.lock();
            if (!self || !self->isValid() || !self->orignModelID_) return;
            self->setModelID(*self->orignModelID_);
            if (hero) {
                if (auto* heroSkills = HeroSkills::port.get()) heroSkills->transformEnded();
            }
        });
    }
    if (hero) {
        if (auto* hud = HeroHud::port.get()) hud->showTransformCooldown(transformId_);
    }
}

void Avatar::checkGodState() {
    setModleOnTransform(!getIsTransformState());
}

// Showing again never overrides the visibility rules: a part hidden by the
// model switch, the display cap, the hide-exterior setting or the masked look
// of the hidden-identity scene (wing and treasure) stays hidden.
void Avatar::setModleOnTransform(bool show) {
    const bool exterior = hidesExterior();
    const bool masked = needHideIdentity();
    if (weaponModel_) {
        const bool shown = show && modelVisible_ && !isJumping() && !getIsTransformState();
        weaponModel_->setVisible(shown);
    }
    if (wingModel_) wingModel_->setVisible(show && modelVisible_ && !exterior && !masked);
    const bool companions = show && modelVisible_ && !isHideAll_ && !exterior;
    if (fabaoModel_) fabaoModel_->setVisible(companions && !masked);
    if (lingqiModel_) lingqiModel_->setVisible(companions);
}
