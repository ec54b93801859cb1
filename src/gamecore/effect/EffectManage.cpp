#include "gamecore/effect/EffectManage.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "common/Log.h"
#include "common/helpers/Callback.h"
#include "common/helpers/EngineEventHelper.h"
#include "common/helpers/EngineGlobal.h"
#include "common/helpers/ResourceHelper.h"
#include "common/helpers/ShownControls.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "common/utils/RandomDraw.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/animation/XAnimateSprite.h"
#include "engine/render/Animation.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"
#include "gamecore/entity/Entity.h"
#include "gamecore/entity/csb_anim/CsbFile.h"
#include "gamecore/entity/csb_anim/CsbFileAction.h"
#include "gamecore/entity/csb_anim/CsbFileEffect.h"
#include "gamecore/scene/SceneCamera.h"
#include "gamecore/scene/SceneManager.h"
#include "outside/EffectConfig.h"

namespace {

using engine::Node;

// One-shot UI effects, held until they remove themselves at their end.
std::set<std::shared_ptr<CsbFileEffect>>& playing() {
    static std::set<std::shared_ptr<CsbFileEffect>> live;
    return live;
}

// Looped effects, held while their node stands under a parent: a caller
// that keeps no handle of its own still sees its effect load and play (the
// file's load ends with its last holder). One whose node has left its parent
// (removed, or its window gone) is let go at the next looped play.
std::vector<std::shared_ptr<CsbFileEffect>>& looping() {
    static std::vector<std::shared_ptr<CsbFileEffect>> live;
    return live;
}

// An effect whose node stands under a parent (one that has left it, or
// never loaded and was dropped by its parent, is let go).
bool underParent(const std::shared_ptr<CsbFileEffect>& e) {
    return e && e->isValid() && e->getNode() && e->getNode()->getParent();
}

void holdLooped(const std::shared_ptr<CsbFileEffect>& effect) {
    std::erase_if(looping(), [](const std::shared_ptr<CsbFileEffect>& e) { return !underParent(e); });
    if (underParent(effect)) looping().push_back(effect);
}

// The count timer of the fight-value panel. It lives as long as the program
// (never destroyed, so no schedule outlives the scheduler at exit).
Timer& countTimer() {
    static Timer* const timer = new Timer();
    return *timer;
}

Node* uiRoot() {
    return UIManager::instance().get_ui_root();
}

engine::Size windowSize() {
    if (WIN_SIZE.width > 0 && WIN_SIZE.height > 0) return WIN_SIZE;
    return engine::Director::instance().getWinSize();
}

// ---- timeline effects ----

// The looped play shared by the UI, title and ring effects: the loaded
// callback first, then the timeline, then the position and the z-order.
std::shared_ptr<CsbFileEffect> playLooped(Node* parent, std::string path, std::string animation,
                                          std::optional<float> x, std::optional<float> y,
                                          std::optional<int> zOrder, EffectManage::Loaded loaded) {
    auto effect = CsbFileEffect::create(
        parent, std::move(path),
        [x, y, zOrder, animation = std::move(animation), loaded = std::move(loaded)](
            const std::shared_ptr<CsbFileEffect>& e, int) {
            if (loaded) loaded(e);
            e->playByName(animation, true);
            if (x && y) e->setPosition(*x, *y);
            if (zOrder) e->setLocalZOrder(*zOrder);
        });
    holdLooped(effect);
    return effect;
}

bool idPresent(std::optional<int> id, std::string_view message) {
    if (id) return true;
    Log::logError(message, "nil");
    return false;
}

// ---- the boss-death flash ----

// The orange layer of the slow motion. It holds the game speed from its
// start to the end of its sequence; when it leaves the screen (or is
// dropped) before that, it gives the speed back at once, so a slow motion
// never outlives its flash.
class BossDeadFlash : public engine::LayerColor {
public:
    ~BossDeadFlash() override { release(); }
    void onExit() override {
        release();
        engine::LayerColor::onExit();
    }
    void hold(float speed) {
        holds_ = true;
        SceneManager::instance().setGameSpeed(speed);
    }
    void setSpeedWhileHeld(float speed) {
        if (holds_) SceneManager::instance().setGameSpeed(speed);
    }
    void release() {
        if (!holds_) return;
        holds_ = false;
        // The director itself (the game speed is its time scale): this may
        // run while the program ends, after the scene manager has gone.
        if (auto* director = engine::Director::current()) director->setTimeScale(1.0f);
    }

private:
    bool holds_ = false;
};

// ---- banners ----

static_assert(EffectManage::EFFECT_ZORDER > UIManager::kMainZOrder && EffectManage::EFFECT_ZORDER < UIManager::kWindowZOrder,
              "the banners lie between the HUD and the windows");

constexpr std::array<int, 5> kAutoFightGlyphs = {1, 2, 6, 7, 5};
// How far the fight-value banner's figures reach right of its panel at the
// least (before they are placed), the steps of the heights it tries, and how
// often (in count ticks) it looks again whether a control has come under it.
constexpr float kBannerReach = 80.0f;
constexpr float kBannerStep = 4.0f;
constexpr int kBannerReplaceTicks = 5;
// Where the arrow starts (in the panel, below its figures) and how far it rises.
constexpr float kArrowStartY = -30.0f;
constexpr float kArrowRise = 60.0f;
constexpr std::array<int, 5> kAutoRunGlyphs = {1, 2, 3, 4, 5};

engine::Node* createBanner(int tag, const std::array<int, 5>& glyphs) {
    Node* root = uiRoot();
    if (!root) return nullptr;
    if (auto banner = root->getChildByTag(tag)) {
        banner->setVisible(true);
        return banner.get();
    }
    const engine::Size win = windowSize();
    auto banner = engine::Node::create();
    banner->setPosition(win.width / 2, win.height * 0.25f);
    root->addChild(banner, EffectManage::EFFECT_ZORDER, tag);
    // The sides centred 95 either way of the glyphs' middle, clear of them.
    auto left = engine::Sprite::create(EffectManage::kBannerSide);
    left->setAnchorPoint({0.5f, 0.5f});
    left->setPosition(-95, 0);
    banner->addChild(left);
    auto right = engine::Sprite::create(EffectManage::kBannerSide);
    right->setAnchorPoint({0.5f, 0.5f});
    right->setPosition(95, 0);
    right->setFlippedX(true);
    banner->addChild(right);
    const float t = EffectManage::halfTime;
    for (std::size_t k = 0; k < glyphs.size(); ++k) {
        auto glyph = engine::Sprite::create(fmt::format("ui/autorun/{}.png", glyphs[k]));
        glyph->setAnchorPoint({0.5f, 0.5f});
        glyph->setPosition(-60.0f + 30.0f * static_cast<float>(k), 0);
        banner->addChild(glyph);
        // Grow while rising, shrink while falling, rest: 2 s a cycle, glyph
        // k starting 0.4 s after glyph k - 1, so the bounce sweeps left to right.
        auto bounce = engine::RepeatForever::create(engine::Sequence::create({
            engine::Spawn::create({engine::EaseOut::create(engine::ScaleTo::create(t, 1.2f), 2.0f),
                                   engine::EaseOut::create(engine::MoveBy::create(t, {0, 3}), 2.0f)}),
            engine::Spawn::create({engine::EaseIn::create(engine::ScaleTo::create(t, 1.0f), 2.0f),
                                   engine::EaseIn::create(engine::MoveBy::create(t, {0, -3}), 2.0f)}),
            engine::DelayTime::create(t * 8),
        }));
        glyph->runAction(engine::Sequence::create({
            engine::DelayTime::create(static_cast<float>(k) * 2 * t),
            engine::CallFuncN::create([bounce](Node* n) { n->runAction(bounce); }),
        }));
    }
    return banner.get();
}

void hideBanner(int tag) {
    Node* root = uiRoot();
    if (!root) return;
    if (auto banner = root->getChildByTag(tag)) banner->setVisible(false);
}

// ---- the fight-value panel ----

std::shared_ptr<engine::LabelAtlas> digits(const char* strip) {
    return engine::LabelAtlas::create("", strip, 27, 36, '0');
}

// How far right of the panel's left edge the figures stand once in place:
// the counter (a digit wider: it may gain one while it counts), the arrow
// and the difference at its resting size (its burst grows and fades in a
// quarter of a second).
float figuresRight(const engine::Node& fight) {
    float right = fight.getContentSize().width + kBannerReach;
    const auto reach = [&](int tag, float extra) {
        auto n = fight.getChildByTag(tag);
        if (!n) return;
        const float width = n->getContentSize().width + extra;
        right = std::max(right, n->getPositionX() + (1.0f - n->getAnchorPoint().x) * width);
    };
    reach(EffectManage::kCounterTag, 27.0f);
    reach(EffectManage::kArrowTag, 0.0f);
    reach(EffectManage::kDifferenceTag, 0.0f);
    return right;
}

// The banner's place: where the layout puts it (the middle of the screen,
// 0.3 of its height up), or, when a control or a text of a shown window or
// of the HUD lies under it there, the nearest height where none does (a
// window that opened with the change keeps its buttons in sight and reach,
// its lines to be read). Where no height leaves them clear (a window over
// most of the screen) it lies under the windows, over the HUD and the
// scene, until one does. True when the height taken leaves the arrow's way
// up clear too (or none is clear).
bool placeFightValuePanel(engine::Node& panel) {
    const engine::Size win = windowSize();
    const engine::Vec2 rule{win.width / 2, win.height * 0.3f};
    auto fight = engine::seekWidgetByName(&panel, "Panel_fight");
    if (!fight) return false;
    // The counter, the arrow and the difference reach past the panel on its right.
    const engine::Size size = fight->getContentSize();
    const float width = figuresRight(*fight);
    const engine::Vec2 offset = fight->getPosition();
    // The arrow rises into place from below the panel: a height that leaves
    // its way clear as well is taken first, else one that leaves the figures
    // clear.
    float rise = 0;
    if (auto arrow = fight->getChildByTag(EffectManage::kArrowTag)) {
        rise = std::max(0.0f, arrow->getContentSize().height / 2 - kArrowStartY);
    }
    const std::vector<engine::Rect> controls = shownControls::toKeepReadable(win);
    const auto clearHeight = [&](float below) -> std::optional<float> {
        for (float step = 0; step < win.height; step += kBannerStep) {
            for (const float y : {rule.y + step, rule.y - step}) {
                const engine::Rect box(rule.x + offset.x, y + offset.y - below, width, size.height + below);
                if (box.getMinY() < 0 || box.getMaxY() > win.height) continue;
                if (!shownControls::coversAny(box, controls)) return y;
            }
        }
        return std::nullopt;
    };
    std::optional<float> clear = clearHeight(rise);
    const bool wayClear = clear.has_value();
    if (!clear && rise > 0) clear = clearHeight(0);
    const float placed = clear.value_or(rule.y);
    if (panel.getPosition() != engine::Vec2(rule.x, placed)) panel.setPosition(rule.x, placed);
    const int z = clear ? EffectManage::kFightValueZOrder : EffectManage::EFFECT_ZORDER;
    if (panel.getLocalZOrder() != z) panel.setLocalZOrder(z);
    return wayClear || !clear;
}

engine::Node* fightValuePanel() {
    Node* root = uiRoot();
    if (!root) return nullptr;
    if (auto panel = root->getChildByName(EffectManage::kFightValuePanelName)) {
        panel->setVisible(true);
        return panel.get();
    }
    auto panel = resourceHelper::loadCSB(EffectManage::kFightValueLayout, false).getNode();
    if (!panel) {
        Log::logError("EffectManage: cannot load", EffectManage::kFightValueLayout);
        return nullptr;
    }
    auto fight = engine::seekWidgetByName(panel.get(), "Panel_fight");
    if (!fight) {
        Log::logError("EffectManage:", EffectManage::kFightValueLayout, "has no Panel_fight");
        return nullptr;
    }
    const engine::Size win = windowSize();
    root->addChild(panel, EffectManage::kFightValueZOrder, EffectManage::kFightValuePanelName);
    panel->setPosition(win.width / 2, win.height * 0.3f);
    auto counter = digits(EffectManage::kCounterDigits);
    counter->setAnchorPoint({0, 0.5f});
    fight->addChild(counter, 1, EffectManage::kCounterTag);
    for (int tag : {EffectManage::kDifferenceTag, EffectManage::kEchoTag}) {
        auto label = digits(EffectManage::kDifferenceDigits);
        label->setAnchorPoint({0.5f, 0.5f});
        fight->addChild(label, 1, tag);
    }
    fight->addChild(engine::Sprite::create(EffectManage::kUpArrow), 1, EffectManage::kArrowTag);
    return panel.get();
}

std::string wholeText(double value) {
    return fmt::format("{}", static_cast<std::int64_t>(std::floor(value)));
}

}  // namespace

