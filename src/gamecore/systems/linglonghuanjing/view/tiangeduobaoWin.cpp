/*
 * Builds the hunt window's slots and prize row, redraws them from server data, and plays a shuffle
 * that ends in a claim. The first active() builds the widgets, and each active() asks for fresh
 * data, which comes back through updateWinData. A confirmed hunt goes out through sendHunt;
 * PlayLotteryAnim then records the won position in resultPos_ and starts the roulette, and
 * endShuffle marks the won slot and claims. A non-empty resultPos_ means a win is still unclaimed,
 * so unActive uses it to decide whether to claim early. Slot numbers passed to SetSelectItem start
 * at 1, while itemTable_ and showRewards_ are indexed from 0.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/linglonghuanjing/view/tiangeduobaoWin.h"

#include <utility>

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/common/model/PopupModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "gamecore/systems/notice/CenterNotice.h"

namespace {

// The width of the hunt's questions: the question box's whole text area,
// in which each stands on one line (a narrower box broke them in the middle
// of a word, "…元宝刷" over "新并…").
constexpr float kQuestionWidth = 460.0f;

linglonghuanjingModel& model() { return linglonghuanjingModel::instance(); }

// Switches enabled, bright, touch and gray together, so a button that looks off also takes no
// touches. The gray flag is the inverse of the others.
void setBright(engine::Widget& w, bool on) {
    w.setEnabled(on);
    w.setBright(on);
    w.setTouchEnabled(on);
    engineUIHelper::setIsGray(!on, &w);
}

// The anchor is the slot's centre, which is why callers place it at half the panel's width and
// height.
std::shared_ptr<BagSlot> slotOf(const AwardRecord& award, float scale) {
    auto slot = BagSlot::create();
    slot->setAnchorPoint(0.5f, 0.5f);
    slot->setScale(scale);
    slot->setAwardData(award);
    return slot;
}

}  // namespace

tiangeduobaoWin::tiangeduobaoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      leftTimeTimer_(Timer::create()) {
    // The widgets are looked up once here and used unchecked by the other methods, unlike the
    // optional children of each slot, which are tested before use.
    itemLayer_ = requiredWidget<engine::Widget>("itemLayer");
    itemModel_ = requiredWidget<engine::Widget>("itemModel");
    specPanel_ = requiredWidget<engine::Widget>("specRewardPanel");
    flushBtn_ = requiredWidget<engine::Button>("flushBtn");
    duobaoBtn_ = requiredWidget<engine::Button>("duobaoBtn");
    jifenText_ = requiredWidget<engine::Text>("jifenText");
    needYuanbao_ = requiredWidget<engine::Text>("needYuanbaoText");
    needJifen_ = requiredWidget<engine::Text>("needJifenText");
    timeText_ = requiredWidget<engine::Text>("text_time");
    itemModel_->setVisible(false);
    requiredWidget<engine::Widget>("closeBtn")->addClickEventListenerEx([](engine::Widget*) {
        UIManager::instance().hide_window(winnames::tiangeduobaoWin);
        UIManager::instance().showWindow(winnames::linglonghuanjingWin);
    });
    flushBtn_->addClickEventListenerEx([this](engine::Widget*) { onFlush(); });
    duobaoBtn_->addClickEventListenerEx([this](engine::Widget*) { onHunt(); });
    // The countdown runs on this window's own timer, so destroy() has to stop it.
    linglonghuanjingModel::showActivityTime(*leftTimeTimer_, *timeText_);
}

// The slots are cloned on the first showing only; a second build would add another set to the same
// layer. The data request goes out on every showing, after the slots that its answer fills exist.
void tiangeduobaoWin::active() {
    if (!built_) {
        initShowRewards();
        initSpecShowRewards();
        built_ = true;
    }
    model().askToWinData(linglonghuanjingModel::kHunt);
}

// Claims a win whose shuffle has not finished. With no win pending it does nothing, so the call
// from destroy() after a hide does not claim twice.
void tiangeduobaoWin::unActive() {
    if (resultPos_.empty()) return;
    // The shuffle would claim again when it ends: it stops with the claim.
    roulette_.stop();
    resultPos_.clear();
    model().askToGetRewards(linglonghuanjingModel::kHunt);
}

// The pending claim comes first, while resultPos_ still tells whether one is due. The base class
// is torn down last, after the timers, highlight and slots are released.
void tiangeduobaoWin::destroy() {
    unActive();
    roulette_.stop();
    leftTimeTimer_->stop();
    if (highlight_) highlight_->remove();
    highlight_.reset();
    itemTable_.clear();
    showcaseSlots_.clear();
    GUIWindow::destroy();
}

// Clones the template once per configured slot and puts copy i at the layout node "node_i",
// counting from 1. Only the empty frames are made here; showSlots fills in the awards when data
// arrives.
void tiangeduobaoWin::initShowRewards() {
    const int n = linglonghuanjingModel::getTiangeduobaoShowRewardsNum();
    for (int i = 1; i <= n; ++i) {
        Slot s;
        s.node = std::dynamic_pointer_cast<engine::Widget>(itemModel_->clone());
        if (!s.node) continue;
        s.selectBg = s.node->getChildByName<engine::Widget>("itemSelectBg");
        s.haveGet = s.node->getChildByName<engine::Widget>("haveGetImg");
        s.rewardPanel = s.node->getChildByName<engine::Widget>("rewardPanel");
        if (s.selectBg) s.selectBg->setVisible(false);
        if (s.haveGet) s.haveGet->setVisible(false);
        auto at = seekWidgetByName<engine::Widget>(fmt::format("node_{}", i));
        s.anchored = at != nullptr;
        // A slot without its anchor stays hidden and is never selected.
        s.node->setVisible(s.anchored);
        // The position is copied without conversion, so the anchor nodes and itemLayer_ have to
        // share one coordinate origin.
        if (at) s.node->setPosition(at->getPosition());
        itemLayer_->addChild(s.node);
        itemTable_.push_back(std::move(s));
    }
    // The frame stands out around the slot it marks.
    highlight_ = EffectManage::playUIEffectForEver(
        itemLayer_.get(), kHighlightEffect, 0, 0, -1, [](const std::shared_ptr<CsbFileEffect>& e) { e->setScale(1.25f); },
        true);
    // Hidden until SetSelectItem first places it; before that it has no slot to mark.
    if (highlight_) highlight_->setVisible(false);
}

// Fills the prize row from the configuration, so it needs no server data and is not touched by
// later updates. The copies drop the frame, selection and taken marks, which have no meaning here.
void tiangeduobaoWin::initSpecShowRewards() {
    const auto awards = linglonghuanjingModel::getTiangeduobaoShowRewards();
    for (std::size_t i = 0; i < awards.size(); ++i) {
        auto clone = std::dynamic_pointer_cast<engine::Widget>(itemModel_->clone());
        if (!clone) continue;
        for (const char* hidden : {"cellFrame", "itemSelectBg", "haveGetImg"}) {
            if (auto w = clone->getChildByName<engine::Widget>(hidden)) w->setVisible(false);
        }
        if (auto panel = clone->getChildByName<engine::Widget>("rewardPanel")) {
            auto slot = slotOf(awards[i], 0.9f);
            const auto size = panel->getContentSize();
            slot->setPosition(size.width / 2, size.height / 2);
            slot->addTo(*panel);
            showcaseSlots_.push_back(std::move(slot));
        }
        const auto size = specPanel_->getContentSize();
        // Copies stand 90 apart with the first centred at 45, so the centres run 45, 135, 225 and
        // so on.
        clone->setPosition(45 + 90 * static_cast<float>(i), size.height / 2);
        // The constructor hid the template, so the copy is shown explicitly.
        clone->setVisible(true);
        specPanel_->addChild(clone);
        showcase_.push_back(std::move(clone));
    }
}

// Compares counts only: 8 rewards with 8 taken positions is true, with 7 it is false. An empty
// reward list gives false, so a window still waiting for data does not offer the free refresh.
bool tiangeduobaoWin::allTaken() const {
    return !showRewards_.empty() && haveGetStates_.size() >= showRewards_.size();
}

// Redraws as many slots as both lists cover, pairing reward i with slot i. resetSelection also
// hides the selection backgrounds; a plain refresh leaves them alone.
void tiangeduobaoWin::showSlots(bool resetSelection) {
    for (std::size_t i = 0; i < showRewards_.size() && i < itemTable_.size(); ++i) {
        auto& s = itemTable_[i];
        if (resetSelection && s.selectBg) s.selectBg->setVisible(false);
        if (s.rewardPanel) {
            // The previous award is detached first, or each redraw would stack another one on the
            // panel.
            if (s.slot) s.slot->removeFromParent();
            s.slot = slotOf(showRewards_[i].award, 0.8f);
            const auto size = s.rewardPanel->getContentSize();
            s.slot->setPosition(size.width / 2, size.height / 2);
            s.slot->addTo(*s.rewardPanel);
        }
        // Taken marks are looked up by the reward's pos, not by its place in the list, since the
        // two may differ.
        if (s.haveGet) s.haveGet->setVisible(haveGetStates_.count(showRewards_[i].pos) > 0);
    }
    updateFlushBtnState();
}

void tiangeduobaoWin::updateWinData(int currentPos, int duobaoNum, int jifen, const LinglongRewards& rewards,
                                    const std::set<int>& taken) {
    currentPos_ = currentPos;
    duobaoNum_ = duobaoNum;
    jifen_ = jifen;
    showRewards_ = rewards;
    haveGetStates_ = taken;
    jifenText_->setString(std::to_string(jifen));
    showSlots(true);
    // The price row is that of the next hunt: after 2 hunts, row 3 is shown.
    const auto price = linglonghuanjingModel::getTiangeduobaoNeed(duobaoNum + 1);
    needYuanbao_->setString(std::to_string(price.YBcount));
    needJifen_->setString(fmt::format("积分：{}", price.integral));
}

// Replaces the rewards and taken marks only; points, hunt number and the displayed price stay as
// updateWinData left them.
void tiangeduobaoWin::flushRewards(const LinglongRewards& rewards, const std::set<int>& taken) {
    showRewards_ = rewards;
    haveGetStates_ = taken;
    showSlots(false);
}

void tiangeduobaoWin::updateFlushBtnState() { flushBtn_->setTitleText(allTaken() ? "免费刷新" : "刷新奖励"); }

// Sends mode 1 for the free refresh once everything is taken, otherwise mode 2 after the money
// check. The paid branch asks first unless the tip flag for kTipKey is off.
void tiangeduobaoWin::onFlush() {
    if (allTaken()) {
        model().askToFlush(linglonghuanjingModel::kHunt, 1);
        return;
    }
    const int price = linglonghuanjingModel::getFlushNeed();
    // Money is checked when this runs, not when the question opens, so a balance spent in between
    // is noticed. Without a player avatar nothing is sent.
    auto pay = [price] {
        auto hero = EntityManager::instance().get_player_avatar();
        if (hero && hero->purse().checkMoneyEnough(3, price)) model().askToFlush(linglonghuanjingModel::kHunt, 2);
    };
    if (!PopupModel::instance().getNeedTipFlag(kTipKey)) {
        pay();
        return;
    }
    Popup::create(fmt::format("是否花费{}元宝刷新并重置所有奖励?", price), pay, 2, {"确定", "取消"},
                  std::string("提示"), kQuestionWidth, std::nullopt, true, std::string(kTipKey));
}

// Names only the parts above zero: 50 gold and 0 points gives the gold-only question, and 0 of
// both gives the free text.
std::string tiangeduobaoWin::huntText(const linglonghuanjingModel::Price& p) {
    if (p.YBcount > 0 && p.integral > 0) {
        return fmt::format("是否花费{}元宝和消耗{}积分进行一次抽奖?", p.YBcount, p.integral);
    }
    if (p.YBcount > 0) return fmt::format("是否花费{}元宝进行一次抽奖?", p.YBcount);
    if (p.integral > 0) return fmt::format("是否消耗{}积分进行一次抽奖?", p.integral);
    return "本次抽奖免费";
}

void tiangeduobaoWin::onHunt() {
    if (allTaken()) {
        CenterNotice::addNotice("本轮奖励已全部领取，请刷新奖励");
        return;
    }
    const auto price = linglonghuanjingModel::getTiangeduobaoNeed(duobaoNum_ + 1);
    Popup::create(huntText(price), [this] { sendHunt(); }, 2, {"确定", "取消"}, std::string("提示"), kQuestionWidth);
}

// Runs on confirmation and looks the price up again, because updateWinData may have changed
// duobaoNum_ or jifen_ while the question was open. Money is tested before points, and a failure
// of either sends nothing.
void tiangeduobaoWin::sendHunt() {
    const auto price = linglonghuanjingModel::getTiangeduobaoNeed(duobaoNum_ + 1);
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero || !hero->purse().checkMoneyEnough(price.YBtype, price.YBcount)) return;
    if (jifen_ < price.integral) {
        CenterNotice::addNotice("积分不足");
        return;
    }
    model().askToPlayGame(linglonghuanjingModel::kHunt, 2);
}

// Takes a slot number from 1. A number outside the table returns early and leaves
// currentSelectItem_ and the highlight where they were.
void tiangeduobaoWin::SetSelectItem(int index) {
    if (currentSelectItem_) {
        const auto prev = static_cast<std::size_t>(*currentSelectItem_ - 1);
        if (prev < itemTable_.size() && itemTable_[prev].selectBg) itemTable_[prev].selectBg->setVisible(false);
    }
    if (index < 1 || static_cast<std::size_t>(index) > itemTable_.size()) return;
    currentSelectItem_ = index;
    if (highlight_) {
        highlight_->setVisible(true);
        const auto p = itemTable_[static_cast<std::size_t>(index - 1)].node->getPosition();
        highlight_->setPosition(p.x, p.y);
    }
}

// Receives the position the server picked. It is only stored here; the shuffle is for show and
// cannot change the win. Both buttons stay off until endShuffle.
void tiangeduobaoWin::PlayLotteryAnim(int pos) {
    roulette_.stop();
    resultPos_.push_back(pos);
    setBright(*flushBtn_, false);
    setBright(*duobaoBtn_, false);
    // Holds the numbers of slots that have an anchor, so the shuffle skips hidden ones. With slots
    // 1, 2 and 4 anchored the roulette draws 1 to 3, and a draw of 3 selects slot 4.
    std::vector<int> anchored;
    for (std::size_t i = 0; i < itemTable_.size(); ++i) {
        if (itemTable_[i].anchored) anchored.push_back(static_cast<int>(i) + 1);
    }
    DrawRoulette::Rule rule;
    rule.tick = 0.2f;
    rule.timeLimit = kShuffleSeconds;
    rule.low = 1;
    // Keeps the range valid when no slot is anchored; the tick callback then selects nothing, but
    // the shuffle still ends and claims.
    rule.high = std::max<int>(1, static_cast<int>(anchored.size()));
    roulette_.start(
        rule,
        [this, anchored](int k) {
            if (!anchored.empty()) SetSelectItem(anchored[static_cast<std::size_t>(k - 1)]);
        },
        [this] { endShuffle(); });
}

// Turns the won pos into a slot number: with rewards at pos 4, 7 and 9, a win of 7 is found at i =
// 1 and selects slot 2. A pos not in the list falls back to slot 1, which affects only the
// display. The list is emptied before the claim, so a later unActive() does not repeat it.
void tiangeduobaoWin::endShuffle() {
    const int won = resultPos_.empty() ? 0 : resultPos_.back();
    int index = 1;
    for (std::size_t i = 0; i < showRewards_.size(); ++i) {
        if (showRewards_[i].pos == won) {
            index = static_cast<int>(i) + 1;
            break;
        }
    }
    SetSelectItem(index);
    resultPos_.clear();
    setBright(*flushBtn_, true);
    setBright(*duobaoBtn_, true);
    model().askToGetRewards(linglonghuanjingModel::kHunt);
}
