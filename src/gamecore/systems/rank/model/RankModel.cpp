/*
 * Carries the ranking traffic between the server and the screen. Replies are decoded here and
 * passed on through the RankViews interface, with the window looked up by name at the time of use,
 * so a reply that finds no window changes nothing in the ranking view. Opening follows a fixed
 * order: the window is shown, its menu is built, and then the data is asked for, since the view
 * can be found only once it is shown.
 */
#include "gamecore/systems/rank/model/RankModel.h"

#include <utility>

#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/openserver/model/OpenServerActivityModel.h"
#include "gamecore/systems/rank/view/RankViews.h"
#include "native/net/NetPacket.h"

namespace {

// The least bytes of a ranking row: the fixed fields and two empty strings.
constexpr std::size_t kRankEntryBytes = 4 + 4 + 2 + 2 + 4 + 4 + 4 + 1;

std::shared_ptr<RankViews> rankView() {
    // The cast gives null when no window is found or it does not implement RankViews, so callers
    // test the result.
    return std::dynamic_pointer_cast<RankViews>(UIManager::instance().find_window(RankModel::kWindowName));
}

}  // namespace

void RankModel::init_equip_cc() {
    auto on = [](int sub, ProtocolHandler h) { PacketDispatcher::register_protocol_callback(kSys, sub, std::move(h)); };
    on(98, [this](const ProtocolArgs& a) { repRankList(a.pack()); });
    on(99, [this](const ProtocolArgs& a) {
        showMyRank(a.asInt(0), a.asInt64(1));
        OpenServerActivityModel::instance().updateOpenServerRankMyRank(a.asInt(0), a.asInt64(1));
    });
    on(100, [this](const ProtocolArgs& a) { showDisplay(a.asInt(0), a.asInt(1), a.asInt(2), a.asInt(3)); });
    on(102, [this](const ProtocolArgs& a) { showDisplayUpstep(a.asInt(0), a.asInt(1)); });
    // Reply 103 has an empty handler: it is taken and nothing is done with it.
    on(103, [](const ProtocolArgs&) {});
}

void RankModel::repRankList(native::NetPacket& p) {
    const int type = p.readByte();
    const int page = p.readWord();
    const int pages = p.readWord();
    const std::size_t n = p.readCount<std::uint8_t>(kRankEntryBytes);
    std::vector<RankEntry> list;
    list.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        RankEntry e;
        // The reads follow the order of the fields in the packet; moving one would misread the
        // fields after it.
        e.roleId = p.readInt();
        e.rankIndex = p.readInt();
        e.roleName = p.readString();
        e.guildName = p.readString();
        e.vip = p.readInt();
        e.headTitle = p.readInt();
        e.fightValue = p.readInt();
        e.guildCamp = p.readChar();
        list.push_back(std::move(e));
    }
    // Passed on whether or not the ranking window is open, while showRankList drops the page when
    // there is no view.
    OpenServerActivityModel::instance().updateOpenServerRankRankList(list);
    showRankList(type, page, pages, static_cast<int>(list.size()), list);
}

void RankModel::openRankWin() {
    UIManager::instance().showWindow(kWindowName);
    if (auto v = rankView()) v->createRankMenu(1, 0);
    // Both requests go out even if no view was found, unlike in openRankWinEx, which stops there.
    requestMyRank(RankMenuType::FightPower);
    requestRankList(RankMenuType::FightPower, 1);
}

void RankModel::openRankWinEx(int menuIndex, int subIndex) {
    UIManager::instance().showWindow(kWindowName);
    auto v = rankView();
    if (!v) return;
    // The menu asks for a preselected child's list itself.
    v->createRankMenu(menuIndex, subIndex);
    if (subIndex > 0) return;
    // Positions 6 and 7 are not rank types: position 6 asks for type 14 (Guild) though type 6 is
    // Wing, and position 7 for type 15 (Handbook) though type 7 is Faqi. Position 3 passes through
    // unchanged as type 3, Mount.
    if (menuIndex == 7) {
        v->onMenuClick(RankMenuType::Handbook);
    } else if (menuIndex == 6) {
        v->onMenuClick(RankMenuType::Guild);
    } else {
        v->onMenuClick(menuIndex);
    }
}

void RankModel::requestRankList(int rankType, int page, int pageFlag) {
    PacketDispatcher::send_protocol(kSys, 98, {rankType, page, pageFlag});
}

void RankModel::requestMyRank(int rankType) {
    PacketDispatcher::send_protocol(kSys, 99, {rankType});
}

void RankModel::requestDisplay(int rankType, std::int64_t roleId) {
    PacketDispatcher::send_protocol(kSys, 100, {rankType, roleId});
}

void RankModel::showRankList(int rankType, int rankPage, int totalPage, int rankCount,
                             const std::vector<RankEntry>& list) {
    (void)rankType;
    if (auto v = rankView()) v->updateRankList(rankPage, totalPage, rankCount, list);
}

void RankModel::showMyRank(int rank, std::int64_t rankValue) {
    if (auto v = rankView()) v->updateMyRank(rank, rankValue);
}

void RankModel::showDisplay(int rankType, int moduleId, int wingId, int shenBingId) {
    if (auto v = rankView()) v->updateDisplay(rankType, moduleId, wingId, shenBingId);
}

void RankModel::showDisplayUpstep(int type, int moduleId) {
    if (auto v = rankView()) v->updateDisplayUpsetp(type, moduleId);
}

// The two numberings differ, so a rank type cannot stand in for a look kind: Wing is type 6 but
// kind 2, Mount type 3 but kind 1. FightPower, for one, gives nothing, so callers check before
// using the value.
std::optional<int> RankModel::lookKindOf(int rankType) {
    switch (rankType) {
        case RankMenuType::Mount: return 1;
        case RankMenuType::Pet: return 4;
        case RankMenuType::ShenBing: return 3;
        case RankMenuType::Wing: return 2;
        case RankMenuType::Faqi: return 5;
        case RankMenuType::Jianqi: return 6;
        case RankMenuType::Yingji: return 7;
        default: return std::nullopt;
    }
}
