// Actor buffs (looping effects, the poison tint, the three-realms release
// button), head marks, translucency on shield tiles, the chaos-damage number
// and the reset of a skill action after a model reload.
#include "common/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/ImageView.h"
#include "gamecore/action/ActionManager.h"
#include "gamecore/config/BuffConfig.h"
#include "gamecore/effect/AttachedEffect.h"
#include "gamecore/effect/Effect.h"
#include "gamecore/effect/TextEffect.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/TipMsg.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/common/ui/CenterNotice.h"
#include "gamecore/systems/sanjie/config/SanjieConfig.h"
#include "gamecore/systems/sanjie/model/SanjieModel.h"

namespace {

// Keeps an actor's temporary marks in step with its state. buffs_ maps a buff id to its record and
// looping effect, headMark_ remembers the last head mark asked for, and translucent_ holds the
// last opacity choice. setBuff builds the effect, the tint and the release button, and removeBuff
// undoes them for one id. The title methods hang their nodes under the head root, while the
// release button hangs on the scene's entity layer and so needs its own removal. Opacity changes
// go through one helper that visits the body parts, and it runs when the flag flips.
constexpr engine::Color3B kPoisonTint{10, 255, 10};
constexpr float kBuffEffectMs = 999999.0f;
constexpr const char* kReleaseSheet = "ui/sanjie/0.plist";
constexpr const char* kReleaseImage = "ui/sanjie/realseBtn.png";
constexpr int kReleaseZ = 1000;
constexpr float kReleaseRaise = 200.0f;
constexpr std::int32_t kReleaseTip = 116400007;
constexpr const char* kImageMark = "icon/title/1.png";
constexpr float kMarkHeight = 80.0f;
constexpr float kTextMarkHeightOther = 40.0f;
constexpr std::uint8_t kTranslucentOpacity = 130;

// An id missing from the config makes this false for every buff, so neither the button code in
// setBuff nor its counterpart in removeBuff runs.
bool isSanjieBuff(int buffId) {
    const auto id = SanjieConfig::getBuffid();
    return id && *id == buffId;
}

// The looping effect a buff's first effect of level 1 shows.
SkillEvent buffEffectRecord(const BuffConfig::Effect& effect) {
    // Fills the same SkillEvent type that skill frame events use, so a buff's effect can go
    // through Effect::create like a skill's. The very long time stands in for "until removed": the
    // effect ends through hideBuffEffect or removeAllBuff.
    SkillEvent e;
    e.type = "effect";
    e.id = effect.effectId;
    e.rotateType = "self";
    e.dir = 0;
    e.effectType = "selfRootEffect";
    e.posType = effect.type;
    e.time = kBuffEffectMs;
    return e;
}

}  // namespace

// ---- buffs ----

void Actor::hideBuffEffect(BuffRecord& record) {
    if (!record.effect) return;
    // The hero keeps its effects for reuse; others' effects go.
    if (EntityManager::instance().isPlayerAvatar(this)) {
        record.effect->setVisible(false);
    } else {
        record.effect->destroy();
    }
    // The handle is dropped in both cases, so a second call on the same record returns at the
    // first test.
    record.effect.reset();
}

