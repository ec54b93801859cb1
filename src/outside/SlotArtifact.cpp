/*
 * Builds a panel with its layered children once, in the constructor, and afterwards changes those
 * children in place. set_Icon and setEmpty switch the slot between filled and empty, keeping the
 * icon's visibility, iconPath_ and empty_ in step. The background takes no part in that switch and
 * stays through setEmpty.
 */
#include "outside/SlotArtifact.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {
// Only source 1 means a sprite-sheet frame; an absent source or any other number means an image
// file.
engine::TextureResType kindOf(std::optional<int> source) {
    return source.value_or(0) == 1 ? engine::TextureResType::Frame : engine::TextureResType::File;
}
}  // namespace

std::shared_ptr<SlotArtifact> SlotArtifact::create(float width, float height) {
    return std::make_shared<SlotArtifact>(width, height);
}

SlotArtifact::SlotArtifact(float width, float height) {
    view_ = engine::Layout::create();
    view_->setContentSize({width, height});
    view_->setTouchEnabled(true);
    bg_ = engine::ImageView::create();
    bg_->setAnchorPoint({0.5f, 0.5f});
    bg_->setPosition({width / 2, height / 2});
    view_->addChild(bg_, 0);
    icon_ = engine::ImageView::create();
    icon_->setAnchorPoint({0.5f, 0.5f});
    icon_->setPosition({width / 2, height / 2});
    icon_->setVisible(false);
    view_->addChild(icon_, 1);
    name_ = engine::Text::create();
    name_->setFontSize(14);
    name_->setAnchorPoint({0.5f, 0.0f});
    name_->setPosition({width / 2, 3});
    view_->addChild(name_, 2);
    badge_ = engine::ImageView::create(kNewBadge, engine::TextureResType::Frame);
    badge_->setAnchorPoint({0.5f, 0.5f});
    badge_->setPosition({width - 10, height - 10});
    badge_->setVisible(false);
    view_->addChild(badge_, 3);
}

void SlotArtifact::setPosition(float x, float y) { view_->setPosition({x, y}); }

void SlotArtifact::set_icon_bg(const std::string& path, int source, float scale) {
    bg_->loadTexture(path, kindOf(source));
    bg_->setScale(scale);
}

void SlotArtifact::set_Icon(const std::string& path, std::optional<int> source, float scale) {
    icon_->loadTexture(path, kindOf(source));
    icon_->setScale(scale);
    icon_->setVisible(true);
    iconPath_ = path;
    empty_ = false;
}

void SlotArtifact::setNameInfo(const std::string& text, engine::Color3B colour) {
    // The caption keeps inside its cell: a long name is drawn smaller.
    constexpr float kFont = 14, kSmallest = 9, kMargin = 4;
    // Back to the full size before measuring, or the reduction made for an earlier long name would
    // distort the new width.
    name_->setFontSize(kFont);
    name_->setString(text);
    const float room = view_->getContentSize().width - kMargin;
    const float wide = name_->getContentSize().width;
    if (wide > room && room > 0) {
        // In a cell 70 wide the room is 66, so a name measuring 84 at size 14 gets floor(14 * 66 /
        // 84) = 11. The size stops at 9 however long the name is.
        name_->setFontSize(std::max(kSmallest, std::floor(kFont * room / wide)));
    }
    name_->setTextColor({colour.r, colour.g, colour.b, 255});
}

void SlotArtifact::setNewFlag(bool flag) { badge_->setVisible(flag); }
bool SlotArtifact::newFlag() const { return badge_->isVisible(); }
void SlotArtifact::setOpacity(std::uint8_t alpha) { icon_->setOpacity(alpha); }
void SlotArtifact::setIconTag(int tag) { icon_->setTag(tag); }
std::string SlotArtifact::caption() const { return name_->getString(); }

void SlotArtifact::setEmpty() {
    icon_->setVisible(false);
    iconPath_.clear();
    name_->setString("");
    badge_->setVisible(false);
    // set_Icon leaves the opacity alone, so without this reset the next icon would inherit a
    // dimmed one. The icon's tag is kept.
    icon_->setOpacity(255);
    empty_ = true;
}
