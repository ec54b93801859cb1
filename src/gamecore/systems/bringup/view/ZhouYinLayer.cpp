/*
 * Draws the curse-seal page from ZhouYinModel's state and ZhouYinConf's tables, and turns taps
 * into model requests or pop-up windows. The constructor builds the slots, draws the grade if the
 * model has one, then asks for the blessing values, which come back through updateBlessAddValue. A
 * changed grade enters at flushWinData, which redraws what depends on it; flushEquipList gathers
 * the worn pieces' attributes into equipAddValueArray_, and flushTotalAttr adds them to stage,
 * pills and mount bonus. Manual and automatic advances both go through advanceOnce. Until the
 * model has a grade, most operations return without drawing.
 */
#include "gamecore/systems/bringup/view/ZhouYinLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "common/CommonDefines.h"
#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/GUIWindow.h"
#include "common/utils/StringEx.h"
#include "common/utils/Utils.h"
#include "config/AttrTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/bringup/config/ZhouYinConf.h"
#include "gamecore/systems/bringup/model/ZhouYinModel.h"
#include "gamecore/systems/bringup/view/ChildGearSlots.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"
#include "gamecore/systems/tips/view/TipsText.h"
#include "gamecore/systems/mall/view/DrugBuyWin.h"
#include "outside/MountModel.h"
#include "outside/PillTipWins.h"

namespace {

constexpr engine::Color4B kSealEnough{0x85, 0xF4, 0x8A, 255};
constexpr engine::Color4B kSealShort{255, 0, 0, 255};
constexpr engine::Color4B kSealClearRed{171, 17, 11, 255};
constexpr engine::Color4B kSealDark{0x32, 0x37, 0x3b, 255};
// Indexed by tier - 1, so the table's length is also the highest tier flushWinData can write; a
// sixteenth tier would need its word added here.
constexpr std::array<const char*, 15> kSealTierWords = {"一", "二", "三", "四", "五", "六", "七", "八",
                                                    "九", "十", "十一", "十二", "十三", "十四", "十五"};
// Attribute types of the value rows 1 to 3, in row order. flushTotalAttr looks each one up in the
// totals and writes 0 for a type the grade does not give.
constexpr std::array<int, 3> kSealRowTypes = {3, 5, 7};

// Returns -1 while the model has no grade. Callers therefore test for less than 0, and 0 itself
// counts as a grade.
int curSealGrade() { return ZhouYinModel::instance().getCurZhouYinGrade().value_or(-1); }

bool sealHasGrade() { return ZhouYinModel::instance().getCurZhouYinGrade().value_or(-1) >= 0; }

}  // namespace

ZhouYinLayer::ZhouYinLayer(std::string windowName) : MarryPage(kLayout, std::move(windowName)) {
    GUIWindow::setUITextureAsync(widget("image_zhouyin_bg"), "async_ui/bring_up/zhou_yin_bg.png");
    const auto& names = ZhouYinConf::getZhouYinNames();
    for (int i = 1; i <= 5; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        widget<engine::Text>(fmt::format("text_name_{}", i))->setString(k < names.size() ? names[k] : "");
        auto panel = widget(fmt::format("panel_model_{}", i));
        const auto size = panel->getContentSize();
        // The five panels get effects 307 to 311, centred by half the panel's size; flushWinData
        // continues the numbering for the selected seal.
        keepEffect(panel.get(),
                   EffectManage::playUIEffectForEver(panel.get(), 306 + i, size.width / 2, size.height / 2, {}, {}, true));
    }
    for (const bool lingdan : {true, false}) {
        auto btn = widget(lingdan ? "lingDan" : "xiandan");
        btn->setTouchEnabled(true);
        btn->addClickEventListener([this, lingdan](engine::Widget*) { clickPill(lingdan); });
        widget<engine::ImageView>(lingdan ? "lingSprite" : "xianSprite")
            ->loadTexture(ItemConfig::getItemIcon(lingdan ? ZhouYinConf::getLingDanItemId() : ZhouYinConf::getXianDanItemId()));
    }
    // Must come before flushWinData, as must initUpStepPanel: when the model already has a grade,
    // that call fills these slots and the material slot at once.
    equipSlots_ = childgear::buildSlots(
        *this, "ui/jpg/mount/9_", [this](int i) { clickEquipSlot(i); }, [this](int i) { clickWearArrow(i); });
    curGrade_ = 0;
    initUpStepPanel();
    flushWinData();
    // The bar's current value and time left are not part of the grade drawing above; they are set
    // when updateBlessAddValue is called.
    ZhouYinModel::instance().requestBlessData();
    updateAllRedPoint();
}

