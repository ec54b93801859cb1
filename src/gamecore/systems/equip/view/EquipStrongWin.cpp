/*
 * Runs the strengthening page: it shows the chosen worn piece, its next level or breakthrough, and
 * the cost, and sends the matching request. createEquipList() fills list_ and the column, and
 * choosing a row goes through setSelectEquip() to updateUI(), which picks one of three views and
 * sets the material that the cost side and the click handlers then use. A strengthen click is
 * checked by EquipModel and sent either at once or after a charge animation driven by
 * chargeTimer_. runResultAction() plays the outcome and enables the button again. list_ and the
 * column's rows share the same 1-based positions.
 */
#include "gamecore/systems/equip/view/EquipStrongWin.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <utility>
#include <variant>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "config/AttributeType.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/instruct_index.h"
#include "gamecore/protocol/TemplateFormat.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/equip/model/EquipZhuLingModel.h"
#include "gamecore/systems/fuli/model/FuliModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"

namespace {

std::string n(int i) {
    return std::to_string(i);
}

// A number in its shortest form: 180 for 180.0, 12.5 for 12.5.
std::string numberText(double v) {
    // The limit of 1e15 keeps the cast within the range of long long; larger values, fractions,
    // infinities and NaN are left to the general format.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
        return fmt::format("{}", static_cast<long long>(v));
    return fmt::format("{}", v);
}

// getAttributeValue() yields either finished text, which is used as it is, or a number, which
// still has to be formatted here.
std::string attrValueText(int type, double value) {
    const auto shown = getAttributeValue(type, value);
    if (const auto* text = std::get_if<std::string>(&shown)) return *text;
    return numberText(std::get<double>(shown));
}

// The value of a type in a strengthen bonus list; 0 when it has none.
double bonusOf(const EquipConfig::StrongTypeConf* conf, int type) {
    // A missing configuration counts as no bonus, so callers can pass the result of a failed
    // lookup. If a type is listed twice, the first one counts.
    if (!conf) return 0.0;
    for (const auto& a : conf->attrs) {
        if (a.type == type) return a.value;
    }
    return 0.0;
}

// Accepts null, so the refresh code can pass the result of find() directly even when the layout
// lacks that part.
void show(const std::shared_ptr<engine::Widget>& w, bool shown) {
    if (w) w->setVisible(shown);
}

void setText(const std::shared_ptr<engine::Text>& t, const std::string& s) {
    if (t) t->setString(s);
}

int bagCount(int itemId) {
    return ItemModel::instance().getItemCountById(itemId);
}

}  // namespace

