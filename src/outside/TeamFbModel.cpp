/*
 * Exchanges the team-dungeon packets of system 172: the request methods note and send, and the
 * response methods decode a packet in wire order, then store it in state_ or hand it to screen_.
 * reqEnterWin installs the handlers, which pass each packet to the shared instance. The screen is
 * optional: applicants, invitations, player lists and the selected dungeon are kept without one,
 * while team lists and member counts are only passed on.
 */
#include "outside/TeamFbModel.h"

#include <algorithm>

#include "gamecore/protocol/PacketDispatcher.h"
#include "native/net/NetPacket.h"

namespace {

constexpr int kSys = 172;
// The smallest records on the wire (a string is at least its 2-byte length).
constexpr std::size_t kApplicantBytes = 4 + 2 + 4 + 4 + 2;
// An applicant takes at least 16 bytes and a player 20: readPlayer reads the same five fields and
// then the int titleLv. A field added there must be counted here.
constexpr std::size_t kPlayerBytes = kApplicantBytes + 4;
// In reading order teamId, leaderName, level, memberNum, iconId, sex and guildName: 19 bytes when
// both strings are empty.
constexpr std::size_t kOpenTeamBytes = 4 + 2 + 4 + 1 + 2 + 4 + 2;

TeamFbModel::Player readPlayer(native::NetPacket& in) {
    TeamFbModel::Player p;
    p.actorId = in.readInt();
    p.name = in.readString();
    p.level = in.readInt();
    p.sex = in.readInt();
    p.iconId = in.readShort();
    p.titleLv = in.readInt();
    return p;
}

}  // namespace

// Takes the handlers of (172, 69) to (172, 73) unless they are taken (the
// dispatcher keeps the first registration of a pair).
static void takeHandlers() {
    // The five handlers are registered together, so the presence of 72 stands for all of them and
    // repeated calls add nothing.
    if (PacketDispatcher::hasHandler(kSys, 72)) return;
    // The callback holds just the member pointer and looks up the instance when a packet arrives.
    auto on = [](int sub, void (TeamFbModel::*read)(native::NetPacket&)) {
        PacketDispatcher::register_protocol_callback(
            kSys, sub, [read](const ProtocolArgs& a) { (TeamFbModel::instance().*read)(a.pack()); });
    };
    on(69, &TeamFbModel::applyInfoResponse);
    on(70, &TeamFbModel::inviteInfoResponse);
    on(71, &TeamFbModel::playerListResponse);
    on(72, &TeamFbModel::teamListResponse);
    on(73, &TeamFbModel::teamNumResponse);
}

// Returns a copy, so the caller's list does not follow later packets. A tab never received gives
// an empty list, the same as a tab received with no players.
std::vector<TeamFbModel::Player> TeamFbModel::getPlayerList(int tab) const {
    for (const auto& [t, list] : state_.players) {
        if (t == tab) return list;
    }
    return {};
}

// An existing tab is overwritten in place, so it keeps a single entry and its position; a new tab
// goes to the end.
void TeamFbModel::setPlayerList(int tab, std::vector<Player> list) {
    for (auto& [t, kept] : state_.players) {
        if (t == tab) {
            kept = std::move(list);
            return;
        }
    }
    state_.players.emplace_back(tab, std::move(list));
}

void TeamFbModel::reqEnterWin() {
    // The handlers must be in place before the request goes out, since the reply comes back as
    // (172, 72).
    takeHandlers();
    StandInCalls::note("TeamFbModel::reqEnterWin");
    PacketDispatcher::send_protocol(kSys, 72);
}

void TeamFbModel::reqExitWin() {
    StandInCalls::note("TeamFbModel::reqExitWin");
    PacketDispatcher::send_protocol(kSys, 76);
}

void TeamFbModel::requestTeamOperate(std::int64_t teamId, int operation, std::int64_t playerId) {
    StandInCalls::note("TeamFbModel::requestTeamOperate", teamId, operation, playerId);
    PacketDispatcher::send_protocol(kSys, 77, {teamId, operation, playerId});
}

