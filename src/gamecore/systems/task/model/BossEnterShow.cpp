/*
 * Plays a scripted boss entrance for a few story dungeons: the camera pans to the boss, two
 * shadows merge into it, it speaks, a name panel slides in, and the view returns to the hero.
 * play() locks the hero's control, stores the state of the show and starts a half-second timer;
 * each tick runs the step of its number until step 18 cleans up, gives control back and calls the
 * continuation. One show runs at a time, and the stored state doubles as the "busy" mark.
 */
#include "gamecore/systems/task/model/BossEnterShow.h"

#include <array>
#include <memory>

#include "common/Log.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "gamecore/config/EntityConfig.h"
#include "gamecore/entity/Actor.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/XEntityNode.h"
#include "gamecore/entity/actor/ActorMovement.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/main/view/MainPanel.h"

namespace {

struct BossEnterRow {
    int fbid;
    float x, y;  // scene pixels
    int model;
    int facing;
    const char* line;
    const char* reply;
    const char* name;
    float shadowX, shadowY;  // map pixels
    const char* nameImage;
};

// The rows are not sorted by dungeon id, so they are found by scanning. They last as long as the
// program, which lets a running show keep a plain pointer to its row.
constexpr std::array<BossEnterRow, 4> kRows{{
    {26, 700, 1250, 4001, 3, "愚蠢的家伙，居然敢进来打扰我的睡眠！", "大哥，我也不想打扰你的，剧情设计如此~", "灵山巫王",
     200, 100, "nopack/jq/name1.png"},
    {28, 1800, 1250, 2002, 5, "竟然跟女神对抗！愚蠢的家伙~", "哇塞~女神~", "九尾妖狐", -200, 100,
     "nopack/jq/name2.png"},
    {31, 700, 1250, 2001, 3, "真幸运，通常我要离开巢穴才能找到食物~", "那真巧，我也是来找食物的。", "烈焰射手", 200, 100,
     "nopack/jq/name3.png"},
    {30, 1800, 1250, 4010, 5, "你这是自寻死路！我要免费送你回城！", "别拿那种眼神看着我，怕怕0.0", "深渊霸主", -200, 100,
     "nopack/jq/name4.png"},
}};

const BossEnterRow* rowOf(int fbid) {
    for (const auto& r : kRows) {
        if (r.fbid == fbid) return &r;
    }
    return nullptr;
}

// Seconds between steps: step 10 comes 5 s after step 0, and the whole script from step 0 to 18
// takes 9 s. Action durations in tick() are chosen against this spacing, so changing it alone
// breaks their timing.
constexpr float kStep = 0.5f;
constexpr float kCameraLift = 120.0f;
constexpr const char* kStripImage = "nopack/jq/bottom.png";

// Creates one monster entity with the row's looks, for the boss and for its shadows. It starts
// invisible; cascading opacity makes the later fades of the root reach its child nodes. Returns
// null when no actor could be made, which the steps allow for.
std::shared_ptr<Actor> figure(const BossEnterRow& row, const std::string& bossName, float x, float y) {
    auto actor = std::dynamic_pointer_cast<Actor>(EntityManager::instance().createMonsterInScene(EntityConfig::TYPE_MONSTER));
    if (!actor) return nullptr;
    actor->setName(bossName);
    actor->setModelID(row.model);
    actor->setDir(row.facing);
    actor->setMaxHp(1);
    actor->setHp(1);
    actor->setPos(x, y);
    if (const auto& root = actor->getRoot()) {
        root->setCascadeOpacityEnabled(true);
        root->setOpacity(0);
    }
    return actor;
}

void fade(const std::shared_ptr<Actor>& a, float seconds, std::uint8_t opacity) {
    if (a && a->getRoot()) a->getRoot()->runAction(engine::FadeTo::create(seconds, opacity));
}

// Destroys the entity in the manager, then clears the caller's pointer, so a second call does
// nothing.
void removeFigure(std::shared_ptr<Actor>& a) {
    if (a) EntityManager::instance().destroy_entity(a->getHandle());
    a.reset();
}

engine::Vec2 mapOf(engine::Vec2 scene) {
    return SceneManager::instance().GLPosToMapPos(scene.x, scene.y);
}

void heroTalk(const char* text) {
    if (auto hero = EntityManager::instance().get_player_avatar()) hero->talk(text);
}

}  // namespace

