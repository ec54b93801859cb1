// The lucky number: a daily draw the server grants. The player pulls the
// lever, the drum spins and a ball rolls out with the day's number; the
// numbers drawn fill three slots; a reward the server sets is claimed when
// it allows. The model keeps the last data whole and has no reset: all of
// it survives leaving the scene until the next replies overwrite it.
// Its page is shown by the festival container or the daily container.
// Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "gamecore/model/ModelSingleton.h"

struct LuckyData {
    std::int32_t money = 0;
    // 0: no draw left today; 1 or more: the slot the draw fills.
    int extractingNumber = 0;
    // Slots 1 to 3; 1 or more is shown.
    std::array<int, 3> luckyNumber{};
    std::int32_t rewardNumber = 0;
    int canlingqu = 0;
};

// The refreshes the lucky page offers its model.
class LuckyPageView {
public:
    virtual void updateLuckyViewData(const LuckyData& data) = 0;
    virtual void updateView() = 0;
    virtual void returnLuckyNumber(int number) = 0;

protected:
    ~LuckyPageView() = default;
};

class FestivalLuckyModel : public ModelSingleton<FestivalLuckyModel> {
public:
    static constexpr int kSetting = 51;

    // Registers the handlers of (151, 112) and (151, 114) and the page class, then sets the first-data flag.
    void init_fuli_cc();

    void setFirstLuckyData(bool flag) { state_.firstLuckyData = flag; }
    bool isFirstLuckyData() const { return state_.firstLuckyData; }
    // Back to the program's start (the model has no reset on leaving the scene).
    void reset() { state_ = {}; }

    void requestLuckyData() const;
    void requestLuckyNumber() const;
    void requestLuckyReward() const;
    const std::optional<LuckyData>& getLuckyData() const { return state_.data; }
    void setmySend(bool flag) { state_.mySend = flag; }
    void setmylingqu(bool flag) { state_.mylingqu = flag; }
    bool mySend() const { return state_.mySend; }
    bool mylingqu() const { return state_.mylingqu; }
    int consumeCount() const { return state_.consumeCount; }
    bool checkRedPoint() const { return state_.consumeCount > 0; }

    void onLuckyData(const LuckyData& data);
    void onLuckyNumber(int number);

    // The page on the first open host ("FestivalActivityWin", else "dailyActivityWin").
    static LuckyPageView* page();

private:
    friend ModelSingleton;
    FestivalLuckyModel() = default;
    static void refreshRedDots();

    struct State {
        std::optional<LuckyData> data;
        // The draws left as the red dot sees them.
        int consumeCount = 0;
        bool firstLuckyData = false;
        bool mySend = false;
        bool mylingqu = false;
    };
    State state_;
};
