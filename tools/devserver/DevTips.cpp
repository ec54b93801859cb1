/*
 * Moves stacks from a role's treasure warehouse into its bag and builds the frames that report it.
 * The warehouse is filled on first use and kept in memory; the bag belongs to the DevItems passed
 * in. A request's series are read before either is changed, and the bag pages are built after the
 * last move.
 */
#include "tools/devserver/DevTips.h"

#include <algorithm>

#include <fmt/format.h>

#include "native/net/NetPacket.h"

namespace devserver {

namespace {

constexpr std::uint8_t kTreasureSys = 175;
constexpr std::uint8_t kTakeOut = 79;
constexpr std::uint8_t kRemoved = 82;
// Bound and unbound materials of the shipped tables.
constexpr struct {
    int itemId;
    int count;
    int flag;
} kStartingWarehouse[] = {{40001, 2, 1}, {38051, 10, 0}, {50000, 5, 1}};

}  // namespace

std::vector<DevItems::Stack>& DevTips::warehouseOf(std::int32_t roleId) {
    // Only a role's first call inserts and fills the entry, so a warehouse emptied later stays
    // empty. The starting stacks get series 9000000001 to 9000000003.
    auto [it, fresh] = warehouses_.try_emplace(roleId);
    if (fresh) {
        std::int64_t series = kFirstWarehouseSeries;
        for (const auto& entry : kStartingWarehouse) {
            DevItems::Stack s;
            s.series = series++;
            s.itemId = entry.itemId;
            s.count = entry.count;
            s.flag = entry.flag;
            it->second.push_back(s);
        }
    }
    return it->second;
}

std::optional<DevTips::Answer> DevTips::handle(const native::Frame& request, std::int32_t roleId, DevItems& items) {
    if (request.systemId != kTreasureSys || request.subId != kTakeOut) return std::nullopt;
    auto in = native::NetPacket::incoming(request.series, request.systemId, request.subId, request.body);
    const std::int32_t count = in.readInt();
    // Every series named must be in the body: a count beyond it throws.
    std::vector<std::uint64_t> series;
    // A negative count reads nothing, and at most 1000 series are read. A short body throws here,
    // before any stack has moved.
    for (std::int32_t i = 0; i < std::clamp(count, 0, 1000); ++i) series.push_back(in.readUint64());
    auto& warehouse = warehouseOf(roleId);
    auto& bag = items.bagOf(roleId);
    int taken = 0;
    std::string skipped;
    std::vector<native::Frame> removed;
    for (const auto s : series) {
        auto it = std::find_if(warehouse.begin(), warehouse.end(),
                               [&](const DevItems::Stack& e) { return static_cast<std::uint64_t>(e.series) == s; });
        // A series named twice lands here the second time, its stack having left already.
        if (it == warehouse.end()) {
            skipped += fmt::format(" {}", s);
            continue;
        }
        // Copy the stack and write its series before the erase below invalidates the iterator.
        bag.push_back(*it);
        native::NetPacket gone;
        gone.writeInt64(it->series);
        removed.push_back(native::Frame{0, kTreasureSys, kRemoved, gone.data()});
        warehouse.erase(it);
        ++taken;
    }
    auto frames = items.bagPages(roleId);
    frames.insert(frames.end(), removed.begin(), removed.end());
    return Answer{std::move(frames),
                  fmt::format("warehouse: {} taken out{}", taken, skipped.empty() ? "" : ", unknown:" + skipped)};
}

}  // namespace devserver
