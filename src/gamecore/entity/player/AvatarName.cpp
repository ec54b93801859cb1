// Over a player figure's head: the name colour (whether the hero may attack
// it), the sect line, the two collectible titles and the boss-killer mark,
// stacked 75 px apart; and the one-shot jump-point route.
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/entity/player/Avatar.h"
#include "gamecore/entity/player/PlayerAvatar.h"

namespace {

// Derives what stands over a player's head from the figure's attributes. The attribute setters
// compare the new value with the stored one, store it, and recolour or redraw only if an earlier
// value existed and differs, so the first values cause no work. The title and mark positions form
// a chain, each step reading the height of the one below and then calling the next, so a change
// low in the stack moves what is above it. When creation finishes, the titles are drawn from the
// ids stored until then.
constexpr int kMinAttackLevel = 50;
constexpr engine::Color4B kAttackable{255, 0, 0, 255};
constexpr engine::Color4B kProtected{7, 179, 251, 255};
constexpr const char* kBossKillerFrame = "ui/common_/boss.png";
constexpr int kTitleZ = 1;
constexpr int kSpecialTitleZ = 10;

template <typename T>
bool sameNonZero(const std::optional<T>& a, const std::optional<T>& b) {
    // Zero means no team or guild: 7 and 7 match, but 0 and 0 do not, and neither does a missing
    // value.
    return a && b && *a != 0 && *b != 0 && *a == *b;
}

template <typename T>
bool changed(const std::optional<T>& previous, const T& value) {
    // A first value is not a change: with nothing stored before, this is false whatever the value.
    return previous && *previous != value;
}

bool shown(const std::shared_ptr<CsbFileEffect>& view) {
    return view && view->isVisible();
}

}  // namespace

void Avatar::updateNameColor() {
    auto& registry = EntityManager::instance();
    if (registry.isPlayerAvatar(this)) return;
    auto hero = registry.get_player_avatar();
    bool attackable = false;
    // A level not yet known counts as 0. Level 49 is protected and level 50 goes on to the mode
    // checks, while a mirror goes on at any level.
    if (!EntityManager::isMirror(*this) && level_.value_or(0) < kMinAttackLevel) {
        attackable = false;
    } else if (hero) {
        const int heroMode = hero->getPKMode().value_or(tagFreePkMode::fpFree);
        // Tested first, so in this mode only the camps decide, and a shared team or guild gives no
        // protection.
        if (heroMode == tagFreePkMode::fpTCW) {
            const auto mine = getFubenCamp();
            const auto theirs = hero->getFubenCamp();
            // Protection needs two known and equal camps; if either is missing, the player counts
            // as attackable.
            attackable = !(mine && theirs && *mine == *theirs);
        } else if (sameNonZero(teamId_, hero->getTeamId()) || sameNonZero(guildId_, hero->getGuildId())) {
            attackable = false;
        } else if (heroMode == tagFreePkMode::fpPeaceful) {
            attackable = false;
        } else if (heroMode == tagFreePkMode::fpGuild) {
            // Here the other player's mode matters too: a peaceful one is protected, and one whose
            // mode is not known counts as free and can be attacked.
            attackable = pkMode_.value_or(tagFreePkMode::fpFree) != tagFreePkMode::fpPeaceful;
        } else {
            attackable = true;
        }
    }
    // Stored even if there is no label to colour. Without a hero it stays false, as no branch
    // above has set it.
    canAttackPlayer_ = attackable;
    if (const auto& label = getNameLabel()) label->setTextColor(attackable ? kAttackable : kProtected);
}

void Avatar::setGuildId(std::int64_t id) {
    const bool recolour = changed(guildId_, id);
    guildId_ = id;
    if (recolour) updateNameColor();
}

void Avatar::setTeamId(std::int64_t id) {
    const bool recolour = changed(teamId_, id);
    teamId_ = id;
    if (recolour) updateNameColor();
}

void Avatar::setPKMode(int mode) {
    const bool recolour = changed(pkMode_, mode);
    pkMode_ = mode;
    if (recolour) updateNameColor();
}

void Avatar::setLevel(int level) {
    // Must be taken before Actor::setLevel, after which the old level could no longer be compared;
    // the recolouring must follow it to see the new one.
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
    // An empty name stands for "not set yet", so the first name does not recolour.
    const bool recolour = !guildName_.empty() && guildName_ != name;
    guildName_ = std::move(name);
    if (recolour) updateNameColor();
}

// ---- titles and the boss-killer mark ----

