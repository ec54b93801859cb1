/*
 * Keeps one hero's slot upgrades in memory and answers the system 7 requests that read or raise
 * them. A request changes the stored arrays first, and the reply is then built from the new state,
 * so a list frame shows the result of the request that caused it. The list builders only read,
 * which lets the entry push and the request handler share them. Enchants and star colours count
 * positions from 0, while soul fusion and xuanjing count slot types from 1 on the wire.
 */
#include "tools/devserver/DevGodEquip.h"

#include <fmt/format.h>

#include "native/net/NetPacket.h"

namespace devserver {

namespace {

constexpr int kEnchantTop = 24;
constexpr int kStarTop = 16;
constexpr int kSoulFusionTop = 109;
constexpr int kXuanJingTop = 9;
constexpr int kExpPerEnchant = 10;

// The experience that fills an enchant level (the shipped table's rule).
int expUpLimit(int level) {
    // Levels 0 and 1 both need 10, so one enchant fills either; level 12 needs 120.
    return 10 * (level > 1 ? level : 1);
}

native::Frame out(int sub, const native::NetPacket& body) {
    return native::Frame{0, 7, static_cast<std::uint8_t>(sub), body.data()};
}

}  // namespace

DevGodEquip::DevGodEquip() {
    // A hero part of the way: the weapon enchanted and coloured, soul fusion
    // and xuanjing begun on the weapon.
    enchant_[0] = {12, 5};
    // The weapon's two filled holes leave three to fill before its xuanjing goes from level 3 to
    // 4.
    enchant_[1] = {1, 0};
    stars_[0] = 3;
    soulFusion_[0] = 19;
    xuanJing_[0].level = 3;
    xuanJing_[0].stones = {52001, 52001, 0, 0, 0};
}

// The count goes first, then a record for each position, untouched ones included, so the list
// replaces the whole state.
native::Frame DevGodEquip::enchantList() const {
    native::NetPacket p;
    p.writeChar(static_cast<std::int8_t>(enchant_.size()));
    for (std::size_t pos = 0; pos < enchant_.size(); ++pos) {
        p.writeChar(static_cast<std::int8_t>(pos));
        p.writeShort(static_cast<std::int16_t>(enchant_[pos].level));
        p.writeShort(static_cast<std::int16_t>(enchant_[pos].exp));
    }
    return out(48, p);
}

native::Frame DevGodEquip::starList() const {
    native::NetPacket p;
    p.writeChar(static_cast<std::int8_t>(stars_.size()));
    for (std::size_t pos = 0; pos < stars_.size(); ++pos) {
        p.writeChar(static_cast<std::int8_t>(pos));
        p.writeByte(static_cast<std::uint8_t>(stars_[pos]));
    }
    return out(50, p);
}

native::Frame DevGodEquip::soulFusionList() const {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(soulFusion_.size()));
    for (std::size_t i = 0; i < soulFusion_.size(); ++i) {
        // The index is shifted to the slot type here; the request handler subtracts the same 1,
        // and the two must stay in step.
        p.writeByte(static_cast<std::uint8_t>(i + 1));
        p.writeInt(soulFusion_[i]);
    }
    return out(53, p);
}

native::Frame DevGodEquip::xuanJingList() const {
    native::NetPacket p;
    p.writeChar(static_cast<std::int8_t>(xuanJing_.size()));
    for (std::size_t i = 0; i < xuanJing_.size(); ++i) {
        const XuanJing& x = xuanJing_[i];
        p.writeChar(static_cast<std::int8_t>(i + 1));
        p.writeShort(static_cast<std::int16_t>(x.level));
        // Empty holes are left out, so the number of filled ones has to be written before them.
        // Each stone carries its hole number because its place in the list does not tell it:
        // stones in holes 1 and 4 go out as a count of 2, then 1 and 4.
        int filled = 0;
        for (int id : x.stones) filled += id > 0 ? 1 : 0;
        p.writeChar(static_cast<std::int8_t>(filled));
        for (std::size_t hole = 0; hole < x.stones.size(); ++hole) {
            if (x.stones[hole] <= 0) continue;
            p.writeChar(static_cast<std::int8_t>(hole + 1));
            p.writeInt(x.stones[hole]);
        }
    }
    return out(66, p);
}

