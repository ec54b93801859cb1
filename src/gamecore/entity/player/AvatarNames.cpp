// Over a player figure's head: the name colour, the titles and the
// boss-killer mark, with the figure's forwarders to them and the setters of
// the values the name colour follows.
#include "gamecore/entity/player/AvatarNames.h"

#include <utility>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/AvatarLoads.h"
#include "gamecore/entity/player/PlayerAvatar.h"

namespace {

// A level is compared with this as a strict lower limit: a figure at 49 is protected, while one at
// 50 goes on to the mode, team and sect checks.
constexpr int kMinAttackLevel = 50;
constexpr engine::Color4B kAttackable{255, 0, 0, 255};
constexpr engine::Color4B kProtected{7, 179, 251, 255};
constexpr const char* kBossKillerFrame = "ui/common_/boss.png";
// The two titles and the mark are placed by height, so these values settle only the draw order
// where they overlap: the special title lies over the ordinary one.
constexpr int kTitleZ = 1;
constexpr int kSpecialTitleZ = 10;

// Compares team or sect ids, where 0 means none. Two figures without a team both hold 0 and must
// not count as team-mates, and a value not yet received matches nothing.
template <typename T>
bool sameNonZero(const std::optional<T>& a, const std::optional<T>& b) {
    return a && b && *a != 0 && *b != 0 && *a == *b;
}

// A first value is not a change: with no previous value this returns false, so the setters store
// it without redrawing. Going from 3 to 5 returns true, from 3 to 3 false.
template <typename T>
bool changed(const std::optional<T>& previous, const T& value) {
    return previous && *previous != value;
}

// A title that is missing or hidden takes up no room in the stack, and whatever stands above it
// moves down.
bool shown(const std::shared_ptr<CsbFileEffect>& view) {
    return view && view->isVisible();
}

}  // namespace

// Decides whether the hero may attack this figure, stores the answer for canAttackPlayer() and
// paints the name red or blue. The checks run in order of precedence: the level limit, then camps
// in fpTCW mode, then a shared team or sect, and last the hero's own mode. Without a hero the
// answer is no.
void AvatarNames::updateNameColor() {
    Avatar& a = figure_;
    auto& registry = EntityManager::instance();
    // The hero's own figure is left alone, so its name colour and its flag keep the values they
    // had.
    if (registry.isPlayerAvatar(&a)) return;
    auto hero = registry.get_player_avatar();
    bool attackable = false;
    // An unknown level counts as 0 and therefore as protected. Mirrors skip the level limit and
    // are judged by the later rules alone.
    if (!EntityManager::isMirror(a) && a.getLevel().value_or(0) < kMinAttackLevel) {
        attackable = false;
    } else if (hero) {
        const int heroMode = hero->getPKMode().value_or(tagFreePkMode::fpFree);
        // Camps alone decide in this mode, ahead of team and sect, so members of one team in
        // different camps can attack each other. If either camp is unknown, the figure counts as
        // an opponent.
        if (heroMode == tagFreePkMode::fpTCW) {
            const auto mine = a.getFubenCamp();
            const auto theirs = hero->getFubenCamp();
            attackable = !(mine && theirs && *mine == *theirs);
        } else if (sameNonZero(a.getTeamId(), hero->getTeamId()) || sameNonZero(a.getGuildId(), hero->getGuildId())) {
            attackable = false;
        } else if (heroMode == tagFreePkMode::fpPeaceful) {
            attackable = false;
        } else if (heroMode == tagFreePkMode::fpGuild) {
            // Here the other figure's mode matters as well: one in fpPeaceful stays protected, and
            // an unknown mode is read as fpFree, which makes it attackable.
            attackable = a.getPKMode().value_or(tagFreePkMode::fpFree) != tagFreePkMode::fpPeaceful;
        } else {
            attackable = true;
        }
    }
    // Stored before the label is looked at, so the flag is right even while the figure has no name
    // label.
    canAttackPlayer_ = attackable;
    if (const auto& label = a.getNameLabel()) label->setTextColor(attackable ? kAttackable : kProtected);
}

