/*
 * Shows a skeletal figure as one still sprite and keeps time for its animations without moving any
 * bones. Loading takes names, lengths and play counts from the skeleton JSON and the picture from
 * the atlas JSON. Playing selects an animation and resets the clock; the per-frame update then
 * advances it and reports start, loop and completion to the listener. A serial raised by every
 * successful play and effective stop tells the update that a listener has changed the playback
 * under it.
 */
#include "engine/animation/DragonBoneHelper.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/Log.h"
#include "engine/render/ResourceFiles.h"

namespace engine {
namespace {

constexpr float kDefaultSide = 100.0f;

std::optional<nlohmann::json> readJson(std::string_view file, const char* what) {
    auto text = ResourceFiles::readText(file);
    if (!text) {
        logWarning("DragonBoneHelper: {} '{}' is missing", what, file);
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check catches.
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        logError("DragonBoneHelper: {} '{}' is not valid", what, file);
        return std::nullopt;
    }
    return doc;
}

// A missing key, a value of another type and a non-finite number all fall back to def.
float number(const nlohmann::json& j, const char* key, float def) {
    if (!j.contains(key) || !j[key].is_number()) return def;
    const double v = j[key].get<double>();
    return std::isfinite(v) ? static_cast<float>(v) : def;
}

}  // namespace

// The result speaks for the skeleton only: a missing atlas or image still leaves a sprite and does
// not turn it false.
bool DragonBoneNode::load(std::string_view skeletonFile, std::string_view textureFile) {
    _animations.clear();
    stop();
    // Opacity and colour set on the figure reach what it draws.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    // Used as the sprite's size only when the image is not found.
    Size bounds{kDefaultSide, kDefaultSide};
    bool ok = true;
    if (auto ske = readJson(skeletonFile, "skeleton")) {
        const float fileRate = number(*ske, "frameRate", 24.0f);
        if (ske->contains("armature") && (*ske)["armature"].is_array() && !(*ske)["armature"].empty()) {
            const auto& arm = (*ske)["armature"][0];
            if (arm.is_object()) {
                _armature = arm.value("name", std::string{});
                float rate = number(arm, "frameRate", fileRate);
                // Durations are divided by the rate below, so zero or less cannot stand.
                if (!(rate > 0)) rate = 24.0f;
                if (arm.contains("aabb") && arm["aabb"].is_object()) {
                    const float w = number(arm["aabb"], "width", 0);
                    const float h = number(arm["aabb"], "height", 0);
                    if (w > 0 && h > 0 && w < 16384 && h < 16384) bounds = {w, h};
                }
                if (arm.contains("animation") && arm["animation"].is_array()) {
                    for (const auto& a : arm["animation"]) {
                        if (!a.is_object() || !a.contains("name") || !a["name"].is_string()) continue;
                        DragonBoneAnimation anim;
                        anim.name = a["name"].get<std::string>();
                        // The file counts in frames: 30 frames at a rate of 24 last 1.25 seconds.
                        anim.duration = std::max(0.0f, number(a, "duration", 0)) / rate;
                        anim.playTimes = std::max(0, static_cast<int>(number(a, "playTimes", 1)));
                        _animations.push_back(std::move(anim));
                    }
                }
            }
        } else {
            logError("DragonBoneHelper: skeleton '{}' has no armature", skeletonFile);
            ok = false;
        }
    } else {
        ok = false;
    }

    // The atlas: draw its first sub-texture.
    std::string image;
    Rect sub;
    if (auto tex = readJson(textureFile, "texture atlas")) {
        if (tex->contains("imagePath") && (*tex)["imagePath"].is_string()) {
            image = ResourceFiles::folderOf(textureFile) + (*tex)["imagePath"].get<std::string>();
        }
        if (tex->contains("SubTexture") && (*tex)["SubTexture"].is_array() && !(*tex)["SubTexture"].empty()) {
            const auto& s = (*tex)["SubTexture"][0];
            if (s.is_object()) {
                sub = {number(s, "x", 0), number(s, "y", 0), number(s, "width", 0), number(s, "height", 0)};
            }
        }
    }
    // Without an imagePath the image is looked for under the atlas's own name, with .png as its
    // extension.
    if (image.empty()) image = ResourceFiles::replaceExtension(textureFile, ".png");
    // A second load replaces the earlier sprite instead of stacking another on it.
    if (_display) _display->removeFromParent();
    _display = Sprite::create(image);
    const auto& texture = _display->getTexture();
    if (texture && texture->isFound() && !sub.size.empty()) {
        _display->setTextureRect(sub);
    } else if (!texture || !texture->isFound()) {
        _display->setTextureRect({0, 0, bounds.width, bounds.height});
    }
    _display->setAnchorPoint({0.5f, 0.5f});
    addChild(_display);
    setContentSize(_display->getContentSize());
    _display->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    return ok;
}

bool DragonBoneNode::hasAnimation(std::string_view name) const {
    for (const auto& a : _animations) {
        if (a.name == name) return true;
    }
    return false;
}

std::vector<std::string> DragonBoneNode::getAnimationNames() const {
    std::vector<std::string> names;
    for (const auto& a : _animations) names.push_back(a.name);
    return names;
}

// A negative playTimes takes the count from the file, and 0 repeats without end. An unknown name
// leaves the current playback as it was.
bool DragonBoneNode::play(std::string_view animation, int playTimes) {
    for (const auto& a : _animations) {
        if (a.name != animation) continue;
        _currentName = a.name;
        _duration = a.duration;
        _playTimes = playTimes < 0 ? a.playTimes : playTimes;
        _loops = 0;
        _time = 0;
        _playing = true;
        // Start is held back until the next update, so a listener set right after this call still
        // receives it.
        _startPending = true;
        ++_serial;
        return true;
    }
    logWarning("DragonBoneHelper: armature '{}' has no animation '{}'", _armature, animation);
    return false;
}

bool DragonBoneNode::playIdle() {
    if (hasAnimation("idle")) return play("idle", 0);
    if (_animations.empty()) return false;
    return play(_animations.front().name, 0);
}

// An empty name stops whatever runs; another name stops it only if it is the current one. No event
// is sent.
void DragonBoneNode::stop(std::string_view animation) {
    if (!animation.empty() && animation != _currentName) return;
    _playing = false;
    _startPending = false;
    ++_serial;
}

void DragonBoneNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void DragonBoneNode::emit(DragonBoneEventType type) {
    if (!_listener) return;
    // The listener may drop the last outside reference to the node or replace itself, so both are
    // held here until the call returns.
    auto self = shared_from_this();
    Listener listener = _listener;
    listener(type, _currentName);
}

void DragonBoneNode::update(float dt) {
    if (!_playing) return;
    const std::uint64_t serial = _serial;
    if (_startPending) {
        _startPending = false;
        emit(DragonBoneEventType::Start);
        // The listener called play or stop, so this frame's time does not belong to the new state.
        if (serial != _serial) return;
    }
    if (!(dt > 0) || !std::isfinite(dt)) return;
    _time += static_cast<double>(dt) * _speed;
    if (_duration <= 0) {
        // A still animation: one play ends at once.
        if (_playTimes == 0) return;
        // Cleared before the event, so that a play called by the listener is not undone
        // afterwards.
        _playing = false;
        emit(DragonBoneEventType::Complete);
        return;
    }
    // At most one finished play per update.
    if (_time + 1e-6 >= _duration) {
        _time -= _duration;
        ++_loops;
        // With two plays, the first end sends LoopComplete and the second only Complete.
        if (_playTimes != 0 && _loops >= _playTimes) {
            _playing = false;
            emit(DragonBoneEventType::Complete);
            return;
        }
        emit(DragonBoneEventType::LoopComplete);
    }
}

// The node is returned even when loading fails; with a null parent the caller holds the only
// reference.
DragonBoneNodePtr DragonBoneHelper::create(Node* parent, Vec2 position, std::string_view skeletonFile,
                                           std::string_view textureFile) {
    auto node = std::make_shared<DragonBoneNode>();
    node->load(skeletonFile, textureFile);
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(position);
    if (parent) parent->addChild(node);
    return node;
}

}  // namespace engine