// The show under way.
struct BossEnterShow::Show {
    const BossEnterRow* row = nullptr;
    std::string bossName;
    std::function<void()> cb;
    std::shared_ptr<Timer> timer;
    int tick = 0;
    std::shared_ptr<Actor> boss;
    std::array<std::shared_ptr<Actor>, 2> shadows;
    engine::NodePtr panel;
};

// Defined here because Show is complete only in this file, and deleting it through its owning
// pointer needs the full type.
BossEnterShow::BossEnterShow() = default;
BossEnterShow::~BossEnterShow() = default;

void BossEnterShow::tick() {
    // This reference stays usable in step 18 after show_ is moved from: the Show object itself
    // lives on in the local owner until that step ends.
    auto& s = *show_;
    const auto& row = *s.row;
    auto hero = EntityManager::instance().get_player_avatar();
    auto& camera = SceneCamera::instance();
    const engine::Vec2 bossMap = mapOf({row.x, row.y});
    // Worked out anew on each tick, so the pan back in step 14 ends where the hero stands then.
    // Empty without an avatar or a position, and both pans are then skipped.
    const auto heroMap = hero && hero->getPos() ? std::optional(mapOf(*hero->getPos())) : std::nullopt;
    // The counter moves on before the step runs. Numbers without a case just wait half a second.
    switch (s.tick++) {
        case 0: {
            UIManager::instance().hideWindow(MainPanel::kWindowName);
            if (hero) {
                hero->movement().face_to(bossMap.x, bossMap.y);
                hero->idle();
            }
            // Map y grows downwards, so subtracting the lift aims the view 120 pixels above the
            // feet position at both ends of the pan.
            if (heroMap) camera.lookAtMapPos(heroMap->x, heroMap->y - kCameraLift, bossMap.x, bossMap.y - kCameraLift, 0.8f);
            s.boss = figure(row, s.bossName, row.x, row.y);
            // Map offsets (y down): one shadow at (+x, -y), the other at (-x, +y).
            s.shadows[0] = figure(row, s.bossName, row.x + row.shadowX, row.y + row.shadowY);
            // The two offsets mirror each other around the boss. For dungeon 26, at (700, 1250)
            // with offset (200, 100), the shadows stand at (900, 1350) and (500, 1150).
            s.shadows[1] = figure(row, s.bossName, row.x - row.shadowX, row.y - row.shadowY);
            break;
        }
        case 2:
            // A partial fade to 100 of 255 that takes 1 s, so it is done when the shadows start to
            // move two steps later.
            fade(s.boss, 1.0f, 100);
            for (auto& sh : s.shadows) fade(sh, 1.0f, 100);
            break;
        case 4:
            for (auto& sh : s.shadows) {
                // The move lasts exactly one step: the shadows reach the boss's place as step 5
                // removes them and brings the boss to full opacity.
                if (sh && sh->getRoot()) sh->getRoot()->runAction(engine::MoveTo::create(0.5f, {row.x, row.y}));
            }
            break;
        case 5:
            for (auto& sh : s.shadows) removeFigure(sh);
            fade(s.boss, 0.2f, 255);
            break;
        case 6:
            if (s.boss) {
                s.boss->doAction("attack2");
                s.boss->talk(row.line);
                camera.follow(s.boss->getRoot(), 0.2f);
            }
            camera.play_screen_jitter(0, 0.5f, 2.0f);
            break;
        case 10:
            s.panel = showPanel(s.bossName, row.fbid);
            break;
        case 14:
            if (s.panel) s.panel->removeFromParent();
            s.panel.reset();
            if (heroMap) camera.lookAtMapPos(bossMap.x, bossMap.y - kCameraLift, heroMap->x, heroMap->y - kCameraLift, 1.0f);
            break;
        case 18: {
            // The boss stays until here, 2 s after the 1 s pan back began, so it does not vanish
            // while in view of the moving camera.
            removeFigure(s.boss);
            // The view came back above the hero in the last pan: the camera
            // follows the hero again as it did before the show (the mini map,
            // the map window and the screen shakes go with its follow steps).
            if (hero) camera.add_target(hero->getHandle());
            heroTalk(row.reply);
            UIManager::instance().showWindow(MainPanel::kWindowName);
            if (hero) hero->setCanControl(true);
            // The show ends before its continuation, which may start another.
            auto done = std::move(show_);
            // With show_ now empty, another tick would have no state to work on, so the timer
            // stops before the continuation runs.
            done->timer->stop();
            if (done->cb) done->cb();
            break;
        }
        default:
            break;
    }
}

