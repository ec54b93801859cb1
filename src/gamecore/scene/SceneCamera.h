// The scene camera that follows the hero. For now it holds the least: its
// reset and the shakes and zooms the hero's skills ask for, which it keeps
// (the last of each) until the camera itself comes with the scene.
// Game thread only.
#pragma once

#include <optional>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

class SceneCamera : public ModelSingleton<SceneCamera> {
public:
    struct Jitter {
        int direction = 0;  // 0: both axes
        float seconds = 0.0f;
        float range = 0.0f;
    };
    struct Zoom {
        std::vector<float> factors;
        std::vector<float> durations;
        std::vector<float> rates;
    };

    // Shakes the camera around its target for the time by up to the range.
    void play_screen_jitter(int direction, float seconds, float range) {
        lastJitter_ = Jitter{direction, seconds, range};
    }
    // A zoom sequence: factors, durations and ease rates in order.
    void zoomEase(std::vector<float> factors, std::vector<float> durations, std::vector<float> rates) {
        lastZoom_ = Zoom{std::move(factors), std::move(durations), std::move(rates)};
    }
    const std::optional<Jitter>& lastJitter() const { return lastJitter_; }
    const std::optional<Zoom>& lastZoom() const { return lastZoom_; }

    // Reset: stops the camera's timers and forgets the shake and zoom.
    void fini() {
        lastJitter_.reset();
        lastZoom_.reset();
    }

private:
    friend ModelSingleton;
    SceneCamera() = default;
    std::optional<Jitter> lastJitter_;
    std::optional<Zoom> lastZoom_;
};
