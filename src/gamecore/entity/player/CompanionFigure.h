// A figure that walks beside its master: a player's pet (Pet.h) or child
// (Child.h). The master's handle is how the registry finds a player's
// companion. The body is one delayed layer: it loads a while after its id
// arrives, and a newer id within the delay replaces the pending load, so a
// burst of changes loads only the last id. The kinds add their own layers,
// delays and what a body in place sets going. Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "gamecore/entity/Actor.h"
#include "gamecore/entity/actor/ActorFacing.h"
#include "gamecore/entity/player/LayerLoad.h"

class CompanionFigure : public Actor {
public:
    using Actor::Actor;

    std::optional<std::int64_t> getMasterHandle() const { return masterHandle_; }
    void setMasterHandle(std::int64_t handle) { masterHandle_ = handle; }

    bool isModelLoadPending() const { return bodyLoad_.isPending() || bodyLoad_.isLoading(); }
    // The previous body goes and the actor installs the new one (a load that
    // comes back for a figure no longer valid is removed), then the kind's
    // onBodyInstalled.
    void onModelLoadFinishCB(std::shared_ptr<CsbFileAction> model) override;
    // Stops a pending body load, then the actor goes.
    void destroy() override;

protected:
    // Shows the figure again (the root's visibility is left alone) and
    // stores the id; whether it is a new id above 0, which the kind loads.
    bool takeModelId(int modelId);
    // Loads the body from the file `delay` seconds from now, replacing a
    // pending load; the figure's model root must be there by then.
    void loadBody(float delay, std::string path);
    // The body is in place: it faces its way (the kinds add their own).
    virtual void onBodyInstalled() { facing().updateScaleX(); }

private:
    std::optional<std::int64_t> masterHandle_;
    LayerLoad bodyLoad_;
};