EquipStrongWin::EquipStrongWin() {
    view_ = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(kLayout).getNode());
    // The page cannot work without its root, list and right-hand panel, so their absence throws.
    // The other layout parts are optional and are checked where they are used.
    if (!view_) throw std::runtime_error(std::string("the page layout ") + kLayout + " cannot be loaded");
    listView_ = find<engine::ListView>("listview_equip");
    right_ = find("Panel_right");
    if (!listView_ || !right_) throw std::runtime_error(std::string("the page layout ") + kLayout + " lacks its list");
    result_ = find<engine::ImageView>("Image_strong_result");
    if (result_) result_->setVisible(false);
    showCheck_ = find<engine::CheckBox>("is_show_check");
    autoBuyCheck_ = find<engine::CheckBox>("is_auto_buy_check");
    strongButton_ = find("btn_strong");
    topoButton_ = find("btn_topo");

    // Hidden until drawAttributes() shows as many as the chosen piece has attributes.
    for (int i = 1; i <= kAttrRows; ++i) show(find("Panel_attr" + n(i)), false);
    // The layout's texts of these two are their formats, filled at every refresh.
    for (const char* name : {"text_success_rate", "text_add_rate"}) {
        if (auto text = find<engine::Text>(name)) formats_[name] = text->getString();
    }
    if (strongButton_) {
        strongButton_->addClickEventListenerInstruction([this](engine::Widget*) { onStrongClick(); });
    }
    if (topoButton_) topoButton_->addClickEventListenerEx([this](engine::Widget*) { onTopoClick(); });
    if (autoBuyCheck_ && autoBuyCheck_->getParent()) {
        // A tap anywhere in this added area flips the check box, which gives it a larger target
        // than the box alone.
        autoBuyArea_ = engineUIHelper::addAreaToWidget(
            autoBuyCheck_->getParent(), autoBuyCheck_.get(),
            [this](engine::Widget*) { autoBuyCheck_->setSelected(!autoBuyCheck_->isSelected()); },
            engineUIHelper::kAreaKindInstruction, std::nullopt, std::nullopt, kAutoBuyAreaWidth, kAutoBuyAreaHeight);
        if (autoBuyArea_) autoBuyArea_->setName("Panel_auto_buy_area");
    }

    // The charge indicator sits on the piece's slot.
    charge_ = engine::ProgressTimer::create(engine::Sprite::create(kChargePicture));
    charge_->setName("charge_indicator");
    charge_->setType(engine::ProgressTimer::Type::Radial);
    charge_->setAnchorPoint({0.5f, 0.5f});
    // Success and charge effects are later played at the indicator's position, so this choice
    // places them as well.
    if (auto icon = find("Panel_equp_icon")) {
        charge_->setPosition(icon->getPosition());
    } else {
        const auto size = right_->getContentSize();
        charge_->setPosition(size.width / 2, size.height / 2);
    }
    charge_->setPercentage(0.0f);
    right_->addChild(charge_, 5);

    // Checked means that the charge animation is skipped, so a newly opened page sends its
    // requests at once.
    if (showCheck_) showCheck_->setSelected(true);
    // Asks for the strengthening records. updateUI() stops early for a piece that has no record
    // yet.
    EquipModel::instance().requestStrongMessage();
}

EquipStrongWin::~EquipStrongWin() {
    destroy();
}

engine::NodePtr EquipStrongWin::getView() const {
    return view_;
}

engine::WidgetPtr EquipStrongWin::seekWidgetByName(std::string_view name) const {
    return std::dynamic_pointer_cast<engine::Widget>(engineUIHelper::findWidgetByName(view_.get(), name));
}

void EquipStrongWin::destroy() {
    // A charge cut short sends nothing.
    stopCharge();
    removeSuccessEffect();
}

// ---- list ----

void EquipStrongWin::setEqupListData() {
    list_ = equipOrderAllWorn(beginType_);
}

void EquipStrongWin::createEquipList() {
    setEqupListData();
    // The placeholder text is empty because this order never contains placeholders.
    column_.build(*listView_, list_, "", [this](int position) { setSelectEquip(position); });
    if (!list_.empty()) setSelectEquip(1);
}

// selected_ has to be set before updateUI(), which finds the piece through getCurItem(). The
// column is marked last, and an index outside the list changes nothing.
void EquipStrongWin::setSelectEquip(int index) {
    if (index < 1 || index > static_cast<int>(list_.size())) return;
    selected_ = index;
    updateUI();
    column_.select(selected_);
}

// Reads the worn pieces again but keeps the existing rows, so it can run on every refresh without
// losing the selection. Pieces beyond the built rows are not drawn until createEquipList() runs
// again.
void EquipStrongWin::updateEquipList() {
    setEqupListData();
    auto& model = EquipModel::instance();
    for (int i = 1; i <= static_cast<int>(list_.size()); ++i) {
        const auto* row = column_.row(i);
        if (!row) break;
        const auto& piece = list_[static_cast<std::size_t>(i - 1)].piece;
        if (!piece) continue;
        // This compares the objects, not their contents: a piece changed in place keeps its icon
        // and name line, while its level and red dot are rewritten below in either case.
        if (row->entry.piece != piece) column_.setPiece(i, piece);
        column_.setDesc(i, kLevelPrefix + n(piece->strong));
        column_.setMarker(i, model.isCanStrong(*piece).first || model.isCanBreak(*piece));
    }
    column_.refreshZhuLing();
}

// Returns null when nothing is selected or when the list has become shorter than the selected
// position.
std::shared_ptr<UserItem> EquipStrongWin::getCurItem() const {
    if (!selected_ || *selected_ < 1 || *selected_ > static_cast<int>(list_.size())) return nullptr;
    return list_[static_cast<std::size_t>(*selected_ - 1)].piece;
}

