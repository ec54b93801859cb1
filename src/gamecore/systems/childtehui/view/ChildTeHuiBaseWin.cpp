/*
 * Shows one grade offer and sends the player's claims and purchases back through its model. The
 * constructor picks the model by activity id, places hidden slots, wires the buttons and sends the
 * requests. updateWinData later fills the panels, but only once the model holds both the award
 * lists and the activity state. It stores the indexes of the shown gifts, which the claim buttons
 * read when clicked and flushCurGrade reads to build the grade line.
 */
#include "gamecore/systems/childtehui/view/ChildTeHuiBaseWin.h"

#include <utility>

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "outside/GUIRichText.h"
#include "outside/yunyingtimemodel.h"

namespace {

void setOn(engine::Widget& w, bool on) {
    w.setBright(on);
    w.setTouchEnabled(on);
}

// Slots centred on the placeholders "ph_node_<k><suffix>" of a panel.
void placeSlots(std::array<std::shared_ptr<BagSlot>, 4>& slots, engine::Widget& panel, std::size_t count,
                const char* suffix) {
    // Placeholder names count from 1, so k = 0 with suffix "_0" looks for "ph_node_1_0". A slot
    // without a placeholder is still added, at its default position. The array holds four entries,
    // so count must not exceed 4; entries past count stay null. Slots stay hidden until fillSlots
    // has awards for them.
    for (std::size_t k = 0; k < count; ++k) {
        auto slot = BagSlot::create();
        slot->setAnchorPoint(0.5f, 0.5f);
        if (auto ph = engineUIHelper::findWidgetByName(&panel, fmt::format("ph_node_{}{}", k + 1, suffix))) {
            slot->setPosition(ph->getPositionX(), ph->getPositionY());
        }
        slot->addTo(panel);
        slot->setVisible(false);
        slots[k] = std::move(slot);
    }
}

// Gift positions count from 1: with three gifts, position 3 gives list[2], while 0 and 4 give
// null. The pointer refers into the model's list, so use it at once and do not store it.
const std::vector<AwardRecord>* itemsAt(const std::vector<GradeOfferModel::GiftAwards>& list, int position) {
    if (position < 1 || static_cast<std::size_t>(position) > list.size()) return nullptr;
    return &list[static_cast<std::size_t>(position - 1)].item;
}

}  // namespace

