/*
 * Keeps the ladder and the hero's rank in memory and turns arena requests and the "@arena" line
 * into frames built from that state. A challenge runs through three requests in order: (39, 2)
 * checks the opponent and sets opponentId_ and inside_, (39, 24) needs both to play the fight and
 * then clears opponentId_, and (26, 33) clears inside_. The hero has no entry in ladder_;
 * heroRank_ holds the one rank the ladder leaves out. The frame builders only read state, so a
 * case changes its counters first and builds the frame afterwards.
 */
#include "tools/devserver/DevArena.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "native/net/NetPacket.h"

namespace devserver {

namespace {

// The constructor indexes this unchecked up to kLadder - 2, which is 10 for twelve ranks, so a
// longer ladder may need more names here.
constexpr std::array<const char*, 12> kNames{"云中鹤", "柳如烟", "萧长风", "沈青衣", "林间月", "白石",
                                             "苏小荷", "莫问",   "韩飞",   "秦霜",   "楚行云", "叶知秋"};
constexpr int kOffered = 3;
constexpr int kHpSteps = 4;
constexpr int kPrice = 10;

native::NetPacket reader(const native::Frame& f) {
    return native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
}

native::Frame frame(int sys, int sub, const native::NetPacket& out) {
    return native::Frame{0, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), out.data()};
}

// Shared by (39, 1) and (39, 8), but the latter carries one more integer ahead of the last string.
// withIcon has to fit the sub id, or the fields behind it shift.
void writeEntry(native::NetPacket& out, const DevArena::Player& p, bool withIcon) {
    out.writeInt(p.id);
    out.writeString(p.name);
    out.writeInt(1000);  // body model
    out.writeInt(p.sex);
    out.writeInt(1);  // job
    out.writeInt(p.level);
    out.writeInt(p.fightValue);
    out.writeInt(p.rank);
    out.writeInt(0);
    out.writeInt(0);
    out.writeInt(0);
    if (withIcon) out.writeInt(p.id % 4);
    out.writeString("青云宗");
}

}  // namespace

DevArena::DevArena() {
    // Ranks 1 to 12 but the hero's; fight values fall with the rank.
    int rank = 1;
    for (int i = 0; i < kLadder - 1; ++i, ++rank) {
        // heroRank_ already has its start value, as member initializers run before the body. With
        // 9 the ranks go 1 to 8, then 10 to 12, while i stays gapless for ids and names. Rank 1
        // gets level 51 and fight value 8600, rank 12 level 40 and 4200.
        if (rank == heroRank_) ++rank;
        ladder_.push_back(Player{9100 + i, kNames[static_cast<std::size_t>(i)], rank, 40 + (kLadder - rank),
                                 9000 - rank * 400, i % 2});
    }
}

std::vector<const DevArena::Player*> DevArena::offered() const {
    std::vector<const Player*> byRank;
    // Sorted anew for each call, because a won fight swaps ranks without moving the entries. The
    // pointers stay valid since ladder_ is not resized after the constructor.
    for (const auto& p : ladder_) byRank.push_back(&p);
    std::sort(byRank.begin(), byRank.end(), [](const Player* a, const Player* b) { return a->rank < b->rank; });
    // The nearest above the hero first, then round the ladder by pages.
    std::vector<const Player*> above;
    for (auto it = byRank.rbegin(); it != byRank.rend(); ++it) {
        if ((*it)->rank < heroRank_) above.push_back(*it);
    }
    for (const auto* p : byRank) {
        if (p->rank > heroRank_) above.push_back(p);
    }
    std::vector<const Player*> out;
    for (int i = 0; i < kOffered && !above.empty(); ++i) {
        // At rank 9 the order is 8 down to 1, then 10, 11, 12. Page 0 offers 8, 7, 6, page 2
        // offers 2, 1, 10, and page 3 offers 11, 12 and, by the remainder, 8 again. The loop's
        // test for an empty list keeps the remainder from dividing by zero.
        out.push_back(above[static_cast<std::size_t>(page_ * kOffered + i) % above.size()]);
    }
    return out;
}

native::Frame DevArena::arenaData() const {
    native::NetPacket out;
    out.writeInt(heroRank_);
    const auto list = offered();
    out.writeInt(static_cast<std::int32_t>(list.size()));
    for (const auto* p : list) writeEntry(out, *p, false);
    return frame(39, 1, out);
}

native::Frame DevArena::topTen() const {
    std::vector<const Player*> top;
    for (const auto& p : ladder_) {
        // The hero is not in ladder_, so while he holds a rank up to 10 this yields nine players
        // with a gap at his rank; the count written below is the real size.
        if (p.rank <= 10) top.push_back(&p);
    }
    std::sort(top.begin(), top.end(), [](const Player* a, const Player* b) { return a->rank < b->rank; });
    native::NetPacket out;
    out.writeInt(static_cast<std::int32_t>(top.size()));
    for (const auto* p : top) writeEntry(out, *p, true);
    return frame(39, 8, out);
}

native::Frame DevArena::counters() const {
    native::NetPacket out;
    out.writeInt(challenges_);
    out.writeInt(kPrice);
    out.writeInt(bought_);
    // Depends only on whether the count is full: -1 from kChallenges upwards, otherwise a fixed
    // value that nothing here counts down.
    out.writeInt(challenges_ >= kChallenges ? -1 : 7200);
    return frame(39, 4, out);
}

