// Where a timer or callback was started: the caller's source file and line,
// noted by start() through std::source_location. A debug aid for the lists of
// running instances; it costs a pointer and a number per start.
#pragma once

#include <cstdint>
#include <source_location>
#include <string>

struct StartRecord {
    const char* file = "";
    std::uint_least32_t line = 0;

    static StartRecord from(const std::source_location& where) { return {where.file_name(), where.line()}; }
    // "file:line", or "?" for an empty record.
    std::string text() const;
};

// One entry of the lists of running timers or callbacks: the scheduler entry
// id and where the instance was started.
struct RunningStart {
    std::uint64_t scheduler_id = 0;
    StartRecord where;
};
