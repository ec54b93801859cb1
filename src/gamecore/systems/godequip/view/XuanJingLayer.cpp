/*
 * Shows the crystal level of the selected slot, the stones in its holes and the gain of the next
 * level, and sends requests to set stones. updateView starts from a cleared detail, then picks the
 * view for level 0, a middle level or the top, fills the holes from the model's record and ends
 * with the total line. Two table rows, one for now and one for next, run through it and feed that
 * total. minFlag_ carries the level 0 case from showMinView to the total, so it is reset at each
 * redraw.
 */
#include "gamecore/systems/godequip/view/XuanJingLayer.h"

#include <string>

#include <fmt/format.h>

#include "common/ui/GUIWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/equip/config/EquipConfig.h"
#include "gamecore/systems/godequip/model/GodEquipModel.h"
#include "gamecore/systems/godequip/view/GodEquipTexts.h"

namespace {

using Config = GodEquipConfig;
namespace txt = godequiptext;

std::string n(int i) {
    return std::to_string(i);
}

// The headline attribute of a level's entries: the first ShowAttr of the first entry.
const AttrEntry* headline(const std::vector<Config::StoneLevelEntry>* entries) {
    // Null covers a missing level, a level without entries and a first entry without attributes.
    // updateView then leaves the total line untouched.
    if (!entries || entries->empty() || entries->front().ShowAttr.empty()) return nullptr;
    return &entries->front().ShowAttr.front();
}

}  // namespace

XuanJingLayer::XuanJingLayer() : GodEquipSlotPage(kLayout) {
    initXuanJingAttrView();
    buildColumn(godEquipSlotsByType(), godEquipSoulFusionRule, godEquipSoulFusionGreyName(), "橙装");
}

void XuanJingLayer::initXuanJingAttrView() {
    for (int k = 1; k <= kLines; ++k) {
        widget<engine::Text>("Text_attrName" + n(k));
        widget<engine::Text>("Text_attrValue" + n(k));
    }
    for (int h = 1; h <= kHoles; ++h) {
        widget<engine::ImageView>("Image_hole" + n(h));
        widget<engine::Text>("Text_holeName" + n(h));
        widget<engine::Text>("Text_holeValue" + n(h));
        // The hole number is captured by value, so each button reports its own hole, counted from
        // 1.
        widget<engine::Button>("Button_hole" + n(h))->addClickEventListenerEx([this, h](engine::Widget*) {
            onHoleClick(h);
        });
    }
    widget<engine::Text>("Text_name");
    widget("Image_max");
    widget<engine::Text>("Text_hint");
    widget<engine::Text>("Text_totalName");
    widget<engine::Text>("Text_totalValue");
    widget("Image_totalArrow");
    widget<engine::Text>("Text_totalAdd");
    // Asks for the records as soon as the page is made; until a record is there, a selected slot
    // is drawn as level 0.
    GodEquipModel::instance().requestXuanJingAllInfo();
    GUIWindow::setUITextureAsync(widget("Image_bg"), kBackground);
    GUIWindow::setUITextureAsync(widget("Image_bottom"), kBottom);
    widget<engine::ImageView>("Image_stone")->loadTexture(centreStone(0));
}

std::string XuanJingLayer::centreStone(int level) {
    return "ui/godequip/stone" + std::to_string(level) + ".png";
}

// Takes a pointer so that null can stand for a slot without a record. It reads "零等", the same as
// level 0.
std::string XuanJingLayer::levelText(const int* level) {
    return level ? txt::capital(*level) + "等" : std::string("零等");
}

void XuanJingLayer::updateEquipList() {
    column_.refresh(
        [](const GodEquipColumn::Entry& e) {
            const auto* record = GodEquipModel::instance().getXuanJingDataByPos(e.slot.position);
            return levelText(record ? &record->level : nullptr);
        },
        GodEquipColumn::kGrey);
    column_.highlight(position_);
}

// Clears the attribute lines and the holes. The centre stone, the total line and the maximum
// picture stay, and updateView sets them for a selected slot.
void XuanJingLayer::clearAllDetail() {
    widget<engine::Text>("Text_name")->setString("");
    for (int k = 1; k <= kLines; ++k) {
        widget("Text_attrName" + n(k))->setVisible(false);
        widget("Text_attrValue" + n(k))->setVisible(false);
    }
    for (int h = 1; h <= kHoles; ++h) {
        widget("Image_hole" + n(h))->setVisible(false);
        widget<engine::Text>("Text_holeName" + n(h))->setString("");
        widget<engine::Text>("Text_holeValue" + n(h))->setString("");
    }
}

// Level 0 has no row of its own, so the attribute names are borrowed from level 1 and shown with
// the value "0". The flag makes the total line start from zero as well.
void XuanJingLayer::showMinView(int pos) {
    minFlag_ = true;
    if (const auto first = Config::getLevelAllConf(pos, 1)) {
        for (std::size_t k = 0; k < first->size() && k < kLines; ++k) {
            auto name = widget<engine::Text>("Text_attrName" + n(static_cast<int>(k + 1)));
            auto value = widget<engine::Text>("Text_attrValue" + n(static_cast<int>(k + 1)));
            name->setString(txt::attrName((*first)[k].type));
            value->setString("0");
            name->setVisible(true);
            value->setVisible(true);
        }
    }
    widget<engine::ImageView>("Image_stone")->loadTexture(centreStone(0));
}

// Hides the hint and the hole buttons, since no further level can be reached. updateView shows
// them again at its start, so this must be called after that part.
void XuanJingLayer::showMaxView() {
    widget("Image_max")->setVisible(true);
    widget("Text_hint")->setVisible(false);
    for (int h = 1; h <= kHoles; ++h) widget("Button_hole" + n(h))->setVisible(false);
}

