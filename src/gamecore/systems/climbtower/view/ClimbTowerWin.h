// The tower window "climbTowerWin": the floors four to a page with each
// floor's monster (every fourth cell the experience wheel level it
// unlocks), recommended fight value and state, the daily and first-clear
// awards of the selected floor, the server's best climber, and the
// challenge, sweep, rank, detail and close buttons. The pages are built
// once, from the first player data (48, 5) the window receives, and filled
// when they or a page beside them come into view; later replies refresh
// only the best climber and the sweep button.
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"

class BagSlot;
namespace engine {
class Button;
class ImageView;
class Node;
class PageView;
class Text;
class Widget;
}  // namespace engine

class ClimbTowerWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::climbTowerWin;
    static constexpr const char* kLayoutPath = "csd/climbtower/climbTowerWin";
    static constexpr const char* kPageLayout = "csd/climbtower/ClimbPageModel";
    static constexpr const char* kLevelShort = "等级才能进副本！";
    static constexpr const char* kTopReached = "已达到最高层";
    static constexpr const char* kDefeated = "已击败";
    static constexpr const char* kSwept = "明天可完成挑战";
    static constexpr const char* kFightTip = "推荐战力：";
    static constexpr const char* kSweepQuestion = "是否一键完成，离开传送至%d层";
    static constexpr const char* kNotPassed = "未通关，无法完成挑战";
    static constexpr const char* kDoneToday = "今天已经完成挑战";
    static constexpr int kCells = 4;

    ClimbTowerWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);

    static std::shared_ptr<ClimbTowerWin> find();

    // The player data (48, 5) while the window is open.
    void updateInfoData(int dailyHighLevel, int cleanLevel, int canLevel, int canCleanCount, int topCeng,
                        const std::string& topName);
    // After a sweep: the sweep button off, the defeated floors in the swept look.
    void updateCleanOpbjects();
    void destroy() override;

    // The buttons' actions.
    void pressChallenge();
    void pressSweep();
    // Selects the floor: highlight and award rows.
    void selectLevel(int level);
    // Shows page `index` (from 1) and fills it and its neighbours.
    void turnToPage(int index);

    int curLevel() const { return curLevel_; }
    int curPage() const { return curPageTurnIndex_.value_or(1); }
    bool pageFilled(int index) const { return filled_.count(index) != 0; }
    int pageCount() const;
    int selected() const { return selected_; }
    // The cell of a floor, once its page is filled.
    std::shared_ptr<engine::Widget> cellOf(int level) const;
    const std::vector<std::shared_ptr<BagSlot>>& dailySlots() const { return dailySlots_; }
    const std::vector<std::shared_ptr<BagSlot>>& firstSlots() const { return firstSlots_; }

private:
    struct Cell {
        int level = 0;
        std::shared_ptr<engine::Widget> panel;
        std::shared_ptr<engine::Text> value;
        std::shared_ptr<engine::Widget> defeat;
        std::shared_ptr<engine::Widget> select;
        std::shared_ptr<engine::Node> model;
        bool monster = false;
        bool modelLoaded = false;
        bool gray = false;
    };
    void fillPage(int index);
    void fillNeighbours();
    void fillCell(std::size_t at, int index, int slot);
    void showArrow(bool fightEnough);
    void setSweepable(bool on);
    static void fillAwards(engine::Widget& row, const std::vector<AwardRecord>& awards,
                           std::vector<std::shared_ptr<BagSlot>>& slots);

    int curLevel_ = 1;
    int dailyHighLevel_ = 0;
    int cleanLevel_ = 0;
    bool IsCanClean_ = true;
    std::int64_t fightValue_ = 0;
    int maxLevel_ = 0;
    std::optional<int> curPageTurnIndex_;
    int selected_ = 0;
    std::set<int> filled_;
    // A deque: filling one cell may fill other pages, which must not move it.
    std::deque<Cell> cells_;
    std::vector<int> cleanObjects_;
    std::shared_ptr<engine::PageView> pageView_;
    std::shared_ptr<engine::Button> cleanBtn_;
    std::shared_ptr<engine::Widget> arrow_;
    std::shared_ptr<engine::Widget> dailyRow_;
    std::shared_ptr<engine::Widget> firstRow_;
    std::vector<std::shared_ptr<BagSlot>> dailySlots_;
    std::vector<std::shared_ptr<BagSlot>> firstSlots_;
};
