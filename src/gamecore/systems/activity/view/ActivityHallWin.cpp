/*
 * Builds the hall's daily grid, keeps one selected activity with its description and rewards, and
 * switches between the daily and target tabs. The constructor looks up the widgets, then
 * SortDailyActivityList orders the model's rows and createDailyItem turns each into a clickable
 * item. isDailyItem_ and currentId_ name the selection; they must be set before showDescribe runs,
 * because findReward reads them there. Item click handlers keep ids and positions instead of rows
 * and ask the model again when tapped. Positions count from 1, so position 1 is index 0 of
 * btnList_.
 */
#include "gamecore/systems/activity/view/ActivityHallWin.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/activity/config/ActivityConfig.h"
#include "gamecore/systems/activity/view/ActivityHallDetail.h"
#include "gamecore/systems/activity/view/ActivityPromptWin.h"
#include "gamecore/systems/activity/view/DuliActivityWin.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/bringup/model/BringUpShiLianModel.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/login/model/LoginModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"
#include "outside/RichTextHelper.h"

using activityview::childOf;

namespace {

// Stands in when a system reports no open level. The closed group sorts by ascending level, so
// such a row falls behind one that opens at, say, level 40.
constexpr int kOpenLevelNone = 999;
constexpr float kGridWidth = 632.0f;
const engine::Color3B kTabOn{129, 56, 13};
const engine::Color3B kTabOff{255, 241, 196};

activitymodel& hallModel() { return activitymodel::instance(); }

bool featureOn(int systemId) { return GameSysModel::instance().isSysEnabled(systemId); }

int openLevelOf(int systemId) { return GameSysModel::instance().getSysOpenLevel(systemId).value_or(kOpenLevelNone); }

// The group of a daily row in the grid (1 to 7); none when no rule fits.
std::optional<int> dailyGroup(const activitymodel::DailyRow& row, int state, int count) {
    using activityview::guarded;
    // The rules run top down and the first match wins. The closed and finished states are settled
    // before the id and type rules, so a row with state 2 lands in group 5 even with a count of 3.
    if (state == -1) return 7;
    if (state == 2) return 5;
    if (row.id == 9) return 4;
    if (row.id == 6) {
        // A failing state call yields 0, which is not -1, so the count then decides alone: count 2
        // gives group 1, count 0 gives group 6.
        const int own = guarded<int>(row.state, 0, "the sect treasure row's state");
        return count > 0 && own != -1 ? 1 : 6;
    }
    const bool limited = row.act_type == 0 || row.act_type == 2;
    if (limited && count > 0) return 1;
    // A missing leftBuyCount passes as purchases available, while a failing one falls back to 0.
    // With act_type 2 and count 0, a result of 1 gives group 3; a result of 0 drops to the next
    // rule and gives group 5.
    if (row.act_type == 2 && count == 0 &&
        (!row.leftBuyCount || guarded<int>(row.leftBuyCount, 0, "a daily row's purchases left") > 0)) {
        return 3;
    }
    if (limited) return 5;
    // Rows of act_type 1 go by the check and ignore the count. Without a check function they leave
    // with no group, which the caller logs and turns into 5.
    if (row.act_type == 1 && row.checkCleanFunc) {
        return guarded<bool>(row.checkCleanFunc, false, "a daily row's one-step clear") ? 1 : 2;
    }
    return std::nullopt;
}

// Look and touch are separate switches: dim greys the button, reacts decides whether it takes
// taps. Finished and closed items pass true and false.
void setDimmed(engine::Button& button, bool dim, bool reacts) {
    button.setBright(!dim);
    button.setTouchEnabled(reacts);
}

}  // namespace

