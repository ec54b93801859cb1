/*
 * Keeps, for each role, a list of worn pieces and ten casting levels in memory and answers the
 * system 7 requests that read or change them. The role's State is looked up, or created with a
 * starting set, and the reply frames are built from it. Pieces travel between the worn list and
 * the DevItems bag through fromStack and toStack, which carry the full item record along. wornOf
 * hands out the same list by reference, so a change made through it shows in the next reply here.
 */
#include "tools/devserver/DevEquip.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/equip/config/EquipConfig.h"
#include "native/net/NetPacket.h"

namespace devserver {

namespace {

// One bit of the item flag, so it is joined with OR and the other bits stay: a flag of 1 becomes
// 9.
constexpr std::uint8_t kIdentified = 8;
constexpr std::int8_t kCommonPage = 1;

native::Frame frame(int sys, int sub, const native::NetPacket& body) {
    return native::Frame{0, static_cast<std::uint8_t>(sys), static_cast<std::uint8_t>(sub), body.data()};
}

// The item row's type doubles as the slot number. An id without a row gives -1, which fails the
// range check of put-on.
int slotOf(int itemId) {
    const ItemRow* row = ItemConfig::getItemById(itemId);
    return row ? row->type : -1;
}

// Makes a single piece that counts as identified. The four empty holes are set up here because
// callers write holes[0] right afterwards.
UserItem piece(std::int64_t series, int itemId, int strong, int colorLv) {
    UserItem u;
    u.series = series;
    u.itemId = static_cast<std::uint16_t>(itemId);
    u.strong = static_cast<std::uint8_t>(strong);
    u.colorLv = static_cast<std::uint8_t>(colorLv);
    u.count = 1;
    u.flag = kIdentified;
    u.holes.assign(4, 0);
    return u;
}

// The stack's own series, id, colour, flag and deadline win over those in its record, since they
// can change on the stack alone: identify sets the bit only there. A stack without a record
// becomes a plain piece at strengthen level 0.
UserItem fromStack(const DevItems::Stack& s) {
    UserItem u = s.record.value_or(piece(s.series, s.itemId, 0, s.colorLv));
    u.series = s.series;
    u.itemId = static_cast<std::uint16_t>(s.itemId);
    u.colorLv = static_cast<std::uint8_t>(s.colorLv);
    u.count = 1;
    u.flag = static_cast<std::uint8_t>(s.flag);
    u.deadline = s.deadline;
    return u;
}

// The whole record goes along in the last field, so strengthen level, gems and wash rows survive a
// stay in the bag. The rate and tupo of a Worn are not part of it.
DevItems::Stack toStack(const UserItem& u) {
    return DevItems::Stack{u.series, u.itemId, 1, u.flag.value_or(0), u.colorLv, u.deadline, u};
}

// An identify reveals what a piece's wash holds: two or three attributes
// (life, attack, defence), of qualities and values that differ from piece to
// piece. A piece that already carries wash attributes keeps them.
void revealWash(DevItems::Stack& s) {
    UserItem u = fromStack(s);
    if (u.smith_num > 0) return;
    struct Roll {
        std::uint8_t type;
        std::int32_t value;
    };
    constexpr std::array<Roll, 3> kRolls{{{3, 400}, {5, 40}, {7, 20}}};
    // The series alone decides the result, so a piece gives the same one every time. Series 900002
    // is even and shows 2 rows: colour 1 + 900002 % 4 = 3 with value 400 x 3 = 1200, then colour 4
    // with value 40 x 4 = 160.
    const int shown = 2 + static_cast<int>(s.series % 2);
    u.smiths.clear();
    for (int i = 0; i < shown; ++i) {
        const Roll& r = kRolls[static_cast<std::size_t>(i)];
        const auto colour = static_cast<std::uint8_t>(1 + (s.series + i) % 4);
        u.smiths.push_back({static_cast<std::uint16_t>(i + 1), colour, r.type, r.value * colour});
    }
    u.smith_num = static_cast<std::uint8_t>(shown);
    // Without this write the rows would be lost, as `u` is a copy; a stack that had no record gets
    // one here.
    s.record = u;
}

native::Frame record(int sys, int sub, const UserItem& u) {
    native::NetPacket p;
    u.write_pack(p);
    return frame(sys, sub, p);
}

native::Frame series64(int sub, std::int64_t series) {
    native::NetPacket p;
    p.writeUint64(static_cast<std::uint64_t>(series));
    return frame(7, sub, p);
}

native::Frame leaveBag(std::int64_t series) {
    native::NetPacket p;
    p.writeInt64(series);
    p.writeChar(kCommonPage);
    return frame(8, 1, p);
}

native::Frame wornList(const std::vector<DevEquip::Worn>& worn) {
    native::NetPacket p;
    // The count is a single byte, so the list must stay within 255 pieces to match the records
    // after it.
    p.writeByte(static_cast<std::uint8_t>(worn.size()));
    for (const auto& w : worn) w.item.write_pack(p);
    return frame(7, 3, p);
}

native::Frame strongList(const std::vector<DevEquip::Worn>& worn) {
    native::NetPacket p;
    p.writeByte(static_cast<std::uint8_t>(worn.size()));
    for (const auto& w : worn) {
        p.writeUint64(static_cast<std::uint64_t>(w.item.series));
        p.writeByte(static_cast<std::uint8_t>(w.rate));
        p.writeByte(static_cast<std::uint8_t>(w.tupo));
    }
    return frame(7, 8, p);
}

}  // namespace

DevEquip::State& DevEquip::state(std::int32_t roleId) {
    // An existing State is left alone, and `fresh` is true on the role's first use only. Map nodes
    // do not move, so the returned reference outlives later insertions.
    auto [it, fresh] = states_.try_emplace(roleId);
    if (fresh) {
        State& s = it->second;
        // Each role numbers its pieces in a range of its own: role 7 starts at 7900001. The detour
        // over uint32 keeps a negative role id from giving negative series.
        s.nextSeries = static_cast<std::int64_t>(static_cast<std::uint32_t>(roleId)) * 1'000'000 + 900'001;
        // An orange weapon part of the way with an attack gem (it can rise
        // in quality), red clothes at a breakthrough with one legend star
        // (they can swallow), a hat with two wash attributes.
        s.worn.push_back({piece(s.nextSeries++, 100, 5, 4), 0, 0});
        s.worn.back().item.holes[0] = 40201;
        s.worn.push_back({piece(s.nextSeries++, 130, 10, 5), 0, 0});
        UserItem& clothes = s.worn.back().item;
        clothes.legendStarNum = 1;
        clothes.legendAttrsNum = 1;
        clothes.legendAttr.push_back({5, {}, {}, 120});
        s.worn.push_back({piece(s.nextSeries++, 131, 0, 0), 0, 0});
        UserItem& hat = s.worn.back().item;
        hat.smiths = {{1, 2, 3, 200}, {2, 1, 7, 15}};
        hat.smith_num = 2;
        // Slot 1 starts at casting level 2, the other nine at 0.
        s.cast[0] = 2;
    }
    return it->second;
}

std::vector<DevEquip::Worn>& DevEquip::wornOf(std::int32_t roleId) { return state(roleId).worn; }

std::optional<DevEquip::Answer> DevEquip::gm(const std::string& line, std::int32_t roleId, int level) {
    if (line != "@wear") return std::nullopt;
    // The item ids of the ten slots (weapon, clothes, hat, bracer, trousers,
    // ring, necklace, pendant, belt, boots) of the two sets.
    constexpr std::array<int, 10> kSpirit{100, 130, 131, 132, 133, 134, 135, 136, 137, 138};
    constexpr std::array<int, 10> kStreamer{500, 501, 502, 503, 504, 505, 506, 507, 508, 509};
    constexpr int kStreamerLevel = 110;
    const auto& set = level >= kStreamerLevel ? kStreamer : kSpirit;
    State& s = state(roleId);
    // The pieces worn so far are dropped and do not enter the bag. The series counter runs on, so
    // the new set never reuses their numbers.
    s.worn.clear();
    for (std::size_t i = 0; i < set.size(); ++i) {
        // Colours run 1 to 5 twice over the ten slots and strengthen levels repeat 0, 3, 6, 9.
        // Index 5 (ring), for example, gets colour 1 and level 3.
        const int colour = 1 + static_cast<int>(i % 5);
        const int strong = static_cast<int>(i % 4) * 3;
        s.worn.push_back({piece(s.nextSeries++, set[i], strong, colour), 0, 0});
    }
    // Indexes 0, 1 and 2 are weapon, clothes and hat, which holds only while both id arrays keep
    // that order.
    s.worn[0].item.holes[0] = 40201;
    UserItem& clothes = s.worn[1].item;
    clothes.legendStarNum = 1;
    clothes.legendAttrsNum = 1;
    clothes.legendAttr.push_back({5, {}, {}, 120});
    UserItem& hat = s.worn[2].item;
    hat.smiths = {{1, 2, 3, 200}, {2, 1, 7, 15}};
    hat.smith_num = 2;
    return Answer{{wornList(s.worn), strongList(s.worn)},
                  fmt::format("@wear: {} pieces of the level-{} set worn", s.worn.size(), level >= kStreamerLevel ? 110 : 1)};
}

std::optional<DevEquip::Answer> DevEquip::handle(const native::Frame& request, std::int32_t roleId, DevItems& items) {
    if (request.systemId != 7) return std::nullopt;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    State& s = state(roleId);
    auto wornAt = [&s](std::int64_t series) {
        return std::find_if(s.worn.begin(), s.worn.end(), [series](const Worn& w) { return w.item.series == series; });
    };
    switch (request.subId) {
        case 4:
            return Answer{{wornList(s.worn)}, fmt::format("worn list of {} pieces sent", s.worn.size())};
        case 8:
            return Answer{{strongList(s.worn)}, "strengthen states sent"};
        case 43: {
            native::NetPacket p;
            p.writeByte(static_cast<std::uint8_t>(s.cast.size()));
            for (std::size_t i = 0; i < s.cast.size(); ++i) {
                p.writeByte(static_cast<std::uint8_t>(i + 1));
                p.writeChar(std::int8_t{0});
                p.writeByte(static_cast<std::uint8_t>(s.cast[i]));
            }
            return Answer{{frame(7, 43, p)}, "casting view sent"};
        }
        case 1: {
            const std::int64_t series = in.readInt64();
            auto& bag = items.bagOf(roleId);
            const auto it = std::find_if(bag.begin(), bag.end(), [series](const DevItems::Stack& x) { return x.series == series; });
            const int slot = it == bag.end() ? -1 : slotOf(it->itemId);
            // The end check comes first because the last test reads through `it`. A type past 10
            // passes only for ids that isLingqiId accepts.
            if (it == bag.end() || slot < 1 || (slot > 10 && !EquipConfig::isLingqiId(it->itemId))) {
                return Answer{{}, fmt::format("put-on of {} refused", series)};
            }
            Answer a;
            // Copied out before the erase below invalidates `it`. Rate and tupo start at 0, so a
            // failure bonus or a breakthrough does not outlast a change of piece.
            Worn next{fromStack(*it), 0, 0};
            next.item.flag = static_cast<std::uint8_t>(next.item.flag.value_or(0) | kIdentified);
            bag.erase(it);
            a.frames.push_back(leaveBag(series));
            const auto old = std::find_if(s.worn.begin(), s.worn.end(), [slot](const Worn& w) { return slotOf(w.item.itemId) == slot; });
            if (old != s.worn.end()) {
                // The old piece has to reach the bag and its frame before `next` overwrites it in
                // place.
                bag.push_back(toStack(old->item));
                a.frames.push_back(record(8, 2, old->item));
                *old = next;
            } else {
                s.worn.push_back(next);
            }
            a.frames.push_back(series64(1, series));
            a.log = fmt::format("piece {} put on in slot {}", series, slot);
            return a;
        }
        case 2: {
            const std::int64_t series = in.readInt64();
            const auto it = wornAt(series);
            if (it == s.worn.end()) return Answer{{}, fmt::format("take-off of {} refused", series)};
            items.bagOf(roleId).push_back(toStack(it->item));
            // Both frames are built while `it` still points at the piece; the erase must stay
            // last.
            Answer a{{record(8, 2, it->item), series64(2, series)}, fmt::format("piece {} taken off", series)};
            s.worn.erase(it);
            return a;
        }
        case 7: {
            const std::int64_t series = in.readInt64();
            auto& bag = items.bagOf(roleId);
            const auto it = std::find_if(bag.begin(), bag.end(), [series](const DevItems::Stack& x) { return x.series == series; });
            if (it == bag.end()) return Answer{{}, fmt::format("identify of {} refused", series)};
            // The bit goes on the stack before revealWash, which copies the stack's flag into the
            // record it stores. Identifying a piece again keeps its wash rows and answers the same
            // way.
            it->flag |= kIdentified;
            revealWash(*it);
            native::NetPacket p;
            p.writeInt64(series);
            return Answer{{record(8, 9, fromStack(*it)), frame(7, 30, p)}, fmt::format("piece {} identified", series)};
        }
        case 44: {
            const int slot = in.readByte();
            if (slot < 1 || slot > 10) return Answer{{}, fmt::format("casting of slot {} refused", slot)};
            int& level = s.cast[static_cast<std::size_t>(slot - 1)];
            // At the top level the request is still answered, with 0 in the second byte and the
            // level unchanged: slot 3 at level 30 replies 3, 0, 0, 30.
            const bool rose = level < kCastTop;
            if (rose) ++level;
            native::NetPacket p;
            p.writeByte(static_cast<std::uint8_t>(slot));
            p.writeByte(rose ? 1 : 0);
            p.writeByte(0);
            p.writeByte(static_cast<std::uint8_t>(level));
            return Answer{{frame(7, 44, p)}, fmt::format("casting of slot {}: level {}", slot, level)};
        }
        default:
            return std::nullopt;
    }
}

}  // namespace devserver
