// The fruit window "DifferentFruitWin": the own sect's fruit (name, grade,
// period, time left, maturity, collections left, plunders suffered,
// quality) over the panel of the current period (train in period 1, guard
// in period 2, collect while collections are left), the plunder records in
// place of the main panel on demand, and the way to the contribution rank.
// The period panels ask again 60 s after each answer.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/lingdi/model/LingdiViews.h"

namespace engine {
class Button;
class CheckBox;
class ImageView;
class ListView;
}  // namespace engine
class BagSlot;
class Callback;

class DifferentFruitWin : public GUIWindow, public LingdiViews {
public:
    static constexpr const char* kLayout = "lingdi/DifferentFruitWin";
    static constexpr const char* kRecordRow = "csd/lingdi/record_item";
    static constexpr float kRefreshSeconds = 60.0f;

    DifferentFruitWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                      std::any param);
    ~DifferentFruitWin() override;
    static std::shared_ptr<DifferentFruitWin> find();

    void updateTrainAndProtectPanel(const FruitPanel& fruit, const std::vector<std::int32_t>& soils) override;
    void updateCollectPanel(const FruitPanel& fruit, std::int32_t awardIndex,
                            const std::vector<AwardRecord>& lost) override;
    void updateRecordPanel(const std::vector<PlunderRecord>& records) override;
    void showCollectRedPoint(int isCanCollect) override;
    void showTrainRedPoint(int isCanTrain) override;

    void stopRefreshCallBack();
    void destroy() override;

    bool refreshPending() const;
    int selectIndex() const { return selectIndex_; }
    bool recordOpen() const { return isOpenRecordPanel_; }
    const std::vector<engine::WidgetPtr>& recordRows() const;

private:
    void initAllPanel();
    void showPanel(int number);
    void refreshFruitName(std::int32_t fruitId, int fruitGrade);
    void refreshFruitGrownTime(int maturity);
    void refreshFruitShowImage(int fruitGrade, int periodIndex);
    void refreshFruitCollectStealTime(std::int32_t canCollectTime, std::int32_t stealTime, int fruitQuality);
    void toggleRecord();
    void select(int index, bool ticked);
    void train();
    void collect();

    std::optional<int> curFruitPeriod_;
    std::int32_t collectCount_ = 0;
    std::int32_t stealCount_ = 0;
    int selectIndex_ = 0;
    std::array<std::int32_t, 3> trainItemNumTable_{};
    bool isOpenRecordPanel_ = false;
    std::unique_ptr<Callback> refreshCallBack_;
    std::array<std::shared_ptr<BagSlot>, 3> trainItemSlot_{};
    std::array<std::shared_ptr<BagSlot>, 3> collectAwardSlot_{};
    std::array<std::shared_ptr<BagSlot>, 3> lostAwardSlot_{};
    std::array<std::shared_ptr<engine::CheckBox>, 3> checks_{};
    std::shared_ptr<engine::ImageView> picture_;
    std::shared_ptr<engine::Button> trainBtn_;
    std::shared_ptr<engine::Button> collectBtn_;
    std::shared_ptr<engine::ListView> records_;
};
