// A task's progress: id, count, then that many progress values (the last one
// is the time left for a task with a time limit).
#pragma once

#include <cstdint>
#include <vector>

#include "common/utils/Value.h"
#include "native/net/NetPacket.h"

class TaskStruct : public WireRecord {
public:
    TaskStruct() = default;
    explicit TaskStruct(native::NetPacket& pack);

    std::uint16_t task_id = 0;
    std::uint16_t progress_count = 0;
    // Positions 0 to progress_count - 1, as the server counts them.
    std::vector<std::int32_t> progress_value;

    void write_pack(native::NetPacket& pack) const override;
    std::string describe() const override;
};
