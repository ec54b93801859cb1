// The mid-autumn event ("月圆中秋"): the happy half (activity 64: nine tasks
// with progress and a claim each, a score award) and the full-moon half
// (activity 63: the marriage welfare and a gift pack bought once), shown
// in the window "MidautumnActWin" opened from the HUD's third row while
// both run and both features are open. The model keeps the states, the
// HUD button's red dot and the activity countdown.
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/festivalActivity/model/EventHudButton.h"

class Timer;
namespace native {
class NetPacket;
}

struct MidautumnTask {
    int flag = 0;  // 0 not claimable, 1 claimable, 2 claimed
    std::int16_t num = 0;
};

// What a view of the happy half offers (the window, and a page of another
// container that shows the half).
class MidautumnHappyView {
public:
    virtual void flushHappyCondition() {}
    virtual void flushHappySidePanel(int score, int scoreFlag) { (void)score, (void)scoreFlag; }
    virtual void flushGetImage(const std::vector<MidautumnTask>& states) { (void)states; }
    virtual void flushScoreAwardBtnRed(const std::vector<MidautumnTask>& states, int scoreFlag) {
        (void)states, (void)scoreFlag;
    }
    virtual void flushHappyAaward() {}
    virtual void flushModelShow(std::optional<std::int32_t> modelId) { (void)modelId; }

protected:
    ~MidautumnHappyView() = default;
};

class MidautumnActModel : public ModelSingleton<MidautumnActModel> {
public:
    static constexpr const char* kWindowName = winnames::MidautumnActWin;
    static constexpr int kHappyId = 64;
    static constexpr int kMoonId = 63;

    void init_protocol_cc();
    void fini();

    // The level hook: the HUD button while both activities run and both features are open.
    void showMidautumnActBtn();
    void hideMidautumnActBtn();
    void checkBtnRedPoint();
    // A task is claimable.
    bool checkBtnRedPoint2() const;
    void createActivityTimer();

    void requestMidutumnHappyData();
    void requestMidutumnHappyAward();
    void requestProcessAward(int task);
    void requestScoreAaward(int index);
    void requestMidutumnMoonData();
    void requestGetMarryFuLi();
    void requestBuyGift();

    std::vector<MidautumnTask> getProcessPlayData() const { return processData_.value_or(std::vector<MidautumnTask>{}); }
    std::vector<std::vector<AwardRecord>> getProcessAwardList() const {
        return processAwardList_.value_or(std::vector<std::vector<AwardRecord>>{});
    }
    int getScoreAwardFlag() const { return scoreAwardFlag_.value_or(0); }
    int getMarryAwardflag() const { return marryAwardFlag_.value_or(0); }
    void setProcessPlayData(std::vector<MidautumnTask> d) { processData_ = std::move(d); }
    void setProcessAwardList(std::vector<std::vector<AwardRecord>> d) { processAwardList_ = std::move(d); }
    void setScoreAwardFlag(int f) { scoreAwardFlag_ = f; }
    void setMarryAwardflag(int f) { marryAwardFlag_ = f; }
    const EventHudButton& button() const { return btn_; }
    bool timerRuns() const;

    void onHappyData(native::NetPacket& pack);
    void onHappyAward(native::NetPacket& pack);
    void onMoonData(native::NetPacket& pack);

private:
    friend ModelSingleton;
    MidautumnActModel();

    std::optional<std::vector<MidautumnTask>> processData_;
    std::optional<std::vector<std::vector<AwardRecord>>> processAwardList_;
    std::optional<int> scoreAwardFlag_;
    std::optional<int> marryAwardFlag_;
    EventHudButton btn_;
    std::shared_ptr<Timer> activityTimer_;
};
