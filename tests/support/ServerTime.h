// Server seconds (counted from the client's time base) of a local date and
// time of day, as the client reads the device's zone.
#pragma once

#include <ctime>

#include "common/utils/Utils.h"

namespace testsupport {

inline double serverTimeOf(int year, int month, int day, int hour = 12, int min = 0, int sec = 0) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = min;
    local.tm_sec = sec;
    local.tm_isdst = -1;
    return static_cast<double>(std::mktime(&local) - MINI_DATE_TIME_BASE);
}

}  // namespace testsupport
