// The quest model. For now it holds only what the network session calls:
// the quest-list request.
#pragma once

class TaskModel {
public:
    static TaskModel& instance();

    TaskModel(const TaskModel&) = delete;
    TaskModel& operator=(const TaskModel&) = delete;

    // Sends (6, 1), the quest list request.
    void requestTasks();

private:
    TaskModel() = default;
};