// ---- files ----

std::string EffectManage::uiEffectPath(int effectId, bool newTool) {
    if (newTool) return fmt::format("frame_res/csb/new_uieffect/{}/act_all.csb", effectId);
    return fmt::format("frame_res/csd/uieffect/uieffect_{}.csb", effectId);
}

std::string EffectManage::uiEffectAnimation(int effectId, bool newTool) {
    if (newTool) return "show_0";
    return fmt::format("uieffect_{}", effectId);
}

std::string EffectManage::chenghaoPath(int titleId) {
    return fmt::format("frame_res/csd/uichenghao/{}/act_all.csb", titleId);
}

std::string EffectManage::jieZhiPath(int ringId) {
    return fmt::format("frame_res/csb/uishow/ring/{}/act_all.csb", ringId);
}

std::string EffectManage::frameSheetPath(int effectId) {
    return fmt::format("frame/uieffect/{}/0.plist", effectId);
}

std::string EffectManage::frameName(int effectId, std::optional<int> subEffectId, int index) {
    if (subEffectId) return fmt::format("frame/uieffect/{}/{}/{:05}.png", effectId, *subEffectId, index);
    return fmt::format("frame/uieffect/{}/{:05}.png", effectId, index);
}

// ---- timeline effects ----

std::shared_ptr<CsbFileEffect> EffectManage::playUIEffect(Node* parent, std::optional<int> effectId, float x, float y,
                                                          std::optional<int> zOrder, Finished finished, bool newTool,
                                                          bool loop) {
    if (!idPresent(effectId, "uiEffectId为空") || !parent) return nullptr;
    const std::string animation = uiEffectAnimation(*effectId, newTool);
    auto effect = CsbFileEffect::create(
        parent, uiEffectPath(*effectId, newTool),
        [x, y, zOrder, loop, animation, finished = std::move(finished)](const std::shared_ptr<CsbFileEffect>& e,
                                                                        int) {
            std::weak_ptr<CsbFileEffect> weak = e;
            e->removeOnFinish([weak, finished] {
                if (auto self = weak.lock()) playing().erase(self);
                if (finished) finished();
            });
            e->setPosition(x, y);
            e->playByName(animation, loop);
            if (zOrder) e->setLocalZOrder(*zOrder);
        });
    // Held until its end, a looped one while it stands under its parent. One
    // whose file never loaded is let go once its parent has dropped its node.
    if (loop) {
        holdLooped(effect);
    } else if (effect->isValid() && effect->getNode()) {
        std::erase_if(playing(), [](const std::shared_ptr<CsbFileEffect>& e) { return !underParent(e); });
        playing().insert(effect);
    }
    return effect;
}

