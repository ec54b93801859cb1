// The territory war model: the five requests of system 183 (map, declarers,
// live rank, score award, declaration), the nine replies and the territory
// windows they feed, the mountain-god stone of the last full in-war update,
// the ready flag of the declaration period and the two countdowns of the
// territory map (fruit every 60 s, war every second). The countdowns belong
// to the model: a closed map window only stops seeing their ticks.
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "common/CommonDefines.h"
#include "common/ui/WindowNames.h"
#include "engine/base/Types.h"
#include "gamecore/model/ModelSingleton.h"

class Timer;
class LingdiViews;
namespace engine {
class Widget;
}
namespace native {
class NetPacket;
}

// The activity id of the territory war in the activity hall.
inline constexpr int _g_lingdi_activityId = 16;

// Clamps a popup's centre (x, y) to the screen, w and h half the popup's
// width and height; the new centre.
engine::Vec2 _G_borderPosSet(float x, float y, float w, float h);

class LingdiModel : public ModelSingleton<LingdiModel> {
public:
    static constexpr int kSys = 183;

    // Registers the handlers of system 183, sub ids 132 to 140, and the territory windows.
    void initLingdiModelProtocol();

    // ---- requests ----
    void reqWinInfo();
    void reqBattleListInfo(int sceneId);
    void reqBattleImmediateInfo();
    // The 1-based score award row to claim.
    void reqGetScoreAward(int awardIndex);
    void reqOccupy(int sceneId);

    // ---- countdowns (brief text every 60 s, full text every second) ----
    using TickFn = std::function<void(const std::string& text)>;
    void createYiguoTimer(double seconds, TickFn onTick, std::function<void()> onEnd);
    void createBattleTimer(double seconds, TickFn onTick, std::function<void()> onEnd);
    void stopYiguoTimer();
    bool yiguoTimerRunning() const;
    bool battleTimerRunning() const;

    // ---- the stone of the last full update ----
    void setLeftShanBloodInfo(int percent, std::string guildName);
    std::pair<int, std::string> getLeftShanBloodInfo() const { return {state_.leftShanBloodPer, state_.shanStoneGuildName}; }

    // The colour of a spot level (1 to 3); nothing for another level.
    static std::optional<ColorRGB> getColorByLv(int lv);
    // The widget's centre on the screen (its parent's origin in the world plus
    // the widget's position plus half its size).
    static engine::Vec2 getTouchPos(const engine::Widget& widget);

    // After every scene load and when the dungeon HUD goes: in a field scene
    // the in-war HUD is hidden.
    void sceneCb();
    // Opens (or finds) the dungeon time window and hands it the seconds.
    void showFubenTime(std::int64_t seconds);

    // The activity hall: the war runs (an open map recomputes its countdown),
    // the declaration period is ready (kept until fini).
    void onAcitityUpdate(bool flag);
    void onActivityReady(bool flag);
    bool getReadyFlag() const { return state_.readyFlag; }

    // The dungeon id of the war; none (logged) when the table lacks it.
    std::optional<int> getFbId();

    // Leaving the game scene: both countdowns stop, the ready flag clears;
    // the stone state stays.
    void fini();
    // Back to the state at load.
    void reset();

private:
    friend ModelSingleton;
    LingdiModel();
    ~LingdiModel();

    static LingdiViews* view(const char* name);
    void onWarMap(native::NetPacket& in);
    void onDeclarers(native::NetPacket& in);
    void onWarUpdate(native::NetPacket& in);
    void onLiveRank(native::NetPacket& in);
    void onStoneHp(native::NetPacket& in);
    void onAwardClaimed(native::NetPacket& in);
    void onOccupied(native::NetPacket& in);
    void onSpiritStone(native::NetPacket& in);
    void onMountainStone(native::NetPacket& in);

    struct State {
        int leftShanBloodPer = 0;
        std::string shanStoneGuildName;
        bool readyFlag = false;
    };
    State state_;
    std::unique_ptr<Timer> yiguoTimer_;
    std::unique_ptr<Timer> battleTimer_;
};
