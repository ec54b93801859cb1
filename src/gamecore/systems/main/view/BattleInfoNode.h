// The dungeon HUD window "battleInfoNode": every dungeon's exit button (with
// a confirmation before leaving) and the progress panels of the experience
// dungeon (wave, kills, experience, time left), the advancement dungeons (the
// current kill goal, its progress, time left) and the tower (floor, time
// left). Closing it is the common clean-up of leaving a dungeon: its destroy
// ends the side windows and panels the dungeon and activity features leave
// open.
//
// The three panels share one count-down: a repeating 1 s timer that takes 1
// from the value and shows it as MM:SS of the time within the hour (it goes
// on below zero, showing "00:00", until the window ends). The advancement
// panel moves on to the next goal 2 s after a goal reaches 100 %.
//
// Opened by a scene entry while the loading screen covers the scene, the
// panel and its exit button wait hidden (the labels take the server's
// updates meanwhile) until the loading window goes, and then show in the
// dungeon still (the window manager's wait for a dungeon); where no loading
// screen covers the scene the panel shows at once.
//
// Updates from the server are checked: a goal index outside the goal rows,
// or a wave without a monster count, leaves the panel (logged). Created
// without a hero the window stays inert: its exit button and updates do
// nothing.
//
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class Text;
class LoadingBar;
class Widget;
}  // namespace engine

class Timer;

class BattleInfoNode : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::battleInfoNode;
    static constexpr const char* kLayout = "main/battleInfoNode";
    static constexpr SceneWait kSceneWait = SceneWait::InDungeon;
    // Each collapse arrow moves its panel this far (px) over kCollapseSeconds.
    static constexpr float kCollapseDistance = 275.0f;
    static constexpr float kCollapseSeconds = 0.2f;
    // A met advancement goal gives way to the next one after this (s).
    static constexpr float kGoalDelay = 2.0f;
    static constexpr int kSectTerritoryFuben = 19;
    // The kill text sits this far (px) after the goal's text.
    static constexpr float kKillTextGap = 10.0f;

    BattleInfoNode(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);

    // The open window, or nothing.
    static std::shared_ptr<BattleInfoNode> find();
    // Seconds as "MM:SS" of the time within the hour; "00:00" below zero.
    static std::string timeText(std::int64_t seconds);

    // Experience dungeon: wave, kills in all, experience gained, kills in
    // the wave, seconds left (only the first update starts the count-down).
    void updateBattleInfo(int wave, int totalKills, std::int64_t totalExp, int waveKills, std::int64_t seconds);
    // Advancement dungeons: the entry (dungeon index, seconds left) and the
    // progress of goal `goal` (from 1).
    void updateTimeLeft(int fubenIndex, std::int64_t seconds);
    void updateJinjieBattleInfo(int goal, int count);
    // Tower: the floor and the seconds left.
    void updateClimbLevelLeftTime(int floor, std::int64_t seconds);
    // Shows the seconds on the label and (re)starts the count-down on it.
    void updateTimeValue(const std::shared_ptr<engine::Text>& label, std::int64_t seconds);
    void destroy() override;

    // The exit button's tap: the confirm dialog with the text for this dungeon.
    void onExitTap();
    // What the confirm runs, for the dungeon the tap was made in.
    static void confirmExit(int fubenId);
    // The dialog text the exit offers in that dungeon.
    static std::string exitText(int fubenId);

    bool isInert() const { return inert_; }
    int heroLevel() const { return heroLv; }
    bool isCountingDown() const;
    std::int64_t countDownValue() const { return value_; }

private:
    void expChild();
    // Makes the arrow a collapse toggle of the panel.
    void bindCollapse(const std::shared_ptr<engine::Widget>& arrow, const std::shared_ptr<engine::Widget>& panel);
    void collapse(engine::Widget* arrow, engine::Widget* panel, bool out);
    void showJinjiePanel();
    void placeKillText();
    // After a met goal: the panel moves on to goal `next` when it exists.
    void nextGoal(int next);
    static void endSideWindows();

    int heroLv = 0;
    bool inert_ = true;
    bool expStarted_ = false;
    std::int64_t value_ = 0;
    std::shared_ptr<engine::Text> countLabel_;
    Timer* downCountTimer = nullptr;
    Timer* percentTimer = nullptr;
    int pendingGoal_ = 0;

    // Experience panel.
    std::shared_ptr<engine::Widget> expFubenPanel_, expGetPanel_, expWave_;
    std::shared_ptr<engine::Text> expDownCount_, waveNum_, curKillNum_, totalNum_, bekilledNum_, expGet_;
    std::shared_ptr<engine::LoadingBar> expBar_;
    // Advancement panel.
    std::shared_ptr<engine::Widget> jinjiePanel_;
    std::shared_ptr<engine::Text> jjWave_, jjKill_, jjInfo_, jjProgress_, jjDownCount_;
    std::shared_ptr<engine::LoadingBar> jjBar_;
    // Tower panel.
    std::shared_ptr<engine::Widget> climbPanel_;
    std::shared_ptr<engine::Text> floorNum_, climbDownCount_;
};
