/*
 * Turns the packets about the boss floors and the drop log into model state, then refreshes the
 * window or HUD panel that shows it. A request sends a few numbers and returns at once; its answer
 * arrives later through the handlers registered in initshoulingjingdiProtocol(). The table is read
 * on first use through rows(), and the lookups scan it. initData() sizes the follow flags from
 * that table, and updateAllBossData() combines them with the respawn list into the red flag.
 * fini() drops the flags, so initData() has to run again before they apply.
 */
#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"

#include <algorithm>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "config/TableFile.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/model/ChatOptions.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/shoulingjingdi/view/diaoluoWin.h"
#include "gamecore/systems/shoulingjingdi/view/guishuzheRewardWin.h"
#include "gamecore/systems/shoulingjingdi/view/shoulingjingdiWin.h"
#include "native/net/NetPacket.h"

namespace {

constexpr int kSys = 20;
// Bytes of one entry, in the order its handler reads them, passed to readCount. A change to the
// reads needs the same change here: floorDataResponse reads a byte and three ints, 13 bytes.
constexpr std::size_t kFloorEntryBytes = 1 + 4 + 4 + 4;
constexpr std::size_t kFightEntryBytes = 1 + 4 + 4;
constexpr std::size_t kAllEntryBytes = 1 + 1 + 1 + 4 + 4;
// The three 2s stand for the strings tipStr, roleName and monsName, whose length varies, so 22 is
// the least an entry can take, not its exact size.
constexpr std::size_t kDropEntryBytes = 2 + 2 + 2 + 4 + 4 + 4 + 4;

// Missing numbers become 0 and missing flags false, so a sparse row still loads. fbid stays
// optional, which lets rows() tell a missing id from 0.
ForbiddenCityRow readRow(const nlohmann::json& j) {
    ForbiddenCityRow r;
    r.index = tablefile::int32(j, "index").value_or(0);
    r.sceneLayer = tablefile::int32(j, "sceneLayer").value_or(0);
    r.sceneIndex = tablefile::int32(j, "sceneIndex").value_or(0);
    r.fbid = tablefile::int32(j, "fbid");
    r.sceneid = tablefile::int32(j, "sceneid").value_or(0);
    r.monsterId = tablefile::int32(j, "monsterId").value_or(0);
    r.monsterLevel = tablefile::int32(j, "monsterLevel").value_or(0);
    // Both coordinates must be numbers before get<int> runs, since nlohmann::json throws on a
    // wrong type; otherwise the position stays {0, 0}.
    if (auto it = j.find("monsterPosition"); it != j.end() && it->is_array() && it->size() >= 2 &&
                                             (*it)[0].is_number() && (*it)[1].is_number()) {
        r.monsterPosition = {(*it)[0].get<int>(), (*it)[1].get<int>()};
    }
    r.isCross = tablefile::flag(j, "isCross").value_or(false);
    if (auto it = j.find("challengeCond"); it != j.end() && it->is_array() && !it->empty() && (*it)[0].is_object()) {
        const auto& c = (*it)[0];
        r.challengeCond.playerLevel = tablefile::int32(c, "playerLevel").value_or(0);
        r.challengeCond.vipLevel = tablefile::int32(c, "vipLevel").value_or(0);
        r.challengeCond.canCostMoney = tablefile::flag(c, "canCostMoney").value_or(false);
        r.challengeCond.costYuanBao = tablefile::int32(c, "costYuanBao").value_or(0);
        r.challengeCond.costBindYuanBao = tablefile::int32(c, "costBindYuanBao").value_or(0);
    }
    r.rewardConfId = tablefile::int32(j, "rewardConfId").value_or(0);
    if (auto it = j.find("rewardConf"); it != j.end() && it->is_array() && !it->empty() && (*it)[0].is_object()) {
        r.awards = tablefile::awards((*it)[0], "awards");
    }
    return r;
}

}  // namespace

shoulingjingdimodel::shoulingjingdimodel() { downCountTimer = std::make_unique<Timer>(); }

