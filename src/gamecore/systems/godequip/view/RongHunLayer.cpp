/*
 * Shows the soul-fusion level of the selected slot and sends the request to raise it. The
 * constructor makes the cost slots, the piece slot and the ring once, and redraws only refill
 * them. updateView is the single path for a selection or new data: it refreshes the column, clears
 * the detail, then draws either the top view or the current level with its costs and gains.
 * costItemIds_ links the redraw to the tap handlers, which look up the item shown at the moment of
 * the tap.
 */
#include "gamecore/systems/godequip/view/RongHunLayer.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/godequip/model/GodEquipModel.h"
#include "gamecore/systems/godequip/view/GodEquipTexts.h"
#include "gamecore/systems/tips/model/TipsModel.h"

namespace {

using Config = GodEquipConfig;
namespace txt = godequiptext;

std::string n(int i) {
    return std::to_string(i);
}

std::string qualityPicture(int band) {
    return "ui/godequip/pingzhi_" + std::to_string(band) + ".png";
}

// Adds full opacity, as the label's text colour takes an alpha channel and the item colours have
// none.
engine::Color4B opaque(engine::Color3B c) {
    return {c.r, c.g, c.b, 255};
}

// An empty item slot in the holder's centre, made once and filled later.
std::shared_ptr<BagSlot> holderSlot(engine::Widget& holder, std::function<void()> onTap) {
    const auto size = holder.getContentSize();
    return godEquipItemSlot(holder, {size.width / 2, size.height / 2}, std::nullopt, std::nullopt, 1.0f,
                            std::move(onTap))
        .slot;
}

}  // namespace

RongHunLayer::RongHunLayer() : GodEquipSlotPage(kLayout) {
    button_ = widget<engine::Button>("Button_up");
    button_->addClickEventListenerEx([this](engine::Widget*) { onConfirm(); });
    // Has to run before the first redraw, which uses the ring, the piece slot and the cost slots
    // without checking them.
    initRongHunAttrView();
    buildColumn(godEquipSlotsByType(), godEquipSoulFusionRule, godEquipSoulFusionGreyName(), "橙装");
}

void RongHunLayer::initRongHunAttrView() {
    for (int k = 1; k <= kLines; ++k) {
        widget<engine::Text>("Text_attrName" + n(k));
        widget<engine::Text>("Text_attrValue" + n(k));
        widget<engine::Text>("Text_attrAdd" + n(k));
        widget<engine::ImageView>("Image_arrow" + n(k));
    }
    for (int s = 1; s <= kSegments; ++s) widget<engine::ImageView>("Image_seg" + n(s));
    widget<engine::ImageView>("Image_quality1");
    widget<engine::ImageView>("Image_quality2");
    widget<engine::ImageView>("Image_marker");
    widget("Image_max")->setVisible(false);
    widget<engine::Text>("Text_pieceName");
    // Sized before the slots are made because their tap handlers index into it. An id of 0 means
    // that no cost is shown, and a tap then does nothing.
    costItemIds_.assign(kCosts, 0);
    for (int i = 1; i <= kCosts; ++i) {
        widget("Panel_cost" + n(i));
        widget<engine::Text>("Text_costName" + n(i));
        widget<engine::Text>("Text_costCount" + n(i));
        // The handler keeps the slot number by value and reads the id only when tapped, so one
        // slot made here serves every item later shown in it.
        costSlots_.push_back(holderSlot(*widget("Panel_costItem" + n(i)), [this, i] {
            const int id = costItemIds_[static_cast<std::size_t>(i - 1)];
            if (id > 0) TipsModel::instance().openTipsByItemId(id);
        }));
    }
    pieceSlot_ = holderSlot(*widget("Panel_piece"), [this] {
        if (piece_) TipsModel::instance().openTips(*piece_);
    });

    auto holder = widget("Panel_ring");
    ring_ = engine::ProgressTimer::create(engine::Sprite::create(kRingPicture));
    ring_->setName("ring");
    ring_->setType(engine::ProgressTimer::Type::Radial);
    ring_->setReverseDirection(true);
    ring_->setAnchorPoint({0.5f, 0.5f});
    const auto size = holder->getContentSize();
    ring_->setPosition(size.width / 2, size.height / 2);
    // The ring starts empty and stays so until a redraw gets past the checks in updateView.
    ring_->setPercentage(0.0f);
    holder->addChild(ring_);

    GodEquipModel::instance().requestRongHunAllInfo();
}

