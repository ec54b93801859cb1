/*
 * Takes one hole panel out of the loaded layout and keeps its look in step with the lock, the
 * gem's item id and the selection. The setters change that state and then redraw from it, the
 * texts through writeTexts and the frame through drawFrame, so lock and gem may be set in either
 * order. setEmpty clears the lock too, so a hole that is both empty and locked needs setLock after
 * it. Child widgets that the panel lacks stay null, and every use of them checks for that.
 */
#include "gamecore/systems/equip/view/GemSlot.h"

#include <utility>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/tips/view/TipsText.h"

namespace {

constexpr const char* kOwner = "GemSlot:";

template <typename T>
std::shared_ptr<T> part(const engine::Node* root, std::string_view name) {
    return engineUIHelper::findWidgetByName<T>(root, name);
}

}  // namespace

std::shared_ptr<GemSlot> GemSlot::create(int gemType) {
    auto root = resourceHelper::loadCSB(kLayout).getNode();
    if (!root) return nullptr;
    const char* panelName = gemType == Gemstone_type::color ? "item_panel_new" : "item_panel";
    auto panel = part<engine::Layout>(root.get(), panelName);
    if (!panel) {
        Log::logError(kOwner, "the layout", kLayout, "has no", panelName);
        return nullptr;
    }
    // The panel leaves the loaded tree, which is dropped on return, so that the owner can add it
    // to its own; the local pointer keeps it alive in between.
    panel->removeFromParent();
    auto slot = std::make_shared<GemSlot>(panel, gemType);
    slot->setEmpty();
    return slot;
}

GemSlot::GemSlot(engine::NodePtr view, int gemType) : GUITouchBase(std::move(view)), type_(gemType) {
    // The parameter view hides the member of the same name and has been moved from by now, so the
    // root is read through this.
    const engine::Node* root = this->view.get();
    icon_ = part<engine::Layout>(root, "Panel_icon");
    frame_ = part<engine::ImageView>(root, "Image_rect");
    lockImage_ = part<engine::ImageView>(root, "Image_lock");
    attr_ = part<engine::Text>(root, "Text_attr");
    name_ = part<engine::Text>(root, "Text_name");
    add_ = part<engine::ImageView>(root, "Image_add");
    uplevel_ = part<engine::Widget>(root, "Image_uplevel");
    arrow_ = part<engine::ImageView>(root, "Image_up_arrow");
    if (uplevel_) {
        uplevel_->setTouchEnabled(true);
        uplevel_->addClickEventListenerEx([this](engine::Widget*) { tapArrow(); });
    }
    if (arrow_) {
        // Up 8 and back down 8, 0.8 s each way: the two moves cancel out, so the endless 1.6 s
        // cycle does not let the arrow drift.
        arrow_->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::MoveBy::create(kArrowTime, {0.0f, kArrowRise}),
            engine::MoveBy::create(kArrowTime, {0.0f, -kArrowRise}),
        })));
    }
}

std::string GemSlot::typeText(int gemType) {
    switch (gemType) {
        case Gemstone_type::attack:
            return "攻击宝石";
        case Gemstone_type::defense:
            return "防御宝石";
        case Gemstone_type::life:
            return "生命宝石";
        case Gemstone_type::color:
            return "棱彩宝石";
        default:
            return {};
    }
}

// Gives the strengthening level that opens the hole. The prism type has no case here, so a locked
// prism hole shows its type text with an empty second line.
std::string GemSlot::lockText(int gemType) {
    switch (gemType) {
        case Gemstone_type::attack:
            return "强化+5开启";
        case Gemstone_type::defense:
            return "强化+10开启";
        case Gemstone_type::life:
            return "强化+20开启";
        default:
            return {};
    }
}

bool GemSlot::prism() const {
    return type_ == Gemstone_type::color;
}

void GemSlot::setLock(bool flag) {
    lock_ = flag;
    if (lockImage_) lockImage_->setVisible(flag);
    // The add sign needs a hole that is both open and without a gem: unlocking a hole that holds a
    // gem leaves the sign hidden. Locking does not drop the gem id, so unlocking brings the gem's
    // texts back.
    if (add_) add_->setVisible(!flag && !itemId_);
    writeTexts();
}

