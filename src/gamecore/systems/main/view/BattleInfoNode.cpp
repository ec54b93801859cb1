/*
 * Shows the state of the running dungeon on one of three progress panels, lets the player leave
 * it, and clears up after it. The constructor finds the widgets and lifts inert_ only when a hero
 * exists; the update methods and the exit tap test that flag first. The panels share one timer,
 * one value and one label, so the latest updateTimeValue call decides where the seconds are shown.
 * Leaving runs from the tap to a confirm dialog and on to confirmExit, which asks the server for
 * the exit and hides this window by name. The rest of the clean-up is in destroy, which stops the
 * timers before it closes other windows.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"

#include <cmath>
#include <utility>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/baguamijing/model/baguamijingmodel.h"
#include "gamecore/systems/fuben/config/ExpFubenConfig.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/jingjichang/model/JingjichangModel.h"
#include "gamecore/systems/jinjiefuben/config/StageFbConfig.h"
#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"
#include "gamecore/systems/lingdi/model/LingdiModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/main/view/HudBossPanels.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"
#include "outside/XzpModel.h"
#include "outside/xiuluoshilianmodel.h"
#include "outside/yaoshoulieshamodel.h"

namespace {

// The fallback of exitText, used when none of its three cases fits.
constexpr const char* kDefaultExitText =
    "{c=32373b}当前副本进行中，是否确认退出？\n {c=32373b}(确定退出则奖励只计数到当前进度)";
constexpr const char* kTerritoryExitText = "{c=32373b}是否退出仙宗属地？";
constexpr const char* kSectTrialExitText = "{c=32373b}是否退出仙宗试炼？";
constexpr const char* kMailExitText = "{c=32373b}是否退出封魔坛？";
// Stands before a goal's desc wherever the goal text is set; with no goal rows updateTimeLeft
// shows it alone.
constexpr const char* kKillPrefix = "击退";

// The windows the dungeon and activity features leave open, ended with this one.
constexpr const char* kSideWindows[] = {winnames::kfBossFubenSceneWin, "XianMoBattleSceneWin", winnames::teamFbDataWin,
                                        winnames::luandouDataWin,      winnames::quanminDataWin,       winnames::ShiLianFuBen,
                                        "xiuluoshilianlayer"};

// Searches below one panel, because names such as "waveNum", "downCount" and "arrow" occur in more
// than one of them. A null root gives null, so lookups can be nested: a missing "loadingPanel"
// simply yields a null bar.
template <typename T>
std::shared_ptr<T> childOf(const std::shared_ptr<engine::Widget>& root, std::string_view name) {
    return root ? engine::seekWidgetByName<T>(root.get(), name) : nullptr;
}

void show(const std::shared_ptr<engine::Widget>& widget, bool visible) {
    if (widget) widget->setVisible(visible);
}

// Accepts a null label because the experience labels, unlike those of the other two panels, are
// not checked in the constructor.
void setText(const std::shared_ptr<engine::Text>& label, const std::string& text) {
    if (label) label->setString(text);
}

void hideIfOpen(std::string_view name) {
    auto& ui = UIManager::instance();
    if (ui.find_window(name)) ui.hide_window(name);
}

}  // namespace

BattleInfoNode::BattleInfoNode(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    expFubenPanel_ = requiredWidget<engine::Widget>("expFubenPanel");
    expGetPanel_ = requiredWidget<engine::Widget>("expGetPanel");
    expWave_ = requiredWidget<engine::Widget>("Panel_1");
    jinjiePanel_ = requiredWidget<engine::Widget>("jinjieFubenPanel");
    climbPanel_ = requiredWidget<engine::Widget>("climbPanel");
    jjWave_ = childOf<engine::Text>(jinjiePanel_, "waveNum");
    jjKill_ = childOf<engine::Text>(jinjiePanel_, "curKillNum");
    jjInfo_ = childOf<engine::Text>(jinjiePanel_, "monsterInfo");
    jjProgress_ = childOf<engine::Text>(jinjiePanel_, "progress");
    jjDownCount_ = childOf<engine::Text>(jinjiePanel_, "downCount");
    jjBar_ = childOf<engine::LoadingBar>(childOf<engine::Widget>(jinjiePanel_, "loadingPanel"), "loadingBar");
    floorNum_ = childOf<engine::Text>(climbPanel_, "floorNum");
    climbDownCount_ = childOf<engine::Text>(climbPanel_, "downCount");
    // These labels are used later without a null test, so a layout that lacks one is refused here
    // rather than failing at the first server update.
    if (!jjWave_ || !jjKill_ || !jjInfo_ || !jjProgress_ || !jjDownCount_ || !jjBar_ || !floorNum_ ||
        !climbDownCount_) {
        throw std::runtime_error("the advancement or tower panel lacks one of its labels");
    }
    // createTimer returns a reference and only its address is kept; destroy stops the timer but
    // does not delete it.
    downCountTimer = &createTimer();

    expFubenPanel_->setVisible(false);
    expGetPanel_->setVisible(false);
    jjKill_->setVisible(false);
    bindCollapse(childOf<engine::Widget>(jinjiePanel_, "arrow"), jinjiePanel_);

    auto hero = EntityManager::instance().get_player_avatar();
    // Without a hero the constructor ends here with inert_ still true: the exit button gets no
    // listener and the experience labels stay null, which is why the update methods must test
    // inert_ before anything else.
    if (!hero) return;
    inert_ = false;
    // Read once. The goal rows are chosen with this level for as long as the window lives, even if
    // the hero gains a level meanwhile. An unknown level counts as 0.
    heroLv = hero->getLevel().value_or(0);
    requiredWidget<engine::Widget>("exitBtn")->addClickEventListener([this](engine::Widget*) { onExitTap(); });
    expWave_->setVisible(false);
    expChild();
}

// Null when no window of that name is open, and also when the one found is of another type.
std::shared_ptr<BattleInfoNode> BattleInfoNode::find() {
    return std::dynamic_pointer_cast<BattleInfoNode>(UIManager::instance().find_window(kWindowName));
}

std::string BattleInfoNode::timeText(std::int64_t seconds) {
    // Negative values do arrive here, since the count-down does not stop at zero.
    if (seconds < 0) return "00:00";
    return Utils::second_to_24time_str2(static_cast<double>(seconds), true);
}

void BattleInfoNode::expChild() {
    waveNum_ = childOf<engine::Text>(expWave_, "waveNum");
    curKillNum_ = childOf<engine::Text>(expWave_, "curKillNum");
    totalNum_ = childOf<engine::Text>(expWave_, "totalNum");
    bekilledNum_ = childOf<engine::Text>(expWave_, "bekilledNum");
    expGet_ = childOf<engine::Text>(expWave_, "expGet");
    expBar_ = childOf<engine::LoadingBar>(childOf<engine::Widget>(expWave_, "loadingPanel"), "loadingBar");
    // The time label is looked up in expFubenPanel_, while the other labels come from expWave_.
    expDownCount_ = childOf<engine::Text>(expFubenPanel_, "downCount");
    auto arrow = childOf<engine::Widget>(expWave_, "arrow");
    show(arrow, true);
    bindCollapse(arrow, expWave_);
    // The bar starts full and keeps that until an update names a wave that has monsters.
    if (expBar_) expBar_->setPercent(100.0f);
}

// ---- collapse toggles ----

void BattleInfoNode::bindCollapse(const std::shared_ptr<engine::Widget>& arrow,
                                  const std::shared_ptr<engine::Widget>& panel) {
    // A layout without the arrow is accepted; that panel then just cannot be collapsed.
    if (!arrow || !panel) return;
    // The listener gets a raw pointer because the arrow lies inside the panel: a shared_ptr held
    // by the arrow's listener would keep the panel alive through its own child. The window's
    // member owns the panel.
    engine::Widget* panelPtr = panel.get();
    arrow->setTouchEnabled(true);
    arrow->addTouchEventListener([this, panelPtr](engine::Widget* sender, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::Ended) collapse(sender, panelPtr, true);
    });
}

// One half of the toggle. With out set the panel moves 275 px to the left, otherwise the same
// distance to the right, so a pair of moves brings it back: x 0 becomes -275, then 0 again. The
// arrow is mirrored after the way out has ended and turned back before the return begins.
void BattleInfoNode::collapse(engine::Widget* arrow, engine::Widget* panel, bool out) {
    const float dx = out ? -kCollapseDistance : kCollapseDistance;
    if (!out) arrow->setScaleX(1.0f);
    // The next release does the other move; a release during the move is taken by the handler in force then.
    panel->runAction(engine::Sequence::create(
        {engine::MoveBy::create(kCollapseSeconds, {dx, 0.0f}), engine::CallFunc::create([this, arrow, panel, out] {
             if (out) arrow->setScaleX(-1.0f);
             // Takes the place of the listener that started this move, with the direction
             // reversed. It is set at the end of the sequence, once the panel has arrived.
             arrow->addTouchEventListener(
                 [this, panel, out](engine::Widget* sender, engine::Widget::TouchEventType type) {
                     if (type == engine::Widget::TouchEventType::Ended) collapse(sender, panel, !out);
                 });
         })}));
}

// ---- count-down ----

void BattleInfoNode::updateTimeValue(const std::shared_ptr<engine::Text>& label, std::int64_t seconds) {
    // A missing label leaves the running count-down and its label as they were.
    if (!label) return;
    value_ = seconds;
    // The count leaves the earlier label, which keeps the last text it was given.
    countLabel_ = label;
    label->setString(timeText(value_));
    // The first text is written above, so the label does not wait a second: 90 shows at once, and
    // the first tick makes it 89. The callback uses this, so the timer must be stopped before the
    // window goes; destroy does that first.
    downCountTimer->start(1.0f, [this](float) {
        --value_;
        if (countLabel_) countLabel_->setString(timeText(value_));
    });
}

bool BattleInfoNode::isCountingDown() const {
    // Tells whether the timer runs, not whether time is left: the tick does not stop it at zero.
    return downCountTimer && !downCountTimer->isIdle();
}

// ---- experience dungeon ----

void BattleInfoNode::updateBattleInfo(int wave, int totalKills, std::int64_t totalExp, int waveKills,
                                      std::int64_t seconds) {
    if (inert_) return;
    expFubenPanel_->setVisible(true);
    expWave_->setVisible(true);
    if (expBar_) expBar_->setScale9Enabled(true);
    setText(waveNum_, std::to_string(wave) + "/" + std::to_string(ExpFubenConfig::getTotalWave()));
    // No entry for the wave shows 0 as the total, logs a warning and keeps the bar, while the
    // other figures are still updated.
    const auto monsters = ExpFubenConfig::getMonsterWaveByIndex(wave);
    setText(totalNum_, std::to_string(monsters.value_or(0)));
    setText(curKillNum_, std::to_string(waveKills));
    if (!monsters) Log::logWarn("BattleInfoNode:updateBattleInfo no monster count for wave", wave);
    // A wave without monsters leaves the bar as it was.
    if (monsters && *monsters > 0 && expBar_) {
        // Rounded up, so the first kill is visible: 1 of 30 is 3.33 and gives 4. The clamp holds
        // the bar at 100 if more kills are reported than the table has monsters, for example 31 of
        // 30, which would give 104.
        const double percent = std::ceil(static_cast<double>(waveKills) * 100.0 / static_cast<double>(*monsters));
        expBar_->setPercent(static_cast<float>(std::clamp(percent, 0.0, 100.0)));
    }
    setText(bekilledNum_, std::to_string(totalKills));
    setText(expGet_, std::to_string(totalExp));
    // Only the first report sets the clock; the seconds in later ones are ignored and the local
    // timer carries on.
    if (!expStarted_) {
        expStarted_ = true;
        updateTimeValue(expDownCount_, seconds);
    }
    hideIfOpen(winnames::teamFbDataWin);
}

// ---- advancement dungeons ----

void BattleInfoNode::showJinjiePanel() {
    expFubenPanel_->setVisible(false);
    expWave_->setVisible(false);
    expGetPanel_->setVisible(false);
    jinjiePanel_->setVisible(true);
}

void BattleInfoNode::placeKillText() {
    // Must run after jjInfo_ has its new text, because the place of the kill count depends on
    // where that text ends.
    engineUIHelper::adjustText(jjInfo_.get(), jjKill_.get(), kKillTextGap);
}

// The entry of an advancement dungeon: it starts the clock and shows the first goal at 0%, before
// any progress is known. The goal rows come from the index passed in, whereas the progress updates
// ask JinjieFubenModel for the dungeon id.
void BattleInfoNode::updateTimeLeft(int fubenIndex, std::int64_t seconds) {
    if (inert_) return;
    jjInfo_->setVisible(true);
    showJinjiePanel();
    updateTimeValue(jjDownCount_, seconds);
    const auto& goals = StageFbConfig::getGoalByConds(fubenIndex, heroLv);
    jjInfo_->setString(std::string(kKillPrefix) + (goals.empty() ? std::string() : goals.front().desc));
    jjProgress_->setString("0%");
}

void BattleInfoNode::updateJinjieBattleInfo(int goal, int count) {
    if (inert_) return;
    const auto& goals = StageFbConfig::getGoalByConds(JinjieFubenModel::instance().getFbId(), heroLv);
    const int n = static_cast<int>(goals.size());
    // Goals count from 1, rows from 0: with 5 rows, goal 5 reads row 4, and goals 0 and 6 are
    // turned away before the panel is changed.
    if (goal < 1 || goal > n) {
        Log::logWarn("BattleInfoNode:updateJinjieBattleInfo goal", goal, "outside the", n, "goal rows");
        return;
    }
    showJinjiePanel();
    const StageGoal& row = goals[static_cast<std::size_t>(goal - 1)];
    jjWave_->setString(std::to_string(goal) + "/" + std::to_string(n));
    jjKill_->setString(std::to_string(count) + "/" + std::to_string(row.count));
    // Hidden since the constructor; the first progress report brings it out.
    jjKill_->setVisible(true);
    // A goal with no count shows 0 % and never moves on.
    const int percent =
        row.count > 0 ? static_cast<int>(std::floor(static_cast<double>(count) * 100.0 / row.count)) : 0;
    jjInfo_->setString(std::string(kKillPrefix) + row.desc);
    placeKillText();
    jjProgress_->setString(std::to_string(percent) + "%");
    jjBar_->setPercent(static_cast<float>(std::clamp(percent, 0, 100)));
    if (percent == 100) {
        // Made at the first met goal and reused for later ones, so destroy has to expect a null
        // pointer.
        if (!percentTimer) percentTimer = &createTimer();
        pendingGoal_ = goal + 1;
        percentTimer->start(kGoalDelay, [this](float) {
            // The timer repeats by itself; stopping it in its own callback makes it fire once per
            // met goal.
            percentTimer->stop();
            nextGoal(pendingGoal_);
        });
    }
    jjInfo_->setVisible(true);
}

// Shows the next goal at zero without waiting for a report about it. After the last goal there is
// nothing to show: with 5 rows, goal 5 sets pendingGoal_ to 6 and this returns, leaving the
// finished goal on the panel.
void BattleInfoNode::nextGoal(int next) {
    const auto& goals = StageFbConfig::getGoalByConds(JinjieFubenModel::instance().getFbId(), heroLv);
    const int n = static_cast<int>(goals.size());
    if (next < 1 || next > n) return;
    const StageGoal& row = goals[static_cast<std::size_t>(next - 1)];
    jjInfo_->setString(std::string(kKillPrefix) + row.desc);
    jjProgress_->setString("0%");
    jjBar_->setPercent(0.0f);
    jjKill_->setString("0/" + std::to_string(row.count));
    jjWave_->setString(std::to_string(next) + "/" + std::to_string(n));
    placeKillText();
}

// ---- tower ----

void BattleInfoNode::updateClimbLevelLeftTime(int floor, std::int64_t seconds) {
    if (inert_) return;
    climbPanel_->setVisible(true);
    // Floor 12 reads "第12层". Each call also sets the clock anew, unlike the experience dungeon's
    // updates.
    floorNum_->setString("第" + std::to_string(floor) + "层");
    updateTimeValue(climbDownCount_, seconds);
}

// ---- exit ----

std::string BattleInfoNode::exitText(int fubenId) {
    // The cases are tested in rising priority and a later match overwrites an earlier one. In
    // dungeon 19 with the MAIL guide running, the text is first kTerritoryExitText and ends as
    // kMailExitText.
    std::string text = kDefaultExitText;
    if (fubenId == kSectTerritoryFuben) text = kTerritoryExitText;
    if (XzpModel::instance().getFubenId() == fubenId) text = kSectTrialExitText;
    if (Instruction::instance().isMAILInstruction()) text = kMailExitText;
    return text;
}

void BattleInfoNode::onExitTap() {
    if (inert_) return;
    // The dungeon is fixed at the tap and copied into the confirm callback, so text and clean-up
    // refer to the same one even if the scene changes while the dialog is open.
    const int fubenId = SceneManager::instance().get_cur_fuben();
    if (Instruction::instance().isMAILInstruction()) {
        // The guide is told of the tap before exitText asks for its state, so the text follows the
        // guide's state after this click.
        Instruction::instance().handleUIComponentClick(instruct_index::MAIL);
    }
    // The confirm outlives nothing of this window: it closes it.
    SkillModel::showTipsWin(
        exitText(fubenId), std::string("提示"), [] { UIManager::instance().hide_window(winnames::skillResetTips); },
        [fubenId] { confirmExit(fubenId); });
}

// Static, and works from the id alone, because it hides this very window partway through and must
// not touch its members afterwards.
void BattleInfoNode::confirmExit(int fubenId) {
    auto& ui = UIManager::instance();
    FubenModel::requestExitFuben();
    ui.hide_window(kWindowName);
    ui.hide_window(winnames::skillResetTips);
    auto& guide = Instruction::instance();
    // The guide's second click: the first was the exit button, this one is the confirmation.
    if (guide.isMAILInstruction()) guide.handleUIComponentClick(instruct_index::MAIL);
    // The demon layer lies with its feature; it is closed here.
    hideIfOpen("xianMoLayer");
    // Each feature compares its own dungeon id with the one from the tap, so only the feature
    // whose dungeon is being left reacts.
    if (XzpModel::instance().getFubenId() == fubenId) XzpModel::instance().ExitXZP();
    if (xiuluoshilianmodel::instance().getFubenId() == fubenId) xiuluoshilianmodel::instance().requestResultData();
    if (baguamijingmodel::instance().getFubenId() == fubenId) baguamijingmodel::instance().hidebaguaLayer();
    if (auto hud = MainPanel::find()) hud->resetSomeThing();
}

// ---- end ----

void BattleInfoNode::endSideWindows() {
    auto& ui = UIManager::instance();
    auto& hunt = yaoshoulieshamodel::instance();
    if (ui.find_window("yaoshoulayer")) {
        // Set before the hide, so that whatever runs when the layer closes already finds it true.
        hunt.haveEnd = true;
        ui.hide_window("yaoshoulayer");
    }
    // A guide still running for this activity is ended here, along with the confirm dialog it may
    // have left open.
    if (hunt.isGuideing) {
        Instruction::instance().exit();
        hunt.instruct = true;
        hunt.isGuideing = false;
        hideIfOpen(winnames::skillResetTips);
    }
    hideIfOpen(winnames::FbCountTimeWin);
}

void BattleInfoNode::destroy() {
    // Comes first because the tick writes to this window's label.
    if (downCountTimer) downCountTimer->stop();
    endSideWindows();
    if (percentTimer) percentTimer->stop();
    if (auto hud = MainPanel::find()) {
        const auto& target = hud->bossPanels().targetPanel();
        // Tested for visibility because showBossHpBar(false) also slides the top-right menus back
        // in; without a visible bar that would undo the player's own choice to put them away.
        if (target && target->isVisible()) MainPanel::showBossHpBar(false);
    }
    // The demon battle's window is told to end its time by its own close.
    for (const char* name : kSideWindows) hideIfOpen(name);
    xiuluoshilianmodel::instance().destroy();
    // The reset is for a player who has entered that activity; otherwise its state is left alone.
    if (shoulingjingdimodel::exists() && shoulingjingdimodel::instance().enterActivity) {
        auto& ground = shoulingjingdimodel::instance();
        ground.isShowingGuishu = false;
        ground.isShowingData.reset();
        ground.hideshoulingjingdiLayer();
    }
    hideIfOpen(winnames::BringUpFuBenWin);
    if (UIManager::instance().find_window("xianzongPracticeLayer")) XzpModel::instance().ExitXZP();
    // The dungeon now: still the dungeon when leaving by the exit button, 0 on entry into the field.
    const int fubenId = SceneManager::instance().get_cur_fuben();
    // Dungeons with a count-down of their own have it hidden; for the others LingdiModel's scene
    // callback runs instead.
    if (FubenModel::showsCountDown(fubenId)) {
        JingjichangModel::instance().HideCountdown();
    } else {
        LingdiModel::instance().sceneCb();
    }
    // The base class ends last, after the steps above that still use this window's members.
    GUIWindow::destroy();
}