void shoulingjingdimodel::initshoulingjingdiProtocol() {
    auto on = [](int sys, int sub, void (shoulingjingdimodel::*read)(native::NetPacket&)) {
        PacketDispatcher::register_protocol_callback(sys, sub,
                                                     [read](const ProtocolArgs& a) { (instance().*read)(a.pack()); });
    };
    on(kSys, 67, &shoulingjingdimodel::floorDataResponse);
    on(kSys, 69, &shoulingjingdimodel::fightDataResponse);
    on(kSys, 70, &shoulingjingdimodel::ownerResponse);
    on(kSys, 71, &shoulingjingdimodel::allFloorResponse);
    // The server's count of integers: read and dropped.
    PacketDispatcher::register_protocol_callback(kSys, 72, [](const ProtocolArgs& a) {
        auto& p = a.pack();
        const std::size_t n = p.readCount<std::uint8_t>(4);
        for (std::size_t i = 0; i < n; ++i) p.readInt();
    });
    PacketDispatcher::register_protocol_callback(kSys, 73, [](const ProtocolArgs&) {});
    on(26, 127, &shoulingjingdimodel::dropResponse);
}

// ---- table ----

void shoulingjingdimodel::reloadConfig() {
    tableRead_ = false;
    rows_.clear();
}

// tableRead_ is set before the read, so a file that fails to load isn't tried again on each call;
// reloadConfig() clears it. The returned reference, and the pointers getConfigByCeng() and
// getReWardById() take from it, lead into rows_ and must not be kept across a reloadConfig().
const std::vector<ForbiddenCityRow>& shoulingjingdimodel::rows() {
    if (!tableRead_) {
        tableRead_ = true;
        rows_.clear();
        if (const auto list = tablefile::readList(kConfFile, "shoulingjingdimodel:")) {
            for (const auto& j : *list) {
                if (j.is_object()) rows_.push_back(readRow(j));
            }
            if (!rows_.empty() && !rows_.front().fbid) {
                Log::logError("shoulingjingdimodel: the first row of", kConfFile, "has no fbid");
            }
        }
    }
    return rows_;
}

std::optional<int> shoulingjingdimodel::getFubenId() {
    const auto& r = rows();
    if (r.empty()) return std::nullopt;
    return r.front().fbid;
}

// Relies on the table listing its floors in ascending order, as nothing here searches for the
// largest sceneLayer.
int shoulingjingdimodel::getMaxCeng() {
    const auto& r = rows();
    return r.empty() ? 0 : r.back().sceneLayer;
}

std::vector<const ForbiddenCityRow*> shoulingjingdimodel::getConfigByCeng(int floor) {
    std::vector<const ForbiddenCityRow*> out;
    for (const auto& r : rows()) {
        if (r.sceneLayer == floor) out.push_back(&r);
    }
    return out;
}

const std::vector<AwardRecord>* shoulingjingdimodel::getReWardById(int id) {
    for (const auto& r : rows()) {
        if (r.rewardConfId == id) return &r.awards;
    }
    return nullptr;
}

std::optional<int> shoulingjingdimodel::getMonsterLevelById(int id) {
    for (const auto& r : rows()) {
        if (r.monsterId == id) return r.monsterLevel;
    }
    return std::nullopt;
}

std::optional<std::pair<int, int>> shoulingjingdimodel::getBossPositionById(int id) {
    for (const auto& r : rows()) {
        if (r.monsterId == id) return r.monsterPosition;
    }
    return std::nullopt;
}

// ---- follow flags ----

std::string shoulingjingdimodel::storeKey() {
    // Without a hero the id falls back to 0 and the key is "CB_Sljd0", so the avatar must exist
    // before a load or save can reach the hero's own flags.
    auto hero = EntityManager::instance().get_player_avatar();
    return std::string(kStoreKey) + std::to_string(hero ? hero->getID() : 0);
}

// The sizing must come before the load, which pads a short stored list to the current size: with 5
// floors and 3 stored flags, floors 4 and 5 end up false.
void shoulingjingdimodel::initData() {
    CheckBox_Shoulingjingdi.assign(static_cast<std::size_t>(std::max(0, getMaxCeng())), false);
    loadShoulingjingdiNoticeData();
}

void shoulingjingdimodel::saveShoulingjingdiNoticeData() {
    ChatOptions::setValueVectorForKey(ChatOptions::saveSetup(CheckBox_Shoulingjingdi), storeKey());
}

