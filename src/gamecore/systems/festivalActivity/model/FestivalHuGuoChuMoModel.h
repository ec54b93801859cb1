// The festival boss model: the reminder before the boss's daily start, the
// route to the boss, the boss state from the server, the hero's damage and
// the award states on the damage panel "FestivalTreasureWin", and the red
// bags the boss throws (a touch claims a bag and removes it at once; two bags
// under one index both stay, each leaving the list only as itself).
// The boss state, its handle, the damage and the award states are kept
// through `fini`; only the bags and the reminder go.
// Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gamecore/entity/EntityFwd.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/activityex/config/ActivityExConfig.h"
#include "gamecore/systems/festivalActivity/model/DailyStartReminder.h"

class RedBag;

// The refresh the boss page offers its model.
class HuGuoChuMoPageView {
public:
    virtual void updateView() = 0;

protected:
    ~HuGuoChuMoPageView() = default;
};

class FestivalHuGuoChuMoModel : public ModelSingleton<FestivalHuGuoChuMoModel> {
public:
    static constexpr int kSys = 152;
    static constexpr int kSetting = 58;
    static constexpr int kBagLife = 60;
    static constexpr const char* kFile = "res/data/config/festivalActivity/huguochumoConf.json";

    ~FestivalHuGuoChuMoModel();

    // Registers the handlers of (152, 101), (152, 102), (152, 103) and (152, 106).
    void initProtocol();
    // Starts the reminder (the festival container's start).
    void Init();
    // Forgets the bags on the screen and stops the reminder.
    void fini();

    void requestHurtAward() const;
    void requestBossState() const;
    void requestGetBossRedbag(int index) const;
    void requestGetHurtAward(int bossIndex, int tier) const;

    int GetBossState() const { return bossState_; }
    void showBossPanel(bool show);
    bool isShowBossPanel() const { return showPanel_; }
    void onEntityDestroy(const Entity& entity);
    void gotoKillHuGuoChuMoBoss();

    void onBossState(const std::vector<std::pair<std::uint64_t, int>>& pairs);
    void onHurtValue(std::int32_t value);
    void onAwardStates(const std::vector<int>& states);
    void onRedBag(int index);

    const std::vector<DamageTier>& getHurtBossConf() const;
    std::optional<ActivityBossRow> getBossMassage() const;
    const std::string& startTime() const;
    const std::string& endTime() const;
    bool reminderRunning() const { return reminder_.running(); }
    const std::vector<std::pair<int, std::unique_ptr<RedBag>>>& bags() const { return bags_; }
    const std::optional<std::uint64_t>& bossHandle() const { return bossHandle_; }

private:
    friend ModelSingleton;
    FestivalHuGuoChuMoModel();
    void dropBag(const RedBag* bag);

    int bossState_ = 0;
    std::optional<std::uint64_t> bossHandle_;
    bool showPanel_ = false;
    std::optional<std::int32_t> hurt_;
    std::optional<std::vector<int>> states_;
    std::vector<std::pair<int, std::unique_ptr<RedBag>>> bags_;
    DailyStartReminder reminder_;
};
