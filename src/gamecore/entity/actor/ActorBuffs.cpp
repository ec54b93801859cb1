// The buff part of an actor: buffs (looping effects, the poison tint, the
// three-realms release button), head marks and translucency on shield
// tiles; and the actor's forwarders to it.
#include "gamecore/entity/FeatureAnswers.h"
#include "gamecore/entity/Notices.h"
#include "gamecore/entity/actor/ActorBuffs.h"

#include <utility>

#include "common/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/ImageView.h"
#include "gamecore/config/BuffConfig.h"
#include "gamecore/effect/AttachedEffect.h"
#include "gamecore/effect/Effect.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/TipMsg.h"
#include "gamecore/scene/SceneManager.h"

namespace {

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

// Asks the feature for the id at every call. With no port installed or no id given, no buff counts
// as this one.
bool isSanjieBuff(int buffId) {
    const auto* answers = FeatureAnswers::port.get();
    const auto id = answers ? answers->sanjieBuff() : std::nullopt;
    return id && *id == buffId;
}

// The looping effect a buff's first effect of level 1 shows.
SkillEvent buffEffectRecord(const BuffConfig::Effect& effect) {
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

// Takes the holder by reference and empties it, so later null checks on the member tell whether
// the node exists. An empty holder is left alone.
template <typename NodePtr>
void removeNode(NodePtr& node) {
    if (!node) return;
    node->removeFromParent();
    node.reset();
}

}  // namespace

// ---- buffs ----

void ActorBuffs::hideBuffEffect(BuffRecord& record) {
    if (!record.effect) return;
    // The hero keeps its effects for reuse; others' effects go.
    if (EntityManager::instance().isPlayerAvatar(&actor_)) {
        record.effect->setVisible(false);
    } else {
        record.effect->destroy();
    }
    // Dropped on both paths, so a second call on the same record does nothing.
    record.effect.reset();
}

void ActorBuffs::removeReleaseButton() {
    removeNode(buffimage_);
}

// The record is stored even when the buff has no table row, so updateBuff() and removeBuff() can
// find it later; in that case the effect, tint and button are skipped.
void ActorBuffs::setBuff(BuffRecord record) {
    const int buffId = record.buffId;
    // A buff set again replaces its looping effect instead of adding one.
    if (auto held = buffs_.find(buffId); held != buffs_.end()) hideBuffEffect(held->second);
    // An effect the caller passed in is discarded; the one kept is made below from the table row.
    record.effect.reset();

    const BuffConfig::Row* row = BuffConfig::getBuffConfig(buffId);
    if (!row) {
        Log::logWarn("Actor:setBuff: buff", buffId, "has no row in the buff table");
        buffs_[buffId] = std::move(record);
        return;
    }
    // The first effect of the first level is used whatever level the record carries. A row without
    // levels or effects leaves the record with no effect.
    if (!row->levels.empty() && !row->levels.front().effect.empty()) {
        record.effect = Effect::create(buffEffectRecord(row->levels.front().effect.front()), actor_.sharedActor());
    }
    // Copied out before the record is moved into the map, because the click handler below still
    // needs it.
    const std::int32_t level = record.buffLV;
    buffs_[buffId] = std::move(record);

    const auto& body = actor_.getModel();
    if (buffId == BuffConfig::TYPE_POISON && body) body->setColor(kPoisonTint);

    if (isSanjieBuff(buffId)) {
        auto hero = EntityManager::instance().get_player_avatar();
        // The hero gets neither button nor notice for its own buff, though the buff itself is
        // already stored.
        if (hero && hero->getID() == actor_.getID()) return;
        engine::Node* layer = SceneManager::instance().getEntityNode();
        // Built once and then kept: a click just hides the button, and setting the buff again
        // moves it and shows it again. Without an entity layer there is no button, but the notice
        // below still goes out.
        if (!buffimage_ && layer) {
            engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kReleaseSheet);
            buffimage_ = engine::ImageView::create(kReleaseImage, engine::TextureResType::Frame);
            buffimage_->setName("buffimage");
            layer->addChild(buffimage_, kReleaseZ);
        }
        if (buffimage_) {
            // The button hangs in the entity layer rather than under the actor, so it is placed
            // from the actor's position at this moment, 200 higher. An actor without a position
            // counts as standing at the origin.
            const engine::Vec2 pos = actor_.getPos().value_or(engine::Vec2{});
            buffimage_->setPosition(pos.x, pos.y + kReleaseRaise);
            buffimage_->setVisible(true);
            buffimage_->setTouchEnabled(true);
            // Held weakly because the actor owns this part and with it the button: a strong
            // pointer in the listener would close a ring and keep the actor alive.
            std::weak_ptr<Actor> weak = actor_.weakActor();
            buffimage_->addClickEventListener([weak, buffId, level](engine::Widget*) {
                auto self = weak.lock();
                if (!self) return;
                if (auto* answers = FeatureAnswers::port.get()) answers->releaseSanjieBuff(self->getID(), buffId, level);
                if (const auto& button = self->buffs().getReleaseButton()) button->setVisible(false);
            });
        }
        if (const TipMsgRow* tip = TipMsg::find(kReleaseTip)) {
            if (auto* notices = Notices::port.get()) notices->bigNotice(tip->text);
        } else {
            Log::logWarn("Actor:setBuff: tip message", kReleaseTip, "is not in the tip table");
        }
    }
}

// A buff not held yet goes through setBuff() in full. For one already held just the data is
// replaced, so no effect is rebuilt, no tint applied and no button or notice shown.
void ActorBuffs::updateBuff(BuffRecord record) {
    auto held = buffs_.find(record.buffId);
    if (held == buffs_.end()) {
        setBuff(std::move(record));
        return;
    }
    // The effect made when the buff was set stays with it: dropping it here
    // would leave it on screen with nothing to remove it.
    record.effect = std::move(held->second.effect);
    held->second = std::move(record);
}

