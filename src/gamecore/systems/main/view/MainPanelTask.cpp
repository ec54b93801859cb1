// The HUD's task area: the tab strip of the task and team pages, the team
// page (no-team buttons, member rows, their refreshes and red dots), the
// task page with the quest list, the boss target and shield bars, the damage
// statistics panel with its ranking and the sealed-beast score row, the
// snowman-boss swap, the host of the gathering bar and the xianqipu
// collection panel.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/Log.h"
#include "common/helpers/EngineHelper.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/MotionStreak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/baguamijing/model/baguamijingmodel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/fengyinyaoshou/model/FengyinyaoshouModel.h"
#include "gamecore/systems/guild/model/GuildConfig.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/snowman/view/KillSnowBossWin.h"
#include "outside/BossHPBar.h"
#include "outside/TeamWin.h"
#include "outside/xianqipu_model.h"

namespace {

constexpr const char* kCollectMarkImage = "ui/mainpanel/xianqi_collect_mark.png";
constexpr const char* kTrailImage = "ui/common_/dian_1.png";
constexpr const char* kFont = "font0.ttf";
constexpr float kBossBarWidth = 350.0f;
constexpr float kBossBarHeight = 20.0f;
constexpr float kCollectBarWidth = 179.0f;
constexpr float kCollectBarHeight = 14.0f;
// Both the limit above which a statistics value is shortened and the divisor that shortens it.
constexpr std::int64_t kThousand = 1000;

// The whole percentage of hp in maxHp, halves away from zero; 0 for a maximum of 0 or less.
int wholePercent(std::int64_t hp, std::int64_t maxHp) {
    // Keeps the division below from a zero maximum. As an example of the rounding, 1 of 200 is 0.5
    // and gives 1, while 333 of 1000 gives 33.
    if (maxHp <= 0) return 0;
    return static_cast<int>(std::llround(static_cast<double>(hp) * 100.0 / static_cast<double>(maxHp)));
}


}  // namespace

// ---- construction ----

void MainPanel::initTaskPanel() {
    // The window object belongs to this HUD while its view hangs in contentPanel_. That panel and
    // the arrow button must be bound before this runs.
    _taskminiwin = std::make_unique<TaskMiniWin>();
    _taskminiwin->view()->setPosition({1.0f, -78.0f});
    contentPanel_->addChild(_taskminiwin->view());
    contentPanel_->setTouchEnabled(false);
    showArrowBtn_->addClickEventListener([this](engine::Widget*) { showOrHideTask(); });

    notifyTeamPoint = seekWidgetByName("notifyPoint");
    // The order gives the page numbers changeTabPage works with: 1 for the task page, 2 for the
    // team page.
    initTabStrip({requiredWidget<engine::Widget>("taskTab"), requiredWidget<engine::Widget>("teamTab")}, contentPanel_);
    // Must exist before initStatisticsPanel, which reads its panel at once.
    bossStatisticsPanel = std::make_unique<BossStatisticsPanel>(requiredWidget<engine::Widget>("FBStatisticsPanel"));
}

// Gathers the target display under targetPanel, hidden until showBossHpBar shows it. The bar and
// the level text live inside that panel and so appear and vanish with it.
void MainPanel::initBossPanel() {
    targetPanel = requiredWidget<engine::Widget>("TagetPanel");
    bossName_ = requiredWidget<engine::Text>("Text_Bossname");
    // The shift is relative to the present position, so running this twice would lower the name by
    // 60.
    bossName_->setPositionY(bossName_->getPositionY() - 30.0f);
    bossName_->setLocalZOrder(3);
    targetPanel->setVisible(false);
    bossHPView_ = std::make_unique<BossHPBar>(targetPanel.get(), kBossBarWidth, kBossBarHeight);
    bossLevel_ = engine::Text::create("", kFont, 15.0f);
    bossLevel_->setTextColor({255, 241, 196, 255});
    bossLevel_->setPosition({-19.0f, 8.0f});
    targetPanel->addChild(bossLevel_);
    Text_bossbuff_time = requiredWidget<engine::Text>("Text_bossbuff_time");
}

