/*
 * Draws the enchant page: a column of equipment slots, the chosen slot's level, attributes,
 * material and progress gauge, and the list of whole-set bonuses. The constructor finds the
 * widgets, builds the gauge and the column, then calls updateView, which redraws everything from
 * the model's records and the config tables. A click only sends the upgrade request; the page
 * changes when the model has stored the reply and calls updateView again. The base class supplies
 * the chosen piece and position, and both may be absent.
 */
#include "gamecore/systems/godequip/view/FumoLayer.h"

#include <string>

#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/godequip/model/GodEquipModel.h"
#include "gamecore/systems/godequip/view/GodEquipTexts.h"

namespace {

using Config = GodEquipConfig;
namespace txt = godequiptext;

constexpr float kPieceScale = 1.1f;
constexpr float kSuitWidth = 250.0f;
// Holds the three text lines of a suit entry, centred at heights 66, 42 and 18, so a change here
// needs those moved too.
constexpr float kSuitHeight = 84.0f;

std::string n(int i) {
    return std::to_string(i);
}

engine::Color4B opaque(engine::Color3B c) {
    return {c.r, c.g, c.b, 255};
}

// The level row of a position; past the last row, the last row.
const Config::FumoLevel* levelRow(int pos, int lv) {
    // An exact row wins. In a table ending at level 60, level 61 has no row but counts as the
    // maximum, so row 60 is used. A gap below the top, or a position not in the table, gives null,
    // which callers must handle.
    if (const auto* row = Config::getFumoInfoByPosAndLv(pos, lv)) return row;
    if (!Config::isFumoMax(pos, lv)) return nullptr;
    for (const auto& p : Config::getFumoStagePosAllCfg()) {
        if (p.posId == pos && !p.pos.empty()) return &p.pos.back();
    }
    return nullptr;
}

}  // namespace

FumoLayer::FumoLayer() : GodEquipSlotPage(kLayout) {
    curLv_ = widget<engine::Text>("Text_curLv");
    nextLv_ = widget<engine::Text>("Text_nextLv");
    icon_ = widget("Panel_icon");
    material_ = widget("Panel_material");
    materialCount_ = widget<engine::Text>("Text_materialCount");
    button_ = widget<engine::Button>("Button_fumo");
    suits_ = widget<engine::ListView>("ListView_suit");
    for (int i = 1; i <= kRows; ++i) widget("Panel_attr" + n(i));
    // The handler keeps a pointer to this page, so the button must not be clicked once the page is
    // gone.
    button_->addClickEventListenerEx([this](engine::Widget*) { onFumoClick(); });

    // The gauge: the upper half of a ring, its sweep turned a quarter anticlockwise to start at the left.
    auto holder = widget("Panel_gauge");
    gauge_ = engine::ProgressTimer::create(engine::Sprite::create(kGaugePicture));
    gauge_->setName("gauge");
    // A radial timer counts 100 as a full turn. The gauge is half a ring, so 50 is full here and
    // drawDetail scales progress to 0..50.
    gauge_->setType(engine::ProgressTimer::Type::Radial);
    gauge_->setRotation(-90.0f);
    gauge_->setAnchorPoint({0.5f, 0.5f});
    const auto size = holder->getContentSize();
    gauge_->setPosition(size.width / 2, size.height / 2);
    gauge_->setPercentage(0.0f);
    holder->addChild(gauge_);
    // The effect runs without end, so setGlow shows and hides it instead of starting it again.
    glow_ = EffectManage::playUIEffectForEver(holder.get(), kGlowEffect, size.width / 2, size.height / 2,
                                              std::nullopt, {}, true);
    setGlow(false);

    const auto& rows = Config::getFumoStagePosAllCfg();
    // The column has to exist before updateView, which refreshes its entries.
    buildColumn(godEquipSlotsByRows(rows), godEquipRowRule(rows), "未获得六阶以上", "橙装");
    updateView();
}

// On the half-ring scale: a full gauge answers 50, not 100.
float FumoLayer::gaugePercent() const {
    return gauge_->getPercentage();
}

// Remembers what was asked for even when there is no effect to show, so glowShown_ follows the
// page's state and not the effect's.
void FumoLayer::setGlow(bool shown) {
    glowShown_ = shown;
    if (glow_) glow_->setVisible(shown);
}

void FumoLayer::updateView() {
    auto& model = GodEquipModel::instance();
    column_.refresh(
        [&model](const GodEquipColumn::Entry& e) {
            // No record gives an empty label, while a record at level 0 gives the text for not
            // activated.
            const auto* record = model.getFumoInfoByPos(e.slot.position);
            return record ? Config::getFumoTransformLv(record->fumoLv) : std::string();
        },
        kBlue);
    column_.highlight(position_);
    drawDetail();
    buildSuits();
}

// The state for no chosen piece or no record: the attribute rows are hidden, the texts and slots
// emptied, and the button disabled under its activation title.
void FumoLayer::clearDetail() {
    for (int i = 1; i <= kRows; ++i) widget("Panel_attr" + n(i))->setVisible(false);
    curLv_->setString("");
    nextLv_->setString("");
    icon_->removeAllChildren();
    material_->removeAllChildren();
    materialCount_->setString("");
    setButtonState(*button_, false);
    button_->setTitleText("激活");
}