// The order of the steps matters. Building the grid already selects its first item through
// showDescribe, which uses describe_, reward_ and checkBtn_, so these must be found before.
ActivityHallWin::ActivityHallWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    // Widgets first: the items' layouts hold widgets of the same names.
    dailyPanel_ = requiredWidget<engine::Widget>("Panel_dailyWin");
    targetPanel_ = requiredWidget<engine::Widget>("Panel_targetWin");
    tipsPanel_ = requiredWidget<engine::Widget>("Panel_tigs");
    questionPanel_ = requiredWidget<engine::Widget>("Panel_question");
    grid_ = requiredWidget<engine::ListView>("ListView_activity1");
    timedList_ = requiredWidget<engine::ListView>("ListView_activity2");
    targetList_ = requiredWidget<engine::ListView>("ListView_activity");
    ruleList_ = requiredWidget<engine::ListView>("ListView_1");
    describe_ = requiredWidget<engine::Widget>("Panel_describe");
    reward_ = requiredWidget<engine::Widget>("Panel_reward");
    checkBtn_ = requiredWidget<engine::Button>("Button_check");
    dayTab_ = requiredWidget<engine::Button>("Button_day");
    targetTab_ = requiredWidget<engine::Button>("Button_target");
    targetRed_ = requiredWidget<engine::Widget>("Image_red");

    // 1. Closing: the button and a wider touch area above everything.
    auto close = requiredWidget<engine::Button>("button_Close");
    close->addClickEventListenerEx([this](engine::Widget*) { closeHall(); });
    engineUIHelper::addAreaToWidget(close->getParent(), close.get(), [this](engine::Widget*) { closeHall(); });
    // 2 to 4.
    hallModel().setMyhuoyuedu(0);
    dailyPanel_->setVisible(true);
    targetPanel_->setVisible(false);
    tipsPanel_->setVisible(false);
    // Looked up without being required: a layout that has no such panel still opens.
    if (auto spare = seekWidgetByName("Panel_2")) spare->setVisible(false);
    checkBtn_->setVisible(false);
    checkBtn_->addClickEventListenerEx([this](engine::Widget*) { showQuiestion(); });
    // 5. The grid, then the timed list.
    buildDailyGrid();
    updateactivityData();
    // 6.
    initQuestionView();
    registerTouch();
    // 7.
    isDailyWin_ = true;
    // Asked for last, when the grid, the timed list, the rule panel and the tabs are in place for
    // whatever the data updates.
    hallModel().getActivityProgresData();
}

// Gives null when no window is registered under the name or when it is of another type, so callers
// have to test the result.
std::shared_ptr<ActivityHallWin> ActivityHallWin::find() {
    return std::dynamic_pointer_cast<ActivityHallWin>(UIManager::instance().find_window(kWindowName));
}

void ActivityHallWin::destroy() { GUIWindow::destroy(); }

void ActivityHallWin::closeHall() { UIManager::instance().hide_window(kWindowName); }

// ---- the daily grid ----

std::vector<activitymodel::DailyRow*> ActivityHallWin::SortDailyActivityList(
    std::vector<activitymodel::DailyRow>& rows) {
    using activityview::guarded;
    // The returned pointers point into rows. They hold only as long as that vector is neither
    // resized nor replaced.
    const int day = hallModel().getOpenServerDay();
    std::vector<std::vector<activitymodel::DailyRow*>> groups(7);
    for (auto& row : rows) {
        int state = 0;
        // A row bound to a system is open or closed by that system alone, and its own state
        // function is not asked here. With systemId -1 the function decides, and a failure counts
        // as closed.
        if (row.systemId != -1) {
            state = featureOn(row.systemId) ? 0 : -1;
            row.openLevel = openLevelOf(row.systemId);
        } else {
            state = guarded<int>(row.state, -1, "a daily row's state");
        }
        // Cleared first so that a day written by an earlier sort does not outlive its reason. With
        // openday 5, server day 3 closes the row and stores 5; on day 5 the row keeps its state
        // and openDay stays empty.
        row.openDay.reset();
        if (const auto* des = ActivityConfig::getFubenDes(row.id); des && des->openday > 0 && day < des->openday) {
            state = -1;
            row.openDay = des->openday;
        }
        // createDailyItem takes its lock from this field, so the rows have to be sorted before
        // items are made from them.
        row.activityState = state;
        const int count = guarded<int>(row.cishu, 0, "a daily row's count");
        auto group = dailyGroup(row, state, count);
        if (!group) {
            Log::logError("activity hall: daily row", row.id, "fits no group; it shows among the done rows");
            group = 5;
        }
        groups[static_cast<std::size_t>(*group - 1)].push_back(&row);
    }
    // Just the closed group is sorted, lowest open level first. The other groups keep the model's
    // order, and so do closed rows with equal levels.
    std::stable_sort(groups[6].begin(), groups[6].end(),
                     [](const auto* a, const auto* b) { return a->openLevel < b->openLevel; });
    std::vector<activitymodel::DailyRow*> out;
    for (const auto& g : groups) out.insert(out.end(), g.begin(), g.end());
    return out;
}

