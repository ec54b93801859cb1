// Glowing frames for a slot: a small 82 x 82 panel in which particle emitters
// run for ever along the sides of a width x height rectangle, leaving a
// fading trail, as if a spark raced along the slot's border. The caller adds
// the panel to its slot item and shows or hides it. Every call makes new
// emitters; nothing is kept between calls.
//
// Laps, measured from where the emitter starts, both clockwise on screen:
//   rise first: up by height 0.5 s (eased), right by width 0.5 s, down by
//               height 0.7 s (eased), left by width 0.7 s: 2.4 s a lap
//   fall first: down 0.5 s (eased), left 0.5 s, up 0.5 s (eased), right 0.5 s:
//               2.0 s a lap
// An eased leg covers 3t^2 - 2t^3 of its length after a fraction t of its time.
// Game thread only.
#pragma once

#include <memory>

#include "engine/base/Types.h"

namespace engine {
class Layout;
class ParticleSystem;
}  // namespace engine

namespace slotEffect {
// The emitters' layer in the panel, and the texture and file they use.
inline constexpr int kEmitterZ = 10;
inline constexpr const char* kPointTexture = "test/point.png";
inline constexpr const char* kParticleFile = "particle/new/123.plist";
// The lap durations.
inline constexpr float kRiseLap = 2.4f;
inline constexpr float kFallLap = 2.0f;

// The emitter of the panel made by the functions below (nullptr for none).
engine::ParticleSystem* emitterAt(const engine::Layout& panel, int index);
}  // namespace slotEffect

// One trail emitter of 50 particles in the colour (0..255 components), at
// (2, 5) on the rise-first lap.
std::shared_ptr<engine::Layout> CreateSlotEffect(engine::Color3B color, float width, float height);
// Two dense trail emitters of 150 particles in the colour: one at (0, 0) on
// the rise-first lap, one at (width, height) on the fall-first lap.
std::shared_ptr<engine::Layout> CreateSlotEffect2(engine::Color3B color, float width, float height);
// One emitter from the particle file at (2, 5) on the rise-first lap; the
// colour does not change its particles.
std::shared_ptr<engine::Layout> CreateSlotEffect3(engine::Color3B color, float width, float height);
