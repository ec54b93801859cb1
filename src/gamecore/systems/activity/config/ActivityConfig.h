// The activity tables: the schedules of the timed activities (ActivityConfig,
// one row per activity id 1 to 19: time slots of the day, weekdays, server-open
// days), their texts and reward tiers (activityDes) and the texts, open day and
// reward tiers of the daily activities (fubenDes). Each file is read once, on
// first use; a row without an id or with unreadable times is logged and left out.
// Game thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/utils/AwardRecord.h"

struct ActivityScheduleRow {
    int id = 0;
    std::string name;
    // Start and end of each time slot of the day ("15:00"), ascending.
    std::vector<std::string> starttimes, endtimes;
    // 0 Sunday .. 6 Saturday; a first entry of -1 means every day.
    std::vector<int> weekdays;
    // The last server-open day on which the activity stays closed after its listed days.
    int weekdaysLimit = 0;
    // Server-open days on which it is open whatever the weekday (at least one).
    std::vector<int> openSrvDays;
};

// A reward tier: the lowest hero level and its awards.
struct ActivityRewardTier {
    int level = 0;
    std::vector<AwardRecord> awards;
};

// A row of activityDes (timed activities) or fubenDes (daily activities).
struct ActivityDesRow {
    int id = 0;
    std::string name, desc, typeName;
    int type = 0;
    int openday = 0;   // fubenDes: the server-open day from which the row opens, 0 for none
    int cancheck = 0;  // activityDes: 1 when the activity offers its view action
    int iconid = 0;
    std::vector<ActivityRewardTier> reward;
};

class ActivityConfig {
public:
    static constexpr std::string_view kScheduleFile = "res/data/config/activity/ActivityConfig.json";
    static constexpr std::string_view kActivityDesFile = "res/data/config/activity/activityDes.json";
    static constexpr std::string_view kFubenDesFile = "res/data/config/activity/fubenDes.json";

    // The schedule row of the activity id, or nullptr.
    static const ActivityScheduleRow* getRow(int id);
    // The text rows by id, or nullptr.
    static const ActivityDesRow* getActivityDes(int id);
    static const ActivityDesRow* getFubenDes(int id);

    // "15:30" as hour and minute; false for anything else.
    static bool parseClock(std::string_view text, int& hour, int& minute);

    // The first time slot of a row (the open hours the cross-server hall's
    // tabs show); none without the row.
    struct Hours {
        std::string start;
        std::string end;
    };
    static std::optional<Hours> firstHours(int id);
    // The row's weekdaysLimit (the last server-open day it stays closed); none without the row.
    static std::optional<int> weekdaysLimit(int id);
};
