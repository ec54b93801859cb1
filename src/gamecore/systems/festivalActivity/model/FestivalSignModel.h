// The festival sign-in: fourteen event days, one award a day, missed days
// made up for a price, three cumulative boxes. The server keeps the state
// and sends it whole in every (150, 101); the client shows it, sends the
// sign-in, make-up and box requests and feeds the tab's red dot.
// The state is kept through `fini`: the next (150, 101) replaces it.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"

namespace engine {
class Button;
}

struct FestivalSignDay {
    int vip = 0;
    std::vector<AwardRecord> awards;
};

struct FestivalSignBoxRow {
    int needDay = 0;
    std::vector<AwardRecord> awards;
};

struct FestivalSignPrice {
    int type = 0;
    int value = 0;
};

struct FestivalSignState {
    int cur_day = 0;
    // Days 1 to cur_day at positions 0 to cur_day - 1: 0 missed, 1 today, 2 signed.
    std::vector<int> sign_state;
    // One per box: 0 not claimable, 1 claimable, 2 claimed.
    std::vector<int> leiji_state;
};

class FestivalSignModel : public ModelSingleton<FestivalSignModel> {
public:
    static constexpr int kSetting = 55;
    static constexpr int kDays = 14;
    static constexpr int kBoxes = 3;
    static constexpr const char* kSignFile = "res/data/config/yunying/FestivalSignConf.json";
    static constexpr const char* kBoxFile = "res/data/config/yunying/FestivalMonthRewardConf.json";
    static constexpr const char* kPriceFile = "res/data/config/yunying/FestivalSignAllconf.json";

    // Registers the handler of (150, 101) and the page class.
    void init_fuli_cc();
    // Leaving the scene: the state stays until the server replaces it.
    void fini() {}
    // Back to the program's start.
    void reset() { state_ = {}; }

    void requestSign(int day) const;
    // Claims a box; the next state plays the award sound once.
    void requestGetSignMonthAward(int index);
    void setSignData(int cur_day, std::vector<int> sign_state, std::vector<int> leiji_state);
    const std::optional<FestivalSignState>& getSignData() const { return state_.sign; }

    int GetCurDay() const { return state_.sign ? state_.sign->cur_day : 1; }
    // The state of day `day` (1-based), none outside the days sent.
    std::optional<int> dayState(int day) const;
    std::optional<int> boxState(int index) const;
    bool GetHasSign() const;
    int GetSignTimes() const;
    bool GetHasBoxCanGet() const;
    bool checkRedPoint() const { return !GetHasSign() || GetHasBoxCanGet(); }
    bool soundPending() const { return state_.sound; }

    int GetOpenBoxNeedDay(int index) const;
    const FestivalSignBoxRow* getMonthRewardByIndex(int index) const;
    // Days 1 to 14 at positions 0 to 13 (a day missing from the table reads empty).
    const std::vector<FestivalSignDay>& getAllSignConf() const;
    const FestivalSignDay* day(int index) const;
    std::optional<FestivalSignPrice> makeUpPrice() const;

    // Shows the button; touchable and bright with `b`, else untouchable and dimmed.
    static void setButtonState(engine::Button& button, bool b);

private:
    friend ModelSingleton;
    FestivalSignModel() = default;

    struct State {
        std::optional<FestivalSignState> sign;
        // Set by a box claim, cleared by the next state.
        bool sound = false;
    };
    State state_;
};