// ---- full refresh ----

void EquipStrongWin::updateUI() {
    // Comes first because it renews list_, from which getCurItem() then takes the piece.
    updateEquipList();
    const auto piece = getCurItem();
    if (!piece) return;
    const ItemRow* tmpl = ItemConfig::getItemById(piece->itemId);
    if (!tmpl) {
        Log::logError("EquipStrongWin: no item template", piece->itemId);
        return;
    }
    auto& model = EquipModel::instance();
    const int level = piece->strong;
    const auto* now = EquipConfig::getStrongConf(level);
    const auto* state = model.getStrongMessageBySeries(piece->series);
    if (!state) return;
    const auto* nowConf = now ? now->typeConfOf(tmpl->type) : nullptr;
    // A breakthrough is due when the current level's row names a breakthrough item and the
    // record's tupo is still 0. At a level without such a row the piece is simply strengthened.
    const bool needBreak = nowConf && nowConf->tupoNeedItemId && state->tupo == 0;

    if (auto holder = find("Panel_equp_icon")) {
        holder->removeAllChildren();
        pieceSlot_ = BagSlot::create();
        pieceSlot_->setIconByItemId(piece->itemId, piece->colorLv);
        pieceSlot_->setAnchorPoint(0.5f, 0.5f);
        const auto size = holder->getContentSize();
        pieceSlot_->setPosition(size.width / 2, size.height / 2);
        // The click handler holds its own shared pointer, so the tips still have their piece after
        // list_ has been filled anew.
        const std::shared_ptr<UserItem> record = piece;
        pieceSlot_->setClickEvent([record] { TipsModel::instance().openTips(record, TipsStatus::EquipQianghua); });
        holder->addChild(pieceSlot_->view);
    }

    // Cleared before a view is chosen, so that a view without a material cannot show or spend the
    // previous piece's. Panel_cost is shown again because the maximum view hides it.
    materialId_.reset();
    show(find("Panel_cost"), true);

    // The cap depends on the level of the item template, not on the strengthening table. It is
    // tested before the breakthrough, so a capped piece is never offered one.
    if (level >= EquipStageConfig::getStageMaxLevelByLevel(tmpl->level)) {
        showMaximumView();
        return;
    }
    if (needBreak) {
        shown_ = View::Breakthrough;
        show(find("panel_attr"), false);
        show(find("panel_tupo"), true);
        setText(find<engine::Text>("text_tips"), kBottleneckText);
        show(topoButton_, true);
        show(strongButton_, false);
        show(find("Panel_success_rate"), false);
        show(find("Panel_btn"), true);
        show(find("Panel_cost_money"), false);
        materialId_ = nowConf->tupoNeedItemId->itemId;
        materialCount_ = nowConf->tupoNeedItemId->count;
    } else {
        const auto* next = EquipConfig::getStrongConf(level + 1);
        const auto* nextConf = next ? next->typeConfOf(tmpl->type) : nullptr;
        // A next level without a row for this item type counts as the maximum too, even when the
        // cap has not been reached.
        if (!nextConf) {
            showMaximumView();
            return;
        }
        shown_ = View::Strengthen;
        show(find("panel_attr"), true);
        show(find("panel_tupo"), false);
        show(topoButton_, false);
        show(strongButton_, true);
        show(find("Panel_btn"), true);
        show(find("Panel_success_rate"), true);
        show(find("Panel_cost_money"), true);
        drawAttributes(*piece, *tmpl, now, next);

        // The configured rate is in hundredths of a percent: 8550 becomes 85.5 and is shown as
        // "85.5%".
        const std::string rate = numberText(next->scussRate / 100.0) + "%";
        for (auto [name, value] :
             {std::pair{"text_success_rate", rate}, std::pair{"text_add_rate", std::string(kAddRate)}}) {
            auto text = find<engine::Text>(name);
            if (!text) continue;
            const std::string& format = formats_[name];
            try {
                // The text set here replaces the format in the widget, so the format has to come
                // from formats_, saved by the constructor. If it does not fit the value, the error
                // is logged and the raw format is shown, and the refresh goes on.
                text->setString(formatTemplate(format, {value}));
            } catch (const TemplateFormatError& e) {
                Log::logError("EquipStrongWin: the format of", name, "does not fit:", e.what());
                text->setString(format);
            }
        }
        // Unlike the configured rate above, the record's rate is shown undivided: 5 gives "+5%".
        setText(find<engine::Text>("text_success_add"), "+" + n(state->rate) + "%");
        if (nextConf->needItemId) {
            materialId_ = nextConf->needItemId->itemId;
            materialCount_ = nextConf->needItemId->count;
        }
        // Only the first money entry is shown, even when the row lists several.
        if (!nextConf->money.empty()) {
            const auto& money = nextConf->money.front();
            const std::string icon = ItemConfig::getMoneyIconByType(money.type);
            if (auto img = find<engine::ImageView>("coin_img")) img->loadTexture(icon);
            if (auto img = find<engine::ImageView>("coin_img_has")) img->loadTexture(icon);
            setText(find<engine::Text>("text_menoy"), fmt::format("{}", money.count));
        }
    }
    // Reached by the strengthen and breakthrough views only; the maximum view has returned before
    // this.
    showCostSide(*piece, level);
}

