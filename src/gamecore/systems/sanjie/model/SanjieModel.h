// The three-realms team dungeon model: the player's stamina and its regain,
// the best-time boxes and best pass, the ranking of teams, the stage-1 tile
// board's marks, the jumps back to the stage-1 start and on to the stage-3
// start, the stage progress, the pass result and the release of a held
// teammate; and the dungeon's own teams (the own team, the join setting, the
// applications and the invitations received).
//
// Every message is read whole before anything changes: a message too short
// for its fields, or whose count the bytes left cannot hold, gets the
// dispatcher's error banner and changes nothing. Counts below 0 read as none.
//
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/ui/WindowNames.h"
#include "engine/scene/Node.h"
#include "gamecore/model/ModelSingleton.h"

namespace native {
class NetPacket;
}

struct SanjieRankMember {
    std::string name;
    int score = 0;
    std::int32_t id = 0;
    int sex = 0;
    bool isLeader = false;
    bool isMvp = false;
    int iconId = 0;
};

struct SanjieRankInfo {
    int rankNum = 0;
    std::int32_t passTime = 0;
    std::vector<SanjieRankMember> members;
};

// One member of the stage progress (154, 56).
struct SanjieStageMember {
    std::int32_t id = 0;
    int rightNum = 0;
    int rightJieShi = 0;
    int releasebuffNum = 0;
    int score = 0;
    std::string name;
    int iconId = 0;
};

struct SanjieStageInfo {
    int stage = 0;
    std::int32_t time = 0;
    std::vector<SanjieStageMember> members;
};

// A member of the own team; an applicant stops after `iconId`.
struct SanjieMember {
    std::string memberName;
    std::int32_t actorId = 0;
    std::int32_t level = 0;
    std::int32_t sex = 0;
    int iconId = 0;
    std::int32_t fightValue = 0;
    std::int32_t guildId = 0;
    std::string guildName;
};

struct SanjieTeamInfo {
    std::uint32_t teamId = 0;
    std::int32_t fbId = 0;
    std::int32_t leaderId = 0;
    std::vector<SanjieMember> memberList;
};

struct SanjieInvite {
    std::int32_t fbId = 0;
    std::uint32_t teamId = 0;
    std::string name;
    std::int32_t actorId = 0;
    std::int32_t level = 0;
    std::int32_t sex = 0;
    int iconId = 0;
};

struct SanjieRewardState {
    int rewardState = 0;
};

class SanjieModel : public ModelSingleton<SanjieModel> {
public:
    static constexpr const char* kMarkImage = "ui/common_/cross_sanjie.png";
    // A place above this is not on the board.
    static constexpr int kLastPlace = 50;
    static constexpr const char* kUnranked = "未上榜";
    // The wait before the protection request of a jump.
    static constexpr float kJumpDelay = 0.5f;
    // The answers of (154, 69) and (154, 71).
    static constexpr int kRefuse = 0;
    static constexpr int kAccept = 1;

    // Registers the handlers of system 154, sub ids 50 to 58, 62, 65 to 67, 70,
    // and listens to the finished reconnect.
    void initSanjieFbProtocol();

    // ---- dungeon requests ----
    void reqMySanjieInfo();
    void reqGetReward(int num);
    void reqSanjieRank();
    // (154, 53): frees that player from the buff.
    void reqRemoveBuff(std::int64_t playerId, std::int32_t buffId, std::int32_t buffLv);
    // (154, 54) through the dungeon entry guard, which leaves this dungeon's
    // own team alone.
    void reqEnter();

    // ---- team requests (the dungeon id is the table's) ----
    void reqCreateTeam();
    void reqJoinTeam(std::uint32_t teamId);
    void reqExitTeam();
    void reqTickTeamMember(std::int32_t actorId);
    void reqQuickInTeam();
    void reqMyTeam();
    void reqTeamSetting(int flag);
    void reqApplyInTeam(std::uint32_t teamId);
    void reqApplyInfo();
    void reqCheckApply(std::int32_t actorId, int operate);
    void reqInviteMember(std::int32_t actorId);
    void reqAnswerInvite(std::uint32_t teamId, std::int32_t inviter, int operate);
    void reqEmptyList();
    void reqExitWin();

