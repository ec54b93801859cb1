// The hero's AI switch: auto fight and follow attached to the hero's action
// queue, the frame rate of auto fight and its drop after a long unattended
// fight. Owned by the hero (PlayerAvatar::aiSwitch()), which makes its AIs
// with it. Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "gamecore/ai/AI.h"

class PlayerAvatar;

class HeroAISwitch {
public:
    // The hero's AIs by type: auto fight and follow.
    static constexpr int HERO_AUTO_FIGHT = 1;
    static constexpr int HERO_FOLLOW = 2;
    // Unattended auto fight drops to the HUD frame rate after this long.
    static constexpr double kAutoFightIdleSeconds = 300.0;

    explicit HeroAISwitch(PlayerAvatar& hero);
    HeroAISwitch(const HeroAISwitch&) = delete;
    HeroAISwitch& operator=(const HeroAISwitch&) = delete;

    // Attaches the AI of the type, or none: the window manager's auto-fight
    // flag, the frame rate (auto fight's, else the game's) and the
    // unattended countdown follow; the running AI leaves (exit), the new
    // one enters with the dungeon stage none and the action manager asks it
    // on the hero's idle frames. An unknown type attaches nothing.
    void setAI(std::optional<int> type);
    // Ends auto fight when it runs, else starts it (replacing a follow).
    void toggleAutoFight();
    bool isAutoFight() const { return aiType_ == HERO_AUTO_FIGHT; }
    const std::optional<int>& getAIType() const { return aiType_; }
    // The running AI, or none.
    const std::shared_ptr<HeroAI>& getAI() const { return ai_; }
    // The AI of the hero's list for the type, or none.
    std::shared_ptr<HeroAI> getHeroAI(int type) const;
    // A HUD touch during auto fight: the auto-fight frame rate again and the
    // unattended countdown restarts. Nothing otherwise.
    void recodeTouchTime();
    // Wall-clock seconds when the unattended countdown began; none when no
    // countdown runs.
    const std::optional<double>& getBeginAutoFight() const { return beginAutoFight_; }
    // In every frame tick: an unattended auto fight past its time drops to
    // the HUD frame rate, once per countdown.
    void checkAutoFightFrameRate();

private:
    PlayerAvatar& hero_;
    std::vector<std::shared_ptr<HeroAI>> heroAIs_;
    std::shared_ptr<HeroAI> ai_;
    std::optional<int> aiType_;
    std::optional<double> beginAutoFight_;
};
