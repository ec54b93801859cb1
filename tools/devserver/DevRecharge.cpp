/*
 * Keeps the state of several recharge promotions in memory and answers client requests about them
 * with binary frames. `handle` picks a branch by system and sub id, checks the request against the
 * counters and flags, changes them, then builds the reply from the changed state. An answer
 * without frames means the request was recognised but refused, while `nullopt` means it belongs to
 * no promotion here. `gm` is what raises the day's total, and `reach` then turns that total into
 * claimable statuses, so it has to run before the state is sent.
 */
#include "tools/devserver/DevRecharge.h"

#include <fmt/format.h>

#include <algorithm>

#include "gamecore/systems/godbiggift/model/GodBigGiftModel.h"
#include "native/net/NetPacket.h"

namespace devserver {

namespace {

// The ingots the first top-up and the cumulative reward need (the client's
// day table asks 10 and 300 on day 1).
constexpr long long kFirstNeed = 10;
constexpr long long kAddNeed = 300;
// Rising order, matched by index with kTierAwards: a total of 980 reaches the first three tiers.
constexpr std::int32_t kTierNeeds[DevRecharge::kTierCount] = {60, 300, 980, 2500, 15000};
// Each tier's rewards: item id and count.
constexpr int kTierAwards[DevRecharge::kTierCount][3][2] = {
    {{50000, 10}, {50001, 1}, {0, 0}},     {{50000, 30}, {50002, 2}, {0, 0}},
    {{50000, 60}, {50003, 5}, {50001, 2}}, {{50030, 5}, {50031, 2}, {50002, 3}},
    {{10100, 1}, {50031, 5}, {50000, 100}}};

native::Frame frame(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& p) {
    return native::Frame{0, sys, sub, p.data()};
}

// Keeps the day within 1 to 7: open day 0, before the opening, gives 1 and open day 12 gives 7.
int dayOf(int openDay) { return std::clamp(openDay, 1, 7); }

// One reward record. The count goes out before the id, the reverse of the parameter order.
void award(native::NetPacket& p, int id, int count) {
    p.writeByte(1);
    p.writeInt(count);
    p.writeInt(id);
    p.writeByte(0);
}

// The pavilion rows: costs (item, count), then the reward.
struct PavilionRow {
    std::vector<std::pair<int, int>> costs;
    std::pair<int, int> reward;
};
// Built on the first call and kept, so the returned reference stays valid. Row i belongs to
// exchangesLeft_[i]; adding a row here means lengthening that array too.
const std::vector<PavilionRow>& pavilion() {
    static const std::vector<PavilionRow> rows = {
        {{{50000, 5}}, {50031, 1}},
        {{{50001, 2}, {50002, 2}}, {10100, 1}},
        {{{50003, 5}, {50030, 3}, {50001, 1}}, {11500, 1}},
        {{{50000, 10}, {50001, 1}, {50002, 1}, {50003, 1}}, {13000, 1}},
    };
    return rows;
}
// Added to the day's total in `goldReturn`, so the sum shown is 2000 before any top-up.
constexpr std::int32_t kGoldBase = 2000;

// The goods the stores draw from: item, count, discount, rare label, full price.
struct StoreGoods {
    // The discount is in tenths of the full price: 5 means half price, and a smaller number is a
    // better deal.
    int item, count, discount, label, price;
};
// Used as a ring: a store shows six neighbours starting at its `deal` index and wraps past the
// end. With fewer than six entries the same goods would appear twice.
constexpr StoreGoods kStoreGoods[] = {
    {50000, 20, 5, 1, 100}, {50001, 2, 8, 1, 60},  {11500, 1, 3, 2, 980}, {50002, 3, 7, 1, 90},
    {50003, 10, 6, 1, 50},  {13000, 1, 2, 2, 1280}, {50030, 5, 9, 1, 40}, {10100, 1, 4, 2, 880},
};
constexpr int kStoreGoodsCount = static_cast<int>(sizeof(kStoreGoods) / sizeof(kStoreGoods[0]));

}  // namespace

// Moves statuses only from 0 to 1, so a reward already claimed (2) doesn't open again when the
// total grows. A total of 300 opens both first top-up rewards and tiers 1 and 2, but not tier 3,
// which needs 980.
void DevRecharge::reach() {
    if (first_[0] == 0 && today_ >= kFirstNeed) first_[0] = 1;
    if (first_[1] == 0 && today_ >= kAddNeed) first_[1] = 1;
    for (int i = 0; i < kTierCount; ++i) {
        if (tiers_[static_cast<std::size_t>(i)] == 0 && today_ >= kTierNeeds[i]) tiers_[static_cast<std::size_t>(i)] = 1;
    }
}

native::Frame DevRecharge::firstState(int openDay) const {
    native::NetPacket p;
    // Only status 1 lights the dot; a reward not reached (0) or already claimed (2) leaves it off.
    const bool claimable = first_[0] == 1 || first_[1] == 1;
    p.writeChar(static_cast<std::int8_t>(claimable ? 1 : 0));
    p.writeChar(static_cast<std::int8_t>(dayOf(openDay)));
    // The total is 64-bit and grows with each top-up, so it is capped at the largest int32 instead
    // of wrapping to a negative number.
    p.writeInt(static_cast<std::int32_t>(std::min<long long>(today_, 0x7fffffff)));
    p.writeChar(static_cast<std::int8_t>(1));
    // The number of statuses that follow; it has to agree with the size of first_.
    p.writeChar(static_cast<std::int8_t>(2));
    for (int s : first_) p.writeChar(static_cast<std::int8_t>(s));
    return frame(138, 39, p);
}

native::Frame DevRecharge::tierList() const {
    native::NetPacket p;
    p.writeByte(kTierCount);
    for (int f : tiers_) p.writeByte(static_cast<std::uint8_t>(f));
    p.writeByte(kTierCount);
    for (int i = 0; i < kTierCount; ++i) {
        const auto& row = kTierAwards[i];
        // An item id of 0 in the third slot marks a tier with two rewards, as in tier 1; tier 3
        // fills it and sends three. Only that slot is tested, so the first two must be filled.
        const int k = row[2][0] ? 3 : 2;
        p.writeChar(static_cast<std::int8_t>(k));
        for (int j = 0; j < k; ++j) {
            p.writeByte(1);
            p.writeInt(row[j][1]);
            p.writeInt(row[j][0]);
            p.writeByte(0);
        }
        p.writeInt(kTierNeeds[i]);
    }
    return frame(175, 55, p);
}

native::Frame DevRecharge::pavilionRows() const {
    native::NetPacket p;
    const auto& rows = pavilion();
    p.writeByte(static_cast<std::uint8_t>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        p.writeChar(static_cast<std::int8_t>(rows[i].costs.size()));
        for (const auto& [id, count] : rows[i].costs) award(p, id, count);
        p.writeChar(static_cast<std::int8_t>(1));
        award(p, rows[i].reward.first, rows[i].reward.second);
        p.writeShort(static_cast<std::int16_t>(exchangesLeft_[i]));
    }
    return frame(151, 144, p);
}

native::Frame DevRecharge::pavilionCounts() const {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(exchangesLeft_.size()));
    for (int n : exchangesLeft_) p.writeShort(static_cast<std::int16_t>(n));
    return frame(151, 145, p);
}