void Actor::setBuff(BuffRecord record) {
    // Copied out because record is moved into the map further down, while the id is still needed
    // after that.
    const int buffId = record.buffId;
    // A buff set again replaces its looping effect instead of adding one.
    if (auto held = buffs_.find(buffId); held != buffs_.end()) hideBuffEffect(held->second);
    // The record may arrive with an effect handle of its own. It is cleared so that the stored
    // record holds just the effect built below, or none when the table gives no effect.
    record.effect.reset();

    const BuffConfig::Row* row = BuffConfig::getBuffConfig(buffId);
    // A buff without a table row is still recorded, so removeBuff can find it later, but it gets
    // no effect, tint or button.
    if (!row) {
        Log::logWarn("Actor:setBuff: buff", buffId, "has no row in the buff table");
        buffs_[buffId] = std::move(record);
        return;
    }
    // Both lists are tested first because front() on an empty vector is undefined.
    if (!row->levels.empty() && !row->levels.front().effect.empty()) {
        record.effect = Effect::create(buffEffectRecord(row->levels.front().effect.front()), sharedActor());
    }
    // Read before the move on the next line; the click listener needs the level afterwards.
    const std::int32_t level = record.buffLV;
    buffs_[buffId] = std::move(record);

    if (buffId == BuffConfig::TYPE_POISON && model_) model_->setColor(kPoisonTint);

    if (isSanjieBuff(buffId)) {
        auto hero = EntityManager::instance().get_player_avatar();
        // The hero leaves here without a button or notice. The test comes this late so that its
        // buff, effect and tint are already in place.
        if (hero && hero->getID() == getID()) return;
        engine::Node* layer = SceneManager::instance().getEntityNode();
        // The button is created once and kept. A repeated buff reuses it, moves it to the actor's
        // present position, shows it again and gives it a listener with the new level.
        if (!buffimage_ && layer) {
            engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kReleaseSheet);
            buffimage_ = engine::ImageView::create(kReleaseImage, engine::TextureResType::Frame);
            buffimage_->setName("buffimage");
            layer->addChild(buffimage_, kReleaseZ);
        }
        if (buffimage_) {
            // The entity layer works in scene coordinates, so the actor's own position is used and
            // raised: an actor at (400, 300) gets its button at (400, 500). Without a position the
            // base is (0, 0).
            const engine::Vec2 pos = getPos().value_or(engine::Vec2{});
            buffimage_->setPosition(pos.x, pos.y + kReleaseRaise);
            buffimage_->setVisible(true);
            buffimage_->setTouchEnabled(true);
            // The actor holds the button and the button holds the listener, so a strong pointer
            // here would form a cycle that keeps both alive.
            std::weak_ptr<Actor> weak = weakActor();
            buffimage_->addClickEventListener([weak, buffId, level](engine::Widget*) {
                auto self = weak.lock();
                if (!self) return;
                // The click sends the request and hides the button. The entry in buffs_ stays
                // until removeBuff is called, which also takes the button off the layer.
                SanjieModel::instance().reqRemoveBuff(self->getID(), buffId, level);
                if (self->buffimage_) self->buffimage_->setVisible(false);
            });
        }
        if (const TipMsgRow* tip = TipMsg::find(kReleaseTip)) {
            CenterNotice::addBigTextNotice(tip->text);
        } else {
            Log::logWarn("Actor:setBuff: tip message", kReleaseTip, "is not in the tip table");
        }
    }
}

// Looks the buff up by id alone and works on the stored record, since that one owns the effect
// handle. An id that isn't held changes nothing, so the tint of a model is not reset by a stray
// removal.
void Actor::removeBuff(const BuffRecord& record) {
    auto held = buffs_.find(record.buffId);
    if (held == buffs_.end()) return;
    hideBuffEffect(held->second);
    buffs_.erase(held);
    if (record.buffId == BuffConfig::TYPE_POISON && model_) model_->setColor(engine::Color3B::WHITE);
    if (isSanjieBuff(record.buffId) && buffimage_) {
        buffimage_->removeFromParent();
        buffimage_.reset();
    }
}

void Actor::removeAllBuff() {
    // The map is emptied before the loop, so code reached from destroy() sees no buffs and can't
    // disturb the iteration. The clear() is needed because a moved-from map has no guaranteed
    // content. Unlike hideBuffEffect, this destroys the hero's effects too.
    auto all = std::move(buffs_);
    buffs_.clear();
    for (auto& [id, record] : all) {
        if (record.effect) record.effect->destroy();
    }
}

// ---- head marks ----

void Actor::addTitle(int readType, Value titleType) {
    // Stored before the head root is looked at, so the request is remembered even when there is no
    // node to hang it on yet.
    headMark_ = HeadMark{readType, titleType};
    const auto& head = getHeadRoot();
    if (!head) return;
    if (readType == 0) {
        // The image mark is shown for the number 1; other values, and a mark already on display,
        // leave the head as it is.
        if (titleSpr_ || !titleType.isNumber() || titleType.asInt() != 1) return;
        titleSpr_ = engine::Sprite::create(kImageMark);
        titleSpr_->setName("titleSpr");
        titleSpr_->setPosition(0.0f, kMarkHeight);
        head->addChild(titleSpr_);
    } else if (readType == 1) {
        if (titleStr_) return;
        // A value that isn't a string gives an empty label rather than a failed conversion.
        const std::string text = titleType.isString() ? titleType.asString() : std::string();
        titleStr_ = engine::Label::createWithTTF(text, "font0.ttf", 18.0f);
        titleStr_->setName("titleStr");
        // Anchored at the bottom centre, so the text grows upward from the chosen height: 80 for
        // players and 40 for other actors.
        titleStr_->setAnchorPoint({0.5f, 0.0f});
        titleStr_->enableOutline(engine::Color4B{0x32, 0x37, 0x3b, 255}, 1);
        titleStr_->setPosition(0.0f, EntityManager::isPlayer(this) ? kMarkHeight : kTextMarkHeightOther);
        head->addChild(titleStr_);
    }
}