void MainPanel::initStatisticsPanel() {
    const auto& panel = bossStatisticsPanel->panel;
    // The two names of a row differ in form: row 1 is "Text_rank_1" and "Text_rank_score1". A text
    // that isn't found stays null, and updateFBStatisticsInfo tests for that.
    for (std::size_t i = 0; i < rankTable_.size(); ++i) {
        const std::string row = std::to_string(i + 1);
        rankTable_[i] = {engine::seekWidgetByName<engine::Text>(panel.get(), "Text_rank_" + row),
                         engine::seekWidgetByName<engine::Text>(panel.get(), "Text_rank_score" + row)};
    }
    selfRank_ = engine::seekWidgetByName<engine::Text>(panel.get(), "Text_rank_self");
    selfScore_ = engine::seekWidgetByName<engine::Text>(panel.get(), "Text_rank_selfscore");
    playerName_ = engine::seekWidgetByName<engine::Text>(panel.get(), "Text_rank_selfname");
    if (auto button = child(panel, "Button_4")) {
        button->addClickEventListener([this](engine::Widget*) {
            // The window name is read at the click, so one set later by
            // setShowStatisticsWindowName counts; until then a click does nothing.
            if (statisticsWindowName) UIManager::instance().showWindow(*statisticsWindowName);
        });
    }
    // Hidden until updateFyysScorePanel has a valid report to show.
    if (auto row = child(panel, "fyys_score_Panel")) row->setVisible(false);
}

void MainPanel::initCollectPanel() {
    collectBar_ = requiredWidget<engine::LoadingBar>("LoadingBar_3");
    collectText_ = requiredWidget<engine::Text>("progress_text");
    collectBar_->setScale9Enabled(true);
    collectBar_->setPercent(0.0f);
    collectBar_->setContentSize({kCollectBarWidth, kCollectBarHeight});
    collectText_->setString("0%");
    collectMark_ = engine::ImageView::create(kCollectMarkImage, engine::TextureResType::File);
    // The left end of the bar stands for 0%; drawCollectBar moves the mark from there.
    collectMark_->setPosition({0.0f, kCollectBarHeight / 2});
    collectBar_->addChild(collectMark_);
    // Lets the first percentage that changeCollectPanel receives be drawn at once.
    delay = false;
    // Sent last, when the bar, text and mark that an answer would draw on all exist.
    xianqipu_model::instance().sendxianqiCollectData();
}

// ---- tab strip ----

engine::WidgetPtr MainPanel::tabTitle(int index) const {
    return seekWidgetByName("tag_task_" + std::to_string(index));
}

void MainPanel::changeTabPage(int index) {
    // The team list is closed on any tab change, before the index is even looked at.
    hideTeamList();
    if (index == 1) {
        // Remembered for the task page alone; opening the team page leaves it unchanged.
        lastTabSelect = 1;
        showTaskPage();
        return;
    }
    if (index != 2) return;
    // In this mode showTaskPage puts baguaPanel_ in place of contentPanel_; the swap is undone
    // here before the team page is shown.
    if (baguamijingmodel::instance().isEntered()) {
        taskPanel_->setVisible(true);
        contentPanel_->setVisible(true);
        baguaPanel_->setVisible(false);
    }
    showTeamPage();
}

void MainPanel::showTaskPage() {
    auto list = _taskminiwin->view();
    list->setVisible(true);
    auto title = seekWidgetByName<engine::Text>("tag_task_1");
    // While the player is inside, the task tab is retitled and gives its place to baguaPanel_,
    // whose data is asked for afresh. The return keeps the ordinary layout below from undoing
    // this.
    if (baguamijingmodel::instance().isEntered()) {
        contentPanel_->setVisible(false);
        if (title) title->setString("通缉");
        baguaPanel_->setVisible(true);
        list->setVisible(false);
        baguamijingmodel::instance().updateData();
        return;
    }
    contentPanel_->setVisible(true);
    // Puts back the title, which the other mode may have changed.
    if (title) title->setString("任务");
    baguaPanel_->setVisible(false);
    setVisible("shoujingjingdi", false);
}

// ---- team page ----

