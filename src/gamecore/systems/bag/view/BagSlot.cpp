#include "gamecore/systems/bag/view/BagSlot.h"

#include <algorithm>
#include <string>

#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/tips/model/TipsModel.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

std::shared_ptr<BagSlot> BagSlot::create() {
    return std::make_shared<BagSlot>();
}

BagSlot::BagSlot() : view(engine::Layout::create()) {
    view->setName("bagSlot");
    view->setContentSize({kSlotSize, kSlotSize});
    view->setTouchEnabled(true);
    const engine::Vec2 centre{kSlotSize / 2, kSlotSize / 2};
    quality_ = engine::ImageView::create();
    quality_->setName("quality");
    quality_->setAnchorPoint({0.5f, 0.5f});
    quality_->setPosition(centre);
    icon_ = engine::ImageView::create();
    icon_->setName("icon");
    icon_->setAnchorPoint({0.5f, 0.5f});
    icon_->setPosition(centre);
    count_ = engine::Text::create("", "", 18.0f);
    count_->setName("count");
    count_->setAnchorPoint({1.0f, 0.0f});
    count_->setPosition(kSlotSize - 6, 4);
    view->addChild(quality_, 0);
    view->addChild(icon_, 1);
    view->addChild(count_, 2);
}

BagSlot::~BagSlot() = default;

void BagSlot::setAwardData(const AwardRecord* award) {
    if (award == nullptr) return;
    award_ = *award;
    count_->setString(award->count > 1 ? std::to_string(award->count) : std::string());
}

void BagSlot::setIconByItemId(int itemId, std::optional<int> color) {
    itemId_ = itemId;
    icon_->loadTexture(ItemConfig::getItemIcon(itemId));
    if (!color) {
        const ItemRow* row = ItemConfig::getItemById(itemId);
        color = row ? row->color : 0;
    }
    quality_->loadTexture("ui/common_/quality_" + std::to_string(std::clamp(*color, 0, kTopQuality)) + ".png");
}

void BagSlot::setClickToOpenTips() {
    // The slot's view may outlive the slot: the handler reads the id at the click.
    std::weak_ptr<BagSlot> self = weak_from_this();
    view->addClickEventListenerEx([self](engine::Widget*) {
        auto slot = self.lock();
        if (slot && slot->itemId_) TipsModel::instance().openTipsByItemId(*slot->itemId_);
    });
}

void BagSlot::setScale(float scale) {
    view->setScale(scale);
}

void BagSlot::setPosition(float x, float y) {
    view->setPosition(x, y);
}

void BagSlot::setAnchorPoint(float x, float y) {
    view->setAnchorPoint({x, y});
}
