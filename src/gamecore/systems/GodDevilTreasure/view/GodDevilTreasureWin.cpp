/*
 * Builds the draw window once in the constructor and afterwards redraws parts of it from the
 * singleton model through the view overrides. A draw leaves through checkMoney(), either straight
 * away or after a popup. Its result is shown by flushGetAwardEffect(), whose effect ends in
 * onResultEffectEnd(); that places the marker and feeds the awards to a queue which runGetEffect()
 * empties on flyTimer_. The widgets named node_1, node_2 and so on tie the prize board, the marker
 * and the icons' starting point together. The flight timer and the icon actions call back into the
 * window, so destroy() stops them before the base class is destroyed.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/GodDevilTreasure/view/GodDevilTreasureWin.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/model/PopupModel.h"
#include "gamecore/systems/common/ui/Popup.h"
#include "outside/RichTextHelper.h"
#include "outside/yunyingtimemodel.h"

namespace {

GodDevilTreasureModel& model() { return GodDevilTreasureModel::instance(); }

constexpr const char* kFont = "font0.ttf";
constexpr int kWhite = 0xffffff, kNameColour = 0xf6d600, kVerbColour = 0xcdd9e4;

// An item id without a configured name gives an empty string, so the record lines show empty
// brackets instead of failing.
std::string itemName(int itemId) { return ItemConfig::getItemNameByItemId(itemId).value_or(""); }

}  // namespace

GodDevilTreasureWin::GodDevilTreasureWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                         engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      ticker_({kTickerLines, kTickerSpacing, 0.5f, kTickerHeight + kTickerSpacing, 10.0f, -10.0f, std::nullopt},
              [this](std::size_t i) { return tickerLine(i); },
              [] {
                  // A history that has not arrived yet counts as zero lines, the same as an empty
                  // one.
                  const auto& list = model().getServerRecord();
                  return list ? list->size() : 0;
              }) {
    // 1. The widgets and the tickets of the three options.
    time_ = requiredWidget<engine::Text>("text_time");
    money_ = requiredWidget<engine::Text>("text_have_money");
    haveItem_ = requiredWidget<engine::Text>("text_have_item");
    for (int i = 1; i <= 3; ++i) {
        have_[static_cast<std::size_t>(i - 1)] = requiredWidget<engine::Text>(fmt::format("text_have_{}", i));
        // An option without a configuration keeps the pair {0, 0} from the member initialiser, and
        // updateMyItem() still reads it.
        if (const auto* c = GodDevilTreasureModel::getChoiceConf(i)) {
            tickets_[static_cast<std::size_t>(i - 1)] = {c->consumeItem, c->itemCount};
        }
    }
    panelMain_ = requiredWidget<engine::Widget>("panel_main");
    showEffect_ = requiredWidget<engine::Widget>("panel_show_effect");
    serverPanel_ = requiredWidget<engine::Widget>("panel_server_record");
    myList_ = requiredWidget<engine::ListView>("list_my_record");
    btnCk_ = requiredWidget<engine::Widget>("btn_ck");
    rewardView_ = requiredWidget<engine::Widget>("rewardShowView");
    rewardArea_ = requiredWidget<engine::Widget>("Image_the_reward_bg2");
    showEffect_->setLocalZOrder(100);
    showEffect_->setVisible(false);
    rewardView_->setVisible(false);
    // Clipping belongs to Layout and not to Widget, hence the cast; it hides the ticker lines that
    // stand outside the panel.
    if (auto clip = std::dynamic_pointer_cast<engine::Layout>(serverPanel_)) clip->setClippingEnabled(true);
    ticker_.attach(serverPanel_);

    // 2. The controls.
    requiredWidget<engine::Widget>("btn_close")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(winnames::GodDevilTreasureWin); });
    btnCk_->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().showWindow(winnames::WarehouseWin); });
    for (int i = 1; i <= 2; ++i) {
        auto tab = requiredWidget<engine::Widget>(fmt::format("panel_click_{}", i));
        tab->setTouchEnabled(true);
        tab->addClickEventListenerEx([this, i](engine::Widget*) { changeRecordPanel(i); });
    }
    for (int i = 1; i <= 3; ++i) {
        requiredWidget<engine::Widget>(fmt::format("btn_buy_{}", i))
            ->addClickEventListenerEx([this, i](engine::Widget*) { checkMoney(i); });
    }
    rewardView_->setTouchEnabled(true);
    rewardView_->addClickEventListenerEx([this](engine::Widget*) { rewardView_->setVisible(false); });
    requiredWidget<engine::Widget>("Button_reward_close1")
        ->addClickEventListenerEx([this](engine::Widget*) { rewardView_->setVisible(false); });
    requiredWidget<engine::Widget>("Button_reward_confirm")->addTouchEventListener(
        [this](engine::Widget*, engine::Widget::TouchEventType t) {
            // The listener gets each phase of a touch; acting on Ended alone gives one claim per
            // tap.
            if (t != engine::Widget::TouchEventType::Ended) return;
            rewardView_->setVisible(false);
            // The state is read again at the tap, because it may have changed since openPreview()
            // chose the caption. In states other than 1 the button merely closes the preview.
            if (previewIndex_ && model().getProgressRewardState(*previewIndex_) == 1) {
                model().requestGetProgerssReward(*previewIndex_);
            }
        });

    // 3. The board, the first tab, the ticket and gold labels.
    buildBoard();
    // tab_ starts at 0, so this call passes the check for an unchanged tab and really sets the
    // visibility of both lists.
    changeRecordPanel(1);
    updateMyItem();
    updateYuanbao();

    // 4. The all-server history now and every 10 s.
    model().requestAllServerRecord();
    // The window keeps plain pointers to its timers. destroy() uses all three without a null
    // check, so each must be created here whatever the configuration holds.
    serverAsk_ = &createTimer();
    serverAsk_->start(10.0f, [](float) { model().requestAllServerRecord(); });

    // 5. The time left of the activity.
    timeTimer_ = &createTimer();
    if (const auto* record = yunyingtimemodel::instance().getYunyingById(GodDevilTreasureModel::actId)) {
        // The countdown callback holds the label weakly, so it neither keeps the text alive nor
        // writes to one that is gone.
        std::weak_ptr<engine::Text> label = time_;
        Utils::showActivityTime(*timeTimer_, record->endTime, [label](const std::string& t) {
            if (auto l = label.lock()) l->setString(t);
        });
    }

    // 6. and 7. The own history and the warehouse, asked for when not held.
    if (model().getMyRecord()) {
        updateAllMyRecord();
    } else {
        model().requestMyRecord();
    }
    if (!model().getWarehouseData()) model().requestWarehouseData();

    // 8. The progress boxes.
    for (int i = 1; i <= GodDevilTreasureModel::kProgressCount; ++i) {
        auto box = requiredWidget<engine::Widget>(fmt::format("Button_{}", i));
        box->addTouchEventListener([this, i](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::Ended) openPreview(i);
        });
    }
    // Must exist before the first award is shown, since showGetAwardEffect() starts it without a
    // null check.
    flyTimer_ = &createTimer();
    // The boxes are drawn at once from what the model holds, and the current state is then
    // requested from the server.
    updateProgressRewards();
    model().requestProgerssRewardsInfo();
    // Records held from an earlier opening stand at once.
    if (model().getServerRecord()) insertNewData();
}

// Prize k, counted from 0, goes to the widget node_(k+1), so the first prize sits on node_1. The
// marker effect is created here once, hidden, and later only moved and shown.
void GodDevilTreasureWin::buildBoard() {
    const auto prizes = GodDevilTreasureModel::getShowAwardConf();
    for (std::size_t k = 0; k < prizes.size(); ++k) {
        auto slot = BagSlot::create();
        slot->setAnchorPoint(0.5f, 0.5f);
        slot->setScale(0.95f);
        slot->setAwardData(prizes[k]);
        slot->setClickToOpenTips();
        auto place = seekWidgetByName<engine::Widget>(fmt::format("node_{}", k + 1));
        if (place) {
            slot->setPosition(place->getPosition().x, place->getPosition().y);
        } else {
            // A prize without a place on the layout is hidden but still stored, so that
            // boardSlot(i) keeps matching the i-th configured prize.
            slot->view->setVisible(false);
        }
        slot->addTo(*panelMain_, 5);
        board_.push_back(std::move(slot));
    }
    auto first = seekWidgetByName<engine::Widget>("node_1");
    const auto at = first ? first->getPosition() : engine::Vec2{0, 0};
    // The marker is hidden in the callback as well as after the call, so it stays unseen whether
    // the effect is delivered at once or later. Its order 6 puts it above the prize slots, which
    // are added at 5.
    marker_ = EffectManage::playUIEffectForEver(panelMain_.get(), kFrameEffect, at.x, at.y, 6,
                                                [](const std::shared_ptr<CsbFileEffect>& e) {
                                                    if (e) e->setVisible(false);
                                                },
                                                true);
    if (marker_) marker_->setVisible(false);
}

// ---- labels ----

void GodDevilTreasureWin::updateMyItem() {
    // Each option shows tickets held against tickets needed, for example 【3/10】. The separate
    // label below shows only the count of the first option's ticket item.
    const auto& bag = ItemModel::instance();
    for (std::size_t k = 0; k < 3; ++k) {
        const auto [item, need] = tickets_[k];
        have_[k]->setString(fmt::format("【{}/{}】", bag.getItemCountById(item), need));
    }
    haveItem_->setString(std::to_string(bag.getItemCountById(tickets_[0].first)));
}

void GodDevilTreasureWin::updateYuanbao() {
    // Without a player avatar, or without an entry for this money type, the label shows 0.
    auto hero = EntityManager::instance().get_player_avatar();
    money_->setString(std::to_string(hero ? hero->purse().getMoneyByType(3).value_or(0) : 0));
}

// ---- the draw confirmation ----

std::pair<int, int> GodDevilTreasureWin::confirmFigures(const GodDevilTreasureModel::Choice& c, int held) {
    // The inner max keeps the upper bound from falling below 0, because std::clamp is undefined
    // when its bounds are reversed.
    const int used = std::clamp(held, 0, std::max(c.itemCount, 0));
    // A full set of tickets costs nothing, even where consumeCount is not exactly itemCount times
    // oneItemForNGold.
    const int money = used >= c.itemCount ? 0 : c.consumeCount - used * c.oneItemForNGold;
    return {used, std::max(money, 0)};
}

// When the tip flag for kTipKey is off, the request goes out with no popup and no money check on
// this side. Otherwise the popup shows the split between tickets and money, and the request waits
// for the confirmation.
void GodDevilTreasureWin::checkMoney(int i) {
    if (!PopupModel::instance().getNeedTipFlag(kTipKey)) {
        model().requestBuy(i);
        return;
    }
    const auto* c = GodDevilTreasureModel::getChoiceConf(i);
    if (!c) return;
    const auto [used, money] = confirmFigures(*c, ItemModel::instance().getItemCountById(c->consumeItem));
    const int type = c->consumeType;
    // Doubled braces are fmt's escape for a single one, so the text keeps its colour tags such as
    // {c=c41c1c} while the plain pairs are filled with the values.
    const std::string text = fmt::format(
        "是否确认消耗{{c=c41c1c}}{}{{c=ffffff}}个神魔宝鉴和{{c=c41c1c}}{}{{c=ffffff}}{}进行{{c=85f48a}}{}{{c=ffffff}}次鉴宝",
        used, money, ItemConfig::getMoneyIconNameByType(type), c->times);
    // The callback captures values only and not the window, so it does not depend on the window
    // still being open. The amount is the one shown in the popup, while the purse is looked up
    // again at the moment of confirming.
    Popup::create(
        text,
        [i, type, money = money] {
            auto hero = EntityManager::instance().get_player_avatar();
            if (hero && hero->purse().checkMoneyEnough(type, money)) model().requestBuy(i);
        },
        2, {"确定", "取消"}, std::string("提示"), 350.0f, std::nullopt, true, std::string(kTipKey));
}

// ---- the two record tabs ----

void GodDevilTreasureWin::changeRecordPanel(int i) {
    if (i == tab_) return;
    tab_ = i;
    if (auto bg = seekWidgetByName<engine::ImageView>("image_record_bg")) {
        bg->loadTexture(fmt::format("ui/GodDevilTreasure/btn_{}.png", i));
    }
    serverPanel_->setVisible(i == 1);
    myList_->setVisible(i == 2);
}

// The item name is escaped because the result is parsed as rich text, where markup characters in a
// name would be read as tags. An unknown item takes the colour of quality 0.
std::string GodDevilTreasureWin::myRecordMarkup(int itemId) {
    return RichTextHelper::elementMarkup(
               RichTextHelper::label("恭喜您在神魔鉴宝活动中获得了", 20, kWhite, 255, kFont)) +
           RichTextHelper::elementMarkup(RichTextHelper::label(
               fmt::format("【{}】", Utils::escapeRichText(itemName(itemId))), 20,
               ChatRender::getItemColor(ItemConfig::getItemById(itemId) ? ItemConfig::getItemById(itemId)->color : 0),
               255, kFont));
}

void GodDevilTreasureWin::addOneRecord(int itemId) {
    // The oldest line goes before the new one is added, which keeps the list at no more than
    // kMyRecordMax lines.
    if (myList_->getItems().size() >= GodDevilTreasureModel::kMyRecordMax) myList_->removeItem(0);
    auto line = RichTextHelper::createRichText(myRecordMarkup(itemId), {kLineWidth, 0.0f});
    if (!line) return;
    myList_->pushBackCustomItem(line);
    myList_->jumpToBottom();
}

// Rebuilds the list in the model's order through addOneRecord(), so a longer history ends up
// showing its last kMyRecordMax entries. With no history held the list is left empty.
void GodDevilTreasureWin::updateAllMyRecord() {
    myList_->removeAllItems();
    if (const auto& list = model().getMyRecord()) {
        for (int id : *list) addOneRecord(id);
    }
}

// ---- the all-server ticker ----

std::string GodDevilTreasureWin::tickerMarkup(const GodDevilTreasureModel::ServerRecord& r) {
    const auto* row = ItemConfig::getItemById(r.itemId);
    return RichTextHelper::elementMarkup(RichTextHelper::label("真是惊呆了！", 20, kVerbColour, 255, kFont)) +
           RichTextHelper::elementMarkup(RichTextHelper::label(fmt::format("【{}】", Utils::escapeRichText(r.name)), 20,
                                                               kNameColour, 255, kFont)) +
           RichTextHelper::elementMarkup(RichTextHelper::label("在神魔鉴宝中获得了 ", 20, kVerbColour, 255, kFont)) +
           RichTextHelper::elementMarkup(
               RichTextHelper::label(fmt::format("【{}】", Utils::escapeRichText(itemName(r.itemId))), 20,
                                     ChatRender::getItemColor(row ? row->color : 0), 255, kFont));
}

engine::NodePtr GodDevilTreasureWin::tickerLine(std::size_t record) const {
    const auto& list = model().getServerRecord();
    // The index is checked on each call, since the ticker asks for lines over time and the model's
    // list can be replaced in between.
    if (!list || record >= list->size()) return nullptr;
    auto line = RichTextHelper::createRichText(tickerMarkup((*list)[record]), {kLineWidth, 0.0f});
    // The anchor is the top left corner, so a line of any height hangs down from its position.
    if (line) line->setAnchorPoint({0.0f, 1.0f});
    return line;
}

void GodDevilTreasureWin::insertNewData() {
    // A running ticker is left alone: it reads the model through its callbacks, and a rebuild
    // would restart it in the middle of its scroll.
    if (!ticker_.running()) ticker_.rebuild();
}

// ---- the draw result ----

void GodDevilTreasureWin::flushGetAwardEffect() {
    // Clears what an earlier draw left in the panel, so that two results do not play on top of
    // each other.
    showEffect_->removeAllChildren();
    showEffect_->setVisible(true);
    const auto size = showEffect_->getContentSize();
    std::weak_ptr<engine::Widget> panel = showEffect_;
    auto effect = EffectManage::playUIEffect(showEffect_.get(), kResultEffect, size.width / 2 - 10, size.height / 2,
                                             std::nullopt, [this, panel] {
                                                 // The end callback first makes sure that the panel
                                                 // still exists, and only then touches the window.
                                                 if (panel.lock()) onResultEffectEnd();
                                             },
                                             true);
    // If no effect could be created there is no end to wait for, so the awards are shown directly
    // and the panel does not stay visible over the window.
    if (!effect) onResultEffectEnd();
}

void GodDevilTreasureWin::onResultEffectEnd() {
    showEffect_->setVisible(false);
    const auto awards = model().getAwardList();
    if (!awards.empty()) {
        // Only the last award of a multiple draw is marked. An empty award list leaves the marker
        // and markerPlace_ as they were.
        const int place = GodDevilTreasureModel::getShowAwardIndex(awards.back().id);
        if (auto node = seekWidgetByName<engine::Widget>(fmt::format("node_{}", place)); node && marker_) {
            marker_->setPosition(node->getPosition().x, node->getPosition().y);
            marker_->setVisible(true);
        }
        markerPlace_ = place;
    }
    for (const auto& a : awards) showGetAwardEffect(a);
}

bool GodDevilTreasureWin::flying() const { return flyTimer_ && !flyTimer_->isIdle(); }

// Only waiting awards count as repeats, not an icon that has already left. Awards A, A, A on an
// idle timer give two flights: the first A leaves at once, the second is queued, and the third
// finds the second waiting and is dropped.
void GodDevilTreasureWin::showGetAwardEffect(const AwardRecord& award) {
    const bool waiting = std::any_of(flyQueue_.begin(), flyQueue_.end(),
                                     [&](const AwardRecord& a) { return a.id == award.id; });
    if (waiting) return;
    if (!flying()) {
        flyQueue_.push_back(award);
        // The timer paces the icons after the first; the direct call below sends the first one
        // without the 0.2 s delay.
        flyTimer_->start(0.2f, [this](float) { runGetEffect(); });
        runGetEffect();
        return;
    }
    // The size is tested before the push, so with a limit of 10 the eleventh waiting award still
    // enters and the twelfth is dropped.
    if (flyQueue_.size() <= kFlyWaitingMax) flyQueue_.push_back(award);
}

void GodDevilTreasureWin::runGetEffect() {
    // The timer stops one tick after the last icon has left. An award arriving before that tick is
    // queued and so keeps the spacing.
    if (flyQueue_.empty()) {
        flyTimer_->stop();
        return;
    }
    const AwardRecord award = flyQueue_.front();
    // Taken off before the lookups, so an item without a configuration uses up one tick and cannot
    // block the queue.
    flyQueue_.pop_front();
    const auto* row = ItemConfig::getItemById(award.id);
    auto start = seekWidgetByName<engine::Widget>("node_4");
    if (!row || !start) return;
    ++flown_;
    auto icon = BagSlot::create();
    icon->setAnchorPoint(0.5f, 0.5f);
    icon->setIconByItemId(award.id, row->color);
    icon->setPosition(start->getPosition().x, start->getPosition().y);
    icon->addTo(*panelMain_, 50);
    // The warehouse button may sit under another parent, so its position goes through world space
    // into the space of panelMain_, where the icon moves.
    const auto target = panelMain_->convertToNodeSpace(btnCk_->getParent()
                                                           ? btnCk_->getParent()->convertToWorldSpace(btnCk_->getPosition())
                                                           : btnCk_->getPosition());
    // The action captures a plain pointer, as an owning one would make the icon keep itself alive
    // through its own action. It is taken before the icon is moved into flyingIcons_.
    BagSlot* flyingIcon = icon.get();
    icon->view->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.3f),
         engine::Spawn::create({engine::MoveTo::create(0.7f, target), engine::ScaleTo::create(0.7f, 0.1f)}),
         engine::CallFunc::create([this, flyingIcon] {
             std::erase_if(flyingIcons_, [flyingIcon](const std::shared_ptr<BagSlot>& s) { return s.get() == flyingIcon; });
         })}));
    flyingIcons_.push_back(std::move(icon));
}

// ---- the progress boxes ----

void GodDevilTreasureWin::updateProgressRewards() {
    requiredWidget<engine::Text>("Text_reward_des")->setString(fmt::format("累计{}次", model().allTimes()));
    for (int i = 1; i <= GodDevilTreasureModel::kProgressCount; ++i) {
        auto btn = requiredWidget<engine::Button>(fmt::format("Button_{}", i));
        auto label = requiredWidget<engine::Text>(fmt::format("Text_re_{}", i));
        const int state = model().getProgressRewardState(i);
        btn->setTouchEnabled(true);
        if (state == 1) {
            btn->setBright(true);
            label->setString("可领取");
            // The map entry keeps repeated updates from stacking a second glow on the same box.
            if (!glows_.contains(i)) {
                const auto size = btn->getContentSize();
                glows_[i] = EffectManage::playUIEffectForEver(btn.get(), kGlowEffect, size.width / 2, size.height / 2, -1);
                if (glows_[i]) glows_[i]->setScale(0.95f);
            }
            continue;
        }
        if (auto glow = glows_.find(i); glow != glows_.end()) {
            // The effect is taken off the button before its reference is dropped.
            if (glow->second) glow->second->remove();
            glows_.erase(glow);
        }
        if (state == 2) {
            btn->setBright(true);
            btn->loadTextureNormal("ui/common_/treasureOpen.png");
            label->setString("已领取");
        } else {
            btn->setBright(false);
            label->setString(fmt::format("累计{}次", GodDevilTreasureModel::getProgressNumCfg(i)));
        }
    }
}

// Sets previewIndex_, which the confirm button relies on, and replaces the slots of the previous
// preview.
void GodDevilTreasureWin::openPreview(int index) {
    previewIndex_ = index;
    for (auto& s : previewSlots_) s->view->removeFromParent();
    previewSlots_.clear();
    const auto size = rewardArea_->getContentSize();
    for (const auto& a : GodDevilTreasureModel::getProgressRewardCfg(index)) {
        auto slot = BagSlot::create();
        slot->setAnchorPoint(0.5f, 0.5f);
        slot->setAwardData(a);
        slot->setClickToOpenTips();
        slot->setPosition(size.width / 2, size.height / 2);
        slot->addTo(*rewardArea_);
        previewSlots_.push_back(std::move(slot));
    }
    static constexpr const char* kCaptions[] = {"去完成", "可领取", "确定"};
    // The state is the index into the captions, so it is clamped to their range of 0 to 2.
    const int state = std::clamp(model().getProgressRewardState(index), 0, 2);
    requiredWidget<engine::Button>("Button_reward_confirm")->setTitleText(kCaptions[state]);
    rewardView_->setVisible(true);
}

void GodDevilTreasureWin::destroy() {
    // Everything that could still call back is stopped first, and the icons' actions are stopped
    // before the icons are released. The base class comes last because these steps still use its
    // timers and widgets.
    ticker_.stop();
    serverAsk_->stop();
    timeTimer_->stop();
    flyTimer_->stop();
    flyQueue_.clear();
    for (auto& icon : flyingIcons_) icon->view->stopAllActions();
    flyingIcons_.clear();
    glows_.clear();
    marker_.reset();
    GUIWindow::destroy();
}
