// The card-flip draw (operational activity 41): eight face-down cards hide
// the awards of a deal; some flips per deal are free, the rest cost gold;
// once every card is open the player washes them into the next deal. The
// model keeps the free-flip count and the HUD button with its red dot,
// sends the four requests (system 151, sub ids 75 to 78) and hands the two
// server messages to whichever card-flip window is open. The server
// decides every award, price and wash.
// Game thread only.
#pragma once

#include <optional>
#include <vector>

#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/festivalActivity/model/EventHudButton.h"
#include "outside/OperationalActivitiesConfig.h"

namespace native {
class NetPacket;
}

// One card of a deal: its award and, in the deal message, whether the
// award was already won in this deal.
struct FanFanCard {
    AwardRecord award;
    int state = 0;
};

// What the model asks of the card-flip windows.
class LimitFanFanViews {
public:
    virtual ~LimitFanFanViews() = default;
    // A deal (151/75): flag 0 the window's data, 1 the awards overview, 2 after a wash.
    virtual void updateShowItemData(const std::vector<FanFanCard>& cards, int flag) = 0;
    // The opened cards (151/77); id 0 marks a card still face down.
    virtual void updateAwardItemData(const std::vector<FanFanCard>& /*cards*/) {}
    virtual void updateFreeTime(std::optional<int> /*freeCount*/) {}
};

class LimitFanFanModel : public ModelSingleton<LimitFanFanModel> {
public:
    static constexpr int kSys = 151;
    static constexpr int kActivityId = 41;
    static constexpr int kMaxCards = 8;
    static constexpr const char* kCaption = "限时翻牌";
    static constexpr const char* kTipKey = "limitfanfan";

    // Registers the handlers of (151, 75) and (151, 77).
    void init_protocol_cc();
    // Forgets the free count and the button.
    void fini();

    // ---- requests ----
    void requestLimitFanFanData();
    void requestOpenCard(int cardIndex);
    void requestWashCard();
    void requestAllAward();

    // The level hook: the button while activity 41 runs and the feature is open; its red dot.
    void showLimitFanFanBtn();
    // The activity's end: the window and the button go.
    void hideLimitFanFanBtn();
    void checkBtnRedPoint();
    bool hasButton() const { return button_.held(); }
    const EventHudButton& button() const { return button_; }

    void setFreeCount(int n) { freeCount_ = n; }
    int getFreeCount() const { return freeCount_.value_or(0); }

    // Reads a card list: an int8 count, then the cards (with their state when
    // `withState`); cards past the eighth are read and dropped.
    static std::vector<FanFanCard> readCards(native::NetPacket& p, bool withState);

private:
    friend ModelSingleton;
    LimitFanFanModel() = default;

    void onDeal(native::NetPacket& p);
    void onOpened(native::NetPacket& p);

    std::optional<int> freeCount_;
    EventHudButton button_{EventHudButton::Row::Third, OperationalActivitiesConfig::LIMITFANFAN, kCaption};
};
