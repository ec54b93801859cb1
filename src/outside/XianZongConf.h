// XianZongConf lies outside the client: the table accessor of the sect home
// model. This stand-in is the least its callers need: the help-task rows,
// read from the task table res/data/config/guild/TaskList.json (the variant
// of the help-task table that prices every helped task).
// stand-in: outside
// Game thread only.
#pragma once

#include <string>

class XianZongConf {
public:
    XianZongConf() = delete;
    static constexpr const char* kFile = "res/data/config/guild/TaskList.json";

    struct JBTask {
        int taskId = 0;
        int taskType = 0;
        int needItemId = 0;
        int needCount = 0;
        int moneyType = 0;
        long long moneyValue = 0;
    };
    // The task's row, or nothing.
    static const JBTask* getJBTaskList(int taskId);
    static void reload();
};