// Soul fusion and xuanjing are left out here; they go out on requests 53 and 66 and after each
// change.
std::vector<native::Frame> DevGodEquip::entryFrames() const {
    return {enchantList(), starList()};
}

// No value means the message belongs elsewhere, while an answer without frames means it was taken
// but refused.
std::optional<DevGodEquip::Answer> DevGodEquip::handle(const native::Frame& request) {
    if (request.systemId != 7) return std::nullopt;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    switch (request.subId) {
        case 49: {
            const int pos = in.readChar();
            // The position is read signed, so the negative check must come before the cast to an
            // unsigned index.
            if (pos < 0 || pos >= 10) return Answer{{}, fmt::format("enchant of position {} refused", pos)};
            Enchant& e = enchant_[static_cast<std::size_t>(pos)];
            if (e.level < kEnchantTop) {
                e.exp += kExpPerEnchant;
                // Experience beyond the limit is dropped, not carried over. The weapon starts at
                // level 12 with 5 of 120: the twelfth enchant brings 125, giving level 13 with 0.
                // At the top level nothing changes, yet the record is still sent.
                if (e.exp >= expUpLimit(e.level)) {
                    ++e.level;
                    e.exp = 0;
                }
            }
            native::NetPacket p;
            p.writeChar(static_cast<std::int8_t>(pos));
            p.writeShort(static_cast<std::int16_t>(e.level));
            p.writeShort(static_cast<std::int16_t>(e.exp));
            return Answer{{out(49, p)}, fmt::format("enchant of position {}: level {}, exp {}", pos, e.level, e.exp)};
        }
        case 51: {
            const int pos = in.readChar();
            if (pos < 0 || pos >= 10) return Answer{{}, fmt::format("star colour of position {} refused", pos)};
            int& star = stars_[static_cast<std::size_t>(pos)];
            // Noted before the raise, because the result code needs it: going from 15 to 16 still
            // reports 0, and only the next try reports 1.
            const bool rose = star < kStarTop;
            if (rose) ++star;
            native::NetPacket p;
            p.writeChar(static_cast<std::int8_t>(pos));
            p.writeChar(static_cast<std::int8_t>(rose ? 0 : 1));
            return Answer{{out(51, p), starList()}, fmt::format("star colour of position {}: {}", pos, star)};
        }
        case 53:
            return Answer{{soulFusionList()}, "soul-fusion records sent"};
        case 54: {
            const int type = in.readByte();
            if (type < 1 || type > 10) return Answer{{}, fmt::format("soul fusion of slot type {} refused", type)};
            int& level = soulFusion_[static_cast<std::size_t>(type - 1)];
            // At the top the level stays and the unchanged list is sent as the reply.
            if (level < kSoulFusionTop) ++level;
            return Answer{{soulFusionList()}, fmt::format("soul fusion of slot type {}: level {}", type, level)};
        }
        case 66:
            return Answer{{xuanJingList()}, "xuanjing records sent"};
        case 67: {
            const int type = in.readChar();
            const int hole = in.readChar();
            const int stone = in.readInt();
            if (type < 1 || type > 10 || hole < 1 || hole > 5 || stone <= 0) {
                return Answer{{}, fmt::format("xuanjing stone {} in hole {} of slot type {} refused", stone, hole, type)};
            }
            XuanJing& x = xuanJing_[static_cast<std::size_t>(type - 1)];
            // A stone already in the hole is overwritten.
            x.stones[static_cast<std::size_t>(hole - 1)] = stone;
            bool full = true;
            for (int id : x.stones) full = full && id > 0;
            // The holes empty only when a level is gained, so at level 9 a full set stays in
            // place. The list is built after this step and therefore shows the raised level with
            // no stones.
            if (full && x.level < kXuanJingTop) {
                ++x.level;
                x.stones = {};
            }
            return Answer{{xuanJingList()}, fmt::format("xuanjing of slot type {}: level {}", type, x.level)};
        }
        default:
            return std::nullopt;
    }
}

}  // namespace devserver
