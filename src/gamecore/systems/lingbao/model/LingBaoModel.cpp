/*
 * Answers questions about the treasures by joining list_, which holds stage and exp, with the
 * LingBaoConfig rows, which hold class, attributes and costs. The class queries collect the ids of
 * a class and combine the per-treasure results. In the attribute, cost and minimum queries a
 * missing list or entry counts as stage 0, so they also work before the first answer.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/lingbao/model/LingBaoModel.h"

#include <algorithm>
#include <limits>

#include "common/ui/UIManager.h"
#include "gamecore/systems/common/helpers/CommonFunc.h"
#include "gamecore/systems/lingbao/config/LingBaoConfig.h"
#include "gamecore/systems/lingbao/view/LingBaoLevelUpWin.h"
#include "gamecore/systems/lingbao/view/LingBaoWin.h"

namespace {

const LingBaoConfig::Row* rowOfId(int id) {
    for (const auto& r : LingBaoConfig::rows()) {
        if (r.lingbaoId == id) return &r;
    }
    return nullptr;
}

}  // namespace

std::optional<LingBaoModel::Entry> LingBaoModel::getLingBaoDataById(int id) const {
    if (!list_) return std::nullopt;
    for (const auto& e : *list_) {
        if (e.id == id) return e;
    }
    return std::nullopt;
}

// An id that is not in the list is ignored, never added, so the list keeps its order and positions
// stay valid.
void LingBaoModel::resetLingBaoData(const Entry& entry) {
    if (!list_) return;
    for (auto& e : *list_) {
        if (e.id != entry.id) continue;
        e.stage = entry.stage;
        e.exp = entry.exp;
    }
}

std::pair<AttributeList, std::optional<AttributeList>> LingBaoModel::getLingBaoAttrById(int id) const {
    const auto* row = rowOfId(id);
    if (!row) return {};
    const int s = getLingBaoDataById(id).value_or(Entry{}).stage;
    const auto& stages = row->stageConf;
    // Stage s lies at index s - 1. With 10 rows, stage 3 takes current from index 2 and next from
    // index 3; stage 10 has no next; stage 0 takes zeroAttrs and index 0.
    AttributeList current = s >= 1 && s <= static_cast<int>(stages.size()) ? stages[static_cast<std::size_t>(s - 1)].attrs
                                                                            : row->zeroAttrs;
    std::optional<AttributeList> next;
    if (s + 1 >= 1 && s + 1 <= static_cast<int>(stages.size())) next = stages[static_cast<std::size_t>(s)].attrs;
    return {std::move(current), std::move(next)};
}

std::vector<int> LingBaoModel::getLingBaoIdByClass(int cls) const {
    std::vector<int> ids;
    for (const auto& r : LingBaoConfig::rows()) {
        if (r.cls == cls) ids.push_back(r.lingbaoId);
    }
    return ids;
}

int LingBaoModel::getLingBaoMinLevelByClass(int cls) const {
    int lowest = std::numeric_limits<int>::max();
    // One untrained treasure holds the whole class at 0: stages 4, 3, 5, 3, 0 give 0.
    for (int id : getLingBaoIdByClass(cls)) lowest = std::min(lowest, getLingBaoDataById(id).value_or(Entry{}).stage);
    // An untouched maximum means the class has no rows.
    return lowest == std::numeric_limits<int>::max() ? 0 : lowest;
}

AttributeList LingBaoModel::getLingBaoAttrByClass(int cls) const {
    std::vector<AttrEntry> merged;
    for (int id : getLingBaoIdByClass(cls)) {
        for (const auto& a : getLingBaoAttrById(id).first) CommonModel::inserData(merged, AttrEntry{a.type, a.value});
    }
    AttributeList out;
    for (const auto& e : merged) out.push_back({e.type, e.value});
    return out;
}

std::optional<LingBaoConfig::StageRow> LingBaoModel::getLingBaoNeedConfById(int id) const {
    const auto* row = rowOfId(id);
    if (!row) return std::nullopt;
    const int s = getLingBaoDataById(id).value_or(Entry{}).stage;
    // The row for the next stage, s + 1, sits at index s, so stage 9 of 10 reads index 9 and stage
    // 10 gets nothing.
    if (s < 0 || s >= static_cast<int>(row->stageConf.size())) return std::nullopt;
    return row->stageConf[static_cast<std::size_t>(s)];
}

void LingBaoModel::openLevelUpWin(int index) const {
    if (!list_ || index < 1 || index > static_cast<int>(list_->size())) return;
    if (auto win = UIManager::instance().showWindowAs<LingBaoLevelUpWin>(winnames::LingBaoLevelUpWin)) win->initView(index);
}

void LingBaoModel::updateLingBaoWin() const {
    // A refresh never opens the window; it does nothing while find() returns null.
    if (auto* win = LingBaoWin::find()) win->updateView();
}

void LingBaoModel::updateLingBaoLevelUpWin() const {
    if (auto* win = LingBaoLevelUpWin::find()) win->updateView();
}
