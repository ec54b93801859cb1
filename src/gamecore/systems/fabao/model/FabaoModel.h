// The magic treasure model. For now it holds the least: the skills of the
// treasure in the first formation slot, which the auto fight's anger skill
// casts; the feature fills and completes it.
// Game thread only.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/systems/common/ui/StandInWin.h"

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

    void fini() {
        firstSlotSkills_.reset();
        openState_.reset();
    }

    // The treasure feature's open state: the byte of the server's (33, 9),
    // 1 open and 0 closed; none before that message.
    std::optional<int> getOpenState() const { return openState_; }
    void setOpenState(int state) { openState_ = state; }
    // Opens the magic-treasure window "fabaoWin" (every tag opens it the same way).
    static constexpr const char* kWindowName = "fabaoWin";
    void openByTag(int /*tag*/) { StandInWin::show(kWindowName); }

private:
    friend ModelSingleton;
    FabaoModel() = default;
    std::optional<std::vector<int>> firstSlotSkills_;
    std::optional<int> openState_;
};
