/*
 * Builds a two-layer bar and scales its fill horizontally to show hit points as a share of the
 * maximum. Both setters store the raw values first, then take the scale from getPercent, one at
 * once and one through a timed action. After destroy the values are still stored, but nothing is
 * drawn.
 */
#include "outside/HPBar.h"

#include <algorithm>

#include "engine/actions/ActionInterval.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Node.h"

namespace {
constexpr int kFillTag = 1;
}

std::shared_ptr<HPBar> HPBar::create(engine::Node* parent, float width, float height) {
    if (!parent) return nullptr;
    std::shared_ptr<HPBar> bar(new HPBar());
    bar->width_ = width;
    bar->height_ = height;
    auto frame = engine::LayerColor::create(engine::Color4B{20, 20, 20, 200}, width, height);
    frame->setName("hpBar");
    frame->setPosition(-width / 2.0f, 0.0f);
    bar->fill_ = engine::LayerColor::create(engine::Color4B{220, 30, 30, 255}, width, height);
    bar->fill_->setTag(kFillTag);
    bar->fill_->setScaleX(0.0f);
    frame->addChild(bar->fill_);
    parent->addChild(frame);
    bar->node_ = frame;
    return bar;
}

float HPBar::getPercent() const {
    // Returning early also keeps the clamp's upper bound above its lower one. With 30 of 120 the
    // result is 25, so the fill's scale is 0.25; 150 of 120 gives 100.
    if (maxHp_ <= 0) return 0.0f;
    const double share = static_cast<double>(std::clamp<std::int64_t>(hp_, 0, maxHp_)) / static_cast<double>(maxHp_);
    return static_cast<float>(share * 100.0);
}

void HPBar::store(std::int64_t hp, std::int64_t maxHp) {
    hp_ = hp;
    maxHp_ = maxHp;
}

void HPBar::set_hp(std::int64_t hp, std::int64_t maxHp) {
    store(hp, maxHp);
    if (!fill_) return;
    // A ScaleTo still running from update_hp would otherwise overwrite this scale on later frames.
    fill_->stopAllActions();
    fill_->setScaleX(getPercent() / 100.0f);
}

void HPBar::update_hp(std::int64_t hp, std::int64_t maxHp) {
    store(hp, maxHp);
    if (!fill_) return;
    fill_->stopAllActions();
    fill_->runAction(engine::ScaleTo::create(kUpdateSeconds, getPercent() / 100.0f, 1.0f));
}

void HPBar::resetHP(std::int64_t hp, std::int64_t maxHp) {
    set_hp(hp, maxHp);
}

void HPBar::setVisible(bool visible) {
    if (node_) node_->setVisible(visible);
}

bool HPBar::isVisible() const {
    return node_ && node_->isVisible();
}

void HPBar::destroy() {
    if (!node_) return;
    node_->removeFromParent();
    node_.reset();
    fill_.reset();
}
