/*
 * Answers the requests of one message system from two pieces of state: whether the seat is held,
 * and the states of the territory rows. A claim changes one row before the answer is built, and
 * the gm commands overwrite the state outright. Each frame is built whole from the state as it
 * then stands, so a change must come before the call that builds the frame.
 */
#include "tools/devserver/DevHefu.h"

#include <fmt/format.h>

#include <utility>

#include "native/net/NetPacket.h"

namespace devserver {

namespace {

constexpr std::uint8_t kMerge = 149;

struct HefuAward {
    int id;
    int count;
    int type;
};

// The count goes out before the id, the reverse of the struct's order. The list size must fit its
// one-byte prefix, so 255 awards at most.
void hefuAwards(native::NetPacket& p, const std::vector<HefuAward>& list) {
    p.writeByte(static_cast<std::uint8_t>(list.size()));
    for (const auto& a : list) {
        p.writeByte(1);
        p.writeInt(a.count);
        p.writeInt(a.id);
        p.writeByte(static_cast<std::uint8_t>(a.type));
    }
}

// The rows' awards: more for the higher territories.
const std::array<std::vector<HefuAward>, 3> kRowAwards{{
    {{38001, 10, 0}, {101, 2, 0}, {0, 500, 7}, {102, 1, 0}},
    {{38001, 6, 0}, {103, 1, 0}, {0, 300, 7}},
    {{38001, 3, 0}, {0, 100, 7}},
}};

}  // namespace

// An empty seat keeps the same layout, with zeros and empty strings for the holder; both reward
// lists go out either way.
native::Frame DevHefu::overlord() const {
    native::NetPacket p;
    p.writeByte(held_ ? 1 : 0);
    p.writeUInt(held_ ? 7001 : 0);
    p.writeString(held_ ? "青云宗" : "");
    p.writeString(held_ ? "剑无双" : "");
    p.writeByte(1);
    p.writeUInt(held_ ? 1001 : 0);
    p.writeUInt(held_ ? 1001 : 0);
    p.writeUInt(held_ ? 1001 : 0);
    p.writeUInt(53);
    p.writeByte(2);
    p.writeByte(5);
    hefuAwards(p, {{38001, 20, 0}, {104, 1, 0}, {0, 2000, 7}, {101, 5, 0}});
    p.writeByte(1);
    hefuAwards(p, {{38001, 5, 0}, {0, 500, 7}, {102, 2, 0}});
    return native::Frame{0, kMerge, 3, p.data()};
}

native::Frame DevHefu::territory() const {
    native::NetPacket p;
    p.writeInt(static_cast<std::int32_t>(rows_.size()));
    // Awards are picked by row index, so kRowAwards needs an entry for each of rows_. The starting
    // states 2, 1, 0 give first bytes 1, 0, 0.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        p.writeByte(rows_[i] == 2 ? 1 : 0);
        p.writeByte(static_cast<std::uint8_t>(rows_[i]));
        hefuAwards(p, kRowAwards[i]);
    }
    return native::Frame{0, kMerge, 7, p.data()};
}

std::optional<DevHefu::Answer> DevHefu::handle(const native::Frame& f) {
    if (f.systemId != kMerge) return std::nullopt;
    auto in = native::NetPacket::incoming(f.series, f.systemId, f.subId, f.body);
    switch (f.subId) {
        case 3: return Answer{{overlord()}, held_ ? "the overlord seat, held" : "the overlord seat, empty"};
        case 7: return Answer{{territory()}, "the territory rows"};
        case 8: {
            const int row = in.readWord();
            // Rows count from 1 in the request. The range tests come first, so 0 or 4 never
            // reaches the index.
            if (row < 1 || row > static_cast<int>(rows_.size()) || rows_[static_cast<std::size_t>(row - 1)] != 1) {
                return Answer{{}, fmt::format("territory row {} refused: not claimable", row)};
            }
            rows_[static_cast<std::size_t>(row - 1)] = 2;
            return Answer{{territory()}, fmt::format("territory row {} claimed", row)};
        }
        default: return std::nullopt;
    }
}

std::optional<DevHefu::Answer> DevHefu::gm(const std::string& text) {
    if (text == "@wsbz empty" || text == "@wsbz held") {
        held_ = text == "@wsbz held";
        return Answer{{overlord()}, held_ ? "the overlord seat is held" : "the overlord seat is empty"};
    }
    if (text == "@ldzb") {
        rows_ = {1, 1, 1};
        return Answer{{territory()}, "every territory row is claimable again"};
    }
    return std::nullopt;
}

}  // namespace devserver
