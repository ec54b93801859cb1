// Global shortcuts and constants over the engine, loaded once by the initial
// state before any window exists (engineglobal::load()).
//
// WIN_SIZE and WIN_CENTER are read when the module loads and never refreshed:
// a later change of the design resolution does not move them. Before load()
// both are zero.
//
// The shortcuts are functions rather than stored references, so that they
// always reach the live engine objects (tests tear the director down and
// build a new one). The engine has no sprite-frame cache, texture cache,
// file utilities, skeletal data or layout reader yet; their shortcuts come
// with those parts.
#pragma once

#include <string_view>

#include "engine/base/Types.h"

namespace engine {
class AudioEngine;
class Director;
class EventDispatcher;
class Scheduler;
}  // namespace engine

namespace native {
class Preferences;
}

namespace engineglobal {

// Reads WIN_SIZE (and WIN_CENTER) from the director. Only the first call
// after start (or after reset) reads; later calls change nothing.
void load();
bool isLoaded();
// Forgets the values read by load(), as at start.
void reset();

}  // namespace engineglobal

// ---- shortcuts ----

// The engine's top-level controller: scenes, window size, scheduler, content scale.
engine::Director& sharedDirector();
engine::Scheduler& sharedScheduler();
engine::EventDispatcher& sharedEventDispatcher();
// The simple audio player (music and effects).
engine::AudioEngine& sharedAudio();
// The local key-value store of the user's preferences.
native::Preferences& sharedUserDefault();

// ---- constants ----

// The window size in design units at load time.
extern const engine::Size& WIN_SIZE;
// (WIN_SIZE.width * 0.5, WIN_SIZE.height * 0.5).
extern const engine::Vec2& WIN_CENTER;

inline constexpr std::string_view ARIAL_FONT_NAME = "Arial";

// The four touch event types a widget's touch listener receives.
inline constexpr int CCEVENT_TOUCHBEGAN = 0;
inline constexpr int CCEVENT_TOUCHMOVED = 1;
inline constexpr int CCEVENT_TOUCHENDED = 2;
inline constexpr int CCEVENT_TOUCHCANCELLED = 3;

// The point constructor.
constexpr engine::Vec2 ccp(float x, float y) {
    return {x, y};
}

// The controller's content scale factor, asked anew at each call.
float contentScaleFactor();
// A point in pixels as points: (x / factor, y / factor).
engine::Vec2 pixelsToPoints(engine::Vec2 pixels);
// A point as pixels: (x * factor, y * factor).
engine::Vec2 pointsToPixels(engine::Vec2 points);
