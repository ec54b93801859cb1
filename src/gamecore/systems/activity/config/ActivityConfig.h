// The timed-activity table "res/data/config/activity/ActivityConfig.json" by
// activity id. For now it holds the least its readers ask: the first start
// and end time of a row (hours and minutes, as "20:00"), which the
// cross-server hall's tabs show as open hours, and the opening limit
// ("weekdaysLimit": the last server-open day before the activity opens),
// which the sect's territory war reads; the activity hall completes it.
// Game thread only.
// stand-in: 32
#pragma once

#include <optional>
#include <string>

class ActivityConfig {
public:
    ActivityConfig() = delete;

    static constexpr const char* kFile = "res/data/config/activity/ActivityConfig.json";

    struct Hours {
        std::string start;
        std::string end;
    };
    // starttimes[1] and endtimes[1] of the row; none without the row or a time.
    static std::optional<Hours> firstHours(int id);
    // The row's weekdaysLimit, or nothing without a row or a limit.
    static std::optional<int> weekdaysLimit(int activityId);

    static void reload();
};
