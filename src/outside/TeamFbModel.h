// TeamFbModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler); it keeps the hero's team as set and notes the team operations asked.
// stand-in: outside
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "outside/StandInCalls.h"

class TeamFbModel : public ModelSingleton<TeamFbModel> {
public:
    // Registers nothing.
    void initTeamFbProtocol() {}

    // Starts the model after the hero has been created.
    void init() {}
    // Asks for the hero's remaining team-dungeon entries (when the HUD is built); nothing to send here.
    void requestPlayerLeftCount() {}

    // Reset: clears the data of the role that played (the team).
    void fini() {
        team_.reset();
        members_.clear();
    }

    // The team-dungeon window lies with the model: nothing opens (false).
    bool openWin() { return false; }
    // The hero's team-dungeon entries left today (kept as set: its count message lies with the model).
    int getLeftCount() const { return leftCount_; }
    void setLeftCount(int count) { leftCount_ = count; }

    // The hero's team-dungeon team, or nothing while he is in none (kept as
    // set: the team protocol lies outside the client).
    struct TeamInfo {
        std::int64_t teamId = 0;
    };
    const std::optional<TeamInfo>& getMyTeamInfoData() const { return team_; }
    // The members of the hero's team-dungeon team with their lives (empty while he is in none; kept as set).
    struct FbTeamMember {
        std::string memberName;
        int life = 0;
    };
    const std::vector<FbTeamMember>& getMyFbTeamInfoData() const { return members_; }
    void setMyFbTeamInfoData(std::vector<FbTeamMember> members) { members_ = std::move(members); }
    void setMyTeamInfoData(std::optional<TeamInfo> team) { team_ = team; }
    // Asks for an operation on the team (2: leave) for that player. The
    // stand-in notes the request.
    void requestTeamOperate(std::int64_t teamId, int operation, std::int64_t playerId) {
        StandInCalls::note("TeamFbModel::requestTeamOperate", teamId, operation, playerId);
    }

private:
    friend ModelSingleton;
    TeamFbModel() = default;
    std::optional<TeamInfo> team_;
    std::vector<FbTeamMember> members_;
    int leftCount_ = 0;
};
