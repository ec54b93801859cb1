/*
 * Keeps the last server reply for the tier events, the draw boards and the goods, and sends the
 * player's requests. Requests leave on subs 1 to 6; only 1, 3 and 5 have handlers here, so the
 * outcome of a claim, draw or purchase is picked up from fresh page data. Two kinds of pending
 * flag link a request to that reply: they are set just before sending and used by the handlers. A
 * handler reads the body into a local, stores it, and only then refreshes the shown page and the
 * red dots, which therefore see the new data.
 */
#include "gamecore/systems/dailyactivity/model/DailyPagesModel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/Log.h"
#include "common/utils/AwardList.h"
#include "common/utils/Value.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/dailyactivity/model/DailyActivityModel.h"
#include "gamecore/systems/festivalActivity/view/EventPageHost.h"
#include "gamecore/systems/guoQingActivity/model/RechargeFanout.h"
#include "native/net/NetPacket.h"
#include "outside/YunYingModel.h"

namespace {

// Fields of one tier as onTiers reads them: an int goal, a state byte and one byte counted for the
// award list, 6 in all. Keep these sums in step with the read loops.
constexpr std::size_t kTierBytes = 4 + 1 + 1;
constexpr std::size_t kSectorBytes = 1;
constexpr std::size_t kGoodsBytes = 1 + 4 + 4 + 1 + 1 + 1;

// Guards the kind - 1 index used by the handlers, so `last` must equal the size of the array
// behind it: 4 for tiers_, 2 for boards_.
bool validKind(int kind, int last) { return kind >= 1 && kind <= last; }

}  // namespace

void DailyPagesModel::registerProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 1, [](const ProtocolArgs& a) { instance().onTiers(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 3, [](const ProtocolArgs& a) { instance().onBoard(a.pack()); });
    PacketDispatcher::register_protocol_callback(kSys, 5, [](const ProtocolArgs& a) { instance().onGoods(a.pack()); });
}

void DailyPagesModel::send(int sub, const std::vector<int>& bytes) {
    std::vector<Value> args(bytes.begin(), bytes.end());
    PacketDispatcher::send_protocol(kSys, sub, args);
}

void DailyPagesModel::requestAll() {
    for (int k = 1; k <= 4; ++k) requestTiers(static_cast<TierKind>(k));
    requestBoard(DrawKind::Turntable);
    requestBoard(DrawKind::YiYuan);
    requestGoods();
}

void DailyPagesModel::requestTiers(TierKind kind) { send(1, {static_cast<int>(kind)}); }

void DailyPagesModel::claimTier(TierKind kind, int place) {
    // Shared by tier claims and purchases; the next tier or goods reply hands it to awardSound.
    claimPending_ = true;
    send(2, {static_cast<int>(kind), place});
}

void DailyPagesModel::requestBoard(DrawKind kind) { send(3, {static_cast<int>(kind)}); }

void DailyPagesModel::draw(DrawKind kind) {
    const auto& b = board(kind);
    // A board that has not arrived counts as no draws left, so nothing is sent and the player gets
    // the message instead.
    if (!b || b->left <= 0) {
        ChatModel::instance().showText(kind == DrawKind::Turntable ? "抽奖次数不足" : "今日聚宝次数已用完");
        return;
    }
    // Marks the next board of this kind as a draw's result, so that onBoard announces the prize; a
    // plain refresh leaves the flag unset and stays silent.
    drawPending_[slot(kind)] = true;
    send(4, {static_cast<int>(kind)});
}

void DailyPagesModel::requestGoods() { send(5); }

void DailyPagesModel::buy(int index) {
    // The limit is checked only against goods already loaded. With bought 3 of limit 3 the request
    // stops here; without a list, or with an index not in it, it still goes out.
    if (goods_) {
        const auto it = std::find_if(goods_->begin(), goods_->end(), [index](const Goods& g) { return g.index == index; });
        if (it != goods_->end() && it->bought >= it->limit) {
            ChatModel::instance().showText("今日已达限购次数");
            return;
        }
    }
    claimPending_ = true;
    send(6, {index});
}