// Reads the ring itself, so it gives what the last redraw set, such as 30 at step 3 or 100 at the
// top.
float RongHunLayer::ringPercent() const {
    return ring_->getPercentage();
}

// Level 23 gives the quality name, the capital numeral for 3 and "等". At the slot's top level the
// quality name stands alone.
std::string RongHunLayer::levelText(int type, int level) {
    const std::string quality = Config::getQualityNameByLevel(level);
    if (Config::getIsMaxLevel(type, level)) return quality;
    return quality + txt::capital(level % 10) + "等";
}

// Also runs with nothing selected, so position_ may be empty when it reaches highlight. Slots
// without a record get an empty line.
void RongHunLayer::updateEquipList() {
    auto& model = GodEquipModel::instance();
    column_.refresh(
        [&model](const GodEquipColumn::Entry& e) {
            const auto* record = model.getRongHunDataByType(e.slot.position);
            return record ? levelText(e.slot.position, record->level) : std::string();
        },
        GodEquipColumn::kGrey);
    column_.highlight(position_);
}

// Runs before each redraw as well as for the empty state, so lines and costs that the new level
// doesn't use stay hidden. Segments, ring, quality pictures and the maximum picture are left as
// they are; updateView or showMaxView sets those.
void RongHunLayer::clearAllDetail() {
    setButtonState(*button_, false);
    button_->setTitleText("激活");
    widget<engine::Text>("Text_pieceName")->setString("");
    for (int k = 1; k <= kLines; ++k) {
        for (const char* part : {"Text_attrName", "Text_attrValue", "Text_attrAdd", "Image_arrow"}) {
            widget(part + n(k))->setVisible(false);
        }
    }
    for (int i = 1; i <= kCosts; ++i) widget("Panel_cost" + n(i))->setVisible(false);
}

// k counts from 1. A null increase hides both the added value and its arrow, which is how the top
// level and attributes without a successor are shown.
void RongHunLayer::showLine(int k, const AttrEntry& attr, const std::string& value, const std::string* increase) {
    auto name = widget<engine::Text>("Text_attrName" + n(k));
    auto shown = widget<engine::Text>("Text_attrValue" + n(k));
    name->setString(txt::attrName(attr.type));
    shown->setString(value);
    name->setVisible(true);
    shown->setVisible(true);
    auto add = widget<engine::Text>("Text_attrAdd" + n(k));
    auto arrow = widget("Image_arrow" + n(k));
    add->setVisible(increase != nullptr);
    arrow->setVisible(increase != nullptr);
    if (increase) add->setString(*increase);
}

