// The new-year beast event: the server-wide contribution of the round and its
// target, the player's own contribution, the contribution ranking with its
// reward tiers, the damage list of the beast fight, the HUD button with its
// red dot, the event items and the trip to the beast.
// The challenge is offered once the server-wide contribution has reached the
// round's target (a round without a row counts with the target 1).
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/CustomEventHelper.h"
#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/festivalActivity/model/EventHudButton.h"

struct SnowmanRankTier {
    int min_rank = 0;
    int max_rank = 0;
    std::vector<AwardRecord> rewards;
};

struct SnowmanHurtRow {
    std::int32_t roleId = 0;
    int rank = 0;
    std::string name;
    std::int32_t hurt = 0;
};

struct SnowmanRankRow {
    int rank = 0;
    int headId = 0;
    int sex = 0;
    std::string name;
    std::int32_t fight = 0;
    std::int32_t exp_num = 0;
};

struct SnowmanGift {
    int itemId = 0;
    int type = 0;
    int bind = 0;
};

struct SnowmanRound {
    std::optional<int> contributeVal;
    std::string desText;
    int monId = 0;
    int sceneId = 0;
    int posX = 0;
    int posY = 0;
    std::vector<SnowmanRankTier> hurtRank;
};

class SnowmanActivityModel : public ModelSingleton<SnowmanActivityModel> {
public:
    static constexpr int id = 112;
    static constexpr int kSys = 191;
    static constexpr const char* kFile = "res/data/config/yunying/buildsnowman/buildsnowmanConf.json";

    // Registers the handlers of (191, 70), (191, 71) and (191, 72).
    void init_protocol();
    void requestWinData() const;
    void requestRankData() const;
    void reqeustUseItem(int index) const;

    void checkIsOpen();
    void addBtn();
    void removeBtn();
    void checkRedPoint();
    std::vector<bool> getCostRedPoint() const;
    void checkUpdate();
    void gotoKillSnowBoss();

    static const std::vector<SnowmanGift>& getCostItems();
    static SnowmanRound getSnowmanProConf(std::optional<int> round = std::nullopt);
    static std::vector<AwardRecord> getHurtRankReward(int round, int rank);
    std::vector<AwardRecord> getRankRewards(int rank) const;
    int getTotalExpNum() const;
    bool canChallenge() const { return exp_num_ >= getTotalExpNum(); }
    std::int32_t getCurExpNum() const { return exp_num_; }
    int getCurRound() const { return round_; }
    std::int32_t getMyContribute() const { return my_exp_; }
    const std::vector<SnowmanRankRow>& getRankData() const { return rank_data_; }
    const std::optional<std::vector<SnowmanHurtRow>>& getHurData() const { return hurtData_; }
    const std::vector<SnowmanRankTier>& getRewardData() const { return reward_data_; }
    bool buttonHeld() const { return btn_.held(); }
    const EventHudButton& button() const { return btn_; }

    void onWinData(std::int32_t expNum, int round, std::int32_t myExp, std::vector<SnowmanRankTier> tiers);
    void onHurtData(std::vector<SnowmanHurtRow> rows);
    void onRankData(std::vector<SnowmanRankRow> rows);

    void fini();

private:
    friend ModelSingleton;
    SnowmanActivityModel();

    std::int32_t exp_num_ = 0;
    int round_ = 1;
    std::int32_t my_exp_ = 0;
    std::vector<SnowmanRankTier> reward_data_;
    std::vector<SnowmanRankRow> rank_data_;
    std::optional<std::vector<SnowmanHurtRow>> hurtData_;
    EventHudButton btn_;
    bool redDot_ = false;
    EventListenerHandle itemListener_;
};
