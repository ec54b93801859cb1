/*
 * Runs a cooldown as a tagged action on a cover node that is a child of the widget, and reports
 * its natural end through a callback. A start goes through stop_cd_animation first, and both bump
 * generation_, so the end of a replaced sweep is recognised and dropped. After destroy has
 * released cover_, the public calls find it null and do nothing.
 */
#include "outside/SlotSkill.h"

#include <algorithm>
#include <utility>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace {
// Above the button's icon and its title.
constexpr int kCoverZOrder = 50;
}  // namespace

std::shared_ptr<SlotSkill> SlotSkill::create(const std::shared_ptr<engine::Widget>& widget) {
    if (!widget) return nullptr;
    return std::make_shared<SlotSkill>(widget);
}

// btn is null when the widget is not a button. The widget itself must not be null, which create
// checks beforehand.
SlotSkill::SlotSkill(std::shared_ptr<engine::Widget> widget) : btn(std::dynamic_pointer_cast<engine::Button>(widget)) {
    auto sprite = engine::Sprite::create(kCoverImage);
    // Without the image an empty sprite takes its place, so cover_ exists and the timing and end
    // callback still work.
    if (!sprite) sprite = engine::Sprite::create();
    cover_ = engine::ProgressTimer::create(sprite);
    cover_->setType(engine::ProgressTimer::Type::Radial);
    cover_->setReverseDirection(true);
    cover_->setPercentage(0.0f);
    cover_->setVisible(false);
    // Centred on the widget it covers.
    cover_->setAnchorPoint({0.5f, 0.5f});
    widget->addChild(cover_, kCoverZOrder);
    fitCover();
}

void SlotSkill::fitCover() {
    // The button's size changes after the sweep is made (a transformation's
    // skills take the slots at other sizes): the cover follows its centre and size.
    const engine::Node* button = cover_ ? cover_->getParent() : nullptr;
    if (!button) return;
    const auto size = button->getContentSize();
    cover_->setPosition(size.width / 2.0f, size.height / 2.0f);
    const auto own = cover_->getContentSize();
    if (own.width > 0 && own.height > 0 && size.width > 0 && size.height > 0) {
        // The smaller ratio keeps the cover's shape and holds it inside the button: a 100 x 100
        // cover on an 80 x 60 button is scaled by 0.6.
        cover_->setScale(std::min(size.width / own.width, size.height / own.height));
    }
}

// The sweep's end callback holds a bare this, so the action has to be stopped before the object
// goes.
SlotSkill::~SlotSkill() {
    destroy();
}

void SlotSkill::play_skill_cd_animation(double seconds, std::optional<int> percent, std::optional<int>,
                                        std::function<void()> onEnd) {
    if (!cover_) return;
    const float from = static_cast<float>(std::clamp(percent.value_or(100), 0, 100));
    // Must come before onEnd_ is set, because stopping clears onEnd_; the replaced sweep's
    // callback is dropped here too.
    stop_cd_animation();
    if (seconds <= 0.0 || from <= 0.0f) {
        if (onEnd) onEnd();
        return;
    }
    onEnd_ = std::move(onEnd);
    running_ = true;
    // From generation 4, the stop above makes 5 and this start 6; an end still carrying 4 no
    // longer matches.
    const int generation = ++generation_;
    fitCover();
    cover_->setVisible(true);
    cover_->setPercentage(from);
    auto sweep = engine::Sequence::create({engine::ProgressFromTo::create(static_cast<float>(seconds), from, 0.0f),
                                           engine::CallFunc::create([this, generation] {
                                               if (generation == generation_) finish();
                                           })});
    sweep->setTag(kSweepTag);
    cover_->runAction(sweep);
}

void SlotSkill::play_jump_cd(double seconds, std::optional<int> percent) {
    play_skill_cd_animation(seconds, percent);
}

void SlotSkill::stop_cd_animation() {
    ++generation_;
    running_ = false;
    onEnd_ = nullptr;
    if (!cover_) return;
    cover_->stopAllActionsByTag(kSweepTag);
    cover_->setPercentage(0.0f);
    cover_->setVisible(false);
    // Centred on the widget it covers.
    cover_->setAnchorPoint({0.5f, 0.5f});
}

float SlotSkill::coveredPercent() const {
    return running_ && cover_ ? cover_->getPercentage() : 0.0f;
}

void SlotSkill::finish() {
    running_ = false;
    cover_->setVisible(false);
    // The callback is taken out and the member cleared before the call, so a callback that starts
    // another sweep keeps its own new onEnd_.
    auto onEnd = std::move(onEnd_);
    onEnd_ = nullptr;
    if (onEnd) onEnd();
}

void SlotSkill::destroy() {
    if (!cover_) return;
    // Stopping needs cover_, so the reset comes last; it also makes a second destroy return at
    // once.
    stop_cd_animation();
    cover_->removeFromParent();
    cover_.reset();
}
