/*
 * Runs one falling bag from setData to its end, by timeout or by destroy. The one-second timer and
 * the return from the background both go through onTick, which writes the label and ends the bag
 * at 0. The alive_ flag ties the paths together: ticks, clicks and returns do nothing unless it is
 * set.
 */
#include "gamecore/systems/activityex/view/RedBag.h"

#include <cmath>
#include <random>
#include <utility>

#include "common/ui/UIManager.h"
#include "native/time/Clock.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"

namespace {

int randomBetween(int low, int high) {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(low, high)(engine);
}

}  // namespace

RedBag::RedBag(Touch touch) : touch_(std::move(touch)) {
    view_ = engine::Layout::create();
    view_->setContentSize({kWidth, kHeight});
    view_->setAnchorPoint({0.0f, 0.0f});
    view_->setTouchEnabled(true);
    EffectManage::playUIEffectAnimation(view_.get(), kEffect, 60.0f, 68.0f, 0, std::nullopt, kEffectFrames, 0.1f);
    text_ = engine::Text::create("", "font0.ttf", 20.0f);
    text_->setTextColor(engine::Color4B{50, 55, 59, 255});
    text_->setPosition({60.0f, 20.0f});
    view_->addChild(text_);
    view_->addClickEventListener([this](engine::Widget*) { onClick(); });
}

RedBag::~RedBag() { destroy(); }

void RedBag::setData(int index, std::optional<int> state, Hook expiry, int life) {
    index_ = index;
    state_ = state;
    expiry_ = std::move(expiry);
    // The landing x lies in 120 to 770 and y in 40 to 310, both ends included. The start uses the
    // same x, so the bag falls straight down.
    const float x = static_cast<float>(randomBetween(200, 850) - 80);
    const float y = static_cast<float>(randomBetween(150, 420) - 110);
    landing_ = {x, y};
    view_->setPosition({x, kStartY});
    if (auto* root = UIManager::instance().get_ui_root()) root->addChild(view_, kZOrder, kZOrder);
    view_->runAction(engine::MoveTo::create(kFallSeconds, landing_));
    count_ = life;
    total_ = life;
    alive_ = true;
    startTime_ = native::Clock::monotonic();
    timer_.start(1.0f, [this](float) { onTick(); });
    // The first tick shows the full life at once: a life of 60 reads 60 now and 0 after sixty
    // seconds. With a life of 0 or less the expiry hook already runs inside this call.
    onTick();
}

std::string RedBag::label() const { return text_->getString(); }

void RedBag::onTick() {
    if (!alive_) return;
    text_->setString(std::to_string(count_) + "秒");
    if (count_ <= 0) {
        destroy();
        // The hook may drop the owner's entry and with it this bag: nothing
        // of the bag is touched after it.
        if (auto hook = std::move(expiry_)) hook(index_);
        return;
    }
    --count_;
}

void RedBag::onClick() {
    if (alive_ && touch_) touch_(*this);
}

void RedBag::destroy() {
    timer_.stop();
    // The destructor comes here too, so the flag keeps the view from being removed twice. The
    // expiry hook is not called from here, only from onTick.
    if (!alive_) return;
    alive_ = false;
    view_->stopAllActions();
    view_->removeFromParent();
}

void RedBag::onComeBack() {
    if (!alive_) return;
    const double passed = std::floor(native::Clock::monotonic() - startTime_);
    // With a life of 60 and 12.7 seconds passed, the count becomes 48. After 75 seconds it is -15,
    // and the tick below ends the bag.
    count_ = total_ - static_cast<int>(passed);
    onTick();
}
