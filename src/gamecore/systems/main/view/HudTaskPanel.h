// The task side of the HUD's left panel: the quest list of the task page
// with the bagua maze's swap, the slide of the task area (the damage
// statistics panel takes its place while it is slid out), the snowman-boss
// window that replaces it, the host of the gathering bar and the xianqipu
// collection panel with its bar. The tab strip and the team page are the
// frame's own (it is the TeamTabPage). The frame's operations of the same
// names forward here.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "common/helpers/Timer.h"
#include "gamecore/systems/main/view/HudPart.h"
#include "gamecore/systems/task/view/TaskCollectWin.h"
#include "gamecore/systems/task/view/TaskMiniWin.h"

class BossStatisticsPanel;
namespace engine {
class ImageView;
class LoadingBar;
class Text;
}  // namespace engine

class HudTaskPanel : public HudPart {
public:
    explicit HudTaskPanel(MainPanel& hud);
    ~HudTaskPanel();

    // Construction steps, in the frame's order: the quest list and the
    // arrow; the statistics panel (after the tab strip); the collection bar.
    void initTaskPanel();
    void makeStatisticsPanel();
    void initCollectPanel();

    static constexpr const char* kQuestTitle = "任务";
    static constexpr const char* kActivityTitle = "活动";
    // The boss forbidden ground's panel of the quest area.
    static constexpr const char* kGroundPanel = "shoujingjingdi";

    // The task page of the tab strip (the quest list, or the panel of the
    // scene activity that holds the quest area).
    void showTaskPage();
    void hideQuestList();
    // A scene activity takes the quest area: the task area shows, the first
    // tab takes the title, the activity's panel shows in place of the quest
    // list and the first tab is chosen (its page then sees the activity's
    // flag). Giving it back hides the panel, shows the quest list under
    // "任务" and chooses the first tab again; the activity clears its flag
    // first.
    void takeQuestArea(std::string_view title, std::string_view panelName);
    void giveQuestAreaBack(std::string_view panelName);
    void updateTaskMiniWin(std::optional<TaskMiniWin::TaskItem> item);
    // Slides the task panel out (true) or in (false); toggles without a flag.
    void showOrHideTask(std::optional<bool> flag);
    void updateSnowmanBossPanel(bool flag);
    TaskCollectWin* showCollectTaskPanel();
    TaskCollectWin* hideCollectTaskPanel();
    void changeCollectPanel(int complete, int percent, int isEffect);
    void updateCollectPercent();

    // The quest list of the task page and the damage statistics panel.
    TaskMiniWin* questList() const { return questList_.get(); }
    BossStatisticsPanel* statisticsPanel() const { return statistics_.get(); }

    int completePercent = 0;
    bool delay = false;

    // The task area's dark backdrop hangs from its top and ends just under
    // what its page shows (the tabs, the quest rows, the team page, a scene
    // activity's panel): a short list leaves the play area under it clear.
    static constexpr const char* kBackdrop = "taskBackdrop";
    void fitBackdrop();
    // Stops the backdrop's fitting with the HUD.
    void destroy();

private:
    void slideTaskOut();
    void slideTaskIn();
    void setTabHeadersVisible(bool visible);
    void drawCollectBar(int percent);

    std::unique_ptr<TaskMiniWin> questList_;
    std::unique_ptr<BossStatisticsPanel> statistics_;
    std::unique_ptr<TaskCollectWin> collectWin_;
    std::shared_ptr<engine::LoadingBar> collectBar_;
    std::shared_ptr<engine::Text> collectText_;
    std::shared_ptr<engine::ImageView> collectMark_;
    std::shared_ptr<engine::Widget> backdrop_;
    // Fits the backdrop while the page's content changes.
    timer backdropFit_;
    // Gone with the part: a collect trail still flying then draws nothing.
    std::shared_ptr<const int> aliveToken_ = std::make_shared<const int>(0);
};