void GemSlot::setEmpty() {
    lock_ = false;
    itemId_.reset();
    if (gem_) {
        gem_->removeFromParent();
        gem_.reset();
    }
    if (lockImage_) lockImage_->setVisible(false);
    if (add_) add_->setVisible(true);
    selected_ = false;
    drawFrame();
    setUpTips(false);
    setRedPoint(false);
    writeTexts();
}

// May be called again to swap the gem. The lock and the selection stay as they are; on a locked
// hole the id is stored, but the texts remain the locked ones until setLock(false).
void GemSlot::setIconByItemId(int itemId) {
    itemId_ = itemId;
    // The previous gem's view has to leave the icon area first, or the new one would be drawn on
    // top of it.
    if (gem_) gem_->removeFromParent();
    gem_ = BagSlot::create();
    gem_->setIconByItemId(itemId);
    gem_->isShowLevel(true);
    if (prism()) gem_->setBgVisible(false);
    // The hole answers touches; the gem's own slot shows only.
    gem_->removeEventListener();
    if (icon_) {
        const engine::Size size = icon_->getContentSize();
        // With the anchor in its middle, the gem is centred by half the area's size: an area of 80
        // x 80 puts it at (40, 40).
        gem_->setAnchorPoint(0.5f, 0.5f);
        gem_->setPosition(size.width / 2, size.height / 2);
        icon_->addChild(gem_->view, 1);
    }
    if (add_) add_->setVisible(false);
    writeTexts();
}

// The lock wins over the gem, and the gem over the empty hole. A locked attack hole reads "攻击宝石"
// and "强化+5开启", an open empty one "攻击宝石" and "可镶嵌". Both text widgets are needed; with one
// missing, neither is written.
void GemSlot::writeTexts() {
    if (!attr_ || !name_) return;
    if (lock_) {
        attr_->setString(typeText(type_));
        name_->setString(lockText(type_));
        return;
    }
    if (!itemId_) {
        attr_->setString(typeText(type_));
        name_->setString("可镶嵌");
        return;
    }
    const ItemRow* row = ItemConfig::getItemById(*itemId_);
    std::string attrs;
    if (row) {
        for (const auto& a : row->staitcAttrs) {
            attrs += tipstext::attrName(a.type) + ":" + tipstext::displayText(getAttributeValue(a.type, a.value));
        }
    }
    // An id without an item row gives "没配置" and an empty name; a row without base attributes gives
    // "没配置" beside its real name.
    attr_->setString(attrs.empty() ? std::string("没配置") : attrs);
    name_->setString(row ? row->name : std::string());
}

void GemSlot::setSelect(bool flag) {
    selected_ = flag;
    drawFrame();
}

// The prism panel has its own pair of frame pictures, so the choice depends on the type as well as
// on the selection.
void GemSlot::drawFrame() {
    if (!frame_) return;
    if (prism()) {
        frame_->loadTexture(selected_ ? "ui/equip/gem_rect_select_1.png" : "ui/equip/gem_rect_normal_1.png");
    } else {
        frame_->loadTexture(selected_ ? "ui/equip/gem_rect_select.png" : "ui/equip/gem_rect_normal.png");
    }
}

void GemSlot::setUpTips(bool flag) {
    if (uplevel_) uplevel_->setVisible(flag);
}

bool GemSlot::upTipsShown() const {
    return uplevel_ && uplevel_->isVisible();
}

void GemSlot::setRedPoint(bool flag) {
    // The dot is created the first time it is shown; hiding one that was never made creates
    // nothing. Later calls only switch its visibility.
    if (!flag && !redPoint_) return;
    if (!redPoint_) {
        redPoint_ = engine::ImageView::create(kRedPoint);
        redPoint_->setName("Image_redPoint");
        redPoint_->setPosition({85.0f, 85.0f});
        view->addChild(redPoint_, 10);
    }
    redPoint_->setVisible(flag);
}

bool GemSlot::redPointShown() const {
    return redPoint_ && redPoint_->isVisible();
}

// An empty open hole still answers, passing no item id, which lets the owner tell it from a filled
// one. Without a handler the touch does nothing.
void GemSlot::tap() {
    if (lock_ || !onClick_) return;
    onClick_(type_, itemId_);
}

void GemSlot::tapArrow() {
    if (lock_ || !onArrow_) return;
    onArrow_(type_, itemId_);
}
