// The aura of a body model (nothing in the client builds one yet): the
// loaded animation is hidden and drawn as light; every THINK_TICK seconds it
// shows and plays once "idle1_0" or "idle2_0" (equal chance), and it hides
// again at its last frame. destroy() stops it. Game thread only.
#pragma once

#include <memory>

#include "common/helpers/Timer.h"

class CsbFileAction;
class Entity;

class Baqi {
public:
    static constexpr float THINK_TICK = 10.0f;

    Baqi(std::shared_ptr<CsbFileAction> model, const std::shared_ptr<Entity>& master);
    Baqi(const Baqi&) = delete;
    Baqi& operator=(const Baqi&) = delete;

    void destroy();
    bool isRunning() const { return !timer_.isIdle(); }

private:
    void show();

    std::shared_ptr<CsbFileAction> model_;
    std::weak_ptr<Entity> master_;
    Timer timer_;
};
