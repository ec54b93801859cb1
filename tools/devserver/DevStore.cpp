/*
 * Answers the warehouse requests out of one in-memory list of stacks, which each request reads or
 * changes at once. onRequest picks the case by sub id, reads the fields it needs, updates stacks_
 * and builds the reply with writeRecord and frameOf. An Answer without frames means that the
 * request was understood but nothing goes back to the client.
 */
#include "tools/devserver/DevStore.h"

#include <algorithm>

#include <fmt/format.h>

#include "native/net/NetPacket.h"

namespace devserver {
namespace {

constexpr int kSys = 23;
constexpr std::size_t kRecordBytes = 137;

// One stack in the item record layout: series, item id, quality, strength,
// durations, count and the bound flag; the rest of the 137 bytes zero.
void writeRecord(native::NetPacket& out, const DevStore::Stack& s) {
    // The packet may already hold the stack count and earlier records, so the padding is measured
    // from here and not from the packet's start. The two starting stacks add 2 * 137 = 274 bytes
    // after the count.
    const std::size_t start = out.data().size();
    out.writeInt64(s.series);
    out.writeWord(static_cast<std::uint16_t>(s.itemId));
    out.writeByte(0);
    out.writeByte(0);
    out.writeWord(0);
    out.writeWord(0);
    out.writeWord(static_cast<std::uint16_t>(s.count));
    out.writeByte(1);
    while (out.data().size() - start < kRecordBytes) out.writeByte(0);
}

native::Frame frameOf(int sub, const native::NetPacket& out) {
    return native::Frame{0, kSys, static_cast<std::uint8_t>(sub), out.data()};
}

}  // namespace

DevStore::DevStore() : stacks_{{9001, 101, 5}, {9002, 102, 2}} {}

std::optional<DevStore::Answer> DevStore::onRequest(const native::Frame& request) {
    if (request.systemId != kSys) return std::nullopt;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    native::NetPacket out;
    switch (request.subId) {
        case 1: {
            out.writeWord(static_cast<std::uint16_t>(stacks_.size()));
            for (const auto& s : stacks_) writeRecord(out, s);
            return Answer{{frameOf(1, out)}, fmt::format("warehouse: {} stacks", stacks_.size())};
        }
        case 2: {
            // Read before the list is touched, so a body too short throws and leaves stacks_
            // unchanged.
            const std::int64_t series = in.readInt64();
            stacks_.push_back({series, kMovedInItem, 1});
            writeRecord(out, stacks_.back());
            return Answer{{frameOf(2, out)}, fmt::format("warehouse: stack {} moved in", series)};
        }
        // Moving out and discarding both erase the stack and answer with sub id 3; just the log
        // tells them apart. A series that is not in the list gets a log and no frame.
        case 3:
        case 4: {
            const std::int64_t series = in.readInt64();
            auto it = std::find_if(stacks_.begin(), stacks_.end(), [&](const Stack& s) { return s.series == series; });
            if (it == stacks_.end()) return Answer{{}, fmt::format("warehouse: no stack {}", series)};
            stacks_.erase(it);
            out.writeInt64(series);
            return Answer{{frameOf(3, out)},
                          fmt::format("warehouse: stack {} {}", series, request.subId == 3 ? "moved out" : "discarded")};
        }
        case 5: {
            // The page counts from 0 in the request and from 1 in the log. stacks_ is not changed.
            const int page = in.readByte();
            const int cells = in.readByte();
            return Answer{{}, fmt::format("warehouse: open {} cells of page {}: accepted", cells, page + 1)};
        }
        default:
            return std::nullopt;
    }
}

}  // namespace devserver
