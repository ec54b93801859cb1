/*
 * Opens the advancement window on a line and answers a stage's attributes from the shipped tables.
 * Both methods check the line with isLine before index turns it into an array position. Tables
 * load one line at a time and then stay in memory, so a changed file is not picked up while the
 * program runs.
 */
#include "outside/MountModel.h"

#include <array>
#include <string>

#include "common/ui/Dialogs.h"
#include "common/ui/StandInWin.h"
#include "common/ui/UIManager.h"
#include "config/TableFile.h"
#include "outside/UpStepWin.h"

namespace {

constexpr const char* kOwner = "MountModel:";

// The stage tables of lines 1 to 7, in line order.
constexpr std::array<const char*, MountModel::kLineCount> kStageTables = {
    "res/data/config/mounts/mountStageConf.json", "res/data/config/wing/wingStageConf.json",
    "res/data/config/shenbing/shenbingStageConf.json", "res/data/config/pet/xiakeStageConf.json",
    "res/data/config/faqi/zunbaoStageConf.json", "res/data/config/zhanqi/zhanqiStageConf.json",
    "res/data/config/yingji/yingjiStageConf.json"};

using Stages = std::vector<std::vector<MountModel::Attr>>;

Stages readStages(const char* file) {
    Stages out;
    const auto doc = tablefile::readObject(file, kOwner);
    if (!doc) return out;
    const auto list = doc->find("stages");
    if (list == doc->end() || !list->is_array()) return out;
    for (const auto& row : *list) {
        std::vector<MountModel::Attr> attrs;
        if (row.is_object()) {
            for (const auto& a : tablefile::attributes(row, "attrs")) {
                attrs.push_back({a.type, static_cast<std::int32_t>(a.value)});
            }
        }
        // A row that is not an object still adds an empty list, so stage n stays at index n - 1.
        out.push_back(std::move(attrs));
    }
    return out;
}

}  // namespace

bool MountModel::getOpenWinByTag(int line, bool skillBook) {
    if (!isLine(line) || !states_[index(line)].stage) {
        // The refusal still returns false when no dialog port is set; only the notice is left out.
        if (auto* dialogs = Dialogs::port.get()) dialogs->notice(StandInWin::kText);
        return false;
    }
    StandInCalls::note("MountModel::getOpenWinByTag", line, skillBook ? 1 : 0);
    // An open window keeps its line: the line is chosen on it as well.
    auto win = UIManager::instance().showWindowAs<UpStepWin>(UpStepWin::kWindowName, line);
    if (win) win->selectLine(line);
    return true;
}

std::vector<MountModel::Attr> MountModel::stageTableAttrs(int line, int stage) {
    if (!isLine(line) || stage < 1) return {};
    // Each table is read once, at its line's first question.
    static std::array<std::optional<Stages>, kLineCount> tables;
    auto& table = tables[index(line)];
    // A failed read stores an empty list, so that line's file is not tried again.
    if (!table) table = readStages(kStageTables[index(line)]);
    // With two rows, stage 2 gives index 1 and its list; stage 3 gives index 2 and an empty list.
    const auto at = static_cast<std::size_t>(stage - 1);
    return at < table->size() ? (*table)[at] : std::vector<Attr>{};
}
