// The client-side decision maker of a monster. Monsters are normally moved
// and made to fight by the server; this AI runs only for a monster whose
// creator makes one, gives the monster its configuration (setAiConfig),
// calls start and hands the AI to the monster's action queue.
//
// While idle the AI runs its idle entries (a monster with none goes straight
// to the fight state); a patrol entry switches it to the fight state when it
// sees an actor of the FRIEND side. While fighting it runs its battle
// entries; when none runs it attacks, moves or rests at random, and the time
// it has fought grows by the time since its last think. Every entry runs at
// most once in the AI's life; the idle and the battle list count their
// entries apart, so the first battle entry does not wait on the first idle
// one. The AI never takes over the idle frame: the monster's own idle step
// runs after it and stands it in its idle pose until the queued action
// starts.
//
// The time between thinks is the AI's own clock: a frame timer from start
// that adds up the frame times; think() takes what has built up since the
// previous think.
//
// A switch shared by all monster AIs (on at the start) stops them all.
// Game thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "common/helpers/Timer.h"
#include "gamecore/ai/AI.h"
#include "gamecore/ai/monsterAI/MonsterAIConfig.h"

class Actor;
class Entity;
class Monster;

class MonsterAI : public AI, public std::enable_shared_from_this<MonsterAI> {
public:
    static constexpr int STATE_IDLE = 1;
    static constexpr int STATE_FIGHT = 2;
    // The move speed of the idle state (milliseconds for two tiles).
    static constexpr int kIdleMoveSpeed = 20;
    // An ENTER_FIRGHT_TIME condition holds this long from its minimum.
    static constexpr double kFightTimeWindow = 0.05;
    // The random time of casts and rests, seconds.
    static constexpr float kRandomTimeLow = 0.8f;
    static constexpr float kRandomTimeHigh = 1.2f;
    // The approach of a move on the near side of the target (x), and how far
    // above or below it (y); a step of its own is up to kStep either side.
    static constexpr int kNearLow = 100;
    static constexpr int kNearHigh = 300;
    static constexpr int kNearY = 200;
    static constexpr int kStep = 50;
    // Pixels of one vision tile.
    static constexpr float kTile = 32.0f;

    static constexpr const char* kNoticeOn = "开启怪物AI";
    static constexpr const char* kNoticeOff = "关闭怪物AI";

    // The monster's action queue holds the AI, so the monster outlives it.
    // A patrol it queued tells it what it saw only while it is still alive
    // (made shared).
    explicit MonsterAI(Monster& owner);

    // Takes the owner's configuration (none: empty lists) with fresh run
    // counts, remembers the owner's move speed (at the first start only),
    // starts the clock and enters the idle state.
    void start();
    bool isStart() const { return isStart_; }
    // The idle state gives the owner move speed kIdleMoveSpeed; any other
    // gives back the speed it had at start.
    void setState(int state);
    int getState() const { return state_; }

    // One think with the time gathered since the previous one.
    bool think() override;
    // One think with the elapsed seconds: nothing while the switch is off,
    // before start or with the owner's HP at 0. Answers false.
    bool think(float elapsed);

    // The fight moves.
    void attack();
    void move();
    void rest();
    void talk(std::string_view text);
    // All conditions pass (none: true).
    bool checkCondition(const std::vector<MonsterAIConfig::Condition>& conditions) const;
    void doActions(const std::vector<MonsterAIConfig::Action>& actions);
    // Runs every entry of the list that has not run and whose conditions
    // pass; whether any ran. `counts` are the list's run counts by position.
    bool doConfig(const std::vector<MonsterAIConfig::Entry>& list, std::vector<int>& counts);
    void doIdleState();
    void doFightState(float elapsed);
    void onBorn() {}

    double getEnterFightTime() const { return enterFightTime_; }
    std::shared_ptr<Entity> getTargetEntity() const { return targetEntity_.lock(); }
    void setTargetEntity(const std::shared_ptr<Entity>& target) { targetEntity_ = target; }
    const std::vector<int>& getIdleDoCount() const { return idleDoCount_; }
    const std::vector<int>& getBattleDoCount() const { return battleDoCount_; }
    const MonsterAIConfig& getAiConfig() const { return aiConfig_; }

    // The switch shared by all monster AIs, with the centre notice of its
    // new state.
    static void toggleMonsterAI();
    static void setMonsterAIRun(bool on);
    static bool isMonsterAIRun();

    // A seconds value in [kRandomTimeLow, kRandomTimeHigh].
    static float randomTime();

private:
    std::shared_ptr<Monster> self() const;
    // The kept target while it can still be attacked, else the nearest
    // attackable FRIEND actor (kept as the new target); none when there is
    // none.
    std::shared_ptr<Actor> fightTarget();
    bool passes(const MonsterAIConfig::Condition& condition) const;

    Monster& owner_;
    std::weak_ptr<Entity> targetEntity_;
    int state_ = STATE_IDLE;
    double enterFightTime_ = 0.0;
    std::vector<int> idleDoCount_;
    std::vector<int> battleDoCount_;
    MonsterAIConfig aiConfig_;
    bool isStart_ = false;
    std::optional<std::int32_t> ownerOldSpeed_;
    Timer clock_;
    float sinceThink_ = 0.0f;
};
