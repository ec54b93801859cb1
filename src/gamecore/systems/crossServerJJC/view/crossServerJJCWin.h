// The cross-server arena's tab of the cross-server hall: the current and
// previous tier with the score bar, the fight count, the win-count reward
// boxes in pages of five with their claim popup, the rank overlay with the
// show model of the first player, the match button with its matching panel
// (a 60 s count on the game clock), the level and open hours, the shop and
// the tier details. It draws from crossServerJJCmodel, which pushes each
// reply here while this is the hall's current page.
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/Timer.h"
#include "gamecore/systems/crossServerJJC/model/crossServerJJCmodel.h"
#include "gamecore/systems/jingjichang/view/DuelCounts.h"
#include "gamecore/systems/shenjiefenghuo/view/HallPage.h"

class BagSlot;
class ShowModelNode;
namespace engine {
class Button;
class ImageView;
class ListView;
class LoadingBar;
class Text;
class Widget;
}  // namespace engine

class crossServerJJCWin : public HallPage {
public:
    static constexpr const char* kLayout = "csd/crossServerCcj/newCrossServerCCJ";
    static constexpr const char* kRankItemLayout = "csd/crossServerCcj/crossServerNode";
    static constexpr const char* kTierIcon = "icon/duanwei/duanwei_{}.png";
    static constexpr const char* kChestClosed = "ui/common_/treasureClose.png";
    static constexpr const char* kChestOpen = "ui/common_/treasureOpen.png";
    static constexpr const char* kMatching = "正在匹配对手...";
    static constexpr const char* kMatchFailed = "匹配不成功，请重新匹配";
    static constexpr int kMatchSeconds = 60;
    static constexpr int kBoxesPerPage = 5;
    static constexpr int kPanelZOrder = 100;

    crossServerJJCWin();
    ~crossServerJJCWin() override;

    engine::WidgetPtr getView() const override { return view_; }
    void update() override {}
    void destroy() override;

    // Redraws from the model's record.
    void updateView();
    void updateRankListview(const std::vector<crossServerJJCmodel::RankRow>& rows, int page, int maxPage);
    void showPipeiWin();
    void hidePipeiWin();
    void updateBtnState(bool isOpen);
    void changPage(int page);
    // The claim popup of reward row r (1-based); nothing for a row the table lacks.
    void showTreasure(int row);

    // The match button's click.
    void pressMatch();
    void pressCancelMatch();
    void pressPage(int delta);
    void pressBox(int box);
    void pressClaim();

    // ---- what the tab shows ----
    bool isOpen() const { return isOpen_; }
    bool matching() const { return !matchTimer_.isIdle(); }
    int curPage() const { return curPageIdx_; }
    int pageCount() const;
    // The fill of progress bar 1 to 3 of the current page, in percent.
    static std::vector<float> barPercents(const std::vector<int>& winNums, int won);
    // The tier bar: percent and text of a score.
    struct TierProgress {
        float percent = 0.0f;
        std::string text;
    };
    static std::optional<TierProgress> tierProgress(std::int64_t score);
    std::shared_ptr<engine::Widget> seekWidgetByName(std::string_view name) const;

private:
    void initFightView();
    void initRewardView();
    void initDuanwei();
    void createRankItem(const crossServerJJCmodel::RankRow& row, int place);
    void showPlayerModel(const crossServerJJCmodel::RankRow& row);
    void createAwardslot(const AwardRecord& award, float x);
    template <typename T>
    std::shared_ptr<T> need(std::string_view name) const;

    engine::WidgetPtr view_;
    std::optional<crossServerJJCmodel::PlayerData> myData_;
    bool isOpen_ = false;
    bool fightViewBuilt_ = false;
    int curPageIdx_ = 1;
    int idxForBox_ = 0;
    int treasureRow_ = 0;
    int page_ = 0;
    int maxPage_ = 0;
    std::vector<crossServerJJCmodel::RankRow> pageData_;
    std::vector<std::shared_ptr<engine::Widget>> rankRows_;
    std::shared_ptr<ShowModelNode> model_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
    Timer matchTimer_;
    ClockCount matchClock_;
};