// Both bonuses are totals on top of the template's base value, not steps. With a base of 100, a
// bonus of 20 now and 35 at the next level, the row shows 120 as its value, 135 as its result and
// 15 as the gain.
void EquipStrongWin::drawAttributes(const UserItem&, const ItemRow& tmpl, const EquipConfig::StrongRow* now,
                                    const EquipConfig::StrongRow* next) {
    const auto* nowConf = now ? now->typeConfOf(tmpl.type) : nullptr;
    const auto* nextConf = next ? next->typeConfOf(tmpl.type) : nullptr;
    for (int i = 1; i <= kAttrRows; ++i) {
        auto panel = find("Panel_attr" + n(i));
        const auto k = static_cast<std::size_t>(i - 1);
        // Rows beyond the piece's attributes are hidden, which also clears those left from a piece
        // with more. Attributes beyond kAttrRows are not shown.
        if (k >= tmpl.staitcAttrs.size()) {
            show(panel, false);
            continue;
        }
        show(panel, true);
        const auto& base = tmpl.staitcAttrs[k];
        setText(find<engine::Text>("text_attr" + n(i) + "_key"),
                std::string(getAttributeTypeText(base.type).value_or("")));
        if (panel) {
            if (auto icon = std::dynamic_pointer_cast<engine::ImageView>(
                    engineUIHelper::findWidgetByName(panel.get(), "Image_28"))) {
                icon->loadTexture(SetAttributeTypeTexture(base.type).value_or(""));
            }
        }
        const double cur = base.value + bonusOf(nowConf, base.type);
        setText(find<engine::Text>("text_attr" + n(i) + "_value"), attrValueText(base.type, cur));
        if (nextConf) {
            const double add = bonusOf(nextConf, base.type) - bonusOf(nowConf, base.type);
            setText(find<engine::Text>("text_attr" + n(i) + "_result"),
                    attrValueText(base.type, base.value + bonusOf(nextConf, base.type)));
            setText(find<engine::Text>("text_attr" + n(i) + "_add"), attrValueText(base.type, add));
        }
    }
}

// Both callers get here with materialId_ cleared, so onTopoClick() finds no material and does
// nothing.
void EquipStrongWin::showMaximumView() {
    shown_ = View::Maximum;
    show(find("panel_tupo"), true);
    setText(find<engine::Text>("text_tips"), kStageMaxText);
    show(find("panel_attr"), false);
    show(find("Panel_cost"), false);
    show(find("Panel_btn"), false);
    show(find("Panel_success_rate"), false);
}

