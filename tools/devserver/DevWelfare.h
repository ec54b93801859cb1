// What the development world answers for the welfare hall, so that a person
// can sign in, open month boxes and claim the online, level, seven-day and
// boss gifts, switch offline hang-up and redeem a code:
//
//   at the first entry   (150, 1) sign state: the days signed this month
//                        (none for a role made today: see Standing), not
//                        signed today, no box claimed, the server's open
//                        day;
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
//                        entry, or from a reconnect that found no count,
//                        starting at 540 s) and the claimed bits
//   (150, 3) online i    reached and unclaimed: bit set, (150, 3) 1 and a
//                        new (150, 2); else (150, 3) 0
//   (150, 4) level i     the hero's level reaches the row and it is
//                        unclaimed: bit set; the new (150, 4) either way
//   (150, 6)             (150, 6): the login day (1 for a role made today)
//                        and the claimed bits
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
// The world keeps one per role. Frames come back unnumbered (series 0); the
// world numbers them. Not thread-safe: DevWorld calls in under its lock.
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

    // What the world takes of a role's past when it first answers for it:
    // the days signed this month before today and the login day of the
    // seven-day gifts. The defaults are the demonstration's, for a role
    // long in the world.
    static constexpr int kDemoSignedDays = 4;
    static constexpr int kDemoLoginDay = 3;
    struct Standing {
        int signedDays = kDemoSignedDays;
        int loginDay = kDemoLoginDay;
        bool operator==(const Standing&) const = default;
    };
    // A role made at `createdAt`, first answered for at `now` (Unix seconds,
    // days of the local calendar): no more days signed than it has had this
    // month before today, no later login day than its days in the world,
    // and neither above the demonstration's.
    static Standing standingOf(std::int64_t createdAt, std::int64_t now);

    // A role long in the world (the demonstration's standing).
    DevWelfare();
    explicit DevWelfare(Standing standing);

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
    // The hero is back without an entry (a reconnect, after the world started
    // again under the client): the online count goes on, or starts at `now`
    // as an entry's when the world has none.
    void returned(std::int64_t now);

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

    int signDays_ = kDemoSignedDays;
    int signState_ = 0;
    std::int32_t boxBits_ = 0;
    int openDay_ = 1;
    int onlineStart_ = 540;
    // When the online count started; none before the hero came into the world.
    std::optional<std::int64_t> onlineSince_;
    int onlineBits_ = 0;
    std::int32_t levelBits_ = 0;
    int loginDay_ = kDemoLoginDay;
    std::int32_t sevenBits_ = 0;
    int offlineLeft_ = 5 * 3600 + 20 * 60;
    int offlineOn_ = 1;
    std::array<std::vector<Gift>, 3> boss_;
};

}  // namespace devserver
