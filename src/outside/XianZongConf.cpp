#include "outside/XianZongConf.h"

#include <map>

#include "config/TableFile.h"

namespace {

struct Table {
    bool loaded = false;
    std::map<int, XianZongConf::JBTask> rows;
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

const XianZongConf::JBTask* XianZongConf::getJBTaskList(int taskId) {
    auto& t = table();
    if (!t.loaded) {
        t.loaded = true;
        if (auto file = tablefile::readObject(kFile, "XianZongConf:")) {
            if (auto list = file->find("JBTaskList"); list != file->end() && list->is_array()) {
                for (const auto& row : *list) {
                    JBTask task;
                    task.taskId = tablefile::int32(row, "taskId").value_or(0);
                    task.taskType = tablefile::int32(row, "taskType").value_or(0);
                    task.needItemId = tablefile::int32(row, "needItemId").value_or(0);
                    task.needCount = tablefile::int32(row, "needCount").value_or(0);
                    task.moneyType = tablefile::int32(row, "moneyType").value_or(0);
                    task.moneyValue = tablefile::integer(row, "moneyValue").value_or(0);
                    t.rows[task.taskId] = task;
                }
            }
        }
    }
    auto it = t.rows.find(taskId);
    return it == t.rows.end() ? nullptr : &it->second;
}

void XianZongConf::reload() {
    table() = Table{};
}
