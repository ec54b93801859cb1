// The item record: 137 bytes of fixed layout, read field by field. Every
// feature that holds items reads it (bag, store, worn equipment, another
// player's equipment, market, mail, child equipment, sword sheath, lottery
// warehouse). The packet is left exactly 137 bytes after the record's start.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/utils/Value.h"
#include "native/net/NetPacket.h"

class UserItem : public WireRecord {
public:
    static constexpr std::size_t kBytes = 137;
    static constexpr std::uint32_t kDeadlineMarker = 0x80000000u;

    // A wash attribute.
    struct Smith {
        std::uint16_t attrId = 0;
        std::uint8_t color = 0;
        std::uint8_t type = 0;
        std::int32_t value = 0;
    };
    // A refine attribute.
    struct Jinglian {
        std::uint8_t type = 0;
        std::int32_t value = 0;
    };
    // A legend attribute: for a percent type the 4 value bytes are a float,
    // `orignValue` its text with two decimals and `value` that number times
    // 100 followed by "%"; for a ten-thousandths type `orignValue` is the
    // integer and `value` the integer / 100 followed by "%"; else both are
    // the integer.
    struct LegendAttr {
        std::uint8_t type = 0;
        Value orignValue;
        Value value;
        // The four value bytes as they came (for writing the record back).
        std::uint32_t rawBits = 0;
    };

    // An empty record: only the four empty lists, no flag.
    UserItem() = default;
    explicit UserItem(native::NetPacket& pack);

    std::int64_t series = 0;
    std::uint16_t itemId = 0;
    std::uint8_t colorLv = 0;
    std::uint8_t strong = 0;
    std::uint16_t duration = 0;
    std::uint16_t duration_max = 0;
    std::uint16_t count = 0;
    // Bit 1: bound; bit 8: identified. None for an empty record.
    std::optional<std::uint8_t> flag;
    // Server time of expiry (seconds since the game's date base), 0 never.
    std::uint32_t deadline = 0;
    // The marker bit was set on the wire (the record removes it from deadline).
    bool deadlineMarked = false;
    // holes[0..3] are holes 1 to 4: the item id of the gem, 0 for an empty hole.
    std::vector<std::uint16_t> holes;
    std::uint8_t smith_num = 0;
    std::vector<Smith> smiths;
    // [0] is the equipment quality.
    std::array<std::uint8_t, 10> void_bytes_tab{};
    std::uint8_t jingliancount = 0;
    std::vector<Jinglian> jinglian;
    std::array<std::uint8_t, 4> void_bytes_tab_unused{};
    // The casting level: the first of void_bytes_tab_unused.
    std::uint8_t zhuling_level = 0;
    std::uint8_t legendStarNum = 0;
    std::uint8_t legendAttrsNum = 0;
    std::vector<LegendAttr> legendAttr;
    // Always empty: no layout fills it.
    std::vector<Value> equip_addattr;
    // The bag's display order key (not on the wire; the bag sort writes it).
    std::int64_t sortKey = 0;

    // Identified (bit 8 of flag). No value for a record without flag, after
    // logging "error: userItem.flag is null".
    std::optional<bool> isTest() const;
    // Hole 1 to 4 holds 0 or nothing.
    bool isEmptyHole(int index) const;
    // Holes 1 to 4 that are not empty.
    int getGemCount() const;

    // Writes the 137 bytes back (an empty record as zeros).
    void write_pack(native::NetPacket& pack) const override;
    std::string describe() const override;
};
