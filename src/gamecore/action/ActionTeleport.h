// The show of a world-map teleport on the hero: it rises 500 pixels out of
// the scene in 0.8 s, the callback (the teleport request) runs at the top,
// it hovers 2.2 s while the new scene loads, and lands again in 0.8 s. Then
// it has control back, the action ends, and once the hero next falls idle
// the scene entry is announced as finished ("enter_scene_finish"), as the
// loading window does after an ordinary load.
//
// Priority 0 and not breakable: walks are refused during the show. The rise
// and fall run on the model root, so a show that fails (a higher queue, a
// stop of everything) still calls back, lands and gives control back.
// Game thread only.
#pragma once

#include <functional>
#include <memory>

#include "gamecore/action/Action.h"

class ActionTeleport : public ActionBase {
public:
    static constexpr float kRiseSeconds = 0.8f;
    static constexpr float kHoverSeconds = 2.2f;
    static constexpr float kRise = 500.0f;

    ActionTeleport(std::shared_ptr<Actor> entity, std::function<void()> cb);

protected:
    void _on_ready() override;

private:
    std::function<void()> cb_;
};
