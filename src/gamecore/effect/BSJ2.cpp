/*
 * Runs a looping show as a chain of phases, each of which starts the next from a timer or a
 * delayed callback: prepare() builds the sprites, ring() shrinks the emitters' ellipse, dance()
 * spreads the swords, strike() plays their ending and leads back to prepare(). A static set owns
 * the running shows, while the callbacks hold them weakly. The ring and the dance share one timer
 * and one elapsed time, so the first must have stopped its timer before the second uses it. stop()
 * ends the chain from any phase and gives up the set's reference.
 */
#include "gamecore/effect/BSJ2.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "common/Log.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr float kEmitterDegrees[BSJ2::kEmitters] = {180, 135, 90, 45, 0, 315, 270, 225};

// The strong references here keep a show going when the caller drops the pointer it got from
// start().
std::set<std::shared_ptr<BSJ2>>& running() {
    static std::set<std::shared_ptr<BSJ2>> shows;
    return shows;
}

// A sheet's frame, or an empty sprite when no sheet holds it.
std::shared_ptr<engine::Sprite> frameSprite(const std::string& name) {
    auto frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    return frame ? engine::Sprite::createWithSpriteFrame(frame) : engine::Sprite::create();
}

// Frames missing from the cache are skipped, so the result can be shorter than `count` or empty;
// strike() tests for the empty case before it builds an animation.
std::vector<engine::SpriteFramePtr> frames(const char* prefix, int count) {
    std::vector<engine::SpriteFramePtr> out;
    auto& cache = engine::SpriteFrameCache::getInstance();
    for (int i = 0; i < count; ++i) {
        if (auto f = cache.getSpriteFrameByName(fmt::format("{}{}.png", prefix, i))) out.push_back(std::move(f));
    }
    return out;
}

}  // namespace

std::shared_ptr<BSJ2> BSJ2::start(engine::Node* parent) {
    if (!parent) return nullptr;
    auto show = std::make_shared<BSJ2>();
    const engine::Size win = engine::Director::instance().getWinSize();
    show->centre_ = {win.width / 2.0f, win.height / 2.0f};
    show->show_ = engine::Node::create();
    show->show_->setPosition(0.0f, win.height / 10.0f);
    parent->addChild(show->show_);
    running().insert(show);
    // prepare() comes after the node is attached and the show is in the set, because it tests both
    // the parent and the running state. If that test fails it stops the show, and the caller gets
    // a show whose getNode() is empty.
    show->prepare();
    return show;
}

bool BSJ2::alive() const {
    // Its parent gone from the running scene (or the show node taken off it).
    return show_ && show_->getParent() && show_->isRunning();
}

// Angle 0 lies on the +x side and 90 on the +y side: with a = 320 and b = 128, 90 degrees gives
// the centre moved by 128 in y.
engine::Vec2 BSJ2::onEllipse(float degrees, float a, float b) const {
    const double r = degrees * kRadiansPerDegree;
    return {centre_.x + a * static_cast<float>(std::cos(r)), centre_.y + b * static_cast<float>(std::sin(r))};
}

