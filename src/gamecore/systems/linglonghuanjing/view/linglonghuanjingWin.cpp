/*
 * Shows the illusion board, plays a draw as a marker walking over the cells and then claims the
 * result. active requests the state, and updateWinData stores it and builds the reward cells on
 * its first call. A draw button only sends a request; the reply comes in through PlayLotteryAnim,
 * which starts the walk. step moves the marker until resultPos_ is empty, then endDraw unlocks the
 * buttons and claims. While resultPos_ holds landings the draw is unclaimed, and unActive, which
 * destroy also calls, relies on that to claim early.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/linglonghuanjing/view/linglonghuanjingWin.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/rule/model/rulemodel.h"

namespace {

linglonghuanjingModel& model() { return linglonghuanjingModel::instance(); }

// Enabled state, brightness, touch and greying change together, so a button that looks grey cannot
// be tapped.
void setBright(engine::Widget& w, bool on) {
    w.setEnabled(on);
    w.setBright(on);
    w.setTouchEnabled(on);
    engineUIHelper::setIsGray(!on, &w);
}

double now() { return GameModel::instance().getServerTimeStamp(); }

}  // namespace

linglonghuanjingWin::linglonghuanjingWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                         engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      timer_lottery_(Timer::create()),
      freeBtnTimer_(Timer::create()),
      leftTimeTimer_(Timer::create()) {
    // Only the first three panels are pages of cells. The fourth is never switched by
    // currentPiontDoShow and carries the landing effect.
    for (int i = 0; i < 4; ++i) pages_[static_cast<std::size_t>(i)] = requiredWidget<engine::Widget>(fmt::format("showItemPanel_{}", i + 1));
    itemModel_ = requiredWidget<engine::Widget>("itemModel");
    currentPoint_ = requiredWidget<engine::Widget>("currentPoint");
    freeBtn_ = requiredWidget<engine::Widget>("freeBtn");
    oneBtn_ = requiredWidget<engine::Widget>("oneBtn");
    tenBtn_ = requiredWidget<engine::Widget>("tenBtn");
    layoutFreeTime_ = requiredWidget<engine::Widget>("layout_free_time");
    jifenText_ = requiredWidget<engine::Text>("jifenText");
    barNum_ = requiredWidget<engine::Text>("currentBarShowNum");
    freeRemain_ = requiredWidget<engine::Text>("text_free_remain_time");
    timeText_ = requiredWidget<engine::Text>("text_time");
    bar_ = requiredWidget<engine::LoadingBar>("progerssBar");
    auto_ = requiredWidget<engine::CheckBox>("CheckBox_auto");

    // Both costs are read once, when the window is built; the button handlers look them up again
    // at each tap.
    requiredWidget<engine::Text>("oneNeedText")->setString(std::to_string(linglonghuanjingModel::getOnePlayNeed()));
    requiredWidget<engine::Text>("tenNeedText")->setString(std::to_string(linglonghuanjingModel::getTenPlayNeed()));
    // The item is only a template; initShowRewards clones it and makes the clones visible.
    itemModel_->setVisible(false);
    bar_->setPercent(0);
    // Without a stored choice the check box keeps the state the layout gives it.
    if (auto chosen = model().selcetAudo()) auto_->setSelected(*chosen);

    requiredWidget<engine::Widget>("closeBtn")->addClickEventListenerEx([this](engine::Widget*) {
        // The choice is read from the check box, so it has to be stored before the window is
        // hidden.
        storeChoice();
        UIManager::instance().hide_window(winnames::linglonghuanjingWin);
    });
    requiredWidget<engine::Widget>("duobaoBtn1")->addClickEventListenerEx([this](engine::Widget*) {
        storeChoice();
        UIManager::instance().hide_window(winnames::linglonghuanjingWin);
        UIManager::instance().showWindow(winnames::tiangeduobaoWin);
    });
    // The second argument names the kind of draw: 1 free, 2 single, 3 ten. The free one needs no
    // money check.
    freeBtn_->addClickEventListenerEx(
        [](engine::Widget*) { model().askToPlayGame(linglonghuanjingModel::kBoard, 1); });
    oneBtn_->addClickEventListenerEx([](engine::Widget*) {
        auto hero = EntityManager::instance().get_player_avatar();
        // Without a player avatar, or when the purse check for money type 3 fails, no request goes
        // out.
        if (hero && hero->purse().checkMoneyEnough(3, linglonghuanjingModel::getOnePlayNeed())) {
            model().askToPlayGame(linglonghuanjingModel::kBoard, 2);
        }
    });
    tenBtn_->addClickEventListenerEx([](engine::Widget*) {
        auto hero = EntityManager::instance().get_player_avatar();
        if (hero && hero->purse().checkMoneyEnough(3, linglonghuanjingModel::getTenPlayNeed())) {
            model().askToPlayGame(linglonghuanjingModel::kBoard, 3);
        }
    });
    requiredWidget<engine::Widget>("detailBtn")->addClickEventListenerEx(
        [](engine::Widget*) { rulemodel::instance().showRuleWin(kRuleId); });

    linglonghuanjingModel::showActivityTime(*leftTimeTimer_, *timeText_);
    // Until data arrives the first page is shown without a marker.
    currentPiontDoShow(0);
}

// The last cell of a page still belongs to it: cell kPageCells is on page 1, the next one on page
// 2. Everything above twice that is page 3, so the result always fits the page panels.
int linglonghuanjingWin::pageOf(int cell) {
    if (cell <= kPageCells) return 1;
    if (cell <= 2 * kPageCells) return 2;
    return 3;
}

bool linglonghuanjingWin::walking() const { return !timer_lottery_->isIdle(); }

// Cells count from 1 up to kCells. Outside that range, or when the layout lacks the node, the
// result is null and callers have to handle it.
std::shared_ptr<engine::Widget> linglonghuanjingWin::anchor(int cell) const {
    if (cell < 1 || cell > kCells) return nullptr;
    return seekWidgetByName<engine::Widget>(fmt::format("node_{}", cell));
}

void linglonghuanjingWin::storeChoice() { model().setSelcetAudo(auto_->isSelected()); }

void linglonghuanjingWin::active() { model().askToWinData(linglonghuanjingModel::kBoard); }

void linglonghuanjingWin::unActive() {
    // Nothing waiting means nothing to claim. As the landings are cleared below, a second call,
    // such as the one from destroy after a hide, sends no second claim.
    if (resultPos_.empty()) return;
    // The walk would claim again when it ends: it stops with the claim.
    timer_lottery_->stop();
    resultPos_.clear();
    model().askToGetRewards(linglonghuanjingModel::kBoard);
}

void linglonghuanjingWin::destroy() {
    // Closing is hiding for good: waiting landings are claimed first.
    unActive();
    // The timer callbacks write to this window's widgets, so all three stop before the base class
    // releases them.
    freeBtnTimer_->stop();
    leftTimeTimer_->stop();
    timer_lottery_->stop();
    slots_.clear();
    GUIWindow::destroy();
}

void linglonghuanjingWin::updateWinData(int currentPos, int isFree, double freeTime, int jifen, int duobaoNum,
                                        const LinglongRewards& rewards) {
    currentPos_ = currentPos;
    isFree_ = isFree;
    // The remaining seconds become a point in server time: 60 seconds at time 940 gives 1000. A
    // countdown started later can then subtract the time already gone.
    freeAt_ = now() + freeTime;
    jifen_ = jifen;
    duobaoNum_ = duobaoNum;
    hasView_ = true;
    // The cells are built once; later replies refresh only the numbers, the button and the marker,
    // so clones do not pile up.
    if (!haveCreated_) initShowRewards(rewards);
    jifenText_->setString(fmt::format("当前积分:{}", jifen));
    // The bar stops at full while the text shows the real number: 130 points give a full bar and
    // "130/100".
    bar_->setPercent(static_cast<float>(std::clamp(jifen, 0, 100)));
    barNum_->setString(fmt::format("{}/100", jifen));
    updateFreeBtnState();
    currentPiontDoShow(currentPos);
}

// The place in the list decides the cell: entry 0 goes to node_1, entry 1 to node_2. An entry
// without an anchor is skipped and the rest go on.
void linglonghuanjingWin::initShowRewards(const LinglongRewards& rewards) {
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const int cell = static_cast<int>(i) + 1;
        auto at = anchor(cell);
        if (!at) continue;
        auto clone = std::dynamic_pointer_cast<engine::Widget>(itemModel_->clone());
        if (!clone) continue;
        if (auto panel = clone->getChildByName<engine::Widget>("rewardPanel")) {
            auto slot = BagSlot::create();
            slot->setAnchorPoint(0.5f, 0.5f);
            slot->setScale(0.7f);
            const auto size = panel->getContentSize();
            slot->setPosition(size.width / 2, size.height / 2);
            slot->setAwardData(rewards[i].award);
            slot->addTo(*panel);
            slots_.push_back(std::move(slot));
        }
        clone->setPosition(at->getPosition());
        clone->setVisible(true);
        // The clone becomes a child of its page, so switching pages shows and hides it without
        // further work.
        pages_[static_cast<std::size_t>(pageOf(cell) - 1)]->addChild(clone);
        cells_.push_back(std::move(clone));
    }
    haveCreated_ = true;
}

// Zero or less means no position yet: page 1 with the marker hidden. Otherwise the page that holds
// the cell is turned up and the marker moves to its anchor.
void linglonghuanjingWin::currentPiontDoShow(int p) {
    const int page = p <= 0 ? 1 : pageOf(p);
    for (int i = 1; i <= 3; ++i) pages_[static_cast<std::size_t>(i - 1)]->setVisible(i == page);
    auto at = p > 0 ? anchor(p) : nullptr;
    if (!at) {
        currentPoint_->setVisible(false);
        return;
    }
    currentPoint_->setPosition(at->getPosition());
    currentPoint_->setVisible(true);
}

void linglonghuanjingWin::updateFreeBtnState() {
    if (isFree_ == 1) {
        layoutFreeTime_->setVisible(false);
        setBright(*freeBtn_, true);
        return;
    }
    layoutFreeTime_->setVisible(true);
    setBright(*freeBtn_, false);
    // A running cooldown is left alone; one that has ended may start again.
    if (!freeBtnTimer_->isIdle()) return;
    // The wait is worked out afresh from freeAt_: with 1000 stored and server time 970, it runs
    // for 30 seconds. When it ends, the button unlocks without a new reply.
    Utils::CreateDownCounter(
        *freeBtnTimer_, freeAt_ - now(),
        [this](const std::string& text, double, double) { freeRemain_->setString(text); },
        [this] {
            layoutFreeTime_->setVisible(false);
            setBright(*freeBtn_, true);
        });
}

void linglonghuanjingWin::PlayLotteryAnim(const std::vector<int>& cells) {
    // A walk still running belongs to the previous draw. It stops before its landings are
    // replaced, and the new walk continues from the cell the marker has reached.
    timer_lottery_->stop();
    // A landing outside the board would never be reached.
    resultPos_.clear();
    for (int c : cells) {
        if (c >= 1 && c <= kCells) resultPos_.push_back(c);
    }
    // All three buttons stay locked during the walk so that no second draw starts; endDraw
    // releases them.
    setBright(*freeBtn_, false);
    setBright(*oneBtn_, false);
    setBright(*tenBtn_, false);
    if (resultPos_.empty()) {
        endDraw();
        return;
    }
    // With auto-play the walk is skipped and the marker jumps to the last landing: 5, 12, 20 puts
    // it on 20. The landings are cleared before endDraw claims, so closing the window afterwards
    // does not claim again.
    if (auto_->isSelected()) {
        currentPos_ = resultPos_.back();
        currentPiontDoShow(currentPos_);
        resultPos_.clear();
        endDraw();
        return;
    }
    timer_lottery_->start(kStep, [this](float) { step(); });
}

void linglonghuanjingWin::step() {
    // The marker wraps from kCells to 1, and from the unset position 0 it also starts at 1. It
    // moves before the landing test, so a landing on the cell it already stands on takes a full
    // lap.
    currentPos_ = currentPos_ >= kCells || currentPos_ < 0 ? 1 : currentPos_ + 1;
    currentPiontDoShow(currentPos_);
    // Only the first waiting landing is compared, so landings are reached in the order the reply
    // gave them, one per step at most.
    if (!resultPos_.empty() && currentPos_ == resultPos_.front()) {
        if (auto at = anchor(currentPos_)) {
            const auto p = at->getPosition();
            // Played on the fourth panel, which stays independent of page changes, at the position
            // of the cell's anchor.
            EffectManage::playUIEffect(pages_[3].get(), kLandingEffect, p.x, p.y, 999, {}, true);
            ++landings_;
        }
        resultPos_.erase(resultPos_.begin());
    }
    if (resultPos_.empty()) {
        // Stopped before endDraw, so the walk counts as over when the buttons unlock and the claim
        // is sent.
        timer_lottery_->stop();
        endDraw();
    }
}

void linglonghuanjingWin::endDraw() {
    // Before the first updateWinData there is no valid freeAt_, so the button follows isFree_
    // alone and no countdown starts.
    if (hasView_) {
        updateFreeBtnState();
    } else {
        setBright(*freeBtn_, isFree_ == 1);
    }
    setBright(*oneBtn_, true);
    setBright(*tenBtn_, true);
    // The claim is sent after every finished draw, also when the reply held no landing on the
    // board.
    model().askToGetRewards(linglonghuanjingModel::kBoard);
}