void MainPanel::updateTeamList() {
    // No refresh while isCompleteCollect is 0, the state in which changeCollectPanel can have the
    // tab headers hidden.
    if (isCompleteCollect == 0) return;
    TeamTabPage::updateTeamList();
}

// Touches the hero's own member row and nothing else; without such a row nothing happens, and an
// unknown level is written as 0.
void MainPanel::updateMyTeamLv(const PlayerAvatar& hero) {
    if (auto face = memberFace(hero.getID())) {
        setText(child(child(face, "quard"), "level"), std::to_string(hero.getLevel().value_or(0)));
    }
}

// Finds the hero's row by id, so the flag is set just when the hero stands in the drawn team.
void MainPanel::updateFollowState(bool state) {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    if (auto face = memberFace(hero->getID())) {
        child(face, "followFlag")->setVisible(state);
    }
}

// Two marks follow the same state: the HUD's own point and the one TeamTabPage handles.
void MainPanel::updateNotifyPoint(bool state) {
    if (notifyTeamPoint) notifyTeamPoint->setVisible(state);
    TeamTabPage::updateNotifyPoint(state);
}

void MainPanel::execExitTeam() {
    // The old rows are forgotten first, so that memberFace can't hand out a row of the team just
    // left.
    memberPanelTable.clear();
    if (isCompleteCollect != 0) createTeamPanel(true);
    TeamModel::instance().fini();
    // That window serves a member of the team that is now gone, so it closes as well.
    if (UIManager::instance().find_window("memberBtnPanel")) UIManager::instance().hideWindow("memberBtnPanel");
}

// ---- task page ----

void MainPanel::updateTaskMiniWin(std::optional<TaskMiniWin::TaskItem> item) {
    // An empty item is passed on as it is; without a HUD the update is dropped.
    if (auto hud = find()) hud->_taskminiwin->update(item);
}

// ---- boss target and shield bars ----

void MainPanel::showBossHpBar(bool isShow, std::optional<std::string_view> bossName, std::optional<std::int64_t> hp,
                              std::optional<std::int64_t> maxhp, std::optional<int> level) {
    auto hud = find();
    if (!hud) return;
    std::optional<std::string> name;
    // Cuts the name at its first bracket, so "Wolf(3)" becomes "Wolf"; without a bracket find
    // gives npos and substr keeps it whole.
    if (bossName) name = std::string(bossName->substr(0, bossName->find('(')));
    if (isShow) {
        // Visibility is tested before it is changed at the end, so update_hp runs for a bar
        // already on screen and the first showing goes straight to set_hp.
        if (hud->targetPanel->isVisible() && hp && maxhp) hud->updateBossBlood(*hp, *maxhp);
        if (hp) hud->bossHPView_->set_hp(*hp, maxhp.value_or(0));
        if (name) {
            std::string label = *name;
            // For hp 370 of 1000 the label reads "Wolf(37%)"; with either value missing it is the
            // bare name.
            if (hp && maxhp) label += "(" + std::to_string(wholePercent(*hp, *maxhp)) + "%)";
            hud->bossName_->setString(label);
            hud->bossNameShown_ = *name;
            // A missing level clears the text, so the level of an earlier boss does not stay
            // beside a new name.
            hud->bossLevel_->setString(level ? std::to_string(*level) : std::string());
        }
        // The right-top menus and the boss bar take turns: one is hidden while the other shows.
        hud->showRightTopMenus(false);
    } else {
        hud->showRightTopMenus(true);
    }
    hud->targetPanel->setVisible(isShow);
}

void MainPanel::updateBossBlood(std::int64_t curHp, std::int64_t maxHp) {
    bossHPView_->update_hp(curHp, maxHp);
}

// Shows the panel and leaves the figures to updateBossBuffview, which later changes can call
// alone. The last argument is not used.
void MainPanel::initBossBUffview(std::int64_t change, std::int64_t maxnumber, const std::any&) {
    showingBossPanel = true;
    bossBuffPanel_->setVisible(true);
    updateBossBuffview(change, maxnumber);
}

