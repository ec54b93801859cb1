// The ghost of a skill's "shadow" event: a faint copy of the caster's body
// and weapon, playing a few frames of one action, thrown across the target
// point and fading away.
//
// Its bearing b is the cast's bearing plus the record's `rotate`, taken into
// 0 to 360; past 180 the ghost is mirrored. Without `isLocate` it starts
// `distance` short of the caster on the way to the target and flies along b;
// with it, it starts at the caster and keeps the cast's own bearing. It ends
// `distance` beyond the target point along its flight, getting there in 1 s
// (eased out), rests 1 s and goes. A foot trail turned along b flashes under
// it. The ghost's frames are found by the player resource direction of b
// ("frame/player/human/<body>/<folder>/<r>/<n>.png", likewise the weapon)
// in the sheet of the model's action ("frame/player/human/<body>/<folder>.plist"),
// which the first ghost that needs it loads; a part whose frames are missing
// only fades away. The foot trail's frame is in the sheet kFootTrailSheet.
//
// Only when effects show for the caster and it still exists, and only for a
// caster with a body and a weapon model. Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Types.h"
#include "gamecore/action/SkillEvent.h"
#include "gamecore/entity/ActorTypes.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class Entity;

class Shadow {
public:
    static constexpr float kFlySeconds = 1.0f;
    static constexpr float kFlyEaseRate = 7.0f;
    static constexpr float kRestSeconds = 1.0f;
    static constexpr int kZOrder = -50;
    static constexpr const char* kFootTrail = "frame/effect/107/nodir/1_0.png";
    static constexpr const char* kFootTrailSheet = "frame/effect/107/0.plist";

    // The ghost's node under the parent, or none when nothing is shown.
    // `degrees` is the cast's bearing (clockwise from up), `radians` the same
    // in radians (not used beyond it).
    static std::shared_ptr<engine::Node> create(engine::Node* parent, const SkillEvent& record,
                                                const std::shared_ptr<Entity>& entity,
                                                const std::optional<TargetInfo>& target, float degrees,
                                                float radians);

    // The bearing of the ghost, 0 to 360.
    static float bearingOf(float castDegrees, float rotate);
    // Horizontal scale: -1 past 180 degrees.
    static float mirrorOf(float bearing) { return bearing > 180.0f ? -1.0f : 1.0f; }
    // The frame name of one part ("human" or "weapon").
    static std::string frameName(const std::string& kind, int modelId, const std::string& folder, int resDir,
                                 int frame);
    // The sheet holding a part's frames of one action.
    static std::string sheetName(const std::string& kind, int modelId, const std::string& folder);

private:
    // Loads the sheet unless it is loaded or not shipped.
    static void loadSheet(const std::string& sheet);
    static std::shared_ptr<engine::Sprite> part(const std::string& kind, int modelId, const SkillEvent::FrameList& frames,
                                                int resDir, float mirror, bool logMissing);
};
