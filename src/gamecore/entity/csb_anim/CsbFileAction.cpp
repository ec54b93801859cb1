/*
 * Drives one figure through its layout node and its body sprite. Creation stores the load-finished
 * function before starting the load; when the load ends, the sprite is looked up and the
 * frame-event hook installed before that function runs. From then on plays go to the node, while
 * looks and fades go to the sprite, guarded by isValid. Light animations swap in their own shader
 * state and step it from a timer the object owns. Timer, tween and timeline callbacks hold the
 * object weakly and do nothing once it is gone.
 */
#include "gamecore/entity/csb_anim/CsbFileAction.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/Sprite.h"
#include "gamecore/action/ActionConfig.h"
#include "gamecore/customshader/shader_helper.h"

namespace {

// The figure animations that loop when played without a loop flag.
const std::unordered_set<std::string>& loopedNames() {
    static const std::unordered_set<std::string> names = [] {
        std::unordered_set<std::string> n;
        auto add = [&](const std::string& kind, int firstDir, int lastDir) {
            // Both ends are included: idle gives "idle_0" to "idle_5", while jump2 gives "jump2_1"
            // to "jump2_5".
            for (int d = firstDir; d <= lastDir; ++d) n.insert(kind + "_" + std::to_string(d));
        };
        add("idle", 0, 5);
        add("run", 1, 5);
        for (int kind = 1; kind <= 3; ++kind) add("jump" + std::to_string(kind), 1, 5);
        add("mount_idle", 1, 5);
        add("mount_run", 1, 5);
        add("show", 0, 2);
        return n;
    }();
    return names;
}

}  // namespace

std::shared_ptr<CsbFileAction> CsbFileAction::create(engine::Node* parent, std::string path, LoadFinished done,
                                                     bool freshLoad, bool /*queue*/, std::optional<int> modelId) {
    std::shared_ptr<CsbFileAction> file(new CsbFileAction(std::move(path), modelId));
    if (done) {
        // The object itself stores this function, so a strong pointer here would form a cycle and
        // the object would never be freed.
        std::weak_ptr<CsbFileAction> weak = file;
        file->finished_ = [weak, done = std::move(done)](int code) {
            if (auto self = weak.lock()) done(self, code, self->modelId_);
        };
    }
    // Must come after finished_ is set: a node from the cache finishes the load before create
    // returns.
    file->start(parent, freshLoad);
    return file;
}

bool CsbFileAction::isLoop(std::string_view name) {
    return loopedNames().count(std::string(name)) != 0;
}

// Stricter than the base, which is already true during loading: the sprite is found only when the
// load ends, so a file without "Node" or "Sprite_1" stays invalid even when loaded.
bool CsbFileAction::isValid() const {
    return bodySprite_ != nullptr && !isInCache() && node_ != nullptr;
}

void CsbFileAction::remove() {
    lightTimer_.reset();
    CsbFile::remove();
}

void CsbFileAction::onLoadAsynFinish(int code) {
    // An object already in the cache no longer owns the node, so neither the sprite nor the hook
    // may be set up for it.
    if (isInCache()) return;
    findBodySprite();
    setEventFrameFunc();
    CsbFile::onLoadAsynFinish(code);
}

void CsbFileAction::findBodySprite() {
    bodySprite_.reset();
    if (!node_ || !node_->getNode()) return;
    auto holder = node_->getNode()->getChildByName("Node");
    if (holder) bodySprite_ = holder->getChildByName<engine::Sprite>("Sprite_1");
}

void CsbFileAction::setEventFrameFunc() {
    if (!timeline_) return;
    std::weak_ptr<CsbFileAction> weak = std::static_pointer_cast<CsbFileAction>(shared_from_this());
    timeline_->setFrameEventCallFunc([weak](const engine::EventFrame& frame) {
        if (auto self = weak.lock()) self->onFrameEvent(frame.getEvent());
    });
}

void CsbFileAction::onFrameEvent(const std::string& name) {
    if (!eventFn_ || name != "event") return;
    // Works on a copy, because the function may register another one and so replace eventFn_ while
    // it is still running. If that happens at index 3, the new registration keeps its count of 1
    // instead of being pushed to 4.
    auto fn = eventFn_;
    const int index = eventIndex_;
    const auto registration = eventRegistration_;
    fn(std::static_pointer_cast<CsbFileAction>(shared_from_this()), index);
    // A registration inside the function starts its own count.
    if (registration == eventRegistration_) eventIndex_ = index + 1;
}

void CsbFileAction::registerEventFunc(EventFunction fn) {
    eventIndex_ = 1;
    ++eventRegistration_;
    eventFn_ = std::move(fn);
}

void CsbFileAction::playByName(std::string_view name, std::optional<bool> loop) {
    // A repeated call for a running animation is ignored even when its loop flag differs. The name
    // is cleared when a non-looped animation ends, so that one can be played again.
    if (!isValid() || name.empty() || (playingAction_ && *playingAction_ == name)) return;
    resetAction(name, loop);
}

void CsbFileAction::resetAction(std::string_view name, std::optional<bool> loop) {
    if (!isValid() || name.empty()) return;
    reset();
    // An explicit flag wins over the table: "run_3" loops by default, but plays once when false is
    // passed.
    const bool looped = loop.value_or(isLoop(name));
    node_->play(name, looped);
    loop_ = looped;
    playingAction_ = std::string(name);
}

engine::Size CsbFileAction::getContentSize() const {
    if (!isValid()) return {1, 1};
    const auto& rect = bodySprite_->getTextureRect();
    // An empty texture rectangle falls back to the sprite's content size.
    if (rect.size.width > 0 && rect.size.height > 0) return rect.size;
    return bodySprite_->getContentSize();
}