void MainPanel::updateBossBuffview(std::int64_t change, std::int64_t maxnumber) {
    setText(seekWidgetByName("Text_boss_buff"), std::to_string(change) + "/" + std::to_string(maxnumber));
    if (auto bar = seekWidgetByName<engine::LoadingBar>("boss_buff_hp")) bar->setPercent(barPercent(change, maxnumber));
}

void MainPanel::hide_bossBuff() {
    showingBossPanel = false;
    bossBuffPanel_->setVisible(false);
    // Also takes the boss bar down, which brings the right-top menus back.
    showBossHpBar(false);
}

// ---- statistics panel ----

void MainPanel::setShowStatisticsWindowName(std::string windowName) {
    const auto& panel = bossStatisticsPanel->panel;
    // Compared before the name is moved into the member, since the moved-from string no longer
    // holds a value to rely on.
    const bool guildFight = windowName == "fengyinyaoshouWin";
    statisticsWindowName = std::move(windowName);
    if (auto face = child(panel, "Image_guild_fight")) face->setVisible(guildFight);
    if (auto face = child(panel, "Image_9")) face->setVisible(!guildFight);
    // Another window hides the score row; for the guild fight it stays as it is until
    // updateFyysScorePanel shows it.
    if (!guildFight) {
        if (auto row = child(panel, "fyys_score_Panel")) row->setVisible(false);
    }
}

std::string MainPanel::statisticsValue(std::int64_t value, bool withGuildName) {
    // The shortening drops the remainder: 1000 stays "1000", 1001 becomes "1k" and 2500 becomes
    // "2k". Guild rankings keep the full number.
    if (!withGuildName && value > kThousand) return std::to_string(value / kThousand) + "k";
    return std::to_string(value);
}

void MainPanel::updateFBStatisticsInfo(const std::optional<std::vector<RankEntry>>& rankInfo,
                                       std::optional<int> selfRank, std::int64_t selfValue,
                                       const std::optional<std::string>& guildName) {
    auto hud = find();
    if (!hud) return;
    // The presence of a guild name switches the whole panel: values are written in full and the
    // own row carries the guild's name instead of the hero's.
    const bool withGuild = guildName.has_value();
    // Without a ranking the rows keep their last content. With one, rows past its end are blanked,
    // so two entries leave the third row empty.
    if (rankInfo) {
        for (std::size_t i = 0; i < hud->rankTable_.size(); ++i) {
            auto& [name, score] = hud->rankTable_[i];
            const bool has = i < rankInfo->size();
            if (name) name->setString(has ? (*rankInfo)[i].name : std::string());
            if (score) score->setString(has ? statisticsValue((*rankInfo)[i].value, withGuild) : std::string());
        }
    }
    // A missing own rank leaves the last one standing, while the own score below is written on
    // every call.
    if (selfRank && hud->selfRank_) hud->selfRank_->setString(std::to_string(*selfRank));
    if (hud->selfScore_) hud->selfScore_->setString(statisticsValue(selfValue, withGuild));
    if (hud->playerName_) {
        std::string own;
        if (guildName) {
            own = *guildName;
        } else if (auto hero = EntityManager::instance().get_player_avatar()) {
            own = hero->getName().value_or(std::string());
        }
        hud->playerName_->setString(own);
    }
}

