// The god-equipment gift pack "神装大礼" (operational activity 45): one pack
// whose contents and price come from godEquipmentGiftConf, bought once. The
// server sends the bought flag (151, 86); the HUD button on the third row
// needs a received flag of 0 and goes once the pack is bought; flag 2 also
// shows what was bought in "GiftAwardWin". The model keeps the button, the
// flag and the activity countdown, which writes into the open gift window.
// Game thread only.
#pragma once

#include <optional>
#include <vector>

#include "common/helpers/Timer.h"
#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/festivalActivity/model/EventHudButton.h"
#include "outside/OperationalActivitiesConfig.h"

namespace native {
class NetPacket;
}

class GodBigGiftViews {
public:
    virtual ~GodBigGiftViews() = default;
    virtual void setActivityTimer(const std::string& text) = 0;
    virtual void updateBuyBtn(int isBuy) = 0;
};

class GodBigGiftModel : public ModelSingleton<GodBigGiftModel> {
public:
    static constexpr int kSys = 151;
    static constexpr int kActivityId = 45;
    static constexpr const char* kWindowName = winnames::GodBigGiftWin;
    static constexpr const char* kCaption = "神装大礼";
    static constexpr const char* kTableFile = "res/data/config/yunying/godequipmentgift/godEquipmentGiftConf.json";

    // The table's row 1, row 1 of its conf: the rewards, the price (9999
    // without one) and the price's money type (3 without one).
    static const std::vector<AwardRecord>& getAwardConf();
    static int getConsumeGold();
    static int getConsumeGoldType();
    static void reloadTable();

    void requestGodBigGiftBuyData();
    void requestBuyGift();
    // Registers the handler of (151, 86).
    void init_protocol_cc();
    // The level hook: the button while activity 45 runs, the feature is
    // open and a received flag says not bought.
    void showGodBigGiftBtn();
    // The activity's end: the window and the button go.
    void hideGodBigGiftBtn();
    void createActivityTimer();
    void setBuyFlag(int isBuy) { s_.isBuy = isBuy; }
    int getBuyFlag() const { return s_.isBuy.value_or(0); }
    bool flagReceived() const { return s_.isBuy.has_value(); }
    const EventHudButton& button() const { return s_.btn; }
    bool countdownRuns() const { return !timer_.isIdle(); }

    // Reset: the button, the flag and the countdown go.
    void fini();

private:
    friend ModelSingleton;
    GodBigGiftModel() = default;
    void onFlag(native::NetPacket& p);

    struct State {
        EventHudButton btn{EventHudButton::Row::Third, OperationalActivitiesConfig::GODBIGGIFT, kCaption};
        std::optional<int> isBuy;
    };
    State s_;
    Timer timer_;
};
