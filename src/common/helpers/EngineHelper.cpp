/*
 * Connects feature code with the engine through free functions over two pieces of file-level
 * state. init() copies three screen metrics from the director into g_metrics, the getters hand out
 * those copies, and g_platformOverride takes precedence over the platform picked at compile time.
 * The scene, node and layout functions keep nothing here and pass on to the engine; reset()
 * empties both pieces of state.
 */
#include "common/helpers/EngineHelper.h"

#include <utility>

#include "common/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace {

struct Metrics {
    std::optional<engine::Size> winSize;
    std::optional<engine::Size> visibleSize;
    std::optional<engine::Vec2> visibleOrigin;
};

Metrics g_metrics;
std::optional<TargetPlatform> g_platformOverride;

// Picks one platform by the compiler's predefined macros; no branch gives iPhone or iPad, so
// getTargetPlatform() returns those two only through the override.
constexpr TargetPlatform buildPlatform() {
#if defined(__ANDROID__)
    return TargetPlatform::Android;
#elif defined(_WIN32)
    return TargetPlatform::Windows;
#elif defined(__APPLE__)
    return TargetPlatform::macOS;
#else
    return TargetPlatform::Linux;
#endif
}

}  // namespace

namespace engineHelper {

void init() {
    auto& director = engine::Director::instance();
    g_metrics.winSize = director.getWinSize();
    g_metrics.visibleSize = director.getVisibleSize();
    g_metrics.visibleOrigin = director.getVisibleOrigin();
}

std::optional<engine::Size> getWinSize() {
    return g_metrics.winSize;
}
std::optional<engine::Size> getVisibleSize() {
    return g_metrics.visibleSize;
}
std::optional<engine::Vec2> getVisibleOrigin() {
    return g_metrics.visibleOrigin;
}

engine::ScenePtr getRunningScene() {
    return engine::Director::instance().getRunningScene();
}

void setScene(engine::ScenePtr scene) {
    if (!scene) {
        Log::logError("engineHelper.setScene: no scene");
        return;
    }
    auto& director = engine::Director::instance();
    // The director has separate calls for starting and for replacing, so the live running scene
    // decides which one takes over the pointer.
    if (director.getRunningScene()) {
        director.replaceScene(std::move(scene));
    } else {
        director.runWithScene(std::move(scene));
    }
}

TargetPlatform getTargetPlatform() {
    return g_platformOverride.value_or(buildPlatform());
}

void setTargetPlatform(std::optional<TargetPlatform> platform) {
    g_platformOverride = platform;
}

bool isPhonePlatform(TargetPlatform platform) {
    return platform == TargetPlatform::Android || platform == TargetPlatform::iPhone ||
           platform == TargetPlatform::iPad;
}

void safeRemoveFromParent(engine::Node* node, bool cleanup) {
    if (node == nullptr || node->getParent() == nullptr) return;
    node->removeFromParent(cleanup);
}

void safeRemoveChild(engine::Node* parent, engine::Node* child, bool cleanup) {
    // The parent is compared first, so a child that has meanwhile moved to another node is not
    // taken out of it.
    if (parent == nullptr || child == nullptr || child->getParent() != parent) return;
    parent->removeChild(child, cleanup);
}

engine::NodePtr createNode(std::string_view layoutPath) {
    return engine::LayoutLoader::instance().createNode(layoutPath);
}

engine::TimelinePtr createTimeline(std::string_view layoutPath) {
    return engine::LayoutLoader::instance().createTimeline(layoutPath);
}

void reset() {
    g_metrics = {};
    g_platformOverride.reset();
}

}  // namespace engineHelper