void MainPanel::updateFyysScorePanel(std::int64_t score, int awardGrade, int flag, int awardCount) {
    const auto& config = GuildConfig::getFyysPersonalAward();
    if (!config) {
        Log::logError("MainPanel:updateFyysScorePanel 配置为空");
        return;
    }
    // Grades and counts start at 1, so the number of entries is also the highest value allowed for
    // both.
    const int grades = static_cast<int>(config->size());
    // A grade or a count the table does not hold would read past it: the report is refused.
    if (awardGrade < 1 || awardGrade > grades || awardCount < 1 || awardCount > grades || flag < 0 || flag > 2) {
        Log::logError("MainPanel:updateFyysScorePanel grade", awardGrade, "count", awardCount, "flag", flag,
                      "outside the table of", grades, "grades");
        return;
    }
    const auto& panel = bossStatisticsPanel->panel;
    auto row = child(panel, "fyys_score_Panel");
    if (!row) return;
    row->setVisible(true);
    const auto& grade = (*config)[static_cast<std::size_t>(awardGrade - 1)];
    // The score shown is capped at the jifen of entry awardCount: a score of 950 with a cap of 800
    // and a grade needing 500 reads "800/500".
    const std::int64_t last = (*config)[static_cast<std::size_t>(awardCount - 1)].jifen;
    setText(child(row, "text_self_score"), fmt::format("{}/{}", std::min(score, last), grade.jifen));
    auto button = std::dynamic_pointer_cast<engine::Button>(child(row, "get_award_button"));
    auto allClaimed = child(row, "text_all_getaward");
    // Flag 2 closes the row: the button goes dark and stops taking touches, and the award slots
    // are removed.
    if (flag == 2) {
        if (button) {
            button->setBright(false);
            button->setTitleText("已领取");
            button->setTouchEnabled(false);
        }
        if (allClaimed) allClaimed->setVisible(true);
        // The views are taken off the row before the map lets go of the slots.
        for (auto& [index, slot] : fyysAwardList) slot->view->removeFromParent();
        fyysAwardList.clear();
        return;
    }
    if (button) {
        // Flag 1 lights the button. With flag 0 it is dim but still takes touches, so that a tap
        // can answer that the score is too low.
        button->setBright(flag == 1);
        button->setTouchEnabled(true);
        // Flag and grade are captured by value, so the tap acts on the report this listener was
        // made for.
        button->addClickEventListener([flag, awardGrade](engine::Widget*) {
            if (flag == 0) {
                ChatModel::instance().showText("积分不足");
            } else {
                FengyinyaoshouModel::instance().reqSelfScoreAwards(awardGrade);
            }
        });
    }
    if (allClaimed) allClaimed->setVisible(false);
    // Text and button above are refreshed by each report; the award slots are redrawn when the
    // grade changes.
    if (awardGrade == fyyscurAwardGrade) return;
    for (std::size_t i = 0; i < grade.Awards.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        // The index creates an empty entry on first use, which is filled below; later grades reuse
        // the slot with new award data.
        auto& slot = fyysAwardList[index];
        if (!slot) {
            slot = BagSlot::create();
            slot->setAnchorPoint(0.5f, 0.5f);
            slot->setScale(0.5f);
            // Slots stand 46 apart: x is 80, 126, 172 and so on.
            slot->setPosition(80.0f + static_cast<float>(i) * 46.0f, 30.0f);
            row->addChild(slot->view);
        }
        slot->setAwardData(grade.Awards[i]);
        // An earlier grade with fewer awards may have hidden this slot.
        slot->view->setVisible(true);
    }
    // Slots of an earlier grade with more awards would show awards this grade does not give.
    for (auto& [index, slot] : fyysAwardList) {
        if (index > static_cast<int>(grade.Awards.size())) slot->view->setVisible(false);
    }
    fyyscurAwardGrade = awardGrade;
}

// ---- snowman swap ----

void MainPanel::updateSnowmanBossPanel(bool flag) {
    auto& ui = UIManager::instance();
    if (flag) {
        auto window = std::dynamic_pointer_cast<KillSnowBossWin>(ui.find_window(KillSnowBossWin::kWindowName));
        // An open window is reused, and one is opened just when none is found. The cast gives null
        // for a window of another type, hence the test below.
        if (!window) window = std::dynamic_pointer_cast<KillSnowBossWin>(ui.showWindow(KillSnowBossWin::kWindowName));
        if (window) window->flushRankData();
        // The window takes the place of the task panel, which the other branch shows again.
        taskPanel_->setVisible(false);
        return;
    }
    if (ui.find_window(KillSnowBossWin::kWindowName)) ui.hideWindow(KillSnowBossWin::kWindowName);
    taskPanel_->setVisible(true);
}

// ---- gathering bar host ----

TaskCollectWin* MainPanel::showCollectTaskPanel() {
    // Built on first use and then kept, so later calls just show it again.
    if (!collectWin_) {
        collectWin_ = std::make_unique<TaskCollectWin>();
        view->addChild(collectWin_->view(), 100, "collect");
    }
    collectWin_->view()->setVisible(true);
    // The HUD remains the owner; callers must not delete the pointer or keep it longer than the
    // HUD.
    return collectWin_.get();
}