void shoulingjingdimodel::loadShoulingjingdiNoticeData() {
    const auto stored = ChatOptions::getValueVectorByKey(storeKey());
    if (stored.empty()) return;
    auto flags = ChatOptions::loadSetup(stored);
    // A stored list shorter than the floors leaves the later floors unfollowed.
    if (flags.size() < CheckBox_Shoulingjingdi.size()) flags.resize(CheckBox_Shoulingjingdi.size(), false);
    CheckBox_Shoulingjingdi = std::move(flags);
}

// Floors count from 1 and the vector from 0, so floor 3 reads flag 2. A floor outside the vector
// counts as not followed, which also covers the empty vector after fini().
bool shoulingjingdimodel::isFollowed(int floor) const {
    return floor >= 1 && static_cast<std::size_t>(floor) <= CheckBox_Shoulingjingdi.size() &&
           CheckBox_Shoulingjingdi[static_cast<std::size_t>(floor - 1)];
}

// Grows the list for a floor past its end: floor 4 on an empty list gives three false flags and
// then the new one. The change stays in memory until saveShoulingjingdiNoticeData() runs.
void shoulingjingdimodel::setFollowed(int floor, bool flag) {
    if (floor < 1) return;
    if (static_cast<std::size_t>(floor) > CheckBox_Shoulingjingdi.size()) {
        CheckBox_Shoulingjingdi.resize(static_cast<std::size_t>(floor), false);
    }
    CheckBox_Shoulingjingdi[static_cast<std::size_t>(floor - 1)] = flag;
}

// ---- requests ----

void shoulingjingdimodel::requestshoulingjingdiData(int floor) { PacketDispatcher::send_protocol(kSys, 67, {floor}); }

void shoulingjingdimodel::requestEntershoulingjingdi(int floor, int bossIndex, int type) {
    PacketDispatcher::send_protocol(kSys, 68, {floor, bossIndex, type});
}

void shoulingjingdimodel::requestAllshoulingjingdi() { PacketDispatcher::send_protocol(kSys, 71); }

void shoulingjingdimodel::reqDrop() { PacketDispatcher::send_protocol(26, 127); }

// ---- replies ----

void shoulingjingdimodel::floorDataResponse(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::uint8_t>(kFloorEntryBytes);
    std::vector<FloorEntry> list;
    for (std::size_t i = 0; i < n; ++i) {
        FloorEntry e;
        e.state = p.readByte();
        e.leftRefreshTime = p.readInt();
        e.costYuanBao = p.readInt();
        e.costBindYuanBao = p.readInt();
        list.push_back(e);
    }
    windata = std::move(list);
    // windata is stored first so that updateWindowData() finds the new entries. When no window is
    // open the reply itself opens it, so requesting a floor is enough to bring it up.
    if (auto win = shoulingjingdiWin::find()) {
        win->updateWindowData();
    } else {
        UIManager::instance().showWindow(kWindowName, 1);
    }
}

void shoulingjingdimodel::allFloorResponse(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::int32_t>(kAllEntryBytes);
    std::vector<AllFloorEntry> list;
    for (std::size_t i = 0; i < n; ++i) {
        AllFloorEntry e;
        e.ceng = p.readByte();
        e.index = p.readByte();
        e.state = p.readByte();
        e.leftRefreshTime = p.readInt();
        e.monsterId = p.readInt();
        list.push_back(e);
    }
    allMonsterData = std::move(list);
    updateAllBossData();
}

void shoulingjingdimodel::updateAllBossData() {
    if (auto win = shoulingjingdiWin::find()) {
        for (const auto& e : allMonsterData) {
            // index counts from 1, so boss 1 patches windata[0]; the bounds test covers a windata
            // that is empty or shorter than the floor. The costs in the slot are left alone, since
            // this list carries none.
            if (e.ceng != win->page || e.index < 1 || static_cast<std::size_t>(e.index) > windata.size()) continue;
            auto& slot = windata[static_cast<std::size_t>(e.index - 1)];
            slot.leftRefreshTime = e.leftRefreshTime;
            slot.state = e.state;
        }
        win->updateWindowData();
    }
    std::map<int, AllFloorEntry> notice;
    bool red = false;
    if (GameSysModel::instance().isSysEnabled(SystemIDS::siShoulingjingdi)) {
        for (const auto& e : allMonsterData) {
            // A time of 0 or less means the boss is back. Later entries overwrite earlier ones of
            // the same floor, so noticeData keeps the last respawned boss in list order, one per
            // floor.
            if (e.leftRefreshTime > 0) continue;
            notice[e.ceng] = e;
            if (isFollowed(e.ceng)) red = true;
        }
    }
    // The flag and noticeData are stored before updateActivityState(), so whatever it reads from
    // them is current. With the system disabled, red is false and notice is empty, which clears an
    // earlier prompt.
    setNeedRed(red);
    noticeData = std::move(notice);
    activitymodel::instance().updateActivityState();
}