// ---- titles and the boss-killer mark ----

void AvatarNames::setChenghaoId(int id) {
    // The comparison has to come before the store, or old and new would always be equal. The first
    // id is only stored; Avatar::onCreateFinish draws it once the head exists.
    const bool redraw = changed(chenghaoId_, id);
    chenghaoId_ = id;
    if (redraw) updateChenghao(id);
}

void AvatarNames::setSpecialChenghaoId(int id) {
    const bool redraw = changed(specialChenghaoId_, id);
    specialChenghaoId_ = id;
    if (redraw) updateSpecialChenghao(id);
}

void AvatarNames::updateChenghao(std::optional<int> id) {
    replaceTitle(chenghaoview_, id, kTitleZ);
    // Goes through the figure, whose updateChenghaoPos forwards back to this class. That call
    // places the whole stack, since a title that appears or goes shifts everything above it.
    figure_.updateChenghaoPos();
}

void AvatarNames::updateSpecialChenghao(std::optional<int> id) {
    replaceTitle(specialChenghaoview_, id, kSpecialTitleZ);
    figure_.updateChenghaoPos();
}

// The old view goes before the id is checked, so an absent id, 0 or a negative one clears the
// title. The view is taken by reference, which lets one routine serve both titles. It stays null
// when there is no head or the effect can't be started, and the position updates allow for that.
void AvatarNames::replaceTitle(std::shared_ptr<CsbFileEffect>& view, std::optional<int> id, int zOrder) {
    if (view) {
        view->remove();
        view.reset();
    }
    const auto& head = figure_.getHeadRoot();
    if (!id || *id <= 0 || !head) return;
    view = EffectManage::playChenghaoEffectForEver(head.get(), *id, std::nullopt, std::nullopt, zOrder);
    if (!view) return;
    view->setLocalZOrder(zOrder);
    // Anchored at the middle of the bottom edge, so the heights set later are where the title
    // starts and it grows upwards from there.
    view->setAnchorPoint({0.5f, 0.0f});
    view->setScale(Avatar::kTitleScale);
}

// The sprite is created the first time the mark is needed and afterwards only shown or hidden. If
// there is no head yet or creation fails, the pointer stays null and the next call with true tries
// again.
void AvatarNames::setBossKiller(bool killer) {
    if (killer) {
        const auto& head = figure_.getHeadRoot();
        if (!sprBossKiller_ && head) {
            sprBossKiller_ = engine::Sprite::createWithSpriteFrameName(kBossKillerFrame);
            if (sprBossKiller_) {
                sprBossKiller_->setName("sprBossKiller");
                head->addChild(sprBossKiller_);
            }
        }
        if (sprBossKiller_) sprBossKiller_->setVisible(true);
    } else if (sprBossKiller_) {
        sprBossKiller_->setVisible(false);
    }
    // Must follow the visibility change: a hidden mark is skipped by the positioning, so its
    // height may be out of date when it is shown again.
    updateBossKillerPosition();
}

// The sect line's height is the base of the stack: name, sect line, title,
// special title, boss-killer mark.
void AvatarNames::updateChenghaoPos() {
    const auto& guild = figure_.getGuildLabel();
    const float h = guild ? guild->getContentSize().height : 0.0f;
    if (chenghaoview_) chenghaoview_->setPosition(0.0f, h + Avatar::kTitleSpacing);
    updateSpecialChenghaoPos();
}

void AvatarNames::updateSpecialChenghaoPos() {
    if (specialChenghaoview_) {
        const auto& guild = figure_.getGuildLabel();
        const float h = guild ? guild->getContentSize().height : 0.0f;
        float y = h + Avatar::kTitleSpacing;
        if (shown(chenghaoview_)) {
            y = chenghaoview_->getPosition().value_or(engine::Vec2{}).y + Avatar::kTitleSpacing;
        }
        specialChenghaoview_->setPosition(0.0f, y);
    }
    updateBossKillerPosition();
}

