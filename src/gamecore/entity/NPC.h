// A non-player character (entity type 2): its figure from the NPC table, the
// quest-state mark over its head, and the quest flow a click starts.
//
// The scene model sets the model with getModelIdByNPCID and the name with
// getNameByNPCID of the NPC's id; the names are drawn in the NPC colour of
// the name label. Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "gamecore/entity/Actor.h"

namespace engine {
class Sprite;
}

class NPC : public Actor {
public:
    static constexpr int NPC_NO_TASK = 0;
    static constexpr int NPC_HAS_TASK = 1;
    static constexpr int NPC_FINISH = 2;
    static constexpr int NPC_NOT_FINISH = 3;
    // The mark's place above the head anchor.
    static constexpr float kStateMarkY = 70.0f;

    NPC(std::int64_t handle, int entityType) : Actor(handle, entityType) {}

    // The mark image (a sprite-frame name) of a state; none for 0 and unknown states.
    static std::optional<std::string_view> stateImage(int state);
    // The NPC table's model id and name of an NPC id; none without an id or a row.
    static std::optional<int> getModelIdByNPCID(std::optional<int> npcId);
    static std::optional<std::string> getNameByNPCID(std::optional<int> npcId);

    // Loads "frame_res/csb/npc/<id>/act_all.csb" under the model root; the
    // actor's model-id step calls it for a new id other than 0.
    void createModel(int modelId, bool immediately = false) override;
    void onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model) override;
    // The animation model being loaded (none once it arrived).
    const std::shared_ptr<CsbFileAction>& getLoadingModel() const { return loadingModel_; }

    // Shows the mark of the state over the head (a state equal to the current
    // one changes nothing).
    void changeNpcState(int state);
    std::optional<int> getNpcState() const { return npcState_; }
    const std::shared_ptr<engine::Sprite>& getStateImage() const { return stateImage_; }

    // A click: the NPC's words, or the task to take or hand in here.
    void onNpcClick();
    // A quest of the NPC, by its id.
    struct NpcTask {
        int taskId = 0;
    };
    // The first task to take here (1) or to hand in here (2); none otherwise.
    std::optional<NpcTask> getNpcTask(int kind) const;

private:
    std::optional<int> npcState_;
    std::shared_ptr<engine::Sprite> stateImage_;
    std::shared_ptr<CsbFileAction> loadingModel_;
};
