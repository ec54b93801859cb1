/*
 * Keeps the head, bubble and head-frame lists as maps from id to flag, and turns them into ordered
 * lists for display. Requests go out through the dispatcher; the readers registered by
 * init_roleinfo_cc put the list replies into lists_ and then refresh the matching tab of the
 * decoration window. A head list also recomputes the red point. The display lists join the flags
 * with the rows of RoleConfig, and fini drops all the lists.
 */
#include "gamecore/systems/role/model/RoleInfoModel.h"

#include <algorithm>

#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/EngineEventHelper.h"
#include "common/ui/UIManager.h"
#include "common/utils/Value.h"
#include "engine/input/Event.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/role/view/RoleInfoViews.h"
#include "gamecore/systems/role/view/RoleWinView.h"
#include "native/net/NetPacket.h"

namespace {

constexpr int kSys = 26;

// count (uint16), then {id, flag} (int32 each).
std::map<int, int> readFlagList(native::NetPacket& packet) {
    const int n = packet.readWord();
    std::map<int, int> out;
    for (int i = 0; i < n; ++i) {
        // The id goes into a local first: in a single assignment C++17 evaluates the right side
        // before the index, which would swap id and flag. A repeated id keeps its last flag.
        const int id = packet.readInt();
        out[id] = packet.readInt();
    }
    return out;
}

int flagIn(const std::optional<std::map<int, int>>& list, int id) {
    // A list that has not arrived and an id absent from it both read as locked.
    if (!list) return RoleInfoModel::kLocked;
    auto it = list->find(id);
    return it == list->end() ? RoleInfoModel::kLocked : it->second;
}

// Can activate, activated, locked; within a group the given order.
std::vector<RoleInfoModel::ShowEntry> grouped(const std::vector<RoleInfoModel::ShowEntry>& entries) {
    std::vector<RoleInfoModel::ShowEntry> out;
    // One pass per flag keeps the given order within a group: A locked, B can activate, C
    // activated, D can activate come out as B, D, C, A. An entry with a flag outside these three
    // is left out.
    for (int flag : {RoleInfoModel::kCanActivate, RoleInfoModel::kActivated, RoleInfoModel::kLocked}) {
        for (const auto& e : entries) {
            if (e.active_flag == flag) out.push_back(e);
        }
    }
    return out;
}

std::vector<RoleInfoModel::ShowEntry> tableList(const std::vector<RoleConfig::Decoration>& table,
                                                const std::optional<std::map<int, int>>& flags) {
    std::vector<RoleInfoModel::ShowEntry> entries;
    // The entry stores the address of the table row, so d must stay a reference; a copy would
    // leave the pointer dangling. The entries are valid only as long as the table keeps its rows.
    for (const auto& d : table) entries.push_back({&d, flagIn(flags, d.id)});
    return grouped(entries);
}

}  // namespace

RoleInfoModel::RoleInfoModel() = default;
RoleInfoModel::~RoleInfoModel() = default;

void RoleInfoModel::init_roleinfo_cc() {
    const auto bind = [this](int sub, void (RoleInfoModel::*handler)(native::NetPacket&)) {
        PacketDispatcher::register_protocol_callback(kSys, sub,
                                                     [this, handler](const ProtocolArgs& a) { (this->*handler)(a.pack()); });
    };
    bind(129, &RoleInfoModel::onHeadList);
    bind(132, &RoleInfoModel::onRoleNameEditData);
    bind(136, &RoleInfoModel::onBubbleList);
    bind(138, &RoleInfoModel::onBubbleActivated);
    bind(139, &RoleInfoModel::onIconFrameList);
    bind(141, &RoleInfoModel::onIconFrameActivated);
}

void RoleInfoModel::init() {
    // The handler captures nothing and finds the model through instance() at each event.
    propListener_ = CustomEventHelper::listenEvent(
        CustomEvent::HeroPropChange, [](engine::EventCustom* event) { RoleInfoModel::instance().onHeroPropChange(event); });
}

// ---- requests ----

void RoleInfoModel::requestRoleHeadActivateList() {
    // The request methods leave lists_ alone: flags change when a reply is read, not when the
    // player asks.
    PacketDispatcher::send_protocol(kSys, 129);
}
void RoleInfoModel::requestActivateRoleHead(int headId) {
    PacketDispatcher::send_protocol(kSys, 130, {headId});
}
void RoleInfoModel::requestChangeRoleHead(int headId) {
    PacketDispatcher::send_protocol(kSys, 128, {headId});
}
void RoleInfoModel::reqBubbleAllInfo() {
    PacketDispatcher::send_protocol(kSys, 136);
}
void RoleInfoModel::reqActivateBubble(int id) {
    PacketDispatcher::send_protocol(kSys, 138, {id});
}
void RoleInfoModel::reqChangeBubble(int id) {
    PacketDispatcher::send_protocol(kSys, 137, {id});
}
void RoleInfoModel::reqIconFrameAllInfo() {
    PacketDispatcher::send_protocol(kSys, 139);
}
void RoleInfoModel::reqActivateIconFrame(int id) {
    PacketDispatcher::send_protocol(kSys, 141, {id});
}
void RoleInfoModel::reqChangeIconFrame(int id) {
    PacketDispatcher::send_protocol(kSys, 140, {id});
}
void RoleInfoModel::reqEditNameData() {
    PacketDispatcher::send_protocol(kSys, 132);
}
void RoleInfoModel::reqEditName(const std::string& name) {
    PacketDispatcher::send_protocol(kSys, 131, {name});
}

