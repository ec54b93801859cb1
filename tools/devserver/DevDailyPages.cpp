/*
 * Answers the daily pages' requests from tables kept in memory. handle reads the kind or index,
 * checks it, changes a claimed flag or a counter and then rebuilds the page from the table it just
 * touched, so the page frame comes last, after the frames DevItems returned for the awards. The
 * frame builders index the tables unchecked and rely on the ranges handle has tested. The tables
 * belong to the object and not to a role: roleId is only passed on to DevItems.
 */
#include "tools/devserver/DevDailyPages.h"

#include <fmt/format.h>

#include <algorithm>

#include "native/net/NetPacket.h"
#include "tools/devserver/DevItems.h"

namespace devserver {

namespace {

native::Frame frame(std::uint8_t sub, native::NetPacket& p) { return native::Frame{0, DevDailyPages::kSys, sub, p.data()}; }

// The pair holds the id first, but the count is written first: {101, 5} goes out as 1, 5, 101, 0.
// The length takes one byte, so a list must stay within 255 entries.
void awards(native::NetPacket& p, const DevDailyPages::Awards& list) {
    p.writeByte(static_cast<std::uint8_t>(list.size()));
    for (const auto& [id, count] : list) {
        p.writeByte(1);
        p.writeInt(count);
        p.writeInt(id);
        p.writeByte(0);
    }
}

}  // namespace

// With a step, draws are earned by whole steps: 360 at step 100 gives 3, and after two draws 1 is
// left. Step 0 selects the fixed daily number and also keeps the division from running on zero.
int DevDailyPages::Board::left() const {
    const int earned = step > 0 ? amount / step : drawsPerDay;
    return std::max(0, earned - used);
}

native::Frame DevDailyPages::tierFrame(int kind) const {
    const TierEvent& e = tiers_[static_cast<std::size_t>(kind - 1)];
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(kind));
    p.writeInt(e.amount);
    p.writeByte(static_cast<std::uint8_t>(e.tiers.size()));
    for (const Tier& t : e.tiers) {
        p.writeInt(t.goal);
        // Claimed is tested first, since a claimed tier may also have its goal reached. With
        // amount 680, the claimed goal 300 gives 2, goal 500 gives 1 and goal 1000 gives 0.
        p.writeByte(static_cast<std::uint8_t>(t.claimed ? 2 : (e.amount >= t.goal ? 1 : 0)));
        awards(p, t.awards);
    }
    return frame(1, p);
}

native::Frame DevDailyPages::boardFrame(int kind) const {
    const Board& b = boards_[static_cast<std::size_t>(kind - 1)];
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(kind));
    // A board without a step has no amount of its own, so the sum is derived from its draws: 2
    // draws at cost 10 show 20.
    p.writeInt(b.step > 0 ? b.amount : b.used * b.cost);
    p.writeInt(b.step);
    p.writeInt(b.cost);
    p.writeInt(b.left());
    p.writeByte(static_cast<std::uint8_t>(b.sectors.size()));
    for (const auto& s : b.sectors) awards(p, s);
    p.writeByte(static_cast<std::uint8_t>(b.last));
    return frame(3, p);
}

native::Frame DevDailyPages::goodsFrame() const {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(goods_.size()));
    for (std::size_t i = 0; i < goods_.size(); ++i) {
        const Goods& g = goods_[i];
        p.writeByte(static_cast<std::uint8_t>(i + 1));
        p.writeInt(g.price);
        p.writeInt(g.original);
        p.writeByte(static_cast<std::uint8_t>(g.limit));
        p.writeByte(static_cast<std::uint8_t>(g.bought));
        awards(p, g.awards);
    }
    return frame(5, p);
}

std::vector<native::Frame> DevDailyPages::give(std::int32_t roleId, DevItems& items, const Awards& list) {
    std::vector<native::Frame> out;
    for (const auto& [id, count] : list) out.push_back(items.give(roleId, id, count));
    return out;
}

std::optional<DevDailyPages::Answer> DevDailyPages::handle(const native::Frame& request, std::int32_t roleId,
                                                           DevItems& items) {
    if (request.systemId != kSys) return std::nullopt;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    // A missing byte reads as 0. Kinds, tiers and goods count from 1, so a request cut short falls
    // into the refusals below.
    auto byte = [&]() -> int { return in.remaining() < 1 ? 0 : in.readByte(); };
    switch (request.subId) {
        case 1:
        case 2: {
            const int kind = byte();
            if (kind < 1 || kind > 4) return Answer{{}, fmt::format("a tier request of unknown event {} refused", kind)};
            if (request.subId == 1) return Answer{{tierFrame(kind)}, fmt::format("tier event {} sent", kind)};
            const int place = byte();
            TierEvent& e = tiers_[static_cast<std::size_t>(kind - 1)];
            Answer a;
            if (place >= 1 && place <= static_cast<int>(e.tiers.size())) {
                Tier& t = e.tiers[static_cast<std::size_t>(place - 1)];
                if (!t.claimed && e.amount >= t.goal) {
                    t.claimed = true;
                    a.frames = give(roleId, items, t.awards);
                    a.log = fmt::format("tier {} of event {} claimed", place, kind);
                }
            }
            // The log is still empty only if no tier was claimed, which covers a bad place, a
            // claimed tier and an unreached goal alike.
            if (a.log.empty()) a.log = fmt::format("a claim of tier {} of event {} refused", place, kind);
            a.frames.push_back(tierFrame(kind));
            return a;
        }
        case 3:
        case 4: {
            const int kind = byte();
            if (kind < 1 || kind > 2) return Answer{{}, fmt::format("a board request of unknown event {} refused", kind)};
            if (request.subId == 3) return Answer{{boardFrame(kind)}, fmt::format("draw board {} sent", kind)};
            Board& b = boards_[static_cast<std::size_t>(kind - 1)];
            // The test for empty sectors also protects the modulo below from a zero divisor.
            if (b.left() <= 0 || b.sectors.empty()) return Answer{{boardFrame(kind)}, "a draw without draws left refused"};
            // The unsigned product wraps at 32 bits, and the low 8 bits are dropped because they
            // repeat soonest in such a generator. Both boards advance the same seed, so a draw on
            // one changes what the other hits next. From seed 17 the first draw gives 1579902326,
            // shifted 6171493, which is sector 6 of 8 on the wheel.
            seed_ = seed_ * 1103515245u + 12345u;
            b.last = static_cast<int>((seed_ >> 8) % b.sectors.size()) + 1;
            ++b.used;
            Answer a{give(roleId, items, b.sectors[static_cast<std::size_t>(b.last - 1)]),
                     fmt::format("board {} drew sector {}", kind, b.last)};
            // Built after used and last have changed, so the page shows the new hit and one draw
            // fewer.
            a.frames.push_back(boardFrame(kind));
            return a;
        }
        case 5: return Answer{{goodsFrame()}, "the limited goods sent"};
        case 6: {
            const int index = byte();
            Answer a;
            if (index >= 1 && index <= static_cast<int>(goods_.size())) {
                Goods& g = goods_[static_cast<std::size_t>(index - 1)];
                // The fourth goods start with 1 of 1 bought and are therefore refused from the
                // beginning.
                if (g.bought < g.limit) {
                    ++g.bought;
                    a.frames = give(roleId, items, g.awards);
                    a.log = fmt::format("goods {} bought", index);
                }
            }
            if (a.log.empty()) a.log = fmt::format("a buy of goods {} refused", index);
            a.frames.push_back(goodsFrame());
            return a;
        }
        default: return std::nullopt;
    }
}

}  // namespace devserver
