/*
 * Speaks the sect protocol of system 10 in both directions and drives what follows from each
 * reply. Replies are read field by field in wire order, so a field that is not used still has to
 * be read to reach the next one. Handlers store into GuildModel before they touch a window, since
 * several windows are told to refresh without being handed the new values. Some replies start
 * further requests: an update notice asks for the sect information and the member list, and the
 * member list in turn asks for applications and building data when the player's own job allows it.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/guild/control/GuildCC.h"

#include <algorithm>
#include <utility>

#include "common/ui/UIManager.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/guild/model/GuildModel.h"
#include "gamecore/systems/guild/model/GuildViews.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/role/model/SkillModel.h"
#include "native/net/NetPacket.h"
#include "outside/XianZongModel.h"

namespace {

GuildModel& model() {
    return GuildModel::instance();
}

// Gives null both when the window is not open and when it does not implement GuildViews, so
// callers test the result before use. The pointer owns nothing: use it at once and never store it,
// because the window may be closed later.
GuildViews* viewOf(const char* window) {
    return dynamic_cast<GuildViews*>(UIManager::instance().find_window(window).get());
}

// For windows that only need a presence test; unlike viewOf it does not ask for the GuildViews
// interface.
bool isOpen(const char* window) {
    return UIManager::instance().find_window(window) != nullptr;
}

// The order of args is the order of the fields in the message, so a sender's list must match what
// the server reads.
void send(int sub, const std::vector<Value>& args = {}) {
    PacketDispatcher::send_protocol(GuildCC::kSys, sub, args);
}


// The sect line over a player's name: "sect · title" with the player's camp,
// or an empty line when both are empty.
void setGuildLine(Avatar& player, const std::string& sect, const std::string& title) {
    const int camp = player.getGuildCamp();
    player.setGuildTitle(title);
    player.initGuildTitle();
    // The separator is kept even when one half is empty: sect "A" without a title gives "A · ".
    // Only two empty strings clear the line, and then no camp is passed.
    if (!sect.empty() || !title.empty()) {
        player.updateGuildTitle(sect + " \u00B7 " + title, camp);
    } else {
        player.updateGuildTitle("");
    }
    // Stored even when empty, so that getGuildCampChange can later rebuild the line from the name
    // and title kept on the avatar.
    player.setGuildName(sect);
}

}  // namespace

void GuildCC::InitGuildSystemCC() {
    using Handler = void (GuildCC::*)(native::NetPacket&);
    // These are reply numbers, and the same number can mean something else as a request: 6 asks to
    // leave the sect but answers with the donations left, and the result of leaving comes as 61.
    // Likewise 17 sends a donation and receives an update notice. Requests such as 8, 12, 13, 14
    // and 33 have no row here, so do not expect a handler with the same number.
    const std::pair<int, Handler> handlers[] = {
        {1, &GuildCC::doReqMyGuildInfo},          {2, &GuildCC::doReqGuildMemberList},
        {3, &GuildCC::doReqGuildList},            {4, &GuildCC::doReqCreateGuildResult},
        {5, &GuildCC::doReqExchangeJob},          {6, &GuildCC::doReqDonateLeftTime},
        {7, &GuildCC::doReqNotifyInviteInfo},     {9, &GuildCC::doReqApplyAnswer},
        {10, &GuildCC::doReqCheckResult},         {11, &GuildCC::doReqApplyList},
        {15, &GuildCC::doReqSendMail},            {16, &GuildCC::doReqBuildingUpgradeResult},
        {17, &GuildCC::doReqUpdateInfo},          {18, &GuildCC::doReqEmptyList},
        {21, &GuildCC::doReqAttriValueReuslt},    {31, &GuildCC::doReqEditGuildName},
        {32, &GuildCC::doReqSwitchGuildCampTimes}, {53, &GuildCC::doReqTickNumLeft},
        {61, &GuildCC::doReqExitGuildResult},     {20, &GuildCC::doReqGuildTitle},
        {101, &GuildCC::doReqMyBuildingInfo},     {102, &GuildCC::doReqStoreInfoChange},
        {103, &GuildCC::doReqShopInfo},           {105, &GuildCC::doReqDuanzaoResult},
    };
    // The member pointer is copied into each callback because the table is a local that is gone
    // after this method returns. The callbacks also hold this, so the controller must live as long
    // as they stay registered.
    for (const auto& [sub, handler] : handlers) {
        PacketDispatcher::register_protocol_callback(kSys, sub,
                                                     [this, h = handler](const ProtocolArgs& a) { (this->*h)(a.pack()); });
    }
}

// ---- requests ----

void GuildCC::reqMyGuildInfo() { send(1); }
void GuildCC::reqGuildMemberList() { send(2); }
void GuildCC::reqGuildList(int needPage, int rowNum) { send(3, {needPage, rowNum}); }
void GuildCC::reqCreateGuild(int icon, int guildLevel, int buyType, const std::string& guildName,
                             const std::string& notice, int zhenyingType) {
    send(4, {icon, guildLevel, buyType, guildName, notice, zhenyingType});
}
// Nothing local is cleared here; the sect data goes in doReqExitGuildResult, once the server
// confirms.
void GuildCC::reqExitGuild() { send(6); }
void GuildCC::reqInvitePlayer(std::int64_t playerId, const std::string& playerName) {
    send(7, {playerId, playerName});
}
// The id and inviter name come back unchanged from the invitation; doReqNotifyInviteInfo passes 0
// or 1 as the answer.
void GuildCC::reqAnswerInvite(int answer, std::int32_t guildId, const std::string& inviteName) {
    send(8, {answer, guildId, inviteName});
}
void GuildCC::reqApplyInGuild(std::int64_t guildId) { send(9, {guildId}); }
void GuildCC::reqCheckApply(int result, std::int32_t applyId) { send(10, {result, applyId}); }
void GuildCC::reqApplyList() { send(11); }
void GuildCC::reqOperateJob(std::int32_t actorid, int posId) { send(12, {actorid, posId}); }
void GuildCC::reqDeleteMember(std::int32_t actorid) { send(13, {actorid}); }
void GuildCC::reqEditNotice(int noticeType, const std::string& content) { send(14, {noticeType, content}); }
void GuildCC::reqSendMail(const std::string& content) { send(15, {content}); }
void GuildCC::reqBuildingUpgrade(int buildingType) { send(16, {buildingType}); }
void GuildCC::reqDonate(int donateNum) { send(17, {donateNum}); }
void GuildCC::reqEmptyList() { send(18); }
// Sends the number of entries followed by one nested list of (job, memberId, title) per entry. Two
// entries give 2 and a list of two triples; an empty array still sends 0 and an empty list.
void GuildCC::reqEditJobName(const std::vector<JobTitle>& array) {
    Value::List entries;
    for (const auto& e : array) entries.push_back(Value::list({e.job, e.memberId, e.title}));
    send(20, {static_cast<std::int32_t>(array.size()), Value(std::move(entries))});
}
void GuildCC::reqChangeJobToOther(std::int32_t id, int operateType) { send(21, {id, operateType}); }
void GuildCC::reqEditName(const std::string& guildName) {
    // The reply to a rename carries only a result code, so the wanted name has to be remembered
    // here. There is room for one name: a later request replaces it.
    pendingName_ = guildName;
    send(31, {guildName});
}
void GuildCC::reqHadSwitchGuildCampTimes() { send(32); }
void GuildCC::reqSwitchGuildCamp(int guildCamp) { send(33, {guildCamp}); }
void GuildCC::reqStoreChangeInfo() { send(100); }
void GuildCC::reqMyBuildingInfo() { send(101); }
void GuildCC::reqExchangeCase() { send(102); }
void GuildCC::reqShopInfo() { send(103); }
void GuildCC::reqShopBuyItem(std::int32_t index, std::int32_t buyCount) { send(104, {index, buyCount}); }
void GuildCC::reqDuanZaoItem(std::int32_t itemId) { send(105, {itemId}); }
void GuildCC::reqEnterGuild() { send(111); }
void GuildCC::reqExitGuildScene() { send(112); }

// Sends nothing: the line is rebuilt from what the avatar already holds, and setGuildLine picks up
// the new camp by reading it from the avatar. Without a hero there is nothing to rebuild.
void GuildCC::getGuildCampChange() {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    // Copies are taken because setGuildLine writes the title and name of this same avatar while it
    // still uses its arguments.
    const std::string sect = hero->getGuildName();
    const std::string title = hero->getGuildTitle();
    setGuildLine(*hero, sect, title);
}

// ---- replies ----

void GuildCC::doReqMyGuildInfo(native::NetPacket& p) {
    const std::int32_t state = p.readInt();
    // The state goes into the model at once and also into the info passed to the window. 0 stands
    // for no sect, the value doReqExitGuildResult sets too.
    model().setState(state);
    GuildViews::GuildInfo info;
    info.state = state;
    info.guildName = p.readString();
    info.leaderName = p.readString();
    info.level = p.readChar();
    info.weiwang = p.readInt();
    info.money = p.readInt();
    info.realNum = p.readShort();
    info.maxNum = p.readShort();
    info.notice = p.readString();
    p.readInt();  // activeness, not shown
    const int zhenbao = p.readChar();
    const int weapon = p.readChar();
    const std::int32_t shanRangId = p.readInt();
    const std::int32_t shanRangLeft = p.readInt();
    info.guildCamp = p.readChar();

    // All model writes come before the windows are refreshed, so a window that looks into the
    // model finds values from this same packet.
    model().setGuildName(info.guildName);
    model().setBuildingLevels(info.level, zhenbao, weapon);
    model().setShanRangInfo(shanRangId, shanRangLeft);
    model().setGuildMoney(info.money);
    model().setGuildLeaderName(info.leaderName);
    if (auto* win = viewOf(winnames::guildWin)) win->updateGuildInfoData(info);
    // The sect window above is updated for state 0 as well, but without a sect the building window
    // and the menu are left alone.
    if (state == 0) return;
    if (auto* building = viewOf(winnames::guildBuildingWin)) building->updateGuildMoney();
    MenuItemModel::instance().solveGuild();
}

void GuildCC::doReqGuildMemberList(native::NetPacket& p) {
    // The online and offline members arrive as one run of equal records, so only the sum of the
    // counts matters for reading. A negative count is taken as 0: -1 and 30 give 30 records. The
    // sum is made in 64 bits because two large counts, such as 2000000000 each, would overflow 32
    // bits.
    const std::int32_t online = p.readInt();
    const std::int32_t offline = p.readInt();
    // Both counts together are bounded by the bytes left.
    const std::size_t total = p.checkCount(static_cast<std::uint64_t>(std::max(0, online)) +
                                               static_cast<std::uint64_t>(std::max(0, offline)),
                                           MemberStruct::kMinBytes);
    std::vector<MemberStruct> members;
    members.reserve(total);
    for (std::size_t i = 0; i < total; ++i) members.push_back(MemberStruct::read(p));
    // Must precede the job lookup below, which is judged on the member list in the model;
    // otherwise the follow-up requests would go by the player's previous job.
    model().setMemberListData(std::move(members));
    if (auto* win = viewOf(winnames::guildWin)) {
        win->updateList();
        win->updateMemberList();
    }
    // The zeros fill the places of the result and operation that doReqExchangeJob passes; no job
    // change is being reported here.
    if (auto* nick = viewOf(winnames::guildNickNameEditWin)) nick->updateManagerList(0, 0);
    const int job = model().getMyJobPos();
    // The two tests are independent, so one member list can lead to both requests, to one or to
    // neither.
    if (GuildModel::checkIsZhanglao(job)) reqApplyList();
    if (GuildModel::checkIsFuZongzhu(job)) reqMyBuildingInfo();
}

void GuildCC::doReqGuildList(native::NetPacket& p) {
    const int page = p.readShort();
    const int pageCount = p.readShort();
    const std::size_t n = p.readCount<std::int16_t>(GuildListStruct::kMinBytes);
    std::vector<GuildListStruct> rows;
    rows.reserve(n);
    for (std::size_t i = 0; i < n; ++i) rows.push_back(GuildListStruct::read(p));
    // Highest level first, but only within the page just received; pages are not merged. std::sort
    // is not stable, so sects of equal level may end up in any order among themselves.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.level > b.level; });
    model().setGuildData(rows);
    // The window gets the model's list rather than the local one, so what it shows is what the
    // model keeps.
    if (auto* win = viewOf(winnames::guildListWin)) win->updateGuildPage(model().getGuildData(), page, pageCount);
}

void GuildCC::doReqCreateGuildResult(native::NetPacket& p) {
    p.readInt();  // the new sect's id; the sect information follows
    auto& ui = UIManager::instance();
    ui.hide_window(winnames::guildListWin);
    ui.hide_window(winnames::guildCreateWin);
    // The list and creation windows are closed first in either case; a sect window that already
    // stands is not opened a second time.
    if (isOpen(winnames::guildWin)) return;
    // A list opened from the system menu brings the menu back as it closes;
    // the new sect's window then takes the list's place above the HUD, as
    // an accepted application's does, rather than standing on the menu.
    if (isOpen(winnames::menuItemWin)) {
        MenuItemWin::registerWin(winnames::guildWin);
    } else {
        ui.showWindow(winnames::guildWin);
    }
}

// Both codes are only passed on to the nickname window. No job is changed in the model here; new
// jobs arrive with a member list.
void GuildCC::doReqExchangeJob(native::NetPacket& p) {
    const int result = p.readChar();
    const int operate = p.readChar();
    if (auto* nick = viewOf(winnames::guildNickNameEditWin)) nick->updateManagerList(result, operate);
}

void GuildCC::doReqDonateLeftTime(native::NetPacket& p) {
    model().setDonateLeftTime(p.readByte());
}

void GuildCC::doReqNotifyInviteInfo(native::NetPacket& p) {
    const std::int32_t guildId = p.readInt();
    p.readString();  // the inviting sect's name
    const std::string inviter = p.readString();
    // Builds a button callback for one answer. The id and name are captured by value, since the
    // packet and these locals are gone by the time the player presses. Either button sends its
    // answer and then closes the prompt.
    auto answer = [guildId, inviter](int yes) {
        return [guildId, inviter, yes] {
            GuildCC::instance().reqAnswerInvite(yes, guildId, inviter);
            UIManager::instance().hide_window(winnames::skillResetTips);
        };
    };
    // The callback with 0 goes first and the one with 1 second; swapping them would send the
    // opposite of what the player chose.
    SkillModel::showTipsWin("是否同意" + inviter + "的入宗邀请？", std::string("入宗邀请"), answer(0), answer(1));
}

// Here the role id comes before the result, while doReqCheckResult reads the result first; both
// are plain ints, so a mix-up would not be noticed by the reader. The outcome goes to the open
// list window and is not stored.
void GuildCC::doReqApplyAnswer(native::NetPacket& p) {
    p.readInt();  // the applicant's role id
    const std::int32_t result = p.readInt();
    if (auto* win = viewOf(winnames::guildListWin)) win->updateListState(result);
}

void GuildCC::doReqCheckResult(native::NetPacket& p) {
    const std::int32_t result = p.readInt();
    p.readInt();  // the applicant's role id
    // Without a hero, or with a result other than 1, no window is opened or closed.
    if (!EntityManager::instance().get_player_avatar()) return;
    if (result != 1) return;
    UIManager::instance().hide_window(winnames::guildListWin);
    MenuItemWin::registerWin(winnames::guildWin);
}

// The model is filled first, then the menu and the windows are refreshed, and autoAnswerApply runs
// last, on the list just stored.
void GuildCC::doReqApplyList(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::int32_t>(ApplyListStruct::kMinBytes);
    std::vector<ApplyListStruct> list;
    list.reserve(n);
    for (std::size_t i = 0; i < n; ++i) list.push_back(ApplyListStruct::read(p));
    model().setApplyListData(std::move(list));
    MenuItemModel::instance().solveGuild();
    if (auto* apply = viewOf(winnames::guildApplyWin)) apply->updateApplyList();
    // The count n is used because the local list has been moved into the model and no longer tells
    // how many there were.
    if (auto* win = viewOf(winnames::guildWin)) win->setApplyBtnState(n != 0);
    model().autoAnswerApply();
}

void GuildCC::doReqSendMail(native::NetPacket& p) {
    const int result = p.readChar();
    p.readString();  // the server's tip, not shown
    // 0 means success here and in doReqExitGuildResult, while doReqEditGuildName takes 1 as
    // success. On failure the edit window stays open, so the text is not lost.
    if (result != 0) return;
    CenterNotice::addNotice("发送仙宗邮件成功");
    UIManager::instance().hide_window(winnames::noticeEditWin);
}

void GuildCC::doReqBuildingUpgradeResult(native::NetPacket& p) {
    const std::int32_t building = p.readInt();
    const int level = p.readChar();
    // The window gets the building number as sent, whereas the model counts one higher: building 0
    // on the wire is building 1 in setBuildingLevel. Keep the two numberings apart when changing
    // either branch.
    if (auto* win = viewOf(winnames::guildBuildingWin)) {
        win->updateLevel(building, level);
    } else {
        // Kept in the model also while the building window is closed.
        model().setBuildingLevel(building + 1, level);
    }
}

void GuildCC::doReqUpdateInfo(native::NetPacket& p) {
    const int kind = p.readChar();
    // The notice carries no data, only a kind that tells what to fetch again. Kinds 1 and 2 are
    // treated alike, and an unknown kind is ignored.
    switch (kind) {
        case 1:
        case 2:
            reqMyGuildInfo();
            reqGuildMemberList();
            break;
        case 3: reqStoreChangeInfo(); break;
        case 4: {
            // Judged on the member list held now, before the replies arrive.
            const bool officer = GuildModel::checkIsZhanglao(model().getMyJobPos());
            // If the player's job has just changed, the member list reply tests the new job and
            // asks for the applications by itself; the check made above covers the job held until
            // then.
            reqMyGuildInfo();
            reqGuildMemberList();
            if (officer) reqApplyList();
            if (isOpen(winnames::guildApplyWin)) reqApplyList();
            break;
        }
        default: break;
    }
}

void GuildCC::doReqEmptyList(native::NetPacket& p) {
    p.readChar();  // 1 cleared, 2 not; nothing follows either way
}

void GuildCC::doReqGuildTitle(native::NetPacket& p) {
    const std::int64_t handle = p.readInt64();
    const std::string sect = p.readString();
    const std::string title = p.readString();
    // The handle may name an entity that is no longer present or is not an Avatar; the cast then
    // gives null and the title is dropped.
    auto player = std::dynamic_pointer_cast<Avatar>(EntityManager::instance().get_entity(handle));
    if (!player) return;
    setGuildLine(*player, sect, title);
}

void GuildCC::doReqAttriValueReuslt(native::NetPacket& p) {
    // The same model value is also set by doReqMyBuildingInfo, so either reply brings the
    // contribution up to date.
    model().setAttriValue(p.readInt());
    if (auto* shop = viewOf(winnames::guildZhenbaoWin)) shop->updateMoney();
}

void GuildCC::doReqEditGuildName(native::NetPacket& p) {
    const int result = p.readChar();
    // Takes the remembered name and clears it in one step, for a refusal as well as for a yes, so
    // a refused name cannot be applied by a later answer.
    auto pending = std::exchange(pendingName_, std::nullopt);
    if (result == 1) {
        // With no remembered name the model keeps the one it has, and the success notice is still
        // shown.
        if (pending) model().setGuildName(*pending);
        CenterNotice::addNotice("更改仙宗名称成功");
        UIManager::instance().hide_window(winnames::noticeEditWin);
    }
    // Runs after a refusal too, which puts the name held by the model back on screen; no name at
    // all is shown as empty text.
    if (auto* win = viewOf(winnames::guildWin)) win->updateGuildName(model().getGuildName().value_or(""));
}

void GuildCC::doReqSwitchGuildCampTimes(native::NetPacket& p) {
    // Giving the optional a value marks the count as told by the server, even when it is 0. The
    // sect information is fetched again only while the camp window is open.
    hadSwitchTimes = p.readInt();
    if (isOpen(winnames::guildSwitchCampWin)) reqMyGuildInfo();
}

void GuildCC::doReqTickNumLeft(native::NetPacket& p) {
    model().setTickNumLeft(p.readChar());
}

void GuildCC::doReqExitGuildResult(native::NetPacket& p) {
    const int result = p.readChar();
    // Any value but 0 is a failure and leaves the sect data and the window as they are.
    if (result != 0) {
        CenterNotice::addNotice("脱离仙宗失败");
        return;
    }
    model().setState(0);
    model().setGuildName(std::nullopt);
    model().setMemberListData({});
    // The window is hidden before fini resets the model it is drawn from, and the menu notice goes
    // off last.
    UIManager::instance().hide_window(winnames::guildWin);
    model().fini();
    MenuItemWin::setSysNoticeState(winnames::guildWin, false);
}

void GuildCC::doReqMyBuildingInfo(native::NetPacket& p) {
    const std::int32_t contribution = p.readInt();
    const std::int32_t leftTime = p.readInt();
    const int boxes = p.readChar();
    model().setAttriValue(contribution);
    model().setBoxLeftNum(boxes);
    // The contribution and the boxes left are kept even without a sect, but the building window,
    // the exchange timer and the menu are skipped.
    if (model().getState() == 0) return;
    if (auto* building = viewOf(winnames::guildBuildingWin)) building->updateBuildingInfo(contribution, leftTime, boxes);
    model().startExchangeTimer(contribution, leftTime, boxes);
    MenuItemModel::instance().solveGuild();
}

void GuildCC::doReqStoreInfoChange(native::NetPacket& p) {
    const std::int32_t num = p.readInt();
    const std::int32_t itemId = p.readInt();
    // A reference into the model, so the new number is written straight into the stored item. An
    // id that is not in the list changes nothing there, yet the windows below are still told.
    auto& list = model().getStoreList();
    auto it = std::find_if(list.begin(), list.end(), [itemId](const ShopItemStruct& s) { return s.id == itemId; });
    if (it != list.end()) it->num = num;
    if (auto* shop = viewOf(winnames::guildZhenbaoWin)) shop->updateStoreItem(num, itemId);
    XianZongModel::instance().updateTreasureWin();
}

void GuildCC::doReqShopInfo(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::int32_t>(ShopItemStruct::kMinBytes);
    std::vector<ShopItemStruct> list;
    list.reserve(n);
    for (std::size_t i = 0; i < n; ++i) list.push_back(ShopItemStruct::read(p));
    model().setStoreList(std::move(list));
    // Reads the list back from the model because the local one was moved from. A reply replaces
    // the whole stock, it does not add to it.
    if (auto* shop = viewOf(winnames::guildZhenbaoWin)) shop->updateShopList(model().getStoreList());
}

void GuildCC::doReqDuanzaoResult(native::NetPacket& p) {
    const std::int32_t itemId = p.readInt();
    // The forged item is only displayed; with the weapon window closed the reply leaves no trace.
    if (auto* weapon = viewOf(winnames::guildWeaponWin)) weapon->updateItemIcon(itemId);
}

// ---- records ----

GuildListStruct GuildListStruct::read(native::NetPacket& p) {
    // The order of these reads is the record's wire format and each takes its own statement to fix
    // that order. When a field is added or removed, kMinBytes must follow: it bounds how many
    // records the remaining bytes can hold, and too large a value would turn down valid lists.
    GuildListStruct r;
    r.guildName = p.readString();
    r.guildId = p.readInt();
    r.level = p.readChar();
    r.realNum = p.readShort();
    r.maxNum = p.readShort();
    r.leaderName = p.readString();
    r.notice = p.readString();
    r.hasApplyFlag = p.readChar();
    r.vip = p.readByte();
    r.title = p.readInt();
    r.guildCamp = p.readChar();
    return r;
}

ApplyListStruct ApplyListStruct::read(native::NetPacket& p) {
    ApplyListStruct r;
    r.id = p.readInt();
    r.sex = p.readChar();
    r.level = p.readInt();
    r.job = p.readByte();
    r.fightValue = p.readInt();
    r.name = p.readString();
    r.title = p.readInt();
    r.vip = p.readByte();
    return r;
}

// One layout serves online and offline members alike. Two strings stand among the fixed fields, so
// a record has no fixed length and cannot be skipped without reading it.
MemberStruct MemberStruct::read(native::NetPacket& p) {
    MemberStruct r;
    r.memberName = p.readString();
    r.memberId = p.readInt();
    r.atrributeValue = p.readInt();
    r.activeValue = p.readInt();
    r.offlineTime = p.readInt();
    r.jobNameSuffix = p.readString();
    r.job = p.readChar();
    r.vip = p.readByte();
    r.title = p.readInt();
    r.memberLv = p.readWord();
    r.assistFlag = p.readChar();
    return r;
}

ShopItemStruct ShopItemStruct::read(native::NetPacket& p) {
    ShopItemStruct r;
    // The number comes before the id, as in doReqStoreInfoChange; both are ints, so a swap would
    // compile and mix up stock and item.
    r.num = p.readInt();
    r.id = p.readInt();
    return r;
}
