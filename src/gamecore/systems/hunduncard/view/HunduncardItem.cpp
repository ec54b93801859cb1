/*
 * Shows one card as an entry to pick from: a HundunCardTile with the card's name and a mark for a
 * card already put on. create loads the layout and gives out an item only when all its parts were
 * found, so setData and setClickEvent can use them untested.
 */
#include "gamecore/systems/hunduncard/view/HunduncardItem.h"

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"
#include "gamecore/systems/hunduncard/view/HundunCardLook.h"
#include "gamecore/systems/hunduncard/view/HundunCardTile.h"

HunduncardItem::~HunduncardItem() = default;

std::shared_ptr<HunduncardItem> HunduncardItem::create() {
    const engine::NodePtr tree = engine::LayoutLoader::instance().createNode(kLayout);
    const auto find = [&](std::string_view name) { return engineUIHelper::seekWidgetByName(tree.get(), name); };
    std::shared_ptr<HunduncardItem> item(new HunduncardItem());
    if (tree) {
        item->view_ = std::dynamic_pointer_cast<engine::Layout>(find("Panel_item"));
        item->name_ = std::dynamic_pointer_cast<engine::Text>(find("Text_name"));
        item->mark_ = std::dynamic_pointer_cast<engine::ImageView>(find("Image_puton"));
        // over returns null for an incomplete panel, which the test below treats like a missing
        // Panel_tile.
        if (auto tile = find("Panel_tile")) item->tile_ = HundunCardTile::over(*tile);
    }
    if (!item->view_ || !item->name_ || !item->mark_ || !item->tile_) {
        Log::logError("HunduncardItem: the layout", kLayout, "cannot be used");
        return nullptr;
    }
    // Takes the panel out of the loaded tree so that it can be added to another parent. view_
    // shares ownership, so the panel outlives the tree, which is released on return.
    item->view_->removeFromParent();
    // The quality colours are outlined: the card is dark.
    item->name_->enableOutline(engine::Color4B::BLACK, 1);
    return item;
}

// The tile takes its colour from the card table, while the name uses the colour given in the
// entry.
void HunduncardItem::setData(const Entry& entry) {
    entry_ = entry;
    tile_->setCard(entry.cardId);
    name_->setString(HundunCardModel::instance().getConfByCardId(entry.cardId).name);
    name_->setTextColor(hunduncardlook::qualityColor(entry.color));
    // Replaces the black outline set in create.
    name_->enableOutline(hunduncardlook::kEdge, 1);
    mark_->setVisible(entry.is_puton == 1);
}

void HunduncardItem::setClickEvent(std::function<void()> fn) {
    view_->setTouchEnabled(true);
    view_->addClickEventListener([fn = std::move(fn)](engine::Widget*) {
        // An empty function is accepted: the item then takes touches, but a click does nothing.
        if (fn) fn();
    });
}

bool HunduncardItem::markShown() const { return mark_->isVisible(); }
std::string HunduncardItem::nameText() const { return name_->getString(); }