ChildTeHuiBaseWin::ChildTeHuiBaseWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                     engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // The pointer form of any_cast gives null for an empty or non-int parameter instead of
    // throwing. Such a parameter, or an id byActId does not know, leaves actId_ at its default.
    // model_ is dereferenced just below, so byActId must know that default.
    if (const auto* id = std::any_cast<int>(&this->param); id && GradeOfferModel::byActId(*id)) actId_ = *id;
    model_ = GradeOfferModel::byActId(actId_);
    const auto& line = model_->line();

    requiredWidget<engine::Widget>("btn_close")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    auto go = requiredWidget<engine::Button>("btn_goto");
    go->setTitleText(line.gotoTitle);
    go->addClickEventListenerEx([this](engine::Widget*) { model_->goToUpStepWin(); });
    auto bg = requiredWidget<engine::ImageView>("image_act_bg");
    bg->ignoreContentAdaptWithSize(true);
    bg->setVisible(false);
    setUITextureAsync(bg, line.background);
    bg->setVisible(true);

    requiredWidget<engine::Text>("text_gift_name")->setString(model_->getName() + "大礼包");
    placeSlots(giftSlots_, *requiredWidget<engine::Widget>("image_libao"), 2, "");
    buy_ = requiredWidget<engine::Button>("btn_buy");
    buy_->addClickEventListenerEx([this](engine::Widget*) { model_->requestBuyGift(); });
    // Both prices are written only here, as updateWinData does not touch them; a price the model
    // cannot give is shown as 0.
    requiredWidget<engine::Text>("text_yuanjia")
        ->setString(fmt::format("原价：{}元宝", model_->getStageOriginalPrice().value_or(0)));
    requiredWidget<engine::Text>("text_xianjia")
        ->setString(fmt::format("现价：{}元宝", model_->getStageConsumeCount().value_or(0)));
    shengyu_ = requiredWidget<engine::Text>("text_shengyu");

    placeSlots(upStepSlots_, *requiredWidget<engine::Widget>("image_award_1"), 4, "");
    richTip_ = requiredWidget<engine::Widget>("panel_rich_tip");
    lingqu1_ = requiredWidget<engine::Button>("btn_lingqu_1");
    // The index is read at click time, so this one listener serves whichever gift is shown. It is
    // 0 until updateWinData has first chosen a gift, and a click before then sends nothing.
    lingqu1_->addClickEventListenerEx([this](engine::Widget*) {
        if (upStepGetIndex_ != 0) model_->requestGetUpStepAward(upStepGetIndex_);
    });

    placeSlots(consumeSlots_, *requiredWidget<engine::Widget>("image_award_2"), 4, "_0");
    const auto item = model_->getConsumeItemId();
    requiredWidget<engine::Text>("text_xiaohao_item")
        ->setString(item ? ItemConfig::getItemNameByItemId(*item).value_or("") : "");
    xiaohao_ = requiredWidget<engine::Text>("text_xiaohao");
    lingqu2_ = requiredWidget<engine::Button>("btn_lingqu_2");
    lingqu2_->addClickEventListenerEx([this](engine::Widget*) {
        if (consumeGetIndex_ != 0) model_->requestGetConsumeAward(consumeGetIndex_);
    });

    // The award lists are requested only while the model holds none, but the activity state is
    // requested at every opening.
    if (!model_->getGiftAwardItemData()) model_->requestAllAward();
    model_->requestWinData();

    time_ = requiredWidget<engine::Text>("text_time");
    activityTimer_ = Timer::create();
    // Without a record the timer is never started and text_time keeps its layout text. The
    // callback writes through this, so the timer must be stopped before the window goes away.
    if (const auto* record = yunyingtimemodel::instance().getYunyingById(actId_)) {
        Utils::showActivityTime(*activityTimer_, record->endOrZero(),
                                [this](const std::string& text) { time_->setString(text); });
    }
}

ChildTeHuiBaseWin::~ChildTeHuiBaseWin() {
    // The timer is null here if destroy() ran first; otherwise this stop keeps its callback from
    // reaching a dead window.
    if (activityTimer_) activityTimer_->stop();
}

void ChildTeHuiBaseWin::destroy() {
    if (activityTimer_) activityTimer_->stop();
    activityTimer_.reset();
    GUIWindow::destroy();
}

void ChildTeHuiBaseWin::setClaimButton(engine::Button& button, int flag) {
    setOn(button, flag == 1);
    // A flag other than 1 or 2 gets the same caption and disabled state as 0.
    button.setTitleText(flag == 1 ? "立即领取" : flag == 2 ? "已领取" : "领取奖励");
    button.setNoticeVisibleState(flag == 1);
}

GradeOfferModel::GiftFlag ChildTeHuiBaseWin::chooseUpStep(const GradeOfferModel::ActData& d,
                                                          const std::vector<int>& needLv) {
    // With needLv {10, 20, 30} and an opening grade of 10, gift 1 is passed over even if
    // unclaimed, because 10 is not above 10, and gift 2 is chosen if its flag is 0 or 1. With an
    // opening grade of 30 nothing matches, and shown is left on the last entry. Gifts are taken in
    // the order of the data, without sorting.
    GradeOfferModel::GiftFlag shown{1, 0};
    for (const auto& g : d.upStepGiftData) {
        shown = g;
        // A gift the table lacks has no grade above the opening one.
        const bool known = g.index >= 1 && static_cast<std::size_t>(g.index) <= needLv.size();
        if (known && needLv[static_cast<std::size_t>(g.index - 1)] > d.openUpStepGrade && (g.flag == 0 || g.flag == 1)) {
            break;
        }
    }
    return shown;
}

GradeOfferModel::GiftFlag ChildTeHuiBaseWin::chooseConsume(const GradeOfferModel::ActData& d) {
    GradeOfferModel::GiftFlag shown{1, 0};
    // Flags 2, 1, 0 choose the second gift, and 2, 2, 2 the third.
    for (const auto& g : d.consumeGiftData) {
        shown = g;
        if (g.flag == 0 || g.flag == 1) break;
    }
    return shown;
}