ZhouYinLayer::~ZhouYinLayer() { destroy(); }

// Also called by the destructor, so it has to bear running twice. The countdown's callback holds a
// plain `this`, so its timer must be stopped before the page goes away.
void ZhouYinLayer::destroy() {
    auto_.stopTimer();
    if (blessTimer_) blessTimer_->stop();
}

void ZhouYinLayer::initUpStepPanel() {
    widget<engine::LoadingBar>("blessLoadingBar")->setPercent(0);
    materialSlot_ = BagSlot::create();
    materialSlot_->view->setAnchorPoint({0, 0});
    widget("materialSlot")->addChild(materialSlot_->view);
    // Starts in the "short" colour; flushMaterialCount picks the real one once a grade is known.
    widget<engine::Text>("matiralNum")->setTextColor(kSealShort);
    widget("autoBuy")->setVisible(false);
    auto box = widget("select_buy_bg");
    box->setTouchEnabled(true);
    box->addClickEventListener([this](engine::Widget*) { clickAutoBuy(); });
    widget("btn_jinjie")->addClickEventListener([this](engine::Widget*) { advanceOnce(); });
    // The automatic run repeats the same advanceOnce as the single button, so the checks for
    // grade, top and material apply to each of its steps, and advanceOnce can end the run itself.
    auto_.bind(widget<engine::Button>("btn_auto_jinjie"), [this] { advanceOnce(); });
    widget("btn_auto_jinjie")->addClickEventListener([this](engine::Widget*) { clickAutoUp(); });
    widget("shuomingBlessBtn")->addClickEventListener([this](engine::Widget*) {
        // Percent and blessing are read back from the widgets, so the window explains exactly what
        // the page is showing at the tap. The time left is held at 0 or more.
        BlessExplainWin::createExplainWin(widget<engine::LoadingBar>("blessLoadingBar")->getPercent(),
                                          widget<engine::Text>("curBlessNum")->getString(), std::max(timeLeft_, 0),
                                          false);
    });
    updateYuanbao();
}

// The search goes first because the arrows are drawn from the model's list of better pieces; in
// the other order they would show the previous search's result.
void ZhouYinLayer::update() {
    ZhouYinModel::instance().searchEquip();
    flushHeihgtEquipList();
}

// ---- grade ----

