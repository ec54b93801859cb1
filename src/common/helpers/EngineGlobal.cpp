/*
 * Keeps one cached copy of the window size and centre behind two read-only references, filled once
 * by load(), while the shortcut functions and the pixel conversions go to the live engine objects
 * at each call.
 */
#include "common/helpers/EngineGlobal.h"

#include "engine/scene/Director.h"
#include "native/storage/Preferences.h"

namespace {

struct Loaded {
    engine::Size winSize;
    engine::Vec2 winCenter;
    bool loaded = false;
};
Loaded g_state;

}  // namespace

const engine::Size& WIN_SIZE = g_state.winSize;
const engine::Vec2& WIN_CENTER = g_state.winCenter;

namespace engineglobal {

void load() {
    if (g_state.loaded) return;
    g_state.loaded = true;
    g_state.winSize = engine::Director::instance().getWinSize();
    g_state.winCenter = {g_state.winSize.width * 0.5f, g_state.winSize.height * 0.5f};
}

bool isLoaded() {
    return g_state.loaded;
}

void reset() {
    // Assigns in place, so WIN_SIZE and WIN_CENTER, which are bound to members of g_state, stay
    // valid and show the cleared values.
    g_state = Loaded{};
}

}  // namespace engineglobal

engine::Director& sharedDirector() {
    return engine::Director::instance();
}
engine::Scheduler& sharedScheduler() {
    return engine::Director::instance().getScheduler();
}
engine::EventDispatcher& sharedEventDispatcher() {
    return engine::Director::instance().getEventDispatcher();
}
engine::AudioEngine& sharedAudio() {
    return engine::Director::instance().getAudioEngine();
}
native::Preferences& sharedUserDefault() {
    return native::Preferences::shared();
}

float contentScaleFactor() {
    return engine::Director::instance().getContentScaleFactor();
}

engine::Vec2 pixelsToPoints(engine::Vec2 pixels) {
    // The director refuses factors that are not positive.
    const float f = contentScaleFactor();
    // With a factor of 2, the pixel point (200, 100) becomes (100, 50); pointsToPixels() turns it
    // back.
    return {pixels.x / f, pixels.y / f};
}

engine::Vec2 pointsToPixels(engine::Vec2 points) {
    const float f = contentScaleFactor();
    return {points.x * f, points.y * f};
}
