// The magic treasure model. For now it holds the least: the skills of the
// treasure in the first formation slot, which the auto fight's anger skill
// casts; the feature fills and completes it.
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

    void fini() { firstSlotSkills_.reset(); }

private:
    friend ModelSingleton;
    FabaoModel() = default;
    std::optional<std::vector<int>> firstSlotSkills_;
};