std::shared_ptr<CsbFileEffect> EffectManage::playUIEffectForEver(Node* parent, std::optional<int> effectId, float x,
                                                                 float y, std::optional<int> zOrder, Loaded loaded,
                                                                 bool newTool) {
    if (!idPresent(effectId, "uiEffectId为空") || !parent) return nullptr;
    return playLooped(parent, uiEffectPath(*effectId, newTool), uiEffectAnimation(*effectId, newTool), x, y, zOrder,
                      std::move(loaded));
}

std::shared_ptr<CsbFileEffect> EffectManage::playChenghaoEffectForEver(Node* parent, std::optional<int> titleId,
                                                                       std::optional<float> x, std::optional<float> y,
                                                                       std::optional<int> zOrder, Loaded loaded) {
    if (!idPresent(titleId, "chenghaoId为空") || !parent) return nullptr;
    return playLooped(parent, chenghaoPath(*titleId), "show_0", x, y, zOrder, std::move(loaded));
}

std::shared_ptr<CsbFileEffect> EffectManage::playJieZhiEffectForEver(Node* parent, std::optional<int> ringId,
                                                                     std::optional<float> x, std::optional<float> y,
                                                                     std::optional<int> zOrder, Loaded loaded) {
    if (!idPresent(ringId, "jieZhiId为空") || !parent) return nullptr;
    return playLooped(parent, jieZhiPath(*ringId), "show_0", x, y, zOrder, std::move(loaded));
}

