// The game clock: the server's time kept on the client. The server sends its
// time now and then (the heartbeat reply and the server-time reply); between
// two syncs a 0.5 s clock timer advances it by the time the frame scheduler
// reports. Dozens of features read it for count-downs and opening times.
//
// The same model carries a few flags of the game entry and the server-open
// day, and starts the second wave of feature initialisation once the hero
// exists (onPlayerCreateFinish, through the game flow).
//
// One instance for the life of the program; game thread only.
#pragma once

#include <optional>

#include "common/helpers/Timer.h"
#include "common/utils/Utils.h"

class GameModel {
public:
    static GameModel& instance();

    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

    // The clock timer's period in seconds.
    static constexpr float kClockInterval = 0.5f;
    // Seconds between two releases of the sprite frames no longer in use
    // (iPhone and iPad only).
    static constexpr double kReleaseInterval = 30.0;

    // A sync: the server's time in whole seconds since MINI_DATE_TIME_BASE.
    // The first sync since start or since fini becomes the first time stamp;
    // every sync restarts the clock timer (its phase starts again) and takes
    // the date record of the value in the device's local time zone.
    void setServerTime(double time);
    // The current server time, advanced since the last sync (fractions).
    double getServerTimeStamp() const { return session_.timeStamp; }
    // The date record of the last sync; it does not move between syncs.
    // Nothing before the first sync.
    const std::optional<DateRecord>& getServerTime() const { return kept_.dateTable; }
    // How far the clock has run since the first sync, in seconds.
    double getGamePassTime() const { return session_.timeStamp - session_.firstTimeStamp; }
    // The value of the first sync since start or fini; 0 before it.
    double getFirstServerTimeStamp() const { return session_.firstTimeStamp; }
    bool isClockRunning() const { return !clockTimer_.isIdle(); }

    void setFirstEnterGame(bool flag) { session_.firstEnterGame = flag; }
    bool isFirstEnterGame() const { return session_.firstEnterGame; }
    void SetIsFirstLoadSceneFinish(bool flag) { kept_.firstLoadSceneFinish = flag; }
    bool GetIsFirstLoadSceneFinish() const { return kept_.firstLoadSceneFinish; }

    // Reset on leaving the game: the clock stops, the time stamps, the
    // release counter and the first-enter flag return to 0 and false, and
    // every title push-tip closes. The date record and
    // the first-load flag keep their values. The next sync is a first sync.
    void fini();
    // fini, and the date record and the first-load
    // flag back to their start too: the model as at program start.
    void reset();

    // The second wave of feature initialisation (the game flow's heroCreated,
    // which ends with the device report (139, 64)); the hero calls it when
    // its creation has finished.
    void onPlayerCreateFinish();

private:
    GameModel() = default;
    void tick(float dt);

    // What fini forgets.
    struct Session {
        double timeStamp = 0.0;
        double firstTimeStamp = 0.0;
        double releaseCounter = 0.0;
        bool firstEnterGame = false;
    };
    Session session_;
    // What fini keeps: the date record and the first-load flag.
    struct Kept {
        std::optional<DateRecord> dateTable;
        bool firstLoadSceneFinish = false;
    };
    Kept kept_;
    Timer clockTimer_;
};
