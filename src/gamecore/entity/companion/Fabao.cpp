/*
 * Shows a treasure that follows its master, with an effect chosen by its quality, and lets it use
 * a skill for the hero. An attack passes the skill to ActionCommond, speeds the model up for a
 * fixed window and shows the skill's name over it; a timer then ends the window. The quality
 * effect is loaded asynchronously and held in fabaoEffect_, so it has to be removed before the
 * treasure goes. A separate path builds a display model from a model id alone, without a treasure
 * object.
 */
#include "gamecore/entity/companion/Fabao.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/ResourceFiles.h"
#include "engine/render/Sprite.h"
#include "gamecore/action/ActionCommond.h"
#include "gamecore/config/SkillConfig.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/FigureLooks.h"
#include "gamecore/entity/Notices.h"
#include "gamecore/entity/ShowModelNode.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/PlayerAvatar.h"

namespace {

// The show effect of a treasure's quality (0 without the treasure table).
int treasureEffectOf(int quality) {
    const auto* looks = FigureLooks::port.get();
    return looks ? looks->treasureShowEffect(quality) : 0;
}

constexpr engine::Vec2 kSkillBackgroundAt{50.0f, 10.0f};
constexpr engine::Vec2 kSkillNameAt{22.0f, 142.0f};
constexpr float kSkillNameStartScale = 3.0f;
// Shrink, stay and blinks follow one another, 0.3 + 0.4 + 0.8 = 1.5 seconds. The background's
// removal waits for the same sum, so a step added to the name's sequence has to be added there
// too.
constexpr float kSkillNameShrink = 0.3f;
constexpr float kSkillNameStay = 0.4f;
constexpr float kSkillNameBlinks = 3.0f;
constexpr float kSkillNameBlinkTime = 0.8f;

std::string effectAction(int effectId) {
    return fmt::format("{}_0", effectId);
}

// Each of the blinks hides the node for the first half of its share of the time.
engine::FiniteTimeActionPtr blink(float seconds, int times) {
    // For 0.8 seconds and 3 blinks this is about 0.133 seconds hidden, then as long shown. The
    // last step is a shown one, so the node ends visible.
    const float half = seconds / static_cast<float>(times) / 2.0f;
    std::vector<engine::FiniteTimeActionPtr> steps;
    for (int i = 0; i < times; ++i) {
        steps.push_back(engine::Hide::create());
        steps.push_back(engine::DelayTime::create(half));
        steps.push_back(engine::Show::create());
        steps.push_back(engine::DelayTime::create(half));
    }
    return engine::Sequence::create(std::move(steps));
}

}  // namespace

// Six consecutive ids share one look and differ in quality, 1 to 6. Id 1007 has offset 7 and gives
// look 1001, quality 2; id 999 has offset -1, which the correction turns into look 999, quality 6.
Fabao::Look Fabao::lookOf(int modelId) {
    // Floor division and a non-negative remainder, also for ids below 1000.
    const int offset = modelId - 1000;
    int look = offset / 6;
    int rest = offset % 6;
    if (rest < 0) {
        rest += 6;
        --look;
    }
    return {look + 1000, rest + 1};
}

// The model has been moved into the base by now, so the body works with model_; quality_ is set
// before the effect is chosen from it.
Fabao::Fabao(std::shared_ptr<CsbFileAction> model, std::weak_ptr<Avatar> master, int quality)
    : FollowCompanion(std::move(model), std::move(master), kKind), quality_(quality) {
    showQualityEffect();
}

Fabao::~Fabao() {
    removeEffect();
}

// This id comes from the treasure table and is not the one showQualityEffect plays, which is
// kQualityEffectBase plus the quality.
int Fabao::getShowEffectId() const {
    return treasureEffectOf(quality_);
}

// Only the number changes; the effect already on the model is left alone. With the master gone the
// last known quality stays.
void Fabao::updateQuality() {
    if (auto master = getMaster()) quality_ = master->getFabaoQuality();
}

void Fabao::showQualityEffect() {
    // Qualities up to kPlainQualityMax get no effect. The node is checked because the effect is
    // created as its child.
    if (!model_ || quality_ <= kPlainQualityMax || !model_->getNode()) return;
    const int effectId = kQualityEffectBase + quality_;
    auto [path, action] = SkillConfig::getEffectCsbPath(effectId);
    // The effect is held from the start, so destroy() cancels a load on the
    // way and its completion never reaches a treasure that is gone.
    fabaoEffect_ = CsbFileEffect::create(
        model_->getNode().get(), std::move(path),
        [this, effectId](const std::shared_ptr<CsbFileEffect>& effect, int) {
            if (!model_) return;
            // Done when the load completes, so the model's animation is reset in the same callback
            // that starts the effect.
            model_->resetAction(kKind.startAnimation, true);
            effect->playByName(effectAction(effectId), true);
            effect->drawAdditive();
        });
}