void BSJ2::prepare() {
    if (!alive()) {
        stop();
        return;
    }
    phase_ = Phase::Ring;
    const float fullA = engine::Director::instance().getWinSize().width * 0.25f;
    a_ = fullA;
    b_ = 0.4f * fullA;
    lights_.clear();
    rings_.clear();
    swords_.clear();
    swordAngles_.clear();
    // The order matters: dance() fades the first light at once, and turns the second while it
    // fades.
    for (const char* name : {"frame/effect/502/nodir/000.png", "frame/effect/503/nodir/000.png"}) {
        auto light = frameSprite(name);
        light->setPosition(centre_);
        light->setVisible(false);
        show_->addChild(light);
        lights_.push_back(std::move(light));
    }
    for (const char* name : {"frame/effect/508/nodir/000.png", "frame/effect/507/nodir/000.png"}) {
        auto ground = frameSprite(name);
        ground->setPosition(centre_.x, centre_.y - 168.0f);
        // The ground rings start fully transparent and appear with the FadeIn in dance().
        ground->setOpacity(0);
        show_->addChild(ground);
        rings_.push_back(std::move(ground));
    }
    auto& cache = engine::SpriteFrameCache::getInstance();
    // These sheets must be in the cache before the swords are made below and before strike()
    // collects its frames.
    for (int id : {504, 505, 506}) {
        cache.addSpriteFramesWithFile(fmt::format("frame/effect/{}/1.plist", id),
                                      fmt::format("frame/effect/{}/1.png", id));
    }
    for (int i = 1; i <= kSwords; ++i) {
        auto sword = frameSprite("frame/effect/504/nodir/000.png");
        sword->setPosition(centre_);
        sword->setVisible(false);
        // Swords with an odd number are drawn above the even ones. strike() splits them by the
        // same numbering, counted from 1.
        show_->addChild(sword, i % 2 == 1 ? 2 : 1);
        swords_.push_back(std::move(sword));
        // 24 swords at steps of 15 degrees, from 0 to 345, close the full circle.
        swordAngles_.push_back(15.0f * static_cast<float>(i - 1));
    }
    ring();
}

void BSJ2::ring() {
    emitters_.clear();
    emitterAngles_.clear();
    // The first emitter that can't be made ends the loop, but the timer below still runs, so the
    // show goes on to the dance without the missing ones.
    for (float degrees : kEmitterDegrees) {
        auto emitter = engine::ParticleSystem::create(kParticle);
        if (!emitter) {
            Log::release_print("SJ:ovalAction file =", kParticle, "is nil");
            break;
        }
        emitter->setPosition(onEllipse(degrees, a_, b_));
        show_->addChild(emitter);
        emitters_.push_back(std::move(emitter));
        emitterAngles_.push_back(degrees);
    }
    elapsed_ = 0.0f;
    const float fullA = a_;
    const float fullB = b_;
    std::weak_ptr<BSJ2> weak = weak_from_this();
    timer_.start(kRingStep, [weak, fullA, fullB](float dt) {
        auto self = weak.lock();
        if (!self) return;
        if (!self->alive()) {
            self->stop();
            return;
        }
        self->elapsed_ += dt;
        for (std::size_t i = 0; i < self->emitters_.size(); ++i) {
            self->emitterAngles_[i] += 5.0f;
            self->emitters_[i]->setPosition(self->onEllipse(self->emitterAngles_[i], self->a_, self->b_));
        }
        // The ellipse shrinks slowly at first and faster toward the end; max() keeps a late tick
        // from raising a negative number to a fractional power, which gives NaN. In a window 1280
        // wide a_ starts at 320, is about 197 after 0.2 s and falls below 70 after about 0.355 s,
        // which ends the ring before its full 0.4 s.
        const float f = std::pow(std::max(0.0f, 1.0f - self->elapsed_ / kRingSeconds), 0.7f);
        self->a_ = fullA * f;
        self->b_ = fullB * f;
        if (self->a_ < 70.0f || self->elapsed_ >= kRingSeconds) {
            self->timer_.stop();
            for (const auto& e : self->emitters_) e->removeFromParent();
            self->emitters_.clear();
            self->dance();
        }
    });
}

