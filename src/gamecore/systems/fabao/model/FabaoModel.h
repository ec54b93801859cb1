// The magic treasure model. For now it holds the least: the skills of the
// treasure in the first formation slot, which the auto fight's anger skill
// casts, and the formation as the HUD's treasure buttons read it (slots with
// the treasure index in each, 0 for an empty one, and the records of the
// filled slots); the feature fills and completes it.
// Game thread only.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

class FabaoModel : public ModelSingleton<FabaoModel> {
public:
    // The first skill id of the treasure in the first formation slot; none
    // while that slot is empty (or the treasure has no skill).
    std::optional<int> getMajorSkillId() const {
        if (!firstSlotSkills_ || firstSlotSkills_->empty()) return std::nullopt;
        return firstSlotSkills_->front();
    }
    // The skill ids of the treasure in the first slot, none for an empty slot.
    void setFirstSlotSkills(std::optional<std::vector<int>> skills) { firstSlotSkills_ = std::move(skills); }

    // One formation slot: the treasure index in it, 0 for an empty slot.
    struct FazhenSlot {
        int index = 0;
    };
    // A treasure in the formation: its index and its configuration id.
    struct FazhenData {
        int index = 0;
        int id = 0;
    };
    // The formation slots in order; empty before the first formation.
    const std::vector<FazhenSlot>& getFazhenList() const { return fazhen_; }
    // The treasures of the filled slots, in slot order.
    std::vector<FazhenData> getFazhenDataList() const { return fazhenData_; }
    // A new formation: the slots and the records of the filled ones. The
    // open HUD's treasure buttons follow.
    void setFazhen(std::vector<FazhenSlot> slots, std::vector<FazhenData> data);

    void fini() {
        firstSlotSkills_.reset();
        fazhen_.clear();
        fazhenData_.clear();
    }

private:
    friend ModelSingleton;
    FabaoModel() = default;
    std::optional<std::vector<int>> firstSlotSkills_;
    std::vector<FazhenSlot> fazhen_;
    std::vector<FazhenData> fazhenData_;
};
