// What the development world answers for the welfare hall, so that a person
// can sign in, open month boxes and claim the online, level, seven-day and
// boss gifts, switch offline hang-up and redeem a code:
//
//   at the first entry   (150, 1) sign state: 4 days signed, not signed
//                        today, no box claimed, the server's open day;
//                        (150, 4) no level gift claimed; (26, 120) the
//                        offline result, only when the role was away for
//                        at least kLeastOffline seconds (a new role never
//                        was): the hang-up time spent is the time away, up
//                        to the time left, while the switch is on;
//                        experience and items grow with it; the level
//                        stays the hero's
//   (150, 1) sign        not signed today: one day more, state 1; state 1
//                        on a VIP day of the sign-in table: state 2; else
//                        refused; the new (150, 1) either way
//   (150, 7) box i       days signed reach the box and it is unclaimed: its
//                        bit set; the new (150, 1) either way
//   (150, 2)             (150, 2): the online seconds (counted from the
//                        entry, starting at 540 s) and the claimed bits
//   (150, 3) online i    reached and unclaimed: bit set, (150, 3) 1 and a
//                        new (150, 2); else (150, 3) 0
//   (150, 4) level i     the hero's level reaches the row and it is
//                        unclaimed: bit set; the new (150, 4) either way
//   (150, 6)             (150, 6): login day 3 and the claimed bits
//   (150, 9) day i       reached and unclaimed: bit set; the new (150, 6)
//   (26, 118) flag       the switch; (26, 119) answers
//   (26, 119)            (26, 119): 5 h 20 min left and the switch
//   (150, 10)            the three boss-gift lists (150, 10)
//   (150, 11) cat floor  the floor's claimable gifts become claimed; the new
//                        (150, 10)
//   (153, 1) code        noted by its length only; no answer
//
// GM lines: "@online <seconds>" sets the online seconds and pushes (150, 2);
// "@sign <days> <state>" sets the sign state and pushes (150, 1).
//
// Frames come back unnumbered (series 0); the world numbers them. Not
// thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/net/Framing.h"

namespace devserver {

class DevWelfare {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };

    DevWelfare();

    // Time away below this is no offline hang-up (a quick log-in again).
    static constexpr std::int64_t kLeastOffline = 60;
    // Per second of hang-up: the experience and the experience jade's share.
    static constexpr int kExpPerSecond = 13;
    static constexpr int kJadeExpPerSecond = 6;

    // The hero's entry: the online count restarts at `now` (seconds); the
    // sign state and level bits go out, and the offline result of
    // `offlineSeconds` away (none for a role that was never in the world)
    // for a hero of `heroLevel`. The hang-up spends the time left.
    std::vector<native::Frame> entryFrames(std::int64_t now, int openDay,
                                           std::optional<std::int64_t> offlineSeconds = std::nullopt,
                                           int heroLevel = 1);
    // The answer to one of the requests above; nothing for another message.
    // Throws native::PacketReadError for a body too short for its fields.
    std::optional<Answer> handle(const native::Frame& request, std::int64_t now, int heroLevel);
    std::optional<Answer> gm(std::string_view line, std::int64_t now);

private:
    struct Gift {
        int index = 0;
        int state = 0;
        int ceng = 0;
    };
    native::Frame signFrame() const;
    native::Frame onlineFrame(std::int64_t now) const;
    native::Frame levelFrame() const;
    native::Frame sevenFrame() const;
    native::Frame offlineTimeFrame() const;
    // The (26, 120) of so many seconds away; none when no hang-up ran.
    std::optional<native::Frame> offlineResult(std::int64_t away, int heroLevel);
    native::Frame bossFrame() const;
    int onlineSeconds(std::int64_t now) const;

    int signDays_ = 4;
    int signState_ = 0;
    std::int32_t boxBits_ = 0;
    int openDay_ = 1;
    int onlineStart_ = 540;
    std::int64_t onlineSince_ = 0;
    int onlineBits_ = 0;
    std::int32_t levelBits_ = 0;
    int loginDay_ = 3;
    std::int32_t sevenBits_ = 0;
    int offlineLeft_ = 5 * 3600 + 20 * 60;
    int offlineOn_ = 1;
    std::array<std::vector<Gift>, 3> boss_;
};

}  // namespace devserver
