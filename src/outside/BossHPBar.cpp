/*
 * Draws boss health as one left-anchored loading bar and remembers the last pair of values given.
 * Both setters end in set_hp, which stores the raw numbers and clamps only the drawn fill.
 */
#include "outside/BossHPBar.h"

#include <algorithm>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Widget.h"

BossHPBar::BossHPBar(engine::Widget* parent, float width, float height) : bar_(engine::LoadingBar::create(kImage)) {
    bar_->setScale9Enabled(true);
    bar_->setContentSize({width, height});
    bar_->setAnchorPoint({0.0f, 0.5f});
    bar_->setPosition({0.0f, height / 2});
    bar_->setPercent(0.0f);
    if (parent) parent->addChild(bar_);
}

BossHPBar::~BossHPBar() = default;

void BossHPBar::set_hp(std::int64_t hp, std::int64_t maxHp) {
    hp_ = hp;
    maxHp_ = maxHp;
    // With 150 of 200 the fill is 75; 250 of 200 draws 100 and -5 draws 0.
    double fill = maxHp > 0 ? static_cast<double>(std::clamp<std::int64_t>(hp, 0, maxHp)) * 100.0 / maxHp : 0.0;
    bar_->setPercent(static_cast<float>(fill));
}

void BossHPBar::update_hp(std::int64_t curHp, std::int64_t maxHp) {
    set_hp(curHp, maxHp);
}

void BossHPBar::destroy() {
    if (bar_->getParent()) bar_->removeFromParent();
}

float BossHPBar::percent() const {
    return bar_->getPercent();
}
