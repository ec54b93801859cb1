/*
 * Drives the side panel of a dungeon: a sliding quest and team strip, plus the relic views with
 * their boss list, current boss data and quest row. The constructor binds the widgets, and
 * initXianMoRelicView() then fills the boss list and asks the relic model for the quest data. The
 * flush methods redraw parts of the panel from their arguments and from the relic, task and entity
 * singletons. Taps on a boss name or the attack button meet in walkToAndFight(), while a tap on
 * the quest row queues the quest on the hero.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/common/ui/FbSidePanelWin.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "common/Log.h"
#include "gamecore/systems/shoulingjingdi/view/guishuzheRewardWin.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/task/model/TaskModel.h"
#include "outside/GUIRichText.h"
#include "outside/XianMoRelicModel.h"

namespace {

constexpr engine::Color3B kRespawning{196, 28, 28};
constexpr engine::Color3B kRespawned{133, 244, 138};
constexpr float kTaskFontSize = 18.0f;
constexpr float kTaskLineSpace = 50.0f;

// One rich-text element; the text is escaped so that marks in it stay text.
std::string element(int fontSize, unsigned colour, std::string_view text) {
    // The colour is padded to six hex digits, so 0x0000FF is written as 0000FF and not as FF.
    return fmt::format("{{t=label,fs={},c={:06X},txt={}}}", fontSize, colour, Utils::escapeRichText(text));
}

// Searching below one root lets each cloned row find its own child, although all clones share the
// same names. A null root gives null, and the callers test the result before use.
template <typename T>
std::shared_ptr<T> under(const engine::WidgetPtr& root, std::string_view name) {
    return root ? engine::seekWidgetByName<T>(root.get(), name) : nullptr;
}

}  // namespace

FbSidePanelWin::FbSidePanelWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    userPanel_ = requiredWidget<engine::Widget>("UserPanel");
    arrow_ = requiredWidget<engine::Widget>("showArrowBtn");
    contentPanel_ = requiredWidget<engine::Widget>("contentPanel");
    panelMain_ = requiredWidget<engine::Widget>("panel_main");
    relicPanel_ = requiredWidget<engine::Widget>("panel_xm_relic");
    bossListPanel_ = requiredWidget<engine::Widget>("panel_boss_list");
    bossList_ = requiredWidget<engine::ListView>("list_boss");
    bossItem_ = requiredWidget<engine::Widget>("panel_boss_Item");
    taskPanel_ = requiredWidget<engine::Widget>("panel_task");
    taskTip_ = requiredWidget<engine::Text>("text_task_tip");
    bossDataPanel_ = requiredWidget<engine::Widget>("panel_boss_data");
    bossTitle_ = requiredWidget<engine::Text>("text_boss");
    bossHp_ = requiredWidget<engine::LoadingBar>("loading_boss_hp");
    bossPercent_ = requiredWidget<engine::Text>("text_boss_hp_Percent");
    occupyName_ = requiredWidget<engine::Text>("text_occupy_name");
    occupyGuild_ = requiredWidget<engine::Text>("text_occupy_guild");
    attack_ = requiredWidget<engine::Button>("btn_attck");
    award_ = requiredWidget<engine::Button>("btn_show_award");

    contentPanel_->setTouchEnabled(false);
    arrow_->addClickEventListener([this](engine::Widget*) { showOrHideTask(); });
    attack_->addClickEventListener([this](engine::Widget*) { onAttackTap(); });
    award_->addClickEventListener([this](engine::Widget*) { onAwardTap(); });
    // Only the template is hidden; the list adapter makes each clone visible again.
    bossItem_->setVisible(false);
    initTabStrip({requiredWidget<engine::Widget>("taskTab"), requiredWidget<engine::Widget>("teamTab")},
                 contentPanel_);
    // false means the panel is out, so the first tap on the arrow slides it away.
    isHideRightTask = false;
    lastTabSelect = 1;
}

// The cast also gives null when the window found under this name is of another class.
std::shared_ptr<FbSidePanelWin> FbSidePanelWin::find() {
    return std::dynamic_pointer_cast<FbSidePanelWin>(UIManager::instance().find_window(kWindowName));
}

engine::WidgetPtr FbSidePanelWin::tabTitle(int index) const {
    return seekWidgetByName("tag_task_" + std::to_string(index));
}

// ---- pages and slide ----

void FbSidePanelWin::changeTabPage(int index) {
    // The team list goes first on every change, so page 2 builds it anew and page 1 never shows
    // it. An index other than 1 or 2 does nothing more than this.
    hideTeamList();
    if (index == 1) {
        lastTabSelect = 1;
        contentPanel_->setVisible(true);
        panelMain_->setVisible(true);
        return;
    }
    if (index != 2) return;
    panelMain_->setVisible(false);
    showTeamPage();
    createMemberList();
}

// Each direction is a pair of relative moves, one for the panel and one for the arrow, and the two
// directions must cancel out. Changing a distance in one of them alone would shift the widgets a
// little further with every pair of taps.
void FbSidePanelWin::showOrHideTask() {
    isHideRightTask = !isHideRightTask;
    if (isHideRightTask) {
        // The callback takes plain pointers, so an action run by a widget does not hold a share in
        // that same widget.
        engine::Widget* arrow = arrow_.get();
        engine::Widget* content = contentPanel_.get();
        // The panel slides out first. Only when it has arrived does the callback turn the arrow,
        // move it back by the same distance and hide the content, which therefore stays visible
        // during the slide.
        userPanel_->runAction(engine::Sequence::create(
            {engine::MoveBy::create(kSlideSeconds, {-kSlideDistance, 0.0f}), engine::CallFunc::create([arrow, content] {
                 arrow->setRotation(-180.0f);
                 arrow->runAction(engine::MoveBy::create(kSlideSeconds, {kSlideDistance, 0.0f}));
                 content->setVisible(false);
             })}));
        return;
    }
    // Shown before the slide starts, so the content is already there while the panel comes in.
    contentPanel_->setVisible(true);
    engine::Widget* arrow = arrow_.get();
    arrow_->runAction(engine::Sequence::create({engine::MoveBy::create(kSlideSeconds, {-kSlideDistance, 0.0f}),
                                                engine::CallFunc::create([arrow] { arrow->setRotation(0.0f); })}));
    // The delay lasts as long as the arrow's move, so the panel starts when the arrow has arrived:
    // the hiding order in reverse.
    userPanel_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kSlideSeconds), engine::MoveBy::create(kSlideSeconds, {kSlideDistance, 0.0f})}));
}

// ---- relic views ----

std::string FbSidePanelWin::bossName(int bossId) {
    // A monster without a configured name reads "怪物", so rows and titles are never left blank for
    // want of a config entry.
    return MonsterConfig::getMonsterName(bossId).value_or("怪物");
}

void FbSidePanelWin::initXianMoRelicView() {
    relicPanel_->setVisible(true);
    bossHp_->setScale9Enabled(true);
    // This list feeds the adapter and is also read by updateFlushXmBossTime(), which pairs row i
    // with entry i. The two must keep the same order.
    bossConf = XianMoRelicConf::getBossConf();
    // The adapter is built once; a later call only hands it the data again.
    if (!bossAdapter_) {
        // The list starts empty: the row template lies elsewhere in the layout
        // or, when the list holds it, is taken out (its clones are the rows).
        bossList_->removeAllItems();
        bossAdapter_ = std::make_unique<GUIListView<XianMoRelicConf::Boss>>(
            bossList_,
            [this](int) {
                auto row = bossItem_->clone();
                if (row) row->setVisible(true);
                return row;
            },
            [this](const XianMoRelicConf::Boss& boss, const engine::WidgetPtr& row, int) { fillBossRow(boss, row); });
    }
    bossAdapter_->SetDataList(bossConf);
    curBossId = 0;
    // The view starts on the boss list, with no current boss chosen.
    showXmBossDataPanel(false);
    // Requested last, when the list and both panels are already set up for the data.
    XianMoRelicModel::instance().requestTaskData();
}

void FbSidePanelWin::fillBossRow(const XianMoRelicConf::Boss& boss, const engine::WidgetPtr& row) {
    auto name = under<engine::Text>(row, "text_boss_name");
    if (!name) return;
    name->setString(bossName(boss.bossId));
    name->setTouchEnabled(true);
    // Config positions are scaled by 32 to the coordinates the walk takes: posX 10 becomes 320.
    const float x = static_cast<float>(boss.posX) * 32.0f;
    const float y = static_cast<float>(boss.posY) * 32.0f;
    // The click keeps its own copies of the coordinates, so it does not depend on the config entry
    // passed in here.
    name->addClickEventListener([x, y](engine::Widget*) { walkToAndFight(x, y, std::nullopt); });
}

void FbSidePanelWin::walkToAndFight(float mapX, float mapY, std::optional<std::int64_t> target) {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    ActionCommond::moveToKillTarget(
        hero, mapX, mapY,
        [] {
            // The HUD is looked up when the callback runs, not when the walk begins, because it
            // may have gone in between.
            if (auto hud = MainPanel::find()) hud->autoFight();
        },
        target);
}

// The two panels exclude each other: true shows the boss data, false the list.
void FbSidePanelWin::showXmBossDataPanel(bool flag) {
    bossDataPanel_->setVisible(flag);
    bossListPanel_->setVisible(!flag);
}

void FbSidePanelWin::updateFlushXmBossTime() {
    const auto& rows = bossList_->getItems();
    // Bounded by both lists, so a row without a config entry, or an entry without a row, is passed
    // over.
    for (std::size_t i = 0; i < rows.size() && i < bossConf.size(); ++i) {
        auto name = under<engine::Text>(rows[i], "text_boss_name");
        auto time = under<engine::Text>(rows[i], "text_flush_time");
        if (!name || !time) continue;
        const auto record = XianMoRelicModel::instance().getBossFlushDataByBossId(bossConf[i].bossId);
        // A boss without a record counts as respawned, just like one whose remaining time is 0.
        const bool waiting = record && record->leftRefreshTime > 0;
        const engine::Color3B colour = waiting ? kRespawning : kRespawned;
        name->setTextColor({colour.r, colour.g, colour.b, 255});
        time->setTextColor({colour.r, colour.g, colour.b, 255});
        time->setString(waiting ? Utils::second_to_24time_str2(static_cast<double>(record->leftRefreshTime))
                                : std::string("已刷新"));
    }
}

void FbSidePanelWin::flushXmCurBossData(int bossId, std::int64_t curBossHp, std::int64_t bossMaxHp) {
    curBossId = bossId;
    bossTitle_->setString(fmt::format("{}的血量", bossName(bossId)));
    // A zero maximum shows an empty bar.
    int percent = 0;
    if (bossMaxHp > 0) {
        // Rounded down, so 100% appears only at full health: 2999 of 3000 gives 99. A living boss
        // can read 0%, as 1 of 3000 does. The clamp holds the result within the bar when the
        // current value is negative or above the maximum.
        percent = static_cast<int>(std::floor(static_cast<double>(curBossHp) / static_cast<double>(bossMaxHp) * 100.0));
        percent = std::clamp(percent, 0, 100);
    }
    bossHp_->setPercent(static_cast<float>(percent));
    bossPercent_->setString(fmt::format("{}%", percent));

    auto& relic = XianMoRelicModel::instance();
    // Handle 0 means no owner and skips the lookup. An owner whose entity is not found here, or
    // has no name, gets the same "暂无归属者" text. The camp below comes from the model instead, so it
    // can still be shown without a name.
    const auto owner = relic.getOccupyHandle() != 0 ? EntityManager::instance().get_entity(relic.getOccupyHandle())
                                                   : nullptr;
    occupyName_->setString(owner && owner->getName() ? *owner->getName() : std::string("暂无归属者"));
    const int camp = relic.getOccupyCampId();
    switch (camp) {
        case 0: occupyGuild_->setString("暂无占领"); break;
        case 1: occupyGuild_->setString("神"); break;
        case 2: occupyGuild_->setString("魔"); break;
        default: occupyGuild_->setString("无"); break;
    }
    auto hero = EntityManager::instance().get_player_avatar();
    const int heroCamp = hero ? hero->getGuildCamp() : 0;
    // Camp 0 is tested first because a missing hero also counts as camp 0. Without that test an
    // unowned relic would read as held by the player's side: camp 0 and hero camp 0 must still
    // offer to take it.
    attack_->setTitleText(camp == 0 || camp != heroCamp ? "夺取归属权" : "您所在的阵营拥有归属权");
}

void FbSidePanelWin::onAttackTap() {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    auto& relic = XianMoRelicModel::instance();
    const std::int64_t handle = relic.getOccupyHandle();
    // The owner is chased only when it is someone else from another camp. If it is not, or if its
    // entity or node cannot be found, the tap falls through to the nearest target.
    if (handle != 0 && handle != hero->getHandle() && relic.getOccupyCampId() != hero->getGuildCamp()) {
        if (auto owner = EntityManager::instance().get_entity(handle); owner && owner->getRoot()) {
            const engine::Vec2 at = owner->getRoot()->getPosition();
            // Nodes stand in GL coordinates while walkToAndFight() takes map coordinates, so the
            // position is converted first.
            const engine::Vec2 map = SceneManager::instance().GLPosToMapPos(at.x, at.y);
            walkToAndFight(map.x, map.y, handle);
            return;
        }
    }
    auto nearest = EntityManager::instance().find_nearest_target(hero.get());
    if (!nearest || !nearest->getRoot()) return;
    const engine::Vec2 at = nearest->getRoot()->getPosition();
    const engine::Vec2 map = SceneManager::instance().GLPosToMapPos(at.x, at.y);
    // The nearest target supplies only the position; unlike the owner above, it is not named as
    // the one to kill.
    walkToAndFight(map.x, map.y, std::nullopt);
}

void FbSidePanelWin::onAwardTap() {
    const auto conf = XianMoRelicConf::getBossConfById(curBossId);
    // Without a config for the current boss the list is empty, and the reward window is still
    // opened with it.
    const auto awards = conf ? conf->killerAwards : std::vector<XianMoRelicConf::Award>{};
    auto win = std::dynamic_pointer_cast<guishuzheRewardWin>(UIManager::instance().showWindow(winnames::guishuzhe_reward, awards));
    if (!win) return;
    std::vector<AwardRecord> list;
    for (const auto& a : awards) list.push_back(AwardRecord{a.type, a.id, a.count});
    win->showReward(list);
}

// ---- relic quest row ----

void FbSidePanelWin::flushXmTaskData(std::optional<int> curCount, int taskId) {
    // Without a count the limit check is skipped and the tip keeps its present state.
    if (curCount) {
        // The limit itself still counts as open: with a maximum of 3, a count of 3 goes on to draw
        // the quest, and 4 replaces the row with the tip. Touch is switched off as well, so the
        // emptied panel no longer starts a quest.
        if (*curCount > XianMoRelicConf::getMaxTask()) {
            taskTip_->setVisible(true);
            taskPanel_->setTouchEnabled(false);
            taskPanel_->removeAllChildren();
            taskRow_.reset();
            return;
        }
        taskTip_->setVisible(false);
    }
    auto& model = TaskModel::instance();
    const TaskModel::Task* task = model.getTaskItem(taskId);
    // An unknown quest leaves the row already on display as it is.
    if (!task) return;
    TaskItem item;
    item.taskId = taskId;
    if (task->hasConfig) {
        item.type = task->config.type;
        item.name = task->config.name;
        // The loop walks the states by number, so it relies on the enumerators from the first to
        // the last named here being consecutive.
        for (int st = TaskState::CanAccpet; st <= TaskState::CanNotAccpet; ++st) {
            item.content[st] = task->config.contentFor(st);
        }
        for (const auto& target : task->config.target) item.targetCounts.push_back(target.count);
    }
    item.progress.assign(task->progress.begin(), task->progress.end());
    item.isTaskMission = model.isTaskMission(taskId);
    item.isIgnoreTargetText = TaskConfig::isIgnoreTargetText(taskId);
    // Only two states are told apart for this row; anything not finished is drawn as accepted.
    const int state = model.isFinish(taskId) ? kStateFinished : kStateAccepted;

    // The old row is removed only now that the new quest is known, and must go or the rows would
    // pile up on each refresh.
    taskPanel_->removeAllChildren();
    const float width = taskPanel_->getContentSize().width - 10.0f;
    auto text = GUIRichText::create(createTaskString(item, state), width, static_cast<int>(kTaskFontSize),
                                    engine::Color3B::WHITE, 5);
    text->view()->setVerticalSpace(kTaskLineSpace);
    // The layout runs after the line spacing is set, so that the spacing counts in it.
    text->view()->formatText();
    text->view()->setAnchorPoint({0.0f, 0.0f});
    text->view()->setPosition({3.0f, 14.0f});
    taskPanel_->addChild(text->view());
    taskRow_ = text->view();
    taskPanel_->setTouchEnabled(true);
    // One run per tap: the quest runs when the touch ends, not at every phase of it.
    taskPanel_->addTouchEventListener([this, taskId](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::Ended) onTaskItemClick(taskId);
    });
}

std::string FbSidePanelWin::createTaskString(const TaskItem& taskItem, int state) {
    std::string mark(TaskConfig::typeText(taskItem.type));
    // A relic quest is marked with the hero's camp instead of its type text. Without a hero the
    // camp is 0 and the mark reads "【无】".
    if (taskItem.type == kTypeRelic) {
        auto hero = EntityManager::instance().get_player_avatar();
        const int camp = hero ? hero->getGuildCamp() : 0;
        mark = camp == 1 ? "【神】" : camp == 2 ? "【魔】" : "【无】";
    }
    std::string out = element(18, 0xF6D600, mark + " ");
    out += element(18, taskItem.type == kTypeMain ? 0xF6D600 : 0x2B82DB, taskItem.name);
    out += element(18, TaskConfig::stateTextColor(state), TaskConfig::stateText(state));
    out += "\n";
    const auto content = taskItem.content.find(state);
    // A state without content still gives the indent, so the second line of the row exists in
    // every case.
    out += element(16, 0xFFFFFF, "   " + (content == taskItem.content.end() ? std::string() : content->second));
    const bool hasProgress = !taskItem.progress.empty();
    // An accepted quest shows its progress unless it is a task mission or its target text is
    // ignored. A finished one shows it only when it is a daily quest. Both need at least one
    // progress value.
    const bool showProgress = (state == kStateAccepted && hasProgress && !taskItem.isTaskMission &&
                               !taskItem.isIgnoreTargetText) ||
                              (state == kStateFinished && taskItem.type == kTypeDaily && hasProgress);
    if (showProgress) {
        // Only the first target is shown: a progress of 3 with a target count of 10 gives
        // "(3/10)". Without targets the second number is 0.
        const int target = taskItem.targetCounts.empty() ? 0 : taskItem.targetCounts.front();
        out += element(16, 0xFFFFFF, fmt::format("({}/{})", taskItem.progress.front(), target));
    }
    return out;
}

void FbSidePanelWin::onTaskItemClick(int taskId) {
    auto& model = TaskModel::instance();
    if (model.isFinish(taskId)) return;
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    // Only the id is captured, and the model is fetched when the command runs, which may be later
    // than the tap. Collecting is stopped before the quest starts.
    auto run = [taskId] {
        auto& tasks = TaskModel::instance();
        tasks.stopCollect();
        tasks.doTask(taskId);
    };
    if (hero->isAutoFight()) {
        MainPanel::stopAutoFight();
        hero->endAutoFight();
        // The queue is cleared before the new command is added; the other way round the quest
        // itself would be dropped.
        hero->clearCommand();
        hero->addCommandQueue(run);
        return;
    }
    // An idle hero takes any quest. A busy one takes it only if it can be controlled and the quest
    // is not the current one: with quest 5 running, another tap on 5 does nothing, while a tap on
    // 6 replaces it.
    if (hero->isIdle() || (hero->getCanControl() && model.getCurTaskId() != taskId)) {
        MainPanel::stopAutoFight();
        hero->stopAllActions();
        hero->clearCommand();
        hero->addCommandQueue(run);
    }
}
