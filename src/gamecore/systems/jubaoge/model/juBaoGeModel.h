// The exchange pavilion "聚宝阁" (operational activity 70): exchange rows
// that trade cost items for a reward, each with its exchanges left. The
// server sends the rows (151, 144) and the counts (151, 145) and carries out
// each exchange (151, 146). The model keeps the rows and counts, the HUD
// button on the second row and the pending row request, and lists the rows
// with exchanges left before the others.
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

// What the model asks of the open pavilion window.
class JuBaoGeViews {
public:
    virtual ~JuBaoGeViews() = default;
    virtual void updateView() = 0;
};

class juBaoGeModel : public ModelSingleton<juBaoGeModel> {
public:
    static constexpr int kSys = 151;
    static constexpr int kActivityId = 70;
    static constexpr const char* kWindowName = winnames::juBaoGe;
    static constexpr const char* kCaption = "聚宝阁";

    // One listed row.
    struct Element {
        AwardRecord reward_item_data;
        std::vector<AwardRecord> exchange_item_datas;
        int cishu = 0;
        // The row's position in the last row reply, from 1.
        int index = 0;
    };

    // Registers the handlers of (151, 144) and (151, 145).
    void initJuBaoGeProtocol();
    // The level hook: the button while activity 70 runs, from the feature's level.
    void checkJuBaoGeIsOpen();
    void addJuBaoGeBtn();
    // The activity's end: the window and the button go.
    void removeJuBaoGeBtn();
    void requestJuBaoGeData();
    void requestCiShuData();
    void requestExChange(int index);
    // One award record: bind, count, id, type.
    static AwardRecord readReward(native::NetPacket& pack);

    // The rows with exchanges left first, then the others, each group in
    // row order; nothing while no rows have arrived.
    std::optional<std::vector<Element>> getExchangeDataList() const;
    bool pending() const { return s_.mySend; }
    const EventHudButton& button() const { return s_.btn; }

    // Reset: the lists and the button reference go (the HUD goes with the scene).
    void fini();

private:
    friend ModelSingleton;
    juBaoGeModel() = default;
    void receiveJuBaoGeDataResponse(native::NetPacket& p);
    void receiveJuBaoGeCiShuDataResponse(native::NetPacket& p);
    static JuBaoGeViews* view();

    struct State {
        std::optional<std::vector<std::vector<AwardRecord>>> exchangeData;
        std::optional<std::vector<std::vector<AwardRecord>>> rewardData;
        std::optional<std::vector<int>> ciShuData;
        EventHudButton btn{EventHudButton::Row::Second, OperationalActivitiesConfig::JUBAOGE, kCaption};
        bool mySend = false;
    };
    State s_;
};
