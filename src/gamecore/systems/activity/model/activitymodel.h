// The activity hall model: daily and timed activities with their states and the activity server time. For now it holds
// the least: its registration (handlers that only note that a message arrived, but the activity state list (26, 36)
// and (26, 60), which it keeps and passes to the cross-server arena and the ring contest), its reset, the enter
// request of a timed activity and the operations the client core calls; the feature completes it.
// Game thread only.
// stand-in: 32
#pragma once

#include "outside/StandInCalls.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/SceneManager.h"

class activitymodel : public ModelSingleton<activitymodel> {
public:
    // Set while the HUD activity countdown runs; the notice is not re-sorted then.
    bool downCountTimer = false;

    // Registers the handlers of system 172, sub id 139; system 26, sub ids 36, 60, 111 to 115.
    void initactivityFubenProtocol() {
        registerArrivals("activitymodel", 172, {139});
        registerArrivals("activitymodel", 26, {111, 112, 113, 114, 115});
        registerActivityList();
    }

    // Builds the activity hall's daily list and checks the hall's red dot; the hall comes with its feature.
    // Re-checks whether the HUD's activity button is highlighted (a waiting
    // main quest among its conditions); the highlight comes with the
    // activity hall: the check is noted.
    void checkShowGuildRect() { StandInCalls::note("activitymodel::checkShowGuildRect"); }
    void Init() {}

    // One record of the timed activities' state list: its id, its state (2
    // running) and the server time its state ends.
    struct ActivityRecord {
        int id = 0;
        int state = 0;
        std::int64_t time = 0;
    };
    // The state list in the server's order (filled by the hall's state
    // messages; kept as set until the hall is built).
    const std::vector<ActivityRecord>& getActivityData() const { return activityData_; }
    // Keeps the list and tells the features that follow a timed activity:
    // the cross-server arena whether activity 7 runs (on every list), the
    // ring contest the state and time of activity 17 (ready: the hall's ring
    // tab refreshes; running or ended: its red dot goes off and its reminder
    // stops).
    void setActivityData(std::vector<ActivityRecord> data);
    // The state of a timed activity in the last list; none when it is absent.
    std::optional<int> getActivityState(int id) const;
    // True when that timed activity runs (state 2).
    bool getActivityStateById(int id) const { return getActivityState(id) == 2; }
    // Enter a timed activity: (174, 213) with the id and, when given, the scene.
    void reqEnterActivity(int id, std::optional<int> sceneId = std::nullopt);
    // The list (26, 36) and (26, 60): a signed 32-bit count, then rows of id,
    // state and time, each signed 32-bit.
    static void onActivityList(const struct ProtocolArgs& args);

    // Stores the server time (seconds since the game epoch).
    void setCurServerTime(double time) { curServerTime_ = time; }

    // The server time last stored; 0 before any.
    double getCurServerTime() const { return curServerTime_; }

    // Stores the open-server time the server announces (seconds of the server clock).
    void setOpenServerTime(std::int64_t time) { openServerTime_ = time; }
    // The open-server time last stored; 0 before any.
    std::int64_t getOpenServerTime() const { return openServerTime_; }

    // Starts the model when the HUD is built: forgets the activity data
    // (none is held yet) and asks for the activity list (20, 10) and the
    // advancement-dungeon data (172, 125), each with the value 1. (The name
    // of the original, "__init", is reserved in C++.)
    void _init() {
        PacketDispatcher::send_protocol(20, 10, {1});
        PacketDispatcher::send_protocol(172, 125, {1});
    }

    // Asks for the activity states: (26, 36).
    void requestActivityData() { PacketDispatcher::send_protocol(26, 36); }
    // Fresh dungeon counts for the hall: the experience dungeon's (20, 10)
    // and the advancement dungeons' (172, 125) with 1.
    void getFubenData() {
        PacketDispatcher::send_protocol(20, 10);
        PacketDispatcher::send_protocol(172, 125, {1});
    }

    // Asks for the server time: (0, 8).
    void requestServerTime() { PacketDispatcher::send_protocol(0, 8); }

    // Stores whether the application is in the background.
    void setEnterBackground(bool flag) { enterBackground_ = flag; }

    // True while the stored background flag is set.
    bool isEnterBackground() const { return enterBackground_; }

    // Forgets the states of the timed activities on going to the background; none are held yet.
    void EnterBackgroundActivity() {}

    // Reset: forgets the activity data, the timed activities' states, the server and open times and the targets, and
    // stops the count-down.
    void fini() {
        curServerTime_ = 0.0;
        openServerTime_ = 0;
        activityData_.clear();
    }

    // The activity icon of the chat area: hidden in a dungeon; in a world
    // scene shown when an activity asks for attention (none does until the
    // activities come with the hall).
    void updateActivityState() { activityIconShown_ = !SceneManager::instance().isFuben() && attention_; }
    bool isActivityIconShown() const { return activityIconShown_; }

private:
    friend ModelSingleton;
    activitymodel() = default;
    void registerActivityList();
    double curServerTime_ = 0.0;
    std::int64_t openServerTime_ = 0;
    std::vector<ActivityRecord> activityData_;
    bool enterBackground_ = false;
    bool activityIconShown_ = false;
    bool attention_ = false;

    // ---- operations whose rule comes with the feature: each notes the call ----
public:
    // Follows the HUD activity notice's order; noted until the rule is built.
    void sortMainWinActivity() { StandInCalls::note("activitymodel::sortMainWinActivity"); }
    // Refreshes the hall's red dot from the dungeon counts; noted until the hall is built.
    void checkRedPoint() { StandInCalls::note("activitymodel::checkRedPoint"); }
};
