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
    double getServerTimeStamp() const { return timeStamp_; }
    // The date record of the last sync; it does not move between syncs.
    // Nothing before the first sync.
    const std::optional<DateRecord>& getServerTime() const { return dateTable_; }
    // How far the clock has run since the first sync, in seconds.
    double getGamePassTime() const { return timeStamp_ - firstTimeStamp_; }
    // The value of the first sync since start or fini; 0 before it.
    double getFirstServerTimeStamp() const { return firstTimeStamp_; }
    bool isClockRunning() const { return !clockTimer_.isIdle(); }

    void setFirstEnterGame(bool flag) { firstEnterGame_ = flag; }
    bool isFirstEnterGame() const { return firstEnterGame_; }
    void setServerOpenDay(int day) { serverOpenDay_ = day; }
    int getServerOpenDay() const { return serverOpenDay_; }
    void SetIsFirstLoadSceneFinish(bool flag) { firstLoadSceneFinish_ = flag; }
    bool GetIsFirstLoadSceneFinish() const { return firstLoadSceneFinish_; }

    // Reset on leaving the game: the clock stops, the time stamps, the
    // release counter and the first-enter flag return to 0 and false, and
    // every title push-tip closes. The date record, the server-open day and
    // the first-load flag keep their values. The next sync is a first sync.
    void fini();
    // fini, and the date record, the server-open day and the first-load
    // flag back to their start too: the model as at program start (tests).
    void resetForTests();

    // The second wave of feature initialisation (the game flow's heroCreated,
    // which ends with the device report (139, 64)); the hero calls it when
    // its creation has finished.
    void onPlayerCreateFinish();

private:
    GameModel() = default;
    void tick(float dt);

    double timeStamp_ = 0.0;
    double firstTimeStamp_ = 0.0;
    std::optional<DateRecord> dateTable_;
    double releaseCounter_ = 0.0;
    bool firstEnterGame_ = false;
    bool firstLoadSceneFinish_ = false;
    int serverOpenDay_ = 0;
    Timer clockTimer_;
};
