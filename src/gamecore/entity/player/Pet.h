// A player's pet: another player's (type 4) and, through PlayerPet, the
// hero's own (type -2). It walks beside its master (the master's handle is
// how the registry finds a player's pet) and shows one model, loaded 3 s
// after its id arrives; a newer id within the delay replaces the pending
// load, so a burst of changes loads only the last id.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "gamecore/entity/Actor.h"
#include "gamecore/entity/player/HeroCompanion.h"
#include "gamecore/entity/player/LayerLoad.h"

class PetAI;

class Pet : public Actor {
public:
    static constexpr float kModelLoadDelay = 3.0f;

    using Actor::Actor;

    static std::string modelPath(int modelId);

    std::optional<std::int64_t> getMasterHandle() const { return masterHandle_; }
    void setMasterHandle(std::int64_t handle) { masterHandle_ = handle; }

    // Shows the pet again (the root's visibility is left alone); a new id
    // above 0 starts the delayed load. The id is stored in every case.
    void setModelID(int modelId) override;
    // Replaces any pending load with one of that id, 3 s later.
    void createModel(int modelId, bool immediately = false) override;
    bool isModelLoadPending() const { return modelLoad_.isPending() || modelLoad_.isLoading(); }
    // The previous model goes, the actor installs the new one.
    void onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model) override;
    // Stops a pending load, then the actor goes.
    void destroy() override;

private:
    void onModelLoadTimer(const std::string& path);

    std::optional<std::int64_t> masterHandle_;
    LayerLoad modelLoad_;
};

// The hero's own pet: its AI decides what it does when idle, it reports its
// walking legs to the server and it keeps a live target.
class PlayerPet : public HeroCompanion<Pet, PetAI> {
public:
    PlayerPet(std::int64_t handle, int entityType);
};
