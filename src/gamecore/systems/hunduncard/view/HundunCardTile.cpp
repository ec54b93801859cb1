/*
 * Fills four widgets of a caller's panel with one card's frame, picture and attribute, and hides
 * them when there is no card. A tile can only be made through over, which finds the widgets and
 * refuses an incomplete panel, so the other methods use their pointers without testing them.
 */
#include "gamecore/systems/hunduncard/view/HundunCardTile.h"

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"
#include "gamecore/systems/hunduncard/view/HundunCardLook.h"

std::unique_ptr<HundunCardTile> HundunCardTile::over(const engine::Node& panel) {
    // The constructor is private, which rules out make_unique here.
    std::unique_ptr<HundunCardTile> tile(new HundunCardTile());
    // The cast gives null for a widget of another type as well, so the test below catches a wrong
    // type like a missing name.
    tile->frame_ = std::dynamic_pointer_cast<engine::ImageView>(engineUIHelper::seekWidgetByName(&panel, "Image_frame"));
    tile->icon_ = std::dynamic_pointer_cast<engine::ImageView>(engineUIHelper::seekWidgetByName(&panel, "Image_icon"));
    tile->name_ = std::dynamic_pointer_cast<engine::Text>(engineUIHelper::seekWidgetByName(&panel, "Text_attrName"));
    tile->value_ = std::dynamic_pointer_cast<engine::Text>(engineUIHelper::seekWidgetByName(&panel, "Text_attrValue"));
    if (!tile->frame_ || !tile->icon_ || !tile->name_ || !tile->value_) {
        Log::logError("HundunCardTile: the panel", panel.getName(), "lacks a widget of the card tile");
        return nullptr;
    }
    // Must follow the test, since clear uses all four widgets. It makes a new tile start hidden.
    tile->clear();
    return tile;
}

void HundunCardTile::setCard(int cardId) {
    const auto& model = HundunCardModel::instance();
    const int color = model.getConfByCardId(cardId).color;
    cardId_ = cardId;
    frame_->loadTexture(hunduncardlook::tileFramePath(color));
    icon_->loadTexture(hunduncardlook::iconPath(cardId));
    // Without a socket attribute both texts become empty, while the frame and the picture still
    // show the card.
    const auto attr = model.getSocketAttr(cardId);
    const auto colour = hunduncardlook::qualityColor(color);
    name_->setString(attr ? hunduncardlook::attributeName(attr->type) : "");
    value_->setString(attr ? "+" + hunduncardlook::valueText(attr->value) : "");
    name_->setTextColor(colour);
    value_->setTextColor(colour);
    // The quality colours are mid-tones: a dark edge keeps them readable on
    // the card's dark panel.
    name_->enableOutline(hunduncardlook::kEdge, 1);
    value_->enableOutline(hunduncardlook::kEdge, 1);
    setShown(true);
}

void HundunCardTile::clear() {
    // Id 0 marks the empty tile.
    cardId_ = 0;
    name_->setString("");
    value_->setString("");
    setShown(false);
}

void HundunCardTile::setShown(bool shown) {
    frame_->setVisible(shown);
    icon_->setVisible(shown);
    name_->setVisible(shown);
    value_->setVisible(shown);
}

std::string HundunCardTile::attrName() const { return name_->getString(); }
std::string HundunCardTile::attrValue() const { return value_->getString(); }