void AvatarNames::updateBossKillerPosition() {
    if (!sprBossKiller_ || !sprBossKiller_->isVisible()) return;
    // Without a visible title the mark stands at a fixed height that doesn't depend on the sect
    // line. Otherwise it goes one spacing above the topmost visible title, which is why the
    // special title is tested first.
    float y = Avatar::kBossKillerAloneY;
    if (shown(specialChenghaoview_)) {
        y = specialChenghaoview_->getPosition().value_or(engine::Vec2{}).y + Avatar::kTitleSpacing;
    } else if (shown(chenghaoview_)) {
        y = chenghaoview_->getPosition().value_or(engine::Vec2{}).y + Avatar::kTitleSpacing;
    }
    sprBossKiller_->setPositionY(y);
}

void AvatarNames::destroy() {
    if (chenghaoview_) chenghaoview_->remove();
    if (specialChenghaoview_) specialChenghaoview_->remove();
}

// ---- the figure's operations over its head ----

void Avatar::updateNameColor() {
    names_->updateNameColor();
}

bool Avatar::canAttackPlayer() const {
    return names_->canAttackPlayer();
}

void Avatar::setChenghaoId(int id) {
    names_->setChenghaoId(id);
}

void Avatar::setSpecialChenghaoId(int id) {
    names_->setSpecialChenghaoId(id);
}

void Avatar::updateChenghaoPos() {
    names_->updateChenghaoPos();
}

const std::shared_ptr<CsbFileEffect>& Avatar::getChenghaoview() const {
    return names_->chenghaoview();
}

const std::shared_ptr<CsbFileEffect>& Avatar::getSpecialChenghaoview() const {
    return names_->specialChenghaoview();
}

// Draws what was set before the figure had its head. The id setters skip drawing for a first
// value, so the two title calls at the end are what make those first ids appear.
void Avatar::onCreateFinish() {
    Actor::onCreateFinish();
    initGuildTitle();
    if (!getGuildName().empty() || !getGuildTitle().empty()) {
        updateGuildTitle(getGuildName() + " \u00b7 " + getGuildTitle(), getGuildCamp());
    }
    initHeadTitle();
    updateHeadTitle(getHeadTitle());
    names_->updateChenghao(names_->chenghaoId());
    names_->updateSpecialChenghao(names_->specialChenghaoId());
}

// ---- the values the name colour follows ----

void Avatar::setGuildId(std::int64_t id) {
    // Read before the store, because the getter would return the new id afterwards. The setters
    // below keep the same order.
    const bool recolour = changed(getGuildId(), id);
    attributes_.setGuildId(id);
    if (recolour) updateNameColor();
}

void Avatar::setTeamId(std::int64_t id) {
    const bool recolour = changed(getTeamId(), id);
    attributes_.setTeamId(id);
    if (recolour) updateNameColor();
}

void Avatar::setPKMode(int mode) {
    const bool recolour = changed(getPKMode(), mode);
    attributes_.setPKMode(mode);
    if (recolour) updateNameColor();
}

void Avatar::setLevel(int level) {
    // A change from 49 to 50 can turn the name from blue to red, so the colour follows every
    // change of a known level.
    const bool recolour = changed(level_, level);
    Actor::setLevel(level);
    if (recolour) updateNameColor();
}

void Avatar::setFubenCamp(int camp) {
    const bool recolour = changed(fubenCamp_, camp);
    Actor::setFubenCamp(camp);
    if (recolour) updateNameColor();
}

void Avatar::setGuildName(std::string name) {
    // The name is a plain string, so an empty one plays the part of "not set yet" and the first
    // name doesn't recolour. The comparison must come before the move, which leaves the argument
    // unspecified.
    const bool recolour = !getGuildName().empty() && getGuildName() != name;
    attributes_.setGuildName(std::move(name));
    if (recolour) updateNameColor();
}