void BSJ2::dance() {
    phase_ = Phase::Dance;
    // Worked out again from the window, since ring() has shrunk a_ and b_ by now.
    const float fullA = engine::Director::instance().getWinSize().width * 0.25f;
    const float fullB = 0.4f * fullA;
    if (lights_.size() == 2) {
        lights_[0]->setVisible(true);
        lights_[0]->runAction(engine::Sequence::create({engine::FadeOut::create(0.3f), engine::RemoveSelf::create()}));
        lights_[1]->setVisible(true);
        lights_[1]->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.01f),
             engine::Spawn::create({engine::RotateTo::create(0.3f, 20.0f), engine::FadeOut::create(0.3f)}),
             engine::RemoveSelf::create()}));
    }
    for (std::size_t i = 0; i < rings_.size(); ++i) {
        // At a window width of 1280 the scales are 320 / 199, about 1.61, and 1.71 for the second
        // ring.
        const float scale = fullA / 199.0f + (i == 1 ? 0.1f : 0.0f);
        rings_[i]->runAction(engine::Sequence::create({engine::DelayTime::create(0.45f), engine::FadeIn::create(0.05f),
                                                       engine::ScaleTo::create(0.2f, scale)}));
    }
    std::weak_ptr<BSJ2> weak = weak_from_this();
    later_.start(0.01f, [weak, fullA, fullB](float) {
        auto self = weak.lock();
        if (!self || !self->alive()) return;
        for (const auto& s : self->swords_) s->setVisible(true);
        self->elapsed_ = 0.0f;
        self->timer_.start(0.0f, [weak, fullA, fullB](float dt) {
            auto me = weak.lock();
            if (!me) return;
            if (!me->alive()) {
                me->stop();
                return;
            }
            me->elapsed_ += dt;
            // Grows evenly from 0 to 1: after 0.3 s the swords are on an ellipse of half the size.
            // The cap makes the last step land exactly on the full ellipse before strike() takes
            // over.
            const float g = std::min(1.0f, me->elapsed_ / kSpreadSeconds);
            for (std::size_t i = 0; i < me->swords_.size(); ++i) {
                // The turn is 4 degrees a call whatever dt is, so its speed follows the rate of
                // the calls.
                me->swordAngles_[i] += 4.0f;
                me->swords_[i]->setPosition(me->onEllipse(me->swordAngles_[i], fullA * g, fullB * g));
            }
            if (g >= 1.0f) {
                me->timer_.stop();
                me->strike();
            }
        });
    });
}

void BSJ2::strike() {
    phase_ = Phase::Strike;
    const auto burst = frames("frame/effect/505/nodir/00", 10);
    const auto shimmer = frames("frame/effect/506/nodir/00", 6);
    for (std::size_t k = 0; k < swords_.size(); ++k) {
        const bool even = (k + 1) % 2 == 0;
        auto& sword = swords_[k];
        if (even) {
            // The drop and the burst run one after the other; ten frames of 4/60 s last about 0.67
            // s, well inside the 2 s of the phase.
            std::vector<engine::FiniteTimeActionPtr> steps{engine::MoveBy::create(0.01f, {0.0f, -117.0f})};
            if (!burst.empty()) {
                steps.push_back(engine::Animate::create(engine::Animation::createWithSpriteFrames(burst, 4.0f / 60.0f)));
            }
            sword->runAction(engine::Sequence::create(std::move(steps)));
        } else {
            sword->runAction(engine::MoveBy::create(0.1f, {0.0f, 20.0f}));
            if (!shimmer.empty()) {
                // The shimmer has no end of its own; it lasts until the sword is removed below.
                sword->runAction(engine::RepeatForever::create(
                    engine::Animate::create(engine::Animation::createWithSpriteFrames(shimmer, 6.0f / 60.0f))));
            }
        }
    }
    std::weak_ptr<BSJ2> weak = weak_from_this();
    strikeEnd_.start(kStrikeSeconds, [weak](float) {
        auto self = weak.lock();
        if (!self) return;
        // The sprites must leave the show node here, because prepare() only clears the vectors and
        // the old sprites would stay on as children beside the new ones.
        for (const auto& r : self->rings_) r->removeFromParent();
        for (const auto& s : self->swords_) s->removeFromParent();
        for (const auto& l : self->lights_) l->removeFromParent();
        self->prepare();
    });
}

void BSJ2::stop() {
    timer_.stop();
    later_.cancel();
    strikeEnd_.cancel();
    if (show_) {
        show_->removeFromParent();
        show_.reset();
    }
    // Comes last, as the set may hold the final reference to this show. A second stop() finds no
    // entry and changes nothing.
    if (auto it = running().find(shared_from_this()); it != running().end()) running().erase(it);
}
