// The frame rates of the client and the two engine switches that apply them.
#pragma once

// Frames per second: the login window after the game scene set its own rate.
inline constexpr int CC_NORMAL_FPS = 60;
// Entering the game, auto-fight off, touching the joystick.
inline constexpr int CC_GAME_FPS = 60;
// Auto-fight on, and touches while auto-fighting.
inline constexpr int CC_AUTO_FIGHT_FPS = 60;
// After 300 s of auto-fighting without a touch.
inline constexpr int CC_UI_FPS = 30;
// The scene manager shows the engine's frame statistics only when true.
inline constexpr bool CC_DISPLAY_FPS = false;
// No idle mode applies these.
inline constexpr int CC_IDLE_FPS = 40;
inline constexpr int CC_IDLE_FPS_SECONDS = 20;
inline constexpr double CC_WINDOW_BRIGHTNESS = 0.4;

class GameConfig {
public:
    GameConfig() = delete;

    // Sets the engine's frame interval to 1 / fps and logs
    // "===>>> GameConfig:setAnimationInterval 设置帧率" with the rate. A rate
    // that is not a positive number is logged and changes nothing.
    static void setAnimationInterval(double fps);
    // Shows or hides the engine's frame statistics. The engine draws no
    // statistics yet; the switch is kept for when it does.
    static void setDisplayStats(bool show);
    static bool isDisplayStats();
};
