/*
 * Plays the treasure temple from a fixed prize pool and a few counters kept in the object. A draw
 * request steps the pseudo-random seed once per draw and raises both the draw count and the luck;
 * a claim compares the draw count with the target and records a bit. data() rebuilds the whole
 * picture from those counters, so it serves the plain query and also reports the result of a
 * claim. A draw is answered with pool indexes only; the new totals go out with the next data
 * frame.
 */
#include "tools/devserver/DevFabaoMagic.h"

#include <fmt/format.h>

#include <array>

#include "native/net/NetPacket.h"

namespace devserver {

namespace {

constexpr std::uint8_t kTempleSys = 151;

struct TempleAward {
    int id;
    int count;
};
// The client table's pool, index 1 first.
constexpr std::array<TempleAward, 16> kTemplePool = {{{38001, 1}, {38001, 2}, {38051, 5}, {38001, 3}, {60000, 1},
                                                      {38052, 2}, {38053, 2}, {38001, 5}, {38054, 2}, {38055, 2},
                                                      {38001, 1}, {38051, 10}, {38001, 8}, {60000, 2}, {38052, 5},
                                                      {38001, 10}}};

void writeTempleAward(native::NetPacket& p, int id, int count) {
    p.writeByte(1);  // bound
    p.writeInt(count);
    p.writeInt(id);
    p.writeByte(0);  // an item
}

}  // namespace

native::Frame DevFabaoMagic::data() const {
    native::NetPacket p;
    p.writeInt(lucky_);
    p.writeInt(draws_);
    p.writeInt(claimed_);
    p.writeByte(static_cast<std::uint8_t>(kTemplePool.size()));
    for (std::size_t i = 0; i < kTemplePool.size(); ++i) {
        // Loop positions 4 and 13 are pool indexes 5 and 14, since the indexes sent to the client
        // count from 1.
        p.writeByte(i == 4 || i == 13 ? 1 : 0);
        p.writeByte(1);
        writeTempleAward(p, kTemplePool[i].id, kTemplePool[i].count);
    }
    p.writeByte(static_cast<std::uint8_t>(std::size(kTargets)));
    for (std::size_t k = 0; k < std::size(kTargets); ++k) {
        p.writeInt(kTargets[k]);
        p.writeByte(2);
        // k counts from 0 here, so the material grows from 5 for the first target to 25 for the
        // fifth.
        writeTempleAward(p, 38001, 5 * static_cast<int>(k + 1));
        writeTempleAward(p, 60000, 1);
    }
    return native::Frame{0, kTempleSys, 45, p.data()};
}

std::optional<DevFabaoMagic::Answer> DevFabaoMagic::handle(const native::Frame& request) {
    if (request.systemId != kTempleSys || request.subId < 45 || request.subId > 48) return std::nullopt;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    switch (request.subId) {
        case 45:
            return Answer{{data()}, "the temple's data sent"};
        case 46: {
            const int count = in.readByte();
            const int voucher = in.readByte();
            if (count != 1 && count != 10 && count != 50) return Answer{{}, fmt::format("temple draw of {} refused", count)};
            native::NetPacket p;
            p.writeByte(static_cast<std::uint8_t>(count));
            for (int i = 0; i < count; ++i) {
                seed_ = seed_ * 1103515245u + 12345u;
                // The index is taken from the upper half of the seed, because the low bits of such
                // a generator repeat after a few steps. The remainder is 0 to 15, hence the added
                // 1: the start seed 27 steps to 4025120184, whose upper half 61418 leaves 10, so
                // the first draw is index 11.
                p.writeByte(static_cast<std::uint8_t>(1 + (seed_ >> 16) % kTemplePool.size()));
            }
            draws_ += count;
            lucky_ += count;
            return Answer{{native::Frame{0, kTempleSys, 46, p.data()}},
                          fmt::format("temple: {} draws{}", count, voucher ? " with a voucher" : "")};
        }
        case 47: {
            const int k = in.readByte();
            if (k < 1 || k > static_cast<int>(std::size(kTargets))) return Answer{{}, fmt::format("temple target {} refused", k)};
            const int bit = 1 << (k - 1);
            if ((claimed_ & bit) != 0 || draws_ < kTargets[k - 1]) {
                return Answer{{}, fmt::format("temple target {} not claimable", k)};
            }
            claimed_ |= bit;
            return Answer{{data()}, fmt::format("temple target {} claimed", k)};
        }
        default:
            return Answer{{}, "temple prizes collected"};
    }
}

}  // namespace devserver
