// The registry's display models (figures for windows) and the looks that
// apply to all players in view: the masked look, the hidden exterior and the
// name colours.
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "common/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/companion/Fabao.h"
#include "gamecore/entity/companion/Jianqiao.h"
#include "gamecore/entity/csb_anim/CsbFile.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "outside/ZhenXianZhiLuModel.h"

namespace {

using Part = ShowModelNode::Part;
using Ready = std::function<void(const std::shared_ptr<CsbFileAction>& file)>;

constexpr int kWeaponZ = 5;
constexpr int kWingZ = -1;
constexpr float kWingY = 240.0f;
constexpr const char* kShow = "show_0";
constexpr const char* kWeaponShow = "show1_0";

std::shared_ptr<ShowModelNode> newFigure(engine::Node* parent) {
    auto node = ShowModelNode::create();
    if (parent) {
        parent->addChild(node);
    } else {
        Log::logError("EntityManager: a display model without a parent node");
    }
    return node;
}

std::string showPath(std::string_view folder, int modelId) {
    return fmt::format("frame_res/csb/uishow/{}/{}/act_all.csb", folder, modelId);
}

// Loads a part under the figure; `ready` runs when it has arrived and the
// figure still exists.
std::shared_ptr<CsbFileAction> loadPart(const std::shared_ptr<ShowModelNode>& node, Part part, std::string path,
                                        Ready ready) {
    std::weak_ptr<ShowModelNode> weak = node;
    auto file = CsbFileAction::create(
        node.get(), std::move(path),
        [weak, ready = std::move(ready)](const std::shared_ptr<CsbFileAction>& f, int, std::optional<int>) {
            if (weak.lock() && ready) ready(f);
        });
    node->setPart(part, file);
    return file;
}

// Body (then weapon after it) and wing of a player figure.
void showPlayerLook(const std::shared_ptr<ShowModelNode>& node, int bodyId, int weaponId, int wingId) {
    if (bodyId > 0) {
        std::weak_ptr<ShowModelNode> weak = node;
        loadPart(node, Part::Body, showPath("human", bodyId),
                 [weak, weaponId](const std::shared_ptr<CsbFileAction>& body) {
                     body->playByName(kShow, true);
                     auto figure = weak.lock();
                     if (!figure || weaponId <= 0) return;
                     std::weak_ptr<CsbFileAction> weakBody = body;
                     loadPart(figure, Part::Weapon, showPath("weapon", weaponId),
                              [weakBody](const std::shared_ptr<CsbFileAction>& weapon) {
                                  weapon->setLocalZOrder(kWeaponZ);
                                  weapon->playByName(kWeaponShow, true);
                                  // Body and weapon move in step.
                                  if (auto b = weakBody.lock()) b->resetAction(kShow, true);
                              });
                 });
    }
    if (wingId > 0) {
        loadPart(node, Part::Wing, showPath("wing", wingId), [](const std::shared_ptr<CsbFileAction>& wing) {
            wing->playByName(kShow, true);
            wing->setLocalZOrder(kWingZ);
            wing->setPosition(0.0f, kWingY);
        });
    }
}

struct UpstepShow {
    std::string_view kind;
    std::string_view root;
    std::string_view animation;
    float y = 0.0f;
    // Model 1012 stands at (0, 0) where this is set.
    bool zeroFor1012 = false;
};

std::optional<UpstepShow> upstepShow(int type) {
    switch (type) {
        case UPSTEP_TYPE::MOUNT:
            return UpstepShow{"mount", "player", "idle_4", 0.0f};
        case UPSTEP_TYPE::WING:
            return UpstepShow{"wing", "uishow", "show_0", 100.0f};
        case UPSTEP_TYPE::WEAPON:
            return UpstepShow{"weapon", "uishow", "show_0", 0.0f};
        case UPSTEP_TYPE::PET:
            return UpstepShow{"pet", "uishow", "show_0", 50.0f, true};
        case UPSTEP_TYPE::FAQI:
            return UpstepShow{"flyingmount", "player", "idle_0", 50.0f};
        case UPSTEP_TYPE::ZHANQI:
            return UpstepShow{"zhanqi", "player", "show_0", 0.0f};
        case UPSTEP_TYPE::YINGJI:
            return UpstepShow{"yingji", "player", "idle_0", 0.0f};
        case 8:
            return UpstepShow{"jianqiao", "uishow", "show_0", 20.0f, true};
        default:
            return std::nullopt;
    }
}

// A model, a companion or a node: anything that shows and hides.
template <typename Shown>
void setVisible(const std::shared_ptr<Shown>& model, bool visible) {
    if (model) model->setVisible(visible);
}

template <typename NodePtr>
void setNodeVisible(const NodePtr& node, bool visible) {
    if (node) node->setVisible(visible);
}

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

// ---- display models ----

std::shared_ptr<ShowModelNode> EntityManager::createShowPlayer(engine::Node* parent) const {
    auto node = newFigure(parent);
    auto hero = get_player_avatar();
    if (!hero) {
        Log::logError("EntityManager:createShowPlayer: no hero yet");
        return node;
    }
    showPlayerLook(node, hero->getModelID(), hero->getWeaponModelId(), hero->getWingModelId());
    return node;
}

std::shared_ptr<ShowModelNode> EntityManager::createShowPlayerModel(engine::Node* parent, std::optional<int> bodyId,
                                                                    std::optional<int> weaponId,
                                                                    std::optional<int> wingId) const {
    auto node = newFigure(parent);
    showPlayerLook(node, bodyId.value_or(0), weaponId.value_or(kNoShowWeapon), wingId.value_or(kNoShowWing));
    return node;
}

std::shared_ptr<ShowModelNode> EntityManager::createFashionModel(engine::Node* parent, std::optional<int> bodyId,
                                                                 std::optional<int> weaponId,
                                                                 std::optional<int> wingId) const {
    if (auto hero = get_player_avatar()) {
        if (!weaponId) weaponId = hero->getWeaponModelId();
        if (!wingId) wingId = hero->getWingModelId();
    }
    return createShowPlayerModel(parent, bodyId, weaponId, wingId);
}

std::shared_ptr<ShowModelNode> EntityManager::createShowChildModel(engine::Node* parent, std::optional<int> bodyId,
                                                                   std::optional<int> /*weaponId*/,
                                                                   std::optional<int> mountId) const {
    auto node = newFigure(parent);
    // A child's weapon file carries the body's id.
    const int weapon = bodyId.value_or(kNoShowWeapon);
    const int mount = mountId.value_or(kNoShowMount);
    if (bodyId.value_or(0) > 0) {
        std::weak_ptr<ShowModelNode> weak = node;
        loadPart(node, Part::Body, showPath("zinv", *bodyId),
                 [weak, weapon](const std::shared_ptr<CsbFileAction>& body) {
                     body->playByName(kShow, true);
                     auto figure = weak.lock();
                     if (!figure || weapon <= 0) return;
                     std::weak_ptr<CsbFileAction> weakBody = body;
                     loadPart(figure, Part::Weapon, showPath("zinv_weapon", weapon),
                              [weakBody](const std::shared_ptr<CsbFileAction>& w) {
                                  w->setLocalZOrder(kWeaponZ);
                                  w->playByName(kShow, true);
                                  if (auto b = weakBody.lock()) b->resetAction(kShow, true);
                              });
                 });
    }
    if (mount > 0) {
        loadPart(node, Part::Mount, showPath("zinv_mount", mount),
                 [](const std::shared_ptr<CsbFileAction>& m) { m->playByName(kShow, true); });
    }
    return node;
}

std::shared_ptr<ShowModelNode> EntityManager::createShowModel(engine::Node* parent, int upstepType, int modelId) const {
    auto node = newFigure(parent);
    const auto show = upstepShow(upstepType);
    if (!show) {
        Log::logError("EntityManager:createShowModel: no show model for advancement type", upstepType);
        return node;
    }
    const std::string path = fmt::format("frame_res/csb/{}/{}/{}/act_all.csb", show->root, show->kind, modelId);
    const float y = show->zeroFor1012 && modelId == 1012 ? 0.0f : show->y;
    std::optional<float> scale;
    const auto& scales = MonsterConfig::getEntitySizeConfig().upstepScaleShow;
    if (auto type = scales.find(upstepType); type != scales.end()) {
        if (auto entry = type->second.find(modelId); entry != type->second.end()) scale = entry->second;
    }
    const std::string animation(show->animation);
    loadPart(node, Part::Model, path, [animation, y, scale](const std::shared_ptr<CsbFileAction>& model) {
        model->playByName(animation, true);
        model->setPosition(0.0f, y);
        if (scale) model->setScale(*scale);
    });
    return node;
}

std::shared_ptr<ShowModelNode> EntityManager::createArtifactShowModel(engine::Node* parent, int modelId, float x,
                                                                      float y) const {
    auto node = newFigure(parent);
    loadPart(node, Part::Model, showPath("artifacts", modelId), [x, y](const std::shared_ptr<CsbFileAction>& model) {
        model->playByName(kShow, true);
        model->setPosition(x, y);
    });
    return node;
}

std::shared_ptr<ShowModelNode> EntityManager::createHolySpiritShowModel(engine::Node* parent, int modelId, float x,
                                                                        float y, ShowLoaded done) const {
    auto node = newFigure(parent);
    loadPart(node, Part::Model, showPath("shengshou", modelId),
             [x, y, done = std::move(done)](const std::shared_ptr<CsbFileAction>& model) {
                 model->playByName(kShow, true);
                 model->setPosition(x, y);
                 if (done) done(model);
             });
    return node;
}

std::shared_ptr<engine::Node> EntityManager::createShowMonster(int monsterId, ShowLoaded done) const {
    const MonsterRow* row = MonsterConfig::getMonsterById(monsterId);
    if (!row) return engine::Node::create();
    if (row->entityTypeClient == kShowMonsterStaticClient) {
        auto sprite = engine::Sprite::create(fmt::format("frame/monster/{}/0.png", row->modelid));
        sprite->setAnchorPoint({0.5f, 0.0f});
        return sprite;
    }
    auto node = ShowModelNode::create();
    loadPart(node, Part::Model, fmt::format("frame_res/csb/monster/{}/act_all.csb", row->modelid),
             [done = std::move(done)](const std::shared_ptr<CsbFileAction>& model) {
                 model->playByName("idle_4", true);
                 if (done) done(model);
             });
    return node;
}

// ---- looks of the players in view ----

void EntityManager::useMaskModel(const EntityPtr& player) const {
    auto* avatar = dynamic_cast<Avatar*>(player.get());
    if (!avatar) return;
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
    auto* hero = dynamic_cast<PlayerAvatar*>(avatar);
    if (hero) {
        if (const auto body = hero->getOldModelId()) hero->setModelID(*body);
        if (const auto weapon = hero->getOldWeaponModelId()) hero->setWeaponModelId(*weapon);
    }
    setTrailVisible(*avatar, true);
    setHeadViewsVisible(*avatar, true);
    if (hero) setNodeVisible(hero->getArrowImage(), false);
    if (ZhenXianZhiLuModel::exists()) ZhenXianZhiLuModel::instance().fini();
}

void EntityManager::hideExterior(bool hide) const {
    for (const auto& [handle, entity] : entities_) {
        if (!isPlayer(entity.get())) continue;
        const auto* avatar = dynamic_cast<const Avatar*>(entity.get());
        if (!avatar) continue;
        setTrailVisible(*avatar, !hide);
        setVisible(avatar->getPetModel(), !hide);
    }
}

void EntityManager::updatePlayerNameColor() const {
    for (const auto& [handle, entity] : entities_) {
        if (!isPlayer(entity.get()) || isPlayerAvatar(entity.get())) continue;
        if (auto* avatar = dynamic_cast<Avatar*>(entity.get())) avatar->updateNameColor();
    }
}
