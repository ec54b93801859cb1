// The all-server event model: the treasure boss's damage and boxes with its
// panel "allmenTreasureWin", the falling red bags (the blessing bags of
// activity 9, listed and taken by the server, and the treasure boss's own
// bags) and the sky city's floors and tickets with its panel "skyCityWin".
//
// Red bags are kept per index, one bag per index: a bag stored under an
// index already taken destroys the older bag first, and a bag whose time runs
// out drops its entry only while the entry still holds that same bag.
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/helpers/CustomEventHelper.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/activityex/config/ActivityExConfig.h"

class RedBag;

class ActivityExModel : public ModelSingleton<ActivityExModel> {
public:
    static constexpr int kBlessingScene = 9;
    static constexpr int kBossBagLife = 60;
    static constexpr int kEndCountdown = 10;

    ~ActivityExModel();

    // Registers the handlers of system 138 (1, 2, 3, 5, 6, 21, 22) and of 183/129.
    void init_proto_cc();

    // ---- the treasure boss ----
    using BossMassage = ActivityBossRow;
    std::optional<BossMassage> getBossMassage() const { return ActivityExConfig::getBossMassage(); }
    void requestHurtAward(int = 1);
    void requestGetHurtAward(int bossIndex, int tier);
    void onGetHurtAwardStates(int count, const std::vector<int>& states);
    void setHurtValue(std::int32_t damage);
    void showBossPanel(bool show);
    bool isShowBossPanel() const { return shown_; }
    void onBossActivityStart() {}
    void onBossActivityEnd();
    void startEndTimeCount(int seconds);
    const std::optional<std::int32_t>& hurtValue() const { return hurt_; }
    const std::vector<int>& awardStates() const { return states_; }

    // ---- red bags ----
    void onGetRedBag(int activityId, const std::vector<std::pair<int, int>>& rows);
    void onRedBagChange(int activityId, int index, int state);
    void onGetBossRedBag(int index);
    void onBossRedBagSuccess(int index);
    void requestGetRedBag(int index);
    void requestGetBossRedbag(int index);
    void removeAllRedBag();
    void removeAllBossRedBag();
    void onEnterForeground();
    bool gotoRedBag();
    const std::map<int, std::unique_ptr<RedBag>>& blessingBags() const { return blessing_; }
    const std::map<int, std::unique_ptr<RedBag>>& bossBags() const { return boss_; }

    // ---- the sky city ----
    bool requestEnterSkyCity();
    void updateSkyCity(int floor, std::int32_t leftTime, int silverNum, int goldNum);
    void enterScene();
    void startSkyActivity();
    // Rewrites the open panel's counts (the bag model calls it after every change).
    void updateData();
    void onSkyActivityStart() {}
    void onSkyActivityEnd() {}

    // Reset on leaving the scene state: both bag lists go.
    void fini();

private:
    friend ModelSingleton;
    ActivityExModel();

    struct SkyState {
        int floor = 0;
        std::int32_t leftTime = 0;
        int silverNum = 0;
        int goldNum = 0;
    };
    void storeBag(std::map<int, std::unique_ptr<RedBag>>& list, int index, std::unique_ptr<RedBag> bag);
    static void dropIfSame(std::map<int, std::unique_ptr<RedBag>>& list, int index, const RedBag* bag);

    std::optional<std::int32_t> hurt_;
    std::vector<int> states_;
    bool shown_ = false;
    int blessingActivity_ = 0;
    std::map<int, std::unique_ptr<RedBag>> blessing_;
    std::map<int, std::unique_ptr<RedBag>> boss_;
    std::optional<SkyState> sky_;
    EventListenerHandle sceneListener_;
};