std::optional<DevArena::Answer> DevArena::gm(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::string command, extra;
    in >> command;
    if (command != "@arena") return std::nullopt;
    // Answered without frames rather than with nullopt, which would mean that the line belongs to
    // another feature.
    if (in >> extra) return Answer{{}, "@arena takes no arguments", std::nullopt};
    return Answer{{arenaData(), topTen(), counters(), frame(39, 23, native::NetPacket{})},
                  fmt::format("@arena: the arena at rank {}", heroRank_), std::nullopt};
}

std::optional<DevArena::Answer> DevArena::onRequest(const native::Frame& f) {
    if (f.systemId == 26 && f.subId == 33) {
        if (!inside_) return std::nullopt;
        inside_ = false;
        const MapPoint at{kSpawnX, kSpawnY};
        return Answer{{sceneEntry(at)}, "left the arena", at};
    }
    if (f.systemId != 39) return std::nullopt;
    switch (f.subId) {
        case 1:
            // The ask of the arena's link, of the activity hall and of a duel
            // left: the ladder, the top ten and the counters, and the window
            // opens (or comes to the top when it is open).
            return Answer{{arenaData(), topTen(), counters(), frame(39, 23, native::NetPacket{})},
                          fmt::format("(39, 1): rank {}", heroRank_), std::nullopt};
        case 21:
            // Only ever grows; offered() wraps it round the list, and a change of rank does not
            // set it back.
            ++page_;
            return Answer{{arenaData()}, "(39, 21): other opponents", std::nullopt};
        case 3: {
            native::NetPacket out;
            out.writeInt(challenges_);
            out.writeInt(0);
            out.writeChar(static_cast<std::int8_t>(0));
            return Answer{{frame(39, 3, out)}, "(39, 3)", std::nullopt};
        }
        case 4:
            ++challenges_;
            ++bought_;
            return Answer{{counters()}, fmt::format("(39, 4): {} challenges", challenges_), std::nullopt};
        case 22: return Answer{{}, "(39, 22): the duel is over", std::nullopt};
        case 2: {
            auto in = reader(f);
            const std::int32_t id = in.readInt();
            const std::int32_t rankLess = in.readInt();
            const auto it = std::find_if(ladder_.begin(), ladder_.end(), [&](const Player& p) { return p.id == id; });
            // The client sends the rank less one, so 7 stands for rank 8. Comparing it with the
            // current rank refuses a challenge from a list that a won fight has since made stale.
            if (it == ladder_.end() || it->rank != rankLess + 1) {
                return Answer{{}, fmt::format("(39, 2): no opponent {} at rank {}", id, rankLess + 1), std::nullopt};
            }
            if (challenges_ <= 0) return Answer{{counters()}, "(39, 2): no challenge left", std::nullopt};
            // Reached only after both refusals, so a refused challenge costs nothing; counters()
            // below then shows the lowered count.
            --challenges_;
            opponentId_ = id;
            inside_ = true;
            const MapPoint at{kSpawnX, kSpawnY};
            return Answer{{sceneEntry(at, kScene, kFuben), counters()},
                          fmt::format("(39, 2): {} challenges {} at rank {}", heroRank_, it->name, it->rank), at};
        }
        case 24: {
            const auto it = std::find_if(ladder_.begin(), ladder_.end(),
                                         [&](const Player& p) { return opponentId_ && p.id == *opponentId_; });
            // inside_ stays set after a fight until (26, 33), but opponentId_ is gone by then, so
            // a second (39, 24) for the same challenge ends here.
            if (!inside_ || it == ladder_.end()) return Answer{{}, "(39, 24) without a challenge", std::nullopt};
            Answer answer;
            native::NetPacket rival;
            rival.writeInt(it->level);
            rival.writeString(it->name);
            rival.writeInt(kOpponentHp);
            rival.writeInt(kOpponentHp);
            rival.writeInt(it->sex);
            rival.writeInt(it->fightValue);
            rival.writeInt(it->id % 4);
            answer.frames.push_back(frame(39, 16, rival));
            // The hero beats the next rank above him and anyone below him.
            const bool won = it->rank == heroRank_ - 1 || it->rank > heroRank_;
            for (int step = 1; step <= kHpSteps; ++step) {
                native::NetPacket hp;
                // Each step is worth 2000 points. A won fight shows 6000, 4000, 2000, 0; a lost
                // one stops falling after the second step and shows 6000, 4000, 4000, 4000.
                const int left = won ? kHpSteps - step : kHpSteps - std::min(step, 2);
                hp.writeUInt(static_cast<std::uint32_t>(kOpponentHp / kHpSteps * left));
                answer.frames.push_back(frame(39, 17, hp));
            }
            const int oldRank = heroRank_;
            // From rank 9 a win over rank 8 leaves the hero at 8 and the opponent at 9, so no rank
            // is doubled or lost. A win over someone lower swaps nothing. oldRank has to be saved
            // before this for the result frame.
            if (won && it->rank < heroRank_) std::swap(heroRank_, it->rank);
            native::NetPacket result;
            result.writeInt(won ? 1 : 0);
            result.writeInt(heroRank_);
            result.writeInt(oldRank);
            answer.frames.push_back(frame(39, 10, result));
            answer.log = fmt::format("(39, 24): the fight against {} {}: rank {} -> {}", it->name,
                                     won ? "won" : "lost", oldRank, heroRank_);
            opponentId_.reset();
            return answer;
        }
        default: return std::nullopt;
    }
}

}  // namespace devserver
