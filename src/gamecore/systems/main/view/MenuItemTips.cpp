/*
 * Builds a badge with two centred, hidden marks and later shows, counts or removes it. The
 * constructor makes the marks but only create() attaches them, so a badge has to come from there.
 * Counting up and down both end in setTipsCount(), which removes the badge through destroy().
 */
#include "gamecore/systems/main/view/MenuItemTips.h"

#include <string>

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kBadgeSize = 28.0f;
constexpr float kFontSize = 16.0f;
constexpr const char* kDotImage = "ui/common_/dian_1.png";
}  // namespace

MenuItemTips::MenuItemTips(int type) : type_(type) {
    setContentSize({kBadgeSize, kBadgeSize});
    setAnchorPoint({0.5f, 0.5f});
    number_ = engine::Text::create("", "", kFontSize);
    number_->setName(kNumberName);
    number_->setPosition({kBadgeSize / 2, kBadgeSize / 2});
    number_->setVisible(false);
    news_ = engine::ImageView::create(kDotImage);
    news_->setName(kNewsName);
    news_->setPosition({kBadgeSize / 2, kBadgeSize / 2});
    news_->setVisible(false);
}

std::shared_ptr<MenuItemTips> MenuItemTips::create(int type) {
    // Shared ownership is required, because destroy() calls shared_from_this().
    auto badge = std::make_shared<MenuItemTips>(type);
    badge->addChild(badge->number_);
    badge->addChild(badge->news_);
    return badge;
}

void MenuItemTips::setTipsCount(int count) {
    if (number_) number_->setVisible(true);
    if (count < 1) {
        destroy();
        return;
    }
    if (number_) number_->setString(std::to_string(count));
    count_ = count;
}

void MenuItemTips::addTips() {
    if (type_ == TIPS_NUMBER) {
        // An unset count gives 1; after setTipsCount(4) the next call gives 5.
        setTipsCount(count_ ? *count_ + 1 : 1);
    } else if (type_ == TIPS_NEWS && news_) {
        news_->setVisible(true);
    }
}

void MenuItemTips::decTips() {
    // From 1 this passes 0, which removes the badge.
    if (count_) setTipsCount(*count_ - 1);
}

void MenuItemTips::destroy() {
    // The parent may hold the last reference: the badge stays alive to the end of the call.
    const auto keep = shared_from_this();
    removeFromParent();
    // The null checks in setTipsCount() and addTips() rely on these resets.
    number_.reset();
    news_.reset();
}
