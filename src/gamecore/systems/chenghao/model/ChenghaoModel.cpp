/*
 * Keeps the title table read from the config file and the titles the server reports for the
 * player. Requests go out through the dispatcher, and the replies update the held state first and
 * then the windows that are open. An activation is remembered from reqActive until the next full
 * reply, which passes the matching entry to the title window and closes its tip. Tips for new
 * titles are shown only while get_cur_fuben gives 0; otherwise one is kept until enterSceneCB
 * finds that it does.
 */
#include "gamecore/systems/chenghao/model/ChenghaoModel.h"

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "config/TableFile.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/chenghao/view/ChenghaoViews.h"
#include "gamecore/systems/chenghao/view/ChenghaoWin.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"
#include "gamecore/systems/common/ui/tips/tanchuangTips.h"
#include "gamecore/systems/main/model/MenuItemModel.h"
#include "gamecore/systems/role/view/RoleWinView.h"
#include "native/net/NetPacket.h"

namespace {

constexpr const char* kOwner = "ChenghaoModel:";
constexpr int kSys = 43;

}  // namespace

ChenghaoModel::ChenghaoModel() {
    loadTable();
}

// Both containers are cleared together because byId_ holds positions in table_. If the file cannot
// be read, the table stays empty and lookups find nothing.
void ChenghaoModel::loadTable() {
    table_.clear();
    byId_.clear();
    auto rows = tablefile::readList(kConfigFile, kOwner);
    if (!rows) return;
    for (const auto& row : *rows) {
        auto id = tablefile::int32(row, "id");
        // Ids travel as 16-bit words in the packets, so a larger one could never match a reply.
        if (!id || *id <= 0 || *id > 0xFFFF) {
            Log::logError(kOwner, "a title row without an id of 1 to 65535 is left out");
            continue;
        }
        if (byId_.count(*id) != 0) {
            Log::logError(kOwner, "title", *id, "is listed twice; the first row stands");
            continue;
        }
        Conf c;
        c.id = *id;
        c.Desc = tablefile::text(row, "Desc").value_or("");
        c.attrs = tablefile::attributes(row, "attrs");
        c.titleType = tablefile::int32(row, "titleType").value_or(0);
        c.titleIndex = tablefile::int32(row, "titleIndex").value_or(0);
        c.type = tablefile::int32(row, "type").value_or(1);
        c.isUnique = tablefile::int32(row, "isUnique").value_or(0);
        c.way = tablefile::int32(row, "way").value_or(0);
        if (auto ditch = row.find("ditchId"); ditch != row.end() && ditch->is_array()) {
            for (const auto& d : *ditch) {
                if (d.is_string()) c.ditchId.push_back(d.get<std::string>());
            }
        }
        // The size before the push is the position the row is about to get: the third accepted row
        // is stored as 2. A position stays right when the vector grows, where a pointer would not.
        byId_[c.id] = table_.size();
        table_.push_back(std::move(c));
    }
}

void ChenghaoModel::reloadTable() {
    loadTable();
}

// The handlers keep a pointer to this model, so it has to outlive the registration. Replies are
// numbered separately from requests: reply 2 brings new titles, while request 2 selects one.
void ChenghaoModel::registerProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 1, [this](const ProtocolArgs& a) { repInfo(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 2, [this](const ProtocolArgs& a) { repAddNewOne(a.pack()); });
}

// ---- requests ----

void ChenghaoModel::reqInfo() {
    PacketDispatcher::send_protocol(kSys, 1);
}

void ChenghaoModel::reqSelect(int id, int isSpecialChenhao) {
    PacketDispatcher::send_protocol(kSys, 2, {id, isSpecialChenhao});
}

// The id is noted before sending, so that repInfo can recognise the answer. There is room for one:
// a second request before the reply replaces the first.
void ChenghaoModel::reqActive(int id) {
    pendingActivation_ = id;
    PacketDispatcher::send_protocol(kSys, 3, {id});
}

// ---- state and table ----

std::optional<ChenghaoEntry> ChenghaoModel::getInfoById(int id) const {
    auto it = held_.entries.find(id);
    if (it == held_.entries.end()) return std::nullopt;
    return it->second;
}

