// TeamModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler); follow mode is a plain switch and the requests to follow a party member
// again, to apply and to invite, for the players outside teams and the answers to
// invitations are noted (the party protocol lies outside the client); the invitations
// received are kept as set; the group window it opens is an empty window.
// stand-in: outside
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/UIManager.h"
#include "gamecore/model/ModelSingleton.h"
#include "outside/StandInCalls.h"
#include "outside/TeamWin.h"

class TeamModel : public ModelSingleton<TeamModel> {
public:
    // Registers nothing.
    void initTeamProtocol() {}

    // One member of the hero's team, and the team record.
    struct TeamMember {
        std::int64_t actorId = 0;
        std::string name;
        int level = 0;
        std::int64_t hp = 0;
        std::int64_t maxHp = 0;
        int iconId = 0;
        int sex = 0;
        // The member's entity handle.
        std::int64_t handle = 0;
    };
    struct TeamMemberData {
        std::vector<TeamMember> memberList;
        std::int64_t leaderActorId = 0;
    };
    // A member's property changes: rows of the other-player property table
    // by index, with their new values.
    struct MemberChange {
        int id = 0;
        std::int64_t value = 0;
    };
    struct MemberChangeData {
        std::int64_t handle = 0;
        std::vector<MemberChange> memberChangeList;
    };

    // A field-team invitation received.
    struct Invitation {
        std::int32_t actorId = 0;
        std::string name;
        int level = 0;
        int sex = 0;
        int iconId = 0;
        int titleLv = 0;
    };
    const std::vector<Invitation>& getBeInvitedList() const { return state_.invitedList; }
    void setBeInvitedList(std::vector<Invitation> list) { state_.invitedList = std::move(list); }
    // Answers the invitation of that inviter, 0 refuse or 1 accept. The stand-in notes it.
    void requestAnswerApply(const std::string& inviterName, int answer) {
        StandInCalls::note("TeamModel::requestAnswerApply", inviterName, answer);
    }
    // Asks for the players outside teams of a category (3: for a dungeon's team). The stand-in notes it.
    void requestNotInTeamPlayerList(int category) { StandInCalls::note("TeamModel::requestNotInTeamPlayerList", category); }

    // Reset: clears the data of the role that played (follow mode off, no requests, no team).
    void fini() { state_ = State{}; }

    // True while the hero is in a team formed for a team dungeon (set by the
    // team protocol, which lies outside the client).
    bool isHasTeamFb() const { return state_.hasTeamFb; }
    void setHasTeamFb(bool on) { state_.hasTeamFb = on; }
    // True while the hero is in a field team.
    bool isHasYewaiTeam() const { return state_.hasYewaiTeam; }
    void setHasYewaiTeam(bool on) { state_.hasYewaiTeam = on; }

    // The last member change the party protocol reported.
    const MemberChangeData& getMemberChangeDataTable() const { return state_.change; }
    void setMemberChangeDataTable(MemberChangeData change) { state_.change = std::move(change); }

    // The hero's team, or nothing while the hero is in none. The party protocol that fills it lies outside the
    // client; the stand-in keeps what setTeamMemberDataTable gave.
    const std::optional<TeamMemberData>& getTeamMemberDataTable() const { return state_.team; }
    void setTeamMemberDataTable(std::optional<TeamMemberData> team) { state_.team = std::move(team); }

    // Asks to leave the hero's field team. The stand-in notes the request.
    // Opens the group window (an empty window: the party lies outside the client).
    void openWin() { UIManager::instance().showWindow(TeamWin::kWindowName); }
    void requestExitTeam() { StandInCalls::note("TeamModel::requestExitTeam"); }

    // Whether the hero follows a party member (follow mode on).
    bool getFollowState() const { return state_.followState; }
    void setFollowState(bool on) { state_.followState = on; }

    // Asks to follow the party member of that player id again (it left the
    // hero's view). The stand-in notes the request with the id.
    void requestFollowTeamMember(std::int32_t playerId) {
        StandInCalls::note("TeamModel::requestFollowTeamMember", playerId);
    }

    // Applies to the team of, or invites into the hero's team, the players
    // of the list, each {player id, platform id}; the kind is 1 for a player
    // in view. The stand-in notes the request: the kind, then each player as
    // "id:platform".
    using Players = std::vector<std::pair<std::int64_t, int>>;
    void requestApplyInTeam(int kind, const Players& players) {
        StandInCalls::note("TeamModel::requestApplyInTeam", kind, listed(players));
    }
    void requestInviteInTeam(int kind, const Players& players) {
        StandInCalls::note("TeamModel::requestInviteInTeam", kind, listed(players));
    }

private:
    friend ModelSingleton;
    TeamModel() = default;
    static std::string listed(const Players& players) {
        std::string out;
        for (const auto& [id, platform] : players) {
            if (!out.empty()) out += ',';
            out += std::to_string(id) + ":" + std::to_string(platform);
        }
        return out;
    }
    // What fini forgets: the data of the role that played.
    struct State {
        bool followState = false;
        bool hasTeamFb = false;
        bool hasYewaiTeam = false;
        MemberChangeData change;
        std::optional<TeamMemberData> team;
        std::vector<Invitation> invitedList;
    };
    State state_;
};
