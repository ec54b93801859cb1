// The operational-activity record and who follows the records: the
// containers that keep the times of their tabs and the events that open
// and end with their activity. The time service lies below the features,
// so it reaches them through this port (docs/layering.md); the assembly
// answers by calling each model by the record's index or activity id.
#pragma once

#include <optional>

#include "common/Port.h"

// What the time service knows of one running activity. The service keeps
// one per activity id and hands it out read-only.
struct YunyingRecord {
    int id = 0;
    // The row of the activity's data table in use (1 when not told).
    int conf = 1;
    // Server-time seconds; a record without an end runs until removed.
    std::optional<double> endTime;
    double startTime = 0;
    // The container the activity belongs to (1 daily, 4 server merge, 5
    // festival, 3 and 7 to 10 wonderful, 13 to 15 flower, 20 group).
    int index = 0;

    // The end as the countdowns read it: a missing end reads as 0 and is
    // never written back.
    double endOrZero() const { return endTime.value_or(0.0); }
    // True while `now` lies in [startTime, endTime], both ends included.
    bool covers(double now) const { return now >= startTime && (!endTime || now <= *endTime); }
};

class ActivityFollowers {
public:
    static inline Port<ActivityFollowers> port{"ActivityFollowers"};

    // A record arrived (new or changed): the containers that keep times.
    virtual void recordArrived(const YunyingRecord& record) = 0;
    // The activity started (or runs at game entry): its event's open check.
    virtual void activityOpened(const YunyingRecord& record) = 0;
    // The activity ended: its event's end operation.
    virtual void activityClosed(int id) = 0;

protected:
    ~ActivityFollowers() = default;
};