void ActivityHallWin::buildDailyGrid() {
    // The list widget and the three vectors are emptied together, since a position is only
    // meaningful while it matches the items on screen.
    grid_->removeAllItems();
    btnList_.clear();
    dailyItems_.clear();
    dailyOrder_.clear();
    const auto ordered = SortDailyActivityList(hallModel().dailyRows());
    std::shared_ptr<engine::Layout> line;
    // One column is 632 / 4 = 158 wide. The sixth row has i = 5, so it sits in the second line at
    // column 1, with x = 158 + 4 = 162.
    const float step = kGridWidth / kColumns;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        if (i % kColumns == 0) {
            line = engine::Layout::create();
            line->setContentSize({kGridWidth, kGridRowHeight});
            grid_->pushBackCustomItem(line);
        }
        auto item = createDailyItem(*ordered[i], static_cast<int>(i) + 1);
        item->setScale(kItemScale);
        item->setPosition({step * static_cast<float>(i % kColumns) + 4.0f, 4.0f});
        line->addChild(item);
        dailyOrder_.push_back(ordered[i]->id);
    }
}

// Later steps override earlier ones: first the count text and notice dot, then the row's state,
// then the special cases for a count of 0, and last the lock. Moving a block changes which text
// wins. The item also enters btnList_ and dailyItems_ here, so items must be created in grid
// order.
std::shared_ptr<engine::Widget> ActivityHallWin::createDailyItem(activitymodel::DailyRow& row, int position) {
    using activityview::guarded;
    auto panel = activityview::takePanel(kDailyItemLayout, "Panel_1");
    auto background = childOf(panel.get(), "Image_Item");
    auto enter = childOf<engine::Button>(panel.get(), "Button_enter");
    auto number = childOf<engine::Text>(panel.get(), "Text_number");
    // Checked before the two lists grow, so a layout that lacks a part leaves no half-filled entry
    // behind.
    if (!background || !enter || !number) throw std::runtime_error("the daily item lacks its background, button or count");
    activityview::setText(panel.get(), "Text_name", row.name);
    btnList_.push_back(background);
    dailyItems_.push_back({row.id, background, number});
    activityview::showWidget(panel.get(), "Image_wancheng", false);
    activityview::showWidget(enter.get(), "Image_red", false);

    // The maximum: a number from now on, or 2 this time when it fails.
    int max = 2;
    // The answer replaces the function, so later calls, such as the one in
    // updateDailyActivityCount, get the stored number. If the call throws, the assignment is
    // skipped and the original function is asked again next time.
    try {
        max = row.max_cishu ? row.max_cishu() : 2;
        row.max_cishu = [max] { return max; };
    } catch (const std::exception& e) {
        Log::logError("activity hall: the maximum of daily row", row.id, "failed:", e.what());
    }
    const int count = guarded<int>(row.cishu, 0, "a daily row's count");
    const bool hasValues = static_cast<bool>(row.cishu) && static_cast<bool>(row.max_cishu);
    if (hasValues) {
        number->setString(fmt::format("{}/{}", count, max));
        // The dot needs something to do: a count above 0 for act_type 0 and 2, or a positive clear
        // check for act_type 1. The two tests after that can only take it away.
        bool dot = false;
        if (row.act_type == 0 || row.act_type == 2) dot = count > 0;
        if (row.act_type == 1 && row.checkCleanFunc) dot = guarded<bool>(row.checkCleanFunc, false, "one-step clear");
        if (!hallModel().GetIsCanShowRedPoint(row.id)) dot = false;
        // A join that only says the system is not open invites nobody.
        if (row.outside && guarded<bool>(row.outside, false, "a daily row's stand-in check")) dot = false;
        enter->setNoticeVisibleState(dot);
    } else {
        enter->setTitleText(kNotOpen);
        setDimmed(*enter, true, false);
        enter->setNoticeVisibleState(false);
    }
    // A maximum of -1 means no limit, so this replaces a text like "3/-1".
    if (max == -1) number->setString("无限制");

    // Asked afresh, with 0 on failure, which leaves the button as it is. The lock further down
    // goes by activityState from the sorting instead.
    const int state = guarded<int>(row.state, 0, "a daily row's state");
    if (state == 1) {
        enter->setTitleText("进行中");
    } else if (state == 2) {
        enter->setTitleText("已完成");
        setDimmed(*enter, true, false);
    } else if (state == -1) {
        enter->setTitleText(kNotOpen);
        setDimmed(*enter, true, false);
        number->setString(kNotOpen);
    }
    // Runs after the state texts and may undo them: row 2 gets a bright, active button back even
    // if state 2 had just dimmed it. A failed count call also arrives here as 0.
    if (count == 0) {
        auto done = [&] {
            enter->setTitleText("已完成");
            setDimmed(*enter, true, false);
        };
        switch (row.id) {
            case 1:
                if (JinjieFubenModel::getLeftTotalBuyCount() > 0) enter->setTitleText("可重置");
                else done();
                break;
            case 14:
                if (BringUpShiLianModel::instance().getShiLianResetCishu() > 0) enter->setTitleText("可重置");
                else done();
                break;
            case 4:
                if (FubenModel::instance().getLeftBuyCount() > 0) enter->setTitleText("可购买");
                else done();
                break;
            case 2:
                enter->setTitleText("参加");
                setDimmed(*enter, false, true);
                break;
            case 7:
                enter->setTitleText("可购买");
                break;
            case 10:
                if (SanjieModel::instance().getCanStoreTili() > 0) {
                    enter->setTitleText("恢复中");
                } else {
                    enter->setTitleText("已完成");
                    // Greys the button without touching its touch setting, unlike done().
                    enter->setBright(false);
                }
                break;
            default:
                // Closed rows keep their "not open" text, and rows without a limit are not
                // finished by a count of 0. Row 6 is left to its own state.
                if (state != -1 && max != -1 && row.id != 6) done();
                break;
        }
    }
    if (const auto* des = ActivityConfig::getFubenDes(row.id)) {
        if (auto tag = childOf<engine::ImageView>(panel.get(), "Image_tag")) {
            tag->loadTexture(fmt::format("ui/activity/activity_{}.png", des->type));
        }
        activityview::setText(panel.get(), "Text_tag", des->typeName);
    }
    if (auto icon = childOf<engine::ImageView>(panel.get(), "Image_icon")) {
        icon->loadTexture(fmt::format("ui/common_/activity_icon/1/fuben{}.png", row.id));
    }
    // A locked item swaps the button and count for the level it opens at, plus the server day when
    // the sorting stored one.
    const bool locked = row.activityState == -1;
    activityview::showWidget(panel.get(), "panel_disable", locked);
    enter->setVisible(!locked);
    activityview::showWidget(panel.get(), "Text_86", !locked);
    number->setVisible(!locked);
    if (locked) {
        activityview::setText(panel.get(), "text_open_level", fmt::format("{}级开启", row.openLevel));
        activityview::showWidget(panel.get(), "text_open_day", row.openDay.has_value());
        if (row.openDay) activityview::setText(panel.get(), "text_open_day", fmt::format("开服第{}天开启", *row.openDay));
    }
    const int id = row.id;
    // Keeps just the id, not the row or the window, so nothing it uses after hide_window belongs
    // to this object. The action is reported whether or not the join succeeded, with "00" when the
    // row has no dot code.
    enter->addClickEventListenerEx([id](engine::Widget*) {
        auto* r = hallModel().dailyRow(id);
        if (!r) return;
        const bool ok = activityview::guarded<bool>(r->click, false, "a daily row's join");
        const std::string dot = r->dot.empty() ? "00" : r->dot;
        if (ok && r->clickCloseWin) UIManager::instance().hide_window(kWindowName);
        LoginModel::instance().savePlayerActionsDot("05", dot);
    });
    background->setTouchEnabled(true);
    background->addClickEventListenerEx([this, position, id](engine::Widget*) {
        if (const auto* r = hallModel().dailyRow(id)) selectDaily(position, *r);
    });
    // The first item becomes the selection while the grid is still being built. The fields are set
    // before showDescribe so that the rewards belong to this row.
    if (position == 1) {
        if (auto img = std::dynamic_pointer_cast<engine::ImageView>(background)) img->loadTexture(kSelected);
        currentBtn_ = 1;
        currentId_ = row.id;
        isDailyItem_ = true;
        const auto* des = ActivityConfig::getFubenDes(row.id);
        showDescribe(des ? des->desc : std::string{}, 0);
    }
    return panel;
}

