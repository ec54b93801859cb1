// What the development world answers for the pages of the equipment growth
// window, on the worn pieces of DevEquip and the stacks of DevItems, so that
// a person can work every tab. Changed records come back as item data
// (8, 9); a stack used up or shrunk as (8, 1) / (8, 3); a new stack as (8, 2).
//
//   (7, 9)  strengthen: series,    with a breakthrough due or at the stage
//           auto flag              cap a failure; otherwise success at the
//                                  next level's rate plus the piece's bonus
//                                  (a failure adds 5 to the bonus, 100 at
//                                  most; a success clears it): (8, 9) with
//                                  the record, then (7, 9) result, bonus
//   (7, 10) breakthrough: series   tupo 1: (7, 10) with the series
//   (7, 8)  strengthen states      DevEquip's (7, 8), then the refine states
//                                  (7, 41)
//   (7, 33) quality up: series     the row's material leaves the bag, the
//                                  piece becomes the row's next piece, a
//                                  colour level higher: (8, 9), (7, 34) 1;
//                                  without a row or the material (7, 34) 0
//   (7, 37) stage up: series,      the same with the stage-up row (the
//           consumed series        colour stays); the material comes from
//                                  the named stack when it is the material,
//                                  else the named stack (0: none) is used up
//                                  too: (7, 38) 1 or 0
//   (7, 14) gem: series, gem       a gem stack of the hole's kind: one gem
//           series, hole 1..4      goes into the hole (the gem there goes
//                                  back to the bag); gem series 0 raises the
//                                  hole's gem one level for one more gem of
//                                  its level from the bag: (8, 9), (7, 14)
//                                  series, hole
//   (7, 11) wash: worn series,     the bag piece's wash attribute at the
//           bag series, worn       taken place moves to the worn piece's
//           place, taken place     place (or after its last): (8, 9) with
//                                  the bag piece, (8, 9) with the worn one,
//                                  (7, 11) place
//   (7, 12) wash revert            the latest wash is undone on both:
//                                  (8, 9), (8, 9), (7, 12)
//   (26, 200) first time: system   (26, 200) system, flag: for washing (2)
//                                  1 once the role has washed, else 0; 1 for
//                                  any other system
//   (7, 39) refine data: guid      (7, 39) power, 3 rows of total, gain of
//                                  the next refine, refines done, stones in
//                                  the bag, cap
//   (7, 40) refine: guid, kind     kind 1: one refine on every row with a
//                                  stone and below its cap (a stone each);
//                                  kind 2: as many as the stones and caps
//                                  allow. Stones (8, 3)/(8, 1), (8, 9) with
//                                  the refine fields, (7, 40), (7, 39) and
//                                  the states (7, 41)
//   (26, 126) swallow: slot,       an orange bag piece of the slot with
//             candidate guid       legend stars gives them to the worn red
//                                  piece and is used up: (8, 1), (8, 9),
//                                  (26, 126) 1; otherwise (26, 126) 0
//   (7, 42) renewal: guid          a guardian gear in the bag or worn gets
//                                  the table's added time from its deadline
//                                  or from now when that has passed: (8, 9)
//
// Outcomes that have a rate draw from a random generator made from a seed,
// so a run with the same seed and requests answers the same. Money is not
// checked. Unknown pieces, slots and holes are refused (logged, nothing
// sent, or the failure result where the message has one). Frames come back
// unnumbered (series 0); the world numbers them. Not thread-safe: DevWorld
// calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "gamecore/struct/UserItem.h"
#include "native/net/Framing.h"
#include "tools/devserver/DevEquip.h"
#include "tools/devserver/DevItems.h"

namespace devserver {

class DevEquipGrowth {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };
    // Who asks and when (server clock seconds).
    struct Asker {
        std::int32_t roleId = 0;
        std::uint32_t serverTime = 0;
    };
    static constexpr std::uint32_t kDefaultSeed = 20261228;
    static constexpr int kFailBonusStep = 5;
    static constexpr int kRefineRows = 3;
    static constexpr int kWashSystem = 2;

    explicit DevEquipGrowth(std::uint32_t seed = kDefaultSeed) : rng_(seed) {}

    // The answer to one of the requests above; nothing for another message.
    // Throws native::PacketReadError for a body too short for its fields.
    std::optional<Answer> handle(const native::Frame& request, const Asker& asker, DevEquip& equip, DevItems& items);

    // The refine cap of a row for a piece of the template's stage.
    static int refineCap(int itemId);
    // Refines done on the piece's rows (0 for a piece never refined).
    std::array<int, kRefineRows> refinesOf(std::int32_t roleId, std::int64_t series) const;

private:
    struct Wash {
        std::int64_t series = 0;
        std::vector<UserItem::Smith> smiths;
        std::uint8_t smithNum = 0;
        std::int64_t bagSeries = 0;
        std::vector<UserItem::Smith> bagSmiths;
        std::uint8_t bagSmithNum = 0;
    };
    struct State {
        std::map<std::int64_t, std::array<int, kRefineRows>> refines;
        std::optional<Wash> lastWash;
        bool washed = false;
        std::int64_t nextSeries = 0;
    };
    State& state(std::int32_t roleId);

    Answer strengthen(native::NetPacket& in, std::int32_t roleId, DevEquip& equip);
    Answer breakthrough(native::NetPacket& in, std::int32_t roleId, DevEquip& equip);
    Answer qualityOrStage(native::NetPacket& in, std::int32_t roleId, DevEquip& equip, DevItems& items, bool stage);
    Answer gem(native::NetPacket& in, std::int32_t roleId, DevEquip& equip, DevItems& items);
    Answer wash(native::NetPacket& in, std::int32_t roleId, DevEquip& equip, DevItems& items);
    Answer washRevert(std::int32_t roleId, DevEquip& equip, DevItems& items);
    Answer refineData(native::NetPacket& in, std::int32_t roleId, DevEquip& equip, DevItems& items);
    Answer refine(native::NetPacket& in, std::int32_t roleId, DevEquip& equip, DevItems& items);
    Answer swallow(native::NetPacket& in, std::int32_t roleId, DevEquip& equip, DevItems& items);
    Answer renew(native::NetPacket& in, const Asker& asker, DevEquip& equip, DevItems& items);

    native::Frame refineFrame(std::int32_t roleId, const UserItem& piece, DevItems& items);
    native::Frame refineStates(std::int32_t roleId, DevEquip& equip, DevItems& items);
    // Takes `count` of the item from the role's stacks, first stack first;
    // nothing taken (and nothing returned) when the bag holds fewer.
    std::optional<std::vector<native::Frame>> takeItems(std::int32_t roleId, int itemId, int count, DevItems& items);
    // One more of the item into the bag: a grown stack (8, 3) or a new one (8, 2).
    native::Frame giveOne(std::int32_t roleId, int itemId, DevItems& items);
    bool roll(int chanceInTenThousand);

    std::map<std::int32_t, State> states_;
    std::mt19937 rng_;
};

}  // namespace devserver
