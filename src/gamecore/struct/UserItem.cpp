/*
 * Reads and writes one item as a fixed sequence of fields, and answers a few questions about its
 * flag and holes. The constructor and write_pack must keep the same order and the same group
 * sizes, because nothing in the data marks where a field begins. The count bytes beside the groups
 * are plain data and do not change how many entries are read.
 */
#include "gamecore/struct/UserItem.h"

#include <fmt/format.h>

#include <bit>
#include <cstdlib>

#include "common/Log.h"
#include "common/utils/StringEx.h"
#include "config/AttrTypes.h"

namespace {

constexpr std::size_t kHoles = 4;
constexpr std::size_t kSmiths = 6;
constexpr std::size_t kJinglian = 3;
constexpr std::size_t kLegend = 5;

// Makes both forms of an attribute from its 32 bits, which are kept unchanged for writing. Percent
// types hold a float, rounded to two decimals before the multiplication: 0.256 becomes "0.26",
// then 26 and a percent sign. The other types hold a signed integer; those of the second kind are
// divided by 100, so 1250 gives 12.5 percent.
UserItem::LegendAttr legendFrom(std::uint8_t type, std::uint32_t bits) {
    UserItem::LegendAttr attr;
    attr.type = type;
    attr.rawBits = bits;
    if (IsPercentAttrs(type)) {
        const std::string text = fmt::format("{:.2f}", std::bit_cast<float>(bits));
        attr.orignValue = Value(text);
        attr.value = Value(stringEX::numberText(std::strtod(text.c_str(), nullptr) * 100) + "%");
    } else {
        const auto n = static_cast<std::int32_t>(bits);
        attr.orignValue = Value(n);
        if (IsWanPercentAttrs(type)) {
            attr.value = Value(stringEX::numberText(n / 100.0) + "%");
        } else {
            attr.value = Value(n);
        }
    }
    return attr;
}

}  // namespace

UserItem::UserItem(native::NetPacket& pack) {
    series = pack.readInt64();
    itemId = pack.readWord();
    colorLv = pack.readByte();
    strong = pack.readByte();
    duration = pack.readWord();
    duration_max = pack.readWord();
    count = pack.readWord();
    flag = pack.readByte();
    deadline = pack.readUInt();
    // The marker is noted before it is cleared, leaving deadline as the bare number; write_pack
    // joins the two again.
    deadlineMarked = (deadline & kDeadlineMarker) != 0;
    deadline &= ~kDeadlineMarker;
    holes.reserve(kHoles);
    for (std::size_t i = 0; i < 3; ++i) holes.push_back(pack.readWord());
    smith_num = pack.readByte();
    smiths.reserve(kSmiths);
    // All six entries are on the wire whatever smith_num says; stopping at that number would shift
    // every later field.
    for (std::size_t i = 0; i < kSmiths; ++i) {
        Smith s;
        s.attrId = pack.readWord();
        s.color = pack.readByte();
        s.type = pack.readByte();
        s.value = pack.readInt();
        smiths.push_back(s);
    }
    for (auto& b : void_bytes_tab) b = pack.readByte();
    // The fourth hole comes apart from the first three, after the smiths and a block of bytes, and
    // lands at index 3.
    holes.push_back(pack.readWord());
    jingliancount = pack.readByte();
    jinglian.reserve(kJinglian);
    for (std::size_t i = 0; i < kJinglian; ++i) {
        Jinglian j;
        j.type = pack.readByte();
        j.value = pack.readInt();
        jinglian.push_back(j);
    }
    for (auto& b : void_bytes_tab_unused) b = pack.readByte();
    // A copy for readers: write_pack sends the byte table, so a changed level reaches the packet
    // only through the table's first byte.
    zhuling_level = void_bytes_tab_unused[0];
    legendStarNum = pack.readByte();
    legendAttrsNum = pack.readByte();
    legendAttr.reserve(kLegend);
    for (std::size_t i = 0; i < kLegend; ++i) {
        // Read in its own statement because C++ does not fix the order in which function arguments
        // are evaluated, and the type byte comes before the bits.
        const std::uint8_t type = pack.readByte();
        legendAttr.push_back(legendFrom(type, pack.readUInt()));
    }
}

// Has three outcomes: no value while the flag was never set, else bit 3 of it. Flag 9 gives true,
// flag 7 false.
std::optional<bool> UserItem::isTest() const {
    if (!flag) {
        Log::print("error: userItem.flag is null");
        return std::nullopt;
    }
    return (*flag & 8) != 0;
}

// Holes are numbered from 1, so index 4 is holes[3]. A number out of range counts as empty, which
// lets getGemCount ask for all four on an item without holes.
bool UserItem::isEmptyHole(int index) const {
    if (index < 1 || static_cast<std::size_t>(index) > holes.size()) return true;
    return holes[static_cast<std::size_t>(index - 1)] == 0;
}

int UserItem::getGemCount() const {
    int n = 0;
    for (int i = 1; i <= 4; ++i) n += isEmptyHole(i) ? 0 : 1;
    return n;
}

void UserItem::write_pack(native::NetPacket& pack) const {
    // Missing entries are written as 0, here and in the groups below, so the layout keeps its
    // length for a partly filled item.
    auto hole = [this](std::size_t i) -> std::uint16_t { return i < holes.size() ? holes[i] : 0; };
    pack.writeInt64(series);
    pack.writeWord(itemId);
    pack.writeByte(colorLv);
    pack.writeByte(strong);
    pack.writeWord(duration);
    pack.writeWord(duration_max);
    pack.writeWord(count);
    pack.writeByte(flag.value_or(0));
    pack.writeUInt(deadline | (deadlineMarked ? kDeadlineMarker : 0));
    for (std::size_t i = 0; i < 3; ++i) pack.writeWord(hole(i));
    pack.writeByte(smith_num);
    for (std::size_t i = 0; i < kSmiths; ++i) {
        const Smith s = i < smiths.size() ? smiths[i] : Smith{};
        pack.writeWord(s.attrId);
        pack.writeByte(s.color);
        pack.writeByte(s.type);
        pack.writeInt(s.value);
    }
    for (auto b : void_bytes_tab) pack.writeByte(b);
    pack.writeWord(hole(3));
    pack.writeByte(jingliancount);
    for (std::size_t i = 0; i < kJinglian; ++i) {
        const Jinglian j = i < jinglian.size() ? jinglian[i] : Jinglian{};
        pack.writeByte(j.type);
        pack.writeInt(j.value);
    }
    for (auto b : void_bytes_tab_unused) pack.writeByte(b);
    pack.writeByte(legendStarNum);
    pack.writeByte(legendAttrsNum);
    for (std::size_t i = 0; i < kLegend; ++i) {
        if (i < legendAttr.size()) {
            pack.writeByte(legendAttr[i].type);
            pack.writeUInt(legendAttr[i].rawBits);
        } else {
            pack.writeByte(0);
            pack.writeUInt(0);
        }
    }
}

std::string UserItem::describe() const {
    return fmt::format("UserItem series={} itemId={} count={}", series, itemId, count);
}
