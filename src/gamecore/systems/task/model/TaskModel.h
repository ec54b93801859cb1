// The quest model. For now it holds only what the client core calls: the
// quest requests and the reset.
#pragma once

class TaskModel {
public:
    static TaskModel& instance();

    TaskModel(const TaskModel&) = delete;
    TaskModel& operator=(const TaskModel&) = delete;

    // Sends (6, 1), the quest list request.
    void requestTasks();
    // Requests the quest list (6, 1), then the daily quests (146, 1).
    void init();
    // Reset: stops the hero-state check, forgets every quest list and the
    // teleport list and removes the auto-run effect. Nothing of it is held yet.
    void fini() {}

private:
    TaskModel() = default;
};