void shoulingjingdimodel::fightDataResponse(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::uint8_t>(kFightEntryBytes);
    const int floor = p.readByte();
    std::vector<FightEntry> list;
    for (std::size_t i = 0; i < n; ++i) {
        FightEntry e;
        e.state = p.readByte();
        e.leftRefreshTime = p.readInt();
        e.monsterId = p.readInt();
        list.push_back(e);
    }
    ceng = floor;
    fightdata = std::move(list);
    const bool counting = std::any_of(fightdata.begin(), fightdata.end(),
                                      [](const FightEntry& e) { return e.leftRefreshTime > 0; });
    // isShowingData is an optional, so this asks whether it holds a value, not whether that value
    // is true. When it is unset the panel is built; otherwise the countdown starts if some boss is
    // still waiting.
    if (!isShowingData && inGround()) {
        showMainPanel();
    } else if (inGround() && counting) {
        startUpdateTime();
    }
    updateViewState();
}

void shoulingjingdimodel::ownerResponse(native::NetPacket& p) {
    const int hp = p.readByte();
    std::string name = p.readString();
    const std::uint64_t handle = p.readUint64();
    const std::uint64_t boss = p.readUint64();
    const int reward = p.readByte();
    const int monster = p.readInt();
    setGuishuHandle(handle);
    setBossHandle(boss);
    guishuzheName = std::move(name);
    bossId = monster;
    rewardId = reward;
    // The new owner state is stored before the panel is refreshed. name has been moved from by
    // now, hence guishuzheName as the argument.
    updateguishuzheWin(hp, guishuzheName, reward);
}

// For "ab##XYZ@@c", open is 2 and close is 7, so the 3 characters from position 4, "XYZ", are
// decoded. Searching from open + 2 skips a "@@" that stands before the record.
std::optional<UserItem> shoulingjingdimodel::decodeTip(const std::string& tipStr) {
    const auto open = tipStr.find("##");
    if (open == std::string::npos) return std::nullopt;
    const auto close = tipStr.find("@@", open + 2);
    if (close == std::string::npos) return std::nullopt;
    UserItem item = ChatMarkup::decodeItemData(std::string_view(tipStr).substr(open + 2, close - open - 2));
    if (item.itemId == 0) return std::nullopt;
    return item;
}

void shoulingjingdimodel::dropResponse(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::int16_t>(kDropEntryBytes);
    std::vector<DropEntry> list;
    for (std::size_t i = 0; i < n; ++i) {
        DropEntry e;
        e.tipStr = p.readString();
        e.roleName = p.readString();
        e.monsName = p.readString();
        e.itemId = p.readInt();
        e.sceneId = p.readInt();
        e.addCount = std::max(0, p.readInt());
        e.time = p.readInt();
        if (!e.tipStr.empty()) e.item = decodeTip(e.tipStr);
        // Inserting at the front reverses the wire order: entries sent as A, B, C are stored as C,
        // B, A. The drop window sorts stably by time, so lines of equal time keep this order
        // there.
        list.insert(list.begin(), std::move(e));
    }
    setDropInfo(std::move(list));
    if (auto win = diaoluoWin::find()) win->updateList();
}

// ---- reset ----

void shoulingjingdimodel::destroy() {
    endTime();
    dropInfo.clear();
}

void shoulingjingdimodel::fini() {
    BossHandle.reset();
    windata.clear();
    fightdata.clear();
    listBuilt_ = false;
    CheckBox_Shoulingjingdi.clear();
    isShowingGuishu = false;
    isShowingData.reset();
    rewardId.reset();
    bossId.reset();
    destroy();
    // A reshow still waiting would otherwise bring the boss list back after the scene is left.
    _cb.cancel();
    // The quest area is the quests' again in the next session.
    enterActivity = false;
}
