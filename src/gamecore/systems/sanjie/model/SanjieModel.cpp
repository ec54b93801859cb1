/*
 * Carries the dungeon's network traffic: the req methods send packets of system 154, and the
 * response methods read the replies, keep what later calls need and push it to windows that are
 * open. initSanjieFbProtocol() must run before replies can arrive here. Each reader takes its
 * fields in wire order, so moving a read shifts everything after it. Results such as the ranking
 * go straight to the windows, while stamina, awards, team, applicants and invites stay in members
 * until replaced or cleared. Jumps between stages run through a delayed callback, and reset()
 * clears the stored state.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"

#include <algorithm>
#include <utility>

#include "common/helpers/CustomEvent.h"
#include "common/ui/UIManager.h"
#include "engine/render/Sprite.h"
#include "gamecore/control/MoveCC.h"
#include "gamecore/entity/EntityEnums.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/SceneConfig.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "gamecore/systems/sanjie/config/SanjieConfig.h"
#include "gamecore/systems/sanjie/view/SanjieDataWin.h"
#include "gamecore/systems/sanjie/view/SanjieRankWin.h"
#include "gamecore/systems/sanjie/view/SanjieSideWins.h"
#include "gamecore/systems/sanjie/view/SanjieWin.h"
#include "native/net/NetPacket.h"

namespace {

// Shared by requests and replies, but their sub-numbers are separate sets: sending 53 removes a
// buff, while receiving 53 brings the pass result.
constexpr int kSys = 154;
// The smallest records on the wire (a string is at least its 2-byte length).
constexpr std::size_t kRankTeamBytes = 1 + 4 + 1;
// Follows readRankMember(): name 2, score 2, id 4, three flag bytes and icon 2, so 13 bytes. A
// field added to the reader must be added here too.
constexpr std::size_t kRankMemberBytes = 2 + 2 + 4 + 1 + 1 + 1 + 2;
constexpr std::size_t kTileBytes = 1 + 1;
// Matches the loop in enterFbResponse(): id 4, two single bytes, two shorts, the name's length 2
// and icon 2, so 14 bytes.
constexpr std::size_t kStageMemberBytes = 4 + 1 + 1 + 2 + 2 + 2 + 2;
constexpr std::size_t kApplicantBytes = 2 + 4 + 4 + 4 + 2;
// A member record is an applicant record of at least 16 bytes followed by two ints and a string,
// which makes 26.
constexpr std::size_t kMemberBytes = kApplicantBytes + 4 + 4 + 2;

SanjieRankMember readRankMember(native::NetPacket& in) {
    SanjieRankMember m;
    m.name = in.readString();
    m.score = in.readShort();
    m.id = in.readInt();
    m.sex = in.readByte();
    // Only the value 1 counts as true for this flag and the next; any other byte reads as false.
    m.isLeader = in.readByte() == 1;
    m.isMvp = in.readByte() == 1;
    m.iconId = in.readShort();
    return m;
}

SanjieMember readApplicant(native::NetPacket& in) {
    SanjieMember m;
    m.memberName = in.readString();
    m.actorId = in.readInt();
    m.level = in.readInt();
    m.sex = in.readInt();
    m.iconId = in.readShort();
    return m;
}

// The team record begins with the same fields as an applicant, so a change to readApplicant()
// changes this format and both byte minimums as well.
SanjieMember readMember(native::NetPacket& in) {
    auto m = readApplicant(in);
    m.fightValue = in.readInt();
    m.guildId = in.readInt();
    m.guildName = in.readString();
    return m;
}

}  // namespace

SanjieModel::SanjieModel() = default;

void SanjieModel::initSanjieFbProtocol() {
    // Wraps a member function as a packet callback. It captures only the function pointer and asks
    // for the instance when a packet arrives, so no object pointer is stored.
    auto on = [](int sub, void (SanjieModel::*read)(native::NetPacket&)) {
        PacketDispatcher::register_protocol_callback(kSys, sub,
                                                     [read](const ProtocolArgs& a) { (instance().*read)(a.pack()); });
    };
    on(50, &SanjieModel::sanjieMyInfoResponse);
    on(51, &SanjieModel::updateRewardStateResponse);
    on(52, &SanjieModel::rankResponse);
    on(53, &SanjieModel::passResponse);
    on(54, &SanjieModel::deskInfoResponse);
    on(55, &SanjieModel::chooseDeskResponse);
    on(56, &SanjieModel::enterFbResponse);
    on(57, &SanjieModel::removeBuffResponse);
    // This reply and 62 are handled without reading the packet: their arrival alone is the
    // message.
    PacketDispatcher::register_protocol_callback(kSys, 58, [](const ProtocolArgs&) { instance().transferResponse(); });
    PacketDispatcher::register_protocol_callback(kSys, 62, [](const ProtocolArgs&) { instance().exitTeamResponse(); });
    on(65, &SanjieModel::teamInfoResponse);
    on(66, &SanjieModel::teamSettingResponse);
    on(67, &SanjieModel::applyInfoResponse);
    on(70, &SanjieModel::inviteInfoResponse);
    reconnectListener_ = CustomEventHelper::listenEvent(CustomEvent::_reconnectFinish,
                                                        [](engine::EventCustom*) { instance().reconnectFinishEvent(); });
}

// ---- requests ----

void SanjieModel::reqMySanjieInfo() { PacketDispatcher::send_protocol(kSys, 50); }
void SanjieModel::reqGetReward(int num) { PacketDispatcher::send_protocol(kSys, 51, {num}); }
void SanjieModel::reqSanjieRank() { PacketDispatcher::send_protocol(kSys, 52); }

void SanjieModel::reqRemoveBuff(std::int64_t playerId, std::int32_t buffId, std::int32_t buffLv) {
    PacketDispatcher::send_protocol(kSys, 53, {playerId, buffId, buffLv});
}

// Nothing is sent directly: the enter request is handed to the team check as a callback and goes
// out only if that check runs it.
void SanjieModel::reqEnter() {
    FubenModel::instance().CheckTeamAndShowDialog([] { PacketDispatcher::send_protocol(kSys, 54); }, false, true);
}

void SanjieModel::reqCreateTeam() { PacketDispatcher::send_protocol(kSys, 60, {SanjieConfig::getFbid()}); }
// The unsigned id is widened to 64 bits so that it stays positive: 3000000000 would become
// -1294967296 as a signed 32-bit number.
void SanjieModel::reqJoinTeam(std::uint32_t teamId) {
    PacketDispatcher::send_protocol(kSys, 61, {SanjieConfig::getFbid(), static_cast<std::int64_t>(teamId)});
}
void SanjieModel::reqExitTeam() { PacketDispatcher::send_protocol(kSys, 62); }
void SanjieModel::reqTickTeamMember(std::int32_t actorId) { PacketDispatcher::send_protocol(kSys, 63, {actorId}); }
void SanjieModel::reqQuickInTeam() { PacketDispatcher::send_protocol(kSys, 64); }
void SanjieModel::reqMyTeam() { PacketDispatcher::send_protocol(kSys, 65, {SanjieConfig::getFbid()}); }
void SanjieModel::reqTeamSetting(int flag) { PacketDispatcher::send_protocol(kSys, 66, {flag}); }
void SanjieModel::reqApplyInTeam(std::uint32_t teamId) {
    PacketDispatcher::send_protocol(kSys, 67, {static_cast<std::int64_t>(teamId)});
}
void SanjieModel::reqApplyInfo() { PacketDispatcher::send_protocol(kSys, 68); }
void SanjieModel::reqCheckApply(std::int32_t actorId, int operate) {
    PacketDispatcher::send_protocol(kSys, 69, {actorId, operate});
}
void SanjieModel::reqInviteMember(std::int32_t actorId) {
    PacketDispatcher::send_protocol(kSys, 70, {SanjieConfig::getFbid(), actorId});
}
void SanjieModel::reqAnswerInvite(std::uint32_t teamId, std::int32_t inviter, int operate) {
    PacketDispatcher::send_protocol(kSys, 71,
                                    {SanjieConfig::getFbid(), static_cast<std::int64_t>(teamId), inviter, operate});
}
void SanjieModel::reqEmptyList() { PacketDispatcher::send_protocol(kSys, 72); }
void SanjieModel::reqExitWin() { PacketDispatcher::send_protocol(kSys, 73, {SanjieConfig::getFbid()}); }

// ---- dungeon replies ----

void SanjieModel::sanjieMyInfoResponse(native::NetPacket& in) {
    // All fields are read into locals first, and the members change only after the last read, so
    // they are updated together.
    const int strength = in.readChar();
    const int leftCanStore = in.readChar();
    const std::int32_t restoreTime = in.readInt();
    const std::int32_t bestPassTime = in.readInt();
    const int myBestRank = in.readByte();
    const std::size_t n = in.readCount<std::uint8_t>(1);
    std::vector<SanjieRewardState> list;
    list.reserve(n);
    for (std::size_t i = 0; i < n; ++i) list.push_back({in.readChar()});
    storeTili_ = leftCanStore;
    tiliValue_ = strength;
    restoreTime_ = restoreTime;
    awardList_ = std::move(list);
    // Time first, then rank. The optional stays empty until this reply has arrived, which
    // separates "not known yet" from zeros.
    bestPass_ = std::pair{static_cast<int>(bestPassTime), myBestRank};
    if (auto win = SanjieWin::find()) win->updateSanjieData(strength, leftCanStore, restoreTime, bestPassTime, *awardList_);
}

void SanjieModel::updateRewardStateResponse(native::NetPacket& in) {
    const int index = in.readChar();
    const int state = in.readChar();
    // The index counts from 1, so 3 changes element 2. An index outside the list, or a reply
    // before the first info reply, changes nothing.
    if (awardList_ && index >= 1 && index <= static_cast<int>(awardList_->size())) {
        (*awardList_)[static_cast<std::size_t>(index - 1)].rewardState = state;
    }
    // The window is refreshed even when nothing changed, and gets an empty list if no award data
    // has arrived yet.
    if (auto win = SanjieWin::find()) win->updateAward(awardList_.value_or(std::vector<SanjieRewardState>{}));
}

// Teams and their members are nested counted lists, so each team's members must be read completely
// before the next team begins. The ranking is not stored: if neither window is open, it is
// dropped.
void SanjieModel::rankResponse(native::NetPacket& in) {
    const std::size_t teams = in.readCount<std::int8_t>(kRankTeamBytes);
    std::vector<SanjieRankInfo> list;
    list.reserve(teams);
    for (std::size_t t = 0; t < teams; ++t) {
        SanjieRankInfo team;
        team.rankNum = in.readByte();
        team.passTime = in.readInt();
        const std::size_t members = in.readCount<std::uint8_t>(kRankMemberBytes);
        for (std::size_t m = 0; m < members; ++m) team.members.push_back(readRankMember(in));
        list.push_back(std::move(team));
    }
    if (auto win = SanjieRankWin::find()) win->updateRank(list);
    if (auto win = SanjieWin::find()) win->updateRank(list);
}

void SanjieModel::passResponse(native::NetPacket& in) {
    const int isPass = in.readChar();
    const std::int32_t passTime = in.readInt();
    const int myRank = in.readChar();
    const std::size_t members = in.readCount<std::int8_t>(kRankMemberBytes);
    std::vector<ResultWin::SanjieLine> lines;
    lines.reserve(members);
    // The lines are read for a failed run too, but only the success branch shows them.
    for (std::size_t m = 0; m < members; ++m) {
        const auto member = readRankMember(in);
        lines.push_back({member.name, member.score, member.isMvp});
    }
    if (isPass == 1) {
        const auto& clearance = SanjieConfig::getClearance();
        // The pass award is that of the first clearance row; with no rows the window opens without
        // awards rather than reading a missing element.
        auto awards = clearance.empty() ? std::vector<AwardRecord>{} : clearance.front().awardList;
        ResultWin::openSanjieReslt(std::move(awards), 1, passTime, rankText(myRank), std::move(lines));
    } else {
        ResultWin::createByContent({}, 2, [] {});
    }
}

// The limit itself is still a place: kLastPlace prints as a number and only kLastPlace + 1 gives
// the unranked text.
std::string SanjieModel::rankText(int place) {
    return place > kLastPlace ? std::string(kUnranked) : std::to_string(place);
}

void SanjieModel::deskInfoResponse(native::NetPacket& in) {
    const std::size_t tiles = in.readCount<std::int8_t>(kTileBytes);
    std::vector<std::pair<int, int>> board;
    board.reserve(tiles);
    for (std::size_t i = 0; i < tiles; ++i) {
        const int id = in.readChar();
        const int state = in.readChar();
        board.emplace_back(id, state);
    }
    // The packet describes the whole board, so the old marks go before the new ones are made;
    // otherwise they would remain in the scene under the new set.
    clearMarks();
    std::map<int, engine::NodePtr> marks;
    auto& scene = SceneManager::instance();
    engine::Node* layer = scene.getEntityNode();
    for (const auto& [id, state] : board) {
        // Only tiles in state 2 get a mark. The second test keeps one mark per id, so a repeated
        // tile does not create a sprite that the map could not hold.
        if (state != 2 || marks.count(id)) continue;
        // A tile whose centre is not in the scene's area list is passed over, and the others still
        // get their marks.
        const auto centre = SanjieConfig::getJieshiPos(id);
        if (!centre) continue;
        auto mark = engine::Sprite::create(kMarkImage);
        // The centre is in logic tiles, so it is scaled by the tile size to map pixels before the
        // conversion to scene coordinates.
        mark->setPosition(scene.mapPosToGLPos(static_cast<float>(centre->x * SceneConfig::LOGIC_TILE_WIDTH),
                                              static_cast<float>(centre->y * SceneConfig::LOGIC_TILE_HEIGHT)));
        // Without an entity layer the mark has no parent, but it is still recorded under its id.
        if (layer) layer->addChild(mark);
        marks[id] = std::move(mark);
    }
    hasInsert_ = std::move(marks);
}

// Each mark is detached before the map is cleared: the parent node may hold its own reference, so
// clearing the map alone could leave the sprite on screen.
void SanjieModel::clearMarks() {
    for (auto& [id, mark] : hasInsert_) {
        if (mark) mark->removeFromParent();
    }
    hasInsert_.clear();
}

void SanjieModel::chooseDeskResponse(native::NetPacket& in) {
    in.readChar();  // the tile
    const int result = in.readChar();
    // Only result 2 moves the player, to the start tile of stage 1; other results leave the
    // position alone.
    if (result == 2) jumpTo(SanjieConfig::getSceneXY());
}

void SanjieModel::transferResponse() { jumpTo(SanjieConfig::getScene3XY()); }

// Each jump has its own wait object, so a second request does not overwrite one still pending.
void SanjieModel::jumpTo(std::pair<int, int> tile) {
    // Finished waits are removed at the next jump and not from inside their own callback, where
    // the erase would destroy the object that is still running.
    std::erase_if(jumpWaits_, [](const auto& w) { return w->isIdle(); });
    auto& wait = jumpWaits_.emplace_back(std::make_unique<Callback>());
    // The tile is captured by value in both lambdas because they run after jumpTo() has returned
    // and its parameter is gone.
    wait->start(kJumpDelay, [tile](float) {
        // The jump is requested from the callback of the invincibility request, so it comes
        // second. The callback ignores its flag and jumps either way.
        MoveCC::instance().reqInvincible([tile](bool) {
            // Both stages use the same scene id and differ only in the tile; a table without a
            // scene id sends 0.
            MoveCC::instance().reqJump(SanjieConfig::getSceneId().value_or(0), tile.first, tile.second,
                                       MoveType::mtJumpPoint);
        });
    });
}

void SanjieModel::enterFbResponse(native::NetPacket& in) {
    SanjieStageInfo info;
    info.stage = in.readByte();
    info.time = in.readInt();
    const std::size_t members = in.readCount<std::uint8_t>(kStageMemberBytes);
    for (std::size_t i = 0; i < members; ++i) {
        SanjieStageMember m;
        m.id = in.readInt();
        m.rightNum = in.readChar();
        m.rightJieShi = in.readChar();
        m.releasebuffNum = in.readShort();
        m.score = in.readShort();
        // The name comes after the numbers here, unlike in the rank and applicant records, so
        // those readers cannot be reused.
        m.name = in.readString();
        m.iconId = in.readShort();
        info.members.push_back(std::move(m));
    }
    auto win = SanjieDataWin::find();
    // This reply opens its window when it is not up yet, while the team and info replies only
    // update an open one. The cast gives null if no window of this type comes back, and the data
    // is then dropped.
    if (!win) win = std::dynamic_pointer_cast<SanjieDataWin>(UIManager::instance().showWindow(winnames::sanjieDataWin));
    if (win) win->updateData(info.stage, info.time, info.members);
}

void SanjieModel::removeBuffResponse(native::NetPacket& in) { in.readChar(); }

// ---- team replies ----

void SanjieModel::exitTeamResponse() {
    // The window is reset while teamInfo_ still holds the old team; the team is dropped
    // afterwards.
    if (auto win = SanjieWin::find()) win->reinit();
    teamInfo_.reset();
}

void SanjieModel::teamInfoResponse(native::NetPacket& in) {
    SanjieTeamInfo team;
    team.teamId = in.readUInt();
    team.fbId = in.readInt();
    team.leaderId = in.readInt();
    const std::size_t n = in.readCount<std::uint8_t>(kMemberBytes);
    for (std::size_t i = 0; i < n; ++i) team.memberList.push_back(readMember(in));
    // Replaces the whole team, so members who left need no separate removal. The local is moved
    // from here, which is why the window is given the stored copy below.
    teamInfo_ = std::move(team);
    if (auto win = SanjieWin::find()) win->showTeamMembers(*teamInfo_);
}

// The value is only stored; no window is told, so a view has to ask for it.
void SanjieModel::teamSettingResponse(native::NetPacket& in) { roomSetting_ = in.readChar(); }

void SanjieModel::applyInfoResponse(native::NetPacket& in) {
    in.readInt();  // the dungeon
    const std::size_t n = in.readCount<std::int8_t>(kApplicantBytes);
    std::vector<SanjieMember> list;
    for (std::size_t i = 0; i < n; ++i) list.push_back(readApplicant(in));
    // The reply carries the full list, so it replaces the earlier applicants instead of adding to
    // them.
    applyList_ = std::move(list);
}

void SanjieModel::inviteInfoResponse(native::NetPacket& in) {
    SanjieInvite invite;
    invite.fbId = in.readInt();
    invite.teamId = in.readUInt();
    invite.name = in.readString();
    invite.actorId = in.readInt();
    invite.level = in.readInt();
    invite.sex = in.readInt();
    invite.iconId = in.readShort();
    // Invites are unique by inviter: a second one from the same actor is ignored, even with
    // another team id, and the first stays in the list.
    const bool known = std::any_of(inviteList_.begin(), inviteList_.end(),
                                   [&](const SanjieInvite& i) { return i.actorId == invite.actorId; });
    if (known) return;
    // Reached only for a new invite, so a repeated one does not light the dot again.
    refreshDot(true);
    inviteList_.push_back(std::move(invite));
}

// Does nothing while the main panel does not exist; the state of the dot is not remembered here.
void SanjieModel::refreshDot(bool on) {
    if (auto hud = MainPanel::find()) hud->updateNotifyPoint(on);
}

// Drops the invites, applicants and team held from before the reconnect. Stamina, awards, the room
// setting and the board marks are kept, unlike in reset().
void SanjieModel::reconnectFinishEvent() {
    inviteList_.clear();
    applyList_.clear();
    if (auto win = SanjieWin::find()) win->reinit();
    teamInfo_.reset();
}

void SanjieModel::openWin() { UIManager::instance().showWindow(winnames::sanjieWin); }

void SanjieModel::reset() {
    // The marks live in the scene as well as in the map, so they are detached through clearMarks()
    // and not just forgotten.
    clearMarks();
    // Destroys the wait objects, including those whose delay has not run out yet.
    jumpWaits_.clear();
    // Resetting the optionals restores the "no reply yet" state. The packet callbacks and the
    // reconnect listener are not touched, so the model goes on receiving replies.
    awardList_.reset();
    bestPass_.reset();
    tiliValue_ = storeTili_ = restoreTime_ = 0;
    teamInfo_.reset();
    roomSetting_ = 0;
    applyList_.clear();
    inviteList_.clear();
}