std::shared_ptr<CsbFile> EffectManage::play_csb_effect(std::string path, Node* parent, std::optional<float> x,
                                                       std::optional<float> y) {
    if (!parent) return nullptr;
    auto file = CsbFile::create(parent, std::move(path));
    file->play(false);
    if (x && y) file->setPosition(*x, *y);
    return file;
}

std::shared_ptr<CsbFileEffect> EffectManage::play_csb_effect_forever(std::string path, Node* parent,
                                                                     std::optional<float> x, std::optional<float> y,
                                                                     std::string_view timeline) {
    if (!parent) return nullptr;
    auto file = CsbFileEffect::create(parent, std::move(path));
    file->playByName(timeline, true);
    if (x && y) file->setPosition(*x, *y);
    return file;
}

std::shared_ptr<CsbFile> EffectManage::play_csb_effect_in_screen(std::string path, std::optional<float> x,
                                                                 std::optional<float> y) {
    return play_csb_effect(std::move(path), uiRoot(), x, y);
}

// ---- frame-sheet animations ----

namespace {

std::shared_ptr<engine::Sprite> playFrames(Node* parent, int effectId, std::optional<int> subEffectId, float x,
                                           float y, int zOrder, int frameCount, float frameTime) {
    if (!parent || frameCount <= 0 || !(frameTime > 0)) return nullptr;
    auto& cache = engine::SpriteFrameCache::getInstance();
    const std::string sheet = EffectManage::frameSheetPath(effectId);
    if (!cache.isSpriteFramesWithFileLoaded(sheet))
        cache.addSpriteFramesWithFile(sheet, fmt::format("frame/uieffect/{}/0.png", effectId));
    std::vector<engine::SpriteFramePtr> frames;
    for (int i = 0; i < frameCount; ++i) {
        const std::string name = EffectManage::frameName(effectId, subEffectId, i);
        if (auto frame = cache.getSpriteFrameByName(name)) {
            frames.push_back(frame);
        } else {
            Log::logError("EffectManage: no frame", name);
        }
    }
    auto sprite = frames.empty() ? engine::Sprite::create() : engine::Sprite::createWithSpriteFrame(frames.front());
    sprite->setPosition(x, y);
    parent->addChild(sprite, zOrder);
    if (!frames.empty()) {
        auto animation = engine::Animation::createWithSpriteFrames(frames, frameTime);
        sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    }
    return sprite;
}

}  // namespace

