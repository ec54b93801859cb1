/*
 * Runs the shops of the development world: the mall with its purchase limits, the player market
 * with its listings, and the money both of them spend. handle routes system 12 to the mall and 27
 * to the market, and gm serves the two text commands that add money. Purses, bought counts and
 * listings are shared between these paths, while items enter and leave the bag through DevItems.
 * Purchases and listings are checked completely before they change any of this, and a refusal
 * still gets an answer for the client.
 */
#include "tools/devserver/DevShop.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/mall/config/MallConfig.h"
#include "gamecore/systems/market/config/MarketConfig.h"
#include "native/net/NetPacket.h"
#include "tools/devserver/DevFeatures.h"

namespace devserver {

namespace {

// Series 0 marks a frame that has not been numbered yet.
native::Frame unnumbered(std::uint8_t sys, std::uint8_t sub, const native::NetPacket& body) {
    return native::Frame{0, sys, sub, body.data()};
}

native::NetPacket reader(const native::Frame& f) {
    return native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
}

// Id and count are narrowed to 16 bits, so callers must pass values that fit. The flag is 0, which
// agrees with list accepting just stacks whose flag is 0.
UserItem stackRecord(std::int64_t series, int itemId, int count) {
    UserItem u;
    u.series = series;
    u.itemId = static_cast<std::uint16_t>(itemId);
    u.count = static_cast<std::uint16_t>(count);
    u.flag = 0;
    u.holes.assign(4, 0);
    return u;
}

// Shared by browse and ownListFrame, so a listing has the same layout in both answers.
void writeListing(native::NetPacket& out, const DevShop::Listing& l) {
    l.item.write_pack(out);
    out.writeChar(std::int8_t{0});
    out.writeInt(l.price);
    out.writeInt(0);
}

}  // namespace

DevShop::DevShop() {
    // Two robot sellers: gems and strengthening stones at a few prices.
    const struct {
        int itemId;
        int count;
        // Per piece, not per stack: marketBuy multiplies it by the count, so the first entry costs
        // 2 x 40 = 80.
        int price;
        // Negative, which keeps robots apart from heroes: marketBuy pays a seller only when the id
        // is above 0.
        std::int32_t seller;
    } start[] = {{40001, 2, 40, -1}, {40001, 5, 35, -2}, {40001, 1, 50, -1}, {39000, 10, 6, -2}, {39000, 3, 5, -1}};
    // Every listing takes a fresh series number, by which buying, withdrawing and relisting find
    // it later.
    for (const auto& s : start) listings_.push_back({stackRecord(nextSeries_++, s.itemId, s.count), s.price, s.seller});
}

// A role or goods without an entry counts as 0, and the lookup adds no entry to bought_.
int DevShop::boughtCount(std::int32_t roleId, int goodsId) const {
    const auto r = bought_.find(roleId);
    if (r == bought_.end()) return 0;
    const auto g = r->second.find(goodsId);
    return g == r->second.end() ? 0 : g->second;
}

std::vector<native::Frame> DevShop::balanceFrames(std::int32_t roleId) {
    // Only what the hero message's balances no longer say.
    const Purse& p = purseOf(roleId);
    // A default Purse holds the balances to compare with. A balance that moved and came back to
    // the same number therefore sends no row.
    const Purse start;
    std::vector<native::Frame> out;
    if (p.yuanbao != start.yuanbao) out.push_back(DevFeatures::heroRow("noBindYuanBao", p.yuanbao));
    if (p.bindYuanbao != start.bindYuanbao) out.push_back(DevFeatures::heroRow("bindYuanBao", p.bindYuanbao));
    return out;
}

// Gives nothing for a message that belongs to neither shop, so the caller can tell it from a
// refusal, which is an answer with frames.
std::optional<DevShop::Answer> DevShop::handle(const native::Frame& f, std::int32_t roleId, DevItems& items) {
    if (f.systemId == 12) {
        if (f.subId == 1) return mallBuy(f, roleId, items);
        if (f.subId == 11) return boughtCounts(f, roleId);
        return std::nullopt;
    }
    if (f.systemId != 27) return std::nullopt;
    switch (f.subId) {
        case 1: return ownListings(roleId);
        case 2: return withdraw(f, roleId, items);
        case 3: return averagePrice(f);
        case 4: return relist(f, roleId);
        case 5: return marketBuy(f, roleId, items);
        case 6: return browse(f);
        case 7: return list(f, roleId, items);
        case 8: {
            native::NetPacket out;
            const auto mine = std::count_if(listings_.begin(), listings_.end(),
                                            [&](const Listing& l) { return l.seller == roleId; });
            out.writeInt(static_cast<std::int32_t>(mine));
            return Answer{{unnumbered(27, 8, out)}, fmt::format("market stalls of role {}: {}", roleId, mine)};
        }
        default: return std::nullopt;
    }
}

// Looks up the goods, then tests count, limit, money type and balance in that order, and changes
// state only after the last test. A refused purchase therefore leaves purse, bag and bought counts
// as they were.
DevShop::Answer DevShop::mallBuy(const native::Frame& f, std::int32_t roleId, DevItems& items) {
    auto in = reader(f);
    const int label = in.readChar();
    const int goodsId = in.readInt();
    const int count = in.readInt();
    // Prepared up front because every refusal sends the same body: a leading 0, then the label and
    // goods id echoed from the request.
    native::NetPacket refused;
    refused.writeChar(std::int8_t{0});
    refused.writeChar(static_cast<std::int8_t>(label));
    refused.writeInt(goodsId);
    const auto* goodsList = MallConfig::getItems(label);
    const MallConfig::Goods* goods = nullptr;
    if (goodsList) {
        // Runs through the whole row without stopping, so of two goods with the same id the later
        // one is used.
        for (const auto& g : *goodsList) {
            if (g.id == goodsId) goods = &g;
        }
    }
    const auto refuse = [&](std::string why) {
        return Answer{{unnumbered(12, 1, refused)},
                      fmt::format("mall purchase of goods {} x {} refused: {}", goodsId, count, why)};
    };
    if (!goods) return refuse("no such goods in that row");
    if (count < 1) return refuse("a count below 1");
    const int already = boughtCount(roleId, goodsId);
    // A limit of 0 or less means no limit. With limit 5 and 3 already bought, 2 more pass and 3
    // more are refused. The sum is made in 64 bits because the count comes from the client and
    // could overflow an int.
    if (goods->singleBuyLimit > 0 && static_cast<std::int64_t>(already) + count > goods->singleBuyLimit) {
        return refuse(fmt::format("the limit {} is passed ({} bought)", goods->singleBuyLimit, already));
    }
    Purse& purse = purseOf(roleId);
    // Goods are charged by their first price alone.
    const int type = goods->firstPrice().type;
    std::int64_t* balance = type == 3 ? &purse.yuanbao : type == 2 ? &purse.bindYuanbao : nullptr;
    if (!balance) return refuse(fmt::format("money type {} is not kept here", type));
    // Widened before the multiplication, so a large count cannot wrap round to a small cost.
    const std::int64_t cost = static_cast<std::int64_t>(goods->firstPrice().price) * count;
    if (cost > *balance) return refuse(fmt::format("{} costs {}, the hero has {}", count, cost, *balance));
    // Recorded for goods without a limit too, as boughtCountsOf reports them as well.
    bought_[roleId][goodsId] = already + count;
    // The result comes before the balance: the mall window lowers its shown
    // balance on the result and reads the hero's again on the change.
    Answer a;
    native::NetPacket ok;
    ok.writeChar(std::int8_t{1});
    ok.writeChar(static_cast<std::int8_t>(label));
    ok.writeInt(goodsId);
    a.frames.push_back(unnumbered(12, 1, ok));
    a.frames.push_back(items.give(roleId, goods->itemId, count));
    // The dereference relies on the checks above: spend gives nothing just for a money type that
    // is not kept or a cost above the balance, and both were ruled out.
    a.frames.push_back(*spend(roleId, type, cost));
    // Goods with a limit: the row's fresh bought counts follow, so the
    // window shows what is left.
    if (goods->singleBuyLimit > 0) a.frames.push_back(boughtCountsOf(label, roleId));
    // balance points into the purse, so after spend it shows what is left: 500 less 4 pieces at 30
    // reads 380.
    a.log = fmt::format("mall purchase: {} x item {} for {} (money type {}), {} left", count, goods->itemId, cost, type,
                        *balance);
    return a;
}

// Takes the cost and returns the changed balance as a hero row for the client. A cost equal to the
// balance is accepted and leaves 0; an unknown money type or too little money changes nothing and
// gives nothing.
std::optional<native::Frame> DevShop::spend(std::int32_t roleId, int moneyType, std::int64_t cost) {
    Purse& purse = purseOf(roleId);
    std::int64_t* balance = moneyType == 3 ? &purse.yuanbao : moneyType == 2 ? &purse.bindYuanbao : nullptr;
    if (!balance || cost > *balance) return std::nullopt;
    *balance -= cost;
    return DevFeatures::heroRow(moneyType == 3 ? "noBindYuanBao" : "bindYuanBao", *balance);
}

DevShop::Answer DevShop::boughtCounts(const native::Frame& f, std::int32_t roleId) {
    auto in = reader(f);
    const int label = in.readChar();
    return Answer{{boughtCountsOf(label, roleId)}, fmt::format("mall bought counts of row {}", label)};
}

// Sends one entry per goods of the row, with 0 for those not bought yet. An unknown label yields a
// count of 0 and no entries.
native::Frame DevShop::boughtCountsOf(int label, std::int32_t roleId) {
    native::NetPacket out;
    const auto* goodsList = MallConfig::getItems(label);
    out.writeInt(goodsList ? static_cast<std::int32_t>(goodsList->size()) : 0);
    if (goodsList) {
        for (const auto& g : *goodsList) {
            out.writeInt(g.id);
            out.writeInt(boughtCount(roleId, g.id));
        }
    }
    return unnumbered(12, 11, out);
}

// Shows listings of every seller, the asking hero's own included.
DevShop::Answer DevShop::browse(const native::Frame& f) {
    auto in = reader(f);
    // Read and dropped to reach the category behind it.
    in.readChar();
    const int category = in.readChar();
    // Collected first because the count is written ahead of the listings. The pointers hold as
    // long as listings_ is not changed before the writing is done.
    std::vector<const Listing*> shown;
    for (const auto& l : listings_) {
        // Category 0 shows everything. An item without a sell type counts as -1, so it appears
        // under 0 but under no positive category.
        if (category == 0 || ItemConfig::getItemsellTypeById(l.item.itemId).value_or(-1) == category) shown.push_back(&l);
    }
    native::NetPacket out;
    out.writeByte(static_cast<std::uint8_t>(category));
    out.writeInt(static_cast<std::int32_t>(shown.size()));
    for (const auto* l : shown) writeListing(out, *l);
    return Answer{{unnumbered(27, 6, out)}, fmt::format("market browse of category {}: {} listings", category, shown.size())};
}

// Also the reply to listing, withdrawing and relisting, whether accepted or refused, so the
// client's view is brought back to what the market really holds.
native::Frame DevShop::ownListFrame(std::int32_t roleId) const {
    std::vector<const Listing*> mine;
    for (const auto& l : listings_) {
        if (l.seller == roleId) mine.push_back(&l);
    }
    native::NetPacket out;
    out.writeInt(static_cast<std::int32_t>(mine.size()));
    for (const auto* l : mine) writeListing(out, *l);
    return unnumbered(27, 1, out);
}

DevShop::Answer DevShop::ownListings(std::int32_t roleId) {
    return Answer{{ownListFrame(roleId)}, fmt::format("market listings of role {}", roleId)};
}

DevShop::Answer DevShop::averagePrice(const native::Frame& f) {
    auto in = reader(f);
    const int itemId = in.readWord();
    std::int64_t sum = 0;
    int n = 0;
    for (const auto& l : listings_) {
        if (l.item.itemId != itemId) continue;
        sum += l.price;
        ++n;
    }
    const ItemRow* row = ItemConfig::getItemById(itemId);
    // Averages the listings, not the pieces, and drops the fraction: the starting gems at 40, 35
    // and 50 give 125 / 3 = 41. With nothing listed the item's default sell price stands in, or 0
    // if the table has none.
    const int average = n > 0 ? static_cast<int>(sum / n) : row ? row->sellDefaultPrice.value_or(0) : 0;
    native::NetPacket out;
    out.writeInt(average);
    return Answer{{unnumbered(27, 3, out)}, fmt::format("market average price of item {}: {}", itemId, average)};
}

// Buys a listing as a whole; there is no way to take part of a stack. The buyer pays, receives the
// items, and the listing disappears.
DevShop::Answer DevShop::marketBuy(const native::Frame& f, std::int32_t roleId, DevItems& items) {
    auto in = reader(f);
    const std::int64_t series = in.readInt64();
    const int price = in.readInt();
    in.readShort();
    const auto it = std::find_if(listings_.begin(), listings_.end(), [&](const Listing& l) { return l.item.series == series; });
    // Echoes the series in success and refusal alike, so the client can tell which purchase is
    // meant.
    const auto result = [&](int ok, int itemId) {
        native::NetPacket out;
        out.writeChar(static_cast<std::int8_t>(ok));
        out.writeInt64(series);
        out.writeInt(itemId);
        return unnumbered(27, 5, out);
    };
    // The price the client saw must still be the listing's price. If the seller relisted in the
    // meantime, the purchase is refused rather than charged at the new price.
    if (it == listings_.end() || it->seller == roleId || it->price != price) {
        return Answer{{result(0, 0)}, fmt::format("market purchase of {} refused: no such listing of another seller "
                                                   "at {}",
                                                   series, price)};
    }
    Purse& purse = purseOf(roleId);
    // The unit price times the stack, in 64 bits: 5 pieces at 35 cost 175.
    const std::int64_t cost = static_cast<std::int64_t>(it->price) * it->item.count;
    if (cost > purse.yuanbao) {
        return Answer{{result(0, it->item.itemId)},
                      fmt::format("market purchase of {} refused: it costs {}, the hero has {}", series, cost,
                                  purse.yuanbao)};
    }
    purse.yuanbao -= cost;
    // A hero who sells is credited at once, but this answer carries the buyer's balance row alone.
    if (it->seller > 0) purseOf(it->seller).yuanbao += cost;
    Answer a;
    a.frames.push_back(DevFeatures::heroRow("noBindYuanBao", purse.yuanbao));
    a.frames.push_back(items.give(roleId, it->item.itemId, it->item.count));
    a.frames.push_back(result(1, it->item.itemId));
    a.log = fmt::format("market purchase: {} x item {} for {}, {} left", it->item.count, it->item.itemId, cost,
                        purse.yuanbao);
    // Erased last, because the frames and the log line above still read the listing through it.
    listings_.erase(it);
    return a;
}

// Moves pieces from a bag stack into a new market listing. They leave the bag at once, so they
// cannot be used while on offer; withdraw brings them back.
DevShop::Answer DevShop::list(const native::Frame& f, std::int32_t roleId, DevItems& items) {
    auto in = reader(f);
    const std::int64_t series = in.readInt64();
    in.readChar();
    // Read unsigned, so a negative price arrives as a huge number (-1 as 4294967295) and fails the
    // upper bound below. That bound also lets the later cast to int keep the value.
    const std::uint32_t price = in.readUInt();
    const int count = in.readShort();
    auto& bag = items.bagOf(roleId);
    const auto stack = std::find_if(bag.begin(), bag.end(), [&](const DevItems::Stack& s) { return s.series == series; });
    const auto mine = std::count_if(listings_.begin(), listings_.end(), [&](const Listing& l) { return l.seller == roleId; });
    std::string why;
    // The missing stack has to be tested first, since the next tests read through the iterator.
    // The first failure is the one that gets logged.
    if (stack == bag.end()) why = "no such stack";
    else if (stack->flag != 0) why = "a bound or identified stack";
    else if (count < 1 || count > stack->count) why = fmt::format("the stack does not hold {}", count);
    else if (price < 1 || price > INT32_MAX) why = fmt::format("a price of {}", price);
    else if (mine >= MarketConfig::person_stall_limit()) why = "every stall is in use";
    if (!why.empty()) return Answer{{ownListFrame(roleId)}, "market listing refused: " + why};
    // Copied before the take, so stack is not read again once the bag has changed.
    const int itemId = stack->itemId;
    Answer a;
    if (auto taken = items.takeFromStack(roleId, series, count)) a.frames.push_back(std::move(*taken));
    // The listing gets its own series number, not the one of the bag stack it came from.
    listings_.push_back({stackRecord(nextSeries_++, itemId, count), static_cast<int>(price), roleId});
    a.frames.push_back(ownListFrame(roleId));
    a.log = fmt::format("market listing: {} x item {} at {}", count, itemId, price);
    return a;
}

DevShop::Answer DevShop::withdraw(const native::Frame& f, std::int32_t roleId, DevItems& items) {
    auto in = reader(f);
    const std::int64_t series = in.readInt64();
    // Series and seller must both match, which keeps a hero from withdrawing someone else's
    // listing.
    const auto it = std::find_if(listings_.begin(), listings_.end(),
                                 [&](const Listing& l) { return l.item.series == series && l.seller == roleId; });
    if (it == listings_.end()) return Answer{{ownListFrame(roleId)}, "market withdrawal refused: not a listing of the hero"};
    Answer a;
    a.frames.push_back(items.give(roleId, it->item.itemId, it->item.count));
    a.log = fmt::format("market withdrawal: {} x item {}", it->item.count, it->item.itemId);
    // After the items and the log line have been taken from the listing, and before the list frame
    // is built, so that the frame no longer shows it.
    listings_.erase(it);
    a.frames.push_back(ownListFrame(roleId));
    return a;
}

DevShop::Answer DevShop::relist(const native::Frame& f, std::int32_t roleId) {
    auto in = reader(f);
    const std::int64_t series = in.readInt64();
    in.readChar();
    const int price = in.readInt();
    const auto it = std::find_if(listings_.begin(), listings_.end(),
                                 [&](const Listing& l) { return l.item.series == series && l.seller == roleId; });
    if (it == listings_.end() || price < 1) {
        return Answer{{ownListFrame(roleId)}, "market relisting refused: not a listing of the hero, or a price below 1"};
    }
    // Changed in place: series, count and position in the market stay the same, and no items move.
    it->price = price;
    return Answer{{ownListFrame(roleId)}, fmt::format("market relisting of {} at {}", series, price)};
}

// Gives nothing for any other command, and does so before lastTopUp_ is touched, so other lines
// may come between the two halves of a paired top-up. Malformed commands are answered with a log
// line and no frames.
std::optional<DevShop::Answer> DevShop::gm(std::string_view line, std::int32_t roleId) {
    std::istringstream in{std::string(line)};
    // extra exists to catch surplus words; a valid command leaves it empty.
    std::string command, first, second, extra;
    in >> command >> first >> second >> extra;
    if (command != "@addmoney" && command != "@recharge") return std::nullopt;
    Purse& purse = purseOf(roleId);
    const auto paired = lastTopUp_;
    // Cleared by either command, even a malformed one, so a remembered top-up can match only the
    // very next of them.
    lastTopUp_.reset();
    if (command == "@recharge") {
        const auto amount = DevFeatures::number(first);
        if (!amount || *amount < 1 || *amount > 1'000'000 || !second.empty()) {
            return Answer{{}, "@recharge needs an amount of 1 to 1000000"};
        }
        // The recharge window's desktop top-up sends "@addmoney 3 N" and then
        // "@recharge N": the pair brings N once, and counts as one recharge.
        purse.recharged += *amount;
        // Role and amount must both agree. After "@addmoney 3 100", the first "@recharge 100" adds
        // nothing to the balance, while a second one finds no pair and adds its own 100.
        if (paired == std::pair{roleId, *amount}) {
            return Answer{{}, fmt::format("@recharge: {} yuanbao, already added by @addmoney", *amount)};
        }
        purse.yuanbao += *amount;
        return Answer{{DevFeatures::heroRow("noBindYuanBao", purse.yuanbao)},
                      fmt::format("@recharge: {} yuanbao, {} now", *amount, purse.yuanbao)};
    }
    const auto type = DevFeatures::number(first);
    const auto amount = DevFeatures::number(second);
    if (!type || (*type != 2 && *type != 3) || !amount || *amount < 1 || *amount > 1'000'000 || !extra.empty()) {
        return Answer{{}, "@addmoney needs a money type 2 or 3 and an amount of 1 to 1000000"};
    }
    std::int64_t& balance = *type == 3 ? purse.yuanbao : purse.bindYuanbao;
    balance += *amount;
    // Remembered for type 3 alone, because that is the balance @recharge would raise a second
    // time.
    if (*type == 3) lastTopUp_ = std::pair{roleId, *amount};
    return Answer{{DevFeatures::heroRow(*type == 3 ? "noBindYuanBao" : "bindYuanBao", balance)},
                  fmt::format("@addmoney: {} of money type {}, {} now", *amount, *type, balance)};
}

}  // namespace devserver
