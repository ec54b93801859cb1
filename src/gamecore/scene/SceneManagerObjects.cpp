// The map's objects: the jump points of the current scene and the jump
// point near a point, the route over jump points, the objects' visibility,
// the portal names over plain objects, the world-map teleport and the
// scene route over the scene tables' teleports.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "common/Log.h"
#include "engine/render/Label.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/control/MoveCC.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/Notices.h"
#include "gamecore/entity/player/Child.h"
#include "gamecore/entity/player/HeroHud.h"
#include "gamecore/entity/player/Pet.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/scene/SceneSteps.h"
#include "gamecore/scene/XGameScene.h"
#include "native/scene/SceneHelper.h"

namespace {

constexpr const char* kObjectPrefix = "object_";
constexpr const char* kBadJumpPoint = "跳跃点数据格式错误---";
constexpr float kPortalNameFontSize = 20.0f;
constexpr float kPortalNameY = 115.0f;
constexpr int kPortalNameZOrder = 10;

constexpr const char* kRefuseSect = "仙宗属地不能传送";
constexpr const char* kRefuseLevel = "等级不够，不能进入该场景";
constexpr const char* kRefuseDungeon = "副本中不可传送";
constexpr const char* kRefuseCombat = "战斗状态不可传送";

// The result is a view into the caller's text, so it lives only as long as that text. For " 12 "
// the first kept index is 1 and the last is 2, which gives length 2; text of nothing but blanks
// gives an empty view.
std::string_view trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// Accepts a field only when the number uses all of it: "-5" passes, while "12a" stops before the
// end and "5.5" stops at the dot. Empty fields, a leading plus and values too big for an int give
// none as well. Blanks are not skipped, so callers trim first.
std::optional<int> wholeNumber(std::string_view field) {
    int value = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    if (field.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

// The fields of a comma-separated text, trimmed; an empty last field (the
// text ends with a comma) is dropped.
std::vector<std::string_view> fieldsOf(std::string_view text) {
    // The fields are views into `text`, not copies, so it must outlive them.
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        out.push_back(trim(text.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                              : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // "1, 2," splits into "1", "2" and an empty field, and the last one goes. Only one is dropped,
    // so "1,," still keeps an empty second field, and an empty text still yields its single empty
    // field.
    if (out.size() > 1 && out.back().empty()) out.pop_back();
    return out;
}

// Shows the reason as a chat line. Without a registered notice port the refusal stands but nothing
// is shown.
void refuse(const char* text) {
    if (auto* notices = Notices::port.get()) notices->chatLine(text);
}

}  // namespace

bool JumpPointData::containsMapPoint(float mapX, float mapY) const {
    constexpr auto kTile = static_cast<float>(SceneConfig::LOGIC_TILE_WIDTH);
    // The corners are tile indices and both corner tiles belong to the area, hence the + 1 on the
    // far side. With left 2 and right 3 the range is 64 to 128 map pixels, edges included. The
    // tile width serves both axes because a logic tile is square.
    return mapX >= static_cast<float>(left_top_x) * kTile && mapX <= static_cast<float>(right_bottom_x + 1) * kTile &&
           mapY >= static_cast<float>(left_top_y) * kTile && mapY <= static_cast<float>(right_bottom_y + 1) * kTile;
}

// ---- objects ----

std::vector<XSceneObject*> SceneManager::getMapObjects() const {
    std::vector<XSceneObject*> out;
    if (!game_) return out;
    XSceneObjectGroup& group = game_->getSceneObjects();
    for (const int layerId : group.getLayerIDs()) {
        XSceneLayer* layer = group.getLayer(layerId);
        XObjectLayer* objects = layer ? layer->asObjectLayer() : nullptr;
        // The group also holds layers that are not object layers; those have no objects to
        // collect.
        if (!objects) continue;
        for (const int id : objects->getObjectIDs()) {
            // Ids without an object are left out, so callers can use each returned pointer without
            // a null check.
            if (XSceneObject* object = objects->getSceneObject(id)) out.push_back(object);
        }
    }
    return out;
}

XSceneObject* SceneManager::getSceneEffectByName(std::string_view effectName) const {
    // The whole name must match: "door" finds "object_door" but not "object_door2".
    const std::string name = kObjectPrefix + std::string(effectName);
    for (XSceneObject* object : getMapObjects()) {
        if (object->getName() == name) return object;
    }
    return nullptr;
}

void SceneManager::updateSceneObjects() {
    if (game_) game_->updateSceneObjects();
}

// ---- jump points ----

std::optional<JumpPointData> SceneManager::parseJumpPointData(std::string_view text) {
    const auto fields = fieldsOf(text);
    std::array<int, 6> head{};
    // The first six fields are required: two area corners and the target, each as x, y. Testing
    // the count first keeps the loop below inside `fields`, and the loop ends at the first field
    // that is no whole number.
    bool sound = fields.size() >= head.size();
    for (std::size_t i = 0; sound && i < head.size(); ++i) {
        const auto n = wholeNumber(fields[i]);
        if (n) head[i] = *n;
        sound = n.has_value();
    }
    if (!sound) {
        Log::print(std::string(kBadJumpPoint) + std::string(text));
        return std::nullopt;
    }
    JumpPointData data;
    data.left_top_x = head[0];
    data.left_top_y = head[1];
    data.right_bottom_x = head[2];
    data.right_bottom_y = head[3];
    data.target_x = head[4];
    data.target_y = head[5];
    // Fields after the sixth are read in pairs. With nine fields, i = 6 takes the seventh and
    // eighth, then i = 8 fails the test, so the unpaired ninth is left out without a log line.
    for (std::size_t i = head.size(); i + 1 < fields.size(); i += 2) {
        const auto x = wholeNumber(fields[i]);
        const auto y = wholeNumber(fields[i + 1]);
        // A bad pair ends the list but does not reject the jump point: the area, the target and
        // the pairs read before it stay.
        if (!x || !y) {
            Log::print("jump point: middle points end at a field that is no number:", std::string(text));
            break;
        }
        data.middlePoints.emplace_back(static_cast<float>(*x), static_cast<float>(*y));
    }
    return data;
}

// The reference is to the cache itself, which `enter_scene` clears and `setCurrSceneJumpPoints`
// replaces, so do not hold on to it or its entries across either.
const JumpPointTable& SceneManager::getMapJumpPoints() {
    if (!jumpPointCache_.empty()) return jumpPointCache_;
    JumpPointTable table;
    for (const XSceneObject* object : getMapObjects()) {
        if (object->getObjectType() <= 0) continue;
        auto data = parseJumpPointData(object->getObjectData());
        // One malformed object costs only its own jump point; the parser has logged it and the
        // others still load.
        if (!data) continue;
        JumpPoint point;
        // Moves the parsed part into the base of `point`; the fields that JumpPoint adds are
        // filled in below from the map object.
        static_cast<JumpPointData&>(point) = std::move(*data);
        point.id = object->getObjectID();
        point.ref_id = object->getObjectType();
        // The centre is in tile units and may fall on a half: corners 10 and 13 give 10 + 3 / 2 =
        // 11.5. Dividing by 2.0f keeps that half, which an integer division would lose.
        point.center_x = static_cast<float>(point.left_top_x) +
                         static_cast<float>(point.right_bottom_x - point.left_top_x) / 2.0f;
        point.center_y = static_cast<float>(point.left_top_y) +
                         static_cast<float>(point.right_bottom_y - point.left_top_y) / 2.0f;
        const std::string_view kind = trim(object->getObjectData2());
        // An empty second text leaves the jump type as it was constructed; a text that is no whole
        // number sets it to none.
        if (!kind.empty()) point.jumpType = wholeNumber(kind);
        // The key is read before the assignment moves `point` away. If two objects share an id,
        // the later one in map order replaces the earlier.
        table[point.id] = std::move(point);
    }
    jumpPointCache_ = std::move(table);
    return jumpPointCache_;
}

std::optional<JumpPointArgs> SceneManager::getJumpPointArgs(float mapX, float mapY) {
    // NaN or infinity cannot name a tile, so such a point is turned away before any parsing.
    if (!std::isfinite(mapX) || !std::isfinite(mapY)) return std::nullopt;
    const float tileX = std::floor(mapX / SceneConfig::LOGIC_TILE_WIDTH);
    const float tileY = std::floor(mapY / SceneConfig::LOGIC_TILE_HEIGHT);
    for (const auto& [id, point] : getMapJumpPoints()) {
        // The reach is a square, not a circle, and the limit itself is outside. With a centre at x
        // 11.5, tile 5 is 6.5 away and counts, while tile 4 is 7.5 away and does not.
        if (std::fabs(tileX - point.center_x) < kNearJumpPointTiles &&
            std::fabs(tileY - point.center_y) < kNearJumpPointTiles) {
            return JumpPointArgs{point.middlePoints, point.jumpType, point.id};
        }
    }
    return std::nullopt;
}

std::optional<std::vector<int>> SceneManager::findPathByJumpPoint(float fromX, float fromY, float toX,
                                                                  float toY) const {
    if (!game_) return std::nullopt;
    return native::SceneHelper::MapFindPathJumpPoint(*game_, fromX, fromY, toX, toY);
}

// ---- portal names ----

void SceneManager::showEffectName() {
    // A running timer is left alone, so repeated calls neither add a second one nor restart the
    // interval.
    if (!portalNameTimer_.isIdle()) return;
    portalNameTimer_.start(kPortalNameInterval, [](float) { SceneManager::instance().updatePortalNames(); });
}

bool SceneManager::arePortalNamesStarted() const {
    return !portalNameTimer_.isIdle();
}

void SceneManager::updatePortalNames() {
    // The objects are collected afresh on each pass, so the timer can keep running across map
    // changes; without a map the pass does nothing.
    for (XSceneObject* object : getMapObjects()) {
        if (object->getObjectType() > 0 || object->getObjectData2().empty()) continue;
        auto* label = dynamic_cast<engine::Label*>(object->getChildByName(kPortalNameChild).get());
        if (!label) {
            auto made = engine::Label::createWithTTF("", "font0.ttf", kPortalNameFontSize);
            made->setName(kPortalNameChild);
            made->setPosition(0.0f, kPortalNameY);
            object->addChild(made, kPortalNameZOrder);
            // The raw pointer stays valid after `made` goes out of scope because the object now
            // holds the label as its child.
            label = made.get();
        }
        // The text is set only when it differs, so a label that is already right is not touched
        // twice a second.
        if (label->getString() != object->getObjectData2()) label->setString(object->getObjectData2());
    }
}

// ---- the world-map teleport ----

void SceneManager::teleportToScene(int toSceneID, int type) {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) {
        Log::print("teleportToScene: no hero");
        return;
    }
    if (const auto* steps = SceneSteps::port.get(); steps && steps->inSectScene()) return refuse(kRefuseSect);
    const SceneTable* target = SceneConfig::getSceneConfig(toSceneID);
    // Without the target's table (logged by the lookup) or its first area's
    // centre there is nowhere to ask for: nothing changes.
    if (!target) return;
    // This test comes before the level, dungeon and combat checks, so a scene without a centre
    // ends in a log line and no toast, whatever state the hero is in.
    if (target->area.empty() || !target->area.front().center) {
        Log::print("teleportToScene: scene", toSceneID, "has no first area centre");
        return;
    }
    // A hero whose level is not known counts as level 0 and is refused by any scene that asks for
    // more.
    if (hero->getLevel().value_or(0) < target->level) return refuse(kRefuseLevel);
    if (curFuben_ > 0) return refuse(kRefuseDungeon);
    if (hero->getStateByIndex(ACTOR_STATE::esPkState)) return refuse(kRefuseCombat);

    if (hero->isMoving()) hero->stopMove();
    if (auto* hud = HeroHud::port.get()) hud->stopAutoFight();
    // The old commands and waiting actions must go before the new command is added; clearing
    // afterwards would drop the teleport step too.
    hero->clearCommand();
    hero->getActionManager().clean_waiting_queue();
    hero->addCommandQueue([toSceneID, type] { SceneManager::instance().doTeleportStep(toSceneID, type); });
}

void SceneManager::doTeleportStep(int toSceneID, int type) {
    auto& registry = EntityManager::instance();
    auto hero = registry.get_player_avatar();
    // The step runs on a later turn than the request, so the hero is looked up again and may be
    // gone by then.
    if (!hero) return;
    hero->stopAllActions();
    hero->idle();
    // A missing companion, or one of another type, makes the cast give null and is passed over.
    if (auto pet = std::dynamic_pointer_cast<PlayerPet>(registry.get_player_pet())) {
        pet->stopAllActions();
        pet->setCanControl(false);
    }
    if (auto child = std::dynamic_pointer_cast<PlayerChild>(registry.get_player_child())) {
        child->stopAllActions();
        child->setCanControl(false);
    }
    ActionCommond::teleport([toSceneID, type] {
        // The table is looked up and tested again when the callback runs, so no pointer to it has
        // to be kept during the show.
        const SceneTable* target = SceneConfig::getSceneConfig(toSceneID);
        if (!target || target->area.empty() || !target->area.front().center) return;
        const TilePos centre = *target->area.front().center;
        MoveCC::instance().reqWorldMapTeleport(toSceneID, centre.x, centre.y, type);
    });
    // Set once the show has been started, without waiting for the request to be sent.
    teleportScene_ = true;
}

// ---- the scene route ----

std::optional<SceneManager::TeleportRoute> SceneManager::calculate_to_target_map_teleport(
    const SceneTable& source, const SceneTable& target, std::vector<int>* expect_list) {
    std::vector<int> own;
    // The outermost call brings no list and uses its own; the recursive calls all share that one,
    // so each sees every scene between the start and itself.
    std::vector<int>& path = expect_list ? *expect_list : own;
    path.push_back(source.scenceid);
    std::optional<TeleportRoute> best;
    for (const SceneTeleport& teleport : source.teleport) {
        if (teleport.toSceneid == target.scenceid) {
            // A direct teleport cannot be beaten, so the search of this scene ends here. The
            // distance starts at 0 because the teleport itself is counted on the way out.
            best = TeleportRoute{teleport, 0};
            break;
        }
        const SceneTable* next = SceneConfig::getSceneConfig(teleport.toSceneid);
        // A scene without teleports is a dead end. The target is not lost by this, even if it has
        // none itself, because it was matched by id above.
        if (!next || next->teleport.empty()) continue;
        if (std::find(path.begin(), path.end(), next->scenceid) != path.end()) continue;
        const auto found = calculate_to_target_map_teleport(*next, target, &path);
        // The strict comparison keeps the earlier teleport on a tie. The stored teleport is the
        // one leaving this scene, so the outermost call ends up with the first step of the chain.
        if (found && (!best || found->distance < best->distance)) best = TeleportRoute{teleport, found->distance};
    }
    // Taking the scene off the path again lets other branches pass through it. No return may be
    // added between the push and this line, or the scene would stay barred for them.
    path.pop_back();
    // Each level adds its own teleport: for A to B to C, the call for B returns 0 + 1 = 1 and the
    // call for A returns 1 + 1 = 2.
    if (best) ++best->distance;
    return best;
}

std::optional<TilePos> SceneManager::get_nearest_position(int curr_scene_id, int target_scene_id) {
    const SceneTable* source = SceneConfig::getSceneConfig(curr_scene_id);
    const SceneTable* target = SceneConfig::getSceneConfig(target_scene_id);
    if (!source || !target) return std::nullopt;
    const auto route = calculate_to_target_map_teleport(*source, *target);
    if (!route) return std::nullopt;
    return route->teleport.pos;
}
