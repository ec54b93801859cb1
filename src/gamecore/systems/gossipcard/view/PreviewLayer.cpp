/*
 * Shows the catalogue of card sets as a grid of two per row, with the details of the selected set
 * beside it. The constructor finds the widgets, builds an item per configured set and selects the
 * first. Later clicks go through the same flushCardAttrData, which moves the selection frame and
 * rebuilds both attribute lists. Items are numbered from 1 in config order, and items_ holds them
 * in that order, so item n is items_[n - 1].
 */
#include "gamecore/systems/gossipcard/view/PreviewLayer.h"

#include <fmt/format.h>

#include <stdexcept>

#include "common/helpers/ResourceHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/gossipcard/view/GossipCardDeck.h"
#include "gamecore/systems/gossipcard/view/GossipCardTips.h"
#include "gamecore/systems/tips/view/TipsText.h"

namespace {

// Throws with the widget's name when it is absent or not of type T, so callers use the result
// without a null check.
template <typename T>
std::shared_ptr<T> plWidget(const engine::Node* root, std::string_view name) {
    auto w = engine::seekWidgetByName<T>(root, name);
    if (!w) throw std::runtime_error(fmt::format("the catalogue page lacks {}", name));
    return w;
}

}  // namespace

PreviewLayer::PreviewLayer(std::string winName) : winName_(std::move(winName)) {
    view = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(kLayout, false).getNode());
    if (!view) throw std::runtime_error(std::string("the catalogue page layout ") + kLayout + " cannot be loaded");
    const auto* r = view.get();
    sets_ = plWidget<engine::ListView>(r, "listview_bagua");
    groupAttr_ = plWidget<engine::ListView>(r, "listview_group_attr");
    nomAttr_ = plWidget<engine::ListView>(r, "listview_nom_attr");
    rowTemplate_ = plWidget<engine::Widget>(r, "panel_total_attr");
    rowTemplate_->setVisible(false);
    plWidget<engine::Text>(r, "text_name");
    plWidget<engine::Text>(r, "text_wear_condition");
    plWidget<engine::Button>(r, "btn_get_way")->addClickEventListener(
        [](engine::Widget*) { HyperLink::gotoLink(HyperLinkIds::zhangongStore); });

    const auto& all = GossipCardConfig::getGossipCardSetConf();
    const float width = sets_->getContentSize().width;
    // Five sets give three rows, the last with a single item. The inner bound stops at the end of
    // the list when the number is odd.
    for (std::size_t i = 0; i < all.size(); i += 2) {
        auto row = engine::Layout::create();
        row->setContentSize({width, kRowHeight});
        for (std::size_t k = i; k < std::min(i + 2, all.size()); ++k) {
            auto item = makeItem(all[k], static_cast<int>(k + 1));
            item->setAnchorPoint({0, 0});
            item->setPosition({k == i ? 0.0f : width / 2, 0.0f});
            row->addChild(item);
        }
        sets_->pushBackCustomItem(row);
    }
    // Must follow the loop: the selection frame can be shown only once the item is in items_. With
    // no sets configured the details stay unfilled.
    if (!all.empty()) flushCardAttrData(&all.front(), 1);
}

std::shared_ptr<engine::Widget> PreviewLayer::makeItem(const GossipCardConfig::SetRow& set, int index) {
    auto item = engine::ImageView::create("ui/gossipcard/bagua_bg_mid.png");
    item->setTouchEnabled(true);
    const auto size = item->getContentSize();
    const engine::Vec2 centre{size.width / 2, size.height / 2};
    auto frame = engine::ImageView::create("ui/gossipcard/mid_select.png");
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setPosition(centre);
    frame->setVisible(false);
    // The frame is found again by this tag, both to move the selection and in frameShown.
    item->addChild(frame, 1, SELECT_TAG);
    for (const auto& [pos, card] : GossipCardConfig::getGossipCardListBySetId(set.id)) {
        gossipdeck::addPosition(*item, centre, pos, GossipCardConfig::getIconById(card->id), 0.75f);
    }
    // The click keeps the id, not the row, and looks the row up when it happens. If the id is no
    // longer configured, the click does nothing.
    const int setId = set.id;
    item->addClickEventListener([this, setId, index](engine::Widget*) {
        for (const auto& row : GossipCardConfig::getGossipCardSetConf()) {
            if (row.id == setId) {
                flushCardAttrData(&row, index);
                return;
            }
        }
    });
    items_.push_back(item);
    return item;
}

