// The activeness table (res/data/config/activityprogress/activityProgressConf.json):
// the five reward boxes in box order, each with the activeness it needs and its
// awards, and the activeness targets by id, each with its kind, the completions
// that count and the activeness one completion gives. And the detail window's
// rules texts (res/data/config/activity/DuliActivitydata.json), one colour-marked
// text per timed activity that has one. Each file is read once, on first use;
// a row that cannot be read is logged and left out.
// Game thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/utils/AwardRecord.h"

struct ActivityBoxRow {
    int awardid = 0;
    int needVal = 0;
    std::vector<AwardRecord> award;
};

struct ActivityTargetRow {
    int type = 0;   // the target kind
    int times = 0;  // completions that count
    int add = 0;    // activeness per completion
};

class ActivityProgressConf {
public:
    static constexpr std::string_view kFile = "res/data/config/activityprogress/activityProgressConf.json";
    static constexpr std::string_view kDuliFile = "res/data/config/activity/DuliActivitydata.json";
    static constexpr int kBoxes = 5;

    // The five boxes in order (fewer when the table has fewer).
    static const std::vector<ActivityBoxRow>& awards();
    // Box `index` (1 to 5), or nullptr.
    static const ActivityBoxRow* box(int index);
    // The target of that id, or nullptr.
    static const ActivityTargetRow* target(int id);
    // The rules text of a timed activity; none for an activity without one.
    static std::optional<std::string> duliText(int id);
};