void ZhouYinLayer::flushWinData() {
    const int grade = curSealGrade();
    // An unchanged grade ends here, so repeated replies do not restart the seal effect or rebuild
    // the texts. Changes within one grade, such as material or pills, need their own flush calls.
    if (grade < 0 || grade == curGrade_) return;
    curGrade_ = grade;
    const int tier = ZhouYinConf::tierOf(grade);
    auto stage = widget<engine::Text>("stageNum");
    // Tier 3, for example, takes index 2 and becomes "三阶" before it is turned into vertical text.
    // A tier outside 1 to 15 would index past the table, so it is only logged.
    if (tier >= 1 && tier <= static_cast<int>(kSealTierWords.size())) {
        stage->setString(g_func_transformToVerticalFont(std::string(kSealTierWords[static_cast<std::size_t>(tier - 1)]) + "阶"));
    } else {
        Log::logError("ZhouYinLayer: tier", tier, "of grade", grade, "has no word; the tier text keeps its drawing");
    }
    const auto [count, ids] = getUpgradeIdsInfo(grade);
    // With several advance items the lowest id represents them all: it gives the icon here, and
    // the owned count in flushMaterialCount and advanceOnce.
    if (!ids.empty()) {
        materialSlot_->setIconByItemId(ids.front());
        materialSlot_->setClickToOpenTips();
    }
    widget<engine::Text>("totalJinjiedan")->setString(std::to_string(count));
    // Redraws the totals as well, since flushEquipList ends in flushTotalAttr.
    flushEquipList();
    flushMaterialCount();
    flushPillBtn(false);
    flushPillBtn(true);
    const int seal = ZhouYinConf::sealOf(grade);
    const auto& names = ZhouYinConf::getZhouYinNames();
    widget<engine::Text>("text_select_name")
        ->setString(static_cast<std::size_t>(seal) <= names.size() ? names[static_cast<std::size_t>(seal - 1)] : "");
    auto selected = widget("panel_select_model");
    // The panel is reused for each selected seal, so the previous seal's effect is cleared before
    // the new one is added.
    emptyPanel(selected);
    const auto size = selected->getContentSize();
    // Seal 1 plays effect 312 and seal 5 plays 316, directly after the five used by the small
    // panels. Seal 3 gives 306 + 3 + 5 = 314.
    keepEffect(selected.get(), EffectManage::playUIEffectForEver(selected.get(), 306 + seal + 5, size.width / 2,
                                                                 size.height / 2, {}, {}, true));
    auto need = widget<engine::Text>("needBlessNum");
    need->setString(std::to_string(ZhouYinConf::getNeedBless(grade)));
    const int top = ZhouYinConf::getMaxGrade();
    const bool atTop = grade >= top;
    // At the top grade there is no next need to count towards, so both numbers give way to the
    // "highest tier" text and the bar is drawn full.
    if (atTop) {
        widget("curBlessNum")->setVisible(false);
        need->setVisible(false);
        auto middle = widget<engine::Text>("text11");
        middle->setString("最高阶");
        middle->setFontSize(18);
        widget<engine::LoadingBar>("blessLoadingBar")->setPercent(100);
        auto label = widget<engine::Text>("blessEmptyLabel");
        label->setString("(本阶祝福值不清空)");
        label->setTextColor(kSealDark);
    }
    widget("upFlag")->setVisible(!atTop);
    widget("tempTotalAddValue")->setVisible(!atTop);
    const auto* now = ZhouYinConf::getGradeAttr(grade);
    // Clamped so that the lookup stays within the table at the top grade, where the previews are
    // hidden anyway.
    const auto* next = ZhouYinConf::getGradeAttr(std::min(grade + 1, top));
    AttributeList gains;
    for (int k = 1; k <= 3; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        const bool shown = !atTop && now && next && i < now->size() && i < next->size();
        widget(fmt::format("upFlag_{}", k))->setVisible(shown);
        auto temp = widget<engine::Text>(fmt::format("text_attr_temp_{}", k));
        temp->setVisible(shown);
        if (!shown) continue;
        // Rows are matched by position in the two grades' lists, and the type comes from the
        // current one. A row worth 120 now and 150 at the next grade previews 30.
        const double gain = (*next)[i].value - (*now)[i].value;
        temp->setString(stringEX::numberText(gain));
        gains.push_back({(*now)[i].type, gain});
    }
    // The preview is the fight value of the three gains alone; pills, gear and mount bonus do not
    // enter it.
    if (!atTop) widget<engine::Text>("tempTotalAddValue")->setString(std::to_string(ItemModel::countFightValue(gains)));
}

// Yields a count of 0 and an empty list when the grade has no advance items, so callers must test
// for empty before taking the front id. Sorting is what makes that front id the lowest.
std::pair<int, std::vector<int>> ZhouYinLayer::getUpgradeIdsInfo(int grade) {
    auto [count, ids] = ZhouYinConf::getJinjieDanData(grade);
    if (!ids) return {0, {}};
    std::sort(ids->begin(), ids->end());
    return {count, *ids};
}

