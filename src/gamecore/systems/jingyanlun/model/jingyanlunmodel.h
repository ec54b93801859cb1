// The experience wheel ("仙轮"): the wheel level, its claims of experience and
// what the tower dungeon reads of it.
//
// The model sends the four requests of system 35 and takes its six replies. A
// data reply (35,1) the player asked for opens "jingyanlunWin"; a reply to a
// background request (entertheBack) is silent and only arms the menu red dot:
// replies are matched to requests by the count of background requests still
// due (enterBack), never by content. While the window is closed a slow wait
// timer (10 s ticks) lights the dot 0.5 s after the claim falls due; while it
// is open the model's 1 s countdown moves the window's time label and gauge.
//
// The wheel table res/data/config/expwheel/ExpWheelConf.json holds one row per
// level (row n is level n); only row 1's price list is read. The extra claims of
// a VIP level come from the VIP table (outside/vipConfig.h).
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/ui/WindowNames.h"
#include "config/AttributeType.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class jingyanlunmodel : public ModelSingleton<jingyanlunmodel> {
public:
    static constexpr int kSys = 35;
    static constexpr const char* kWindowName = winnames::jingyanlunWin;
    static constexpr const char* kFile = "res/data/config/expwheel/ExpWheelConf.json";
    static constexpr float kWaitInterval = 10.0f;
    static constexpr float kRedDelay = 0.5f;
    static constexpr float kCountInterval = 1.0f;
    // The gauge's full heights: the water mask and the surface effect.
    static constexpr float kMaskFull = 142.0f;
    static constexpr float kWaveFull = 146.0f;

    // One wheel level.
    struct Row {
        int level = 0;
        int activeConds = 0;
        AttributeList attrs;
        int box_icon = 0;
        // Hundredths of a percent.
        int expAddRate = 0;
        int getExpInterval = 0;
        int getExpTimes = 0;
        long long getExpVal = 0;
        int modelId = 0;
        // Flat (currency, amount) pairs, one per claim.
        std::vector<int> moneyConsume;
    };
    struct Price {
        int currency = 0;
        int amount = 0;
        bool operator==(const Price&) const = default;
    };

    // ---- the table ----
    static const std::vector<Row>& rows();
    // Level n's row; nothing for a level outside the table.
    static const Row* row(int level);
    static int maxLevel() { return static_cast<int>(rows().size()); }
    // The price of the claim after `used` claims: pair used + 1 of row 1's
    // list; a claim beyond the list takes its last pair (nothing priced: 0, 0).
    static Price price(int used);
    // Extra claims of a VIP level (row level + 1 of the VIP table).
    static int vipExtra(int vip);
    // getExpTimes of the level + the VIP extra; 0 for a level without a row.
    static int allowance(int level, int vip);
    // The hero's VIP level now.
    static int vipLevel();

    // ---- requests ----
    // Sets the background count to 0 and registers the handlers of (35,1) to (35,6).
    void initJingyanlunProtocol();
    // (35,1); a given callback replaces the remembered one (none keeps it).
    void requestJingyanlunData(std::function<void()> cb = {});
    void requestJihuo();
    void requestHuanhua(int id);
    void requestLingqu();
    // One background data request when the wheel is open for the hero.
    void entertheBack();
    // A data request on the tower's behalf: closing the window returns to the tower.
    void jumpToJingyanlunWin();
    void setisWDrequest(bool on) { s_.isWDrequest = on; }
    bool getisWDrequest() const { return s_.isWDrequest; }

    // ---- replies ----
    void receiveJingyanlunData(int level, int time, int floor, int used);
    void receivePromoteResponse(int level);
    void receiveHuanhuaResponse(std::uint32_t id);
    void receivelingqujiangyanResponse(int used, int time);
    void receiveTiaojianChangeResponse(int floor);
    // Lights the wheel's menu dot 0.5 s later (when the wheel is still open for the hero).
    void receiveTiaojianRedResponse();

    // ---- the tower's questions ----
    struct WendingData {
        int icon = 0;
        AttributeList attrs;
        int expAddRate = 0;
        int level = 0;
    };
    // The row (from the second on) whose unlock floor is `floor`; nothing below
    // the second row's floor or when no row names it.
    std::optional<WendingData> getWendingData(int floor) const;
    // The skeleton figure of that wheel level under `parent`, centred on (x, y),
    // playing its idle animation and turning slowly; nothing for no level.
    std::shared_ptr<engine::Node> GetXianlunDragon(engine::Node* parent, std::optional<int> level, float x,
                                                   float y) const;
    // The skeleton and texture-atlas files of a figure number.
    static std::string skeletonFile(int modelId);
    static std::string textureFile(int modelId);

    // ---- the window's timing ----
    // The window's time label, gauge mask and surface, moved by the countdown.
    void setTextItem(std::shared_ptr<engine::Text> label, std::shared_ptr<engine::Node> mask,
                     std::shared_ptr<engine::Node> wave);
    // Sets both gauge nodes from the seconds gathered out of the interval (capped at full).
    void setGauge(double gathered, int interval) const;
    void startWaitTime(double seconds);
    void endTime();
    // Starts the window's countdown from `seconds` (nothing while one runs).
    void updateWaitTimeValue(double seconds);
    // Stops the countdown and forgets the time label.
    void destroy();
    void updateLingqu();

    // Reset on leaving the scene: the background count, both timers, the
    // callback and the window's nodes; the level and the tower flag stay.
    void fini();

    int getJingyanLunLevel() const { return level_; }
    void setJingyanLunLevel(int level) { level_ = level; }
    int enterBackCount() const { return s_.enterBack; }
    bool waitRunning() const { return !waitTimer_.isIdle(); }
    bool countdownRunning() const { return !countTimer_.isIdle(); }

    // The background requests whose replies are still due (silent replies).
    int& enterBack = s_.enterBack;

private:
    friend ModelSingleton;
    jingyanlunmodel() = default;
    void showCountdown() const;

    struct State {
        int enterBack = 0;
        std::function<void()> callback;
        bool isWDrequest = false;
        double waitLeft = 0;
        double countLeft = 0;
        int countInterval = 0;
        std::shared_ptr<engine::Text> timeText;
        std::shared_ptr<engine::Node> mask;
        std::shared_ptr<engine::Node> wave;
    };
    State s_;
    int level_ = 1;
    Timer waitTimer_;
    Timer countTimer_;
    Callback redCb_;
};
