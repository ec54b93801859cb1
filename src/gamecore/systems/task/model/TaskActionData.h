// What the quest actions and the auto-run read of the quest data: the
// fields of a quest record they act on (kind, targets, NPCs, dungeon, talk
// lines, rewards), the quest's state in the quest lists, and the small
// table of the runs (`TaskAutoRunLevel`, the feature-target links
// `TaskLink`). Records come from the quest pages
// "res/data/config/quest/Quest<n>.json" (500 ids a page), read once a page.
// Game thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamecore/scene/SceneConfig.h"

class Timer;
namespace engine {
class Node;
class EventListenerCustom;
}  // namespace engine

struct TaskActionTarget {
    int type = 0;
    int id = 0;
    int count = 0;
    int sceneid = 0;
};

struct TaskActionAward {
    int type = 0;
    int id = 0;
    int count = 0;
};

struct TaskActionRecord {
    int id = 0;
    int type = 0;
    std::string name;
    std::string desc;
    std::vector<TaskActionTarget> target;
    // Conditions: type 0 the hero's level, type 4 the fly-up level.
    std::vector<std::pair<int, int>> conds;
    struct Place {
        std::optional<int> npcId;
        std::optional<int> sceneId;
    };
    Place prom, comp;
    int fbid = 0;
    bool autofly = false;
    std::vector<TaskActionAward> awards;
    // Talk lists: the lines in order, then the order string ("1,3").
    std::vector<std::string> PromMsTalks, PromMsSelfTalks;
    std::vector<std::string> CompMsTalks, CompMsSelfTalks;
    std::vector<std::string> PassMsTalks, PassMsSelfTalks;

    // The count of the first condition of the type, or the fallback.
    int condCount(int condType, int fallback) const;
};

class TaskActionData {
public:
    TaskActionData() = delete;

    static constexpr int kPageSize = 500;
    // Quest kinds the actions tell apart.
    static constexpr int TYPE_MAIN = 0;
    static constexpr int TYPE_BRANCH = 1;
    static constexpr int TYPE_DAILY = 3;
    static constexpr int TYPE_GUILD = 4;
    static constexpr int TYPE_WEEK = 11;
    // Quest states.
    static constexpr int CanAccpet = 1;
    static constexpr int Accepted = 2;
    static constexpr int Finished = 3;
    static constexpr int CanNotAccpet = 4;

    static constexpr const char* kRunFile = "res/data/config/questrun/TaskRunConf.json";

    // The record of the quest, or nothing (no page, no row).
    static const TaskActionRecord* record(int taskId);
    static bool isKind(int taskId, int kind);
    // The quest's state in the quest lists, or nothing for a quest they do
    // not hold.
    static std::optional<int> state(int taskId);

    // Up to this hero level the main quest goes on by itself.
    static int autoRunLevel();
    // The link of a feature target, or nothing.
    static std::optional<int> taskLink(int systemId);

    // Forgets the pages and the run table (tests write new ones).
    static void reload();
};
