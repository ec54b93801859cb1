/*
 * Keeps the position list and passes redraw, result and stop calls on to AnQiWin; while the window
 * is closed these calls do nothing.
 */
#include "gamecore/systems/anqi/model/AnQiModel.h"

#include <algorithm>

#include "gamecore/systems/anqi/view/AnQiWin.h"

// An empty list counts as level 0, unlike a list not yet received. Levels 34, 27 and 41 give 27 /
// 10 = 2.
std::optional<int> AnQiModel::getAnQiLevel() const {
    if (!s_.list || s_.list->empty()) return s_.list ? std::optional(0) : std::nullopt;
    int lowest = s_.list->front().level;
    for (const auto& e : *s_.list) lowest = std::min(lowest, e.level);
    return std::max(lowest, 0) / 10;
}

// An id that is not in the list is ignored, not added.
void AnQiModel::updateAnQiData(const Entry& entry) {
    if (!s_.list) return;
    for (auto& e : *s_.list) {
        if (e.id != entry.id) continue;
        e.exp = entry.exp;
        e.level = entry.level;
    }
}

// Has to be asked before updateAnQiData stores the same entry; afterwards the difference is 0.
std::optional<int> AnQiModel::GetAnQiUpData(const Entry& entry) const {
    if (!s_.list) return std::nullopt;
    for (const auto& e : *s_.list) {
        if (e.id == entry.id) return entry.exp - e.exp;
    }
    return std::nullopt;
}

void AnQiModel::updateAnQiWin() const {
    if (auto* win = AnQiWin::find()) win->updateView();
}

void AnQiModel::showWinAction(int position, int gain) const {
    if (auto* win = AnQiWin::find()) win->showAction(position, gain);
}

void AnQiModel::endWinAuto() const {
    if (auto* win = AnQiWin::find()) win->endAuto();
}