// State of the seven return entries for the given open day. Nothing is stored here; `handle` marks
// the claims in returned_.
native::Frame DevRecharge::goldReturn(int openDay, std::uint32_t now) const {
    native::NetPacket p;
    const int day = std::max(openDay, 1);
    p.writeInt(day);
    // The sum is made in 64 bits before the cap, so adding the base cannot wrap an int32.
    p.writeInt(static_cast<std::int32_t>(std::min<long long>(kGoldBase + today_, 0x7fffffff)));
    p.writeInt(static_cast<std::int32_t>(returned_.size()));
    for (std::size_t i = 0; i < returned_.size(); ++i) {
        // Index 0 stands for day 2 and index 6 for day 8; the claim in `handle` subtracts the same
        // 2.
        const int entryDay = static_cast<int>(i) + 2;
        p.writeInt(entryDay);
        // Claimed wins over due. On open day 3 with day 2 claimed, the states are 2 for day 2, 1
        // for day 3 and 0 for days 4 to 8.
        p.writeByte(returned_[i] ? 2 : (day >= entryDay ? 1 : 0));
    }
    p.writeInt(static_cast<std::int32_t>(now + 3600));
    return frame(151, 158, p);
}

native::Frame DevRecharge::giftTiers() const {
    native::NetPacket p;
    p.writeByte(3);
    for (int tier = 1; tier <= 3; ++tier) {
        p.writeByte(static_cast<std::uint8_t>(tier));
        // The condition covers both tests, so tier 1 sends 1 from a total of 100 on, and tiers 2
        // and 3 send 0.
        p.writeInt(tier == 1 && today_ >= 100 ? 1 : 0);
    }
    return frame(151, 184, p);
}