void FumoLayer::showRow(int i, const Config::FumoLevel& now, const Config::FumoLevel* next) {
    auto panel = widget("Panel_attr" + n(i));
    // Rows count from 1 and attributes from 0, so row 1 shows attrs[0].
    const auto k = static_cast<std::size_t>(i - 1);
    // The current level decides how many rows show. With two attributes now, row 3 is hidden
    // whatever the next level holds.
    if (k >= now.attrs.size()) {
        panel->setVisible(false);
        return;
    }
    panel->setVisible(true);
    widget<engine::Text>("Text_attrName" + n(i))->setString(txt::attrName(now.attrs[k].type));
    widget<engine::Text>("Text_attrValue" + n(i))->setString(txt::signedNumber(now.attrs[k].value));
    auto nextName = widget<engine::Text>("Text_nextName" + n(i));
    auto nextValue = widget<engine::Text>("Text_nextValue" + n(i));
    // Dashes mean there is no next level to show; blanks mean that the next level exists but has
    // fewer attributes than this one.
    if (!next) {
        nextName->setString("---");
        nextValue->setString("---");
    } else if (k < next->attrs.size()) {
        nextName->setString(txt::attrName(next->attrs[k].type));
        nextValue->setString(txt::signedNumber(next->attrs[k].value));
    } else {
        nextName->setString("");
        nextValue->setString("");
    }
}

void FumoLayer::drawDetail() {
    if (!piece_ || !position_) {
        clearDetail();
        return;
    }
    const int pos = *position_;
    const auto* record = GodEquipModel::instance().getFumoInfoByPos(pos);
    if (!record) {
        clearDetail();
        return;
    }
    const int lv = record->fumoLv;
    curLv_->setString(Config::getFumoTransformLv(lv));
    nextLv_->setString("");
    const bool top = Config::isFumoMax(pos, lv);
    const Config::FumoLevel* row = levelRow(pos, lv);
    // Null at the top level, and also when the table lacks the next row; showRow draws dashes for
    // both.
    const Config::FumoLevel* next = top ? nullptr : Config::getFumoInfoByPosAndLv(pos, lv + 1);
    for (int i = 1; i <= kRows; ++i) {
        if (row) {
            showRow(i, *row, next);
        } else {
            widget("Panel_attr" + n(i))->setVisible(false);
        }
    }
    nextLv_->setString(top ? "已满阶" : Config::getFumoTransformLv(lv + 1));
    pieceSlot(*icon_, *piece_, kPieceScale);

    // The material and its cost come from the current level's row, not the next one's. The text is
    // held over needed: 3 in the bag with 5 needed reads "3/5".
    if (row) {
        itemSlot(*material_, row->consumeId);
        materialCount_->setString(std::to_string(ItemModel::instance().getItemCountById(row->consumeId)) + "/" +
                                  std::to_string(row->consumeCount));
    } else {
        material_->removeAllChildren();
        materialCount_->setString("");
    }
    // The top level leaves early with a full gauge, so its stored experience plays no part.
    if (top) {
        setButtonState(*button_, false);
        button_->setTitleText("已满阶");
        gauge_->setPercentage(50.0f);
        setGlow(true);
        return;
    }
    setButtonState(*button_, true);
    button_->setTitleText(lv == 0 ? "激活" : "附魔");
    // No row or no limit: the gauge stays empty rather than dividing by nothing.
    const int limit = row ? row->expUpLimit : 0;
    // Both numbers become floats before the division, since whole numbers would give 0 for any
    // part-filled level. With 30 of 120 gathered this is 0.25 * 50 = 12.5, a quarter of the half
    // ring.
    const float percent = limit > 0 ? static_cast<float>(record->exp) / static_cast<float>(limit) * 50.0f : 0.0f;
    gauge_->setPercentage(percent);
    // Below the top the glow marks a started level: it is off at zero experience and on from the
    // first gain.
    setGlow(percent > 0.0f);
}

void FumoLayer::buildSuits() {
    // The list is built anew on every update, so the old entries must go first or they would pile
    // up.
    suits_->removeAllItems();
    auto& model = GodEquipModel::instance();
    int index = 0;
    for (const auto& suit : Config::getFumoStageAttAllCfg()) {
        ++index;
        auto entry = engine::Layout::create();
        entry->setName("suit" + n(index));
        entry->setContentSize({kSuitWidth, kSuitHeight});
        // The texts name the first requirement's level for the whole set, while the active check
        // below compares each position with its own level. A suit without requirements shows level
        // 0 and counts as active.
        const int level = suit.requireLevels.empty() ? 0 : suit.requireLevels.front().level;
        const auto line = [&entry](const char* name, std::string s, float y, float size) {
            auto t = engine::Text::create(std::move(s), "", size);
            t->setName(name);
            t->setAnchorPoint({0.0f, 0.5f});
            t->setPosition(10, y);
            entry->addChild(t);
            return t;
        };
        line("title", Config::getFumoStageTransformLv(level) + "属性", 66, 20);
        line("target", "全身装备附魔等级达到" + Config::getFumoTransformLv(level), 42, 16);
        std::string detail;
        // Only the first attribute of a suit is written out; a suit with none leaves the detail
        // empty apart from the inactive mark.
        if (!suit.attrs.empty()) {
            detail = txt::attrName(suit.attrs.front().type) + "+" +
                     txt::display(suit.attrs.front().type, suit.attrs.front().value);
        }
        const bool active = model.isStageAttActivite(suit.requireLevels);
        if (!active) detail += "(未激活)";
        auto d = line("detail", detail, 18, 18);
        d->setTextColor(opaque(active ? kActiveColour : kInactiveColour));
        suits_->pushBackCustomItem(entry);
    }
}

void FumoLayer::onFumoClick() {
    if (!piece_) return;
    // The position is worked out from the piece's own item row, where slot type 3 becomes position
    // 2. With no piece or no item row nothing is sent.
    const ItemRow* row = ItemConfig::getItemById(piece_->itemId);
    if (!row) return;
    GodEquipModel::instance().requestFumoUpStage(row->type - 1);
}
