/*
 * Keeps one instance of each hero AI and makes one of them, or none, current for the hero's action
 * manager. A switch also sets the frame interval and, for auto-fight, starts an idle clock.
 * recodeTouchTime restarts that clock, and checkAutoFightFrameRate changes the interval once it
 * runs out.
 */
#include "gamecore/entity/player/HeroAISwitch.h"

#include <memory>
#include <optional>
#include <vector>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "common/utils/WallClock.h"
#include "config/GameConfig.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/ai/heroAI/FollowAI.h"
#include "gamecore/ai/heroAI/HeroAutoFightAI.h"
#include "gamecore/entity/player/PlayerAvatar.h"

// Position = type - 1.
HeroAISwitch::HeroAISwitch(PlayerAvatar& hero)
    : hero_(hero), heroAIs_{std::make_shared<HeroAutoFightAI>(hero), std::make_shared<FollowAI>(hero)} {}

std::shared_ptr<HeroAI> HeroAISwitch::getHeroAI(int type) const {
    // Types 1 and 2 map to positions 0 and 1; 0 and 3 give null.
    if (type < 1 || static_cast<std::size_t>(type) > heroAIs_.size()) return nullptr;
    return heroAIs_[static_cast<std::size_t>(type - 1)];
}

void HeroAISwitch::setAI(std::optional<int> type) {
    const auto next = type ? getHeroAI(*type) : nullptr;
    if (type && !next) {
        Log::logWarn("PlayerAvatar: no AI of type", *type);
        // An unknown type goes on as none, so the current AI still leaves.
        type.reset();
    }
    const bool autoFight = type == HERO_AUTO_FIGHT;
    UIManager::instance().isAutoFight = autoFight;
    GameConfig::setAnimationInterval(autoFight ? CC_AUTO_FIGHT_FPS : CC_GAME_FPS);
    beginAutoFight_ = autoFight ? std::optional<double>(WallClock::now()) : std::nullopt;

    // The leaving AI may be the one asked right now: it lives to its answer
    // (the manager holds its own reference during the think).
    if (ai_) ai_->exit();
    // The old AI exits before the new one enters; choosing the current type again exits and
    // re-enters the same object.
    ai_ = next;
    if (ai_) {
        ai_->enter();
        ai_->setStage(std::nullopt);
    }
    hero_.getActionManager().setAI(ai_);
    aiType_ = type;
}

void HeroAISwitch::toggleAutoFight() {
    setAI(isAutoFight() ? std::nullopt : std::optional<int>(HERO_AUTO_FIGHT));
}

void HeroAISwitch::recodeTouchTime() {
    if (!isAutoFight()) return;
    GameConfig::setAnimationInterval(CC_AUTO_FIGHT_FPS);
    beginAutoFight_ = WallClock::now();
}

void HeroAISwitch::checkAutoFightFrameRate() {
    if (!isAutoFight() || !beginAutoFight_) return;
    if (WallClock::now() - *beginAutoFight_ < kAutoFightIdleSeconds) return;
    GameConfig::setAnimationInterval(CC_UI_FPS);
    // With the start cleared, later checks return early until recodeTouchTime or setAI sets it
    // again.
    beginAutoFight_.reset();
}
