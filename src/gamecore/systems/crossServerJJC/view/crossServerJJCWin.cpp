/*
 * Shows the arena tab: matching, win rewards by page, tier progress and the rank list. The
 * constructor asks the model for data, loads the layout and wires the buttons; the model's
 * handlers later call updateView or updateRankListview to fill it. Click handlers find the tab
 * again through the model instead of holding a pointer to it, so a click with no current tab does
 * nothing. The page offset, the chosen treasure row and the player data are shared state:
 * changPage sets the offset, pressBox turns it into a table row, and pressClaim uses the row
 * showTreasure remembered. The matching timer does hold the tab's pointer and must stop before the
 * tab goes.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/crossServerJJC/view/crossServerJJCWin.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ResourceHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/activity/config/ActivityConfig.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/headtitle/config/HeadTitleConfig.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/mall/model/MallModel.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/shenjiefenghuo/model/ShenJieFengHuoModel.h"
#include "outside/RichTextHelper.h"

namespace {

const engine::Color3B kRed{220, 40, 40};
const engine::Color3B kDarkGrey{60, 60, 60};
const engine::Color3B kTipColour{0x32, 0x37, 0x3b};
constexpr float kSlotCell = 70.0f;
constexpr float kFigureScale = 0.8f;

// The path constant is a format string that receives the tier's group, so tiers of one group share
// an icon.
std::string tierIcon(int group) {
    return fmt::format(fmt::runtime(crossServerJJCWin::kTierIcon), group);
}

// The hall's page of the arena tab, whichever hall holds it.
crossServerJJCWin* self() {
    return crossServerJJCmodel::currentTab();
}

// Sets look and touch together, so a dark button cannot be pressed and a bright one can.
void greyButton(engine::Widget& btn, bool on) {
    btn.setBright(on);
    btn.setTouchEnabled(on);
}

}  // namespace

// Throws with the widget's name instead of returning null, which is why callers use the result
// unchecked. A layout that loses or renames one of these widgets fails at the first use.
template <typename T>
std::shared_ptr<T> crossServerJJCWin::need(std::string_view name) const {
    auto w = engine::seekWidgetByName<T>(view_.get(), name);
    if (!w) throw std::runtime_error("the arena tab's layout has no widget " + std::string(name));
    return w;
}

// Unlike need, this does not throw when the lookup finds nothing, so the caller has to check for
// null.
std::shared_ptr<engine::Widget> crossServerJJCWin::seekWidgetByName(std::string_view name) const {
    return engine::seekWidgetByName(view_.get(), name);
}

// The view must be loaded before the first need call, as that searches inside it. Panels start
// hidden and texts blank, because the replies that fill them have not been handled yet.
crossServerJJCWin::crossServerJJCWin() {
    crossServerJJCmodel::instance().enterWin();
    view_ = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(kLayout).getNode());
    if (!view_) throw std::runtime_error(std::string("the arena tab's layout cannot be loaded: ") + kLayout);
    auto rankPanel = need<engine::Widget>("panel_rank");
    need<engine::Widget>("panel_treasure")->setVisible(false);
    auto pipei = need<engine::Widget>("panel_pipei");
    pipei->setVisible(false);
    pipei->setTouchEnabled(true);
    rankPanel->setVisible(false);
    need<engine::Text>("text_player_name")->setString("");
    need<engine::Text>("text_player_duanwei")->setString("");
    need<engine::Widget>("btn_rank")->addClickEventListener([rankPanel](engine::Widget*) { rankPanel->setVisible(true); });
    auto hideRank = [rankPanel](engine::Widget*) { rankPanel->setVisible(false); };
    need<engine::Widget>("btn_rank_close")->addClickEventListener(hideRank);
    // The panel takes touches itself, so a tap on it closes the list just as the close button
    // does.
    rankPanel->setTouchEnabled(true);
    rankPanel->addClickEventListener(hideRank);
    need<engine::Widget>("btn_shop")->addClickEventListener(
        [](engine::Widget*) { MallModel::instance().openWin(4, std::nullopt, 4); });
    need<engine::Widget>("btn_cancel")->addClickEventListener([](engine::Widget*) {
        if (auto* tab = self()) tab->pressCancelMatch();
    });
    need<engine::Widget>("btn_match")->addClickEventListener([](engine::Widget*) {
        if (auto* tab = self()) tab->pressMatch();
    });
    need<engine::Widget>("btn_left")->addClickEventListener([](engine::Widget*) {
        if (auto* tab = self()) tab->pressPage(-1);
    });
    need<engine::Widget>("btn_right")->addClickEventListener([](engine::Widget*) {
        if (auto* tab = self()) tab->pressPage(1);
    });
    // The box number is captured by value and counts from 1, matching the widget names; pressBox
    // adds the page's offset to it.
    for (int b = 1; b <= kBoxesPerPage; ++b) {
        need<engine::Widget>(fmt::format("box_{}", b))->addClickEventListener([b](engine::Widget*) {
            if (auto* tab = self()) tab->pressBox(b);
        });
    }
    need<engine::Widget>("btn_get")->addClickEventListener([](engine::Widget*) {
        if (auto* tab = self()) tab->pressClaim();
    });
    auto treasure = need<engine::Widget>("panel_treasure");
    auto close = need<engine::Widget>("btn_treasure_close");
    auto hideTreasure = [treasure](engine::Widget*) { treasure->setVisible(false); };
    close->addClickEventListener(hideTreasure);
    engineUIHelper::addAreaToWidget(treasure.get(), close.get(), hideTreasure);
    need<engine::Widget>("btn_details")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().showWindow(winnames::duanweiDetailsWin); });
    // Gives the starting state of the activity; later changes come through updateBtnState.
    isOpen_ = activitymodel::instance().getActivityStateById(crossServerJJCmodel::kActivityId);
    need<engine::Widget>("btn_left")->setVisible(false);
    need<engine::Text>("text_reward_title")->setString("胜利奖励");
    // Stays dark even when the activity is running, until initFightView applies isOpen_ on the
    // first updateView.
    greyButton(*need<engine::Widget>("btn_match"), false);
}

// The timer's callback holds this tab's raw pointer, so a tick after destruction would reach a
// dead object.
crossServerJJCWin::~crossServerJJCWin() {
    matchTimer_.stop();
}

void crossServerJJCWin::destroy() {
    matchTimer_.stop();
}

// Integer division counts full pages only, and changPage uses the result to decide where the right
// arrow ends.
int crossServerJJCWin::pageCount() const {
    return static_cast<int>(CrossContestConfig::crossArena().specWinAwards.size()) / kBoxesPerPage;
}

// Takes the model's current player data before anything is drawn, since all three parts read
// myData_. The handlers for player data and for claimed rewards both end here.
void crossServerJJCWin::updateView() {
    myData_ = crossServerJJCmodel::instance().getPlayerData();
    initFightView();
    initRewardView();
    initDuanwei();
}

void crossServerJJCWin::initFightView() {
    auto match = need<engine::Widget>("btn_match");
    greyButton(*match, false);
    if (isOpen_) greyButton(*match, true);
    // From here on updateBtnState may change the button directly; before this it only records the
    // state.
    fightViewBuilt_ = true;
    need<engine::Text>("text_pk_num")->setString(std::to_string(myData_ ? myData_->havePkNumber : 0));
    const auto& conf = CrossContestConfig::crossArena();
    need<engine::Text>("text_level")->setString(fmt::format("{}级", conf.minLevel));
    // If the activity has no hours configured, the text from the layout stays.
    if (const auto hours = ActivityConfig::firstHours(crossServerJJCmodel::kActivityId)) {
        need<engine::Text>("text_time")->setString(hours->start + "-" + hours->end + "（周六除外）");
    }
    // Redraws the page the player is on instead of going back to the first, so claiming a reward
    // does not move them.
    changPage(curPageIdx_);
}

void crossServerJJCWin::initRewardView() {
    need<engine::Widget>("btn_details")->setVisible(true);
}

// Matching starts only from the configured city scene. Elsewhere the player is offered a teleport
// there, and no match request is sent: the button has to be pressed again after arrival.
void crossServerJJCWin::pressMatch() {
    auto& scenes = SceneManager::instance();
    const int city = CrossContestConfig::crossArena().needSceneId;
    if (scenes.get_cur_scene() == city) {
        // The callback looks the tab up again, because the page may have changed by the time the
        // team check lets it run. The request goes out either way; only the panel depends on the
        // tab.
        FubenModel::instance().CheckTeamAndShowDialog([] {
            crossServerJJCmodel::instance().requestEnterXianmoWin(1);
            if (auto* tab = self()) tab->showPipeiWin();
        });
        return;
    }
    const std::string text =
        RichTextHelper::elementMarkup(RichTextHelper::label("您当前不在无双城，无法进行匹配\n", 20, kTipColour, 255)) +
        RichTextHelper::elementMarkup(RichTextHelper::label("          是否立即前往无双城\n", 20, kTipColour, 255));
    // Captures nothing and checks that the window is open, so it can serve as the cancel action
    // and also be copied into the confirm action.
    auto closeTips = [] {
        auto& ui = UIManager::instance();
        if (ui.find_window(winnames::skillResetTips)) ui.hide_window(winnames::skillResetTips);
    };
    SkillModel::showTipsWin(
        text, std::string("提示"), closeTips,
        [closeTips, city] {
            // The tip and the hall close first, then automatic fighting ends in the panel and on
            // the hero and the pending command is cleared, so none of these is still steering the
            // hero when the teleport is asked for.
            closeTips();
            UIManager::instance().hide_window(ShenJieFengHuoModel::kWindowName);
            MainPanel::stopAutoFight();
            if (auto hero = EntityManager::instance().get_player_avatar()) {
                hero->endAutoFight();
                hero->clearCommand();
            }
            SceneManager::instance().teleportToScene(city);
        },
        std::string("取消"), std::string("立即前往"));
}

// Takes the panel down at once without waiting for the reply, then sends the same -1 that the
// countdown sends when it runs out.
void crossServerJJCWin::pressCancelMatch() {
    hidePipeiWin();
    crossServerJJCmodel::instance().requestEnterXianmoWin(-1);
}

void crossServerJJCWin::showPipeiWin() {
    // The page's container rises above the hall's tabs and close button, which the panel covers.
    if (auto* container = view_->getParent()) container->setLocalZOrder(kPanelZOrder);
    view_->setLocalZOrder(kPanelZOrder);
    auto pipei = need<engine::Widget>("panel_pipei");
    pipei->setVisible(true);
    pipei->setTouchEnabled(true);
    need<engine::TextAtlas>("label_time")->setString(std::to_string(kMatchSeconds));
    need<engine::Text>("text_pipei_status")->setString(kMatching);
    // A second call while matching runs must not restart the clock, or the wait would grow with
    // each call.
    if (matching()) return;
    matchClock_.start(kMatchSeconds);
    // Ticks once a second while matchClock_ keeps the remaining time. The raw this is why the
    // destructor, destroy and hidePipeiWin all stop the timer.
    matchTimer_.start(1.0f, [this](float) {
        const auto left = matchClock_.tick();
        // Rounding up keeps a started second on display: 2.3 seconds left shows 3. No value from
        // the clock counts as 0 and ends the wait.
        const int shown = left ? std::max(0, static_cast<int>(std::ceil(*left))) : 0;
        if (shown > 0) {
            need<engine::TextAtlas>("label_time")->setString(std::to_string(shown));
            // The failure text appears during the last second, as the next step at zero closes the
            // panel.
            if (shown == 1) need<engine::Text>("text_pipei_status")->setString(kMatchFailed);
            return;
        }
        // Time ran out on the client, so the server is told to drop the match request before the
        // panel closes.
        crossServerJJCmodel::instance().requestEnterXianmoWin(-1);
        hidePipeiWin();
    });
}

// Undoes showPipeiWin: the raised order of page and container goes back to 0, or the page would go
// on covering the hall's tabs and close button. A match reply of 0, the cancel button and the
// countdown's end all come through here.
void crossServerJJCWin::hidePipeiWin() {
    matchTimer_.stop();
    auto pipei = need<engine::Widget>("panel_pipei");
    pipei->setVisible(false);
    if (auto* container = view_->getParent()) container->setLocalZOrder(0);
    view_->setLocalZOrder(0);
    pipei->setTouchEnabled(false);
}

// The state is kept even before the fight view is built, and initFightView applies it then.
void crossServerJJCWin::updateBtnState(bool isOpen) {
    isOpen_ = isOpen;
    if (!fightViewBuilt_) return;
    greyButton(*need<engine::Widget>("btn_match"), isOpen);
}

// Fills three bars from a page's five win counts. The first is full or empty at the second count;
// the others fill from the third to the fourth and from the fourth to the fifth. With counts 5,
// 10, 20, 30, 50 and 25 wins the result is 100, 50 and 0. Fewer than five counts leave all bars
// empty.
std::vector<float> crossServerJJCWin::barPercents(const std::vector<int>& w, int won) {
    std::vector<float> out(3, 0.0f);
    if (w.size() < 5) return out;
    auto part = [won](int from, int to) {
        // Only a bar whose ends differ is ever part-filled, so equal win counts never divide.
        return std::floor(static_cast<double>(won - from) / static_cast<double>(to - from) * 100.0);
    };
    out[0] = won >= w[1] ? 100.0f : 0.0f;
    if (won >= w[3]) {
        out[1] = 100.0f;
    } else if (w[2] <= won && won < w[3]) {
        out[1] = static_cast<float>(part(w[2], w[3]));
    }
    if (won >= w[4]) {
        out[2] = 100.0f;
    } else if (w[3] <= won && won < w[4]) {
        out[2] = static_cast<float>(part(w[3], w[4]));
    }
    return out;
}

// Table rows count from 1 across pages. With five boxes to a page, page 2 has offset 5, so its box
// 3 shows row 8, stored at index 7. Pages start at 1; a lower number would make the offset
// negative.
void crossServerJJCWin::changPage(int page) {
    const auto& rows = CrossContestConfig::crossArena().specWinAwards;
    curPageIdx_ = page;
    idxForBox_ = kBoxesPerPage * (page - 1);
    need<engine::Text>("text_page")->setString(fmt::format("第{}页", page));
    std::vector<int> winNums;
    for (int b = 1; b <= kBoxesPerPage; ++b) {
        const std::size_t r = static_cast<std::size_t>(idxForBox_ + b);
        auto box = need<engine::Button>(fmt::format("box_{}", b));
        auto caption = need<engine::Text>(fmt::format("text_box_{}", b));
        // Boxes past the table's end are hidden and add no win count, so a short page also gets
        // empty bars from barPercents.
        if (r > rows.size()) {
            box->setVisible(false);
            caption->setString("");
            continue;
        }
        box->setVisible(true);
        const int winNum = rows[r - 1].winNum;
        winNums.push_back(winNum);
        // With no player data, or a state list shorter than the table, the box counts as state 0.
        const int state = myData_ && r <= myData_->data.size() ? myData_->data[r - 1] : 0;
        box->loadTextureNormal(state == 2 ? kChestOpen : kChestClosed);
        // State 1 is a closed chest in colour and state 2 an open one in colour; 0 and values
        // above 2 are closed and grey.
        engineUIHelper::setIsGray(state == 0 || state > 2, box.get());
        caption->setString(fmt::format("胜{}场", winNum));
    }
    const auto bars = barPercents(winNums, myData_ ? myData_->haveWinNumber : 0);
    for (int i = 0; i < 3; ++i) need<engine::LoadingBar>(fmt::format("bar_{}", i + 1))->setPercent(bars[static_cast<std::size_t>(i)]);
    const int count = pageCount();
    need<engine::Widget>("btn_left")->setVisible(page > 1);
    need<engine::Widget>("btn_right")->setVisible(page < count);
}

// Only the sign of delta counts, and the page moves by one within its bounds. The floor of one
// page keeps the number valid when the table yields no full page.
void crossServerJJCWin::pressPage(int delta) {
    if (!myData_) return;
    const int count = std::max(1, pageCount());
    changPage(delta > 0 ? std::min(curPageIdx_ + 1, count) : std::max(curPageIdx_ - 1, 1));
}

void crossServerJJCWin::pressBox(int box) {
    if (!myData_) return;
    // The box's number on the page becomes a table row: offset 5 and box 3 open row 8.
    showTreasure(idxForBox_ + box);
}

void crossServerJJCWin::showTreasure(int row) {
    const auto& rows = CrossContestConfig::crossArena().specWinAwards;
    if (row < 1 || static_cast<std::size_t>(row) > rows.size()) return;
    const auto& reward = rows[static_cast<std::size_t>(row - 1)];
    // Remembered for pressClaim, because the claim button's handler passes no row.
    treasureRow_ = row;
    need<engine::Widget>("panel_treasure")->setVisible(true);
    need<engine::Text>("text_treasure_title")->setString(fmt::format("胜利{}场可领取", reward.winNum));
    const int state = myData_ && static_cast<std::size_t>(row) <= myData_->data.size()
                          ? myData_->data[static_cast<std::size_t>(row - 1)]
                          : 0;
    auto get = need<engine::Button>("btn_get");
    get->setTitleText(state == 1 ? "领取" : state == 2 ? "已领取" : "不可领取");
    // Only state 1 can be claimed. State 2 is already claimed, and others are not yet reachable,
    // so both leave the button untouchable.
    greyButton(*get, state == 1);
    engineUIHelper::setIsGray(state != 1, get.get());
    // The old slots' views must leave the panel before the list is cleared, or they could stay on
    // screen beneath the new awards.
    for (auto& slot : slots_) slot->view->removeFromParent();
    slots_.clear();
    const auto n = static_cast<float>(reward.awards.size());
    const float width = need<engine::Widget>("panel_award")->getContentSize().width;
    // Centres the row of awards, giving the middle of the first cell. With a width of 400 and
    // three awards, (400 - 210) / 2 + 35 is 130, so the slots stand at 130, 200 and 270 around the
    // centre at 200.
    const float first = (width - kSlotCell * n) / 2.0f + kSlotCell / 2.0f;
    for (std::size_t i = 0; i < reward.awards.size(); ++i) createAwardslot(reward.awards[i], first + kSlotCell * static_cast<float>(i));
}

void crossServerJJCWin::createAwardslot(const AwardRecord& award, float x) {
    auto slot = BagSlot::create();
    slot->setAwardData(award);
    slot->view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Scales the slot from its own size to the cell's width, so neighbours placed one cell apart
    // do not overlap.
    slot->view->setScale(kSlotCell / BagSlot::kSlotSize);
    auto panel = need<engine::Widget>("panel_award");
    slot->view->setPosition(engine::Vec2(x, panel->getContentSize().height / 2.0f));
    panel->addChild(slot->view);
    // Kept so that the next showTreasure can find this view and remove it.
    slots_.push_back(std::move(slot));
}

// Sends the win count of the row, not its number, as the key of the reward. The panel closes
// without waiting; the box changes only when the reply brings new states and updateView runs.
void crossServerJJCWin::pressClaim() {
    const auto& rows = CrossContestConfig::crossArena().specWinAwards;
    if (treasureRow_ < 1 || static_cast<std::size_t>(treasureRow_) > rows.size()) return;
    crossServerJJCmodel::instance().requestGetFixedReward(rows[static_cast<std::size_t>(treasureRow_ - 1)].winNum);
    need<engine::Widget>("panel_treasure")->setVisible(false);
}

// Measures the score against the tier's upper bound, not from its lower one: 150 in a tier of 100
// to 199 gives 75 percent and the text 150/199.
std::optional<crossServerJJCWin::TierProgress> crossServerJJCWin::tierProgress(std::int64_t score) {
    auto& m = crossServerJJCmodel::instance();
    const auto now = m.GetRankConf(score);
    if (!now) return std::nullopt;
    const CrossArenaTier* target = now->second;
    // A score at a tier's top aims at the next tier. With tiers 0-99 and 100-199, 99 looks up 100
    // and shows 99/199 at 49 percent. In the last tier the lookup returns the same row.
    if (score >= target->max) {
        if (const auto next = m.GetRankConf(score + 1)) target = next->second;
    }
    TierProgress p;
    // An upper bound of zero or less counts as full, which avoids dividing by zero.
    p.percent = target->max > 0 ? static_cast<float>(std::floor(static_cast<double>(score) / target->max * 100.0)) : 100.0f;
    // Scores above the last tier would exceed 100, so the bar is capped while the text keeps the
    // real score.
    p.percent = std::min(p.percent, 100.0f);
    p.text = fmt::format("{}/{}", score, target->max);
    return p;
}

void crossServerJJCWin::initDuanwei() {
    if (!myData_) return;
    auto& m = crossServerJJCmodel::instance();
    // With no matching tier the current text and icon stay as they were.
    if (const auto now = m.GetRankConf(myData_->nowJifen)) {
        need<engine::Text>("text_now_duanwei")->setString(now->second->desc);
        auto icon = need<engine::ImageView>("img_now_duanwei");
        icon->loadTexture(tierIcon(now->second->group));
        icon->setVisible(true);
    }
    auto oldText = need<engine::Text>("text_old_duanwei");
    auto oldIcon = need<engine::ImageView>("img_old_duanwei");
    // A negative old score means there is none, so it is not looked up; that case and a score
    // without a tier both show the placeholder text.
    const auto old = myData_->oldJifen >= 0 ? m.GetRankConf(myData_->oldJifen) : std::nullopt;
    if (old) {
        oldText->setString(old->second->desc);
        oldIcon->loadTexture(tierIcon(old->second->group));
        oldIcon->setVisible(true);
    } else {
        oldText->setString("暂无");
        oldIcon->setVisible(false);
    }
    if (const auto p = tierProgress(myData_->nowJifen)) {
        need<engine::LoadingBar>("bar_duanwei")->setPercent(p->percent);
        need<engine::Text>("text_duanwei_progress")->setString(p->text);
    }
}

void crossServerJJCWin::updateRankListview(const std::vector<crossServerJJCmodel::RankRow>& rows, int page, int maxPage) {
    page_ = page;
    maxPage_ = maxPage;
    pageData_ = rows;
    const int myRank = crossServerJJCmodel::instance().getMyRank();
    // Rank 0 stands for not being ranked.
    need<engine::Text>("text_my_rank")->setString(myRank == 0 ? std::string("我的排名:未上榜")
                                                              : fmt::format("我的排名:{}", myRank));
    auto list = need<engine::ListView>("listview_rank");
    list->removeAllItems();
    // These are the rows the click handlers walk through, so they must be cleared together with
    // the list.
    rankRows_.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) createRankItem(rows[i], static_cast<int>(i + 1));
    // The old figure leaves before another is made, so two never stand in the panel, and an empty
    // page shows none.
    if (model_) {
        model_->removeFromParent();
        model_.reset();
    }
    auto placeholder = need<engine::Widget>("img_placeholder");
    if (rows.empty()) {
        placeholder->setVisible(true);
        need<engine::Text>("text_player_name")->setString("");
        need<engine::Text>("text_player_duanwei")->setString("");
        need<engine::Widget>("img_player_duanwei")->setVisible(false);
        return;
    }
    // The page's first row supplies the figure; clicking other rows moves only their selection
    // mark.
    showPlayerModel(rows.front());
}

// Widgets inside a row are optional, unlike those found through need: a missing one is skipped,
// and a layout that does not load gives no row at all.
void crossServerJJCWin::createRankItem(const crossServerJJCmodel::RankRow& row, int place) {
    auto item = std::dynamic_pointer_cast<engine::Widget>(resourceHelper::loadCSB(kRankItemLayout).getNode());
    if (!item) return;
    auto find = [&item](std::string_view name) { return engine::seekWidgetByName(item.get(), name); };
    auto medal = std::dynamic_pointer_cast<engine::ImageView>(find("img_place"));
    auto placeText = std::dynamic_pointer_cast<engine::Text>(find("text_place"));
    if (medal && placeText) {
        // The first three places show a medal picture and later ones a number, so exactly one of
        // the two is visible.
        medal->setVisible(place <= 3);
        if (place <= 3) medal->loadTexture(fmt::format("ui/common_/rank_{}.png", place));
        placeText->setVisible(place > 3);
        placeText->setString(std::to_string(place));
    }
    // The player's own row is written in red to stand out from the others.
    const bool mine = ChatModel::isMySend(row.id);
    const auto colour = mine ? kRed : kDarkGrey;
    auto setText = [&](std::string_view name, const std::string& value) {
        if (auto t = std::dynamic_pointer_cast<engine::Text>(find(name))) {
            t->setString(value);
            t->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
        }
    };
    setText("text_place", std::to_string(place));
    setText("text_name", (row.isLocal == 1 ? "[本服]" : "[外服]") + row.name);
    setText("text_score", std::to_string(row.score));
    const auto tier = crossServerJJCmodel::instance().GetRankConf(row.score);
    setText("text_duanwei", tier ? tier->second->desc : std::string());
    if (auto icon = std::dynamic_pointer_cast<engine::ImageView>(find("img_duanwei"))) {
        icon->setVisible(tier.has_value());
        if (tier) icon->loadTexture(tierIcon(tier->second->group));
    }
    if (auto title = std::dynamic_pointer_cast<engine::ImageView>(find("img_title"))) {
        // Levels below 1 mean no title and are not looked up. A level without an icon hides the
        // picture as well.
        const auto icon = row.titleLevel >= 1 ? HeadTitleConfig::getTitleIcon(row.titleLevel) : std::nullopt;
        title->setVisible(icon.has_value());
        if (icon) title->loadTexture(fmt::format("ui/common_/{}.png", *icon));
    }
    if (auto mark = find("img_select")) mark->setVisible(false);
    item->setTouchEnabled(true);
    // The handler is stored on the item itself, so a strong pointer here would make the item keep
    // itself alive.
    std::weak_ptr<engine::Widget> weak = item;
    item->addClickEventListener([weak](engine::Widget*) {
        auto* tab = self();
        auto me = weak.lock();
        if (!tab || !me) return;
        for (auto& r : tab->rankRows_) {
            // Compares pointers, so the clicked row gets the mark and the other rows lose theirs
            // in the same pass.
            if (auto m = engine::seekWidgetByName(r.get(), "img_select")) m->setVisible(r == me);
        }
    });
    need<engine::ListView>("listview_rank")->pushBackCustomItem(item);
    // The move comes last because it empties item, which the list and the find lambda still use
    // above.
    rankRows_.push_back(std::move(item));
}

// Expects the previous figure to be gone already, as updateRankListview sees to; assigning model_
// here does not take an old one out of the panel.
void crossServerJJCWin::showPlayerModel(const crossServerJJCmodel::RankRow& row) {
    auto panel = need<engine::Widget>("panel_model");
    need<engine::Text>("text_player_name")->setString(row.name);
    model_ =
        EntityManager::instance().displayModels().createShowPlayerModel(panel.get(), row.model, row.weapon, row.wing);
    // The figure may not be created, and the name and tier are shown even so.
    if (model_) {
        // Above the panel's picture, behind its texts; our figures stand centred on their point.
        model_->setLocalZOrder(1);
        model_->setScale(kFigureScale);
        model_->setPosition(engine::Vec2(panel->getContentSize().width / 2.0f, panel->getContentSize().height / 2.0f));
    }
    need<engine::Widget>("img_placeholder")->setVisible(false);
    const auto tier = crossServerJJCmodel::instance().GetRankConf(row.score);
    need<engine::Text>("text_player_duanwei")->setString(tier ? tier->second->desc : std::string());
    auto icon = need<engine::ImageView>("img_player_duanwei");
    // Without a tier the icon is hidden, so the one of the player shown before does not remain.
    icon->setVisible(tier.has_value());
    if (tier) icon->loadTexture(tierIcon(tier->second->group));
}
