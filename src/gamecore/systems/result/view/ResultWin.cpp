/*
 * Shows the result window a short delay after a fight ends and controls when the player may leave
 * it. Each static opener packs its data into a Content and starts a one-shot; when that fires, the
 * window opens, store() keeps the Content and updateData() lays it out and starts the slide.
 * landed() runs at the end of the slide and, on a win, grows the title flowers before the buttons
 * appear and close() allows leaving. On a loss updateData() calls close() itself. leave() runs the
 * exit event, hides the window and asks to exit the dungeon, while destroy() stops the timers and
 * tears down the hosted node.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/result/view/ResultWin.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "common/helpers/Callback.h"
#include "common/helpers/EngineGlobal.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/sound/AudioManager.h"
#include "gamecore/sound/SoundConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/crossServerJJC/config/CrossContestConfig.h"
#include "gamecore/systems/equip/model/EquipModel.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/result/view/ResultNode.h"

namespace {

constexpr int kEffectZOrder = 2;
constexpr float kScrollLift = 10.0f;
// The three-realms panel's award row: slot i centred at x = i steps.
constexpr float kSanjieSlotStep = 76.0f;
constexpr float kSanjieSlotY = 35.0f;

// The one-shot all createByContent() calls share, so at most one of their results is pending at a
// time. It is static because it has to run while no window exists.
Callback& sharedShow() {
    static Callback cb;
    return cb;
}

// The openers' own one-shots, kept until they fire.
std::vector<std::shared_ptr<Callback>>& openerShows() {
    // Every openLater() call adds its own entry, so several of these can be pending together,
    // unlike the shared one-shot.
    static std::vector<std::shared_ptr<Callback>> shows;
    return shows;
}

void hideIfOpen() {
    auto& ui = UIManager::instance();
    if (ui.find_window(ResultWin::kWindowName)) ui.hide_window(ResultWin::kWindowName);
}

std::shared_ptr<ResultWin> openWindow() {
    return UIManager::instance().showWindowAs<ResultWin>(ResultWin::kWindowName);
}

}  // namespace

// Caches the widgets and hides what later steps reveal: the fan, title and flowers wait for
// landed(), the buttons for setupButtons() or the losing branch of updateData().
ResultWin::ResultWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                     std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    backdrop_ = requiredWidget<engine::Widget>("bg");
    scroll_ = requiredWidget<engine::Widget>("subBg");
    awardRow_ = requiredWidget<engine::Widget>("awardPanel");
    contentArea_ = requiredWidget<engine::Widget>("contentArea");
    fan_ = requiredWidget<engine::ImageView>("fan");
    titleImg_ = requiredWidget<engine::ImageView>("titleImg");
    titleArea_ = requiredWidget<engine::Widget>("titlePanel");
    leftFlower_ = requiredWidget<engine::ImageView>("leftFlower");
    rightFlower_ = requiredWidget<engine::ImageView>("rightFlower");
    strongPanel_ = requiredWidget<engine::Widget>("strongPanel");
    continueText_ = requiredWidget<engine::Text>("continueText");
    btn1_ = requiredWidget<engine::Button>("btn_1");
    btn2_ = requiredWidget<engine::Button>("btn_2");
    exitBtn_ = requiredWidget<engine::Button>("exitBtn");
    // Title row 1 is left as the layout has it, as the default heading of a win.
    for (int row : {2, 3, 4, 5, 6}) requiredWidget<engine::Widget>(fmt::format("title_{}", row))->setVisible(false);
    // The resting heights are kept because a promotion moves both rows; updateData() starts from
    // these values on every fill, so the shifts do not add up.
    awardRowY_ = awardRow_->getPositionY();
    titleRowY_ = requiredWidget<engine::Widget>("title_1")->getPositionY();
    for (const auto& w : std::initializer_list<std::shared_ptr<engine::Widget>>{
             strongPanel_, btn1_, btn2_, exitBtn_, fan_, titleArea_, leftFlower_, rightFlower_, continueText_}) {
        w->setVisible(false);
    }
    // Clicks on the backdrop stay off until close(), so the result cannot be dismissed while it is
    // still sliding in.
    backdrop_->setTouchEnabled(false);
    flourish_ = &createTimer();
    landing_ = &createCallback();
    // This shortcut and the next open another window and exit the dungeon without going through
    // leave(), so the content's exit event is not run by them.
    requiredWidget<engine::Button>("upStepBtn")->addClickEventListener([](engine::Widget*) {
        UIManager::instance().showWindow(winnames::upStepWin);
        FubenModel::requestExitFuben();
        hideIfOpen();
    });
    requiredWidget<engine::Button>("strongBtn")->addClickEventListener([](engine::Widget*) {
        EquipModel::instance().openStrongWin();
        FubenModel::requestExitFuben();
        hideIfOpen();
    });
}

// Null when the window is not open, so callers must test the result.
std::shared_ptr<ResultWin> ResultWin::find() {
    return std::dynamic_pointer_cast<ResultWin>(UIManager::instance().find_window(kWindowName));
}

// Covers createByContent() and createByNode() only; shows waiting in openLater() are not reported.
bool ResultWin::contentPending() {
    return !sharedShow().isIdle();
}

// Drops every show that has not fired yet, from both kinds of opener. A window already open stays
// as it is.
void ResultWin::cancel() {
    sharedShow().cancel();
    for (auto& show : openerShows()) show->cancel();
    openerShows().clear();
}

void ResultWin::createByContent(std::vector<AwardRecord> awards, int endResult, Event exitEvent,
                                ButtonEvent btnEvent_1, ButtonEvent btnEvent_2, CountDownHook countDown,
                                bool notNeedAction, Event winDestroyEvent) {
    Content c;
    c.awards = std::move(awards);
    c.endResult = endResult;
    c.exitEvent = std::move(exitEvent);
    c.btnEvent_1 = std::move(btnEvent_1);
    c.btnEvent_2 = std::move(btnEvent_2);
    c.countDown = std::move(countDown);
    c.notNeedAction = notNeedAction;
    c.winDestroyEvent = std::move(winDestroyEvent);
    createByContent(std::move(c));
}

// An open result is hidden at once, but while a show is pending the new content is dropped: of two
// calls made within kShowDelay, the first one is shown and the second is lost.
void ResultWin::createByContent(Content content) {
    hideIfOpen();
    auto& cb = sharedShow();
    if (!cb.isIdle()) return;
    cb.start(kShowDelay, [content = std::move(content)](float) mutable {
        auto win = openWindow();
        if (!win) return;
        // Awards and code are copied out first, because the whole content is moved into the window
        // before updateData() needs them.
        const auto awards = content.awards;
        const int code = content.endResult;
        const bool now = content.notNeedAction;
        // Has to come before updateData(), which reads the node builder from the stored content.
        win->store(std::move(content));
        win->updateData(awards, code);
        // Lets the player leave right away, without waiting for the flowers to finish.
        if (now) win->close();
    });
}

// The builder is kept and called later by updateData(), once the content area exists to build
// into.
void ResultWin::createByNode(int endResult, NodeBuilder node, Event exitEvent) {
    Content c;
    c.endResult = endResult;
    c.exitEvent = std::move(exitEvent);
    c.node = std::move(node);
    createByContent(std::move(c));
}

// Unlike createByContent(), this neither hides an open result nor drops a second request. `extra`
// runs after updateData(), so an opener can override the default title row, award row and panels
// that the code selected.
void ResultWin::openLater(Content content, Opener extra) {
    auto cb = Callback::create();
    openerShows().push_back(cb);
    // The callback's own function holds it weakly; a shared pointer captured there would make the
    // callback keep itself alive.
    std::weak_ptr<Callback> weak = cb;
    cb->start(kShowDelay, [content = std::move(content), extra = std::move(extra), weak](float) mutable {
        if (auto win = openWindow()) {
            const auto awards = content.awards;
            const int code = content.endResult;
            win->store(std::move(content));
            win->updateData(awards, code);
            if (extra) extra(*win);
        }
        // Runs whether or not the window opened, so the list keeps only shows that are still
        // pending.
        auto& shows = openerShows();
        shows.erase(std::remove_if(shows.begin(), shows.end(),
                                   [&](const std::shared_ptr<Callback>& c) { return c == weak.lock(); }),
                    shows.end());
    });
}

// Codes 1 and 3 are wins here and use row 3 with the new rank; other codes end on row 2. The award
// row is shown and the strong panel hidden in both cases, which undoes what updateData() does for
// a loss. Rank 5 to 5 with result 1 keeps row 3 but changes its wording.
void ResultWin::openJJCResult(std::vector<AwardRecord> awards, int result, int newRank, int oldRank, Event onLeave) {
    Content c;
    c.awards = std::move(awards);
    c.endResult = result;
    c.exitEvent = std::move(onLeave);
    openLater(std::move(c), [result, newRank, oldRank](ResultWin& win) {
        win.showTitleRow(3);
        win.awardRow_->setVisible(true);
        win.strongPanel_->setVisible(false);
        win.requiredWidget<engine::Text>("rankValue")->setString("  " + std::to_string(newRank));
        if (newRank == oldRank) win.requiredWidget<engine::Text>("title3Text")->setString("挑战胜利，排名不变为");
        if (result != 1 && result != 3) {
            win.showTitleRow(2);
            win.requiredWidget<engine::Text>("title2Text")->setString("挑战失败，排名不变");
        }
    });
}

void ResultWin::openCrossJJCResult(std::vector<AwardRecord> awards, int result, std::string name, int score) {
    Content c;
    c.awards = std::move(awards);
    c.endResult = result;
    // Does nothing when run, but its presence matters: setupButtons() shows the exit button only
    // if an exit event is set.
    c.exitEvent = [] {};
    openLater(std::move(c), [result, name = std::move(name), score](ResultWin& win) {
        win.showTitleRow(4);
        win.awardRow_->setVisible(true);
        win.strongPanel_->setVisible(false);
        win.requiredWidget<engine::Text>("crossTip")->setString(
            fmt::format("每周前{}场挑战可以获得荣誉", CrossContestConfig::crossArena().pkAwardsNum));
        auto server = win.requiredWidget<engine::Text>("serverName");
        auto player = win.requiredWidget<engine::Text>("playerName");
        auto word = win.requiredWidget<engine::Text>("resultWord");
        server->setString("");
        player->setString(name);
        word->setString(result == 1 || result == 3 ? "成功" : "失败");
        // The texts are chained left to right with a gap of 2, so each must have its string before
        // its width is read. A player name at x = 100 that is 60 wide puts the result word at 162.
        player->setPositionX(server->getPositionX() + server->getContentSize().width + 2.0f);
        word->setPositionX(player->getPositionX() + player->getContentSize().width + 2.0f);
        win.requiredWidget<engine::Text>("crossScore")->setString(std::to_string(score));
    });
}

void ResultWin::openFriendShipResult(std::vector<AwardRecord> awards, int result, std::int64_t coins) {
    Content c;
    c.awards = std::move(awards);
    c.endResult = result;
    c.exitEvent = [] {};
    openLater(std::move(c), [result, coins](ResultWin& win) {
        // A loss keeps the failure heading that updateData() has already set.
        if (!isWin(result)) return;
        win.showTitleRow(1);
        win.requiredWidget<engine::Text>("title1Text")->setString(fmt::format("挑战成功，掠夺对方{}仙币", coins));
    });
}

void ResultWin::openKfBossFubenResult(std::vector<AwardRecord> awards, int result, std::optional<int> captionKind) {
    Content c;
    c.awards = std::move(awards);
    // Fixed at 1 whatever `result` says, so both outcomes go through updateData() the same way and
    // only the heading below tells them apart. No exit event is set, so setupButtons() leaves the
    // exit button hidden and the player leaves by clicking the backdrop.
    c.endResult = 1;
    openLater(std::move(c), [result, captionKind](ResultWin& win) {
        win.showTitleRow(5);
        auto caption = win.requiredWidget<engine::Text>("title5Text");
        // Only kind 1 also swaps the title picture to match the outcome; an absent kind falls
        // through to the camp wording below.
        if (captionKind == 1) {
            win.titleImg_->loadTexture(result == 1 ? kWinTitle : kFailTitle);
            caption->setString(result == 1 ? "恭喜少侠在本次神魔之战中夺得胜利，获得以下奖励"
                                           : "很遗憾，少侠在本次神魔之战中未夺得胜利，获得以下奖励");
            return;
        }
        caption->setString(result == 1 ? "恭喜您所在阵营获得最终归属！获得如下奖励\n（奖励通过邮件发放）"
                                       : "很遗憾,您所在阵营未获得最终归属！获得如下奖励\n（奖励通过邮件发放）");
    });
}

// The awards stay out of the Content on purpose of layout: they go into this panel's own row, and
// updateData() receives an empty list for the usual one.
void ResultWin::openSanjieReslt(std::vector<AwardRecord> awards, int endResult, int passTime, std::string myRank,
                                std::vector<SanjieLine> list) {
    Content c;
    c.endResult = endResult;
    c.exitEvent = [] {};
    openLater(std::move(c), [awards = std::move(awards), passTime, myRank = std::move(myRank),
                             list = std::move(list)](ResultWin& win) {
        for (int i = 1; i <= 4; ++i) win.requiredWidget<engine::Widget>(fmt::format("title_{}", i))->setVisible(false);
        win.awardRow_->setVisible(false);
        auto panel = win.requiredWidget<engine::Widget>("sanjiePanel");
        panel->setVisible(true);
        win.requiredWidget<engine::Text>("sjRank")->setString(myRank);
        win.requiredWidget<engine::Text>("sjPassTime")->setString(Utils::second_to_24time_str2(passTime, true));
        // The panel has three fixed lines. With two entries in the list the third line is hidden,
        // and entries past the third are ignored.
        for (std::size_t i = 0; i < 3; ++i) {
            const auto* line = i < list.size() ? &list[i] : nullptr;
            auto name = win.requiredWidget<engine::Text>(fmt::format("sjName_{}", i + 1));
            auto score = win.requiredWidget<engine::Text>(fmt::format("sjScore_{}", i + 1));
            auto mvp = win.requiredWidget<engine::Widget>(fmt::format("sjMvp_{}", i + 1));
            name->setVisible(line != nullptr);
            score->setVisible(line != nullptr);
            mvp->setVisible(line && line->isMvp);
            if (!line) continue;
            name->setString(line->name);
            score->setString(std::to_string(line->score));
        }
        auto row = win.requiredWidget<engine::Widget>("sjAwardRow");
        for (std::size_t i = 0; i < awards.size(); ++i) {
            auto slot = BagSlot::create();
            slot->setAwardData(&awards[i]);
            slot->view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            slot->view->setScale(kSlotCell / BagSlot::kSlotSize);
            slot->view->setPosition(engine::Vec2(kSanjieSlotStep * static_cast<float>(i + 1), kSanjieSlotY));
            row->addChild(slot->view);
            // Joining the window's slots lets the next updateData() remove these too, although
            // they sit in another row.
            win.slots_.push_back(slot);
        }
    });
}

void ResultWin::openCampUpResult(std::vector<AwardRecord> awards, PromotionRecord record) {
    Content c;
    c.awards = std::move(awards);
    // Code 6 selects the promotion heading and the raised rows in updateData().
    c.endResult = 6;
    openLater(std::move(c), [record = std::move(record)](ResultWin& win) {
        // Title row 6: the post left and the post reached, under the awards.
        for (int row = 2; row <= 5; ++row) win.requiredWidget<engine::Widget>(fmt::format("title_{}", row))->setVisible(false);
        // Rows 1 and 6 are shown together, which showTitleRow() cannot do because it leaves a
        // single row visible.
        win.requiredWidget<engine::Widget>("title_1")->setVisible(true);
        win.requiredWidget<engine::Widget>("title_6")->setVisible(true);
        for (std::size_t i = 0; i < 2; ++i) {
            win.requiredWidget<engine::ImageView>(fmt::format("postIcon_{}", i + 1))
                ->loadTexture(fmt::format("icon/vocation/big_{}.png", record.iconId[i]));
            win.requiredWidget<engine::Text>(fmt::format("postName_{}", i + 1))->setString(record.name[i]);
        }
    });
}

// Takes the shared one-shot, so it is dropped like any createByContent() call while another show
// is pending.
void ResultWin::openBaozangResult(std::vector<AwardRecord> awards, int endResult, Event exitEvent,
                                  ButtonEvent btnEvent_1, ButtonEvent btnEvent_2, CountDownHook countDown,
                                  bool notNeedAction) {
    createByContent(std::move(awards), endResult, std::move(exitEvent), std::move(btnEvent_1), std::move(btnEvent_2),
                    std::move(countDown), notNeedAction);
}

// A number outside 1 to 6 hides all the rows.
void ResultWin::showTitleRow(int row) {
    for (int i = 1; i <= 6; ++i) requiredWidget<engine::Widget>(fmt::format("title_{}", i))->setVisible(i == row);
}

void ResultWin::store(Content content) {
    content_ = std::move(content);
}

// Resets the rows, rebuilds the slots, starts the slide and then picks pictures, effect and sound
// by code. The slide and its timer are started before the outcome is looked at, so both outcomes
// reach landed().
void ResultWin::updateData(const std::vector<AwardRecord>& awards, int endResult) {
    code_ = endResult;
    awardRow_->setPositionY(awardRowY_);
    requiredWidget<engine::Widget>("title_1")->setPositionY(titleRowY_);
    scroll_->stopAllActions();
    const float lift = backdrop_->getContentSize().height + kScrollLift;
    // The panel starts just above the backdrop: with a height of 640 it begins at y = 650 and
    // slides down to 0.
    scroll_->setPosition(engine::Vec2(0.0f, lift));

    // Slots are taken off their parent before the list is cleared, so a refill does not draw over
    // the old ones.
    for (auto& slot : slots_) slot->removeFromParent();
    slots_.clear();
    const float rowWidth = awardRow_->getContentSize().width;
    const auto n = static_cast<float>(awards.size());
    // Centre of the first slot when the whole group is centred in the row. One award lands exactly
    // at half the row width; two land half a cell plus half a gap to either side of it.
    const float first = (rowWidth - kSlotCell * n - kSlotGap * (n - 1.0f)) / 2.0f + kSlotCell / 2.0f;
    for (std::size_t i = 0; i < awards.size(); ++i) {
        auto slot = BagSlot::create();
        slot->setAwardData(&awards[i]);
        slot->view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        slot->view->setScale(kSlotCell / BagSlot::kSlotSize);
        slot->view->setPosition(engine::Vec2(first + (kSlotCell + kSlotGap) * static_cast<float>(i), kSlotY));
        awardRow_->addChild(slot->view);
        slots_.push_back(slot);
    }
    // A hosted node takes the place of the award row, so any award slots built above stay out of
    // sight.
    if (content_.node) {
        node_ = content_.node(*contentArea_);
        awardRow_->setVisible(false);
    }

    using namespace engine;
    scroll_->runAction(EaseInOut::create(MoveTo::create(kSlideSeconds, Vec2(0.0f, 0.0f)), 1.0f));
    // Uses the slide's own duration, so landed() runs as the panel arrives. The function holds
    // `this`, which is why destroy() cancels it.
    landing_->start(kSlideSeconds, [this](float) { landed(); });

    const float cx = WIN_SIZE.width / 2;
    const float cy = WIN_SIZE.height / 2;
    // The effects are placed in the window's own coordinates, so the screen centre is converted
    // first.
    const Vec2 centre = view->convertToNodeSpace(Vec2(cx, cy));
    if (!isWin(endResult)) {
        EffectManage::playUIEffectForEver(view.get(), kFailEffect, centre.x, centre.y, kEffectZOrder);
        titleImg_->loadTexture(kFailTitle);
        fan_->loadTexture(kFailFan);
        AudioManager::instance().playEffect(SoundConfig::fail);
        awardRow_->setVisible(false);
        showTitleRow(2);
        strongPanel_->setVisible(true);
        exitBtn_->setVisible(true);
        // A loss becomes leavable here, because landed() returns early for it and does not reach
        // the close() that follows the flowers.
        close();
        return;
    }
    titleImg_->loadTexture(kWinTitle);
    fan_->loadTexture(kWinFan);
    // Codes 4 and 6 replace the general win title set just above; the other winning codes keep it.
    if (endResult == 4) {
        titleImg_->loadTexture(kTreasureTitle);
        requiredWidget<engine::Text>("title1Text")->setString("获得龙窟宝藏");
    } else if (endResult == 6) {
        titleImg_->loadTexture(kPromotionTitle);
        showTitleRow(1);
        requiredWidget<engine::Text>("title1Text")->setString("获得晋升奖励");
        awardRow_->setPositionY(awardRowY_ + kPromotionAwardLift);
        requiredWidget<engine::Widget>("title_1")->setPositionY(titleRowY_ + kPromotionTitleLift);
    }
    EffectManage::playUIEffectForEver(view.get(), kWinEffect, centre.x, centre.y, kEffectZOrder);
    AudioManager::instance().playEffect(SoundConfig::success);
}

// Reveals the heading for either outcome; the rest is for wins only.
void ResultWin::landed() {
    fan_->setVisible(true);
    titleImg_->setVisible(true);
    titleArea_->setVisible(true);
    if (!isWin(code_)) return;
    // The flowers grow once per window; a later landing skips the animation.
    if (!flourished_) {
        flourished_ = true;
        flourishWidth_ = 0.0f;
        leftFlower_->setVisible(true);
        rightFlower_->setVisible(true);
        leftFlower_->setContentSize(engine::Size(0.0f, leftFlower_->getContentSize().height));
        flourish_->start(kFlourishStep, [this](float) {
            flourishWidth_ += kFlourishGrowth;
            leftFlower_->setContentSize(engine::Size(flourishWidth_, leftFlower_->getContentSize().height));
            // The right flower grows 2.5 times as fast and stops at full width: when the left one
            // is at 40, the right one is at 100 or at the limit if that is smaller. The left one
            // decides when the animation ends.
            const float right = std::min(kFlourishFull, flourishWidth_ * 2.5f);
            rightFlower_->setContentSize(engine::Size(right, rightFlower_->getContentSize().height));
            if (flourishWidth_ > kFlourishFull) {
                flourish_->stop();
                setupButtons();
                close();
            }
        });
    }
    // Starts the countdown at landing, without waiting for the flowers to finish.
    if (content_.countDown) content_.countDown(*continueText_, *btn1_, *btn2_);
}

// The pairing is crossed: event 1 belongs to `btn2_` and event 2 to `btn1_`. If event 2 is set,
// the exit button stays hidden even when there is an exit event. The listeners read the stored
// content when clicked, and test it again because destroy() empties it.
void ResultWin::setupButtons() {
    if (content_.btnEvent_1) {
        btn2_->setVisible(true);
        btn2_->addClickEventListener([this](engine::Widget*) {
            if (content_.btnEvent_1) content_.btnEvent_1(*btn2_);
        });
    }
    if (content_.btnEvent_2) {
        btn1_->setVisible(true);
        btn1_->addClickEventListener([this](engine::Widget*) {
            if (content_.btnEvent_2) content_.btnEvent_2(*btn1_);
        });
        return;
    }
    if (content_.exitEvent) exitBtn_->setVisible(true);
}

// Does not close anything: it marks the window as leavable and turns the backdrop and exit button
// into ways out. The listeners look the window up again on each click, so a click with no result
// window open does nothing.
void ResultWin::close() {
    leavable_ = true;
    contentArea_->setTouchEnabled(false);
    backdrop_->setTouchEnabled(true);
    backdrop_->addClickEventListener([](engine::Widget*) {
        if (auto win = find()) win->leave();
    });
    exitBtn_->addClickEventListener([](engine::Widget*) {
        if (auto win = find()) win->leave();
    });
}

// Does nothing before close() has run. The exit event is copied out first, since running it may
// replace or clear the stored content. The window is hidden before the exit request is sent.
void ResultWin::leave() {
    if (!leavable_) return;
    auto exitEvent = content_.exitEvent;
    if (exitEvent) exitEvent();
    hideIfOpen();
    FubenModel::requestExitFuben();
}

// Both timers are stopped first because their functions hold this window.
void ResultWin::destroy() {
    flourish_->stop();
    landing_->cancel();
    // Moved out of the member first, so a nested call would find no node to tear down twice.
    if (auto node = std::move(node_)) {
        node->destroy();
        node->removeFromParent();
    }
    // Taken out before the content is emptied, then run once the node and content are gone but
    // before the base class tears the window down.
    auto onDestroy = std::move(content_.winDestroyEvent);
    content_ = Content{};
    if (onDestroy) onDestroy();
    GUIWindow::destroy();
}
