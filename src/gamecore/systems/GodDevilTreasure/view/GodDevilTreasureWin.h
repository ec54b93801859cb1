// The god-devil treasure's draw window "GodDevilTreasureWin": the prize
// board, the three draw options with the tickets and gold held, the time
// left, the all-server ticker and the own history on two tabs, and the five
// progress boxes with their preview. A draw result plays its effect, marks
// the last prize on the board and flies the won treasures' icons to the
// warehouse button (one at a time, 0.2 s apart, repeats of a waiting item
// dropped, at most 11 waiting).
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/systems/GodDevilTreasure/model/GodDevilTreasureModel.h"
#include "gamecore/systems/common/component/VerticalTicker.h"

class BagSlot;
class CsbFileEffect;
class Timer;
namespace engine {
class Button;
class ListView;
class Text;
class Widget;
}  // namespace engine

class GodDevilTreasureWin : public GUIWindow, public GodDevilTreasureViews {
public:
    static constexpr const char* kLayout = "GodDevilTreasure/GodDevilTreasureWin";
    static constexpr const char* kTipKey = "GodDevilTreasure";
    static constexpr float kTickerHeight = 440, kTickerSpacing = 90, kLineWidth = 250;
    static constexpr std::size_t kTickerLines = 6, kFlyWaitingMax = 10;
    static constexpr int kFrameEffect = 2, kResultEffect = 322, kGlowEffect = 44;

    GodDevilTreasureWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                        std::any param);

    void updateMyItem() override;
    void updateYuanbao() override;
    void updateAllMyRecord() override;
    void addOneRecord(int itemId) override;
    void insertNewData() override;
    void flushGetAwardEffect() override;
    void updateProgressRewards() override;
    void destroy() override;

    // The draw confirmation of option i (1 to 3).
    void checkMoney(int i);
    // The figures of the confirmation: tickets used and money still to pay.
    static std::pair<int, int> confirmFigures(const GodDevilTreasureModel::Choice& c, int held);
    void changeRecordPanel(int i);
    // After the result effect: the marker on the last award's place and the icons queued.
    void onResultEffectEnd();
    void showGetAwardEffect(const AwardRecord& award);
    void openPreview(int index);

    int recordTab() const { return tab_; }
    const VerticalTicker& ticker() const { return ticker_; }
    const std::deque<AwardRecord>& flyQueue() const { return flyQueue_; }
    int flownIcons() const { return flown_; }
    std::size_t iconsInFlight() const { return flyingIcons_.size(); }
    bool flying() const;
    std::optional<int> markerPlace() const { return markerPlace_; }
    const std::shared_ptr<BagSlot>& boardSlot(int i) const { return board_[static_cast<std::size_t>(i - 1)]; }
    std::size_t boardSize() const { return board_.size(); }
    std::optional<int> previewIndex() const { return previewIndex_; }
    bool glowing(int i) const { return glows_.contains(i); }
    // The ticker line's markup of one all-server record.
    static std::string tickerMarkup(const GodDevilTreasureModel::ServerRecord& r);
    static std::string myRecordMarkup(int itemId);

private:
    void buildBoard();
    void runGetEffect();
    engine::NodePtr tickerLine(std::size_t record) const;

    std::shared_ptr<engine::Widget> panelMain_, showEffect_, serverPanel_, btnCk_, rewardView_, rewardArea_;
    std::shared_ptr<engine::ListView> myList_;
    std::shared_ptr<engine::Text> time_, money_, haveItem_;
    std::array<std::shared_ptr<engine::Text>, 3> have_{};
    std::array<std::pair<int, int>, 3> tickets_{};  // item id, count
    std::vector<std::shared_ptr<BagSlot>> board_;
    std::vector<std::shared_ptr<BagSlot>> previewSlots_;
    std::vector<std::shared_ptr<BagSlot>> flyingIcons_;
    std::shared_ptr<CsbFileEffect> marker_;
    std::optional<int> markerPlace_;
    std::map<int, std::shared_ptr<CsbFileEffect>> glows_;
    std::deque<AwardRecord> flyQueue_;
    int flown_ = 0;
    int tab_ = 0;
    std::optional<int> previewIndex_;
    VerticalTicker ticker_;
    Timer* serverAsk_ = nullptr;
    Timer* timeTimer_ = nullptr;
    Timer* flyTimer_ = nullptr;
};