void CsbFileAction::motionBlur(float speed) {
    // The speed is a divisor, so zero is turned away. The default 4000 gives an offset of 2 / 4000
    // = 0.0005; a faster figure gets a smaller one.
    if (!isValid() || speed == 0.0f) return;
    bodySprite_->setGLProgramState(shader_helper::motionblur(2.0f / speed, 0.0f, 16, 1.0f / 16.0f));
}

void CsbFileAction::highLightAdd() {
    if (!isValid()) return;
    const auto& c = ActionConfig::getHurtColor();
    bodySprite_->setGLProgramState(shader_helper::HighLightAdd(c[0], c[1], c[2], c[3]));
}

void CsbFileAction::resumeGLProgramState() {
    if (isValid()) bodySprite_->setGLProgramState(engine::GLProgramState::getDefault());
}

void CsbFileAction::fadeOut(float seconds) {
    if (!isValid()) return;
    std::weak_ptr<CsbFileAction> weak = std::static_pointer_cast<CsbFileAction>(shared_from_this());
    bodySprite_->runAction(
        engine::Sequence::create({engine::FadeTo::create(seconds, 0), engine::CallFunc::create([weak] {
                                      auto self = weak.lock();
                                      // The object may have been removed during the fade while
                                      // bodySprite_ still points at the sprite, which may by now
                                      // serve the node's next owner; isValid keeps it from being
                                      // hidden there.
                                      if (self && self->isValid()) self->bodySprite_->setVisible(false);
                                  })}));
}

void CsbFileAction::fadeIn(float seconds) {
    if (!isValid()) return;
    // fadeOut leaves the sprite hidden at its end, so it has to be shown before the opacity can
    // rise visibly.
    bodySprite_->setVisible(true);
    node_->setVisible(true);
    bodySprite_->runAction(engine::FadeTo::create(seconds, 255));
}

void CsbFileAction::fadeTo(float seconds, std::uint8_t opacity) {
    if (isValid()) bodySprite_->runAction(engine::FadeTo::create(seconds, opacity));
}

// Reads the opacity, not the tween: halfway through a fade, or on an invalid object, both this and
// isFadeIn are false.
bool CsbFileAction::isFadeOut() const {
    return isValid() && bodySprite_->getOpacity() == 0;
}

bool CsbFileAction::isFadeIn() const {
    return isValid() && bodySprite_->getOpacity() == 255;
}

void CsbFileAction::stopAllActions() {
    // Stopping a fadeOut midway also drops its final hide step, so the sprite stays shown at the
    // opacity it had reached.
    if (isValid()) bodySprite_->stopAllActions();
}

void CsbFileAction::setOpacity(std::uint8_t opacity) {
    if (isValid()) bodySprite_->setOpacity(opacity);
}

void CsbFileAction::setColor(engine::Color3B color) {
    if (isValid()) bodySprite_->setColor(color);
}

void CsbFileAction::setSpriteVisible(bool visible) {
    if (isValid()) bodySprite_->setVisible(visible);
}

void CsbFileAction::setVisible(bool visible) {
    CsbFile::setVisible(visible);
    if (isValid()) bodySprite_->setVisible(visible);
}

void CsbFileAction::resetModel() {
    if (!isValid()) return;
    // Tweens stop first, since a fade still running would overwrite the opacity set below.
    bodySprite_->stopAllActions();
    bodySprite_->setVisible(true);
    node_->setVisible(true);
    bodySprite_->setOpacity(255);
    if (lightTimer_) lightTimer_->stop();
}

void CsbFileAction::lightIn(float seconds, std::function<void()> fn) {
    light(true, seconds, std::move(fn));
}

void CsbFileAction::lightOut(float seconds, std::function<void()> fn) {
    light(false, seconds, std::move(fn));
}

// Shared by lightIn and lightOut, which differ only in direction: the four components of the added
// colour run from 1 to 0 or from 0 to 1.
void CsbFileAction::light(bool in, float seconds, std::function<void()> fn) {
    if (!isValid()) return;
    const float start = in ? 1.0f : 0.0f;
    auto state = shader_helper::HighLightAdd(start, start, start, start);
    bodySprite_->setGLProgramState(state);
    if (!lightTimer_) {
        lightTimer_ = std::make_unique<Timer>();
    } else {
        // A new light animation cuts off the one still running, whose fn is then not called.
        lightTimer_->stop();
    }
    lightElapsed_ = 0.0;
    // The timer belongs to the object, so its function must not own the object in turn.
    std::weak_ptr<CsbFileAction> weak = std::static_pointer_cast<CsbFileAction>(shared_from_this());
    lightTimer_->start(0.0f, [weak, in, seconds, state, fn = std::move(fn)](float dt) {
        auto self = weak.lock();
        if (!self) return;
        if (!self->isValid()) {
            self->lightTimer_->stop();
            return;
        }
        self->lightElapsed_ += dt;
        const bool done = self->lightElapsed_ >= seconds;
        // With 0.5 s and 0.1 s elapsed, part is 0.2, so r is 0.8 for light-in and 0.2 for
        // light-out. The cap at 1 keeps a late step in range, and a time of zero finishes on the
        // first step without a division.
        const double part = seconds > 0.0f ? std::min(1.0, self->lightElapsed_ / seconds) : 1.0;
        const float r = static_cast<float>(in ? 1.0 - part : part);
        engine::ShaderHelper::setUniformVec4ByName(state, "u_baseColor", {r, r, r, r});
        if (!done) return;
        self->lightTimer_->stop();
        // The default program is back before fn runs, so a look that fn sets is not overwritten.
        self->bodySprite_->setGLProgramState(engine::GLProgramState::getDefault());
        if (fn) fn();
    });
}
