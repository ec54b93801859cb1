/*
 * Fills and runs two item prompts that share a pattern: a static show() asks the window manager
 * for the window, fill() stores what is offered and draws it, and a button handler acts and then
 * closes the window by name. EquipDialog also runs a one-second timer whose tick() ends in the
 * same useItem() as its button. ClothesDialog has no timer and only passes its clothes id on to
 * the clothes model.
 */
#include "gamecore/systems/common/ui/EquipDialog.h"

#include <fmt/format.h>

#include <utility>

#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/clothes/model/ClothesModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"

// ---- equipDialog ----------------------------------------------------------------

EquipDialog::EquipDialog(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                         engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      close_(requiredWidget<engine::Button>("Button_close")),
      equip_(requiredWidget<engine::Button>("Button_equip")),
      name_(requiredWidget<engine::Text>("Text_equipname")),
      panel_(requiredWidget<engine::Widget>("Panel_5")),
      slot_(BagSlot::create()),
      timer_(&createTimer()) {
    panel_->addChild(slot_->view);
    equip_->addClickEventListenerEx([this](engine::Widget*) { useItem(); });
    close_->addClickEventListenerEx([this](engine::Widget*) { closeSelf(); });
    // The countdown runs from the window's creation, whatever is filled in later.
    timer_->start(1.0f, [this](float) { tick(); });
}

void EquipDialog::show(const UserItem& userItem, const std::string& name, ItemCategory itemCategory) {
    auto win = UIManager::instance().showWindowAs<EquipDialog>(kWindowName);
    if (!win) return;
    win->fill(userItem, name, itemCategory);
}

std::string EquipDialog::title(int count) const {
    return category_ == ItemCategory::Equip ? fmt::format("装备({})", count) : fmt::format("使用({})", count);
}

void EquipDialog::fill(const UserItem& userItem, const std::string& name, ItemCategory itemCategory) {
    item_ = userItem;
    category_ = itemCategory;
    slot_->setIconByItemId(userItem.itemId, userItem.colorLv);
    slot_->setClickToOpenTips();
    name_->setString(name);
    if (const auto c = ItemConfig::getColor(userItem.colorLv)) name_->setTextColor({c->r, c->g, c->b, 255});
    equip_->setTitleText(title(kCountdown));
}

// count_ starts at 5, so the first four ticks show 4, 3, 2 and 1. The fifth reaches 0 and uses the
// item instead of drawing a title.
void EquipDialog::tick() {
    --count_;
    if (count_ <= 0) {
        useItem();
        return;
    }
    equip_->setTitleText(title(count_));
}

void EquipDialog::useItem() {
    // Both the button and the countdown arrive here, so the timer stops before anything else and
    // no tick follows the use.
    timer_->stop();
    // Taken out first: the item is used at most once by the prompt.
    const auto item = std::exchange(item_, std::nullopt);
    if (item) {
        if (category_ == ItemCategory::Equip) {
            // Equipment is sent with its whole record, while any other category uses a single unit
            // of its series.
            EquipModel::instance().requestPutOnEquit(item->series, *item);
        } else {
            ItemModel::instance().useItem(item->series, 1);
        }
    }
    UIManager::instance().closeWindow(kWindowName);
}

// item_ is left alone here, so closing by this path neither equips nor uses it.
void EquipDialog::closeSelf() {
    timer_->stop();
    UIManager::instance().closeWindow(kWindowName);
}

// ---- clothesDialog --------------------------------------------------------------

ClothesDialog::ClothesDialog(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      close_(requiredWidget<engine::Button>("Button_close")),
      equip_(requiredWidget<engine::Button>("Button_equip")),
      icon_(engine::ImageView::create()) {
    auto panel = requiredWidget<engine::Widget>("Panel_5");
    const auto size = panel->getContentSize();
    // Anchor and position together centre the icon: in a panel of 100 by 80 its middle lies at 50,
    // 40.
    icon_->setAnchorPoint({0.5f, 0.5f});
    icon_->setPosition(size.width / 2, size.height / 2);
    panel->addChild(icon_);
    close_->addClickEventListenerEx([](engine::Widget*) { UIManager::instance().closeWindow(kWindowName); });
    equip_->addClickEventListenerEx([this](engine::Widget*) { use(); });
}

void ClothesDialog::show(int clothesId) {
    auto win = UIManager::instance().showWindowAs<ClothesDialog>(kWindowName);
    if (!win) return;
    win->fill(clothesId);
}

void ClothesDialog::fill(int clothesId) {
    clothesId_ = clothesId;
    // The id is stored before this lookup, so the button still has its target when no icon path is
    // found.
    if (const auto path = ClothesModel::getClothesIcon(clothesId)) icon_->loadTexture(*path);
}

void ClothesDialog::use() {
    // The id is passed on first, so no member is read after the window is told to close.
    ClothesModel::instance().openClothesWinById(clothesId_);
    UIManager::instance().closeWindow(kWindowName);
}