void Actor::removeTitle(int readType, const Value& /*titleType*/) {
    // headMark_ has one slot for both kinds. If text was asked for after an image, removing the
    // image must not forget the text, hence the comparison.
    if (headMark_ && headMark_->readType == readType) headMark_.reset();
    if (readType == 0) {
        if (titleSpr_) {
            titleSpr_->removeFromParent();
            titleSpr_.reset();
        }
        if (auto hero = EntityManager::instance().get_player_avatar()) {
            if (const auto& arrow = hero->getArrowImage()) arrow->setVisible(false);
        }
    } else if (readType == 1) {
        if (titleStr_) {
            titleStr_->removeFromParent();
            titleStr_.reset();
        }
    }
}

// Takes down both kinds of mark whatever headMark_ says, since an image and a text node can exist
// side by side.
void Actor::removeTitle() {
    headMark_.reset();
    if (titleSpr_) {
        titleSpr_->removeFromParent();
        titleSpr_.reset();
    }
    if (titleStr_) {
        titleStr_->removeFromParent();
        titleStr_.reset();
    }
}

// ---- translucency ----

void Actor::applyOpacityToParts(std::uint8_t opacity) {
    // The list needs one common pointer type, so the wing is cast. A wing of another class, or
    // none, becomes null and is skipped in the loop.
    const auto wing = std::dynamic_pointer_cast<CsbFileAction>(getWingModel());
    for (const auto& part :
         {model_, getWeaponModel(), wing, getFlyingMountModel(), getMountModel(), getMountMaskModel()}) {
        if (!part || !part->getSprite()) continue;
        // Cascading is switched on before the opacity is set so that the value reaches the
        // sprite's child nodes as well.
        part->getSprite()->setCascadeOpacityEnabled(true);
        part->setOpacity(opacity);
    }
    if (const auto& still = getDisplaySprite()) {
        still->setCascadeOpacityEnabled(true);
        still->setOpacity(opacity);
    }
}

void Actor::translucent() {
    // checkTranslucent can be called for each position update; this flag keeps repeated calls on
    // the same kind of tile from walking the parts again.
    if (translucent_) return;
    translucent_ = true;
    applyOpacityToParts(kTranslucentOpacity);
}

void Actor::unTranslucent() {
    if (!translucent_) return;
    translucent_ = false;
    applyOpacityToParts(255);
}

void Actor::checkTranslucent(float x, float y) {
    if (SceneManager::instance().is_shield(x, y)) {
        translucent();
    } else {
        unTranslucent();
    }
}

// ---- chaos damage and the skill action reset ----

void Actor::showHundunHurtFlowText(const std::shared_ptr<Actor>& attacker, std::optional<engine::Vec2> attackerPos,
                                   std::int64_t amount) {
    auto& registry = EntityManager::instance();
    auto heroSide = [&registry](const Entity* e) {
        // The null test matters: without a pet or child the registry's pointer is null and would
        // compare equal to a missing attacker, which would then count as the hero's side.
        return e && (registry.isPlayerAvatar(e) || registry.get_player_pet().get() == e ||
                     registry.get_player_child().get() == e);
    };
    // The number is shown when the hero, its pet or its child is on either end of the hit; fights
    // between others show none.
    if (!heroSide(this) && !heroSide(attacker.get())) return;
    const int side = EntityManager::getDirByTwoPos(attackerPos, getPos().value_or(engine::Vec2{}));
    TextEffect::FlowText(sharedActor(), std::string("hundun"), TextEffect::FLOW_COLOR_TYPE_BLUE_TWO,
                         std::to_string(amount), false, side);
}

void Actor::resetCurAction() {
    actionManager_->resetCurAction();
}
