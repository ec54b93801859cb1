/*
 * Builds the replies for system 151, subs 245 to 247, from fixed tables; the one thing that
 * changes is the number of likes left per activity. handle() is the way in: nullopt marks a frame
 * that is not its own, while a missing or unknown activity gets a log line without a frame. The
 * page and the rank list both take the hero's standing from ownOf(), so they agree on rank and
 * amount. A like lowers the number that the next page request shows.
 */
#include "tools/devserver/DevFlower.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>

#include "native/net/NetPacket.h"

namespace devserver {

namespace {

constexpr std::uint8_t kEvents = 151;

struct Ranked {
    std::int32_t id;
    const char* name;
    const char* sect;
    std::int32_t level;
    int sex;
};
constexpr std::array<Ranked, 6> kRanked{{{880101, "花间一壶酒", "青云宗", 88, 0},
                                         {880102, "月下听琴", "", 76, 1},
                                         {880103, "剑舞青霜", "天音阁", 81, 0},
                                         {880104, "紫霞仙", "天音阁", 70, 1},
                                         {880105, "逍遥子", "", 65, 0},
                                         {880106, "青云客", "青云宗", 60, 0}}};

// The hero's place by list (0: not ranked) and amount.
struct Own {
    std::int32_t rank;
    std::int32_t amount;
};
Own ownOf(int activity) {
    switch (activity) {
        case 96: return {5, 1280};
        case 97: return {2, 3650};
        default: return {0, 680};
    }
}

native::Frame frame(std::uint8_t sub, const native::NetPacket& p) { return native::Frame{0, kEvents, sub, p.data()}; }

// Guards the rest of the code: handle() asks it first, so ownOf() may treat its default as
// activity 100. Its ids must match the keys of likes_, or the like branch would insert a new entry
// with 0.
bool known(int activity) { return activity == 96 || activity == 97 || activity == 100; }

}  // namespace

int DevFlower::likesLeft(int activity) const {
    const auto it = likes_.find(activity);
    return it == likes_.end() ? 0 : it->second;
}

native::Frame DevFlower::pageFrame(int activity) const {
    const Own own = ownOf(activity);
    native::NetPacket p;
    p.writeChar(static_cast<std::int8_t>(activity));
    p.writeInt(1001);  // body
    p.writeInt(-1);    // weapon
    p.writeInt(-1);    // wing
    p.writeInt(53);    // title
    p.writeInt(own.amount);
    p.writeInt(own.rank);
    p.writeInt(likesLeft(activity));
    struct Row {
        // The last rank stands before the first, in the order they are written: {10, 4, 101, 10}
        // covers ranks 4 to 10.
        std::int16_t last, first;
        std::int32_t item, count;
    };
    const std::array<Row, 5> rows{{{1, 1, 104, 5}, {2, 2, 103, 4}, {3, 3, 102, 3}, {10, 4, 101, 10}, {20, 11, 101, 5}}};
    p.writeChar(static_cast<std::int8_t>(rows.size()));
    for (const auto& r : rows) {
        p.writeShort(r.last);
        p.writeShort(r.first);
        p.writeChar(static_cast<std::int8_t>(2));
        // The row's own item comes first, then item 101 at twice the count: {1, 1, 104, 5} gives 5
        // of 104 and 10 of 101. The award count of 2 written above must match this list.
        for (const auto& [id, count] : {std::pair{r.item, r.count}, std::pair{101, 2 * r.count}}) {
            p.writeByte(1);
            p.writeInt(count);
            p.writeInt(id);
            p.writeByte(0);
        }
    }
    return frame(245, p);
}

native::Frame DevFlower::rankFrame(int activity) const {
    const Own own = ownOf(activity);
    native::NetPacket p;
    p.writeChar(static_cast<std::int8_t>(activity));
    p.writeChar(static_cast<std::int8_t>(kRanked.size()));
    // Amounts are made from the position, 9800, 8300, 6800 and so on down to 2300, so kRanked has
    // to stay best first.
    std::int32_t amount = 9800;
    for (const auto& r : kRanked) {
        p.writeInt(r.id);
        p.writeInt(amount);
        p.writeInt(r.level);
        p.writeByte(static_cast<std::uint8_t>(r.sex));
        p.writeString(r.name);
        p.writeString(r.sect);
        p.writeShort(1);
        amount -= 1500;
    }
    p.writeInt(own.rank);
    p.writeInt(own.amount);
    return frame(246, p);
}

std::optional<DevFlower::Answer> DevFlower::handle(const native::Frame& request) {
    if (request.systemId != kEvents || request.subId < 245 || request.subId > 247) return std::nullopt;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    if (in.remaining() < 1) return Answer{{}, fmt::format("(151, {}) without an activity refused", request.subId)};
    const int activity = in.readChar();
    if (!known(activity)) return Answer{{}, fmt::format("(151, {}) for unknown activity {} refused", request.subId, activity)};
    switch (request.subId) {
        case 245: return Answer{{pageFrame(activity)}, fmt::format("ranking {}: page data sent", activity)};
        case 246: return Answer{{rankFrame(activity)}, fmt::format("ranking {}: rank list sent", activity)};
        default: {
            // A reference, so the decrement stays in likes_. At 0 the like is still answered, with
            // 0: three likes give 2, 1, 0, and a fourth gives 0 again.
            int& left = likes_[activity];
            if (left > 0) --left;
            native::NetPacket p;
            p.writeChar(static_cast<std::int8_t>(activity));
            p.writeChar(static_cast<std::int8_t>(left));
            return Answer{{frame(247, p)}, fmt::format("ranking {}: liked, {} likes left", activity, left)};
        }
    }
}

}  // namespace devserver
