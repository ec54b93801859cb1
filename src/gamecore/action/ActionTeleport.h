// The show of a world-map teleport on the hero: it rises 500 pixels out of
// the scene in 0.8 s leaving an afterimage trail, the callback (the teleport
// request) runs at the top and the full-screen teleport picture trembles for
// 2 s over the UI, the hero hovers 2.2 s while the new scene loads, and lands
// again in 0.8 s. Then it has control back, the action ends, and once the
// hero next falls idle the scene entry is announced as finished
// ("enter_scene_finish"), as the loading window does after an ordinary load.
//
// Priority 0 and not breakable: walks are refused during the show. The rise
// and fall run on the model root, so a show that fails (a higher queue, a
// stop of everything) still calls back, shows the picture, lands, gives
// control back and announces the entry; its end and its fail put the model
// root back at the mount offset.
// Game thread only.
#pragma once

#include <functional>
#include <memory>

#include "common/helpers/Timer.h"
#include "engine/base/Types.h"
#include "gamecore/action/Action.h"

namespace engine {
class Sprite;
}
class CsbFileEffect;

class ActionTeleport : public ActionBase {
public:
    static constexpr float kRiseSeconds = 0.8f;
    static constexpr float kHoverSeconds = 2.2f;
    static constexpr float kRise = 500.0f;
    // The afterimage trail: copies for 4.1 s, all gone at 4.6 s.
    static constexpr float kTrailSeconds = 4.1f;
    static constexpr float kTrailEndSeconds = 4.6f;

    ActionTeleport(std::shared_ptr<Actor> entity, std::function<void()> cb);

protected:
    void _on_ready() override;
    void _on_end() override { restoreOffset(); }
    void _on_fail() override { restoreOffset(); }

private:
    void restoreOffset();

    std::function<void()> cb_;
};

// The full-screen teleport picture on the UI root: it trembles by a pixel
// at a time, never more than kReach pixels from the window's centre, and
// goes with its effect after kSeconds of frames.
class TeleportPicture {
public:
    static constexpr const char* kImage = "ui/jpg/login/teleport_bg.jpg";
    static constexpr float kSeconds = 2.0f;
    static constexpr float kReach = 6.0f;
    static constexpr int kZOrder = 99999;
    static constexpr int kEffect = 1000;
    static constexpr engine::Vec2 kEffectPos{580.0f, 335.0f};

    // Shows a picture (nothing without a UI root).
    static void show();
    // The picture showing now, or none.
    static std::shared_ptr<engine::Sprite> current();

    TeleportPicture(const TeleportPicture&) = delete;
    TeleportPicture& operator=(const TeleportPicture&) = delete;
    ~TeleportPicture();

private:
    TeleportPicture() = default;
    void tremble(float dt);

    std::shared_ptr<engine::Sprite> sprite_;
    std::shared_ptr<CsbFileEffect> effect_;
    engine::Vec2 centre_;
    float elapsed_ = 0.0f;
    Timer timer_;
};
