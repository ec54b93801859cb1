// The magic treasure that floats beside a player figure (see FollowCompanion):
// "idle_0" looping, its master point half the master's width plus 40 px to
// the right and 30 px below the master's height, settling at 50 px/s.
//
// The model id the server sends carries a look and a quality (1 to 6):
// look = floor((id - 1000) / 6) + 1000, quality = (id - 1000) mod 6 + 1.
// Qualities above 4 wear the quality effect 309 + quality, drawn additively.
//
// The hero's treasure also fights: attack() casts the treasure skill for the
// hero when the hero's anger is full, then keeps a 0.5 s attack window in
// which the treasure animates three times as fast, stands still and casts
// nothing more. Game thread only.
#pragma once

#include <memory>

#include "common/helpers/Callback.h"
#include "gamecore/entity/player/FollowCompanion.h"

namespace engine {
class Node;
}
class CsbFileEffect;

class Fabao : public FollowCompanion {
public:
    static constexpr Kind kKind{"idle_0", 0.5f, 40.0f, -30.0f, 0.0f, 50.0f};
    // Qualities above this one wear the quality effect.
    static constexpr int kPlainQualityMax = 4;
    static constexpr int kQualityEffectBase = 309;
    static constexpr float kAttackWindow = 0.5f;
    static constexpr float kAttackTimeSpeed = 3.0f;
    static constexpr const char* kNoAnger = "怒气值不足";
    static constexpr const char* kSkillBackground = "ui/fabao_skill/skill_bg.png";

    struct Look {
        int look;
        int quality;
    };
    // The look and quality a treasure model id carries.
    static Look lookOf(int modelId);

    Fabao(std::shared_ptr<CsbFileAction> model, std::weak_ptr<Avatar> master, int quality);
    ~Fabao() override;

    int getQuality() const { return quality_; }
    // The display effect of the treasure's quality.
    int getShowEffectId() const;
    // Takes the master's current quality; what the treasure shows stays
    // (its quality effect is the one it was made with).
    void updateQuality();

    // Casts the treasure skill for the master when the master's anger is full
    // and no attack window is open; true when the cast was sent. Without
    // anger (or within the window) the toast "怒气值不足" shows.
    bool attack(int skillId);
    bool isAttacking() const { return attacking_; }
    // The skill-name picture over the treasure: it shrinks from three times
    // its size in 0.3 s, stays 0.4 s, blinks three times in 0.8 s and goes.
    // Nothing for a skill without a picture, or for another player's
    // treasure while the display cap hides other players' effects.
    void showSkillTextEffect(int skillId);
    // The quality effect (loaded or still loading), or none.
    const std::shared_ptr<CsbFileEffect>& getQualityEffect() const { return fabaoEffect_; }

    void destroy() override;

    // A treasure for windows: the look's "show_0" with the quality's display
    // effect, under a new node added to the parent. The node comes back at
    // once; the files arrive later.
    static std::shared_ptr<engine::Node> createShowModel(engine::Node* parent, int modelId);

protected:
    bool isBusy() const override { return attacking_; }

private:
    void showQualityEffect();
    void endAttack();
    void removeEffect();

    int quality_;
    bool attacking_ = false;
    Callback attackActionCB_;
    std::shared_ptr<CsbFileEffect> fabaoEffect_;
};