void EquipStrongWin::showCostSide(const UserItem&, int level) {
    // Without a material the icon, name and count are left as they were; the level texts and the
    // owned money are still written.
    if (materialId_) {
        if (auto holder = find("Panel_cost_icon")) {
            holder->removeAllChildren();
            materialSlot_ = BagSlot::create();
            materialSlot_->setIconByItemId(*materialId_);
            materialSlot_->setAnchorPoint(0.5f, 0.5f);
            const auto size = holder->getContentSize();
            materialSlot_->setPosition(size.width / 2, size.height / 2);
            materialSlot_->setClickToOpenTips();
            holder->addChild(materialSlot_->view);
        }
        setText(find<engine::Text>("cost_item_name"), materialName());
        // Owned over needed: 3 in the bag with 5 required reads "3/5".
        setText(find<engine::Text>("text_jewel_count"), n(bagCount(*materialId_)) + "/" + n(materialCount_));
    }
    setText(find<engine::Text>("strong_add_text"), kLevelPrefix + n(level));
    setText(find<engine::Text>("next_strong_add_text"), kLevelPrefix + n(level + 1));
    const auto hero = EntityManager::instance().get_player_avatar();
    // Shows 0 while there is no player avatar or its purse has no entry for this money type.
    const auto owned = hero ? hero->purse().getMoneyByType(kOwnedMoneyType).value_or(0) : 0;
    setText(find<engine::Text>("text_menoy_has"), fmt::format("{}", owned));
}

std::string EquipStrongWin::materialName() const {
    if (!materialId_) return "";
    const ItemRow* row = ItemConfig::getItemById(*materialId_);
    return row ? row->name : "";
}

void EquipStrongWin::updateItemCount() {
    // Refreshes the count and the list's red dots, which can change with the bag, without
    // rebuilding the right-hand side.
    if (materialId_) {
        setText(find<engine::Text>("text_jewel_count"), n(bagCount(*materialId_)) + "/" + n(materialCount_));
    }
    updateEquipList();
}

// ---- clicks ----

void EquipStrongWin::onStrongClick() {
    // The box asks to skip the charge, hence the negation. If the layout has no such box, the
    // charge is shown.
    const bool showCharge = !(showCheck_ && showCheck_->isSelected());
    const bool autoBuy = autoBuyCheck_ && autoBuyCheck_->isSelected();
    const auto piece = getCurItem();
    // While a charge runs, further clicks send nothing, so one charge leads to one request.
    if (piece && !charging_) {
        const auto [ok, flags] = EquipModel::instance().isCanStrong(*piece);
        if (ok) {
            // The flag tells whether the request may buy what is missing: 0 when everything is
            // there, 1 when the material is short and auto-buy is checked. Auto-buy does not help
            // when money is short (2) or both are (3); those cases only show a message.
            sendStrong(piece->series, 0, showCharge);
        } else if (flags == 1) {
            if (autoBuy) {
                sendStrong(piece->series, 1, showCharge);
            } else {
                ChatModel::instance().showText(materialName() + kShortSuffix);
            }
        } else if (flags == 2) {
            ChatModel::instance().showText(kMoneyShort);
        } else if (flags == 3) {
            ChatModel::instance().showText(materialName() + kBothShortSuffix);
        }
    }
    // Runs after every click, also when nothing was sent or a charge is under way.
    Instruction::instance().handleUIComponentClick(instruct_index::Strong);
}

void EquipStrongWin::sendStrong(std::int64_t series, int flag, bool showCharge) {
    if (!showCharge) {
        EquipModel::instance().requestStrongEquip(series, flag);
        return;
    }
    // Stays disabled past the end of the charge, until runResultAction() enables it.
    if (strongButton_) FuliModel::setButtonState(*strongButton_, false);
    charging_ = true;
    percent_ = 0.0f;
    charge_->setPercentage(0.0f);
    // Series and flag are copied, so choosing another row during the charge does not change which
    // piece is sent. The indicator grows by kChargeStep per tick until it reaches 100; a step of
    // 4, for example, would take 25 ticks.
    chargeTimer_.start(kChargeTick, [this, series, flag](float) {
        percent_ += kChargeStep;
        if (percent_ < 100.0f) {
            charge_->setPercentage(percent_);
            return;
        }
        percent_ = 0.0f;
        charge_->setPercentage(0.0f);
        chargeTimer_.stop();
        const auto at = charge_->getPosition();
        chargeEffect_ = EffectManage::playUIEffectAnimation(right_.get(), kChargeEffect, at.x, at.y, 10, std::nullopt,
                                                            kChargeFrames, kChargeFrameTime);
        // The same timer now waits for the effect, so stopCharge() can cancel either phase by
        // stopping this one timer. The request goes out only when this wait is over.
        chargeTimer_.start(kChargeWait, [this, series, flag](float) {
            if (chargeEffect_) chargeEffect_->removeFromParent();
            chargeEffect_.reset();
            chargeTimer_.stop();
            charging_ = false;
            EquipModel::instance().requestStrongEquip(series, flag);
        });
    });
}