// Runs from both destroy() and the destructor; the reset pointer makes the second call do nothing.
void Fabao::removeEffect() {
    if (!fabaoEffect_) return;
    fabaoEffect_->remove();
    fabaoEffect_.reset();
}

// Returns true only when the skill was really used. A missing skill record or a refusal by
// ActionCommond returns false without a chat line.
bool Fabao::attack(int skillId) {
    const auto hero = std::dynamic_pointer_cast<PlayerAvatar>(getMasterEntity());
    if (hero && hero->reserves().canUseAngerSkill() && !attacking_) {
        const SkillConfig::Record* skill = SkillConfig::loadSkillConfig(skillId);
        if (!skill || !ActionCommond::fabaoUseSkill(hero, *skill)) return false;
        // Set only after the skill was accepted, so a refused one leaves no window open and the
        // next try is not blocked.
        attacking_ = true;
        if (model_) model_->setTimeSpeed(kAttackTimeSpeed);
        // A member callback: it is cancelled with the treasure.
        attackActionCB_.start(kAttackWindow, [this](float) { endAttack(); });
        showSkillTextEffect(skillId);
        return true;
    }
    if (auto* notices = Notices::port.get()) notices->chatLine(kNoAnger);
    return false;
}

// Until this runs, attacking_ turns further attacks away. The speed goes back to a fixed 1.0, not
// to a remembered one.
void Fabao::endAttack() {
    attacking_ = false;
    if (model_) model_->setTimeSpeed(1.0f);
}

// Purely for show: a missing node, table, name or image ends it quietly, and the attack goes on
// regardless.
void Fabao::showSkillTextEffect(int skillId) {
    if (!model_ || !model_->getNode()) return;
    const auto master = getMaster();
    if (EntityManager::instance().forceHideOtherAvatarEffect(master.get())) return;
    const auto* looks = FigureLooks::port.get();
    const auto name = looks ? looks->treasureSkillIcon(skillId) : std::nullopt;
    if (!name) return;
    const std::string image = "ui/fabao_skill/" + *name + ".png";
    // Checked before any sprite is made, so a missing image does not leave a bare background on
    // the model.
    if (!engine::ResourceFiles::exists(image)) return;

    auto background = engine::Sprite::create(kSkillBackground);
    background->setPosition(kSkillBackgroundAt);
    auto text = engine::Sprite::create(image);
    text->setPosition(kSkillNameAt);
    text->setScale(kSkillNameStartScale);
    background->addChild(text);
    model_->addChild(background);
    text->runAction(engine::Sequence::create({
        engine::ScaleTo::create(kSkillNameShrink, 1.0f),
        engine::DelayTime::create(kSkillNameStay),
        blink(kSkillNameBlinkTime, static_cast<int>(kSkillNameBlinks)),
    }));
    // The background goes (with the name) when the name's show has ended.
    background->runAction(engine::Sequence::create({
        engine::DelayTime::create(kSkillNameShrink + kSkillNameStay + kSkillNameBlinkTime),
        engine::RemoveSelf::create(),
    }));
}

// The timer and the effect go before the base tears down, so endAttack() cannot run on a destroyed
// treasure.
void Fabao::destroy() {
    attackActionCB_.cancel();
    removeEffect();
    FollowCompanion::destroy();
}

// The node is returned even with a null parent; the caller's pointer is then what keeps it. The
// load callbacks hold it weakly, so a pending load does not keep a closed display alive, and they
// do nothing once it has gone.
std::shared_ptr<engine::Node> Fabao::createShowModel(engine::Node* parent, int modelId) {
    auto node = ShowModelNode::create();
    if (parent) parent->addChild(node);
    const Look look = lookOf(modelId);
    std::weak_ptr<ShowModelNode> weak = node;
    node->setPart(ShowModelNode::Part::Model,
                  CsbFileAction::create(node.get(), Avatar::partPath("fabao", look.look),
                                        [weak](const std::shared_ptr<CsbFileAction>& model, int, std::optional<int>) {
                                            if (weak.lock()) model->playByName("show_0", true);
                                        }));
    // The quality comes out of the model id here: 1007 shows look 1001 with the table's effect for
    // quality 2.
    const int effectId = treasureEffectOf(look.quality);
    node->setPart(ShowModelNode::Part::Effect,
                  CsbFileAction::create(node.get(), fmt::format("frame_res/csb/effect/{}/act_all.csb", effectId),
                                        [weak, effectId](const std::shared_ptr<CsbFileAction>& effect, int,
                                                         std::optional<int>) {
                                            if (!weak.lock()) return;
                                            effect->playByName(effectAction(effectId), true);
                                            effect->drawAdditive();
                                        }));
    return node;
}
