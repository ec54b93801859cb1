/*
 * Takes the time from the stored source while one is set, else from the system clock, so storing
 * an empty function restores the latter.
 */
#include "common/utils/WallClock.h"

#include <chrono>
#include <utility>

namespace {

WallClock::Source& source() {
    static WallClock::Source current;
    return current;
}

}  // namespace

double WallClock::now() {
    if (const auto& s = source()) return s();
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since).count();
}

void WallClock::setSource(Source s) {
    source() = std::move(s);
}