void ZhouYinLayer::flushMaterialCount() {
    const int grade = curSealGrade();
    if (grade < 0) return;
    const auto [count, ids] = getUpgradeIdsInfo(grade);
    const int owned = ids.empty() ? 0 : ItemModel::instance().getItemCountById(ids.front());
    auto text = widget<engine::Text>("matiralNum");
    text->setString(std::to_string(owned));
    // Owning exactly the needed amount is enough: 5 of 5 shows green, 4 of 5 red. A grade without
    // advance items needs 0 and owns 0, so it shows green too.
    text->setTextColor(owned >= count ? kSealEnough : kSealShort);
}

void ZhouYinLayer::flushPillBtn(bool lingdan) {
    // Unlike the other flushes this one does not return without a grade; it judges the button as
    // if the grade were 1.
    const int grade = ZhouYinModel::instance().getCurZhouYinGrade().value_or(1);
    const int open = lingdan ? ZhouYinConf::getLingDanOpenLevel() : ZhouYinConf::getXianDanOpenLevel();
    auto sprite = widget(lingdan ? "lingSprite" : "xianSprite");
    auto label = widget<engine::Text>(lingdan ? "lingdanOpen" : "xiandanOpen");
    const bool closed = grade < open;
    engineUIHelper::setIsGray(closed, sprite.get());
    label->setVisible(closed);
    // The comparison is between grades, but the label names the tier that the opening grade
    // belongs to.
    if (closed) label->setString(fmt::format("{}阶开启", ZhouYinConf::tierOf(open)));
}

void ZhouYinLayer::clickPill(bool lingdan) {
    if (!sealHasGrade()) return;
    auto& model = ZhouYinModel::instance();
    const int grade = curSealGrade();
    const int used = lingdan ? model.getLingDanUseCount() : model.getXianDanUseCount();
    const int item = lingdan ? ZhouYinConf::getLingDanItemId() : ZhouYinConf::getXianDanItemId();
    const int owned = ItemModel::instance().getItemCountById(item);
    const int open = lingdan ? ZhouYinConf::getLingDanOpenLevel() : ZhouYinConf::getXianDanOpenLevel();
    // The button stays tappable while grey, so a tap before the opening grade is answered with the
    // tier it opens at instead of the pill window.
    if (grade < open) {
        ChatModel::instance().showText(std::string(lingdan ? "神纹灵果" : "神纹仙果") +
                                       std::to_string(ZhouYinConf::tierOf(open)) + "阶开启");
        return;
    }
    // The window receives the use limit of this grade and of the next; at the top grade both are
    // the same.
    const int next = std::min(grade + 1, ZhouYinConf::getMaxGrade());
    const auto limit = [lingdan](int g) {
        return lingdan ? ZhouYinConf::getLingDanUseTimeLimit(g) : ZhouYinConf::getXianDanUseTimeLimit(g);
    };
    // The window takes exactly three attributes, so those the grade lacks stay value-initialised.
    std::array<Attribute, 3> attrs{};
    if (const auto* a = ZhouYinConf::getGradeAttr(grade)) {
        for (std::size_t i = 0; i < 3 && i < a->size(); ++i) attrs[i] = (*a)[i];
    }
    if (lingdan) {
        LingdanWin::createTipWin(used, owned, limit(grade), limit(next), item, attrs[0], attrs[1], attrs[2], kFeature);
    } else {
        PillTipWin::createTipWin(used, owned, limit(grade), limit(next), item, attrs[0], attrs[1], attrs[2], kFeature);
    }
}

// `count` goes only to the open window. The totals read the model's own use count, so the model
// has to store the new count before calling this.
void ZhouYinLayer::udpateLindanMedicine(int count) {
    flushTotalAttr();
    LingdanWin::udpateMedicine(count, kFeature);
}

