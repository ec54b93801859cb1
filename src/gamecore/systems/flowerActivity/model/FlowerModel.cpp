/*
 * Sends the three requests of system 151 and handles their replies. The page data and the rank
 * list are decoded into a local value, stored as the latest reply and then pushed to the open
 * windows and pages that show the same activity; the like reply is passed on without being stored.
 * One slot is kept per kind of reply, not per activity, so a stored value belongs to whichever
 * activity answered last. The model also limits how often a friend can be invited.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/flowerActivity/model/FlowerModel.h"

#include <utility>

#include "common/utils/AwardList.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "common/utils/Value.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/festivalActivity/view/EventPageHost.h"
#include "native/net/NetPacket.h"
#include "native/time/Clock.h"
#include "outside/KfActRankWin.h"
#include "outside/yunyingtimemodel.h"

namespace {

// The order matters: onDianZan takes the first entry by its index.
constexpr const char* kHosts[] = {winnames::FlowerActivityWin, winnames::wonderfulActivity};
// The least bytes of a reward row and of a rank row (empty strings).
constexpr std::size_t kRewardRowBytes = 2 + 2 + 1;
// Three ints make 12, the sex byte 1, the lengths of two empty strings 2 each and the server id 2:
// 19 bytes. A field added to the row in onRankData must be added here too.
constexpr std::size_t kRankRowBytes = 4 * 3 + 1 + 2 + 2 + 2;

// The rank-list window of the activity, when it is open.
KfActRankWin* rankWindowOf(int activityId) {
    const char* name =
        activityId == FlowerModel::ActivityType::RECHARGE_RANK ? winnames::KfActRankWin2 : KfActRankWin::kWindowName;
    return dynamic_cast<KfActRankWin*>(UIManager::instance().find_window(name).get());
}

// The shown flower page of a host when it shows that activity.
FlowerPageHook* pageFor(const char* host, int activityId) {
    // Null when the host shows no flower page or one for another activity. The pointer is used at
    // once and not stored, as the page may go away with its window.
    auto* page = currentPageOf<FlowerPageHook>({host});
    return page && page->flowerActivityId() == activityId ? page : nullptr;
}

}  // namespace

// The handlers look the instance up when a packet arrives, so they hold no pointer to the model.
void FlowerModel::init_protocol_cc() {
    PacketDispatcher::register_protocol_callback(kSys, 245, [](const ProtocolArgs& a) { instance().onWinData(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 246, [](const ProtocolArgs& a) { instance().onRankData(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 247, [](const ProtocolArgs& a) { instance().onDianZan(a.pack()); });
}

// Replaces the whole state at once, so a field added to State is reset with it. Friends invited
// shortly before can be invited again straight away.
void FlowerModel::fini() { s_ = State{}; }

void FlowerModel::requestWinData(int id) { PacketDispatcher::send_protocol(kSys, 245, {id}); }
void FlowerModel::requestRankWin(int id, int count) { PacketDispatcher::send_protocol(kSys, 246, {id, count}); }
void FlowerModel::requestDianZan(int id) { PacketDispatcher::send_protocol(kSys, 247, {id}); }

// No value means that no page data has arrived yet, which is different from a count of 0.
std::optional<int> FlowerModel::getGoodCount() const {
    if (!s_.winData) return std::nullopt;
    return s_.winData->shengYuCount;
}

std::optional<int> FlowerModel::getFirstModelId() const {
    if (!s_.winData) return std::nullopt;
    return s_.winData->showModelData.modelId;
}

bool FlowerModel::isCanInviteFriendTime(std::int64_t roleId) {
    const double now = native::Clock::monotonic();
    auto it = s_.inviteTime.find(roleId);
    // The gap must be more than 300 seconds: after an invitation at 1000.0, one at 1300.0 is
    // refused and one at 1300.5 passes. A refusal leaves the noted time alone, so repeated tries
    // do not lengthen the wait.
    if (it != s_.inviteTime.end() && now - it->second <= kInviteGap) return false;
    s_.inviteTime[roleId] = now;
    return true;
}

void FlowerModel::sendFriendMsg(int activityId, std::int64_t roleId, const std::string& text) {
    if (!yunyingtimemodel::instance().getTimeById(activityId)) return;
    ChatModel::instance().sendPrivateChatMsg(Value(roleId), text, 0);
}

void FlowerModel::updataCostRankData(const FlowerWinData& data) {
    for (const char* host : kHosts) {
        if (auto* page = pageFor(host, data.showModelData.activityId)) {
            page->updateCostRankData(data);
            page->flushGoodBtnRedPoint(data.shengYuCount);
        }
    }
}

// The reads follow the packet's field order; moving, adding or dropping one shifts every value
// after it.
void FlowerModel::onWinData(native::NetPacket& p) {
    FlowerWinData d;
    d.showModelData.activityId = p.readChar();
    d.showModelData.modelId = p.readInt();
    d.showModelData.shenBingId = p.readInt();
    d.showModelData.wingId = p.readInt();
    d.showModelData.chenghaoId = p.readInt();
    d.costNum = p.readInt();
    d.costRank = p.readInt();
    d.shengYuCount = p.readInt();
    const std::size_t n = p.readCount<std::int8_t>(kRewardRowBytes);
    d.rewardData.resize(n);
    for (auto& row : d.rewardData) {
        row.rightRank = p.readShort();
        row.leftRank = p.readShort();
        row.reward = awardlist::read(p, awardlist::Count::i8);
    }
    // Stored before the pages are told, because FlowerLayer::flushGoodBtnRedPoint does nothing
    // while winData() is empty. The other way round, the first reply would not set the red point.
    s_.winData = std::move(d);
    updataCostRankData(*s_.winData);
}

void FlowerModel::onRankData(native::NetPacket& p) {
    FlowerRankData d;
    d.activityId = p.readChar();
    const std::size_t n = p.readCount<std::int8_t>(kRankRowBytes);
    d.rank.resize(n);
    for (auto& row : d.rank) {
        row.id = p.readInt();
        row.count = p.readInt();
        row.level = p.readInt();
        row.sex = p.readByte();
        row.name = p.readString();
        row.guildName = p.readString();
        row.serverId = p.readShort();
    }
    d.myRank = p.readInt();
    d.myConsume = p.readInt();
    s_.rankData = std::move(d);
    // d has been moved from, so everything below reads the stored copy.
    const auto& data = *s_.rankData;
    if (auto* win = rankWindowOf(data.activityId)) {
        std::vector<KfActRankWin::Row> rows;
        rows.reserve(data.rank.size());
        for (const auto& r : data.rank) rows.push_back({r.name, r.guildName, r.level, r.count});
        // The recharge ranking has its own list call without an activity id; the other two share a
        // call that needs it to tell them apart.
        if (data.activityId == ActivityType::RECHARGE_RANK) {
            win->updateRankList(rows);
        } else {
            win->updateFlowerRankList(data.activityId, rows);
        }
        win->updateMyRank(data.myRank, data.myConsume);
    }
    for (const char* host : kHosts) {
        if (auto* page = pageFor(host, data.activityId)) {
            page->updateMyRank(data.myRank, data.myConsume);
            // An empty list has no front row to read, so the page's first name and guild are left
            // as they are.
            if (!data.rank.empty()) {
                const auto& first = data.rank.front();
                page->updataKfFirstNameAndGuild(first.name, first.guildName, first.sex);
            }
        }
    }
}

void FlowerModel::onDianZan(native::NetPacket& p) {
    const int id = p.readChar();
    const int left = p.readChar();
    if (auto* page = pageFor(kHosts[0], id)) page->flushGoodBtnRedPoint(left);
}