// `which` is 0 or 1 and selects both the store's state and the reply's ids. The body is the same
// for both except for the tail of store 1.
native::Frame DevRecharge::storeInfo(int which) const {
    const auto& st = stores_[static_cast<std::size_t>(which)];
    native::NetPacket p;
    p.writeInt(1800);
    p.writeInt(20);
    p.writeByte(static_cast<std::uint8_t>(st.free));
    int lowest = 10;
    // Taken over the six goods on show, not the whole table: with deal 0 the discounts are 5, 8,
    // 3, 7, 6 and 2, so 2 is sent.
    for (int i = 0; i < 6; ++i) lowest = std::min(lowest, kStoreGoods[(st.deal + i) % kStoreGoodsCount].discount);
    p.writeByte(static_cast<std::uint8_t>(lowest));
    p.writeByte(6);
    for (int i = 0; i < 6; ++i) {
        const auto& g = kStoreGoods[(st.deal + i) % kStoreGoodsCount];
        p.writeByte(3);
        p.writeByte(static_cast<std::uint8_t>(g.discount));
        // Purchases left are counted by panel position, not by item, which is why a refresh sets
        // them anew.
        p.writeByte(static_cast<std::uint8_t>(st.left[static_cast<std::size_t>(i)]));
        p.writeByte(static_cast<std::uint8_t>(g.label));
        p.writeInt(g.price);
        // Multiplies first, since discount / 10 alone would be 0 in integers: 980 at discount 3
        // gives 294.
        p.writeInt(g.price * g.discount / 10);
        p.writeByte(0);
        p.writeInt(g.item);
        p.writeInt(g.count);
        p.writeByte(1);
    }
    if (which == 1) {
        p.writeInt(11500);
        p.writeInt(50031);
        p.writeInt(5);
        p.writeInt(1001);
    }
    return which == 0 ? frame(174, 74, p) : frame(151, 160, p);
}

namespace {
// The five gift packs of either list: class, goods, prices.
constexpr int kPackClass[5] = {1, 1, 2, 2, 3};
// Indexed by pack position less one, like kPackClass; both lists share these goods and prices and
// differ only in the purchases left.
constexpr int kPackItem[5] = {50000, 50001, 10100, 50003, 13000};
constexpr int packCount(int i) { return 5 * (i + 1); }
// Used for the list and for the charge in `handle`, so the price shown is the price asked: 60 for
// pack 1, 300 for pack 5.
constexpr int packPrice(int i) { return 60 * (i + 1); }
}  // namespace

native::Frame DevRecharge::packList(int which) const {
    native::NetPacket p;
    p.writeByte(5);
    for (int i = 0; i < 5; ++i) {
        p.writeInt(kPackClass[i]);
        p.writeChar(static_cast<std::int8_t>(packsLeft_[static_cast<std::size_t>(which)][static_cast<std::size_t>(i)]));
    }
    // A second pass, because the layout wants the class and purchases left of all five packs
    // before the first price. Pack 2 sends 400 as full price, 120 as real price and ten of its
    // item.
    for (int i = 0; i < 5; ++i) {
        p.writeInt(200 * (i + 1));
        p.writeInt(packPrice(i));
        p.writeByte(1);
        award(p, kPackItem[i], packCount(i));
    }
    return which == 0 ? frame(175, 85, p) : frame(151, 253, p);
}

native::Frame DevRecharge::godGiftFlag() const {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(godGift_));
    return frame(151, 86, p);
}

