// The illusion board "linglonghuanjingWin" of the linglong illusion: 66
// reward cells on three pages of 22 (the cell after 66 is cell 1), the
// marker on the player's cell, the points against 100, the activity
// countdown and three draws (free, one and ten paid). A draw result walks
// the marker one cell every 0.2 s through each landing cell in turn, with an
// effect on every landing, and claims at the end; with auto-play the marker
// lands at once and the claim goes out at once. Hiding or closing the window
// while landings still wait claims at once.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/linglonghuanjing/model/linglonghuanjingModel.h"

class BagSlot;
class Timer;
namespace engine {
class CheckBox;
class LoadingBar;
class Text;
class Widget;
}  // namespace engine

class linglonghuanjingWin : public GUIWindow, public LinglongBoardView {
public:
    static constexpr const char* kLayout = "linglonghuanjing/linglonghuanjingWin";
    static constexpr int kCells = 66;
    static constexpr int kPageCells = 22;
    static constexpr float kStep = 0.2f;
    static constexpr int kLandingEffect = 411;
    static constexpr int kRuleId = 1001;

    linglonghuanjingWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                        std::any param);

    void active() override;
    void unActive() override;
    void destroy() override;

    void updateWinData(int currentPos, int isFree, double freeTime, int jifen, int duobaoNum,
                       const LinglongRewards& rewards) override;
    void PlayLotteryAnim(const std::vector<int>& cells) override;

    // The page (1 to 3) that holds a cell.
    static int pageOf(int cell);

    int currentPos() const { return currentPos_; }
    const std::vector<int>& resultPos() const { return resultPos_; }
    bool walking() const;
    bool haveCreated() const { return haveCreated_; }
    // The reward clones, by cell.
    const std::vector<std::shared_ptr<engine::Widget>>& cells() const { return cells_; }
    // The landing effects played since the window was built.
    int landings() const { return landings_; }

private:
    void initShowRewards(const LinglongRewards& rewards);
    void currentPiontDoShow(int p);
    void updateFreeBtnState();
    void step();
    void endDraw();
    void storeChoice();
    std::shared_ptr<engine::Widget> anchor(int cell) const;

    int currentPos_ = 0;
    int isFree_ = 0;
    double freeAt_ = 0;
    int jifen_ = 0;
    int duobaoNum_ = 0;
    std::vector<int> resultPos_;
    bool haveCreated_ = false;
    bool hasView_ = false;
    int landings_ = 0;

    std::shared_ptr<Timer> timer_lottery_, freeBtnTimer_, leftTimeTimer_;
    std::array<std::shared_ptr<engine::Widget>, 4> pages_;
    std::shared_ptr<engine::Widget> itemModel_, currentPoint_, freeBtn_, oneBtn_, tenBtn_, layoutFreeTime_;
    std::shared_ptr<engine::Text> jifenText_, barNum_, freeRemain_, timeText_;
    std::shared_ptr<engine::LoadingBar> bar_;
    std::shared_ptr<engine::CheckBox> auto_;
    std::vector<std::shared_ptr<engine::Widget>> cells_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
};