void ZhouYinLayer::udpateXiandanMedicine(int count) {
    flushTotalAttr();
    PillTipWin::udpateMedicine(count, kFeature);
}

// ---- advancing ----

void ZhouYinLayer::advanceOnce() {
    // Each refusal below also calls stopAutoUp; otherwise an automatic run would repeat the same
    // message or purchase window at every step.
    if (!sealHasGrade()) return;
    const int autoBuy = isAutoBuy_ ? 1 : 0;
    const int grade = curSealGrade();
    if (grade >= ZhouYinConf::getMaxGrade()) {
        ChatModel::instance().showText("已达到满级");
        stopAutoUp();
        return;
    }
    const auto [count, ids] = getUpgradeIdsInfo(grade);
    const int item = ids.empty() ? 0 : ids.front();
    const int owned = item ? ItemModel::instance().getItemCountById(item) : 0;
    // Needing 5 and owning 3 opens the purchase window for 2. With auto-buy on, the shortage is
    // not checked here and the request carries the flag instead.
    if (autoBuy == 0 && owned < count) {
        DrugBuyWin::showByItem(item, count - owned);
        stopAutoUp();
        return;
    }
    // Nothing is drawn or deducted locally; the page changes only when the model calls its flush
    // and update methods.
    ZhouYinModel::instance().requestAdvanced(autoBuy);
}

void ZhouYinLayer::clickAutoUp() { auto_.toggle(); }

void ZhouYinLayer::stopAutoUp() { auto_.stop(); }

void ZhouYinLayer::clickAutoBuy() {
    // advanceOnce reads the flag at each step, so switching it during an automatic run takes
    // effect from the next step.
    isAutoBuy_ = !isAutoBuy_;
    widget("autoBuy")->setVisible(isAutoBuy_);
}

// ---- blessing ----

void ZhouYinLayer::updateBlessAddValue(int curBless, int timeLeft, int /*upstepCount*/) {
    const int grade = curSealGrade();
    if (grade < 0) return;
    // An earlier countdown must end first, or it would go on rewriting the label and later zero
    // the bar over the new values.
    if (blessTimer_) blessTimer_->stop();
    if (timeLeft <= 0) {
        auto label = widget<engine::Text>("blessEmptyLabel");
        // Grades from getNoClearStage() upwards get the "will be cleared" text in red, lower ones
        // the "not cleared" text in dark. While a countdown runs, it owns this label instead.
        if (grade >= ZhouYinConf::getNoClearStage()) {
            label->setString("(本阶祝福值会清空)");
            label->setTextColor(kSealClearRed);
        } else {
            label->setString("(本阶祝福值不清空)");
            label->setTextColor(kSealDark);
        }
    } else {
        setBlessTimer(timeLeft);
    }
    widget<engine::Text>("curBlessNum")->setString(std::to_string(curBless));
    const int need = ZhouYinConf::getNeedBless(grade);
    widget<engine::Text>("needBlessNum")->setString(std::to_string(need));
    auto bar = widget<engine::LoadingBar>("blessLoadingBar");
    // Below the top grade the bar is the plain share: 30 of a needed 120 gives 25 percent.
    const bool atTop = grade >= ZhouYinConf::getMaxGrade();
    // A need of 0 has no fraction: full at the top grade, empty below it.
    bar->setPercent(atTop ? 100.0f : (need > 0 ? static_cast<float>(curBless) / static_cast<float>(need) * 100.0f : 0.0f));
    updateYuanbao();
}

