/*
 * Plays the cross-server arena and ring for a single client with made-up data: there is no real
 * opponent, and fights are won on a timetable. onRequest and gm turn a request or a typed command
 * into an Answer holding the frames to send, a line of text and, when the frames move the hero to
 * a scene, his place there. What happens later waits in later_ under a due time in milliseconds
 * until tick hands it out. Score, wins, reward states and cheers stay in the object, so later
 * replies reflect earlier requests. No Answer means the input was not taken; one without frames
 * means it was taken silently.
 */
#include "tools/devserver/DevCrossHall.h"

#include <fmt/format.h>

#include <array>
#include <sstream>

#include "native/net/NetPacket.h"

namespace devserver {

namespace {

// Wins needed for each reward. The index is shared with rewardStates_, which the constructor fills
// with five entries, so a threshold added here needs a state there too.
constexpr std::array<int, 5> kWinNums{5, 10, 20, 30, 50};
// rankPage takes one name per row, so kRankRows may not exceed these eight.
constexpr std::array<const char*, 8> kRankNames{"剑无双", "云深处", "风轻扬", "白衣客", "落花人", "孤鸿影", "青山远", "明月心"};
constexpr int kHeroPlace = 3;
constexpr int kWinScore = 20;
constexpr int kHonour = 40;
// Only sent to the client. When a result arrives is decided by kFightSeconds in the arena and by
// kBoutSeconds in the ring.
constexpr int kFightTime = 60;
constexpr int kBoutSeconds = 12;

native::NetPacket reader(const native::Frame& f) {
    return native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
}

// The series is left at 0. Both ids are narrowed to a byte, so they must stay below 256.
native::Frame frame(int sys, int sub, const native::NetPacket& out) {
    return native::Frame{0, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), out.data()};
}

// The number is the bracket position, counted from 1; the player's cheers are therefore at index i
// - 1.
std::string player(int i) {
    return fmt::format("擂手{}", i);
}

}  // namespace

// A reward state is 0 while its wins are not reached, 1 when it can be claimed and 2 once claimed.
// The loop brings the states in line with the wins the hero starts with; without it those rewards
// could not be claimed until the next arena win.
DevCrossHall::DevCrossHall() : rewardStates_{0, 0, 0, 0, 0}, cheers_(32, 0) {
    for (std::size_t r = 0; r < kWinNums.size(); ++r) {
        if (wins_ >= kWinNums[r]) rewardStates_[r] = 1;
    }
}

native::Frame DevCrossHall::activities(std::int64_t ringStart) const {
    native::NetPacket out;
    // Two entries of three numbers follow: 7, 2, 0 and 17, 1, start time. The id 17 is the one
    // (174, 213) accepts.
    out.writeInt(2);
    out.writeInt(7);
    out.writeInt(2);
    out.writeInt(0);
    out.writeInt(17);
    out.writeInt(1);
    out.writeInt(static_cast<std::int32_t>(ringStart));
    return frame(26, 36, out);
}

native::Frame DevCrossHall::states() const {
    native::NetPacket out;
    out.writeByte(static_cast<std::uint8_t>(rewardStates_.size()));
    for (int s : rewardStates_) out.writeByte(static_cast<std::uint8_t>(s));
    return frame(183, 108, out);
}

native::Frame DevCrossHall::record() const {
    native::NetPacket out;
    out.writeInt(oldScore_);
    out.writeUInt(score_);
    out.writeWord(static_cast<std::uint16_t>(fights_));
    out.writeWord(static_cast<std::uint16_t>(wins_));
    out.writeInt(0);
    out.writeByte(0);
    out.writeByte(static_cast<std::uint8_t>(rewardStates_.size()));
    for (int s : rewardStates_) out.writeByte(static_cast<std::uint8_t>(s));
    return frame(183, 105, out);
}

