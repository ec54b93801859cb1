// The flower-giving, charm and recharge rankings (activities 96, 97, 100):
// the page data (151, 245), the rank list (151, 246) and the like (151,
// 247), the last data of each, and the per-friend invitation throttle. A
// reply reaches the shown flower page of the flower container and of the
// event hall only when that page shows the reply's activity, so a late
// reply for one ranking never fills another's page. The rank list also
// fills the open rank-list window of its activity ("KfActRankWin2" for the
// recharge ranking, "KfActRankWin" for the other two). The throttle runs on
// the monotonic clock: a wall clock set back cannot block invitations.
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/utils/AwardRecord.h"
#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

struct FlowerWinData {
    struct RewardRow {
        int rightRank = 0;
        int leftRank = 0;
        std::vector<AwardRecord> reward;
    };
    struct ShowModel {
        int activityId = 0;
        std::int32_t modelId = 0;
        std::int32_t shenBingId = 0;
        std::int32_t wingId = 0;
        std::int32_t chenghaoId = 0;
    };
    std::int32_t costNum = 0;
    std::int32_t costRank = 0;
    std::int32_t shengYuCount = 0;
    std::vector<RewardRow> rewardData;
    ShowModel showModelData;
};

struct FlowerRankData {
    struct Row {
        std::int32_t id = 0;
        std::int32_t count = 0;
        std::int32_t level = 0;
        int sex = 0;
        std::string name;
        std::string guildName;
        int serverId = 0;
    };
    int activityId = 0;
    std::vector<Row> rank;
    std::int32_t myRank = 0;
    std::int32_t myConsume = 0;
};

// A flower page shown in a container, as the replies reach it.
class FlowerPageHook {
public:
    // The activity the page shows (96, 97 or 100).
    virtual int flowerActivityId() const = 0;
    virtual void updateCostRankData(const FlowerWinData& data) = 0;
    virtual void flushGoodBtnRedPoint(std::optional<int> count) = 0;
    virtual void updateMyRank(std::optional<int> rank, std::int32_t amount) = 0;
    virtual void updataKfFirstNameAndGuild(const std::string& name, const std::string& guildName, int sex) = 0;

protected:
    ~FlowerPageHook() = default;
};

class FlowerModel : public ModelSingleton<FlowerModel> {
public:
    static constexpr int kSys = 151;
    // The flower-giving ranking's activity id.
    static constexpr int kActivityId = 96;
    struct ActivityType {
        static constexpr int SEND_FLOWER = 96;
        static constexpr int GET_FLOWER = 97;
        static constexpr int RECHARGE_RANK = 100;
    };
    // Seconds between two invitations to the same friend.
    static constexpr double kInviteGap = 300.0;
    static constexpr const char* kTooOften = "请勿频繁操作";
    static constexpr const char* kNobodyRanked = "暂没有玩家登榜";

    // Registers the handlers of system 151, sub ids 245 to 247.
    void init_protocol_cc();
    // Forgets the invitation times and the page data.
    void fini();

    void requestWinData(int id);
    void requestRankWin(int id, int count = 0);
    void requestDianZan(int id);
    std::optional<int> getGoodCount() const;
    std::optional<int> getFirstModelId() const;
    // True when an invitation to that friend may go now (and then notes the
    // time): none before, or more than 300 s since the last one let through.
    bool isCanInviteFriendTime(std::int64_t roleId);
    // While the activity has a time record: the text as a private message.
    void sendFriendMsg(int activityId, std::int64_t roleId, const std::string& text);
    // The page data to the shown flower page of each container.
    void updataCostRankData(const FlowerWinData& data);

    const std::optional<FlowerWinData>& winData() const { return s_.winData; }
    const std::optional<FlowerRankData>& rankData() const { return s_.rankData; }

    void onWinData(native::NetPacket& p);
    void onRankData(native::NetPacket& p);
    void onDianZan(native::NetPacket& p);

private:
    friend ModelSingleton;
    FlowerModel() = default;

    struct State {
        std::map<std::int64_t, double> inviteTime;
        std::optional<FlowerWinData> winData;
        std::optional<FlowerRankData> rankData;
    };
    State s_;
};