// Clears the marks of the timed list as well, because both lists share one selection. The old item
// is unmarked before the new one is marked, so tapping the selected item again leaves it marked.
void ActivityHallWin::selectDaily(int position, const activitymodel::DailyRow& row) {
    for (const auto& mark : Image_selectlist_) mark->setVisible(false);
    if (currentBtn_ >= 1 && currentBtn_ <= static_cast<int>(btnList_.size())) {
        if (auto img = std::dynamic_pointer_cast<engine::ImageView>(btnList_[static_cast<std::size_t>(currentBtn_ - 1)])) {
            img->loadTexture(kUnselected);
        }
    }
    if (position >= 1 && position <= static_cast<int>(btnList_.size())) {
        if (auto img = std::dynamic_pointer_cast<engine::ImageView>(btnList_[static_cast<std::size_t>(position - 1)])) {
            img->loadTexture(kSelected);
        }
    }
    currentBtn_ = position;
    currentId_ = row.id;
    isDailyItem_ = true;
    const auto* des = ActivityConfig::getFubenDes(row.id);
    showDescribe(des ? des->desc : std::string{}, 0);
}

std::shared_ptr<engine::Widget> ActivityHallWin::dailyItem(int id) const {
    for (const auto& item : dailyItems_) {
        if (item.id == id) return item.background;
    }
    return nullptr;
}

