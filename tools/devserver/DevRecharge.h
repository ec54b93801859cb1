// What the development world answers for the recharge promotions:
//
// The daily first top-up (system 138):
//   (138, 40)  the state (138, 39): red dot (int8, 1 while a reward is
//              claimable), day (int8), ingots recharged today (int32), stage
//              of the cumulative reward (int8), the two statuses (int8 count;
//              int8 each: 0 not reached, 1 claimable, 2 claimed)
//   (138, 39)  mode (int8, 1 first top-up, 2 cumulative): a claimable reward
//              is claimed and the state follows; refused (logged) otherwise
// The daily cumulative recharge (system 175):
//   (175, 55)  the tiers: count (uint8), one flag each (uint8: 0, 1, 2), the
//              rows (uint8 count; per row the rewards, int8 count; bind uint8,
//              count int32, id int32, type uint8; then the ingots needed int32)
//   (175, 56)  tier (int8, from 1): a claimable tier is claimed and the tiers
//              follow; refused (logged) otherwise
//
// The exchange pavilion (system 151):
//   (151, 144) the rows (uint8 count; per row the costs, int8 count and award
//              records; the rewards likewise; exchanges left int16)
//   (151, 145) the exchanges left (uint8 count, int16 each)
//   (151, 146) row (int32, from 1): one exchange of a row with exchanges
//              left, answered by (151, 145); refused (logged) otherwise
// The gold return:
//   (151, 158) the state: event day (int32, the open day), total (int32),
//              the entries of days 2 to 8 (int32 count; day int32, state
//              uint8), end of the first stage (int32, an hour after the ask)
//   (151, 159) day (int32): a claimable day is claimed and the state follows
// The recharge gift tiers:
//   (151, 184) the tiers reached (uint8 count; tier uint8, count int32)
//
// The two mystery stores (174/74 to 77 and 151/160 to 163, the limited one
// with its wing: wing item, fragment item, fragments needed, model id):
//   information: seconds to the next refresh (int32), paid refresh price
//              (int32), free refreshes (uint8), lowest discount (uint8), six
//              goods (uint8 count; money type, discount, purchases left,
//              label uint8; full and real price int32; item type uint8, id
//              int32, count int32, bind uint8)
//   refresh (way uint8): new goods (a free refresh while free ones are
//              left) and the information again; buy (panel uint8): one
//              purchase of goods not sold out and the information again;
//              preview: the ids the store draws from (int32 count; id
//              int32, bind uint8)
//
// The gift packs: the weekly picks (175/85, buy 175/86) and the selected
// express (151/253, buy 151/252): five packs in classes 1 to 3 (uint8 count;
// class int32, purchases left int8 each; then full and real price int32 and
// the awards, uint8 count and records, each); a buy (int8 position) takes
// one purchase and the list follows. The god-equipment gift pack: 151/86
// the bought flag (uint8), sent also when the hero enters; 151/85 buys it
// and answers flag 2. A pack's price and goods go to the payer given to
// `handle`, which takes the yuanbao from the hero's purse and puts the goods
// in the bag; a purse short of the price refuses the purchase.
//
// `@topup <ingots>` stands for a payment: the day's total grows, rewards and
// tiers it reaches become claimable, and both states are sent. The day of the
// first top-up is the server's open day (1 to 7). Test and development
// tooling only; not thread-safe (DevWorld calls in under its lock).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevRecharge {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    // One kind of goods of a purchase: an item id and a count.
    struct Goods {
        int itemId = 0;
        int count = 0;
    };
    // Pays `price` yuanbao for the goods: the frames of the new balance and
    // the bag's gains, or nothing when the purse is short of it.
    using Payer = std::function<std::optional<std::vector<native::Frame>>(std::int64_t price,
                                                                           const std::vector<Goods>& goods)>;

    // `openDay` is the server's day of life (0 before its opening).
    // Without a payer the purchases cost nothing.
    std::optional<Answer> handle(const native::Frame& request, int openDay, std::uint32_t now = 0,
                                 const Payer& pay = {});
    // The god-equipment gift pack's flag, sent when the hero enters.
    native::Frame godGiftFlag() const;
    std::optional<Answer> gm(const std::string& text, int openDay);

    long long todayTotal() const { return today_; }
    int firstStatus(int mode) const { return first_[static_cast<std::size_t>(mode - 1)]; }
    int tierFlag(int tier) const { return tiers_[static_cast<std::size_t>(tier - 1)]; }

    static constexpr int kTierCount = 5;

private:
    native::Frame firstState(int openDay) const;
    native::Frame tierList() const;
    void reach();
    native::Frame pavilionRows() const;
    native::Frame pavilionCounts() const;
    native::Frame goldReturn(int openDay, std::uint32_t now) const;
    native::Frame giftTiers() const;

    long long today_ = 0;
    std::array<int, 2> first_{0, 0};
    std::array<int, kTierCount> tiers_{};
    std::array<int, 4> exchangesLeft_{2, 0, 3, 1};
    std::array<bool, 7> returned_{};
    struct Store {
        int free = 1;
        int deal = 0;
        std::array<int, 6> left{1, 1, 0, 2, 1, 1};
    };
    std::array<Store, 2> stores_{};
    std::array<std::array<int, 5>, 2> packsLeft_{{{0, 2, 1, 1, 3}, {1, 0, 2, 1, 1}}};
    int godGift_ = 0;
    native::Frame packList(int which) const;
    native::Frame storeInfo(int which) const;
    std::optional<Answer> store(const native::Frame& request, int which);
};

}  // namespace devserver