// Just the id of the given record is used; the effect to hide comes from the stored one. An id not
// held returns early, before tint and button are touched.
void ActorBuffs::removeBuff(const BuffRecord& record) {
    auto held = buffs_.find(record.buffId);
    if (held == buffs_.end()) return;
    hideBuffEffect(held->second);
    buffs_.erase(held);
    const auto& body = actor_.getModel();
    // White is the neutral tint, which brings back the body's own colours.
    if (record.buffId == BuffConfig::TYPE_POISON && body) body->setColor(engine::Color3B::WHITE);
    if (isSanjieBuff(record.buffId)) removeReleaseButton();
}

void ActorBuffs::removeAllBuff() {
    // Moved out first, so buffs_ is already empty while the effects are being destroyed. Here the
    // hero's effects are destroyed too, unlike in hideBuffEffect().
    auto all = std::move(buffs_);
    buffs_.clear();
    for (auto& [id, record] : all) {
        if (record.effect) record.effect->destroy();
    }
}

// ---- head marks ----

void ActorBuffs::addTitle(int readType, Value titleType) {
    // Remembered before the head node is checked, so the mark is known even when there is nothing
    // to hang it on yet.
    headMark_ = HeadMark{readType, titleType};
    const auto& head = actor_.getHeadRoot();
    if (!head) return;
    if (readType == 0) {
        // The image mark appears just for the number 1, and one already up is not added twice.
        if (titleSpr_ || !titleType.isNumber() || titleType.asInt() != 1) return;
        titleSpr_ = engine::Sprite::create(kImageMark);
        titleSpr_->setName("titleSpr");
        titleSpr_->setPosition(0.0f, kMarkHeight);
        head->addChild(titleSpr_);
    } else if (readType == 1) {
        // A label already up keeps its text; removeTitle(1) has to come first for another text to
        // show.
        if (titleStr_) return;
        // A value that is not a string gives an empty label.
        const std::string text = titleType.isString() ? titleType.asString() : std::string();
        titleStr_ = engine::Label::createWithTTF(text, "font0.ttf", 18.0f);
        titleStr_->setName("titleStr");
        titleStr_->setAnchorPoint({0.5f, 0.0f});
        titleStr_->enableOutline(engine::Color4B{0x32, 0x37, 0x3b, 255}, 1);
        titleStr_->setPosition(0.0f, EntityManager::isPlayer(&actor_) ? kMarkHeight : kTextMarkHeightOther);
        head->addChild(titleStr_);
    }
}

void ActorBuffs::removeTitle(int readType) {
    // Forgotten just when the kinds match: taking off the image mark (0) leaves a remembered text
    // mark (1) in place.
    if (headMark_ && headMark_->readType == readType) headMark_.reset();
    if (readType == 0) {
        removeNode(titleSpr_);
        // The arrow is the hero's, whichever actor loses its image mark.
        if (auto hero = EntityManager::instance().get_player_avatar()) {
            if (const auto& arrow = hero->getArrowImage()) arrow->setVisible(false);
        }
    } else if (readType == 1) {
        removeNode(titleStr_);
    }
}

// Takes off both kinds at once and leaves the hero's arrow as it is.
void ActorBuffs::removeTitle() {
    headMark_.reset();
    removeNode(titleSpr_);
    removeNode(titleStr_);
}

// ---- translucency ----

void ActorBuffs::applyOpacityToParts(std::uint8_t opacity) {
    // The cast yields null for a missing wing or one of another class, and the loop below skips
    // null parts.
    const auto wing = std::dynamic_pointer_cast<CsbFileAction>(actor_.getWingModel());
    for (const auto& part : {actor_.getModel(), actor_.getWeaponModel(), wing, actor_.getFlyingMountModel(),
                             actor_.getMountModel(), actor_.getMountMaskModel()}) {
        // A part without a sprite is passed over as well, since the cascade flag is set on the
        // sprite itself.
        if (!part || !part->getSprite()) continue;
        // Without cascading, the opacity would not reach the nodes below the sprite.
        part->getSprite()->setCascadeOpacityEnabled(true);
        part->setOpacity(opacity);
    }
    if (const auto& still = actor_.getDisplaySprite()) {
        still->setCascadeOpacityEnabled(true);
        still->setOpacity(opacity);
    }
}

void ActorBuffs::translucent() {
    // The flag lets the parts be touched on a change alone, which keeps repeated calls cheap.
    if (translucent_) return;
    translucent_ = true;
    applyOpacityToParts(kTranslucentOpacity);
}

void ActorBuffs::unTranslucent() {
    if (!translucent_) return;
    translucent_ = false;
    applyOpacityToParts(255);
}

void ActorBuffs::checkTranslucent(float x, float y) {
    // Crossing three shield tiles in a row sets the opacity to 130 once, on the first, and the
    // next open tile sets it back to 255.
    if (SceneManager::instance().is_shield(x, y)) {
        translucent();
    } else {
        unTranslucent();
    }
}

void ActorBuffs::destroy() {
    // The button is a child of the entity layer, so it would stay on screen after the actor's own
    // nodes are gone.
    removeReleaseButton();
}

// ---- the actor's forwarders ----

void Actor::setBuff(BuffRecord record) {
    // Moved on rather than copied, so the extra step through the actor adds no copy of the record.
    buffs().setBuff(std::move(record));
}

void Actor::updateBuff(BuffRecord record) {
    buffs().updateBuff(std::move(record));
}

void Actor::removeBuff(const BuffRecord& record) {
    buffs().removeBuff(record);
}
