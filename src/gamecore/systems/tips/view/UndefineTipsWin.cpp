/*
 * Fills one equipment tooltip from either an owned record or a bare item id, then lays its
 * sections out by how much each one shows. The worn piece's attributes must be handed over before
 * setData, because the comparison is worked out there and not refreshed later. setData runs top to
 * bottom: header and icon, base rows, wash rows, legend rows, and finally the body height, which
 * needs the hidden-row counts gathered on the way. The fight value grows along the same path and
 * is written once all sections have added to it. The button handlers work on the record and
 * template row that setData stored.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/tips/view/UndefineTipsWin.h"

#include <cmath>
#include <utility>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/StringEx.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/equip/config/EquipConfig.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/EquipTips.h"
#include "gamecore/systems/tips/view/TipsFrame.h"
#include "gamecore/systems/tips/view/TipsText.h"
#include "outside/HunDunMiBaoConf.h"
#include "outside/zhuanshengmodel.h"

namespace {

// The size of the word on the unidentified mark's picture.
constexpr float kMarkFontSize = 22.0f;

// Separates name and value inside a single text widget, since a base attribute row has no widget
// of its own for the value.
constexpr const char* kFifteenBlanks = "               ";
constexpr float kSlotScale = 1.1f;
// The share of a recommended value: its maximum.
constexpr int kFullShare = 100;

// May yield null; both callers then count the hero's level as 0.
std::shared_ptr<PlayerAvatar> heroAvatar() { return EntityManager::instance().get_player_avatar(); }

}  // namespace

// The panels asked for here are later used by setData and hideButton without a null check, so a
// panel added to that code belongs in this list too.
UndefineTipsWin::UndefineTipsWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    auto scroll = requiredWidget<engine::ScrollView>("ScrollView_1");
    // Taken before setData resizes the inner container, so every height calculation starts from
    // the layout's own height and not from an already shortened one.
    layoutContentHeight_ = scroll->getInnerContainerSize().height;
    for (const char* name : {"Panel_baseattr", "Panel_addattrs", "Panel_legend", "Panel_2", "btns_panel", "text_name"}) {
        requiredWidget<engine::Widget>(name);
    }
    requiredWidget<engine::Button>("defineBtn")->addClickEventListener([this](engine::Widget*) { onTestClick(); });
    requiredWidget<engine::Button>("sellBtn")->addClickEventListenerInstruction([this](engine::Widget*) {
        onSaleClick();
    });
    tipsframe::closeOnTouchBeside(*this, [this] { closeWin(); });
}

std::shared_ptr<engine::Text> UndefineTipsWin::text(const std::string& name) const {
    return seekWidgetByName<engine::Text>(name);
}

// The search starts at the panel, not at the window root. The result is null when either the panel
// or the text is absent, and callers test for it.
std::shared_ptr<engine::Text> UndefineTipsWin::sectionText(const std::string& panel, const std::string& name) const {
    auto p = seekWidgetByName(panel);
    return p ? engine::seekWidgetByName<engine::Text>(p.get(), name) : nullptr;
}

bool UndefineTipsWin::legendShown() const { return seekWidgetByName("Panel_legend")->isVisible(); }

std::string UndefineTipsWin::recommendedValue(int type, double maximum) {
    if (IsPercentAttrs(type)) return stringEX::numberText(maximum * 100) + "%";
    if (IsWanPercentAttrs(type)) return stringEX::numberText(maximum / 10000 * 100) + "%";
    return stringEX::numberText(std::floor(maximum));
}

// Three conditions must hold together: the item type has a legend list, the template colour is at
// least 4, and the stage for the item's level has legends. setData relies on the first one when it
// reads that list with at().
bool UndefineTipsWin::isLegendCandidate(const ItemRow& row) const {
    const auto& legend = MonsterConfig::getEntitySizeConfig().legendAttr;
    if (legend.find(row.type) == legend.end()) return false;
    return row.color >= 4 && EquipConfig::hasLegendStage(EquipStageConfig::getStageByLevel(row.level));
}

void UndefineTipsWin::setData(std::shared_ptr<UserItem> record, int slotIndex, std::optional<int> itemId,
                              std::optional<TipsStatus> status, bool isNeedLegend, bool isWash) {
    record_ = std::move(record);
    slotIndex_ = slotIndex;
    // The record's own item id wins; the itemId argument counts only when there is no record. With
    // neither, or with an id that has no template, the rest of the tooltip stays untouched.
    const std::optional<int> id = record_ ? std::optional<int>(record_->itemId) : itemId;
    row_ = id ? ItemConfig::getItemById(*id) : nullptr;
    if (!row_) return;
    const ItemRow& row = *row_;
    // An owned piece is coloured by its own quality, which may differ from the template's colour.
    const int quality = record_ ? record_->colorLv : row.color;
    const auto colour = ItemConfig::getColor(quality).value_or(engine::Color3B::WHITE);

    if (auto icon = seekWidgetByName<engine::ImageView>("Image_money_icon")) {
        icon->loadTexture(ItemConfig::getMoneyIconByType(row.dealType));
    }
    if (auto sale = text("text_sale")) sale->setString(std::to_string(row.dealPrice));
    if (auto name = text("text_name")) {
        name->setString(ItemConfig::getEqupTextByColor(quality) + row.name);
        name->setTextColor(tipstext::readableOn(colour, tipstext::kDarkBody, name->getFontSize()));
    }
    // The unidentified mark's word is tinted like the name, shaded to read on the plate.
    if (auto mark = seekWidgetByName("undefine")) {
        // The colour is computed as a Color4B, but the mark takes a Color3B, so the alpha is
        // dropped.
        const engine::Color4B shaded = tipstext::readableOn(colour, tipstext::kDarkBody, kMarkFontSize);
        mark->setColor(engine::Color3B(shaded.r, shaded.g, shaded.b));
    }

    auto iconPanel = seekWidgetByName("Panel_2");
    // The member holds the slot object itself, while the panel receives only its view.
    slot_ = BagSlot::create();
    slot_->setIconByItemId(*id, quality);
    slot_->setScale(kSlotScale);
    iconPanel->addChild(slot_->view);

    const bool candidate = isLegendCandidate(row);
    // The two legend cases exclude each other: the first needs a record with stars, the second
    // needs no record, a caller that asked for legends, and a fitting template.
    const bool recordLegend = record_ && record_->legendStarNum != 0;
    const bool templateLegend = !record_ && isNeedLegend && candidate;
    if (recordLegend || templateLegend) {
        // Three marks are placed whatever the star number, at x = 14, 38 and 62. For a record with
        // 2 stars the third one turns grey; in the template view none does.
        for (int i = 1; i <= 3; ++i) {
            auto mark = engine::ImageView::create(EquipTips::kLegendMark);
            mark->setPosition(14.0f + 24.0f * static_cast<float>(i - 1), 10.0f);
            iconPanel->addChild(mark, 3);
            ++legendMarks_;
            if (recordLegend && i > record_->legendStarNum) {
                engineUIHelper::setIsGray(true, mark.get());
                ++greyMarks_;
            }
        }
    }

    // A template without an equip level is shown as level 0.
    text("text_level")->setString(std::to_string(ItemConfig::getEquipLevel(row).value_or(0)) + "级");
    text("text_position")->setString(EquipConfig::GetEquipTextByItemType(row.type) + ":");
    text("text_dengjie")->setString(std::to_string(EquipStageConfig::getStageByLevel(row.level)) + "阶");

    // Base attributes with the difference to the worn piece.
    int hiddenBase = 0;
    // Rows are numbered from 1 in the layout but from 0 in the attribute list. A template with 2
    // attributes fills rows 1 and 2, hides row 3 and counts it in hiddenBase, which later shortens
    // the body.
    for (int i = 1; i <= kBaseRows; ++i) {
        const std::string n = std::to_string(i);
        auto attr = sectionText("Panel_baseattr", "text_attr" + n);
        auto com = sectionText("Panel_baseattr", "text_attr_com" + n);
        if (auto add = sectionText("Panel_baseattr", "text_attr_add" + n)) add->setVisible(false);
        if (static_cast<std::size_t>(i) > row.staitcAttrs.size()) {
            ++hiddenBase;
            if (attr) attr->setVisible(false);
            if (com) com->setVisible(false);
            continue;
        }
        const Attribute& a = row.staitcAttrs[static_cast<std::size_t>(i - 1)];
        if (attr) attr->setString(tipstext::attrName(a.type) + kFifteenBlanks + "+" + stringEX::numberText(a.value));
        // With no worn attributes there is no difference to show, and the comparison text is
        // hidden instead of reading as a gain over nothing.
        const auto diff = wearAttrs_.empty() ? std::nullopt : EquipTips::compareAttr(a.type, a.value, wearAttrs_);
        if (!com) continue;
        com->setVisible(diff.has_value());
        if (!diff) continue;
        com->setString(stringEX::numberText(diff->amount));
        // The arrow is a child of the comparison text, so it appears and disappears with it.
        if (auto arrow = com->getChildByName<engine::ImageView>("Image_1")) {
            arrow->loadTexture(diff->up ? EquipTips::kUpArrow : EquipTips::kDownArrow);
        }
    }

    // Wash rows: the pool's identification attributes in the template view,
    // the placeholders otherwise.
    fight_ = ItemModel::countFightValue(row.staitcAttrs);
    int hiddenWash = 0;
    // Only the template view with isWash looks in the pool. An owned piece, or an item the pool
    // does not list, falls through to the placeholders.
    const auto pool = isWash && !record_ ? HunDunMiBaoConf::getIdentifyAttr(*id) : std::nullopt;
    // A pool of 4 entries shows rows 1 to 4 and hides 2. Without a pool the first three rows carry
    // placeholders and the other 3 are hidden. An empty pool still counts as a pool and hides all
    // 6.
    for (int i = 1; i <= kWashRows; ++i) {
        const std::string n = std::to_string(i);
        auto type = sectionText("Panel_addattrs", "wash_type" + n);
        auto value = sectionText("Panel_addattrs", "wash_value" + n);
        bool show = false;
        if (pool) {
            if (static_cast<std::size_t>(i) <= pool->size()) {
                const auto& e = (*pool)[static_cast<std::size_t>(i - 1)];
                // Only the first listed value is used, and an entry without values counts as 0.
                const double v = e.value.empty() ? 0 : e.value.front();
                const engine::Color4B c(ItemConfig::getColor(e.color).value_or(engine::Color3B::WHITE));
                if (type) {
                    type->setString(tipstext::attrName(e.type));
                    type->setTextColor(c);
                }
                if (value) {
                    value->setString("  +" + stringEX::numberText(v));
                    value->setTextColor(c);
                }
                // The same number that is displayed goes into the fight value; placeholder rows
                // add nothing.
                fight_ += ItemModel::countFightValue(AttributeList{{e.type, v}});
                show = true;
            }
        } else if (i <= 3) {
            if (type) type->setString("[未知属性]");
            if (value) value->setString("??????");
            show = true;
        }
        if (type) type->setVisible(show);
        if (value) value->setVisible(show);
        if (!show) ++hiddenWash;
    }

    // Legend rows.
    auto legend = seekWidgetByName("Panel_legend");
    bool legendShown = false;
    if (recordLegend) {
        legendShown = true;
        // Each row is hidden first and shown again only if both the star number and the attribute
        // list reach it. With 3 stars but 2 attributes, row 3 stays hidden.
        for (int i = 1; i <= kLegendRows; ++i) {
            const std::string n = std::to_string(i);
            auto type = sectionText("Panel_legend", "jinglian_type" + n);
            auto value = sectionText("Panel_legend", "jinglian_value" + n);
            if (type) type->setVisible(false);
            if (value) value->setVisible(false);
            if (i > record_->legendStarNum || static_cast<std::size_t>(i) > record_->legendAttr.size()) continue;
            const auto& e = record_->legendAttr[static_cast<std::size_t>(i - 1)];
            // The colour is chosen from orignValue, as the fight value is, while the row's text
            // comes from value.
            const engine::Color4B c(tipstext::legendColour(row, e.type, tipstext::valueNumber(e.orignValue)));
            if (type) {
                type->setVisible(true);
                type->setString(tipstext::attrName(e.type));
                type->setTextColor(c);
            }
            if (value) {
                value->setVisible(true);
                value->setString("+" + tipstext::valueText(e.value));
                value->setTextColor(c);
            }
            if (type && value) engineUIHelper::adjustText(type.get(), value.get(), 5);
        }
        // The sum goes by legendAttrsNum, not by the star number that limits the rows, and is
        // capped at the list's length so the index stays within it.
        const std::size_t counted = std::min<std::size_t>(record_->legendAttrsNum, record_->legendAttr.size());
        for (std::size_t k = 0; k < counted; ++k) {
            const auto& e = record_->legendAttr[k];
            fight_ += ItemModel::countFightValue(AttributeList{{e.type, tipstext::valueNumber(e.orignValue)}});
        }
    } else if (templateLegend) {
        legendShown = true;
        // at() finds its entry here because templateLegend requires isLegendCandidate, which has
        // already looked up the same type.
        const auto& types = MonsterConfig::getEntitySizeConfig().legendAttr.at(row.type);
        const engine::Color4B c(_G_getLegendColor(kFullShare).value_or(engine::Color3B::WHITE));
        for (std::size_t k = 0; k < types.size() && k < static_cast<std::size_t>(kLegendRows); ++k) {
            const std::string n = std::to_string(k + 1);
            auto type = sectionText("Panel_legend", "jinglian_type" + n);
            auto value = sectionText("Panel_legend", "jinglian_value" + n);
            // These maximum values are recommendations for display and are not added to the fight
            // value.
            const double maximum = _G_getMaxLegendAttrValue(row.id, types[k]);
            if (type) {
                type->setString(tipstext::attrName(types[k]));
                type->setTextColor(c);
            }
            if (value) {
                value->setString("+" + recommendedValue(types[k], maximum) + "  （推荐）");
                value->setTextColor(c);
            }
        }
    }
    legend->setVisible(legendShown);
    if (auto fight = text("text_fight_value")) fight->setString(std::to_string(fight_));

    // The body: shorter by a row per hidden row and by the gem section this
    // tooltip never shows, never below the visible height; the legend adds
    // its own height.
    auto scroll = seekWidgetByName<engine::ScrollView>("ScrollView_1");
    const float visible = scroll->getContentSize().height;
    // With a layout height of 900, no hidden base row and 3 hidden wash rows this gives 900 - 27 *
    // 3 - 330 = 489. If the visible height is 500, the body becomes 500, and a legend panel is
    // added after that.
    float height = layoutContentHeight_ - kRowHeight * static_cast<float>(hiddenBase + hiddenWash) - kGemSectionHeight;
    if (height < visible) height = visible;
    if (legendShown) height += legend->getContentSize().height;
    contentHeight_ = height;
    scroll->setInnerContainerSize({scroll->getInnerContainerSize().width, height});
    // The panels are stacked downwards from the top edge: anchor (0, 1) makes each position the
    // panel's upper left corner, and top drops by the height just used. The order is base, legend,
    // wash, so the wash panel moves up when there is no legend.
    float top = height;
    auto base = seekWidgetByName("Panel_baseattr");
    base->setAnchorPoint({0, 1});
    base->setPosition(0, top);
    // Hidden base rows take no space, so the next panel closes the gap they leave.
    top -= base->getContentSize().height - kRowHeight * static_cast<float>(hiddenBase);
    if (legendShown) {
        legend->setAnchorPoint({0, 1});
        legend->setPosition(0, top);
        top -= legend->getContentSize().height;
    }
    auto wash = seekWidgetByName("Panel_addattrs");
    wash->setAnchorPoint({0, 1});
    wash->setPosition(0, top);

    if (status == TipsStatus::NoButton) hideButton();

    if (auto lv = ItemConfig::getEquipFeiShengLv(*id)) {
        if (auto line = text("text_feisheng_lv")) {
            line->setString("飞升：" + zhuanshengmodel::instance().getZhuangshengNameByLevel(*lv));
            auto hero = heroAvatar();
            const int heroLv = hero ? hero->getZhuanshengLevel().value_or(0) : 0;
            // Reaching the required level exactly is enough for white; a hero below it, or no hero
            // at all, gets the warning colour.
            line->setTextColor(*lv <= heroLv ? engine::Color4B(255, 255, 255, 255)
                                             : tipstext::warningOn(tipstext::kDarkBody, line->getFontSize()));
        }
    }
    // The quality and legend colours of the rows, shaded to read on the plate.
    if (auto rows = seekWidgetByName("ScrollView_1")) tipstext::shadeTextsOn(*rows, tipstext::kDarkBody);
}

// Touch is switched off on the two buttons as well as on the panel that holds them.
void UndefineTipsWin::hideButton() {
    auto panel = seekWidgetByName("btns_panel");
    panel->setVisible(false);
    panel->setTouchEnabled(false);
    for (const char* name : {"defineBtn", "sellBtn"}) seekWidgetByName(name)->setTouchEnabled(false);
}

void UndefineTipsWin::closeWin() {
    UIManager::instance().hide_window(kWindowName);
    TipsModel::instance().coloseEquipTips();
}

// The instruction system hears of the click first, even when the template view or a low hero level
// then ends the handler without a request.
void UndefineTipsWin::onTestClick() {
    Instruction::instance().handleUIComponentClick(instruct_index::IDENTIFY);
    if (!record_ || !row_) return;
    auto hero = heroAvatar();
    const int level = hero ? hero->getLevel().value_or(0) : 0;
    if (level < row_->level) {
        ChatModel::instance().showText("没达到鉴定等级");
        return;
    }
    // The identified piece comes back right after the rest of its stack.
    const int position = slotIndex_ + (record_->count > 1 ? 1 : 0);
    EquipModel::instance().requestTestEquit(record_->series, position);
    UIManager::instance().hide_window(kWindowName);
}

// The sale window gets the same record and slot, and no item id since the record supplies it. The
// tooltip closes even without a record.
void UndefineTipsWin::onSaleClick() {
    if (record_) {
        auto sale = UIManager::instance().showWindow(winnames::equipSale);
        if (auto data = std::dynamic_pointer_cast<TipsDataWindow>(sale)) {
            data->setData(record_, slotIndex_, std::nullopt, std::nullopt);
        }
    }
    closeWin();
}