// Serves both stores through one switch. `handle` lets in only the four sub ids of each store, so
// `op` runs from 0 to 3: 74 and 160 give 0, 77 and 163 give 3.
std::optional<DevRecharge::Answer> DevRecharge::store(const native::Frame& request, int which) {
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    const int base = which == 0 ? 74 : 160;
    const int op = request.subId - base;
    auto& st = stores_[static_cast<std::size_t>(which)];
    const char* name = which == 0 ? "mystery store" : "limited mystery store";
    switch (op) {
        case 0: return Answer{{storeInfo(which)}, fmt::format("{}: the goods sent", name)};
        case 1: {
            // An empty body counts as way 0, which takes the paid path and leaves the free
            // refreshes alone.
            const int way = in.remaining() >= 1 ? in.readByte() : 0;
            if (way == 1 && st.free <= 0) return Answer{{}, fmt::format("{}: no free refresh left", name)};
            if (way == 1) --st.free;
            // Steps of 3 around 8 goods visit each start before repeating: 0, 3, 6, 1, 4, 7, 2, 5.
            // Another table size may shorten that cycle.
            st.deal = (st.deal + 3) % kStoreGoodsCount;
            st.left = {1, 1, 1, 2, 1, 1};
            return Answer{{storeInfo(which)}, fmt::format("{}: refreshed ({})", name, way == 1 ? "free" : "paid")};
        }
        case 2: {
            const int panel = in.remaining() >= 1 ? in.readByte() : 0;
            // The range is tested before the array is read, since the panel comes from the client.
            // An empty body gives panel 0 and is refused here.
            if (panel < 1 || panel > 6 || st.left[static_cast<std::size_t>(panel - 1)] <= 0) {
                return Answer{{}, fmt::format("{}: the purchase of panel {} refused", name, panel)};
            }
            --st.left[static_cast<std::size_t>(panel - 1)];
            return Answer{{storeInfo(which)}, fmt::format("{}: panel {} bought", name, panel)};
        }
        case 3: {
            native::NetPacket p;
            p.writeInt(kStoreGoodsCount);
            for (const auto& g : kStoreGoods) {
                p.writeInt(g.item);
                p.writeByte(1);
            }
            return Answer{{which == 0 ? frame(174, 77, p) : frame(151, 163, p)}, fmt::format("{}: the preview sent", name)};
        }
        default: return std::nullopt;
    }
}