void ChildTeHuiBaseWin::fillSlots(std::array<std::shared_ptr<BagSlot>, 4>& slots,
                                  const std::vector<AwardRecord>* awards, std::size_t count) {
    // Stops at the first null slot. Slots beyond the awards are hidden, so a gift with two awards
    // shown after one with four leaves no old items in slots three and four. Null awards hide them
    // all.
    for (std::size_t k = 0; k < count && slots[k]; ++k) {
        const bool has = awards && k < awards->size();
        slots[k]->setVisible(has);
        if (has) slots[k]->setAwardData((*awards)[k]);
    }
}

void ChildTeHuiBaseWin::updateWinData() {
    const auto& lists = model_->getGiftAwardItemData();
    const auto& state = model_->getActData();
    // The two replies may come in either order; until both are in, nothing on the window changes.
    if (!lists || !state) return;

    fillSlots(giftSlots_, &lists->buyGiftItemData, 2);
    shengyu_->setString(fmt::format("剩余数量：{}", state->giftCount));
    if (state->giftCount <= 0) setOn(*buy_, false);

    const auto up = chooseUpStep(*state, model_->getStageGiftConf());
    setClaimButton(*lingqu1_, up.flag);
    // Must be set before flushCurGrade and itemsAt, which both work from this index.
    upStepGetIndex_ = up.index;
    flushCurGrade();
    fillSlots(upStepSlots_, itemsAt(lists->upStepGiftItemData, upStepGetIndex_), 4);

    const auto used = chooseConsume(*state);
    const auto& mins = model_->getConsumeItemGiftConf();
    // The thresholds also count from index 1. With thresholds {50, 100}, index 1 and 35 consumed,
    // the text is "(35/50)"; an index outside the table shows 0 as the threshold.
    const bool known = used.index >= 1 && static_cast<std::size_t>(used.index) <= mins.size();
    xiaohao_->setString(fmt::format("({}/{})", state->consumeItemCount,
                                    known ? mins[static_cast<std::size_t>(used.index - 1)] : 0));
    consumeGetIndex_ = used.index;
    setClaimButton(*lingqu2_, used.flag);
    fillSlots(consumeSlots_, itemsAt(lists->consumeGiftItemData, consumeGetIndex_), 4);
}

void ChildTeHuiBaseWin::flushCurGrade() {
    // Counted before the early return, so a call with no gift chosen also raises the counter,
    // though it only clears the line.
    ++gradeRedraws_;
    richTip_->removeAllChildren();
    progress_.clear();
    if (upStepGetIndex_ == 0) return;
    const auto& line = model_->line();
    const auto& needLv = model_->getStageGiftConf();
    // The index equals the table size for the last gift, which gets a fixed "highest grade" text
    // instead of current and needed grades.
    if (static_cast<std::size_t>(upStepGetIndex_) == needLv.size()) {
        progress_ = fmt::format("{{c=32373b}}最高{}可领取", line.unit);
    } else {
        const bool known = upStepGetIndex_ >= 1 && static_cast<std::size_t>(upStepGetIndex_) <= needLv.size();
        // The threshold passes through getShowGrade for display, whereas chooseUpStep compares the
        // raw value.
        const int need = known ? model_->getShowGrade(needLv[static_cast<std::size_t>(upStepGetIndex_ - 1)]) : 0;
        // Doubled braces are fmt's escape for a literal brace, so "{{c=2669a8}}" reaches the rich
        // text as the colour mark "{c=2669a8}".
        progress_ = fmt::format("{{c=32373b}}{}到{{c=2669a8}} {} {{c=32373b}} / {{c=2669a8}} {} {{c=32373b}} {}",
                                model_->getName(), model_->getCurGrade(), need, line.unit);
    }
    auto rich = GUIRichText::create(progress_, richTip_->getContentSize().width, 20, {0x32, 0x37, 0x3b});
    rich->view()->setAnchorPoint({0, 0});
    richTip_->addChild(rich->view());
}