// Works in either phase and also when no charge is running. The pending request is dropped with
// the timer, since only its callback would have sent it.
void EquipStrongWin::stopCharge() {
    chargeTimer_.stop();
    charging_ = false;
    percent_ = 0.0f;
    if (charge_) charge_->setPercentage(0.0f);
    if (chargeEffect_) chargeEffect_->removeFromParent();
    chargeEffect_.reset();
}

float EquipStrongWin::chargePercent() const {
    return charge_ ? charge_->getPercentage() : 0.0f;
}

void EquipStrongWin::onTopoClick() {
    const auto piece = getCurItem();
    if (!piece || !materialId_) return;
    const bool autoBuy = autoBuyCheck_ && autoBuyCheck_->isSelected();
    // With 2 of 5 items the request goes out with flag 1 if auto-buy is checked; otherwise only
    // the shortage message appears. With 5 or more it is sent with flag 0.
    if (bagCount(*materialId_) < materialCount_) {
        if (autoBuy) {
            EquipModel::instance().requestTupo(piece->series, 1);
        } else {
            ChatModel::instance().showText(materialName() + kShortSuffix);
        }
        return;
    }
    EquipModel::instance().requestTupo(piece->series, 0);
}

// ---- results ----

void EquipStrongWin::removeSuccessEffect() {
    // Called both by the timer when the effect's time is up and directly, before a new effect or
    // on destroy(); stopping the timer keeps an old deadline from removing a newer effect.
    successTimer_.stop();
    if (successEffect_) successEffect_->removeFromParent();
    successEffect_.reset();
}

int EquipStrongWin::successEffectsShown() const {
    int count = 0;
    for (const auto& child : right_->getChildren()) {
        // Relies on the name that runResultAction() gives the effect.
        if (child && child->getName() == "success_effect") ++count;
    }
    return count;
}

void EquipStrongWin::runResultAction(bool success) {
    // The failure banner is prepared for both outcomes, and success hides it again further down.
    // Its word image is created once and found by name on later calls.
    if (result_) {
        result_->loadTexture(kFailBg);
        auto word = result_->getChildByName<engine::ImageView>("Image_defeat");
        if (!word) {
            word = engine::ImageView::create();
            word->setName("Image_defeat");
            result_->addChild(word);
        }
        word->loadTexture(kFailWord);
        const auto size = result_->getContentSize();
        word->setAnchorPoint({0.5f, 0.5f});
        word->setPosition(size.width / 2, size.height / 2);
        result_->setVisible(true);
        // Starts fully transparent, so the fade-in below has something to raise.
        result_->setOpacity(0);
        result_->setPosition(kFailX, kFailY);
    }
    if (success) {
        if (result_) result_->setVisible(false);
        // Removes an effect still playing from the previous success, so that two never overlap.
        removeSuccessEffect();
        const auto at = charge_->getPosition();
        successEffect_ = EffectManage::playUIEffectAnimation(right_.get(), kSuccessEffect, at.x, at.y, 10, std::nullopt,
                                                             kSuccessFrames, kSuccessFrameTime);
        if (successEffect_) successEffect_->setName("success_effect");
        successTimer_.start(kSuccessTime, [this](float) { removeSuccessEffect(); });
    } else if (result_) {
        // Ends a fade still running from an earlier failure; otherwise both sequences would change
        // the opacity at once.
        result_->stopAllActions();
        result_->runAction(
            engine::Sequence::create({engine::FadeIn::create(kFadeIn), engine::DelayTime::create(kFadeHold),
                                      engine::FadeOut::create(kFadeOut)}));
    }
    // Enabled after success and failure alike, which undoes the disabling at the start of a
    // charge.
    if (strongButton_) FuliModel::setButtonState(*strongButton_, true);
}
