/*
 * Keeps the help tasks in a lazily read table keyed by task id. fillRows() turns the JSON list
 * into rows, and getJBTaskList() looks them up there.
 */
#include "outside/XianZongConf.h"

#include <map>

#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

using Rows = std::map<int, XianZongConf::JBTask>;

void fillRows(Rows& rows, const nlohmann::json& file) {
    const auto list = file.find("JBTaskList");
    if (list == file.end() || !list->is_array()) return;
    for (const auto& row : *list) {
        XianZongConf::JBTask task;
        task.taskId = tablefile::int32(row, "taskId").value_or(0);
        task.taskType = tablefile::int32(row, "taskType").value_or(0);
        task.needItemId = tablefile::int32(row, "needItemId").value_or(0);
        task.needCount = tablefile::int32(row, "needCount").value_or(0);
        task.moneyType = tablefile::int32(row, "moneyType").value_or(0);
        task.moneyValue = tablefile::integer(row, "moneyValue").value_or(0);
        // A later row with the same id replaces the earlier one, and a row without a readable
        // "taskId" lands under 0.
        rows[task.taskId] = task;
    }
}

LazyTable<Rows>& table() {
    static auto t = LazyTable<Rows>::object(XianZongConf::kFile, "XianZongConf:", fillRows);
    return t;
}

}  // namespace

const XianZongConf::JBTask* XianZongConf::getJBTaskList(int taskId) {
    const auto& rows = table().get();
    auto it = rows.find(taskId);
    // Points at the row inside the table, not at a copy, so callers should not keep it across
    // reload().
    return it == rows.end() ? nullptr : &it->second;
}

void XianZongConf::reload() {
    table().reset();
}
