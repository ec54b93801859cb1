// TeamFbModel lies outside the client. This stand-in is the least its callers need: it keeps
// the hero's team as set, the applications, invitations and invitable players its messages
// bring, and hands the open teams of a dungeon to the team screen that listens. Requests go
// out on the team-dungeon group of system 172 (enter or leave the team screen, a team
// operation, inviting, answering an invitation) and are noted among the stand-in calls.
//
// Messages it reads (system 172, each the raw packet), with handlers it takes when a team
// screen first opens (the registration pass at log-in keeps to the client's own models):
//   69  applications: int8 count, then per applicant int32 actorId, string name,
//       int32 level, int32 sex, int16 iconId (the list is replaced)
//   70  an invitation: uint32 teamId, int32 actorId, string name, int32 level,
//       int32 sex, int16 iconId, int32 titleLv (one kept per inviter)
//   71  invitable players of a tab: int8 tab, int8 count, then per player int32 actorId,
//       string name, int32 level, int32 sex, int16 iconId, int32 titleLv
//   72  open teams of a dungeon: int32 fbId, int8 count, then per team uint32 teamId,
//       string leaderName, int32 level, int8 memberNum, int16 iconId, int32 sex,
//       string guildName
//   73  a team's member count: uint32 teamId, int8 count
// Counts below 0 read as none; a count the bytes left cannot hold fails the message (the
// dispatcher's banner) and changes nothing.
// stand-in: outside
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "outside/StandInCalls.h"

namespace native {
class NetPacket;
}

class TeamFbModel : public ModelSingleton<TeamFbModel> {
public:
    // The operation of requestTeamOperate that accepts an applicant.
    static constexpr int kAcceptApplicant = 6;

    // A player of the lists: an invitable player, an applicant (no title
    // level) or an inviter.
    struct Player {
        std::int32_t actorId = 0;
        std::string name;
        int level = 0;
        int sex = 0;
        int iconId = 0;
        int titleLv = 0;
    };
    using Applicant = Player;
    // An invitation; a team-dungeon invitation carries its team id.
    struct Invitation : Player {
        std::optional<std::uint32_t> teamId;
    };
    struct OpenTeam {
        std::uint32_t teamId = 0;
        std::string leaderName;
        int level = 0;
        int memberNum = 0;
        int iconId = 0;
        int sex = 0;
        std::string guildName;
    };
    struct OpenTeamList {
        std::int32_t fbId = 0;
        int teamNum = 0;
        std::vector<OpenTeam> teamListData;
    };

    // The screen of a dungeon's teams that is open: it gets the open teams, the member count
    // changes and the application dot. It registers itself while open.
    class TeamScreen {
    public:
        virtual ~TeamScreen() = default;
        virtual void updateTeamList(const OpenTeamList& list) = 0;
        virtual void updateTeamInfo(std::uint32_t teamId, int teamNum) = 0;
        virtual void updateApplyBtn(bool state) = 0;
    };
    void setTeamScreen(TeamScreen* screen) { screen_ = screen; }
    void clearTeamScreen(TeamScreen* screen) {
        if (screen_ == screen) screen_ = nullptr;
    }

    // Registers nothing: the handlers of (172, 69) to (172, 73) are taken by reqEnterWin.
    void initTeamFbProtocol() {}

    // Starts the model after the hero has been created.
    void init() {}
    // Asks for the hero's remaining team-dungeon entries (when the HUD is built); nothing to send here.
    void requestPlayerLeftCount() {}

    // Reset: clears the data of the role that played.
    void fini() { state_ = State{}; }

    // The team-dungeon window lies with the model: nothing opens (false).
    bool openWin() { return false; }
    // The hero's team-dungeon entries left today (kept as set: its count message lies with the model).
    int getLeftCount() const { return state_.leftCount; }
    void setLeftCount(int count) { state_.leftCount = count; }

    // The hero's team-dungeon team, or nothing while he is in none (kept as set).
    struct TeamInfo {
        std::int64_t teamId = 0;
    };
    const std::optional<TeamInfo>& getMyTeamInfoData() const { return state_.team; }
    void setMyTeamInfoData(std::optional<TeamInfo> team) { state_.team = team; }

    const std::vector<Applicant>& getApplyList() const { return state_.applyList; }
    void setApplyList(std::vector<Applicant> list) { state_.applyList = std::move(list); }
    const std::vector<Invitation>& getBeInvitedList() const { return state_.invitedList; }
    void setBeInvitedList(std::vector<Invitation> list) { state_.invitedList = std::move(list); }
    // The invitable players of a tab (1 the sect, 2 friends); empty before their message.
    std::vector<Player> getPlayerList(int tab) const;
    void setPlayerList(int tab, std::vector<Player> list);
    // The dungeon chosen among team dungeons (the last whose open teams arrived).
    std::int32_t getCurSelId() const { return state_.curSelId; }
    void setCurSelId(std::int32_t fbId) { state_.curSelId = fbId; }

    // The team screen opened (172, 72; the first call takes the handlers) or closed (172, 76).
    void reqEnterWin();
    void reqExitWin();
    // An operation on the team (2 leave, 6 accept an applicant) for that player: (172, 77).
    void requestTeamOperate(std::int64_t teamId, int operation, std::int64_t playerId);
    // Answers an invitation, 0 refuse or 1 accept: (172, 82) inviter, answer, team.
    void requesInviteOperate(std::int32_t inviterId, int answer, std::uint32_t teamId);
    // Invites one player into the own team of that dungeon: (172, 80) player, dungeon, team.
    void requesInvitePlayer(std::int32_t playerId, std::int32_t fbId, std::int64_t teamId);

    void applyInfoResponse(native::NetPacket& in);
    void inviteInfoResponse(native::NetPacket& in);
    void playerListResponse(native::NetPacket& in);
    void teamListResponse(native::NetPacket& in);
    void teamNumResponse(native::NetPacket& in);
    // The members of the hero's team-dungeon team with their lives (empty while he is in none; kept as set).
    struct FbTeamMember {
        std::string memberName;
        int life = 0;
    };
    const std::vector<FbTeamMember>& getMyFbTeamInfoData() const { return state_.members; }
    void setMyFbTeamInfoData(std::vector<FbTeamMember> members) { state_.members = std::move(members); }

private:
    friend ModelSingleton;
    TeamFbModel() = default;
    // What fini forgets: the data of the role that played.
    struct State {
        std::optional<TeamInfo> team;
        int leftCount = 0;
        std::vector<Applicant> applyList;
        std::vector<Invitation> invitedList;
        std::vector<std::pair<int, std::vector<Player>>> players;
        std::int32_t curSelId = 0;
        std::vector<FbTeamMember> members;
    };
    State state_;
    TeamScreen* screen_ = nullptr;
};