bool DailyPagesModel::claimable(TierKind kind) const {
    const auto& t = tiers(kind);
    return t && std::any_of(t->tiers.begin(), t->tiers.end(), [](const Tier& x) { return x.state == 1; });
}

bool DailyPagesModel::canDraw(DrawKind kind) const {
    const auto& b = board(kind);
    return b && b->left > 0;
}

// Not-reached tiers count as left too: states 2, 2, 0 give true, while 2, 2, 2, an empty list or
// no data give false.
bool DailyPagesModel::hundredLeft() const {
    const auto& t = tiers(TierKind::HundredReturn);
    return t && std::any_of(t->tiers.begin(), t->tiers.end(), [](const Tier& x) { return x.state != 2; });
}

void DailyPagesModel::onTiers(native::NetPacket& pack) {
    const int kind = pack.readByte();
    TierList list;
    list.amount = pack.readInt();
    list.tiers.resize(pack.readCount<std::uint8_t>(kTierBytes));
    for (auto& t : list.tiers) {
        t.goal = pack.readInt();
        t.state = pack.readByte();
        t.awards = awardlist::read(pack);
    }
    // The kind is checked after the whole body is read and before it becomes an index; an unknown
    // one leaves the stored data as it was.
    if (!validKind(kind, 4)) {
        Log::logError("DailyPagesModel: tiers of an unknown event", kind);
        return;
    }
    tiers_[static_cast<std::size_t>(kind - 1)] = std::move(list);
    // Must follow the store above, because hundredLeft reads the list from tiers_.
    if (static_cast<TierKind>(kind) == TierKind::HundredReturn) YunYingModel::instance().setShowHundred(hundredLeft());
    rechargefanout::awardSound(claimPending_);
    refreshPages();
}

void DailyPagesModel::onBoard(native::NetPacket& pack) {
    const int kind = pack.readByte();
    DrawBoard b;
    b.amount = pack.readInt();
    b.step = pack.readInt();
    b.cost = pack.readInt();
    b.left = pack.readInt();
    b.sectors.resize(pack.readCount<std::uint8_t>(kSectorBytes));
    for (auto& s : b.sectors) s = awardlist::read(pack);
    b.last = pack.readByte();
    if (!validKind(kind, 2)) {
        Log::logError("DailyPagesModel: a board of an unknown event", kind);
        return;
    }
    const auto at = static_cast<std::size_t>(kind - 1);
    // Reads and clears the flag in one step, so one draw is announced at most once, even when the
    // sector number turns out to be out of range.
    const bool drawn = std::exchange(drawPending_[at], false);
    if (drawn && b.last >= 1 && b.last <= static_cast<int>(b.sectors.size())) {
        // Sectors count from 1, so a last of 3 reads sectors[2]. This has to run before b is moved
        // into boards_.
        for (const auto& award : b.sectors[static_cast<std::size_t>(b.last - 1)]) {
            const auto name = ItemModel::getAwardName(award);
            ChatModel::instance().showText("恭喜获得" + name.value_or("奖励") + "×" + std::to_string(award.count));
        }
    }
    boards_[at] = std::move(b);
    refreshPages();
}

void DailyPagesModel::onGoods(native::NetPacket& pack) {
    std::vector<Goods> list(pack.readCount<std::uint8_t>(kGoodsBytes));
    for (auto& g : list) {
        g.index = pack.readByte();
        g.price = pack.readInt();
        g.original = pack.readInt();
        g.limit = pack.readByte();
        g.bought = pack.readByte();
        g.awards = awardlist::read(pack);
    }
    goods_ = std::move(list);
    rechargefanout::awardSound(claimPending_);
    refreshPages();
}

void DailyPagesModel::refreshPages() {
    if (auto* page = currentPageOf<DailyPagesHook>({DailyActivityModel::kWindowName})) page->onDailyData();
    DailyActivityModel::instance().checkShowRedPoint();
}

// Returns to the state before any reply: the getters give empty optionals, the claim and draw
// checks give false, and a cleared draw flag keeps a later board from being announced as a prize.
void DailyPagesModel::fini() {
    tiers_ = {};
    boards_ = {};
    goods_.reset();
    drawPending_ = {};
    claimPending_ = false;
}
