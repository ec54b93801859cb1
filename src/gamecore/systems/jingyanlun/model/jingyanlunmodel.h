// The experience wheel model. For now it holds the least: its registration (handlers that only note that a message
// arrived), its reset, the operations the client core calls and what the tower asks of the wheel: the wheel level a
// floor unlocks (from the wheel table res/data/config/jingyanlun/XianlunConf.json), the wheel's figure, the trip to
// the wheel window on the tower's behalf (closing that window reopens the tower window) and the activation (35, 2);
// the feature completes it.
// Game thread only.
// stand-in: 28
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "config/AttributeType.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"

namespace engine {
class Node;
}  // namespace engine

class jingyanlunmodel : public ModelSingleton<jingyanlunmodel> {
public:
    static constexpr int kSys = 35;
    static constexpr int kDataSub = 1;
    static constexpr const char* kWindowName = "jingyanlunWin";
    static constexpr const char* kTowerWindow = "climbTowerWin";
    static constexpr const char* kFile = "res/data/config/jingyanlun/XianlunConf.json";

    // Sets the entry counter to 0, then registers the handlers of system 35, sub ids 1 to 6.
    void initJingyanlunProtocol();

    // Remembers the callback (none forgets an earlier one) and asks for the
    // wheel data (35, 1); the reply runs it once and opens "jingyanlunWin".
    void requestJingyanlunData(std::function<void()> cb = {});
    // The wheel data arrived: the remembered callback runs once, then the
    // window opens (the wheel's page itself comes with the feature).
    void onJingyanlunData();

    // When the experience wheel is open for the hero, raises the entry counter and asks for the wheel data: (35, 1).
    void entertheBack();

    // What a tower floor unlocks of the wheel.
    struct WendingData {
        int icon = 0;
        AttributeList attrs;
        // Hundredths of a percent.
        int expAddRate = 0;
        int level = 0;
    };
    // The wheel row (from the second on) whose unlock floor is `floor`;
    // nothing below the second row's floor or when no row has it.
    std::optional<WendingData> getWendingData(int floor) const;
    // The figure of that wheel level under `parent` at (x, y), turning
    // slowly; nothing for no level.
    std::shared_ptr<engine::Node> GetXianlunDragon(engine::Node* parent, std::optional<int> level, float x,
                                                   float y) const;
    static std::string dragonImage(int level);
    // Asks for the wheel data on the tower's behalf: the reply opens
    // "jingyanlunWin", and closing that window opens "climbTowerWin".
    void jumpToJingyanlunWin();
    bool fromTower() const { return fromTower_; }
    // (35, 2): activate or raise the wheel.
    void requestJihuo();

    // Reset: clears the return count, ends its timing and stops its count-down.
    void fini();

    // The entry counter: raised at each wheel-data request of the second wave; registration sets it to 0.
    int enterBack = 0;

private:
    friend ModelSingleton;
    jingyanlunmodel() = default;
    void watchWindow();
    std::function<void()> pendingCb_;
    bool fromTower_ = false;
    bool windowSeen_ = false;
    Timer watch_;
};
