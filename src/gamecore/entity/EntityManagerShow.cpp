// The looks that apply to all players in view: the masked look, the hidden
// exterior and the name colours.

#include "engine/ui/Layout.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/entity/companion/Jianqiao.h"
#include "gamecore/entity/csb_anim/CsbFile.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "outside/ZhenXianZhiLuModel.h"

namespace {

// A model, a companion or a node: anything that shows and hides.
template <typename Shown>
void setVisible(const std::shared_ptr<Shown>& model, bool visible) {
    // Avatars need not wear every part, so a null pointer is skipped and callers pass getters'
    // results unchecked.
    if (model) model->setVisible(visible);
}

template <typename NodePtr>
void setNodeVisible(const NodePtr& node, bool visible) {
    if (node) node->setVisible(visible);
}

// The avatar is const here because only the parts it points to change, not the avatar itself.
// Wings, fabao and jianqiao go together, so the masked look and the hidden exterior treat them
// alike.
void setTrailVisible(const Avatar& avatar, bool visible) {
    setVisible(avatar.getWingModel(), visible);
    setVisible(avatar.getFabaoModel(), visible);
    setVisible(avatar.getJianqiaoModel(), visible);
}

void setHeadViewsVisible(const Avatar& avatar, bool visible) {
    setNodeVisible(avatar.getHeadTitleLayout(), visible);
    setNodeVisible(avatar.getChenghaoview(), visible);
    setNodeVisible(avatar.getSpecialChenghaoview(), visible);
}

}  // namespace

// ---- looks of the players in view ----

void EntityManager::useMaskModel(const EntityPtr& player) const {
    // A null player also ends here, since the cast of a null pointer gives null.
    auto* avatar = dynamic_cast<Avatar*>(player.get());
    if (!avatar) return;
    // The hero keeps its own body and weapon ids under the mask; the hiding below applies to it as
    // well.
    if (!isPlayerAvatar(avatar)) {
        avatar->setModelID(PlayerAvatar::kMaskBodyModel);
        avatar->setWeaponModelId(PlayerAvatar::kMaskWeaponModel);
    }
    setTrailVisible(*avatar, false);
    setHeadViewsVisible(*avatar, false);
    setNodeVisible(avatar->getHeadJingjie(), false);
}

void EntityManager::useOldModel(const EntityPtr& player) const {
    auto* avatar = dynamic_cast<Avatar*>(player.get());
    if (!avatar) return;
    // Null for other players: they get their trail and head views back, while their model and
    // weapon ids are left as they are.
    auto* hero = dynamic_cast<PlayerAvatar*>(avatar);
    if (hero) {
        // Body and weapon are restored independently. An id that was not remembered leaves the
        // current one in place.
        if (const auto body = hero->getOldModelId()) hero->setModelID(*body);
        if (const auto weapon = hero->getOldWeaponModelId()) hero->setWeaponModelId(*weapon);
    }
    setTrailVisible(*avatar, true);
    setHeadViewsVisible(*avatar, true);
    if (hero) setNodeVisible(hero->getArrowImage(), false);
    // Asked before instance(), so fini runs on a model that already exists.
    if (ZhenXianZhiLuModel::exists()) ZhenXianZhiLuModel::instance().fini();
}

void EntityManager::hideExterior(bool hide) const {
    for (const auto& [handle, entity] : entities_) {
        if (!isPlayer(entity.get())) continue;
        const auto* avatar = dynamic_cast<const Avatar*>(entity.get());
        if (!avatar) continue;
        // The flag is inverted: hide = true passes visible = false. Names and titles are not
        // touched, unlike in useMaskModel.
        setTrailVisible(*avatar, !hide);
        setVisible(avatar->getPetModel(), !hide);
    }
}

void EntityManager::updatePlayerNameColor() const {
    for (const auto& [handle, entity] : entities_) {
        // The hero is left out, so its name colour does not change here.
        if (!isPlayer(entity.get()) || isPlayerAvatar(entity.get())) continue;
        if (auto* avatar = dynamic_cast<Avatar*>(entity.get())) avatar->updateNameColor();
    }
}
