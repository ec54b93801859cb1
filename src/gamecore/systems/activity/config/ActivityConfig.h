// The activity table of the activity hall. For now it holds the least: the
// opening limit of an activity by id, from a small table of ours
// (res/data/config/activity/ActivityConfig.json, rows keyed by activity id:
// {"name", "weekdaysLimit": the last server-open day before it opens});
// the feature completes it.
// stand-in: 32
// Game thread only.
#pragma once

#include <optional>

class ActivityConfig {
public:
    ActivityConfig() = delete;
    static constexpr const char* kFile = "res/data/config/activity/ActivityConfig.json";
    // The activity's weekdaysLimit, or nothing without a row.
    static std::optional<int> weekdaysLimit(int activityId);
    static void reload();
};