native::Frame DevCrossHall::rankPage() const {
    native::NetPacket out;
    out.writeWord(kHeroPlace);
    out.writeByte(1);
    out.writeByte(1);
    out.writeByte(kRankRows);
    for (int i = 0; i < kRankRows; ++i) {
        out.writeInt(9300 + i);
        out.writeString(kRankNames[static_cast<std::size_t>(i)]);
        out.writeInt(120000 - i * 9000);
        out.writeInt(100 - i);
        out.writeInt(i % 2 == 0 ? 1001 : 1002);
        out.writeInt(0);
        out.writeInt(0);
        // The first three rows get 3, 2 and 1, the rest 0.
        out.writeInt(i < 3 ? 3 - i : 0);
        out.writeInt(5);
        // Falls by 230 a row and is sent unsigned: the eighth row still gets 290, but a tenth
        // would go below zero and wrap.
        out.writeUInt(static_cast<std::uint32_t>(1900 - i * 230));
        out.writeByte(i % 3 == 0 ? 1 : 0);
    }
    return frame(183, 106, out);
}

native::Frame DevCrossHall::bracket() const {
    native::NetPacket out;
    out.writeByte(2);  // round 2: the sixteen are through
    out.writeByte(1);
    auto entry = [&out, this](int i, bool up) {
        out.writeUInt(static_cast<std::uint32_t>(7000 + i));
        out.writeInt(i % 2);
        out.writeInt(1 + i % 3);
        out.writeInt(200000 - i * 3000);
        out.writeInt(100 + i % 20);
        out.writeString(player(i));
        out.writeInt(cheers_[static_cast<std::size_t>(i - 1)]);
        out.writeByte(up ? 1 : 0);
    };
    out.writeByte(32);
    // Odd positions are marked as through, which must agree with the sixteen listed next.
    for (int i = 1; i <= 32; ++i) entry(i, i % 2 == 1);
    out.writeByte(16);
    // Maps 1 to 16 onto the odd positions 1, 3, up to 31, the winners marked above. Entry 16 is
    // player 31, with 200000 - 93000 = 107000 and the cheers at index 30.
    for (int i = 1; i <= 16; ++i) entry(2 * i - 1, false);
    // The later stages have no players yet, but each still sends its zero count.
    for (int stage = 3; stage <= 5; ++stage) out.writeByte(0);
    return frame(183, 120, out);
}

native::Frame DevCrossHall::nextFight(std::int64_t nowSeconds) const {
    native::NetPacket out;
    out.writeByte(1);
    out.writeByte(2);
    out.writeInt(static_cast<std::int32_t>(nowSeconds + kNextFightIn));
    out.writeInt(188000);
    out.writeString(player(3));
    return frame(183, 126, out);
}

std::optional<DevCrossHall::Answer> DevCrossHall::gm(std::string_view line, std::int64_t nowSeconds, std::int64_t nowMs) {
    // The braces matter: with parentheses this line would declare a function instead of a stream.
    // Only the first word is read, so anything after the command is ignored.
    std::istringstream in{std::string(line)};
    std::string command;
    in >> command;
    if (command == "@crosshall") {
        return Answer{{activities(nowSeconds + kRingStartIn)}, "@crosshall: arena running, ring ready", std::nullopt};
    }
    if (command == "@ringremind") {
        return Answer{{activities(nowSeconds + kRemindStartIn), frame(183, 128, native::NetPacket{})},
                      fmt::format("@ringremind: the ring starts in {} s, the hero takes part", kRemindStartIn),
                      std::nullopt};
    }
    if (command == "@ringfight") {
        inRing_ = true;
        const MapPoint at{kSpawnX, kSpawnY};
        native::NetPacket state;
        state.writeWord(kFightTime + 10);
        state.writeWord(kFightTime + 10);
        state.writeByte(1);
        state.writeByte(0);
        Answer now{{sceneEntry(at, kFightScene, kFightFuben), frame(183, 123, state)}, "@ringfight: bout 2 of round 2", at};
        native::NetPacket result;
        result.writeByte(2);
        result.writeByte(1);
        result.writeByte(1);
        later_.at(nowMs + kBoutSeconds * 1000, Answer{{frame(183, 119, result)}, "(183, 119): round 2 won", std::nullopt});
        // Three seconds after the result, 15 after the command. The next fight's time is counted
        // from that return, not from the command, because the frame is built now but sent then.
        later_.at(nowMs + (kBoutSeconds + 3) * 1000,
                  Answer{{sceneEntry(at, kWaitScene, kWaitFuben), nextFight(nowSeconds + kBoutSeconds + 3)},
                         "back to the waiting area", at});
        return now;
    }
    return std::nullopt;
}