// The pointer leads into table_ and is no longer valid after reloadTable.
const ChenghaoModel::Conf* ChenghaoModel::getConfById(int id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &table_[it->second];
}

// Looks for the pair written as platform, dash, channel: ditchId 7 and platId 3 give "3-7". A row
// listing "0-0" matches every pair, but a zero in either argument is turned down before the table
// is read.
bool ChenghaoModel::isHaveDitchTitle(int ditchId, int platId) const {
    if (ditchId == 0 || platId == 0) return false;
    const std::string key = std::to_string(platId) + "-" + std::to_string(ditchId);
    for (const auto& row : table_) {
        for (const auto& d : row.ditchId) {
            if (d == key || d == "0-0") return true;
        }
    }
    return false;
}

// ---- tips ----

void ChenghaoModel::showTip(int id) {
    // Waits its turn behind the windows the client opened by itself.
    SelfOpenQueue::offerTip(
        tanchuangTips::titleTipKey(id),
        [id] {
            return tanchuangTips::openChenghaoTips(id, "温馨提示", "称号可激活",
                                                   [](int) { UIManager::instance().showWindow(ChenghaoWinView::kWindowName); });
        },
        [id] { return tanchuangTips::titleTip(id) != nullptr; });
}

void ChenghaoModel::enterSceneCB() {
    if (!held_.deferredTip || SceneManager::instance().get_cur_fuben() != 0) return;
    const int id = *held_.deferredTip;
    // Cleared before the tip is offered, so later scene changes do not show it again.
    held_.deferredTip.reset();
    showTip(id);
}

// ---- replies ----

void ChenghaoModel::repInfo(native::NetPacket& packet) {
    const int current = packet.readWord();
    const int special = packet.readWord();
    const int n = packet.readWord();
    std::vector<ChenghaoEntry> received;
    received.reserve(n);
    for (int i = 0; i < n; ++i) {
        ChenghaoEntry e;
        e.id = packet.readWord();
        e.leftTime = packet.readInt();
        e.state = packet.readByte();
        received.push_back(e);
    }
    held_.currentId = current;
    held_.specialCurrentId = special;
    bool gained = false;
    std::optional<ChenghaoEntry> activated;
    for (const auto& e : received) {
        // Entries are added or overwritten by id; a title that this packet leaves out keeps its
        // earlier entry.
        held_.entries[e.id] = e;
        gained = gained || e.state == 0;
        // -1 means that no activation is pending.
        if (e.id == pendingActivation_) activated = e;
    }
    notice_ = gained;
    auto& ui = UIManager::instance();
    if (auto* role = dynamic_cast<RoleWinView*>(ui.find_window(RoleWinView::kWindowName).get())) {
        role->updateXiangqianNotice();
    }
    if (auto* win = dynamic_cast<ChenghaoWinView*>(ui.find_window(ChenghaoWinView::kWindowName).get())) {
        win->updateWin(activated);
    }
    // Runs after the loop and the window update, since the id is needed up to here. The tip closes
    // even if the reply did not contain that title.
    if (pendingActivation_ != -1) tanchuangTips::Close(pendingActivation_);
    pendingActivation_ = -1;
    MenuItemModel::instance().checkRoleWinRed();
}

void ChenghaoModel::repAddNewOne(native::NetPacket& packet) {
    const int n = packet.readByte();
    std::vector<int> ids;
    for (int i = 0; i < n; ++i) ids.push_back(packet.readWord());
    // The automatic title is activated and then selected, in that order, without asking the
    // player. Other titles get a tip now or, inside a fuben, take the single deferred place, where
    // a later id replaces an earlier one.
    for (int id : ids) {
        if (id == kAutoWornTitle) {
            // Worn at once with the flag 0, as the wear request has always carried it.
            reqActive(id);
            reqSelect(id, 0);
        } else if (SceneManager::instance().get_cur_fuben() == 0) {
            showTip(id);
        } else {
            held_.deferredTip = id;
        }
    }
}

void ChenghaoModel::fini() {
    // Drops the player's titles, the current ids and the deferred tip in one step. The table is
    // configuration rather than player data, so it stays loaded.
    held_ = Held{};
}