void EffectManage::playUIEffectEx(Node* parent, int effectId, float x, float y, int zOrder, std::nullopt_t,
                                  int subEffectId, int frameCount) {
    playFrames(parent, effectId, subEffectId, x, y, zOrder, frameCount, 0.1f);
}

std::shared_ptr<engine::Sprite> EffectManage::playUIEffectAnimation(Node* parent, int effectId, float x, float y,
                                                                    int zOrder, std::nullopt_t, int frameCount,
                                                                    float frameTime) {
    return playFrames(parent, effectId, std::nullopt, x, y, zOrder, frameCount, frameTime);
}

// ---- frame-action effects ----

std::shared_ptr<engine::XAnimateSprite> EffectManage::_create_effect(Node* node, int effectId, bool loop,
                                                                     std::optional<float> x,
                                                                     std::optional<float> y) {
    if (!node) return nullptr;
    const auto row = EffectConfig::get_effect_by_id(effectId);
    if (!row) {
        Log::logError("EffectManage: no effect", effectId, "in the effect table");
        return nullptr;
    }
    auto sprite = engine::XAnimateSprite::create();
    if (!loop) {
        engineEventHelper::listenFrameEvent(sprite.get(), [raw = sprite.get()](int kind, const auto&) {
            if (kind == static_cast<int>(engine::AnimateEvent::eFrameEnd)) raw->removeFromParent(true);
        });
    }
    sprite->initWithActionJson(row->path, row->json);
    sprite->setPosition(x.value_or(0.0f), y.value_or(0.0f));
    node->addChild(sprite, kFrameActionZOrder, effectId);
    return sprite;
}

void EffectManage::_playAction(engine::XAnimateSprite& sprite, bool loop, int actionId) {
    sprite.playAction(actionId, loop);
}

void EffectManage::play_skill_effect(Node* node, int effectId, bool loop, std::optional<float> x,
                                     std::optional<float> y, int actionId, bool flip) {
    auto sprite = _create_effect(node, effectId, loop, x, y);
    if (!sprite) return;
    _playAction(*sprite, loop, actionId);
    if (flip) sprite->setFlippedX(true);
}

void EffectManage::remove_effect(Node* node, int effectId) {
    if (!node) return;
    while (node->getChildByTag(effectId)) node->removeChildByTag(effectId, true);
}

