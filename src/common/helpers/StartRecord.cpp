/*
 * Formats a start's place for log lines, such as "Timer.cpp:42".
 */
#include "common/helpers/StartRecord.h"

#include <fmt/format.h>

std::string StartRecord::text() const {
    if (file == nullptr || *file == '\0') return "?";
    return fmt::format("{}:{}", file, line);
}