void PreviewLayer::flushCardAttrData(const GossipCardConfig::SetRow* set, int index) {
    if (!set) return;
    // Going from item 1 to item 3 hides the frame of items_[0] and shows that of items_[2].
    // Choosing the same item again leaves the frames alone but still rebuilds the lists. An index
    // outside the grid touches no frame.
    if (index != current_) {
        if (current_ >= 1 && static_cast<std::size_t>(current_) <= items_.size()) {
            if (auto f = items_[static_cast<std::size_t>(current_ - 1)]->getChildByTag(SELECT_TAG)) f->setVisible(false);
        }
        if (index >= 1 && static_cast<std::size_t>(index) <= items_.size()) {
            if (auto f = items_[static_cast<std::size_t>(index - 1)]->getChildByTag(SELECT_TAG)) f->setVisible(true);
        }
        current_ = index;
    }
    groupAttr_->removeAllItems();
    nomAttr_->removeAllItems();
    tiers_.clear();
    totals_.clear();
    plWidget<engine::Text>(view.get(), "text_name")->setString(set->name);
    plWidget<engine::Text>(view.get(), "text_wear_condition")->setString(set->wearCond);
    // Gathers the total of a complete set: the attributes of all its tiers together, plus the
    // first main attribute of each of its cards. Secondary attributes are not included.
    AttributeList all;
    for (const auto& tier : set->setAddConf) {
        // Built here and not with tierMarkup because heading and text have different colours. A
        // tier of 3 with the line "a" gives "{c=32373b}{fs=18}3件套:   {c=2669a8}a".
        std::string markup = fmt::format("{{c=32373b}}{{fs=18}}{}件套:   {{c=2669a8}}{}", tier.minCount,
                                         tier.activateDesc.empty() ? "" : tier.activateDesc[0]);
        for (std::size_t i = 1; i < tier.activateDesc.size(); ++i) {
            markup += fmt::format("\n{{c=2669a8}}            {}", tier.activateDesc[i]);
        }
        tiers_.push_back(markup);
        gossiptips::addTierText(*groupAttr_, markup, tier.activateDesc.size());
        all.insert(all.end(), tier.setAttrs.begin(), tier.setAttrs.end());
    }
    for (const auto& [pos, card] : GossipCardConfig::getGossipCardListBySetId(set->id)) {
        if (!card->masterAttrs.empty()) all.push_back(card->masterAttrs.front());
    }
    for (const auto& a : gossipdeck::byType(all)) {
        auto row = rowTemplate_->clone();
        // The clone comes from a template the constructor hid, so it has to be made visible.
        row->setVisible(true);
        const auto value = gossipdeck::shown(a.type, a.value);
        if (auto t = engine::seekWidgetByName<engine::Text>(row.get(), "text_type_name")) t->setString(tipstext::attrName(a.type));
        if (auto t = engine::seekWidgetByName<engine::Text>(row.get(), "text_type_value")) t->setString(value);
        nomAttr_->pushBackCustomItem(row);
        totals_[a.type] = value;
    }
}

std::size_t PreviewLayer::rowCount() const { return sets_->getItems().size(); }

bool PreviewLayer::frameShown(int index) const {
    // The range check must come first: index 0 would otherwise become a huge position once
    // converted to size_t. An index outside the grid counts as not framed.
    if (index < 1 || static_cast<std::size_t>(index) > items_.size()) return false;
    auto f = items_[static_cast<std::size_t>(index - 1)]->getChildByTag(SELECT_TAG);
    return f && f->isVisible();
}
