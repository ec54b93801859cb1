#include "common/helpers/EngineGlobal.h"

#include "engine/scene/Director.h"
#include "native/storage/Preferences.h"

namespace {

engine::Size g_winSize;
engine::Vec2 g_winCenter;
bool g_loaded = false;

}  // namespace

const engine::Size& WIN_SIZE = g_winSize;
const engine::Vec2& WIN_CENTER = g_winCenter;

namespace engineglobal {

void load() {
    if (g_loaded) return;
    g_loaded = true;
    g_winSize = engine::Director::instance().getWinSize();
    g_winCenter = {g_winSize.width * 0.5f, g_winSize.height * 0.5f};
}

bool isLoaded() {
    return g_loaded;
}

void resetForTests() {
    g_loaded = false;
    g_winSize = {};
    g_winCenter = {};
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
    return {pixels.x / f, pixels.y / f};
}

engine::Vec2 pointsToPixels(engine::Vec2 points) {
    const float f = contentScaleFactor();
    return {points.x * f, points.y * f};
}
