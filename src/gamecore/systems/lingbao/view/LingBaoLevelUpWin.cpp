/*
 * Shows one treasure at a time, chosen by its 1-based position. initView turns the position into a
 * treasure id, swaps the effect and name, and then calls updateView, which reads the model again
 * and hands the attributes to updateData. The window keeps only the position, the treasure id and
 * the needed item; stage, exp and attributes are fetched on each redraw, so a refresh after a
 * model change is just updateView.
 */
#include "gamecore/systems/lingbao/view/LingBaoLevelUpWin.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/lingbao/config/LingBaoConfig.h"
#include "gamecore/systems/lingbao/control/LingBaoCC.h"
#include "gamecore/systems/lingbao/model/LingBaoModel.h"
#include "gamecore/systems/lingbao/view/LingBaoWin.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/TipsText.h"

namespace {

// Drops the fraction instead of rounding: 12.9 becomes "12".
std::string plain(double v) { return fmt::format("{}", static_cast<long long>(v)); }

}  // namespace

// The base gets a copy of param, not a moved value, because the end of the constructor reads it
// again. That read has to come last: initView uses the widgets bound above it.
LingBaoLevelUpWin::LingBaoLevelUpWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                     engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), param) {
    requiredWidget<engine::Widget>("Panel_1")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    for (std::size_t i = 0; i < 3; ++i) {
        const int k = static_cast<int>(i) + 1;
        attrName_[i] = requiredWidget<engine::Text>(fmt::format("Text_attr{}", k));
        attrValue_[i] = requiredWidget<engine::Text>(fmt::format("Text_value{}", k));
        attrUp_[i] = requiredWidget<engine::Text>(fmt::format("Text_up{}", k));
        attrUpMark_[i] = requiredWidget<engine::Widget>(fmt::format("Image_up{}", k));
    }
    name_ = requiredWidget<engine::Text>("Text_name");
    stage_ = requiredWidget<engine::Text>("Text_stage");
    fight_ = requiredWidget<engine::Text>("fightValue");
    fightUp_ = requiredWidget<engine::Text>("Text_fightUp");
    fightUpMark_ = requiredWidget<engine::Widget>("Image_fightUp");
    progress_ = requiredWidget<engine::Text>("Text_progress");
    bar_ = requiredWidget<engine::LoadingBar>("LoadingBar");
    cost_ = requiredWidget<engine::Text>("Text_need_count");
    itemName_ = requiredWidget<engine::Text>("Text_need_count_0");
    consume_ = requiredWidget<engine::Widget>("panel_consume");
    max_ = requiredWidget<engine::Widget>("showMax");
    effectPanel_ = requiredWidget<engine::Widget>("Panel_effect");
    auto train = requiredWidget<engine::Button>("xiulian");
    train->addTouchEventListener([this](engine::Widget*, engine::Widget::TouchEventType t) {
        // One train per press; the bag is the server's to check.
        if (t == engine::Widget::TouchEventType::Began && treasureId_ != 0) {
            LingBaoCC::instance().RequestXiuLianLingBao(treasureId_);
        }
    });
    // Opened by name with a position (the console's `open LingBaoLevelUpWin 3`).
    if (const int* p = std::any_cast<int>(&param)) initView(*p);
}

// Null when no window is found under the name or when the one found has another type.
LingBaoLevelUpWin* LingBaoLevelUpWin::find() {
    return dynamic_cast<LingBaoLevelUpWin*>(UIManager::instance().find_window(kWindowName).get());
}