void Avatar::setChenghaoId(int id) {
    const bool redraw = changed(chenghaoId_, id);
    chenghaoId_ = id;
    // While no id was stored before, the id is only kept; onCreateFinish draws it.
    if (redraw) updateChenghao(id);
}

void Avatar::setSpecialChenghaoId(int id) {
    const bool redraw = changed(specialChenghaoId_, id);
    specialChenghaoId_ = id;
    if (redraw) updateSpecialChenghao(id);
}

void Avatar::updateChenghao(std::optional<int> id) {
    replaceTitle(chenghaoview_, id, kTitleZ);
    updateChenghaoPos();
}

void Avatar::updateSpecialChenghao(std::optional<int> id) {
    replaceTitle(specialChenghaoview_, id, kSpecialTitleZ);
    updateChenghaoPos();
}

void Avatar::replaceTitle(std::shared_ptr<CsbFileEffect>& view, std::optional<int> id, int zOrder) {
    if (view) {
        view->remove();
        view.reset();
    }
    // The old view is already gone here, so an id of 0 or less, or none, simply clears the title.
    if (!id || *id <= 0 || !getHeadRoot()) return;
    view = EffectManage::playChenghaoEffectForEver(getHeadRoot().get(), *id, std::nullopt, std::nullopt, zOrder);
    if (!view) return;
    view->setLocalZOrder(zOrder);
    // Anchored at the bottom centre, so its y is the lower edge and the title grows upwards from
    // there.
    view->setAnchorPoint({0.5f, 0.0f});
    view->setScale(kTitleScale);
}

void Avatar::setBossKiller(bool killer) {
    if (killer) {
        // The sprite is created once and afterwards only shown or hidden.
        if (!sprBossKiller_ && getHeadRoot()) {
            sprBossKiller_ = engine::Sprite::createWithSpriteFrameName(kBossKillerFrame);
            if (sprBossKiller_) {
                sprBossKiller_->setName("sprBossKiller");
                getHeadRoot()->addChild(sprBossKiller_);
            }
        }
        if (sprBossKiller_) sprBossKiller_->setVisible(true);
    } else if (sprBossKiller_) {
        sprBossKiller_->setVisible(false);
    }
    // Runs after the visibility is set, since a hidden mark is not positioned.
    updateBossKillerPosition();
}

// The sect line's height is the base of the stack: name, sect line, title,
// special title, boss-killer mark.
void Avatar::updateChenghaoPos() {
    const auto& guild = getGuildLabel();
    const float h = guild ? guild->getContentSize().height : 0.0f;
    if (chenghaoview_) chenghaoview_->setPosition(0.0f, h + kTitleSpacing);
    updateSpecialChenghaoPos();
}

void Avatar::updateSpecialChenghaoPos() {
    if (specialChenghaoview_) {
        const auto& guild = getGuildLabel();
        const float h = guild ? guild->getContentSize().height : 0.0f;
        float y = h + kTitleSpacing;
        // Only a visible title takes up room; if it is hidden or absent, the special title moves
        // down into its place.
        if (shown(chenghaoview_)) y = chenghaoview_->getPosition().value_or(engine::Vec2{}).y + kTitleSpacing;
        specialChenghaoview_->setPosition(0.0f, y);
    }
    updateBossKillerPosition();
}

void Avatar::updateBossKillerPosition() {
    if (!sprBossKiller_ || !sprBossKiller_->isVisible()) return;
    // With no title showing, the mark has a fixed height that does not depend on the sect line.
    float y = kBossKillerAloneY;
    if (shown(specialChenghaoview_)) {
        y = specialChenghaoview_->getPosition().value_or(engine::Vec2{}).y + kTitleSpacing;
    } else if (shown(chenghaoview_)) {
        y = chenghaoview_->getPosition().value_or(engine::Vec2{}).y + kTitleSpacing;
    }
    sprBossKiller_->setPositionY(y);
}

void Avatar::onCreateFinish() {
    Actor::onCreateFinish();
    initGuildTitle();
    if (!guildName_.empty() || !guildTitle_.empty()) {
        updateGuildTitle(guildName_ + " \u00b7 " + guildTitle_, guildCamp_);
    }
    initHeadTitle();
    updateHeadTitle(headTitle_);
    // The titles come after the sect line is set up, because its height is the base of their
    // positions.
    updateChenghao(chenghaoId_);
    updateSpecialChenghao(specialChenghaoId_);
}

// ---- attributes ----

std::optional<std::vector<engine::Vec2>> Avatar::getJumpPointArgs() {
    auto route = std::move(jumpPointArgs_);
    // A moved-from optional still holds a value, so without the reset a second call would return
    // an empty route instead of none.
    jumpPointArgs_.reset();
    return route;
}
