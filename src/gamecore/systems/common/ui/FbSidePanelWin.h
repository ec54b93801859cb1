// "FbSidePanelWin": the side panel of the immortal-demon relic, a
// cross-server camp dungeon. It carries the task-and-team tab strip and the
// team page (TeamTabPage); its task page holds the relic's boss list with the
// respawn state of each boss, the view of the boss being fought with its
// owner and owning camp, the attack and award buttons and the hero's relic
// quest row. The panel slides out of the screen and back by its arrow. The
// relic model (outside this system) opens it and feeds it; the scene model
// hides it on entry into a field scene.
//
// A boss health bar with a zero maximum shows empty and 0 %. The quest row
// shows the accepted quest as the quest book holds it (kind, name, state
// line, progress) and runs its quest once per tap, when the touch ends.
//
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/main/view/TeamTabPage.h"
#include "gamecore/systems/task/config/TaskConfig.h"
#include "outside/GUIListView.h"
#include "outside/XianMoRelicConf.h"

namespace engine {
class Button;
class LoadingBar;
class Text;
}  // namespace engine

class FbSidePanelWin : public GUIWindow, public TeamTabPage {
public:
    static constexpr const char* kWindowName = winnames::FbSidePanelWin;
    static constexpr const char* kLayout = "common/fbSidePanelWin";
    static constexpr float kSlideDistance = 330.0f;
    static constexpr float kSlideSeconds = 0.18f;
    static constexpr int kTypeMain = TaskConfig::TYPE_MAIN;
    static constexpr int kTypeDaily = TaskConfig::TYPE_DAILY;
    static constexpr int kTypeRelic = TaskConfig::TYPE_RELIC;
    static constexpr int kStateAccepted = TaskState::Accepted;
    static constexpr int kStateFinished = TaskState::Finished;

    // What the quest row shows of a relic quest.
    struct TaskItem {
        int taskId = 0;
        int type = kTypeRelic;
        std::string name;
        // The content text by state.
        std::map<int, std::string> content;
        std::vector<int> progress;
        // The count of each target.
        std::vector<int> targetCounts;
        bool isTaskMission = false;
        bool isIgnoreTargetText = false;
    };

    FbSidePanelWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);

    static std::shared_ptr<FbSidePanelWin> find();

    void changeTabPage(int index) override;
    // Toggles the slide; also the arrow's tap.
    void showOrHideTask();
    // Shows and prepares the relic views, then asks for the quest data.
    void initXianMoRelicView();
    // true: the current boss view; false: the boss list.
    void showXmBossDataPanel(bool flag);
    void flushXmCurBossData(int curBossId, std::int64_t curBossHp, std::int64_t bossMaxHp);
    // Redraws the respawn state of every boss row.
    void updateFlushXmBossTime();
    // The relic quest row of the accepted quest (curCount absent: only the row).
    void flushXmTaskData(std::optional<int> curCount, int taskId);
    // The quest row's rich-text markup.
    static std::string createTaskString(const TaskItem& taskItem, int state);
    void onTaskItemClick(int taskId);
    void destroy() override { GUIWindow::destroy(); }

    // The taps of the buttons.
    void onAttackTap();
    void onAwardTap();

    bool isHideRightTask = false;
    int curBossId = 0;
    std::vector<XianMoRelicConf::Boss> bossConf;
    // The quest row's text block (none before a quest row was drawn).
    const std::shared_ptr<engine::Widget>& taskRow() const { return taskRow_; }

protected:
    engine::WidgetPtr tabTitle(int index) const override;

private:
    static std::string bossName(int bossId);
    void fillBossRow(const XianMoRelicConf::Boss& boss, const engine::WidgetPtr& row);
    // Walks the hero to the point, in reach of the target when there is one,
    // and starts the fight there.
    static void walkToAndFight(float mapX, float mapY, std::optional<std::int64_t> target);

    engine::WidgetPtr userPanel_, arrow_, contentPanel_, panelMain_, relicPanel_, bossListPanel_, bossDataPanel_,
        taskPanel_, bossItem_, taskRow_;
    std::shared_ptr<engine::ListView> bossList_;
    std::unique_ptr<GUIListView<XianMoRelicConf::Boss>> bossAdapter_;
    std::shared_ptr<engine::Text> taskTip_, bossTitle_, bossPercent_, occupyName_, occupyGuild_;
    std::shared_ptr<engine::LoadingBar> bossHp_;
    std::shared_ptr<engine::Button> attack_, award_;
};
