/*
 * Moves a task's progress between packet and record, with progress_count deciding how many values
 * are read or written.
 */
#include "gamecore/struct/TaskStruct.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "common/Log.h"

TaskStruct::TaskStruct(native::NetPacket& pack) {
    task_id = pack.readWord();
    progress_count = static_cast<std::uint16_t>(pack.readCount<std::uint16_t>(4));
    progress_value.reserve(progress_count);
    for (std::uint16_t i = 0; i < progress_count; ++i) progress_value.push_back(pack.readInt());
    Log::print("TaskStruct", task_id, progress_count, fmt::format("{}", fmt::join(progress_value, " ")));
}

void TaskStruct::write_pack(native::NetPacket& pack) const {
    pack.writeWord(task_id);
    pack.writeWord(progress_count);
    for (std::uint16_t i = 0; i < progress_count; ++i) {
        // The count already written must be matched by as many values: count 3 with only {5} held
        // writes 5, 0, 0, and values beyond the count are left out.
        pack.writeInt(i < progress_value.size() ? progress_value[i] : 0);
    }
}

std::string TaskStruct::describe() const {
    return fmt::format("TaskStruct id={} progress=[{}]", task_id, fmt::join(progress_value, ", "));
}
