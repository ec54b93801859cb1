// What the development world answers for three lottery treasures:
//
// The god-devil treasure (system 175; the warehouse is DevTips's):
//   (175, 74) option (int8, 1 to 3): 1, 10 or 50 draws from the board; the
//             treasures join the warehouse: (175, 81) the result (int8
//             count; id, count, type, bind as int32), one (175, 80) item
//             record per treasure, (175, 77) the own increment (int8 count,
//             item ids int32), (175, 83) the progress; every draw also joins
//             the all-server list
//   (175, 75) own history (uint8 count, item ids int32)
//   (175, 76) all-server history (int8 count; name, item id int32)
//   (175, 78) the warehouse (int32 count, item records)
//   (175, 83) total draws (int32), states (uint8 count; index int8, state int8)
//   (175, 84) progress index (int8): a claimable reward is claimed (state 2)
// The mechanism treasury (system 151):
//   (151, 131) index (uint8, 0 own, 1 to 5 preview): treasury (uint8), bound
//              price (int32, offered in treasuries 1 and 2), gold price
//              (int32), entries (uint8 count; index uint8, id uint16, count uint16)
//   (151, 132) all-server records (uint8 count; server uint16, name, item int32)
//   (151, 133) a hunt: (151, 133) index drawn (uint8), the treasury after
//              the move (uint8): forward, back or staying by a fixed sequence
// The winter contest (system 151):
//   (151, 248) rank (uint32), score (uint32), next free draw (uint32 server
//              time), then the first-place list (151, 251)
//   (151, 249) the full list (uint8 count; sId int32, head uint8, name,
//              sex uint8, score uint32)
//   (151, 250) kind (1 free, 2 ten, 3 fifty): awards (the shared reward
//              list), next free draw, score, rank; a free draw before its
//              time is refused (logged)
//
// Prices and gold are not checked. Draws follow a fixed sequence, the same
// every run. Test and development tooling only; not thread-safe (DevWorld
// calls in under its lock).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"
#include "tools/devserver/DevDraws.h"

namespace devserver {

class DevTips;

class DevLottery {
public:
    // The draws' answer and hero, one shape for both modules.
    using Answer = DevDraws::Answer;
    using Hero = DevDraws::Hero;

    std::optional<Answer> handle(const native::Frame& request, const Hero& hero, DevTips& tips);

    int treasury() const { return treasury_; }
    int draws() const { return draws_; }
    unsigned score() const { return score_; }

private:
    Answer godDevil(const native::Frame& request, const Hero& hero, DevTips& tips);
    Answer machine(const native::Frame& request, const Hero& hero);
    Answer winter(const native::Frame& request, const Hero& hero);
    native::Frame progress() const;
    native::Frame serverHistory() const;
    native::Frame storeData(int index) const;
    native::Frame machineRecords() const;
    native::Frame standing(const Hero& hero) const;
    native::Frame rankList(std::uint8_t sub, int n, const Hero& hero) const;
    int pick(int n);

    std::vector<int> myRecord_;
    std::vector<std::pair<std::string, int>> serverRecord_;
    int draws_ = 0;
    int progress_[5] = {0, 0, 0, 0, 0};
    std::int64_t nextSeries_ = 9'100'000'001;
    int treasury_ = 1;
    std::vector<std::pair<std::string, int>> machineWins_;
    unsigned score_ = 0;
    double nextFree_ = 0;
    std::uint32_t seed_ = 85;
};

}  // namespace devserver
