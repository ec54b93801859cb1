/*
 * Builds a row of tab pictures with labels and keeps exactly one position marked as selected.
 * create stores the rows, parent and callback before initView builds the widgets; a tap then runs
 * through onClick to setSelect and on to the callback. Tabs and labels are parallel lists, both
 * indexed by position minus 1.
 */
#include "gamecore/systems/equip/view/EquipTopMenu.h"

#include <utility>

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

void EquipTopMenu::create(std::vector<EquipModel::MenuRow> dataList, engine::Widget* parent, Callback callback) {
    rows_ = std::move(dataList);
    parent_ = parent;
    setCallBack(std::move(callback));
    initView();
}

void EquipTopMenu::initView() {
    // Old tabs leave the parent first, so a repeated create replaces the row instead of stacking a
    // second one on it.
    for (auto& tab : tabs_) tab->removeFromParent();
    tabs_.clear();
    labels_.clear();
    const float y = parent_ ? parent_->getContentSize().height / 2 : 0.0f;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        auto tab = engine::ImageView::create(kPicture);
        tab->setName("tab_" + std::to_string(position));
        tab->setAnchorPoint({0.5f, 0.5f});
        // Tab centres are one step apart: x is 50, 153, 256 for the first three.
        tab->setPosition(kFirstX + kStep * static_cast<float>(i), y);
        tab->ignoreContentAdaptWithSize(false);
        tab->setContentSize({kTabWidth, kTabHeight});
        tab->setTouchEnabled(true);
        tab->setNoticePos(kDotX, kDotY);
        tab->addClickEventListenerEx([this, position](engine::Widget*) { onClick(position); });
        auto text = engine::Text::create(rows_[i].text, kFont, kFontSize);
        text->setAnchorPoint({0.5f, 0.5f});
        text->setPosition(kTabWidth / 2, kTabHeight / 2);
        tab->addChild(text);
        if (parent_) parent_->addChild(tab);
        tabs_.push_back(tab);
        labels_.push_back(text);
    }
    // Marks the first tab without calling the callback, so the owner has to show the first page
    // itself.
    setSelect(1);
}

void EquipTopMenu::onClick(int position) {
    if (position == selected_) return;
    if (position < 1 || position > static_cast<int>(tabs_.size())) return;
    // Selected before the callback runs, so code called from it already sees the new position.
    setSelect(position);
    if (callback_) callback_(position);
}

void EquipTopMenu::setSelect(int position) {
    // Stored without a range check: a position outside the row leaves no tab highlighted.
    selected_ = position;
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const bool on = static_cast<int>(i) + 1 == position;
        tabs_[i]->loadTexture(on ? kSelectedPicture : kPicture);
        const auto c = on ? kSelectedLabel : kLabel;
        labels_[i]->setTextColor({c.r, c.g, c.b, 255});
    }
}

std::shared_ptr<engine::Text> EquipTopMenu::label(int position) const {
    if (position < 1 || position > static_cast<int>(labels_.size())) return nullptr;
    return labels_[static_cast<std::size_t>(position - 1)];
}