std::optional<DevCrossHall::Answer> DevCrossHall::onRequest(const native::Frame& f, std::int64_t nowSeconds,
                                                            std::int64_t nowMs) {
    const MapPoint at{kSpawnX, kSpawnY};
    if (f.systemId == 26 && f.subId == 33) {
        // Outside both areas the request is not taken here.
        if (!inArena_ && !inRing_) return std::nullopt;
        inArena_ = inRing_ = false;
        // Drops results and scene entries still waiting, which would otherwise pull the hero back
        // after he has left.
        later_.clear();
        return Answer{{sceneEntry(at)}, "left the cross-server areas", at};
    }
    if (f.systemId == 19 && f.subId == 1) return Answer{{}, "(19, 1): to the waiting area", std::nullopt};
    if (f.systemId == 174 && f.subId == 213) {
        auto in = reader(f);
        const std::int32_t id = in.readInt();
        if (id != 17) return std::nullopt;
        inRing_ = true;
        return Answer{{sceneEntry(at, kWaitScene, kWaitFuben), nextFight(nowSeconds)}, "(174, 213) 17: the waiting area", at};
    }
    if (f.systemId != 183) return std::nullopt;
    switch (f.subId) {
        case 105: return Answer{{record()}, fmt::format("(183, 105): {} points, {} wins", score_, wins_), std::nullopt};
        case 106: return Answer{{rankPage()}, "(183, 106): page 1", std::nullopt};
        case 104: {
            auto in = reader(f);
            const int flag = in.readChar();
            native::NetPacket reply;
            if (flag != 1) {
                matching_ = false;
                later_.clear();
                reply.writeByte(0);
                return Answer{{frame(183, 104, reply)}, "(183, 104): matching cancelled", std::nullopt};
            }
            matching_ = true;
            reply.writeByte(1);
            native::NetPacket time;
            time.writeWord(kFightTime);
            // Both steps of the fight are queued now: the scene entry after kMatchAfter seconds,
            // the result kFightSeconds after that. Cancelling clears the queue, so neither is
            // sent.
            later_.at(nowMs + kMatchAfter * 1000,
                      Answer{{sceneEntry(at, kArenaScene, kArenaFuben), frame(183, 110, time)},
                             "(183, 104): matched, into the fight", at});
            native::NetPacket result;
            result.writeByte(1);
            result.writeString(kRankNames[4]);
            result.writeWord(kWinScore);
            result.writeWord(kHonour);
            later_.at(nowMs + (kMatchAfter + kFightSeconds) * 1000,
                      Answer{{frame(183, 109, result)}, "(183, 109): the fight won", std::nullopt});
            inArena_ = true;
            // The win is booked at once, ahead of its result frame. The old score is kept first
            // because record() sends both; from 100 points it would send 100 and 120.
            oldScore_ = static_cast<std::int32_t>(score_);
            score_ += kWinScore;
            ++fights_;
            ++wins_;
            for (std::size_t r = 0; r < kWinNums.size(); ++r) {
                // Only a state of 0 is raised, so a reward already claimed does not become
                // claimable again.
                if (wins_ >= kWinNums[r] && rewardStates_[r] == 0) rewardStates_[r] = 1;
            }
            return Answer{{frame(183, 104, reply)}, "(183, 104): matching", std::nullopt};
        }
        case 108: {
            auto in = reader(f);
            const int winNum = in.readByte();
            for (std::size_t r = 0; r < kWinNums.size(); ++r) {
                // Only a reached, unclaimed reward changes. A repeated claim, one made too early
                // or an unknown number of wins changes nothing, and the reply still carries the
                // current states.
                if (kWinNums[r] == winNum && rewardStates_[r] == 1) rewardStates_[r] = 2;
            }
            return Answer{{states()}, fmt::format("(183, 108): the reward of {} wins", winNum), std::nullopt};
        }
        case 107: return Answer{{}, "(183, 107): noted", std::nullopt};
        case 120: return Answer{{bracket()}, "(183, 120): the bracket", std::nullopt};
        case 121: {
            auto in = reader(f);
            const int stage = in.readChar();
            const int position = in.readChar();
            int count = 0;
            // The range check comes before the index is formed. Another stage or position counts
            // nothing and is answered with 0; a counted cheer shows up in the next bracket.
            if (stage == 1 && position >= 1 && position <= 32) count = ++cheers_[static_cast<std::size_t>(position - 1)];
            native::NetPacket out;
            out.writeByte(static_cast<std::uint8_t>(stage));
            out.writeByte(static_cast<std::uint8_t>(position));
            out.writeInt(count);
            return Answer{{frame(183, 121, out)}, fmt::format("(183, 121): a cheer for {} of stage {}", position, stage),
                          std::nullopt};
        }
        case 122: {
            native::NetPacket out;
            out.writeString(player(5));
            out.writeInt(0);
            out.writeInt(1002);
            out.writeInt(0);
            return Answer{{frame(183, 122, out)}, "(183, 122)", std::nullopt};
        }
        case 124: {
            native::NetPacket out;
            out.writeByte(1);
            out.writeByte(6);
            out.writeByte(2);
            // The figures follow the bracket's formula, so both replies agree on a player: 197000
            // for player 1 and 149000 for player 17.
            for (int i : {1, 17}) {
                out.writeString(player(i));
                out.writeInt(0);
                out.writeInt(i == 1 ? 1001 : 1002);
                out.writeInt(0);
                out.writeInt(200000 - i * 3000);
                out.writeInt(cheers_[static_cast<std::size_t>(i - 1)]);
            }
            return Answer{{frame(183, 124, out)}, "(183, 124): heaven, 16强", std::nullopt};
        }
        case 125: {
            auto in = reader(f);
            const int list = in.readChar();
            native::NetPacket out;
            // The count must match the rows the loop writes.
            out.writeWord(3);
            for (int e = 1; e <= 3; ++e) {
                out.writeString(e == 2 ? "" : fmt::format("{}榜冠军{}", list == 1 ? "天" : "地", e));
                out.writeInt(e == 2 ? 0 : 100 * e);
                out.writeInt(e == 2 ? 0 : 150000 + e * 1000);
            }
            return Answer{{frame(183, 125, out)}, fmt::format("(183, 125): champions of list {}", list), std::nullopt};
        }
        case 126: return Answer{{}, "(183, 126): the fight's reward claimed", std::nullopt};
        case 127: {
            native::NetPacket out;
            out.writeByte(0);
            out.writeByte(0);
            return Answer{{frame(183, 127, out)}, "(183, 127): no top four yet", std::nullopt};
        }
        default: return std::nullopt;
    }
}

// Anything that falls due ends the matching state, whichever fight it belongs to.
std::vector<DevCrossHall::Answer> DevCrossHall::tick(std::int64_t nowMs) {
    auto due = later_.takeDue(nowMs);
    if (!due.empty()) matching_ = false;
    return due;
}

}  // namespace devserver
