// What the development world answers for the tooltip actions that the bag
// does not answer itself (use (8, 7) and sale (8, 36) are the bag's), so that
// a person can take items out of the god-devil treasure warehouse from the
// tooltips' "领取":
//
//   (175, 79) take out: count (int32), then that many series (uint64)
//             each held entry leaves the warehouse and joins the bag; the
//             whole bag comes back (8, 4), then one (175, 82) with the
//             series (int64) per entry taken. Unknown series are skipped (logged).
//
// Each role's warehouse starts with a few materials (series from
// 9'000'000'001). Frames come back unnumbered (series 0); the world numbers
// them. Not thread-safe: DevWorld calls in under its lock.
//
// Test and development tooling only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "native/net/Framing.h"
#include "tools/devserver/DevItems.h"

namespace devserver {

class DevTips {
public:
    struct Answer {
        std::vector<native::Frame> frames;
        std::string log;
    };

    static constexpr std::int64_t kFirstWarehouseSeries = 9'000'000'001;

    // The answer to the request above; nothing for another message. Throws
    // native::PacketReadError for a body too short for its fields.
    std::optional<Answer> handle(const native::Frame& request, std::int32_t roleId, DevItems& items);

    // The role's warehouse (the starting one before its first use).
    std::vector<DevItems::Stack>& warehouseOf(std::int32_t roleId);

private:
    std::map<std::int32_t, std::vector<DevItems::Stack>> warehouses_;
};

}  // namespace devserver