// Counts down in the blessing label, once per second. The first step runs immediately, so 60 is
// shown as 59 at once and the label is never left with its old text until the first tick.
void ZhouYinLayer::setBlessTimer(int seconds) {
    timeLeft_ = seconds;
    const auto step = [this]() -> bool {
        timeLeft_ -= 1;
        if (timeLeft_ > 0) {
            auto label = widget<engine::Text>("blessEmptyLabel");
            label->setString("清空倒计时:" + Utils::second_to_24time_str2(timeLeft_));
            label->setTextColor(kSealClearRed);
            return true;
        }
        // On reaching 0 the page shows the cleared state by itself, without waiting for a reply,
        // and then stops its timer from within the tick.
        clearBlessValueTime();
        if (blessTimer_) blessTimer_->stop();
        return false;
    };
    // With 1 second left the immediate step already reaches 0 and clears, so no timer is started.
    if (!step()) return;
    // One timer is created on first need and reused; it is started only after updateBlessAddValue
    // has stopped the previous countdown.
    if (!blessTimer_) blessTimer_ = Timer::create();
    blessTimer_->start(1.0f, [step](float) { step(); });
}

// Changes only what is drawn: bar and number go to 0 and the gain arrows and previews are hidden.
// The model is not told, and the needed amount stays as it was.
void ZhouYinLayer::clearBlessValueTime() {
    for (int k = 1; k <= 3; ++k) {
        widget(fmt::format("upFlag_{}", k))->setVisible(false);
        widget(fmt::format("text_attr_temp_{}", k))->setVisible(false);
    }
    widget("upFlag")->setVisible(false);
    widget<engine::LoadingBar>("blessLoadingBar")->setPercent(0);
    widget<engine::Text>("curBlessNum")->setString("0");
    auto label = widget<engine::Text>("blessEmptyLabel");
    label->setString("(本阶祝福值会清空)");
    label->setTextColor(kSealClearRed);
}

// ---- equipment and totals ----

void ZhouYinLayer::clickEquipSlot(int slot) {
    childgear::openWornTip(ZhouYinModel::instance(), ZhouYinModel::kEquipType, slot);
}

void ZhouYinLayer::clickWearArrow(int slot) {
    childgear::wearBetter(ZhouYinModel::instance(), ZhouYinModel::kEquipType, slot);
}

// An arrow is shown exactly when the model's list has an entry for that slot's gear type;
// wearBetter reads the same list on a tap.
void ZhouYinLayer::flushHeihgtEquipList() {
    childgear::showArrows(ZhouYinModel::instance(), ZhouYinModel::kEquipType,
                          [this](int slot, bool shown) { widget(fmt::format("equip_btn_{}", slot))->setVisible(shown); });
}

void ZhouYinLayer::flushEquipList() {
    if (!sealHasGrade()) return;
    // Rebuilt from nothing on each call; without the clear, the same pieces would be counted again
    // at every refresh.
    equipAddValueArray_.clear();
    for (int i = 1; i <= 3; ++i) {
        const auto piece = ZhouYinModel::instance().getItemByType(ZhouYinModel::kEquipType[i - 1]);
        childgear::showWorn(*equipSlots_[static_cast<std::size_t>(i - 1)], piece);
        if (!piece) continue;
        // A piece whose item id has no config still shows its icon but adds nothing to the totals.
        if (const auto* t = ItemConfig::getItemById(piece->itemId)) {
            equipAddValueArray_.insert(equipAddValueArray_.end(), t->staitcAttrs.begin(), t->staitcAttrs.end());
        }
    }
    flushTotalAttr();
}

