// What the activity windows of this folder share beside the widget helpers:
// the error guard of the bound operations.
// Game thread only.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "common/Log.h"
#include "gamecore/systems/activity/view/ActivityWidgets.h"

namespace activityview {

// Runs a bound operation; a failure is logged with what was called and the
// fallback is the result.
template <typename R>
R guarded(const std::function<R()>& op, R fallback, std::string_view what) {
    if (!op) return fallback;
    try {
        return op();
    } catch (const std::exception& e) {
        Log::logError("activity hall:", what, "failed:", e.what());
    } catch (...) {
        Log::logError("activity hall:", what, "failed");
    }
    return fallback;
}

}  // namespace activityview
