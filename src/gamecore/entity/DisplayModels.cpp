/*
 * Builds the figures that windows show: players, children, advancement models, artifacts, holy
 * spirits and monsters. Apart from a monster's still picture, a figure is returned before its
 * parts have arrived; each part is loaded by path, and its callback then starts the animation and
 * sets position, order or scale. The callbacks hold the figure weakly, so dropping it ends the
 * work still pending. A weapon is requested from its body's callback, while wings and mounts load
 * on their own. An unknown id or type gives an empty node, not null.
 */
#include "gamecore/entity/DisplayModels.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "common/Log.h"
#include "engine/render/Sprite.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/PlayerAvatar.h"

namespace {

using Part = ShowModelNode::Part;
using Ready = std::function<void(const std::shared_ptr<CsbFileAction>& file)>;

// Orders among the figure's parts: the weapon goes in front of a body at 0 and the wing behind it.
constexpr int kWeaponZ = 5;
constexpr int kWingZ = -1;
constexpr float kWingY = 240.0f;
constexpr const char* kShow = "show_0";
// Used for player weapons only; a child's weapon plays kShow like its body.
constexpr const char* kWeaponShow = "show1_0";

// Without a parent the figure is still made and returned. Nothing here attaches it then, so the
// caller has to keep the returned pointer, or the figure goes and its parts never show.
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
    // A strong pointer in the callback would keep the figure alive for as long as the callback is
    // kept, even after its window dropped it.
    std::weak_ptr<ShowModelNode> weak = node;
    auto file = CsbFileAction::create(
        node.get(), std::move(path),
        [weak, ready = std::move(ready)](const std::shared_ptr<CsbFileAction>& f, int, std::optional<int>) {
            if (weak.lock() && ready) ready(f);
        });
    node->setPart(part, file);
    return file;
}

// The body, and once it has arrived the weapon (for an id above 0) playing
// its animation; body and weapon then move in step.
void showBodyAndWeapon(const std::shared_ptr<ShowModelNode>& node, std::string bodyPath, int weaponId,
                       std::string weaponPath, const char* weaponAnimation) {
    std::weak_ptr<ShowModelNode> weak = node;
    loadPart(node, Part::Body, std::move(bodyPath),
             [weak, weaponId, weaponPath = std::move(weaponPath),
              weaponAnimation](const std::shared_ptr<CsbFileAction>& body) {
                 body->playByName(kShow, true);
                 auto figure = weak.lock();
                 // An id of 0 or below stops here, so the weapon path the caller has already built
                 // from that id is never loaded.
                 if (!figure || weaponId <= 0) return;
                 std::weak_ptr<CsbFileAction> weakBody = body;
                 loadPart(figure, Part::Weapon, weaponPath,
                          [weakBody, weaponAnimation](const std::shared_ptr<CsbFileAction>& weapon) {
                              weapon->setLocalZOrder(kWeaponZ);
                              weapon->playByName(weaponAnimation, true);
                              // The body has been looping since its own arrival and may be
                              // anywhere in its animation when the weapon starts. Starting it
                              // again at this moment lines the two up; without it they would stay
                              // apart by the weapon's loading time.
                              if (auto b = weakBody.lock()) b->resetAction(kShow, true);
                          });
             });
}

// Body (then weapon after it) and wing of a player figure.
void showPlayerLook(const std::shared_ptr<ShowModelNode>& node, int bodyId, int weaponId, int wingId) {
    // The weapon depends on the body: body 0, weapon 3 and wing 7 show the wing alone, because the
    // weapon is only asked for in the body's callback.
    if (bodyId > 0)
        showBodyAndWeapon(node, showPath("human", bodyId), weaponId, showPath("weapon", weaponId), kWeaponShow);
    if (wingId > 0) {
        loadPart(node, Part::Wing, showPath("wing", wingId), [](const std::shared_ptr<CsbFileAction>& wing) {
            wing->playByName(kShow, true);
            wing->setLocalZOrder(kWingZ);
            wing->setPosition(0.0f, kWingY);
        });
    }
}

// How one advancement type is shown. Root and kind form the folder, animation is the loop to play
// and y the height of the model inside the figure. The views point at string literals, so a row
// can be copied and returned freely.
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

}  // namespace

// Copies the hero's look as it is at the call; a later change of equipment does not reach a figure
// already made.
std::shared_ptr<ShowModelNode> DisplayModels::createShowPlayer(engine::Node* parent) const {
    auto node = newFigure(parent);
    auto hero = registry_.get_player_avatar();
    if (!hero) {
        Log::logError("EntityManager:createShowPlayer: no hero yet");
        return node;
    }
    showPlayerLook(node, hero->getModelID(), hero->getWeaponModelId(), hero->getWingModelId());
    return node;
}

std::shared_ptr<ShowModelNode> DisplayModels::createShowPlayerModel(engine::Node* parent, std::optional<int> bodyId,
                                                                    std::optional<int> weaponId,
                                                                    std::optional<int> wingId) const {
    auto node = newFigure(parent);
    showPlayerLook(node, bodyId.value_or(0), weaponId.value_or(kNoShowWeapon), wingId.value_or(kNoShowWing));
    return node;
}