bool BossEnterShow::has(int fbid) {
    return rowOf(fbid) != nullptr;
}

void BossEnterShow::play(std::optional<std::string> bossName, std::function<void()> cb, int fbid) {
    const BossEnterRow* row = rowOf(fbid);
    // An unknown dungeon or a show already under way plays nothing, but the continuation still
    // runs at once, so the caller's flow does not hang. The running show is left as it is.
    if (!row || show_) {
        if (!row) Log::logWarn("TaskModel:doBossEnter: no boss entrance for dungeon", fbid);
        if (cb) cb();
        return;
    }
    if (auto hero = EntityManager::instance().get_player_avatar()) hero->setCanControl(false);
    auto s = std::make_unique<Show>();
    s->row = row;
    s->bossName = bossName.value_or(row->name);
    s->cb = std::move(cb);
    s->timer = Timer::create();
    // Must be set before the timer starts, since each tick reads it.
    show_ = std::move(s);
    // The show lives in the quest model, which lives as long as the program.
    show_->timer->start_with_delay(kStep, [this](float) { tick(); }, kStep);
}

// Builds the name panel under the UI root and returns it so that step 14 can remove it. The boss
// name is shown as the row's picture, not as text. Null without a UI root or a row.
std::shared_ptr<engine::Node> BossEnterShow::showPanel(const std::string& /*bossName*/, int fbid) {
    engine::Node* root = UIManager::instance().get_ui_root();
    const BossEnterRow* row = rowOf(fbid);
    if (!root || !row) return nullptr;
    const engine::Size win = engine::Director::instance().getWinSize();
    auto panel = std::make_shared<engine::Node>();
    root->addChild(panel);

    auto top = engine::Sprite::create(kStripImage);
    top->setFlippedX(true);
    top->setFlippedY(true);
    top->setAnchorPoint({1, 1});
    // Anchored by its top right corner at x = 0, the strip starts just outside the left edge;
    // moving by the window width brings its right end to the right edge.
    top->setPosition(0, win.height - 239);
    top->runAction(engine::MoveBy::create(0.2f, {win.width, 0}));
    panel->addChild(top);

    auto bottom = engine::Sprite::create(kStripImage);
    bottom->setAnchorPoint({0, 0});
    bottom->setPosition(win.width, 0);
    // The lower strip mirrors this from the right, starting when the upper one has arrived. The
    // name then fades in from 0.4 s to 1.4 s, inside the 2 s the panel stays up.
    bottom->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.2f), engine::MoveBy::create(0.2f, {-win.width, 0})}));
    panel->addChild(bottom);

    auto name = engine::Sprite::create(row->nameImage);
    name->setPosition(win.width * 0.9f, win.height * 0.5f);
    name->setOpacity(0);
    name->runAction(engine::Sequence::create({engine::DelayTime::create(0.4f), engine::FadeTo::create(1.0f, 255)}));
    panel->addChild(name);
    return panel;
}
