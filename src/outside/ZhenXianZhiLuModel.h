// ZhenXianZhiLuModel lies outside the client. This stand-in is the least its callers need: its
// registration method registers nothing (a pair it took could hide a later model's
// handler); it keeps what the head-mark messages tell it (the handles that gained image
// mark 1 and the last follow position) and does nothing with it; the current floor is
// the one last set (0 until then), which the dungeon-name banner reads.
// stand-in: outside
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "outside/SceneFacts.h"

class ZhenXianZhiLuModel : public ModelSingleton<ZhenXianZhiLuModel> {
public:
    // Registers nothing.
    void registerProtocol() {}

    // A handle gained image mark 1 (in view or not).
    void checkBoxPos(std::int64_t handle) { boxHandles_.push_back(handle); }
    // The position of the followed entity, as the server sent it: the pointer turns toward it.
    void setRotateArrow(int x, int y) { arrowTarget_ = std::pair{x, y}; }

    // The hero is in the dungeon that hides identities.
    static bool isInFuben() {
        const auto* scene = SceneFacts::port.get();
        return scene && scene->identityHidden();
    }

    // The floor the hero climbs.
    int getCurFloor() const { return curFloor_; }
    void setCurFloor(int floor) { curFloor_ = floor; }

    const std::vector<std::int64_t>& getBoxHandles() const { return boxHandles_; }
    const std::optional<std::pair<int, int>>& getArrowTarget() const { return arrowTarget_; }

    // Reset: clears the data of the role that played.
    void fini() {
        boxHandles_.clear();
        arrowTarget_.reset();
        curFloor_ = 0;
    }

private:
    friend ModelSingleton;
    ZhenXianZhiLuModel() = default;

    std::vector<std::int64_t> boxHandles_;
    std::optional<std::pair<int, int>> arrowTarget_;
    int curFloor_ = 0;
};
