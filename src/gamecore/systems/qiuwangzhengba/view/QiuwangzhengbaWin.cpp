/*
 * Shows the contest from the model's state and starts the draws. A draw button notes its index and
 * moves a highlight frame over the pool slots, or jumps it once when the animation is skipped, and
 * then the request goes out. The reply reaches the model, which calls ShowReward and the update
 * methods here. The highlight is only for show: the prizes come from the reply, not from the slot
 * where the frame stops. The constructor draws what the model already holds and then asks for
 * fresh data.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/qiuwangzhengba/view/QiuwangzhengbaWin.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/RankCaption.h"
#include "common/utils/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/act_reward_display/view/ActRewardDisplayWin.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "outside/yunyingtimemodel.h"

namespace {

QiuwangzhengbaModel& model() { return QiuwangzhengbaModel::instance(); }

// For callbacks that can fire after this window has gone, such as the model's countdown and the
// reward popup's button. They get null then, and otherwise a shared pointer that keeps the window
// alive through the call.
std::shared_ptr<QiuwangzhengbaWin> openSelf() {
    return std::dynamic_pointer_cast<QiuwangzhengbaWin>(UIManager::instance().find_window(winnames::QiuwangzhengbaWin));
}

// Look and touch change together, so a dimmed draw button cannot be pressed. The tabs call the
// widget's own setBright and stay touchable.
void setBright(engine::Widget& w, bool on) {
    w.setBright(on);
    w.setTouchEnabled(on);
}

// Searches below the given root, so each cloned row finds its own widgets although the names
// repeat. The result can be null and callers test it.
template <typename T>
std::shared_ptr<T> child(const engine::Node* root, std::string_view name) {
    return engineUIHelper::findWidgetByName<T>(root, name);
}

}  // namespace

QiuwangzhengbaWin::QiuwangzhengbaWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                     engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // 1. and 2. Close and the skip choice.
    requiredWidget<engine::Widget>("btn_close")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().closeWindow(winnames::QiuwangzhengbaWin); });
    if (auto skip = seekWidgetByName<engine::CheckBox>("btn_skip")) {
        // The choice lives in the model, so it outlasts this window and is shown again at the next
        // opening, until fini turns it off.
        skip->setSelected(model().isSkipAnimation());
        skip->addEventListener([](engine::CheckBox*, engine::CheckBox::EventType t) {
            model().setSkipAnimation(t == engine::CheckBox::EventType::Selected);
        });
    }
    // 3. The widgets and the prices.
    btnFree_ = requiredWidget<engine::Button>("btn_free");
    btnTen_ = requiredWidget<engine::Button>("btn_ten");
    btnFifty_ = requiredWidget<engine::Button>("btn_fifty");
    tab1_ = requiredWidget<engine::Button>("tabBtn1");
    tab2_ = requiredWidget<engine::Button>("tabBtn2");
    poolPanel_ = requiredWidget<engine::Widget>("currentRewardPool");
    stagePanel_ = requiredWidget<engine::Widget>("nextSpecRewardPool");
    layoutFree_ = requiredWidget<engine::Widget>("layout_free_time");
    barPoint_ = requiredWidget<engine::Widget>("currentBarPoint");
    rankModel_ = requiredWidget<engine::Widget>("rankItemModel");
    rewardModel_ = requiredWidget<engine::Widget>("rankRewardModel");
    panel1_ = requiredWidget<engine::Widget>("rankPanel1");
    panel2_ = requiredWidget<engine::Widget>("rankPanel2");
    bar_ = requiredWidget<engine::LoadingBar>("currentBar");
    freeRemain_ = requiredWidget<engine::Text>("text_free_remain_time");
    remain_ = requiredWidget<engine::Text>("text_remain_time");
    firstList_ = requiredWidget<engine::ListView>("firstRankList");
    allList_ = requiredWidget<engine::ListView>("allRankList");
    rewardList_ = requiredWidget<engine::ListView>("rewardList");
    // The order is ten, then fifty, as getConsumeValue returns them. The same two numbers are
    // later checked against the purse and shown in the reward popup.
    std::tie(num_10_, num_50_) = QiuwangzhengbaModel::getConsumeValue();
    requiredWidget<engine::Text>("text_need_gold_1")->setString(std::to_string(num_10_));
    requiredWidget<engine::Text>("text_need_gold_2")->setString(std::to_string(num_50_));
    // 4. The event countdown.
    leftTimer_ = &createTimer();
    if (const auto* record = yunyingtimemodel::instance().getYunyingById(QiuwangzhengbaModel::activityId)) {
        // The callback holds the label weakly, so it does not keep the text alive and does nothing
        // once the label is gone.
        std::weak_ptr<engine::Text> label = remain_;
        Utils::showActivityTime(*leftTimer_, record->endOrZero(), [label](const std::string& t) {
            if (auto l = label.lock()) l->setString(t);
        });
    }
    // 5. The templates and the tabs.
    rankModel_->setVisible(false);
    rewardModel_->setVisible(false);
    tab1_->addClickEventListenerEx([this](engine::Widget*) { onClickTabBtn1(); });
    tab2_->addClickEventListenerEx([this](engine::Widget*) { onClickTabBtn2(); });
    // 6. The panel, the first tab, the frame, the lists.
    initPanel();
    onClickTabBtn1();
    SetSelectItem(1);
    updateRewardsList();
    updateScoreAndFreeBtn();
    updateFirstRankList();
    updateAllRankList();
    // 7. The standing and the full list.
    model().RequestWinInfo();
    model().RequestAllRankInfo();
}

void QiuwangzhengbaWin::initPanel() {
    for (int i = 1; i <= kPoolSlots; ++i) {
        auto slot = BagSlot::create();
        slot->setAnchorPoint(0.5f, 0.5f);
        if (i == 1) {
            slot->setScale(1.4f);
            slot->setPosition(70, 70);
        } else {
            slot->setScale(0.65f);
            const int k = i - 2;
            // The small slots stand five to a row, 58 apart, with the rows 60 apart. For i = 8, k
            // is 6, which means column 1 of the second row: x = 218, y = 40.
            slot->setPosition(160.0f + 58.0f * static_cast<float>(k % 5), 100.0f - 60.0f * static_cast<float>(k / 5));
        }
        slot->setClickToOpenTips();
        slot->addTo(*poolPanel_, 1);
        // Slots are numbered from 1 and the array from 0. The move comes last because the local
        // pointer is empty after it.
        pool_[static_cast<std::size_t>(i - 1)] = std::move(slot);
    }
    for (int i = 1; i <= kStageSlots; ++i) {
        auto slot = BagSlot::create();
        slot->setAnchorPoint(0.5f, 0.5f);
        slot->setScale(0.8f);
        // The stage slots form one row 70 apart, at x = 38, 108, 178 and so on.
        slot->setPosition(38.0f + 70.0f * static_cast<float>(i - 1), 40);
        slot->setClickToOpenTips();
        slot->addTo(*stagePanel_);
        stage_[static_cast<std::size_t>(i - 1)] = std::move(slot);
    }
    btnFree_->addClickEventListenerEx([this](engine::Widget*) {
        // The free draw has no purse check; applyFree keeps its button untouchable while free time
        // is left.
        cur_btn_index_ = 0;
        PlayLotteryAnim(1);
    });
    // Pack 1 belongs to the ten draw and pack 2 to the fifty draw; index 0 is the free one.
    btnTen_->setTitleText(ActRewardDisplayWin::buyCaption(QiuwangzhengbaModel::GetConsumeItem(1)));
    btnFifty_->setTitleText(ActRewardDisplayWin::buyCaption(QiuwangzhengbaModel::GetConsumeItem(2)));
    btnTen_->addClickEventListenerEx([this](engine::Widget*) { OnClickBtnGetTen(); });
    btnFifty_->addClickEventListenerEx([this](engine::Widget*) { OnClickBtnGetFifty(); });
}

// ---- draws ----

void QiuwangzhengbaWin::OnClickBtnGetTen() {
    auto hero = EntityManager::instance().get_player_avatar();
    // With no player or too little money, nothing is sent and the remembered button stays. The
    // reward popup's button enters here too, so the check covers both ways in.
    if (!hero || !hero->purse().checkMoneyEnough(3, num_10_)) return;
    // Set before the request goes out, because ShowReward uses it when the reply comes to pick the
    // pack and the next offer.
    cur_btn_index_ = 1;
    PlayLotteryAnim(2);
}

void QiuwangzhengbaWin::OnClickBtnGetFifty() {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero || !hero->purse().checkMoneyEnough(3, num_50_)) return;
    cur_btn_index_ = 2;
    PlayLotteryAnim(3);
}

void QiuwangzhengbaWin::PlayLotteryAnim(int kind) {
    if (model().isSkipAnimation()) {
        // No animation: the frame jumps to one random slot and the request goes out at once. The
        // buttons are not dimmed on this path.
        SetSelectItem(DrawRoulette::draw(1, kPoolSlots));
        model().RequestBuy(kind);
        return;
    }
    // The reward popup can start a draw as well, so a run still going is ended before a new one
    // begins.
    roulette_.stop();
    // All three are locked during the run, so no second draw can start from these buttons before
    // the first request is sent.
    setBright(*btnFree_, false);
    setBright(*btnTen_, false);
    setBright(*btnFifty_, false);
    DrawRoulette::Rule rule;
    rule.tick = 0.2f;
    rule.timeLimit = 3.0f;
    // The positions match the range SetSelectItem accepts; a position outside it would hide the
    // frame.
    rule.low = 1;
    rule.high = kPoolSlots;
    // Both callbacks use this directly, which is why destroy has to stop the roulette.
    roulette_.start(rule, [this](int position) { SetSelectItem(position); },
                    [this, kind] {
                        // When the run ends on the large first slot, one more position is drawn.
                        // That draw includes slot 1 again, so the slot becomes rarer but stays
                        // possible.
                        if (selected_ == 1) SetSelectItem(DrawRoulette::draw(1, kPoolSlots));
                        model().RequestBuy(kind);
                        // The free button is left out here: whether it lights up depends on the
                        // free time left, which applyFree decides.
                        setBright(*btnTen_, true);
                        setBright(*btnFifty_, true);
                    });
}

void QiuwangzhengbaWin::SetSelectItem(int index) {
    // An index outside the slots means no selection: the frame is hidden but kept for the next
    // use.
    if (index < 1 || index > kPoolSlots) {
        if (frame_) frame_->setVisible(false);
        selected_.reset();
        return;
    }
    const auto& slot = poolSlot(index);
    const auto at = slot->view->getPosition();
    // Made where it first stands: the effect takes its place again once loaded.
    if (!frame_) frame_ = EffectManage::playUIEffectForEver(poolPanel_.get(), kFrameEffect, at.x, at.y, -1, {}, true);
    if (frame_) {
        // The same scales as the slots got in initPanel, 1.4 for the first and 0.65 for the
        // others. Change them together or the frame no longer fits.
        frame_->setScale(index == 1 ? 1.4f : 0.65f);
        frame_->setPosition(at.x, at.y);
        frame_->setVisible(true);
    }
    selected_ = index;
}

void QiuwangzhengbaWin::ShowReward() {
    // Without a remembered button, as when this window was opened after the draw was sent, the
    // result is treated as a ten draw.
    const int index = cur_btn_index_.value_or(1);
    auto win = ActRewardDisplayWin::open();
    const auto pack = QiuwangzhengbaModel::GetConsumeItem(index);
    if (!win || !pack) return;
    const auto ten = QiuwangzhengbaModel::GetConsumeItem(1);
    // After a free draw the popup offers the ten draw, with its count and price, since a free one
    // cannot be bought. After a fifty draw it offers fifty again.
    const long long count = index <= 1 ? (ten ? ten->count : 0) : pack->count;
    win->SetData(*pack, model().GetRewardsResult().value_or(std::vector<AwardRecord>{}), 3,
                 index <= 1 ? num_10_ : num_50_, fmt::format("再买{}个", count), "", [index] {
                     // The popup can outlast this window, so the button captures only the index
                     // and looks the window up when pressed.
                     if (auto self = openSelf()) {
                         if (index <= 1) {
                             self->OnClickBtnGetTen();
                         } else {
                             self->OnClickBtnGetFifty();
                         }
                     }
                     // Runs in each case, even when the purse check refused the new draw or this
                     // window is gone.
                     ActRewardDisplayWin::hideIfOpen();
                 });
}

// ---- score, bar and the free button ----

std::string QiuwangzhengbaWin::rankText(int rank) {
    // Only ranks 1 to 10 are shown as numbers. 0, the value of a cleared standing, gets the same
    // unranked text as 11 and above.
    if (rank >= 1 && rank <= 10) return fmt::format("我的排名:{}", rank);
    return "我的排名:未上榜";
}

// With stages at 100 and 300 and a score of 150, the span is 200, the bar stands at 50 / 200 = 25
// percent and the text names the 150 still missing.
QiuwangzhengbaWin::Bar QiuwangzhengbaWin::barFor(int score, const QiuwangzhengbaModel::PoolResult& pool) {
    if (!pool.reached) {
        // Below the first stage: nothing filled, the distance to the first stage.
        return {0, fmt::format("距离下次奖励:{}米", std::max(pool.firstValue - score, 0))};
    }
    // Has to be tested before the span is computed: -1 marks the last stage and is not a distance.
    if (pool.nextValue == -1) return {100, "距离下次奖励:距离已"};
    const int span = pool.nextValue - pool.currentValue;
    float percent = 0;
    // Two stages of equal value would give a span of 0, so the division is skipped and the bar
    // stays at 0. Rounding down turns 199 of 200 into 99, not 100.
    if (span > 0) percent = std::floor(static_cast<float>(score - pool.currentValue) / static_cast<float>(span) * 100);
    return {std::clamp(percent, 0.0f, 100.0f), fmt::format("距离下次奖励:{}米", pool.nextValue - score)};
}

// Runs once per score update and again on each tick of the countdown. At 0 the time panel
// disappears and the free button lights up.
void QiuwangzhengbaWin::applyFree(int left) {
    freeRemain_->setString(Utils::second_to_24time_str2(left));
    layoutFree_->setVisible(left > 0);
    setBright(*btnFree_, left <= 0);
}

void QiuwangzhengbaWin::updateScoreAndFreeBtn() {
    requiredWidget<engine::Text>("myRankText")->setString(rankText(model().myRankIndex()));
    // The score is unsigned but the stage values are int. A score of 3000000000 is cut to
    // 2147483647 instead of turning negative and falling below the first stage.
    const int score = static_cast<int>(std::min<unsigned>(model().myScore(), 0x7fffffff));
    requiredWidget<engine::Text>("currentPointText")->setString(fmt::format("当前滑雪距离:{}", score));
    const auto pool = model().GetCurrentPoolRewards(score);
    const auto bar = barFor(score, pool);
    bar_->setPercent(bar.percent);
    // Moves the marker to the end of the filled part: 25 percent puts it at a quarter of
    // kBarLength.
    barPoint_->setPositionX(kBarLength * bar.percent / 100);
    requiredWidget<engine::Text>("needPointText")->setString(bar.needText);
    for (int i = 1; i <= kPoolSlots; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        if (k < pool.pool.size()) {
            pool_[k]->setAwardData(pool.pool[k]);
        } else {
            // A new stage may have fewer prizes than the one before, so unused slots are emptied
            // or they would go on showing old prizes. Prizes beyond kPoolSlots are not shown.
            pool_[k]->setEmpty();
        }
    }
    for (int i = 1; i <= kStageSlots; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        const bool has = k < pool.nextReward.size();
        if (has) {
            stage_[k]->setAwardData(pool.nextReward[k]);
        } else {
            stage_[k]->setEmpty();
        }
        // Unlike the pool slots, a stage slot without a reward is hidden entirely, as all of them
        // are at the last stage.
        stage_[k]->view->setVisible(has);
    }
    // Applied at once, because the countdown's first tick comes only a second later. Each update
    // restarts that countdown from the model's latest value.
    applyFree(model().leftFreeTime());
    model().CreateDownCounter(model().leftFreeTime(), [](int left, float) {
        // The timer belongs to the model and goes on after the window closes, so the window is
        // looked up on each tick.
        if (auto self = openSelf()) self->applyFree(left);
    });
}

// ---- ranks ----

engine::WidgetPtr QiuwangzhengbaWin::createRankItem(const QiuwangzhengbaModel::RankEntry& e, int position) {
    auto row = rankModel_->clone();
    row->setVisible(true);
    if (auto head = child<engine::ImageView>(row.get(), "headImg")) {
        // Head id and sex together name the picture: head 2 with sex 1 loads icon_head_2_1.png.
        head->loadTexture(fmt::format("icon/head/icon_head_{}_{}.png", e.headId, e.sex));
    }
    auto rankImg = child<engine::ImageView>(row.get(), "rankImg");
    auto rankText = child<engine::Text>(row.get(), "rankIndexText");
    // The first three places show a medal picture and the rest a number. Both branches set both
    // widgets, so the result does not depend on how the template was left.
    if (position <= 3) {
        if (rankImg) {
            rankImg->loadTexture(fmt::format("ui/common_/rank_{}.png", position));
            rankImg->setVisible(true);
        }
        if (rankText) rankText->setVisible(false);
    } else {
        if (rankText) {
            rankText->setString(std::to_string(position));
            rankText->setVisible(true);
        }
        if (rankImg) rankImg->setVisible(false);
    }
    if (auto name = child<engine::Text>(row.get(), "nameText")) name->setString(e.name);
    return row;
}

void QiuwangzhengbaWin::rebuildRanks(engine::ListView& list, const std::vector<QiuwangzhengbaModel::RankEntry>& entries) {
    list.removeAllItems();
    // The place is the index plus one, so the order of the server's list decides it; the entry's
    // score is not looked at.
    for (std::size_t i = 0; i < entries.size(); ++i) list.pushBackCustomItem(createRankItem(entries[i], static_cast<int>(i) + 1));
}

void QiuwangzhengbaWin::updateFirstRankList() { rebuildRanks(*firstList_, model().firstRankList()); }

void QiuwangzhengbaWin::updateAllRankList() { rebuildRanks(*allList_, model().allRankList()); }

std::string QiuwangzhengbaWin::bandText(int min, int max) { return RankCaption::inclusive(min, max, "奖励"); }

engine::WidgetPtr QiuwangzhengbaWin::createRewardItem(const QiuwangzhengbaModel::RankBand& band) {
    auto row = rewardModel_->clone();
    row->setVisible(true);
    if (auto caption = child<engine::Text>(row.get(), "indexText")) caption->setString(bandText(band.min, band.max));
    if (auto panel = child<engine::Widget>(row.get(), "reawardItemPanel")) {
        // The first slot stands at x = 24 and each further one 48 to the right, so the third is at
        // 120.
        float x = 24;
        for (const auto& a : band.award) {
            auto slot = BagSlot::create();
            slot->setAnchorPoint(0.5f, 0.5f);
            slot->setScale(0.5f);
            slot->setAwardData(a);
            slot->setClickToOpenTips();
            slot->setPosition(x, panel->getContentSize().height / 2);
            slot->addTo(*panel);
            // The window keeps the slot itself in rowSlots_ until the rewards are rebuilt or the
            // window is destroyed.
            rowSlots_.push_back(std::move(slot));
            x += 48;
        }
    }
    return row;
}

void QiuwangzhengbaWin::updateRewardsList() {
    // The rows go first, then the slots that stood in them. Without the clear, rowSlots_ would
    // grow with each rebuild.
    rewardList_->removeAllItems();
    rowSlots_.clear();
    for (const auto& band : QiuwangzhengbaModel::getRankRewardListInfo()) rewardList_->pushBackCustomItem(createRewardItem(band));
}

void QiuwangzhengbaWin::onClickTabBtn1() {
    // The dimmed tab is the chosen one. It still takes clicks, and a second click only sets the
    // same state again.
    tab1_->setBright(false);
    tab2_->setBright(true);
    panel1_->setVisible(true);
    panel2_->setVisible(false);
}

void QiuwangzhengbaWin::onClickTabBtn2() {
    tab1_->setBright(true);
    tab2_->setBright(false);
    panel1_->setVisible(false);
    panel2_->setVisible(true);
}

void QiuwangzhengbaWin::destroy() {
    // The timer and the roulette stop first, because their callbacks touch widgets and members
    // released below. The base class comes last, once nothing here can still run against the
    // window. The free countdown is the model's and is not stopped here.
    leftTimer_->stop();
    roulette_.stop();
    frame_.reset();
    rowSlots_.clear();
    GUIWindow::destroy();
}
