/*
 * Receives player and guild rankings and score grades from the server, stores the rankings and
 * passes the results to the window and the main panel. Player and guild replies have the same
 * start (list, rank, score, name) but fill separate lists and separate halves of self_, so either
 * may arrive first. The window reads the stored data when told to update, so members are set
 * before it is called. Score grades are not stored; they go straight to the main panel.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/fengyinyaoshou/model/FengyinyaoshouModel.h"

#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/activity/model/duliactivitymodel.h"
#include "gamecore/systems/activity/model/activitymodel.h"
#include "gamecore/systems/fengyinyaoshou/view/FengyinyaoshouWin.h"
#include "gamecore/systems/main/view/BossStatisticsPanel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "native/net/NetPacket.h"

namespace {

constexpr int kSys = 10;
// The 4 stands for the int that readEntries() takes first and the 2 for the string after it, so a
// change to the entry's layout must change this sum too.
constexpr std::size_t kEntryBytes = 4 + 2;

std::vector<FengyinyaoshouModel::Entry> readEntries(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::int32_t>(kEntryBytes);
    std::vector<FengyinyaoshouModel::Entry> out;
    for (std::size_t i = 0; i < n; ++i) {
        FengyinyaoshouModel::Entry e;
        e.value = p.readInt();
        e.name = p.readString();
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace

void FengyinyaoshouModel::registerProtocol() {
    // Wraps a member function in a callback that looks up the model on each message and hands it
    // the packet. Two sub ids can therefore share one reader, as 115 and 118 do.
    auto on = [](int sub, void (FengyinyaoshouModel::*read)(native::NetPacket&)) {
        PacketDispatcher::register_protocol_callback(kSys, sub,
                                                     [read](const ProtocolArgs& a) { (instance().*read)(a.pack()); });
    };
    on(115, &FengyinyaoshouModel::repPlayerFYYSInfo);
    on(118, &FengyinyaoshouModel::repPlayerFYYSInfo);
    on(116, &FengyinyaoshouModel::repguildFYYSInfo);
    on(117, &FengyinyaoshouModel::repguildFYYSInfo);
    on(124, &FengyinyaoshouModel::repguildFYYScoreAwards);
}

void FengyinyaoshouModel::reqPlayerFYYSInfo() { PacketDispatcher::send_protocol(kSys, 119); }
void FengyinyaoshouModel::reqPlayerCZZInfo() { PacketDispatcher::send_protocol(kSys, 121); }
void FengyinyaoshouModel::reqSelfScoreAwards(int grade) { PacketDispatcher::send_protocol(kSys, 124, {grade}); }

void FengyinyaoshouModel::reqEnterCZZ() {
    duliactivitymodel::instance().enterActivity(kCzzActivity);
    UIManager::instance().hide_window(winnames::activityHallWin);
}

// Picks the first grade whose flag is 0 or 1, counting from 1, and otherwise the last grade. Flags
// 2, 2, 0, 1 give grade 3 with flag 0; flags 2, 2, 2 give grade 3 with flag 2. An empty list gives
// a default Grade.
FengyinyaoshouModel::Grade FengyinyaoshouModel::chooseGrade(const std::vector<int>& flags) {
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i] == 0 || flags[i] == 1) return {static_cast<int>(i) + 1, flags[i]};
    }
    if (flags.empty()) return {};
    return {static_cast<int>(flags.size()), flags.back()};
}

void FengyinyaoshouModel::repPlayerFYYSInfo(native::NetPacket& p) {
    // The whole packet is read into locals, in its own order, before a member changes, so the
    // stored ranking is replaced in one go.
    auto list = readEntries(p);
    const int rank = p.readInt();
    const int score = p.readInt();
    std::string name = p.readString();
    const int result = p.readByte();
    players_ = std::move(list);
    self_.rank = rank;
    self_.score = score;
    self_.name = std::move(name);
    // Result 1 may open the window; other values only refresh one that is already open. A newly
    // opened window has shown nothing yet, so it gets the guild part as well.
    if (result == 1) {
        auto win = FengyinyaoshouWin::find();
        if (!win) win = UIManager::instance().showWindowAs<FengyinyaoshouWin>(kWindowName);
        if (win) {
            win->updateGuildInfo();
            win->updatePlayerInfo();
        }
        return;
    }
    if (auto win = FengyinyaoshouWin::find()) win->updatePlayerInfo();
}

void FengyinyaoshouModel::repguildFYYSInfo(native::NetPacket& p) {
    auto list = readEntries(p);
    const int rank = p.readInt();
    const int score = p.readInt();
    std::string name = p.readString();
    guilds_ = std::move(list);
    self_.guildRank = rank;
    self_.guildScore = score;
    // Copied, not moved as in the player reply, because the main panel still needs the name below.
    self_.guildName = name;
    if (!BossStatisticsPanel::getNeedShow()) BossStatisticsPanel::setNeedShow(true);
    if (auto win = FengyinyaoshouWin::find()) win->updateGuildInfo();
    if (auto hud = MainPanel::find()) {
        hud->setShowStatisticsWindowName(kWindowName);
        std::vector<MainPanel::RankEntry> rows;
        // The panel's rows take the name first and the value second, the reverse of the order in
        // the packet.
        for (const auto& g : guilds_) rows.push_back({g.name, g.value});
        MainPanel::updateFBStatisticsInfo(rows, rank, score, name);
    }
}

void FengyinyaoshouModel::repguildFYYScoreAwards(native::NetPacket& p) {
    const int score = p.readInt();
    const std::size_t n = p.readCount<std::uint8_t>(1);
    std::vector<int> flags;
    for (std::size_t i = 0; i < n; ++i) flags.push_back(p.readByte());
    // Without flags there is no grade to show, so the panel keeps what it had.
    if (flags.empty()) return;
    const auto chosen = chooseGrade(flags);
    if (auto hud = MainPanel::find()) {
        hud->updateFyysScorePanel(score, chosen.grade, chosen.flag, static_cast<int>(flags.size()));
    }
}