TaskCollectWin* MainPanel::hideCollectTaskPanel() {
    // Null tells the caller that the bar has not been created yet.
    if (!collectWin_) return nullptr;
    collectWin_->view()->setVisible(false);
    return collectWin_.get();
}

// ---- xianqipu collection panel ----

void MainPanel::setTabHeadersVisible(bool visible) {
    // The tabs, their titles and the xianqipu button switch together, as the collection panel
    // stands in for all of them.
    for (const char* name : {"taskTab", "teamTab", "tag_task_1", "tag_task_2"}) {
        setVisible(name, visible);
    }
    if (auto xianqipu = GetXianqipuBtn()) xianqipu->setVisible(visible);
}

void MainPanel::drawCollectBar(int percent) {
    const int shown = std::clamp(percent, 0, 100);
    // The mark sits at the filled part's end: on a bar 179 wide, 50% puts it at 89.5.
    collectMark_->setPosition({collectBar_->getContentSize().width * static_cast<float>(shown) / 100.0f,
                               collectBar_->getContentSize().height / 2});
    collectBar_->setPercent(static_cast<float>(shown));
    collectText_->setString(fmt::format("{}%", shown));
}

void MainPanel::changeCollectPanel(int complete, int percent, int isEffect) {
    // Both values are stored before any return, because updateTeamList and updateCollectPercent
    // read them later, even when nothing is drawn here.
    isCompleteCollect = complete;
    completePercent = std::clamp(percent, 0, 100);
    if (complete == 1) {
        // Without the effect a finished collection closes its panel at once; with it the panel is
        // left as it is and gets a full bar.
        if (isEffect == 0) collectPanel_->setVisible(false);
        // The completion shows the headers and a full bar either way.
        if (isEffect == 1) drawCollectBar(100);
        setTabHeadersVisible(true);
        return;
    }
    // With an effect under way the new percentage is just stored; the end of updateCollectPercent
    // draws it.
    if (isEffect != 0) return;
    collectPanel_->setVisible(true);
    setTabHeadersVisible(false);
    // The first report fills the bar directly. Later ones leave it at the old value, so that it
    // moves when the trail arrives.
    if (!delay) {
        drawCollectBar(completePercent);
        delay = true;
    }
}

// Flies a trail from the equip dialog's item to the mark on the bar and draws the stored
// percentage at its end.
void MainPanel::updateCollectPercent() {
    auto trail = engine::MotionStreak::create(7.0f, 0.0f, 50.0f, {201, 99, 244}, kTrailImage);
    if (auto dialog = UIManager::instance().find_window("equipDialog")) {
        if (auto item = dialog->seekWidgetByName("Panel_5")) {
            // The start is taken from the item's position with the sign of y turned; without the
            // dialog or the item the trail keeps its initial position.
            const engine::Vec2 at = item->getPosition();
            trail->setPosition({at.x, -at.y});
        }
    }
    collectPanel_->addChild(trail);
    // The mark's position is relative to the bar, while the trail is a child of collectPanel_, so
    // it goes through world space into the panel's own. The mark still stands at the old
    // percentage here.
    const engine::Vec2 target =
        collectPanel_->convertToNodeSpace(collectBar_->convertToWorldSpace(collectMark_->getPosition()));
    // The trail holds its action and the action holds the callback; a shared pointer in there
    // would make a circle that keeps the trail alive.
    std::weak_ptr<engine::MotionStreak> weakTrail = trail;
    trail->runAction(engine::Sequence::create({
        engine::MoveTo::create(0.5f, target),
        engine::DelayTime::create(0.5f),
        engine::CallFunc::create([this, weakTrail] {
            // Runs after half a second of flight and half a second of waiting, and reads
            // completePercent then, so a value that came in meanwhile is the one drawn.
            drawCollectBar(completePercent);
            if (auto t = weakTrail.lock()) t->removeFromParent();
        }),
    }));
}
