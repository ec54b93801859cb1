// The treasure wave dungeon's top layer, from "csd/fabaofb/fabaofb_msg_layer.csb"
// on the UI root at the left edge (x -10, y 250 + (screen height - 640) / 2):
// the time left, the wave over the wave count, "击退" and the wave's monster,
// the kills over the target and a bar at their whole percent. Its arrow
// slides it 290 px out of sight to the left and back. The layer owns the
// run's countdown: started once, it takes a second off every second on the
// game clock and stops at 0 or with the layer.
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/helpers/Timer.h"

namespace engine {
class Button;
class LoadingBar;
class Node;
class Text;
}  // namespace engine

class FabaoFbTopLayer {
public:
    static constexpr const char* kLayout = "csd/fabaofb/fabaofb_msg_layer.csb";
    static constexpr const char* kNodeName = "fabaoFbTopLayer";
    static constexpr float kSlide = 290.0f;
    static constexpr float kSlideSeconds = 0.2f;

    // None when the layout cannot be loaded.
    static std::shared_ptr<FabaoFbTopLayer> create();
    explicit FabaoFbTopLayer(std::shared_ptr<engine::Node> node);

    // Adds the layer to the UI root at its place; remove() takes it away.
    void attach();
    void remove();

    void setData(const std::string& monsterName, int wave, int kills, int target, int waveCount);
    void updateTime(const std::string& text);
    // Starts the countdown from `seconds`; nothing once it has been started.
    void startCountdown(int seconds);
    bool countdownStarted() const { return started_; }
    bool countdownRunning() const { return !countdown_.isIdle(); }
    int secondsLeft() const { return secondsLeft_; }
    // Slides out (true) or back (false); without a flag it toggles. Nothing when already there.
    void showOrHideLeftPanel(std::optional<bool> hide = std::nullopt);
    bool isHidden() const { return hidden_; }

    const std::shared_ptr<engine::Node>& node() const { return node_; }
    std::string text(const char* widget) const;
    float percent() const;

private:
    std::shared_ptr<engine::Node> node_;
    std::shared_ptr<engine::Text> time_, wave_, monster_, kills_;
    std::shared_ptr<engine::LoadingBar> bar_;
    std::shared_ptr<engine::Button> arrow_;
    bool hidden_ = false;
    Timer countdown_;
    bool started_ = false;
    int secondsLeft_ = 0;
};
