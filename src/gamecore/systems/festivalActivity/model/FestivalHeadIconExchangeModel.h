// The head-icon exchange: the player's progress over the entry's tasks, and
// once every task is done, one claim of the festival head icon. The server's
// state (151, 240) replaces the kept one whole and stays through the scene
// change.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"

struct HeadIconTask {
    int eventId = 0;
    int times = 0;
    std::string showName;
    std::string showText;
};

struct HeadIconProgress {
    int index = 0;
    std::int32_t eventId = 0;
    int currentProgress = 0;
    int allProgress = 0;
};

struct HeadIconResult {
    std::vector<HeadIconProgress> progressList;
    int getFlag = 0;
    std::vector<AwardRecord> rewardList;
};

// The refresh the head-icon page offers its model.
class HeadIconPageView {
public:
    virtual void refresh() = 0;

protected:
    ~HeadIconPageView() = default;
};

class FestivalHeadIconExchangeModel : public ModelSingleton<FestivalHeadIconExchangeModel> {
public:
    static constexpr int kSetting = 94;
    static constexpr const char* kFile = "res/data/config/festivalActivity/FuXiangHuanXinConf.json";

    // Registers the handler of (151, 240) and the head-icon page.
    void initProtocol();
    void reqToHeadIconExchangeViewData() const;
    void reqToGetHeadIconExchangeReward() const;

    std::vector<HeadIconTask> getProgressListCfg() const;
    std::optional<AwardRecord> getRewardListCfg() const;
    std::string getRule() const;
    const HeadIconProgress* getProgressTimesByIndex(std::int32_t eventId) const;
    // Done and needed over all the tasks.
    std::pair<int, int> getAllProgress() const;
    // floor(done / needed x 100); 0 when nothing is needed.
    int percent() const;
    bool claimed() const { return result_ && result_->getFlag >= 1; }
    const std::optional<HeadIconResult>& result() const { return result_; }
    void onResult(HeadIconResult result);
    void updateHeadIconExchangeView() const;

private:
    friend ModelSingleton;
    FestivalHeadIconExchangeModel() = default;
    std::optional<HeadIconResult> result_;
};
