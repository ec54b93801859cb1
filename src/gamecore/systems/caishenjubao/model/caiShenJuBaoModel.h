// The gold return "财神聚宝" (operational activity 74): the server keeps a
// total per player, built on the event's first day; from the second day one
// return a day can be claimed, a percentage of that total. The model keeps
// the last reply (the day, the total, one entry per return day with its
// state, the end of the first stage), the HUD button on the third row with
// its red dot, and the pending request of the button, whose reply opens the
// window. A player without a total by the second day is out of the event.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/festivalActivity/model/EventHudButton.h"
#include "outside/OperationalActivitiesConfig.h"

namespace native {
class NetPacket;
}

// What the model asks of the open window.
class CaiShenJuBaoViews {
public:
    virtual ~CaiShenJuBaoViews() = default;
    virtual void updateView() = 0;
};

class caiShenJuBaoModel : public ModelSingleton<caiShenJuBaoModel> {
public:
    static constexpr int kSys = 151;
    static constexpr int kActivityId = 74;
    static constexpr const char* kWindowName = winnames::caiShenJuBao;
    static constexpr const char* kCaption = "财神聚宝";
    static constexpr const char* kFirstTimeKey = "caiShenJuBao";

    struct Entry {
        std::int32_t day = 0;
        int state = 0;
    };

    // Registers the handler of (151, 158).
    void initCaiShenJuBaoProtocol();
    // The level hook's open test.
    void checkJuBaoGeIsOpen();
    void addCaiShenJuBaoBtn();
    void checkRed();
    // The event's end: the window and the button go.
    void removeCaiShenJuBtn();
    void requestCaiShenData();
    void requestGetRewardByIndex(std::int32_t day);
    // The lowest claimable position, else the highest claimed one, else 1.
    int getCanGetRewardIndex() const;

    // The return of position p (event day p + 1): floor(total × percent / 100).
    std::int64_t amountOf(int position) const;

    const std::vector<Entry>& data() const { return s_.data; }
    std::int32_t day() const { return s_.day; }
    std::int32_t zongjia() const { return s_.zongjia; }
    std::int32_t endTime() const { return s_.endTime; }
    std::optional<int> confIndex() const { return s_.confIndex; }
    bool isEnd() const { return s_.isEnd.value_or(false); }
    bool pending() const { return s_.mySend; }
    const EventHudButton& button() const { return s_.btn; }

    // Reset: the state goes, the pending request with it (the HUD goes with the scene).
    void fini();

private:
    friend ModelSingleton;
    caiShenJuBaoModel() = default;
    void receiveCaiShenJuBaoDataResponse(native::NetPacket& p);

    struct State {
        std::optional<int> confIndex;
        EventHudButton btn{EventHudButton::Row::Third, OperationalActivitiesConfig::CAISHENJUBAO, kCaption};
        bool needRed = false;
        std::vector<Entry> data;
        std::int32_t day = 0;
        std::int32_t zongjia = 0;
        std::int32_t endTime = 0;
        std::optional<bool> isEnd;
        bool mySend = false;
    };
    State s_;
};