void TeamFbModel::requesInviteOperate(std::int32_t inviterId, int answer, std::uint32_t teamId) {
    StandInCalls::note("TeamFbModel::requesInviteOperate", inviterId, answer, teamId);
    // Widened from unsigned, so a team id above 2147483647 stays positive: 3000000000 is sent as
    // 3000000000.
    PacketDispatcher::send_protocol(kSys, 82, {inviterId, answer, static_cast<std::int64_t>(teamId)});
}

void TeamFbModel::requesInvitePlayer(std::int32_t playerId, std::int32_t fbId, std::int64_t teamId) {
    StandInCalls::note("TeamFbModel::requesInvitePlayer", playerId, fbId, teamId);
    PacketDispatcher::send_protocol(kSys, 80, {playerId, fbId, teamId});
}

void TeamFbModel::applyInfoResponse(native::NetPacket& in) {
    const std::size_t n = in.readCount<std::int8_t>(kApplicantBytes);
    std::vector<Applicant> list;
    for (std::size_t i = 0; i < n; ++i) {
        Applicant a;
        a.actorId = in.readInt();
        a.name = in.readString();
        a.level = in.readInt();
        a.sex = in.readInt();
        a.iconId = in.readShort();
        list.push_back(std::move(a));
    }
    // The packet carries the whole list, so it replaces the old one, and a count of 0 clears it.
    // It is stored before the screen is told, and the button's state follows from whether it is
    // empty.
    state_.applyList = std::move(list);
    if (screen_) screen_->updateApplyBtn(!state_.applyList.empty());
}

void TeamFbModel::inviteInfoResponse(native::NetPacket& in) {
    Invitation inv;
    inv.teamId = in.readUInt();
    inv.actorId = in.readInt();
    inv.name = in.readString();
    inv.level = in.readInt();
    inv.sex = in.readInt();
    inv.iconId = in.readShort();
    inv.titleLv = in.readInt();
    auto& list = state_.invitedList;
    // One entry is kept per inviter, not per team: while actor 7 is listed, another invitation
    // from 7 is not added and the earlier one keeps its teamId.
    const bool known =
        std::any_of(list.begin(), list.end(), [&](const Invitation& i) { return i.actorId == inv.actorId; });
    if (!known) list.push_back(std::move(inv));
}

void TeamFbModel::playerListResponse(native::NetPacket& in) {
    // The tab comes before the count on the wire and selects which list is replaced; the other
    // tabs keep theirs.
    const int tab = in.readChar();
    const std::size_t n = in.readCount<std::int8_t>(kPlayerBytes);
    std::vector<Player> list;
    for (std::size_t i = 0; i < n; ++i) list.push_back(readPlayer(in));
    setPlayerList(tab, std::move(list));
}

void TeamFbModel::teamListResponse(native::NetPacket& in) {
    OpenTeamList teams;
    teams.fbId = in.readInt();
    const std::size_t n = in.readCount<std::int8_t>(kOpenTeamBytes);
    for (std::size_t i = 0; i < n; ++i) {
        OpenTeam t;
        t.teamId = in.readUInt();
        t.leaderName = in.readString();
        t.level = in.readInt();
        t.memberNum = in.readChar();
        t.iconId = in.readShort();
        t.sex = in.readInt();
        t.guildName = in.readString();
        teams.teamListData.push_back(std::move(t));
    }
    // Taken from the records actually read, so it agrees with the list the screen receives.
    teams.teamNum = static_cast<int>(teams.teamListData.size());
    // The selection follows the dungeon named in the reply, with or without a screen, and is set
    // first so that updateTeamList already finds it.
    state_.curSelId = teams.fbId;
    if (screen_) screen_->updateTeamList(teams);
}

// The member count is not stored in state_; without a screen it is read and dropped.
void TeamFbModel::teamNumResponse(native::NetPacket& in) {
    const std::uint32_t teamId = in.readUInt();
    const int count = in.readChar();
    if (screen_) screen_->updateTeamInfo(teamId, count);
}