std::pair<float, float> EffectManage::burstPosition(int copy) {
    const int row = (copy + 4) / 5;  // ceil(copy / 5)
    return {static_cast<float>((copy % 5) * 220 - 400), static_cast<float>(row * 220 - 430)};
}

void EffectManage::play_bs_effect(Node* node, int effectId) {
    for (int i = 1; i <= kBurstCopies; ++i) {
        const auto [x, y] = burstPosition(i);
        auto sprite = _create_effect(node, effectId, false, x, y);
        if (!sprite) return;
        const float delay = 0.2f * static_cast<float>(randomdraw::whole(1, 5));
        // The wait runs on the copy itself, so it goes with the copy.
        sprite->runAction(engine::Sequence::create({
            engine::DelayTime::create(delay),
            engine::CallFuncN::create([](Node* n) {
                if (auto* s = dynamic_cast<engine::XAnimateSprite*>(n)) _playAction(*s, false);
            }),
        }));
    }
}

// ---- banners ----

void EffectManage::createFightValueEffect(std::int64_t oldValue, std::int64_t newValue) {
    Node* panel = fightValuePanel();
    if (!panel) return;
    auto fight = engine::seekWidgetByName(panel, "Panel_fight");
    auto counter = std::dynamic_pointer_cast<engine::LabelAtlas>(fight->getChildByTag(kCounterTag));
    auto difference = std::dynamic_pointer_cast<engine::LabelAtlas>(fight->getChildByTag(kDifferenceTag));
    auto echo = std::dynamic_pointer_cast<engine::LabelAtlas>(fight->getChildByTag(kEchoTag));
    auto arrow = std::dynamic_pointer_cast<engine::Sprite>(fight->getChildByTag(kArrowTag));
    if (!counter || !difference || !echo || !arrow) return;
    difference->setVisible(false);
    echo->setVisible(false);
    arrow->setVisible(false);

    const bool down = oldValue > newValue;
    const engine::Color3B colour = down ? engine::Color3B{255, 0, 0} : engine::Color3B{255, 255, 255};
    arrow->setTexture(down ? kDownArrow : kUpArrow);
    difference->setColor(colour);
    echo->setColor(colour);

    // A call during a show starts it afresh.
    countTimer().stop();
    difference->stopAllActions();
    echo->stopAllActions();
    arrow->stopAllActions();

    const double gap = std::fabs(static_cast<double>(newValue) - static_cast<double>(oldValue));
    const std::string gapText = wholeText(gap);
    difference->setString(gapText);
    echo->setString(gapText);
    counter->setString(std::to_string(newValue));
    const float counterWidth = counter->getContentSize().width;
    counter->setString(std::to_string(oldValue));
    const float echoWidth = echo->getContentSize().width;

    if (auto title = engine::seekWidgetByName(fight.get(), "zhanli_1")) title->setPositionX(21);
    counter->setPosition(80, 30);

    std::weak_ptr<engine::Node> weakPanel = panel->shared_from_this();
    std::weak_ptr<engine::LabelAtlas> weakCounter = counter;
    struct Count {
        double value;
        double target;
        double step;
        bool up;
        int atTarget = 0;
        int ticks = 0;
    };
    Count count{static_cast<double>(oldValue), static_cast<double>(newValue), gap / kCountSteps, !down};
    countTimer().start(kCountInterval, [count, weakPanel, weakCounter](float) mutable {
        auto shown = weakCounter.lock();
        auto panelNode = weakPanel.lock();
        if (!shown || !panelNode) {
            countTimer().stop();
            return;
        }
        // A window that opens during the show keeps its controls in sight.
        if (++count.ticks % kBannerReplaceTicks == 0) placeFightValuePanel(*panelNode);
        auto arrived = [&count] { return count.up ? count.value >= count.target : count.value <= count.target; };
        if (!arrived()) {
            count.value = count.up ? std::min(count.value + count.step, count.target)
                                   : std::max(count.value - count.step, count.target);
            shown->setString(wholeText(count.value));
        } else if (count.atTarget == 0) {
            shown->setString(wholeText(count.value));
        }
        if (!arrived()) return;
        if (++count.atTarget > kTicksAtTarget) {
            countTimer().stop();
            panelNode->setVisible(false);
        }
    });

    const float xa = 80 + counterWidth + 30;
    const engine::Vec2 at{xa + echoWidth / 2 + 25, 30};
    arrow->setPosition(xa, kArrowStartY);
    difference->setPosition(at);
    echo->setPosition(at);
    // Placed once its figures stand where they show. Where no height leaves
    // the arrow's way up clear as well, the arrow shows in its place.
    const bool rises = placeFightValuePanel(*panel);
    if (rises) {
        arrow->runAction(engine::Sequence::create({
            engine::DelayTime::create(1.0f),
            engine::Show::create(),
            engine::EaseOut::create(engine::MoveBy::create(0.2f, {0, kArrowRise}), 2.0f),
        }));
    } else {
        arrow->setPositionY(kArrowStartY + kArrowRise);
        arrow->runAction(engine::Sequence::create({engine::DelayTime::create(1.0f), engine::Show::create()}));
    }
    difference->setScale(2);
    difference->runAction(engine::Sequence::create({
        engine::DelayTime::create(1.2f),
        engine::Show::create(),
        engine::EaseSineInOut::create(engine::ScaleTo::create(0.25f, 1.0f)),
    }));
    echo->setScale(5);
    echo->setOpacity(125);
    echo->runAction(engine::Sequence::create({
        engine::DelayTime::create(1.2f),
        engine::Show::create(),
        engine::EaseSineInOut::create(engine::ScaleTo::create(0.2f, 1.0f)),
        engine::DelayTime::create(0.1f),
        engine::EaseSineInOut::create(engine::ScaleTo::create(0.15f, 1.5f)),
        engine::Hide::create(),
    }));
}