void ZhouYinLayer::flushTotalAttr() {
    // The order of the steps decides the result. Take a stage value of 100 with attrsAdd 0.1, X
    // 0.2, two pills of 10 with lingdanAdd 0.5, and gear of 20 with equitAdd 0.5: 100 becomes 110,
    // then 132, then 152 with the pills, 228 after their bonus, and 258 with the gear's 30.
    const int grade = curSealGrade();
    if (grade < 0) return;
    const auto* stage = ZhouYinConf::getGradeAttr(grade);
    if (!stage) return;
    const auto& model = ZhouYinModel::instance();
    const double L = model.getLingDanUseCount();
    const double X = ZhouYinConf::getXianDanBaseAttr() * model.getXianDanUseCount();
    const auto& bonuses = MountModel::instance().addList;
    const auto found = bonuses.find(kFeature);
    // Without a mount bonus for this feature the same sums run with plain values, so the page does
    // not depend on the mount data being there.
    const MountModel::GrowthBonus* B = found == bonuses.end() ? nullptr : &found->second;
    std::map<int, double> total;
    for (const auto& a : *stage) total[a.type] = B ? a.value * (1 + B->attrsAdd) : a.value;
    // Rounding happens here, before pills and gear are added, so those later parts keep their
    // fractions.
    for (auto& [type, value] : total) value = std::round(value * (1 + X));
    for (const auto& a : *stage) {
        for (const auto& pill : ZhouYinConf::getLingDanBaseProp()) {
            if (pill.type != a.type) continue;
            total[a.type] += pill.value * L;
            // The factor applies to the row's whole running sum, not to the pill's share alone,
            // and only once at least one pill has been used.
            if (B && L > 0) total[a.type] *= 1 + B->lingdanAdd;
        }
    }
    for (const auto& e : equipAddValueArray_) {
        auto it = total.find(e.type);
        // Gear raises only attributes that the stage itself gives; other types on a piece are left
        // out of both the rows and the fight value.
        if (it == total.end()) continue;
        it->second += B ? e.value * (1 + B->equitAdd) : e.value;
    }
    // The fight value counts each type in the totals, including those that have no row on the
    // page.
    AttributeList all;
    for (const auto& [type, value] : total) all.push_back({type, value});
    for (int k = 1; k <= 3; ++k) {
        const auto it = total.find(kSealRowTypes[static_cast<std::size_t>(k - 1)]);
        widget<engine::Text>(fmt::format("text_attr_value_{}", k))
            ->setString(stringEX::numberText(it == total.end() ? 0 : it->second));
    }
    widget<engine::Text>("AtlasLabel_4")->setString(std::to_string(ItemModel::countFightValue(all)));
    auto name = widget<engine::Text>("criticalTxt");
    auto value = widget<engine::Text>("criticalValue");
    const auto* special = ZhouYinConf::getSpecialAttr(grade);
    // Name and value are shown or hidden together, and only the first special attribute of the
    // grade is displayed.
    name->setVisible(special != nullptr);
    value->setVisible(special != nullptr);
    if (special) {
        const auto& a = special->front();
        name->setString(std::string(getAttributeTypeText(a.type).value_or("")));
        value->setString("+ " + tipstext::displayText(getAttributeValue(a.type, a.value)));
    }
}

// ---- red marks and money ----

void ZhouYinLayer::updateLingDanRedPoint() {
    // A flag the model has not worked out yet counts as no mark, here and in the two methods
    // below.
    widget("lingDan")->setNoticeVisibleState(ZhouYinModel::instance().getLingDanRedFlag().value_or(false));
}
void ZhouYinLayer::updateXiandanRedPoint() {
    widget("xiandan")->setNoticeVisibleState(ZhouYinModel::instance().getXianDanRedFlag().value_or(false));
}
void ZhouYinLayer::updateJinJieRedPoint() {
    widget("btn_jinjie")->setNoticeVisibleState(ZhouYinModel::instance().getJinJieRedFlag().value_or(false));
}
void ZhouYinLayer::updateAllRedPoint() {
    updateLingDanRedPoint();
    updateXiandanRedPoint();
    updateJinJieRedPoint();
}

void ZhouYinLayer::updateYuanbao() {
    auto hero = EntityManager::instance().get_player_avatar();
    // Without a player avatar the labels keep their last text; a money type missing from the purse
    // is written as 0.
    if (!hero) return;
    widget<engine::Text>("YuanbaoNum_0")->setString(std::to_string(hero->purse().getMoneyByType(2).value_or(0)));
    widget<engine::Text>("YuanbaoNum")->setString(std::to_string(hero->purse().getMoneyByType(3).value_or(0)));
}
