/*
 * Turns the replies of system 138 into records and hands them to the luandou windows, and sends
 * the exit and ranking requests. Replies differ in how they treat a closed window: the full
 * ranking is dropped, while own rank, the short ranking and the time message open the data window,
 * and the result opens its own. Only the short ranking is stored in the model. Score awards come
 * from a table file that is read on first use.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/luandou/model/LuandouModel.h"

#include <algorithm>

#include "common/ui/UIManager.h"
#include "config/TableFile.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/activity/model/duliactivitymodel.h"
#include "gamecore/systems/luandou/view/LuandouWins.h"
#include "native/net/NetPacket.h"

namespace {

constexpr int kSys = 138;
// The size of an entry as passed to readCount, 13 bytes here: 2 for the name, then the fixed
// fields in the order they are read. The three sums must change together with their reading loops.
constexpr std::size_t kPlayerBytes = 2 + 2 + 4 + 4 + 1;
constexpr std::size_t kRankBytes = 2 + 2 + 4 + 1 + 2;
constexpr std::size_t kResultBytes = 2 + 2 + 4 + 4 + 1 + 2;

// Reuses the open window and otherwise shows it, so a caller can bring it up merely by having data
// for it. The result is still tested for null by those who use it.
std::shared_ptr<LuandouDataWin> dataWin() {
    auto& ui = UIManager::instance();
    if (auto win = LuandouDataWin::find()) return win;
    return ui.showWindowAs<LuandouDataWin>(winnames::luandouDataWin);
}

}  // namespace

void LuandouModel::initLuandouProtocol() {
    // Each handler is a member pointer, and the singleton is fetched when a packet arrives, not at
    // registration.
    auto on = [](int sub, void (LuandouModel::*read)(native::NetPacket&)) {
        PacketDispatcher::register_protocol_callback(kSys, sub,
                                                     [read](const ProtocolArgs& a) { (instance().*read)(a.pack()); });
    };
    on(33, &LuandouModel::allPlayerDataResponse);
    on(34, &LuandouModel::playerDataResponse);
    on(35, &LuandouModel::fiveBeforeResponse);
    on(36, &LuandouModel::fubenResultResponse);
    on(37, &LuandouModel::playerStateResponse);
    on(38, &LuandouModel::leftTimeResponse);
}

// Entry goes through duliactivitymodel instead of a packet of system 138. The result is true
// whatever happens there.
bool LuandouModel::reqEnterActivity() {
    duliactivitymodel::instance().enterActivity(kActivityId);
    return true;
}

void LuandouModel::reqExit() { PacketDispatcher::send_protocol(kSys, 32); }
void LuandouModel::reqRankData() { PacketDispatcher::send_protocol(kSys, 33); }

void LuandouModel::reloadConfig() {
    // Nothing is read here; the next getAwardAndScore loads the table again.
    tableRead_ = false;
    scoreAwards_.clear();
}

std::optional<std::pair<AwardRecord, int>> LuandouModel::getAwardAndScore(int index) {
    if (!tableRead_) {
        // Set before the read, so a missing or malformed file is not tried again on each call,
        // only after reloadConfig.
        tableRead_ = true;
        scoreAwards_.clear();
        if (const auto conf = tablefile::readObject(kConfFile, "LuandouModel:")) {
            if (auto it = conf->find("scoreAwards"); it != conf->end() && it->is_array()) {
                for (const auto& r : *it) {
                    if (!r.is_object()) continue;
                    scoreAwards_.push_back({tablefile::int32(r, "needScore").value_or(0), tablefile::awards(r, "awards")});
                }
            }
        }
    }
    // Indexes count from 1: index 1 gives row 0, while 0 or a number past the last row gives no
    // value. Of a row's awards only the first is returned, and a row without awards gives none.
    if (index < 1 || static_cast<std::size_t>(index) > scoreAwards_.size()) return std::nullopt;
    const auto& row = scoreAwards_[static_cast<std::size_t>(index - 1)];
    if (row.awards.empty()) return std::nullopt;
    return std::pair{row.awards.front(), row.needScore};
}

// ---- replies ----

void LuandouModel::allPlayerDataResponse(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::int16_t>(kPlayerBytes);
    std::vector<PlayerDataStruct> list;
    for (std::size_t i = 0; i < n; ++i) {
        PlayerDataStruct d;
        d.playName = p.readString();
        d.playRank = p.readShort();
        d.score = p.readInt();
        d.maxKill = p.readInt();
        d.life = p.readChar();
        list.push_back(std::move(d));
    }
    // The ranking is not kept, so it is lost if the window is closed when the reply comes.
    if (auto win = LuandouRankWin::find()) win->setData(list);
}

void LuandouModel::playerDataResponse(native::NetPacket& p) {
    const int rank = p.readShort();
    const int score = p.readInt();
    const int life = p.readChar();
    if (auto win = dataWin()) win->updateMyRank(rank, score, life);
}

void LuandouModel::fiveBeforeResponse(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::int8_t>(kRankBytes);
    std::vector<RankDataStruct> list;
    for (std::size_t i = 0; i < n; ++i) {
        RankDataStruct d;
        d.playName = p.readString();
        d.playRank = p.readShort();
        d.score = p.readInt();
        d.life = p.readChar();
        // Here maxKill is a short after life; in the full ranking it is an int before it. The
        // reading order must stay as it is.
        d.maxKill = p.readShort();
        list.push_back(std::move(d));
    }
    // The list is stored first because updateHurtRank gets no argument.
    setFiveBeforeData(std::move(list));
    if (auto win = dataWin()) win->updateHurtRank();
}

void LuandouModel::fubenResultResponse(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::int16_t>(kResultBytes);
    std::vector<ResultDataStruct> list;
    for (std::size_t i = 0; i < n; ++i) {
        ResultDataStruct d;
        d.playName = p.readString();
        d.playRank = p.readShort();
        d.score = p.readInt();
        d.killCount = p.readInt();
        d.life = p.readChar();
        d.maxKill = p.readShort();
        list.push_back(std::move(d));
    }
    if (auto win = UIManager::instance().showWindowAs<LuandouResultWin>(winnames::luandouResultWin)) win->updateResult(list);
}

void LuandouModel::playerStateResponse(native::NetPacket& p) { p.readChar(); }

void LuandouModel::leftTimeResponse(native::NetPacket& p) {
    // Outside a dungeon the message is ignored unread.
    if (SceneManager::instance().get_cur_fuben() == 0) return;
    // Both numbers are read and discarded; the message serves only to bring up the data window
    // inside a dungeon.
    p.readInt();
    p.readInt();
    dataWin();
}