void LingBaoLevelUpWin::initView(int position) {
    const auto& list = LingBaoModel::instance().getLingBaoData();
    // With no list or a position outside it, the window keeps what it showed before.
    if (!list || position < 1 || position > static_cast<int>(list->size())) return;
    position_ = position;
    treasureId_ = (*list)[static_cast<std::size_t>(position - 1)].id;
    // The effect loops for ever, so the old one is removed before the next starts; otherwise a
    // second initView would stack two in the panel. Position 3 plays effect 1027 + 3 = 1030.
    if (effect_) effect_->remove();
    effect_ = EffectManage::playUIEffectForEver(effectPanel_.get(), LingBaoWin::kFirstEffect + position, 50, 50,
                                                std::nullopt, {}, true);
    if (effect_) effect_->setScale(0.5f);
    // The slot is made once and reused for later treasures. Its click handler reads needItem_ at
    // the time of the click, so it follows the item set by the latest updateData.
    if (!slot_) {
        slot_ = BagSlot::create();
        slot_->setClickEvent([this] {
            if (needItem_ != 0) TipsModel::instance().openTipsByItemId(needItem_);
        });
        requiredWidget<engine::Widget>("Panel_material")->addChild(slot_->view);
    }
    // This lookup goes by position while treasureId_ came from the list, so name and data match
    // only as long as the list keeps the order of the config rows.
    const auto* row = LingBaoConfig::row(position);
    name_->setString(row ? row->name : "");
    updateView();
}

void LingBaoLevelUpWin::updateView() {
    // The id is 0 until initView has accepted a position, and there is nothing to draw before
    // that.
    if (treasureId_ == 0) return;
    auto& model = LingBaoModel::instance();
    const auto [current, next] = model.getLingBaoAttrById(treasureId_);
    if (!current.empty()) updateData(current, next);
    const auto& list = model.getLingBaoData();
    if (list && position_ >= 1 && position_ <= static_cast<int>(list->size())) {
        stage_->setString(fmt::format("{}阶", (*list)[static_cast<std::size_t>(position_ - 1)].stage));
    }
}

void LingBaoLevelUpWin::updateData(const AttributeList& current, const std::optional<AttributeList>& next) {
    // Hides all three lines first, so a treasure with fewer attributes, or without a next stage,
    // shows no leftovers from the previous draw.
    for (std::size_t i = 0; i < 3; ++i) {
        for (const auto& w : {std::static_pointer_cast<engine::Widget>(attrName_[i]), std::static_pointer_cast<engine::Widget>(attrValue_[i]),
                              std::static_pointer_cast<engine::Widget>(attrUp_[i]), attrUpMark_[i]}) {
            w->setVisible(false);
        }
    }
    for (std::size_t i = 0; i < current.size() && i < 3; ++i) {
        const auto& a = current[i];
        attrName_[i]->setString(tipstext::attrName(a.type));
        attrValue_[i]->setString(plain(a.value));
        attrName_[i]->setVisible(true);
        attrValue_[i]->setVisible(true);
        if (!next) continue;
        // Gains are paired by attribute type, not by index, so the two stages may list them in
        // different order. A value going from 120 to 150 shows 30. A type found only in the next
        // stage gets no line.
        for (const auto& b : *next) {
            if (b.type != a.type) continue;
            attrUp_[i]->setString(plain(b.value - a.value));
            attrUp_[i]->setVisible(true);
            attrUpMark_[i]->setVisible(true);
        }
    }
    const long long fight = ItemModel::countFightValue(current);
    fight_->setString(std::to_string(fight));
    const auto need = LingBaoModel::instance().getLingBaoNeedConfById(treasureId_);
    const bool more = next && need;
    consume_->setVisible(more);
    max_->setVisible(!more);
    fightUp_->setVisible(more);
    fightUpMark_->setVisible(more);
    // Below this point both next and need hold a value; the dereferences depend on this return.
    if (!more) return;
    // Exp 30 of 120 fills the bar to 25 percent. The bar is clamped to 100, while the progress
    // text shows exp as it is.
    const int exp = LingBaoModel::instance().getLingBaoDataById(treasureId_).value_or(LingBaoModel::Entry{}).exp;
    // A need of 0 shows an empty bar.
    bar_->setPercent(need->maxExp > 0 ? std::clamp(100.0f * static_cast<float>(exp) / need->maxExp, 0.0f, 100.0f) : 0.0f);
    fightUp_->setString(std::to_string(ItemModel::countFightValue(*next) - fight));
    needItem_ = need->needItem;
    slot_->setIconByItemId(need->needItem);
    progress_->setString(fmt::format("{}/{}", exp, need->maxExp));
    cost_->setString(fmt::format("{}/{}", ItemModel::instance().getItemCountById(need->needItem), need->needItemCount));
    if (auto name = ItemConfig::getItemNameByItemId(need->needItem)) itemName_->setString(*name);
}
