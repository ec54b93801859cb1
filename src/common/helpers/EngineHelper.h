// The engine bridge for feature code: cached screen metrics, scene switching,
// the target platform, safe node removal and nodes and timelines built from
// layout files. No game logic, no game state.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Types.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Scene.h"

namespace engine {
class Node;
}

// The application's target platforms.
enum class TargetPlatform {
    Windows = 0,
    Linux = 1,
    macOS = 2,
    Android = 3,
    iPhone = 4,
    iPad = 5,
};

namespace engineHelper {

// Reads the window size, the visible size and the visible origin into the
// cache; they are kept until the application ends (no refresh).
void init();
// The cached metrics; nothing before init().
std::optional<engine::Size> getWinSize();
std::optional<engine::Size> getVisibleSize();
std::optional<engine::Vec2> getVisibleOrigin();

// The running scene, asked live; nullptr when none runs.
engine::ScenePtr getRunningScene();
// Replaces the running scene with `scene` (at the next frame step), or, when
// none runs, starts with it at once.
void setScene(engine::ScenePtr scene);

// The platform this build runs on (a build for a Linux desktop: Linux).
TargetPlatform getTargetPlatform();
// Makes getTargetPlatform answer `platform` instead, for development and tests
// of the phone roads; nothing restores the build's own platform.
void setTargetPlatform(std::optional<TargetPlatform> platform);
// Android, iPhone or iPad.
bool isPhonePlatform(TargetPlatform platform);

// Detaches the node from its parent without destroying it at once: the engine
// releases it at the end of the frame, so a node may remove itself from
// inside its own touch, action or timer callback. `cleanup` also stops the
// node's actions, scheduled callbacks and listeners for good. A node without
// a parent (or nullptr) is left alone.
void safeRemoveFromParent(engine::Node* node, bool cleanup);
// The same for a child of `parent`; a node that is not its child is left alone.
void safeRemoveChild(engine::Node* parent, engine::Node* child, bool cleanup);

// A new node tree built from the layout file, without its timeline; nullptr
// (with the loader's one error line) when the file cannot be loaded. List
// windows build one row from an item layout with it.
engine::NodePtr createNode(std::string_view layoutPath);
// The layout file's timeline as a separate object, to be run on a node built
// from the same file; nullptr when the file cannot be loaded or has none.
engine::TimelinePtr createTimeline(std::string_view layoutPath);

// Forgets the cached metrics and the platform override, as at start.
void reset();

}  // namespace engineHelper