// The pack, god gift and limited store branches return before the general switch on system 151, so
// their sub ids need no case there.
std::optional<DevRecharge::Answer> DevRecharge::handle(const native::Frame& request, int openDay, std::uint32_t now,
                                                       const Payer& pay) {
    if (request.systemId == 174 && request.subId >= 74 && request.subId <= 77) return store(request, 0);
    const bool weekly = request.systemId == 175 && (request.subId == 85 || request.subId == 86);
    // For the express list the buy has the lower id, 252, and the list 253; the weekly picks have
    // them the other way round.
    const bool express = request.systemId == 151 && (request.subId == 253 || request.subId == 252);
    if (weekly || express) {
        const int which = weekly ? 0 : 1;
        if (request.subId == 85 || request.subId == 253) return Answer{{packList(which)}, "gift packs: the list sent"};
        auto buy = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
        const int index = buy.remaining() >= 1 ? buy.readChar() : 0;
        auto& left = packsLeft_[static_cast<std::size_t>(which)];
        // Position 1 is index 0. Sold out and out of range are refused alike, before the payer is
        // called.
        if (index < 1 || index > 5 || left[static_cast<std::size_t>(index - 1)] <= 0) {
            return Answer{{}, fmt::format("gift packs: the purchase of pack {} refused", index)};
        }
        std::vector<native::Frame> paid;
        if (pay) {
            auto frames = pay(packPrice(index - 1), {{kPackItem[index - 1], packCount(index - 1)}});
            // Returns before the counter is touched, so a failed payment doesn't use up a
            // purchase.
            if (!frames) return Answer{{}, fmt::format("gift packs: pack {} refused: too little yuanbao", index)};
            paid = std::move(*frames);
        }
        --left[static_cast<std::size_t>(index - 1)];
        // The list is built after the decrement and placed behind the payer's frames, so it
        // carries the new count.
        paid.push_back(packList(which));
        return Answer{std::move(paid), fmt::format("gift packs: pack {} bought", index)};
    }
    if (request.systemId == 151 && request.subId == 86) return Answer{{godGiftFlag()}, "god gift: the flag sent"};
    if (request.systemId == 151 && request.subId == 85) {
        if (godGift_ != 0) return Answer{{}, "god gift: already bought"};
        std::vector<native::Frame> paid;
        if (pay) {
            std::vector<Goods> goods;
            for (const auto& award : GodBigGiftModel::getAwardConf()) {
                // Only awards of type 0 with a positive id are handed to the payer as goods; the
                // rest are left out.
                if (award.type == 0 && award.id > 0) goods.push_back({award.id, static_cast<int>(award.count)});
            }
            auto frames = pay(GodBigGiftModel::getConsumeGold(), goods);
            if (!frames) return Answer{{}, "god gift: refused: too little yuanbao"};
            paid = std::move(*frames);
        }
        // Set once the payer has agreed, and before the flag frame is built, so that frame already
        // says 2.
        godGift_ = 2;
        paid.push_back(godGiftFlag());
        return Answer{std::move(paid), "god gift: bought"};
    }
    if (request.systemId == 151 && request.subId >= 160 && request.subId <= 163) return store(request, 1);
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    if (request.systemId == 151) {
        switch (request.subId) {
            case 144: return Answer{{pavilionRows()}, "pavilion: the rows sent"};
            case 145: return Answer{{pavilionCounts()}, "pavilion: the counts sent"};
            case 146: {
                // A body shorter than four bytes gives row 0, which the next test refuses.
                const int row = in.remaining() >= 4 ? in.readInt() : 0;
                if (row < 1 || row > static_cast<int>(exchangesLeft_.size()) ||
                    exchangesLeft_[static_cast<std::size_t>(row - 1)] <= 0) {
                    return Answer{{}, fmt::format("pavilion: the exchange of row {} refused", row)};
                }
                --exchangesLeft_[static_cast<std::size_t>(row - 1)];
                return Answer{{pavilionCounts()}, fmt::format("pavilion: row {} exchanged", row)};
            }
            case 158: return Answer{{goldReturn(openDay, now)}, "gold return: the state sent"};
            case 159: {
                const int day = in.remaining() >= 4 ? in.readInt() : 0;
                const int i = day - 2;
                // The day must lie in 2 to 8, be unclaimed and have come: on open day 3, days 2
                // and 3 pass and day 4 is refused.
                if (i < 0 || i >= static_cast<int>(returned_.size()) || returned_[static_cast<std::size_t>(i)] ||
                    std::max(openDay, 1) < day) {
                    return Answer{{}, fmt::format("gold return: the claim of day {} refused", day)};
                }
                returned_[static_cast<std::size_t>(i)] = true;
                return Answer{{goldReturn(openDay, now)}, fmt::format("gold return: day {} claimed", day)};
            }
            case 184: return Answer{{giftTiers()}, "gift tiers: the counts sent"};
            default: break;
        }
    }
    if (request.systemId == 138 && request.subId == 40) return Answer{{firstState(openDay)}, "first top-up: the state sent"};
    if (request.systemId == 138 && request.subId == 39) {
        const int mode = in.remaining() >= 1 ? in.readChar() : 0;
        // The mode is checked first because it becomes an index. Anything but status 1 is refused,
        // which covers both a reward not reached and a second claim.
        if ((mode != 1 && mode != 2) || first_[static_cast<std::size_t>(mode - 1)] != 1) {
            return Answer{{}, fmt::format("first top-up: the claim of mode {} refused", mode)};
        }
        first_[static_cast<std::size_t>(mode - 1)] = 2;
        return Answer{{firstState(openDay)}, fmt::format("first top-up: mode {} claimed", mode)};
    }
    if (request.systemId == 175 && request.subId == 55) return Answer{{tierList()}, "daily recharge: the tiers sent"};
    if (request.systemId == 175 && request.subId == 56) {
        const int tier = in.remaining() >= 1 ? in.readChar() : 0;
        if (tier < 1 || tier > kTierCount || tiers_[static_cast<std::size_t>(tier - 1)] != 1) {
            return Answer{{}, fmt::format("daily recharge: the claim of tier {} refused", tier)};
        }
        // Marked as claimed before `tierList` runs, so the reply shows 2 and a repeated claim is
        // refused.
        tiers_[static_cast<std::size_t>(tier - 1)] = 2;
        return Answer{{tierList()}, fmt::format("daily recharge: tier {} claimed", tier)};
    }
    return std::nullopt;
}

std::optional<DevRecharge::Answer> DevRecharge::gm(const std::string& text, int openDay) {
    const std::string cmd = "@topup";
    // Matches only at the start of the text; other chat gives `nullopt` and is left to the caller.
    if (text.rfind(cmd, 0) != 0) return std::nullopt;
    long long ingots = 0;
    try {
        ingots = std::stoll(text.substr(cmd.size()));
    } catch (const std::exception&) {
        ingots = 0;
    }
    if (ingots < 1 || ingots > 1000000) return Answer{{}, "usage: @topup <ingots 1..1000000>"};
    today_ += ingots;
    // Must follow the addition and precede the frames: 100 ingots on top of 250 make 350, which
    // opens the cumulative reward and tier 2 in the states sent.
    reach();
    return Answer{{firstState(openDay), tierList()}, fmt::format("top-up of {}: {} today", ingots, today_)};
}

}  // namespace devserver
