/*
 * Builds the thrown ghost of a caster as one node with three children: a foot trail, a body part
 * and a weapon part. create() checks the record and the caster, works out the bearing, start and
 * end, and gives the node its flight. part() builds each body sprite with its own frame animation
 * and fade, so flight and looks run on separate clocks. Frames are looked up by name in the shared
 * sprite frame cache, which loadSheet() fills on demand. Nothing is kept between calls: the node
 * and its parts remove themselves when their sequences end.
 */
#include "gamecore/effect/Shadow.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "common/Log.h"
#include "common/utils/Utils.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/Animation.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "gamecore/action/Bearing.h"
#include "gamecore/customshader/shader_helper.h"
#include "gamecore/effect/DisplaySwitches.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/Avatar.h"

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr std::uint8_t kGhostOpacity = 150;
// A part lives 0.2 + 0.8 + 0.5 = 1.5 s, inside the 2 s of the ghost node (1 s flight, 1 s rest).
// Longer values here would be cut short when the node goes.
constexpr float kFramesSeconds = 0.2f;
constexpr float kHoldSeconds = 0.8f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

// fmod keeps the sign of its input, hence the correction: 30 with a rotate of -90 gives -60 and
// then 300, while 300 with 100 gives 400 and then 40.
float Shadow::bearingOf(float castDegrees, float rotate) {
    float b = std::fmod(castDegrees + rotate, 360.0f);
    if (b < 0.0f) b += 360.0f;
    return b;
}

std::string Shadow::frameName(const std::string& kind, int modelId, const std::string& folder, int resDir,
                              int frame) {
    return fmt::format("frame/player/{}/{}/{}/{}/{}.png", kind, modelId, folder, resDir, frame);
}

std::string Shadow::sheetName(const std::string& kind, int modelId, const std::string& folder) {
    return fmt::format("frame/player/{}/{}/{}.plist", kind, modelId, folder);
}

void Shadow::loadSheet(const std::string& sheet) {
    auto& cache = engine::SpriteFrameCache::getInstance();
    if (cache.isSpriteFramesWithFileLoaded(sheet)) return;
    // A model without a sheet for the action is no fault: its part only fades.
    if (!engine::ResourceFiles::exists(engine::ResourceFiles::replaceExtension(sheet, ".json"))) return;
    cache.addSpriteFramesWithFile(sheet);
}

// Returns a sprite even when no frame is found, so the caller can add it without a check.
std::shared_ptr<engine::Sprite> Shadow::part(const std::string& kind, int modelId,
                                             const SkillEvent::FrameList& frames, int resDir, float mirror,
                                             bool logMissing) {
    auto& cache = engine::SpriteFrameCache::getInstance();
    // The model's frames of the action come from a sheet of their own, read
    // at the first ghost that needs them (and again after a purge of unused
    // frames dropped them).
    loadSheet(sheetName(kind, modelId, frames.folder));
    // The direction is in the frame number as well as in the folder: direction 2 with first 5 and
    // count 3 asks for 20005, 20006 and 20007. A missing number is skipped and the later ones are
    // still used.
    const int first = 10000 * resDir + frames.first;
    std::vector<engine::SpriteFramePtr> found;
    for (int n = first; n < first + frames.count; ++n) {
        if (auto frame = cache.getSpriteFrameByName(frameName(kind, modelId, frames.folder, resDir, n))) {
            found.push_back(std::move(frame));
        }
    }
    std::shared_ptr<engine::Sprite> sprite;
    if (found.empty()) {
        if (logMissing) {
            Log::release_print("Shadow:__init invalid path:", frameName(kind, modelId, frames.folder, resDir, first));
        }
        sprite = engine::Sprite::create();
    } else {
        sprite = engine::Sprite::createWithSpriteFrame(found.front());
    }
    sprite->setScaleX(mirror);
    sprite->setOpacity(kGhostOpacity);
    sprite->setBlendMode(engine::BlendMode::AdditiveByDestinationAlpha);
    sprite->setGLProgramState(shader_helper::HighLightAdd(0.4f, 0.4f, 0.4f, 0.5f));
    std::vector<engine::FiniteTimeActionPtr> steps;
    if (!found.empty()) {
        // The time is shared among the frames found, not the frames asked for, so the animation
        // takes 0.2 s however many are missing; four frames get 0.05 s each.
        const float perFrame = kFramesSeconds / static_cast<float>(found.size());
        steps.push_back(engine::Animate::create(engine::Animation::createWithSpriteFrames(found, perFrame)));
        steps.push_back(engine::DelayTime::create(kHoldSeconds));
    } else {
        // The same 1 s as animation plus hold, so a part without frames starts its fade together
        // with the other one.
        steps.push_back(engine::DelayTime::create(kFramesSeconds + kHoldSeconds));
    }
    steps.push_back(engine::FadeOut::create(kFadeSeconds));
    steps.push_back(engine::RemoveSelf::create());
    sprite->runAction(engine::Sequence::create(std::move(steps)));
    return sprite;
}