void EffectManage::keepFightValueClear() {
    Node* root = uiRoot();
    auto panel = root ? root->getChildByName(kFightValuePanelName) : nullptr;
    if (panel && panel->isVisible()) placeFightValuePanel(*panel);
}

engine::Node* EffectManage::createAutoFightEffect() {
    return createBanner(AUTOFIGHT_TAG, kAutoFightGlyphs);
}

engine::Node* EffectManage::createAutoRunEffect() {
    return createBanner(AUTORUN_TAG, kAutoRunGlyphs);
}

void EffectManage::removeAutoFightEffect() {
    hideBanner(AUTOFIGHT_TAG);
}

void EffectManage::removeAutoRunEffect() {
    hideBanner(AUTORUN_TAG);
}

// ---- scene and camera ----

void EffectManage::playBossDeadAction(Entity* boss) {
    Node* root = uiRoot();
    if (root) {
        const engine::Size win = windowSize();
        auto flash = std::make_shared<BossDeadFlash>();
        flash->setColor({255, 140, 0});
        flash->setOpacity(0);
        flash->setContentSize(win);
        flash->hold(0.1f);
        root->addChild(flash, kBossDeadFlashZOrder);
        std::weak_ptr<BossDeadFlash> weak = flash;
        flash->runAction(engine::Sequence::create({
            engine::FadeTo::create(0.2f, 60),
            engine::CallFunc::create([weak] {
                if (auto f = weak.lock()) f->setSpeedWhileHeld(0.2f);
            }),
            engine::DelayTime::create(0.2f),
            engine::FadeTo::create(0.2f, 0),
            engine::CallFunc::create([weak] {
                if (auto f = weak.lock()) {
                    f->release();
                    f->removeFromParent(true);
                }
            }),
        }));
    }
    if (!boss) return;
    // On the body model's node; before the model has loaded, on the model root.
    Node* on = boss->getModel() && boss->getModel()->getNode() ? boss->getModel()->getNode().get()
                                                               : boss->getModelRoot().get();
    if (on) play_csb_effect(kBossDeadFile, on, 0.0f, boss->getCenterPoint().y);
}

void EffectManage::play_screen_jitter(int direction, float seconds, float amplitude) {
    SceneCamera::instance().play_screen_jitter(direction, seconds, amplitude);
}

void EffectManage::addEffect(const std::shared_ptr<Node>& node) {
    Node* root = SceneManager::instance().getSceneEffectRoot();
    if (root && node) root->addChild(node);
}

// ---- state ----

const Timer& EffectManage::fightValueTimer() {
    return countTimer();
}

std::size_t EffectManage::playingCount() {
    return playing().size();
}

std::size_t EffectManage::loopingCount() {
    return looping().size();
}

void EffectManage::reset() {
    countTimer().stop();
    playing().clear();
    looping().clear();
}
