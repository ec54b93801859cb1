/*
 * Holds the player's relations, friend requests, unread friend lines and gift data, and carries
 * the protocol traffic about them. Requests go out under kSys; replies arrive through the handlers
 * set up in initFriendProtocol(), change the stored data first and then refresh open windows,
 * which are looked up by name and called through FriendViews. State is split in two: fini() clears
 * stay_ but leaves kept_, and reset() clears both. checkRed() derives the notice badge from both
 * parts, so code that changes one of its inputs calls it afterwards.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/friends/model/FriendModel.h"

#include <utility>

#include "common/ui/UIManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/view/ChatWin.h"
#include "common/utils/WallClock.h"
#include "gamecore/systems/main/model/MainModel.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/main/view/MenuItemWin.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "native/json/JsonFull.h"
#include "native/net/NetPacket.h"

namespace {

// The least bytes of a relation record on the wire: the fixed fields and two
// empty strings.
constexpr std::size_t kRecordBytes = 4 + 4 + 4 + 4 + 2 + 1 + 1 + 2 + 1 + 1 + 1 + 1 + 4 + 2 + 2;

std::shared_ptr<FriendViews> friendViewOf(const char* window) {
    return std::dynamic_pointer_cast<FriendViews>(UIManager::instance().find_window(window));
}

}  // namespace

// ---- registration and reset ----

void FriendModel::initFriendProtocol() {
    // The handlers capture this, so the model has to outlive their registration.
    auto on = [](int sub, ProtocolHandler h) { PacketDispatcher::register_protocol_callback(kSys, sub, std::move(h)); };
    on(1, [this](const ProtocolArgs& a) { repFriendData(a.pack()); });
    on(3, [this](const ProtocolArgs& a) { repFriendly(a.pack()); });
    on(5, [this](const ProtocolArgs& a) { repApply(a); });
    on(7, [this](const ProtocolArgs& a) { repAdded(a.pack()); });
    on(8, [this](const ProtocolArgs& a) { deleteFriendList(a.asInt64(0), a.asInt(1)); });
    on(9, [this](const ProtocolArgs& a) { repOnline(a.pack()); });
    // Messages 17, 18 and 22 are registered but change nothing here.
    on(17, [](const ProtocolArgs&) {});
    on(18, [](const ProtocolArgs&) {});
    on(19, [this](const ProtocolArgs& a) { repWantBoard(a.pack()); });
    on(20, [this](const ProtocolArgs& a) { repKilled(a.asString(0), a.asInt64(1)); });
    on(21, [this](const ProtocolArgs& a) { repWantChanged(a.asInt64(0), a.asInt64(1), a.asInt(2), a.asInt64(3)); });
    on(22, [](const ProtocolArgs&) {});
    on(23, [this](const ProtocolArgs& a) { repWantAdded(a.pack()); });
    on(24, [this](const ProtocolArgs& a) {
        // The decoder hands on the packet first, then the three values.
        repWantRefreshed(a.asInt64(0), a.asInt64(1), a.asInt64(2));
    });
    on(26, [this](const ProtocolArgs& a) { repFightResult(a.asInt(0), static_cast<std::uint32_t>(a.asInt64(1))); });
    on(28, [this](const ProtocolArgs& a) { repGiveData(a.pack()); });
    on(29, [this](const ProtocolArgs& a) { repFuchou(a.asInt(0), a.asInt64(1)); });
    on(30, [this](const ProtocolArgs& a) { setZhuapuCishu(a.asInt(0)); });
}

void FriendModel::fini() {
    downCountTimer_.stop();
    // The effect sits in the UI root, so dropping the pointer alone would leave it on screen. The
    // timer that would later clear the pointer is cancelled as well.
    if (flowerEffect_) flowerEffect_->removeFromParent();
    flowerEffect_.reset();
    flowerCb_.cancel();
    ResultWin::cancel();
    stay_ = Stay{};
}

void FriendModel::reset() {
    fini();
    kept_ = Kept{};
}

std::int64_t FriendModel::now() const {
    return static_cast<std::int64_t>(WallClock::now());
}

double FriendModel::steadyNow() const {
    return WallClock::now();
}

bool FriendModel::heroPresent() const {
    return EntityManager::instance().get_player_avatar() != nullptr;
}

std::int64_t FriendModel::heroId() const {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero ? hero->getID() : 0;
}

void FriendModel::refresh(const char* window, void (FriendViews::*op)()) {
    // A window that is not found, or that is no FriendViews, is passed over silently, so reply
    // handlers need not check whether it is open.
    if (auto v = friendViewOf(window)) ((*v).*op)();
}

// ---- queries ----

bool FriendModel::isMyFriend(std::int64_t roleId) const {
    return stay_.friendList && stay_.friendList->count(roleId) != 0;
}

bool FriendModel::isMyBlackFriend(std::int64_t roleId) const {
    return stay_.blackList && stay_.blackList->count(roleId) != 0;
}

// Empty both when no gift data has come yet and when the role is not in it; callers cannot tell
// the two apart.
std::optional<int> FriendModel::getGiveDataById(std::int64_t roleId) const {
    if (!kept_.giveData) return std::nullopt;
    auto it = kept_.giveData->find(roleId);
    if (it == kept_.giveData->end()) return std::nullopt;
    return it->second;
}

// 0 stands for a role that is no friend as well as for a friendliness of 0.
std::uint32_t FriendModel::getMyFriendly(std::int64_t roleId) const {
    if (!stay_.friendList) return 0;
    auto it = stay_.friendList->find(roleId);
    return it == stay_.friendList->end() ? 0 : it->second.friendly;
}

// Only friends with a friendliness of at least 2 get a row. With thresholds 100 and 500, 50 gives
// the first row and 101 the second; 501 gives null here, whereas FriendConfig::levelOf() still
// answers with the last level.
const FriendConfig::FriendLevel* FriendModel::getFriendBuff(std::int64_t roleId) const {
    if (!isMyFriend(roleId)) return nullptr;
    const std::uint32_t friendliness = getMyFriendly(roleId);
    if (friendliness < 2) return nullptr;
    for (const auto& row : FriendConfig::friendLevels()) {
        if (static_cast<std::int64_t>(friendliness) <= row.needHaoyoudu) return &row;
    }
    return nullptr;
}

std::string FriendModel::assemblyFriendsInfo() const {
    // No friends give an empty string, not an empty JSON array.
    if (!stay_.friendList || stay_.friendList->empty()) return {};
    native::Json list = native::Json::array();
    for (const auto& [id, r] : *stay_.friendList) {
        int nexusId = 6;
        const char* nexusName = "其他";
        // Maps the record type to another numbering: type 1 becomes nexusid 6, 2 becomes 5, 3
        // becomes 7 and 4 becomes 8. A friend with id 42 and friendliness 10 is written with
        // roleid 42, intmacy 10 and nexusid 6. The keys go out exactly as spelled below.
        switch (r.type) {
            case 1: nexusId = 6; nexusName = "好友"; break;
            case 2: nexusId = 5; nexusName = "仇人"; break;
            case 3: nexusId = 7; nexusName = "黑名单"; break;
            case 4: nexusId = 8; nexusName = "最近联系人"; break;
            default: break;
        }
        list.push_back({{"roleid", id}, {"intmacy", r.friendly}, {"nexusid", nexusId}, {"nexusnam", nexusName}});
    }
    return native::dumpJson(list);
}

// ---- setters ----

bool FriendModel::insertInto(std::optional<RecordMap>& map, const FriendRecord& r) {
    if (!map) map.emplace();
    // emplace keeps an existing entry: a second record with the same id is not taken over, and the
    // result is then false.
    return map->emplace(r.id, r).second;
}

// Keyed by the inviter, so a repeated request from the same role keeps the first one and returns
// false.
bool FriendModel::insertApplyList(const FriendApply& a) {
    if (!stay_.applyList) stay_.applyList.emplace();
    return stay_.applyList->emplace(a.invitationId, a).second;
}

// Types follow the relation records: 1 friend, 2 enemy, 3 blacklist; other values do nothing. Each
// case refreshes the view that shows its list, and an id that is not listed is harmless.
void FriendModel::deleteFriendList(std::int64_t roleId, int type) {
    switch (type) {
        case 1:
            if (stay_.friendList) stay_.friendList->erase(roleId);
            refresh(kWindowName, &FriendViews::updateView);
            break;
        case 2:
            if (stay_.enemyList) stay_.enemyList->erase(roleId);
            refresh(winnames::enemywin, &FriendViews::updateEnemyView);
            break;
        case 3:
            if (stay_.blackList) stay_.blackList->erase(roleId);
            if (auto chat = std::dynamic_pointer_cast<ChatWin>(UIManager::instance().find_window(winnames::chatWin))) {
                // The chat window is redrawn only while its blacklist tab is the current one.
                if (chat->getChannelIndex() == kBlacklistTab) chat->updateblackListChannel();
            }
            break;
        default:
            break;
    }
}

// Kinds count from 0 here, unlike the record types: 0 is the friend list and 1 the enemy list.
// Other kinds, a list not yet received and an unknown role change nothing.
void FriendModel::updateFriendly(std::int64_t roleId, int kind, std::uint32_t value) {
    auto& map = kind == 0 ? stay_.friendList : stay_.enemyList;
    if (kind != 0 && kind != 1) return;
    if (!map) return;
    auto it = map->find(roleId);
    if (it != map->end()) it->second.friendly = value;
}

void FriendModel::updateFriendOnline(std::int64_t roleId, int online) {
    if (!stay_.friendList) return;
    auto it = stay_.friendList->find(roleId);
    if (it != stay_.friendList->end()) it->second.online = online;
}

void FriendModel::checkRed() {
    // Cleared before the hero check, so without a hero haveApply is false and the badges are left
    // as they were.
    kept_.haveApply = false;
    if (!heroPresent()) return;
    kept_.haveApply = stay_.applyList && !stay_.applyList->empty();
    const bool on = kept_.needFuchou.value_or(0) == 1 || kept_.needZhuapu.value_or(0) == 1 || kept_.haveApply ||
                    hasUnreadFriendLines();
    MenuItemWin::setSysNoticeState(MenuSysNames::friendWin, on);
    refresh(kWindowName, &FriendViews::updateRed);
    refresh(winnames::enemywin, &FriendViews::updateRed);
}

// ---- friend lines ----

void FriendModel::setOnlineNotShowingChat(const std::string& friendName, std::string text) {
    // Lines are grouped by the friend's name, not by id, so reading and marking them must use the
    // same name.
    auto& lines = stay_.unreadLines[friendName];
    lines.push_back(std::move(text));
    // Keeps the newest kKeptLines lines; one line over the limit drops the oldest.
    if (lines.size() > kKeptLines) lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(kKeptLines));
    refresh(kWindowName, &FriendViews::updateView);
    checkRed();
}

// Null means no unread lines. The pointer leads into the stored entry, which markFriendLinesRead()
// erases, so do not hold it across that call.
const std::vector<std::string>* FriendModel::getWinNotOpenOnlineChat(const std::string& friendName) const {
    const auto it = stay_.unreadLines.find(friendName);
    return it == stay_.unreadLines.end() ? nullptr : &it->second;
}

void FriendModel::markFriendLinesRead(const std::string& friendName) {
    // With nothing to erase, the redraw and the badge check are skipped.
    if (stay_.unreadLines.erase(friendName) == 0) return;
    refresh(kWindowName, &FriendViews::updateView);
    checkRed();
}

// ---- requests ----

void FriendModel::requestFriendData() {
    // Tells repFriendData() that the player asked for the list. The window opens at once, before
    // the data is there, and is filled when the reply comes.
    kept_.isMyrequest = true;
    PacketDispatcher::send_protocol(kSys, 1);
    UIManager::instance().showWindow(kWindowName);
}

void FriendModel::requestAddFriend(std::int64_t roleId, const std::string& name) {
    PacketDispatcher::send_protocol(kSys, 4, {roleId, name});
}

void FriendModel::responseAddFriend(std::int64_t requesterId, int isOk, int type) {
    PacketDispatcher::send_protocol(kSys, 5, {requesterId, isOk, type});
}

void FriendModel::requestAddBlackList(std::int64_t roleId, const std::string& name) {
    PacketDispatcher::send_protocol(kSys, 6, {roleId, name});
}

void FriendModel::requestDelete(std::int64_t roleId, int type) {
    PacketDispatcher::send_protocol(kSys, 8, {roleId, type});
}

void FriendModel::requestGiving(std::int64_t friendId, int count, std::int64_t series, int number) {
    // The item goes as a nested map, with the key spelled "serise" as below.
    ValueMap item;
    item["serise"] = Value(series);
    item["number"] = Value(number);
    PacketDispatcher::send_protocol(kSys, 15, {friendId, count, Value(std::move(item))});
}

void FriendModel::requestGiveData() {
    PacketDispatcher::send_protocol(kSys, 28);
}

void FriendModel::requestSendFlower(std::int64_t friendId, int type, int itemId) {
    PacketDispatcher::send_protocol(kSys, 31, {friendId, type, itemId});
}

// ---- replies ----

FriendRecord FriendModel::readRecord(native::NetPacket& p) {
    // The reads follow the wire order and must stay in it. Their widths add up to kRecordBytes: 30
    // bytes of fixed fields and 2 for each empty string make 34. A changed field needs a change in
    // both places.
    FriendRecord r;
    r.id = p.readInt();
    r.vip = p.readInt();
    r.friendly = p.readUInt();
    r.guildid = p.readInt();
    r.titlelv = p.readWord();
    r.iconId = p.readByte();
    r.type = p.readByte();
    r.level = p.readShort();
    r.professional = p.readByte();
    r.sex = p.readByte();
    r.online = p.readByte();
    r.retain = p.readByte();
    r.fight = p.readInt();
    r.name = p.readString();
    r.guildname = p.readString();
    return r;
}

void FriendModel::repFriendData(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::int32_t>(kRecordBytes);
    RecordMap friends, enemies, black;
    for (std::size_t i = 0; i < n; ++i) {
        FriendRecord r = readRecord(p);
        // Records that are neither type 1 nor type 2 end up in the blacklist map.
        auto& into = r.type == 1 ? friends : r.type == 2 ? enemies : black;
        into.emplace(r.id, std::move(r));
    }
    // The maps are replaced as a whole once the packet has been read, so relations missing from
    // the reply disappear. After this the lists exist even if they are empty.
    stay_.blackList = std::move(black);
    stay_.enemyList = std::move(enemies);
    stay_.friendList = std::move(friends);
    // The enemy window may have opened before the relations came (the friend
    // window shows at once and asks for them): it lists them now.
    refresh(winnames::enemywin, &FriendViews::updateEnemyView);
    requestGiveData();
    // An answer to the player's own request fills the friend window, reopening it if it was closed
    // meanwhile. Data that comes unasked only updates the buff icon. The flag is cleared first, so
    // one request counts for one reply.
    if (kept_.isMyrequest) {
        kept_.isMyrequest = false;
        auto win = UIManager::instance().find_window(kWindowName);
        if (!win) UIManager::instance().showWindow(kWindowName);
        refresh(kWindowName, &FriendViews::initData);
        setShowTime();
        requestOpenWantedWin();
    } else {
        MainModel::instance().updateBuffIcon();
    }
}

void FriendModel::repFriendly(native::NetPacket& p) {
    const std::int64_t roleId = p.readInt();
    const int kind = p.readInt();
    const std::uint32_t value = p.readUInt();
    // Stored before the refreshes, because the views are told only that something changed. The
    // flower window is the exception and gets the role and value directly.
    updateFriendly(roleId, kind, value);
    refresh(winnames::friend_giving, &FriendViews::updateFriendListView);
    refresh(kWindowName, &FriendViews::updateView);
    refresh(winnames::enemywin, &FriendViews::updateEnemyView);
    // A change on the enemy side also raises the needFuchou flag, and checkRed() must run after it
    // is set.
    if (kind == 1) {
        kept_.needFuchou = 1;
        checkRed();
    }
    if (auto v = friendViewOf(winnames::sendFlower)) v->updateFlowerView(roleId, value);
}

void FriendModel::repApply(const ProtocolArgs& a) {
    FriendApply r;
    r.invitationId = a.asInt64(0);
    r.type = a.asInt(1);
    r.level = a.asInt(2);
    r.headlevel = a.asInt(3);
    r.iconId = a.asInt(4);
    r.invitationName = a.asString(5);
    r.guid = a.asString(6);
    r.sex = a.asInt(7);
    // With automatic acceptance on, the request is answered right away and never enters the apply
    // list, so no badge appears for it.
    if (SettingModel::instance().isAutoAddFriend()) {
        responseAddFriend(r.invitationId, 1, 1);
        ChatModel::instance().showText(kAutoAcceptNotice);
        return;
    }
    insertApplyList(r);
    refresh(winnames::friend_request, &FriendViews::updateView);
    refresh(kWindowName, &FriendViews::updateApplyView);
    ChatModel::instance().showText(kRequestNotice);
    checkRed();
}

// Adds one relation by type: 1 friend, 2 enemy, anything else blacklist. A new enemy raises
// needFuchou before the closing checkRed(), which turns it into a badge.
void FriendModel::repAdded(native::NetPacket& p) {
    const FriendRecord r = readRecord(p);
    if (r.type == 1) {
        insertFriendList(r);
        refresh(kWindowName, &FriendViews::updateView);
    } else if (r.type == 2) {
        insertEnemyList(r);
        kept_.needFuchou = 1;
        refresh(winnames::enemywin, &FriendViews::updateEnemyView);
    } else {
        insertBlackList(r);
    }
    checkRed();
}

void FriendModel::repOnline(native::NetPacket& p) {
    const std::int64_t roleId = p.readInt();
    const int online = p.readInt();
    updateFriendOnline(roleId, online);
}

void FriendModel::repGiveData(native::NetPacket& p) {
    // An entry is two 4-byte integers, hence the 8. An empty reply returns at once and leaves the
    // earlier gift data in place.
    const std::size_t n = p.readCount<std::uint32_t>(8);
    if (n == 0) return;
    GiveMap map;
    for (std::size_t i = 0; i < n; ++i) {
        // The id is read in its own statement because an assignment evaluates its right side
        // first: reading both in one line would swap id and value. If an id occurs twice, the
        // later value wins.
        const std::int64_t id = p.readInt();
        map[id] = p.readInt();
    }
    kept_.giveData = std::move(map);
    refresh(winnames::friend_giving, &FriendViews::updateFriendListView);
}

// ---- gifts and flowers ----

void FriendModel::openSendFlowerWin(std::optional<std::int64_t> roleId) {
    if (!stay_.friendList || stay_.friendList->empty()) {
        ChatModel::instance().showText(kNoFriendNotice);
        return;
    }
    // Without a given role the first entry of the friend map is chosen; the check above guarantees
    // that there is one.
    const std::int64_t id = roleId.value_or(stay_.friendList->begin()->first);
    auto& ui = UIManager::instance();
    ui.showWindow(winnames::sendFlower, id);
    auto win = ui.find_window(winnames::sendFlower);
    // The id is passed again to the window itself, after showWindow() has received it, and only if
    // the window is found and is a FriendViews.
    if (auto v = std::dynamic_pointer_cast<FriendViews>(win)) v->initFriendListView(id);
}

void FriendModel::playFlowerEffect() {
    // While the pointer is set, further calls are ignored, so effects do not pile up. It stays set
    // for 6.2 seconds, longer than the 4 seconds of emission: a call after 5 seconds does nothing,
    // one after 7 starts a new effect.
    if (flowerEffect_) return;
    auto* root = UIManager::instance().get_ui_root();
    if (!root) return;
    auto effect = engine::ParticleSystem::create(std::string_view("particle/flower.plist"));
    effect->setTotalParticles(1300);
    effect->setDuration(4.0f);
    effect->setAutoRemoveOnFinish(true);
    const auto size = engine::Director::instance().getVisibleSize();
    effect->setPosition({size.width / 2, size.height / 2});
    effect->setPositionVar({size.width * 2, size.height * 2});
    root->addChild(effect, 102);
    flowerEffect_ = effect;
    // Only the model's reference is dropped here; taking the effect out of the UI root is left to
    // its auto-remove setting.
    flowerCb_.start(6.2f, [this](float) { flowerEffect_.reset(); });
}
