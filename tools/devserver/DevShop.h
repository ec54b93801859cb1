// What the development world answers for the mall, the player market and the
// developer's top-up lines, so that a person can buy in the mall, trade on
// the market and recharge:
//
//   (12, 1)  buy: label (int8), goods   the goods of that row of the client's
//            (int32), count (int32)     shop table, at its first price in
//                                       yuanbao (3) or bound yuanbao (2):
//                                       (12, 1) 1, label, goods, the items
//                                       (8, 3) or (8, 2), the balance (0, 7)
//                                       and, for goods with a limit, the
//                                       row's bought counts (12, 11); an
//                                       unknown row or goods, a
//                                       count below 1, a limit passed, too
//                                       little money or another currency:
//                                       (12, 1) 0, label, goods alone
//   (12, 11) bought counts: label       (12, 11) n, then goods id and bought
//                                       count (int32 each) of every goods of
//                                       the row
//   (27, 6)  browse: kind, category,    (27, 6) category (uint8), n, then n
//            two sort keys (int8)       listings: item record, no_type 0,
//                                       unit price (int32), time; category 0
//                                       is every listing, else those whose
//                                       item's sellType equals it
//   (27, 1)  own listings               (27, 1) the role's listings
//   (27, 8)  stall count                (27, 8) the role's listings in use
//   (27, 3)  average price: item id     (27, 3) the mean unit price of the
//            (uint16)                   item's listings, else its template's
//                                       sellDefaultPrice
//   (27, 5)  buy: series (int64),       a listing of another seller at that
//            price (int32), count       price the hero can pay: the balance
//            (int16)                    (0, 7), the item (8, 2), (27, 5) 1,
//                                       series, item id; else (27, 5) 0
//   (27, 7)  list: series, money type,  a bag stack with no flag, a count it
//            price (uint32), count      holds, a price of at least 1 and a
//            (int16)                    free stall: the stack shrinks (8, 3)
//                                       or leaves (8, 1), then (27, 1)
//   (27, 2)  withdraw: series           the listing back into the bag, (27, 1)
//   (27, 4)  relist: series, money      the listing at the new price, (27, 1)
//            type, price (int32)
//
// The market starts with five listings of two items (1级生命宝石 40001 and
// 初级强化石 39000) from two robot sellers; the stall limit is the client's
// marketConf. GM lines "@addmoney <type> <amount>" (types 2 and 3) and
// "@recharge <amount>" raise the hero's bound or unbound yuanbao; a
// "@recharge N" right after "@addmoney 3 N" (the recharge window's desktop
// top-up sends the pair) adds nothing more. The
// balances start at the hero message's (888 and 100) and are kept per role
// for the run. Frames come back unnumbered (series 0); the world numbers
// them. Not thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gamecore/struct/UserItem.h"
#include "native/net/Framing.h"
#include "tools/devserver/DevItems.h"

namespace devserver {

class DevShop {
public:
    using Answer = DevItems::Answer;

    struct Listing {
        UserItem item;
        int price = 0;
        // The seller's role id; robot sellers have negative ids.
        std::int32_t seller = 0;
    };
    struct Purse {
        std::int64_t yuanbao = 888;
        std::int64_t bindYuanbao = 100;
        // The yuanbao recharged through the recharge window ("@recharge N").
        std::int64_t recharged = 0;
    };

    DevShop();

    // The answer to one of the messages above; nothing for any other.
    // Throws native::PacketReadError for a body too short for its fields.
    std::optional<Answer> handle(const native::Frame& request, std::int32_t roleId, DevItems& items);
    // "@addmoney" and "@recharge"; nothing for another feature's line.
    std::optional<Answer> gm(std::string_view line, std::int32_t roleId);

    Purse& purseOf(std::int32_t roleId) { return purses_[roleId]; }
    bool hasPurse(std::int32_t roleId) const { return purses_.count(roleId) != 0; }
    // Takes `cost` of money type 3 (yuanbao) or 2 (bound yuanbao) from the
    // role's purse: the hero row of the new balance, or nothing (and the
    // purse as it was) when it holds less or keeps no such money.
    std::optional<native::Frame> spend(std::int32_t roleId, int moneyType, std::int64_t cost);
    const std::vector<Listing>& listings() const { return listings_; }
    int boughtCount(std::int32_t roleId, int goodsId) const;
    // The balances that differ from the hero message's as hero property
    // lists (0, 7), for a hero that enters again after having spent or gained.
    std::vector<native::Frame> balanceFrames(std::int32_t roleId);

private:
    Answer mallBuy(const native::Frame& request, std::int32_t roleId, DevItems& items);
    Answer boughtCounts(const native::Frame& request, std::int32_t roleId);
    // The bought counts (12, 11) of every goods of a row for the role.
    native::Frame boughtCountsOf(int label, std::int32_t roleId);
    Answer browse(const native::Frame& request);
    Answer ownListings(std::int32_t roleId);
    Answer averagePrice(const native::Frame& request);
    Answer marketBuy(const native::Frame& request, std::int32_t roleId, DevItems& items);
    Answer list(const native::Frame& request, std::int32_t roleId, DevItems& items);
    Answer withdraw(const native::Frame& request, std::int32_t roleId, DevItems& items);
    Answer relist(const native::Frame& request, std::int32_t roleId);
    native::Frame ownListFrame(std::int32_t roleId) const;

    std::map<std::int32_t, Purse> purses_;
    std::map<std::int32_t, std::map<int, int>> bought_;
    std::vector<Listing> listings_;
    std::int64_t nextSeries_ = 9'000'000'000LL;
    // The role and amount of the last GM line when it was "@addmoney 3 N".
    std::optional<std::pair<std::int32_t, std::int64_t>> lastTopUp_;
};

}  // namespace devserver