void RongHunLayer::updateView() {
    auto& model = GodEquipModel::instance();
    // Until the model has its list, a missing record can't be told from level 0, so the detail
    // stays empty and only the column is drawn.
    if (!position_ || !piece_ || !model.hasRongHunData()) {
        updateEquipList();
        clearAllDetail();
        return;
    }
    updateEquipList();
    clearAllDetail();
    const int t = *position_;
    // Header: the icon in the template's frame, the name in the piece's own colour.
    pieceSlot_->setIconByItemId(piece_->itemId);
    const ItemRow* tmpl = ItemConfig::getItemById(piece_->itemId);
    auto name = widget<engine::Text>("Text_pieceName");
    name->setString(ItemConfig::getEqupTextByColor(piece_->colorLv) + (tmpl ? tmpl->name : std::string()));
    // White is used when the colour level has no colour of its own.
    name->setTextColor(opaque(ItemConfig::getColor(piece_->colorLv).value_or(engine::Color3B{255, 255, 255})));

    const auto* record = model.getRongHunDataByType(t);
    // With the list present, a slot without a record counts as level 0.
    const int level = record ? record->level : 0;
    if (Config::getIsMaxLevel(t, level)) {
        showMaxView(t, level);
        return;
    }
    // showMaxView turns this picture on and clearAllDetail doesn't touch it, so it must go off
    // here when the selection moves from a finished slot to an unfinished one.
    widget("Image_max")->setVisible(false);
    // Level 23 splits into band 2 and step 3: segments 1 to 3 are lit, the quality pictures are 2
    // and 3, the ring stands at 30 % and the marker sits on segment 4.
    const int step = level % 10;
    const int band = level / 10;
    for (int s = 1; s <= kSegments; ++s) {
        widget<engine::ImageView>("Image_seg" + n(s))->loadTexture(s <= step ? kSegmentLit : kSegmentDim);
    }
    widget<engine::ImageView>("Image_quality1")->loadTexture(qualityPicture(band));
    widget<engine::ImageView>("Image_quality2")->loadTexture(qualityPicture(band + 1));
    ring_->setPercentage(static_cast<float>(step * 10));
    auto marker = widget("Image_marker");
    if (step + 1 <= kSegments) {
        marker->setPosition(widget("Image_seg" + n(step + 1))->getPosition());
        marker->setVisible(true);
    } else {
        // At step 9 all segments are lit and there is no tenth for the marker to sit on.
        marker->setVisible(false);
    }

    // Costs of the next level.
    const auto* next = Config::getRongHunLevel(t, level + 1);
    // Starts true only if the next level exists and lists a cost; a single shortage below turns it
    // false. A level without costs therefore leaves the button disabled.
    bool met = next && !next->consume.empty();
    for (int i = 1; i <= kCosts; ++i) {
        auto panel = widget("Panel_cost" + n(i));
        const auto k = static_cast<std::size_t>(i - 1);
        if (!next || k >= next->consume.size() || next->consume[k].ids.empty()) {
            panel->setVisible(false);
            // Clearing the id along with the panel keeps the tap handler from opening the item of
            // an earlier slot.
            costItemIds_[k] = 0;
            continue;
        }
        const auto& cost = next->consume[k];
        // A cost may list several ids; the first one alone is shown and counted.
        const int id = cost.ids.front();
        const int owned = ItemModel::instance().getItemCountById(id);
        costItemIds_[k] = id;
        costSlots_[k]->setIconByItemId(id);
        widget<engine::Text>("Text_costName" + n(i))->setString(ItemConfig::getItemNameByItemId(id).value_or(""));
        widget<engine::Text>("Text_costCount" + n(i))->setString(std::to_string(owned) + "/" + std::to_string(cost.count));
        panel->setVisible(true);
        if (owned < cost.count) met = false;
    }
    setButtonState(*button_, met);

    // Attribute lines.
    if (level == 0) {
        const auto* first = Config::getAttrConf(t, 1);
        for (std::size_t k = 0; first && k < first->size() && k < kLines; ++k) {
            const auto& a = (*first)[k];
            const std::string increase = txt::wanOrPlain(a.type, a.value);
            showLine(static_cast<int>(k + 1), a, "0", &increase);
        }
        return;
    }
    const auto* now = Config::getAttrConf(t, level);
    const auto* after = Config::getAttrConf(t, level + 1);
    for (std::size_t k = 0; now && k < now->size() && k < kLines; ++k) {
        const auto& a = (*now)[k];
        // The next value is matched by attribute type, not by line, so the two levels may list
        // attributes in different orders. 100 now and 150 next shows an increase of 50; a type the
        // next level lacks shows none.
        const AttrEntry* up = after ? Config::getNextLevelByType(*after, a.type) : nullptr;
        const std::string increase = up ? txt::wanOrPlain(a.type, up->value - a.value) : std::string();
        showLine(static_cast<int>(k + 1), a, txt::wanOrPlain(a.type, a.value), up ? &increase : nullptr);
    }
}

// Called from updateView after clearAllDetail, so the cost panels are already hidden. The quality
// pictures are fixed at 9 and 10 whatever the level, with all segments lit and the ring full.
void RongHunLayer::showMaxView(int type, int level) {
    widget<engine::ImageView>("Image_quality1")->loadTexture(qualityPicture(9));
    widget<engine::ImageView>("Image_quality2")->loadTexture(qualityPicture(10));
    for (int s = 1; s <= kSegments; ++s) widget<engine::ImageView>("Image_seg" + n(s))->loadTexture(kSegmentLit);
    ring_->setPercentage(100.0f);
    widget("Image_marker")->setVisible(false);
    // A level past the last row shows the last row.
    const auto* conf = Config::getBuWeiConf(type);
    const int rows = conf ? static_cast<int>(conf->levelConf.size()) : 0;
    // With 90 rows, level 95 reads row 90.
    const auto* attrs = Config::getAttrConf(type, std::min(level, rows));
    for (std::size_t k = 0; attrs && k < attrs->size() && k < kLines; ++k) {
        const auto& a = (*attrs)[k];
        showLine(static_cast<int>(k + 1), a, txt::wanOrPlain(a.type, a.value), nullptr);
    }
    widget("Image_max")->setVisible(true);
    setButtonState(*button_, false);
}

void RongHunLayer::onConfirm() {
    if (!position_) return;
    // Sends just the slot type; neither the target level nor the costs go along.
    GodEquipModel::instance().requestRongHunUpLevel(*position_);
}