// Rewrites the count text alone; the button, its title and the dot stay as they were built. A
// count of 3 with a maximum of 5 shows "3/5", an empty count shows "0/5", and an id without an
// item changes nothing.
void ActivityHallWin::updateDailyActivityCount(int id, std::optional<int> count) {
    for (const auto& item : dailyItems_) {
        if (item.id != id) continue;
        const auto* row = hallModel().dailyRow(id);
        const int max = row ? activityview::guarded<int>(row->max_cishu, 2, "a daily row's maximum") : 2;
        item.number->setString(fmt::format("{}/{}", count.value_or(0), max));
    }
}

// ---- the description panel ----

std::vector<AwardRecord> ActivityHallWin::findReward() const {
    // A row with its own award function is final: an empty or failed result is returned as no
    // rewards, without trying the table.
    if (isDailyItem_) {
        const auto* row = hallModel().dailyRow(currentId_);
        if (row && row->awards) {
            return activityview::guarded<std::vector<AwardRecord>>(row->awards, {}, "a daily row's rewards");
        }
    }
    // currentId_ alone is ambiguous, since daily and timed activities have separate tables.
    // isDailyItem_ picks the right one.
    const auto* des = isDailyItem_ ? ActivityConfig::getFubenDes(currentId_) : ActivityConfig::getActivityDes(currentId_);
    if (!des || des->reward.empty()) return {};
    int level = 0;
    if (auto hero = EntityManager::instance().get_player_avatar()) level = hero->getLevel().value_or(0);
    // Walks from the last band back to the first one the hero has reached, which relies on bands
    // in ascending level order. With bands 1, 30 and 60, level 45 gets band 30. A hero below all
    // bands, or no hero (level 0), falls through to the first band.
    for (auto it = des->reward.rbegin(); it != des->reward.rend(); ++it) {
        if (it->level <= level) return it->awards;
    }
    return des->reward.front().awards;
}

