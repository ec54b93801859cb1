/*
 * Turns action JSON into lists of frame names with events, then steps through one action as time
 * passes. Loading fills a map of actions by id. playAction points into that map and shows the
 * first frame, but leaves the listener calls to update, which turns elapsed time into a due frame
 * index. Listener calls go through report, whose result tells update whether its play is still
 * current. Playing and stopping both bump a serial number, so a listener that does either makes
 * the running update return.
 */
#include "engine/animation/XAnimateSprite.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/render/ResourceFiles.h"

namespace engine {
namespace {

// Upper bound on the frames of one action, whether they are listed by name or generated from a
// count.
constexpr int kMaxFrames = 10000;
// Bounds the work of one update when the delay is tiny or the step is long. Time not yet used
// stays in _elapsed for the next update.
constexpr int kMaxCyclesPerUpdate = 100;

// Pads with leading zeros up to `digits`: 7 with 5 digits gives "00007". A number that is already
// longer is kept whole, so 123 with 2 digits stays "123".
std::string numbered(const std::string& prefix, long long n, int digits, const std::string& suffix) {
    std::string number = std::to_string(n);
    if (static_cast<int>(number.size()) < digits)
        number.insert(0, static_cast<std::size_t>(digits) - number.size(), '0');
    return prefix + number + suffix;
}

}  // namespace

std::shared_ptr<XAnimateSprite> XAnimateSprite::create() {
    return std::make_shared<XAnimateSprite>();
}

bool XAnimateSprite::initWithActionJson(std::string_view sheet, std::string_view actionFile) {
    auto text = ResourceFiles::readText(ResourceFiles::replaceExtension(actionFile, ".json"));
    if (!text) {
        logWarning("XAnimateSprite: action file '{}' is missing", actionFile);
        // The sheet is still loaded, so its frames are in the cache even without any actions.
        if (!sheet.empty()) SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        return false;
    }
    return initWithActionText(sheet, *text);
}

bool XAnimateSprite::initWithActionText(std::string_view sheet, std::string_view actionJson) {
    auto& frames = SpriteFrameCache::getInstance();
    if (!sheet.empty() && !frames.isSpriteFramesWithFileLoaded(sheet)) frames.addSpriteFramesWithFile(sheet);
    // _current points into _actions, so the play is stopped and the pointer dropped before the map
    // is cleared. The new serial also ends an update whose listener reloads the actions.
    stopAction();
    _current = nullptr;
    _actions.clear();
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // test catches.
    auto doc = nlohmann::json::parse(actionJson, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("actions") || !doc["actions"].is_array()) {
        logError("XAnimateSprite: the action file of '{}' is not valid", sheet);
        return false;
    }
    for (const auto& a : doc["actions"]) {
        if (!a.is_object() || !a.contains("id") || !a["id"].is_number_integer()) {
            logError("XAnimateSprite: an action of '{}' has no id", sheet);
            continue;
        }
        Action action;
        const auto id = a["id"].get<std::int64_t>();
        // Checked while still 64 bits wide, so the cast to int below can't change the value.
        if (id < 0 || id > 1000000) {
            logError("XAnimateSprite: action id {} of '{}' is out of range", id, sheet);
            continue;
        }
        action.id = static_cast<int>(id);
        if (a.contains("delay") && a["delay"].is_number()) {
            const double d = a["delay"].get<double>();
            // A zero, negative or non-finite delay leaves the default of 0.1 seconds in place.
            if (std::isfinite(d) && d > 0) action.delay = static_cast<float>(d);
        }
        if (a.contains("frames") && a["frames"].is_array()) {
            for (const auto& f : a["frames"]) {
                // Entries that are not strings are skipped and the later ones move up, so event
                // indices count the kept frames only.
                if (f.is_string() && action.frames.size() < kMaxFrames) action.frames.push_back(f.get<std::string>());
            }
        } else if (a.contains("count") && a["count"].is_number_integer()) {
            const auto count = std::clamp<std::int64_t>(a["count"].get<std::int64_t>(), 0, kMaxFrames);
            const std::string prefix = a.value("prefix", std::string{});
            const std::string suffix = a.value("suffix", std::string{".png"});
            const auto start =
                a.contains("start") && a["start"].is_number_integer() ? a["start"].get<std::int64_t>() : 0;
            const int digits = a.contains("digits") && a["digits"].is_number_integer()
                                   ? static_cast<int>(std::clamp<std::int64_t>(a["digits"].get<std::int64_t>(), 0, 12))
                                   : 0;
            for (std::int64_t k = 0; k < count; ++k)
                action.frames.push_back(numbered(prefix, start + k, digits, suffix));
        }
        // Read after the frames, because the range check needs their final number: with 4 frames,
        // events on 0 to 3 are accepted.
        if (a.contains("events") && a["events"].is_array()) {
            for (const auto& e : a["events"]) {
                if (!e.is_object() || !e.contains("frame") || !e["frame"].is_number_integer()) continue;
                const auto frame = e["frame"].get<std::int64_t>();
                if (frame < 0 || frame >= static_cast<std::int64_t>(action.frames.size())) {
                    logError("XAnimateSprite: event frame {} of action {} is out of range", frame, action.id);
                    continue;
                }
                // One event per frame: a second one for the same frame replaces the first.
                action.events[static_cast<int>(frame)] = e.value("name", std::string{});
            }
        }
        // When an id occurs twice, the later action wins.
        _actions[action.id] = std::move(action);
    }
    return true;
}

// The pointer stays valid until the next load clears the map.
const XAnimateSprite::Action* XAnimateSprite::getAction(int actionId) const {
    auto it = _actions.find(actionId);
    return it == _actions.end() ? nullptr : &it->second;
}

void XAnimateSprite::onEnter() {
    Sprite::onEnter();
    scheduleUpdate();
}

// Restarts from frame 0 even when the same action is already playing. The listener is not called
// from here; _startPending makes the next update report the start.
void XAnimateSprite::playAction(int actionId, bool loop) {
    _current = getAction(actionId);
    if (!_current) logWarning("XAnimateSprite: no action {}; it plays as an empty one", actionId);
    _actionId = actionId;
    _loop = loop && _current && !_current->frames.empty();
    _playing = true;
    _startPending = true;
    _elapsed = 0;
    _frame = -1;
    ++_playSerial;
    if (_current && !_current->frames.empty()) showFrame(0);
}

// Sends no end event. The frame on display and the action id stay as they were.
void XAnimateSprite::stopAction() {
    _playing = false;
    _startPending = false;
    ++_playSerial;
}

// Needs a non-null _current and an index within its frames. The name comparison avoids setting the
// same texture again when it is already shown.
void XAnimateSprite::showFrame(int index) {
    _frame = index;
    const std::string& name = _current->frames[static_cast<std::size_t>(index)];
    auto frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (frame) {
        setSpriteFrame(frame);
    } else if (getSpriteFrameName() != name) {
        // A frame the sheet lacks: the image of that name, or the placeholder.
        setTexture(name);
    }
}

// Without a listener nothing can interrupt the play, so the answer is true. After a false result
// the caller must return without touching the play's state, which may already belong to another
// play.
bool XAnimateSprite::report(AnimateEvent kind, int frame, const std::string& name) {
    if (!_listener) return true;
    const std::uint64_t serial = _playSerial;
    // Keep the sprite alive through the call: the listener may remove it.
    auto self = shared_from_this();
    // The event holds its own copy of the name, since `name` may refer into an action that the
    // listener clears by loading a new file.
    AnimateFrameEvent e{_actionId, frame, name};
    // Called through a copy, so the listener may replace itself while it runs.
    Listener listener = _listener;
    listener(kind, e);
    return serial == _playSerial && isRunning();
}

void XAnimateSprite::update(float dt) {
    if (!_playing) return;
    static const std::string kNoName;
    if (_startPending) {
        _startPending = false;
        if (!report(AnimateEvent::eFrameStart, 0, kNoName)) return;
        if (!_current || _current->frames.empty()) {
            // Cleared before the end is reported: a listener that starts the next action from this
            // event would otherwise have its new play switched off.
            _playing = false;
            report(AnimateEvent::eFrameEnd, 0, kNoName);
            return;
        }
        // Frame 0 was shown by playAction and the loop below starts at the frame after it, so its
        // event is reported here.
        if (auto ev = _current->events.find(0); ev != _current->events.end()) {
            if (!report(AnimateEvent::eFrameEvent, 0, ev->second)) return;
        }
        // The step that reports the start also counts as the first frame's time.
    }
    // Written as !(dt > 0) so that NaN is turned away along with zero and negative steps.
    if (!_current || !(dt > 0) || !std::isfinite(dt)) return;
    const int count = static_cast<int>(_current->frames.size());
    const double delay = _current->delay;
    _elapsed += static_cast<double>(dt) * _speed;
    for (int cycles = 0; cycles < kMaxCyclesPerUpdate; ++cycles) {
        // Frames due within the current cycle, one by one, so no event is skipped.
        const auto due = static_cast<int>(std::floor(_elapsed / delay + 1e-6));
        // With 3 frames of 0.1 s and 0.25 s elapsed, `due` is 2, so frames 1 and 2 are shown in
        // turn. The small addend in `due` keeps rounding from holding back a frame whose time has
        // just come.
        while (_frame + 1 < count && _frame + 1 <= due) {
            showFrame(_frame + 1);
            if (auto ev = _current->events.find(_frame); ev != _current->events.end()) {
                if (!report(AnimateEvent::eFrameEvent, _frame, ev->second)) return;
            }
        }
        if (due < count) return;
        // The last frame has had its time.
        if (!_loop) {
            // Cleared first for the same reason as above: the listener may start a new play from
            // the end event.
            _playing = false;
            report(AnimateEvent::eFrameEnd, _frame, kNoName);
            return;
        }
        // The surplus carries into the next cycle: 0.35 s elapsed over 3 frames of 0.1 s leaves
        // 0.05 s. The tolerance in `due` can end a cycle slightly early, hence the clamp to zero.
        _elapsed -= delay * count;
        if (_elapsed < 0) _elapsed = 0;
        showFrame(0);
        if (!report(AnimateEvent::eFrameStart, 0, kNoName)) return;
        if (auto ev = _current->events.find(0); ev != _current->events.end()) {
            if (!report(AnimateEvent::eFrameEvent, 0, ev->second)) return;
        }
    }
}

}  // namespace engine