    // ---- replies (the raw packet, read in wire order) ----
    void sanjieMyInfoResponse(native::NetPacket& packet);
    void updateRewardStateResponse(native::NetPacket& packet);
    void rankResponse(native::NetPacket& packet);
    void passResponse(native::NetPacket& packet);
    void deskInfoResponse(native::NetPacket& packet);
    void chooseDeskResponse(native::NetPacket& packet);
    void enterFbResponse(native::NetPacket& packet);
    void removeBuffResponse(native::NetPacket& packet);
    void transferResponse();
    void exitTeamResponse();
    void teamInfoResponse(native::NetPacket& packet);
    void teamSettingResponse(native::NetPacket& packet);
    void applyInfoResponse(native::NetPacket& packet);
    void inviteInfoResponse(native::NetPacket& packet);
    // A finished reconnect: both lists and the own team are cleared.
    void reconnectFinishEvent();

    // ---- state ----
    const std::optional<std::vector<SanjieRewardState>>& getAwardList() const { return awardList_; }
    void setAwardList(std::optional<std::vector<SanjieRewardState>> list) { awardList_ = std::move(list); }
    // Best pass time (s, 0 when never passed) and best place; nothing before (154, 50).
    std::optional<std::pair<int, int>> getBestPassInfo() const { return bestPass_; }
    void setBestPassInfo(int bestPassTime, int myBestRank) { bestPass_ = std::pair{bestPassTime, myBestRank}; }
    int getTiliValue() const { return tiliValue_; }
    void setTiliValue(int value) { tiliValue_ = value; }
    // Stamina that can still be regained; 0 or less: the stamina is full.
    int getCanStoreTili() const { return storeTili_; }
    void setCanStoreTili(int value) { storeTili_ = value; }
    // Seconds to the next regain as the last (154, 50) said, and the game
    // clock's time when it arrived (the regain end is fixed there).
    int getRestoreTime() const { return restoreTime_; }

    // The tile marks by tile id.
    const std::map<int, engine::NodePtr>& getHasInsert() const { return hasInsert_; }
    void setHasInsert(std::map<int, engine::NodePtr> marks) { hasInsert_ = std::move(marks); }
    // Takes every mark off the scene and empties the table.
    void clearMarks();

    // The latest ranking and stage progress (the windows show them when they open).

    // The own team; nothing when the player has none.
    const std::optional<SanjieTeamInfo>& getMyTeamInfoData() const { return teamInfo_; }
    void setMyTeamInfoData(std::optional<SanjieTeamInfo> team) { teamInfo_ = std::move(team); }
    // Whether the actor leads the own team.
    bool isLeader(std::int64_t actorId) const { return teamInfo_ && teamInfo_->leaderId == actorId; }
    int getRoomSetting() const { return roomSetting_; }
    void setRoomSetting(int value) { roomSetting_ = value; }
    const std::vector<SanjieMember>& getApplyList() const { return applyList_; }
    void setApplyList(std::vector<SanjieMember> list) { applyList_ = std::move(list); }
    const std::vector<SanjieInvite>& getInviteList() const { return inviteList_; }
    void setInviteList(std::vector<SanjieInvite> list) { inviteList_ = std::move(list); }

    // The place on the pass result: the number, or "未上榜" beyond the board.
    static std::string rankText(int place);

    // Opens "sanjieWin".
    void openWin();
    // The activity hall's answers.
    int getState() const { return -1; }
    void fini() {}

    // Back to the state at load.
    void reset();

private:
    friend ModelSingleton;
    SanjieModel();

    // The 0.5 s wait, the protection request and the jump to the tile.
    void jumpTo(std::pair<int, int> tile);
    static void refreshDot(bool on);

    std::optional<std::vector<SanjieRewardState>> awardList_;
    std::optional<std::pair<int, int>> bestPass_;
    int tiliValue_ = 0;
    int storeTili_ = 0;
    int restoreTime_ = 0;
    std::map<int, engine::NodePtr> hasInsert_;

    std::optional<SanjieTeamInfo> teamInfo_;
    int roomSetting_ = 0;
    std::vector<SanjieMember> applyList_;
    std::vector<SanjieInvite> inviteList_;

    // Independent waits: a trap and the transfer each keep their own.
    std::vector<std::unique_ptr<Callback>> jumpWaits_;
    EventListenerHandle reconnectListener_;
};