// The text comes in as an argument but the rewards come from the current selection, so callers
// update that first. showCheck 1 shows the check button; daily items pass 0.
void ActivityHallWin::showDescribe(const std::string& text, int showCheck) {
    describe_->removeAllChildren();
    reward_->removeAllChildren();
    rewardSlots_.clear();
    const float width = describe_->getContentSize().width;
    if (auto rich = RichTextHelper::create(RichTextHelper::label(text, 20, 0x32373B, 255, "font0.ttf"), width)) {
        // Anchored at its top left corner and placed at the panel's full height, so the text grows
        // downwards from the top edge.
        rich->setAnchorPoint({0.0f, 1.0f});
        rich->setPosition({0.0f, describe_->getContentSize().height});
        describe_->addChild(rich);
    }
    const auto awards = findReward();
    if (!awards.empty()) rewardSlots_ = activityview::fillAwards(*reward_, awards, 0.8f, 0.0f, true);
    checkBtn_->setVisible(showCheck == 1);
}

// Works for timed activities only. The record's own handler decides by its return value whether
// the hall closes.
void ActivityHallWin::showQuiestion() {
    if (isDailyItem_) return;
    auto* record = hallModel().getTimedRecord(currentId_);
    if (!record || !record->checkclick) return;
    if (record->checkclick(record->id)) closeHall();
}

// ---- the tabs ----

void ActivityHallWin::registerTouch() {
    dayTab_->setHighlighted(true);
    targetTab_->setHighlighted(false);
    dayTab_->setTitleColor(kTabOn);
    targetTab_->setTitleColor(kTabOff);
    dayTab_->addClickEventListenerEx([this](engine::Widget*) { showDailyTab(); });
    targetTab_->addClickEventListenerEx([this](engine::Widget*) { showTargetTab(true); });
}

// The highlight and the panel are set on every tap, even when the tab is already open; the rest
// runs only on a real change.
void ActivityHallWin::showDailyTab() {
    dayTab_->setHighlighted(true);
    dailyPanel_->setVisible(true);
    if (!isDailyWin_) {
        targetTab_->setHighlighted(false);
        dayTab_->setTitleColor(kTabOn);
        targetTab_->setTitleColor(kTabOff);
        targetPanel_->setVisible(false);
        isDailyWin_ = true;
    }
}

// report tells a player's tap from a switch made by code. The action is saved only when the tab
// really changes, so repeated taps on the open tab are not reported again.
void ActivityHallWin::showTargetTab(bool report) {
    targetTab_->setHighlighted(true);
    if (isDailyWin_) {
        dayTab_->setHighlighted(false);
        isDailyWin_ = false;
        dayTab_->setTitleColor(kTabOff);
        targetTab_->setTitleColor(kTabOn);
        if (report) LoginModel::instance().savePlayerActionsDot("06", "00");
    }
    dailyPanel_->setVisible(false);
    targetPanel_->setVisible(true);
}

void ActivityHallWin::changeToTargetWin() { showTargetTab(false); }