// ---- state ----

const std::map<int, int>& RoleInfoModel::getRoleHeadActivateList() const {
    // Gives callers a reference to an empty map while no list has arrived, so they can iterate
    // without a test.
    static const std::map<int, int> none;
    return lists_.headActivateList ? *lists_.headActivateList : none;
}

int RoleInfoModel::getBubbleState(int id) const {
    return flagIn(lists_.bubbleList, id);
}

int RoleInfoModel::getIconFrameState(int id) const {
    return flagIn(lists_.iconFrameList, id);
}

std::vector<RoleInfoModel::ShowEntry> RoleInfoModel::GetHeadDataList() const {
    // Only the heads the server listed, in id order within a group.
    std::vector<ShowEntry> entries;
    for (const auto& [id, flag] : getRoleHeadActivateList()) {
        // A listed id without a row in the head table is skipped, since an entry needs its row.
        if (const auto* cfg = RoleConfig::findHead(id)) entries.push_back({cfg, flag});
    }
    return grouped(entries);
}

std::vector<RoleInfoModel::ShowEntry> RoleInfoModel::getBubbleShowList() const {
    // Starts from the table, not the server's list, so a bubble the server did not mention still
    // appears, as locked. Heads work the other way round.
    return tableList(RoleConfig::getBubbleConf(), lists_.bubbleList);
}

std::vector<RoleInfoModel::ShowEntry> RoleInfoModel::getIconFrameShowList() const {
    return tableList(RoleConfig::getIconFrameConf(), lists_.iconFrameList);
}

// ---- replies ----

void RoleInfoModel::refreshDecorateTab(int tab) {
    auto window = UIManager::instance().find_window(DecorateWinView::kWindowName);
    // The cast of a null pointer is null, so a closed window needs no test of its own.
    if (auto* view = dynamic_cast<DecorateWinView*>(window.get())) view->refreshTab(tab);
}

void RoleInfoModel::setRoleHeadActivateList(std::map<int, int> list) {
    // Stored before the refresh, so a tab that reads the model meets the new list. The red point
    // is not recomputed here; onHeadList does that as its next step.
    lists_.headActivateList = std::move(list);
    refreshDecorateTab(DecorateWinView::kHeadTab);
}

void RoleInfoModel::checkRoleHeadRedPoint() {
    const auto& heads = getRoleHeadActivateList();
    // True when at least one head can be activated, false for an empty list. It is set before the
    // role window and the menu are told, so that they can read the new value.
    lists_.roleHeadRedPoint =
        std::any_of(heads.begin(), heads.end(), [](const auto& entry) { return entry.second == kCanActivate; });
    auto window = UIManager::instance().find_window(RoleWinView::kWindowName);
    if (auto* role = dynamic_cast<RoleWinView*>(window.get())) role->updateRoleHeadRedPoint();
    MenuItemModel::instance().checkRoleWinRed();
}

void RoleInfoModel::onHeadList(native::NetPacket& packet) {
    setRoleHeadActivateList(readFlagList(packet));
    checkRoleHeadRedPoint();
}

void RoleInfoModel::onRoleNameEditData(native::NetPacket& packet) {
    const int seconds = packet.readInt();
    auto window = UIManager::instance().find_window(EditNameWinView::kWindowName);
    // The seconds are passed on and not kept, so the reply has an effect only while the name
    // window is open.
    if (auto* view = dynamic_cast<EditNameWinView*>(window.get())) view->updateNameData(seconds);
}

void RoleInfoModel::onBubbleList(native::NetPacket& packet) {
    lists_.bubbleList = readFlagList(packet);
    refreshDecorateTab(DecorateWinView::kBubbleTab);
}

void RoleInfoModel::onBubbleActivated(native::NetPacket& packet) {
    const int id = packet.readInt();
    const int flag = packet.readInt();
    // Only a list already received is updated. Creating one here would make a single entry pass
    // for the server's full list. An id new to an existing list is added.
    if (lists_.bubbleList) (*lists_.bubbleList)[id] = flag;
    refreshDecorateTab(DecorateWinView::kBubbleTab);
}

void RoleInfoModel::onIconFrameList(native::NetPacket& packet) {
    lists_.iconFrameList = readFlagList(packet);
    refreshDecorateTab(DecorateWinView::kFrameTab);
}

void RoleInfoModel::onIconFrameActivated(native::NetPacket& packet) {
    const int id = packet.readInt();
    const int flag = packet.readInt();
    // Same rule as for bubbles: without a list the flag is dropped, and the refreshed tab goes on
    // showing the frame as locked.
    if (lists_.iconFrameList) (*lists_.iconFrameList)[id] = flag;
    refreshDecorateTab(DecorateWinView::kFrameTab);
}

void RoleInfoModel::fini() {
    // Returns the lists to the state before the first reply, where lookups read as locked, rather
    // than to received but empty lists.
    lists_ = Lists{};
}