void XuanJingLayer::updateView() {
    if (!position_ || !piece_) {
        clearAllDetail();
        updateEquipList();
        return;
    }
    clearAllDetail();
    // Must come before showMinView, which sets it again for level 0; left over from another slot,
    // it would turn a real total into 0.
    minFlag_ = false;
    const int p = *position_;
    const auto* r = GodEquipModel::instance().getXuanJingDataByPos(p);

    widget("Image_max")->setVisible(false);
    auto hint = widget<engine::Text>("Text_hint");
    hint->setVisible(true);
    widget("Text_totalName")->setVisible(true);
    widget("Text_totalValue")->setVisible(true);
    const ItemRow* tmpl = ItemConfig::getItemById(piece_->itemId);
    // Without an item row the position stands in for the item type, as this column is built by
    // slot type.
    const std::string slotName = EquipConfig::GetEquipTextByItemType(tmpl ? tmpl->type : p);
    // Rows for the total line: S is the level shown, T the one after it. Both start at level 1,
    // which is what level 0 needs: zero now, with the level 1 value as the gain.
    const auto* S = Config::getLevelConf(p, 1);
    const auto* T = S;
    for (int h = 1; h <= kHoles; ++h) widget("Button_hole" + n(h))->setVisible(true);

    auto nameLine = widget<engine::Text>("Text_name");
    const int level = r ? r->level : 0;
    nameLine->setString(fmt::format("{}玄晶 Lv {}", slotName, level));
    hint->setString(fmt::format("{}玄晶 Lv {}激活下一项", slotName, level + 1));
    if (level <= 0) {
        showMinView(p);
    } else {
        // A level past the table's last one shows that last level at the top.
        int shown = level;
        auto A = Config::getLevelAllConf(p, level);
        // Steps down to the nearest level that has attributes. With a table ending at 10, level 12
        // tries 11, then 10, and stops with shown at 10.
        for (int l = level - 1; !A && l >= 1; --l) {
            A = Config::getLevelAllConf(p, l);
            shown = l;
        }
        // Empty either because the table has no next level or because the level was already past
        // the end; both lead to the top view.
        const auto B = shown == level ? Config::getLevelAllConf(p, level + 1) : std::nullopt;
        if (A) {
            S = Config::getLevelConf(p, shown);
            T = Config::getLevelConf(p, shown + 1);
            widget<engine::ImageView>("Image_stone")->loadTexture(centreStone(shown));
            for (std::size_t k = 0; k < A->size() && k < kLines; ++k) {
                const auto& a = (*A)[k];
                auto name = widget<engine::Text>("Text_attrName" + n(static_cast<int>(k + 1)));
                auto value = widget<engine::Text>("Text_attrValue" + n(static_cast<int>(k + 1)));
                name->setString(txt::attrName(a.type));
                value->setString(txt::wanOrPlain(a.type, a.value));
                name->setVisible(true);
                value->setVisible(true);
            }
            if (!B) {
                // With both rows the same, the gain in the total line comes out as 0.
                T = S;
                showMaxView();
            }
        }
    }

    if (r) {
        for (const auto& stone : r->stone) {
            // An id of 0 or below marks a hole without a stone, and an index outside the range has
            // no widgets to draw on.
            if (stone.id <= 0 || stone.index < 1 || stone.index > kHoles) continue;
            // The stone's id only tells that the hole is filled. Picture and attribute come from
            // the stone type configured for this position and hole.
            const auto type = Config::getHoleConf(p, stone.index);
            const auto* conf = type ? Config::getStoneConfByType(*type) : nullptr;
            if (!conf) continue;
            auto picture = widget<engine::ImageView>("Image_hole" + n(stone.index));
            picture->loadTexture("icon/item/" + std::to_string(conf->itemId) + ".png");
            picture->setVisible(true);
            if (!conf->attr.empty()) {
                const auto& a = conf->attr.front();
                widget<engine::Text>("Text_holeName" + n(stone.index))->setString(txt::attrName(a.type));
                widget<engine::Text>("Text_holeValue" + n(stone.index))->setString(txt::wanOrPlain(a.type, a.value));
            }
        }
    }

    if (const AttrEntry* head = headline(S)) {
        const double v = minFlag_ ? 0.0 : head->value;
        const AttrEntry* next = headline(T);
        // With 50 now and 80 next the line reads 50 and a gain of 30; at level 0 with 50 on level
        // 1 it reads 0 and 50. Without a next headline the gain is 0.
        const double w = next ? next->value : v;
        widget<engine::Text>("Text_totalName")->setString(txt::attrName(head->type));
        widget<engine::Text>("Text_totalValue")->setString(txt::wanOrPlain(head->type, v));
        widget("Image_totalArrow")->setVisible(true);
        auto add = widget<engine::Text>("Text_totalAdd");
        add->setString(txt::wanOrPlain(head->type, w - v));
        add->setVisible(true);
    }
    // Both ways out of updateView refresh the column, so its level texts follow new data even when
    // no slot is selected.
    updateEquipList();
}

// The model names the item that can go into the hole and how many are owned. No answer means there
// is nothing to set, and the click is ignored.
void XuanJingLayer::onHoleClick(int hole) {
    if (!position_) return;
    const auto stone = GodEquipModel::instance().getXuanJingCanUpItemId(*position_, hole);
    if (!stone) return;
    const auto [itemId, owned] = *stone;
    if (owned >= 1) {
        GodEquipModel::instance().requestXiangQian(*position_, hole, itemId);
        return;
    }
    // An item with none owned still comes back with its id, which lets the message name what is
    // lacking.
    ChatModel::instance().showText(fmt::format("背包{}不足", ItemConfig::getItemNameByItemId(itemId).value_or("")));
}
