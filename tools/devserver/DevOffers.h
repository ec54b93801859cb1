// What the development world answers for the advancement offers and the
// critical day (system 151):
//
// The child offer (activity 90) and the rune offer (91), the same five
// messages each (child / rune):
//   (151, 219/224) the offer state: gifts left (uint8), upstep gifts (uint8
//                  count; index uint8, flag uint8), consumed (int32),
//                  consumption gifts (same shape), grade at opening (int32)
//   (151, 220/225) buy the big gift: one fewer left, then the state
//   (151, 221/226) claim an upstep gift (uint8 index): flag 1 becomes 2, then the state
//   (151, 222/227) claim a consumption gift (uint8 index): the same
//   (151, 223/228) the award lists: the big gift's awards, then per upstep
//                  and per consumption gift its index and awards
// The time-limited advancement offers:
//   (151, 214) the offer list: count (uint8); kind, stage (uint8), seconds
//              left (int32). Two kinds run: kind 1 (mount) at stage 1, just
//              begun when the list is first sent (its seconds equal the
//              stage's keepTime, so the client opens the window by itself),
//              and kind 4 (spirit pet) at stage 2 with 5,000 s left. The
//              development server also sends it on its own 10 s after the
//              hero's entry. The offers begin then, at the world's first
//              entry, and keep that start: later entries, other roles and a
//              restart of the server (the start is saved with the world, see
//              save()) count down from it, so the offer is just begun, and
//              opens by itself, once. Offers that never began read as over.
//              `@tehui` sends it and starts both offers again.
//   (151, 215) buy a kind (uint8): logged, then the list
//   (151, 216) a kind's awards (uint8): kind, stage, awards
// The soul-blade offer (68) and the spirit-shield offer (69):
//   (151, 134/147) the state: bought (uint8), purchases left (uint8),
//                  advancement entries (int32 count; claimed uint8, stage
//                  uint8), consumption states (int32 count; uint8 each),
//                  consumed (int32), two ignored bytes, final claimed (uint8).
//                  The blade starts unbought (page 1), the shield bought
//                  with two stages claimed (page 2)
//   (151, 135/148) activation bought; (151, 136/149) one purchase fewer;
//   (151, 137/150) (uint8 position) that advancement entry claimed;
//   (151, 138/151) (uint8 position) that consumption state 1 becomes 2;
//   (151, 153/152) the final reward claimed; each answered with the state.
// The critical day:
//   (151, 93) the kind: 2 (divine weapon) unless `@critical <kind>` set another;
//             the development server also sends it at the hero's entry; `@critical` too.
//
// Prices and gold are not checked; the server's stage checks are not made.
// Test and development tooling only; not thread-safe (DevWorld calls in
// under its lock).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "native/net/Framing.h"

namespace devserver {

class DevOffers {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };

    std::optional<Answer> handle(const native::Frame& request, double now);
    // `@tehui`, `@critical <kind>`.
    std::optional<Answer> gm(const std::string& text, double now);
    // At the hero's entry: the critical kind; the offer list follows later.
    std::vector<native::Frame> entryFrames(double now);
    // The offer list once it is due after the entry.
    std::vector<native::Frame> tick(double now);

    int criticalKind() const { return critical_; }

    // The offers' start, for the world's save file, and back; a saved
    // value that is no start is ignored (the offers begin at the next entry).
    nlohmann::json save() const;
    void restore(const nlohmann::json& saved);

    struct Flags {
        int giftCount = 0;
        std::vector<int> upStep;
        int consumed = 0;
        std::vector<int> consume;
        int openGrade = 0;
    };
    struct Soul {
        int isbuy = 0;
        int cishu = 0;
        std::vector<std::pair<int, int>> jinjie;  // claimed, stage
        std::vector<int> consume;
        int consumed = 0;
        int last = 0;
    };
    const Flags& child() const { return child_; }
    const Flags& rune() const { return rune_; }
    const Soul& blade() const { return blade_; }
    const Soul& shield() const { return shield_; }

private:
    native::Frame offerState(bool rune) const;
    native::Frame offerAwards(bool rune) const;
    native::Frame offerList(double now) const;
    native::Frame kindAwards(int kind) const;
    native::Frame soulState(bool shield) const;
    native::Frame frameOfCritical() const;

    Flags child_{3, {2, 1, 0, 0, 0, 0}, 35, {2, 1, 0, 0}, 3};
    Flags rune_{2, {1, 0, 0, 0, 0}, 5, {0, 0, 0, 0}, 0};
    Soul blade_{0, 3, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}, {1, 0, 0, 0}, 30, 0};
    Soul shield_{1, 2, {{1, 1}, {1, 2}, {0, 3}, {0, 4}, {0, 5}}, {2, 1, 0, 0}, 60, 0};
    int critical_ = 2;
    // When the advancement offers began (server seconds); none before the
    // first entry.
    std::optional<double> offersFrom_;
    std::optional<double> listDue_;
};

}  // namespace devserver
