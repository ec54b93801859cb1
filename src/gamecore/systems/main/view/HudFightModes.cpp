// The two fight modes and their buttons, with the frame's forwarders.
#include "gamecore/systems/main/view/HudFightModes.h"

#include <string>

#include "engine/ui/Button.h"
#include "gamecore/ai/heroAI/HeroAutoFightAI.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/systems/main/view/HudShown.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/task/model/TaskModel.h"

namespace {

// The auto-fight button's looping effect.
constexpr int kAutoFightBtnEffect = 33;
constexpr engine::Vec2 kAutoFightBtnEffectPos{32.0f, 34.0f};
constexpr int kAutoFightBtnEffectZ = 100;

// Tolerates a null widget, so the mode switches can run before initFightButtons has taken the
// buttons.
void setShown(const engine::WidgetPtr& widget, bool visible) {
    if (widget) widget->setVisible(visible);
}

}  // namespace

void HudFightModes::initFightButtons() {
    manual_ = hud_.requiredWidget<engine::Button>("manualFightBtn");
    auto_ = hud_.requiredWidget<engine::Button>("autoFightBtn");
    // The guide is told of the click whether or not the button was visible; only the mode switch
    // depends on visibility.
    manual_->addClickEventListenerInstruction([this](engine::Widget* sender) {
        if (sender->isVisible()) autoFight();
        Instruction::instance().handleUIComponentClick(MainPanel::kGuideAutoFight);
    });
    auto_->addClickEventListener([this](engine::Widget* sender) {
        if (sender->isVisible()) manualFight();
    });
    autoFightBtnEffect_ =
        EffectManage::playUIEffectForEver(auto_.get(), kAutoFightBtnEffect, kAutoFightBtnEffectPos.x,
                                          kAutoFightBtnEffectPos.y, kAutoFightBtnEffectZ);
}

void HudFightModes::destroy() {
    // The effect manager is asked to remove the banner only while one is held here. The pointer is
    // a plain one that does not own the node, so it is cleared at once to keep it from being used
    // after removal.
    if (banner_) EffectManage::removeAutoFightEffect();
    banner_ = nullptr;
}

void HudFightModes::releaseButtonEffect() {
    autoFightBtnEffect_.reset();
}

void HudFightModes::autoFight() {
    HeroAutoFightAI::setKillMonsterId(std::nullopt);
    // Going through manual mode first gives a known starting state: a running auto-fight ends, a
    // run stops, and the old banner goes. The buttons are swapped only after that, since
    // manualFight may set them the other way round.
    manualFight();
    TaskModel::instance().stopAutoRun();
    setShown(manual_, false);
    setShown(auto_, true);
    // With no hero the buttons and the banner still change; only the start of the fight itself is
    // left out.
    if (auto h = EntityManager::instance().get_player_avatar()) h->startAutoFight();
    if (!banner_) banner_ = EffectManage::createAutoFightEffect();
}

void HudFightModes::manualFight() {
    auto h = EntityManager::instance().get_player_avatar();
    // The buttons swap back only if the hero was really auto-fighting. The run, the banner and the
    // kill target below are dealt with in either case, which is why autoFight can use this as its
    // reset.
    if (h && h->isAutoFight()) {
        setShown(auto_, false);
        setShown(manual_, true);
        h->endAutoFight();
    }
    // A run (the fight's own walk, or the stick's) stops with the fight mode;
    // any other move (a jump, a flying hero's glide) goes on.
    if (h && !h->isJumping() && h->getDoingAction().find("run") != std::string::npos) {
        // The action and the pending command are dropped together, as a command left in place
        // could set the hero moving again.
        h->stopAllActions();
        h->clearCommand();
    }
    if (banner_) EffectManage::removeAutoFightEffect();
    banner_ = nullptr;
    HeroAutoFightAI::setKillMonsterId(std::nullopt);
}

void HudFightModes::fillShown(HudShown& out) const {
    // The mode is read from the button rather than from the hero, so this tells what the HUD
    // shows.
    out.autoFight = auto_->isVisible();
}

// ---- the frame's operations of the fight modes ----

void MainPanel::autoFight() {
    parts_.fight->autoFight();
}

void MainPanel::startAutoFight() {
    if (auto hud = find()) hud->autoFight();
}

void MainPanel::stopAutoFight() {
    // Calls manualFight on the part directly. Without a HUD nothing happens, and the hero's own
    // fight state is not touched either.
    if (auto hud = find()) hud->parts_.fight->manualFight();
}

void MainPanel::pressFightKey() {
    auto hud = find();
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hud || !hero) return;
    // The key toggles by the hero's state, not by which button shows. The guide hears only of
    // switching on, just as it does with the buttons.
    if (hero->isAutoFight()) {
        hud->parts_.fight->manualFight();
        return;
    }
    hud->parts_.fight->autoFight();
    Instruction::instance().handleUIComponentClick(kGuideAutoFight);
}