std::shared_ptr<engine::Node> Shadow::create(engine::Node* parent, const SkillEvent& record,
                                             const std::shared_ptr<Entity>& entity,
                                             const std::optional<TargetInfo>& target, float degrees,
                                             float /*radians*/) {
    // Rotate, distance and frame list are optional in the record and are dereferenced below, so
    // this check has to come first.
    if (!parent || !record.rotate || !record.distance || !record.frameList || !target) return nullptr;
    auto& registry = EntityManager::instance();
    if (!showsEffectOf(entity.get()) || !registry.isEntityExist(entity)) return nullptr;
    const auto* avatar = dynamic_cast<const Avatar*>(entity.get());
    if (!avatar || avatar->getModelID() <= 0 || avatar->getWeaponModelId() <= 0) return nullptr;

    const float b = bearingOf(degrees, static_cast<float>(*record.rotate));
    const float mirror = mirrorOf(b);
    const double distance = *record.distance;
    const engine::Vec2 caster = entity->getPos().value_or(engine::Vec2{});
    const engine::Vec2 aim{target->x, target->y};
    const bool locate = record.isLocate.value_or(false);
    const engine::Vec2 start = locate ? caster : Utils::calShortestDistancePoint(aim, caster, distance);
    // With `isLocate` only the flight keeps the cast's bearing; mirroring, frames and foot trail
    // still follow b. A cast at 90 with rotate 45 flies along 90 but shows the frames for 135.
    const double flight = (locate ? degrees : b) * kRadiansPerDegree;
    const engine::Vec2 end = Utils::calMovePoint(aim, flight, distance);

    // The direction number counts from 1 and the table from 0.
    const int facing = Bearing::dirByDeg(b).first - 1;
    const int resDir = PLAYER_RES_DIR[static_cast<std::size_t>(facing)];

    // Start and end are raised by the same half height of the target, so the direction of flight
    // does not change.
    const float lift = target->height / 2.0f;
    auto ghost = engine::Node::create();
    ghost->setPosition(start.x, start.y + lift);
    parent->addChild(ghost, kZOrder);
    ghost->runAction(engine::Sequence::create(
        {engine::EaseOut::create(engine::MoveTo::create(kFlySeconds, {end.x, end.y + lift}), kFlyEaseRate),
         engine::DelayTime::create(kRestSeconds), engine::RemoveSelf::create()}));

    // The trail's frame comes from an effect sheet; without it the trail is
    // an empty sprite rather than a placeholder image.
    loadSheet(kFootTrailSheet);
    auto footFrame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(kFootTrail);
    auto foot = footFrame ? engine::Sprite::createWithSpriteFrame(footFrame) : engine::Sprite::create();
    foot->setAnchorPoint({0.8f, 0.5f});
    // The bearing runs clockwise from up, so at 90, pointing right, the trail image is not turned
    // at all.
    foot->setRotation(b - 90.0f);
    foot->setOpacity(0);
    // The flash takes 0.35 s and has no removal of its own; the invisible sprite goes with the
    // ghost node.
    foot->runAction(engine::Sequence::create({engine::FadeIn::create(0.05f), engine::DelayTime::create(0.1f),
                                              engine::FadeOut::create(0.2f)}));
    ghost->addChild(foot);
    // Only a weapon without frames is logged; a body without them passes silently.
    ghost->addChild(part("human", avatar->getModelID(), *record.frameList, resDir, mirror, false));
    ghost->addChild(part("weapon", avatar->getWeaponModelId(), *record.frameList, resDir, mirror, true));
    return ghost;
}