// Only ids that are absent are taken from the hero. An explicit 0 stays 0 and hides the part: body
// 20, no weapon id and wing 0 give body 20 with the hero's weapon and no wing. The body is never
// filled in, so without one neither body nor weapon appears.
std::shared_ptr<ShowModelNode> DisplayModels::createFashionModel(engine::Node* parent, std::optional<int> bodyId,
                                                                 std::optional<int> weaponId,
                                                                 std::optional<int> wingId) const {
    if (auto hero = registry_.get_player_avatar()) {
        if (!weaponId) weaponId = hero->getWeaponModelId();
        if (!wingId) wingId = hero->getWingModelId();
    }
    return createShowPlayerModel(parent, bodyId, weaponId, wingId);
}

std::shared_ptr<ShowModelNode> DisplayModels::createShowChildModel(engine::Node* parent, std::optional<int> bodyId,
                                                                   std::optional<int> /*weaponId*/,
                                                                   std::optional<int> mountId) const {
    auto node = newFigure(parent);
    // A child's weapon file carries the body's id.
    const int weapon = bodyId.value_or(kNoShowWeapon);
    const int mount = mountId.value_or(kNoShowMount);
    // Body 5 loads "zinv/5" and then "zinv_weapon/5". The mount below does not wait for either and
    // shows even without a body.
    if (bodyId.value_or(0) > 0) {
        showBodyAndWeapon(node, showPath("zinv", *bodyId), weapon, showPath("zinv_weapon", weapon), kShow);
    }
    if (mount > 0) {
        loadPart(node, Part::Mount, showPath("zinv_mount", mount),
                 [](const std::shared_ptr<CsbFileAction>& m) { m->playByName(kShow, true); });
    }
    return node;
}

std::shared_ptr<ShowModelNode> DisplayModels::createShowModel(engine::Node* parent, int upstepType, int modelId) const {
    auto node = newFigure(parent);
    const auto show = upstepShow(upstepType);
    if (!show) {
        Log::logError("EntityManager:createShowModel: no show model for advancement type", upstepType);
        return node;
    }
    const std::string path = fmt::format("frame_res/csb/{}/{}/{}/act_all.csb", show->root, show->kind, modelId);
    // The exception needs both the flag and the model: pet 1012 stands at 0 and other pets at 50,
    // while wing 1012 keeps its 100.
    const float y = show->zeroFor1012 && modelId == 1012 ? 0.0f : show->y;
    // Stays empty when the size table lacks the type or the model; the loaded model then keeps the
    // scale it came with.
    std::optional<float> scale;
    const auto& scales = MonsterConfig::getEntitySizeConfig().upstepScaleShow;
    if (auto type = scales.find(upstepType); type != scales.end()) {
        if (auto entry = type->second.find(modelId); entry != type->second.end()) scale = entry->second;
    }
    const std::string animation(show->animation);
    // Everything is captured by value, since the callback may run after this method and its locals
    // are gone.
    loadPart(node, Part::Model, path, [animation, y, scale](const std::shared_ptr<CsbFileAction>& model) {
        model->playByName(animation, true);
        model->setPosition(0.0f, y);
        if (scale) model->setScale(*scale);
    });
    return node;
}

// The offset moves the model inside the figure, not the figure itself, so the caller can still
// place the figure freely.
std::shared_ptr<ShowModelNode> DisplayModels::createArtifactShowModel(engine::Node* parent, int modelId, float x,
                                                                      float y) const {
    auto node = newFigure(parent);
    loadPart(node, Part::Model, showPath("artifacts", modelId), [x, y](const std::shared_ptr<CsbFileAction>& model) {
        model->playByName(kShow, true);
        model->setPosition(x, y);
    });
    return node;
}

std::shared_ptr<ShowModelNode> DisplayModels::createHolySpiritShowModel(engine::Node* parent, int modelId, float x,
                                                                        float y, ShowLoaded done) const {
    auto node = newFigure(parent);
    loadPart(node, Part::Model, showPath("shengshou", modelId),
             [x, y, done = std::move(done)](const std::shared_ptr<CsbFileAction>& model) {
                 model->playByName(kShow, true);
                 model->setPosition(x, y);
                 // Called last, so the caller can override the animation or position just set. It
                 // does not run if the figure went away before the model arrived.
                 if (done) done(model);
             });
    return node;
}

// Unlike the other figures, the node is not attached to anything; the caller adds it to a parent.
// `done` belongs to the animated model alone: for an unknown id or a still picture the result is
// complete on return and `done` is not called.
std::shared_ptr<engine::Node> DisplayModels::createShowMonster(int monsterId, ShowLoaded done) const {
    const MonsterRow* row = MonsterConfig::getMonsterById(monsterId);
    if (!row) return engine::Node::create();
    if (row->entityTypeClient == kShowMonsterStaticClient) {
        auto sprite = engine::Sprite::create(fmt::format("frame/monster/{}/0.png", row->modelid));
        // Anchored at the bottom centre, so the picture stands on the point where the caller
        // places it.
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
