// The effect playback helpers: one table of operations through which windows,
// the HUD, entities and models put visual effects on screen.
//
// - Timeline effects from layout-animation files: UI effects by effect id
//   (once, with a finish callback, or looped), collectible-title and ring
//   effects (looped), and any animation file by path.
// - Frame-sheet animations: the sprite sheet of an effect id played as a
//   looping sequence of numbered frames.
// - Frame-action effects: animated sprites whose files come from the effect
//   table (EffectConfig), played once or looped, singly or as a burst of 15.
// - Three banners on the UI root, built at their first use and from then on
//   only shown and hidden: the fight-value panel (name "fightvaluepanel",
//   z-order 999999 over the windows where it leaves their controls and
//   texts clear, else EFFECT_ZORDER under them) and the auto-fight and
//   auto-pathing banners (tags 30000 and 30001, z-order EFFECT_ZORDER).
// - The boss-death slow motion with its orange flash (z-order 9999 on the UI
//   root), and forwarders to the camera's shake and the scene-effect root.
//
// Every operation builds nodes under the parent the caller gives (or the UI
// root or the scene-effect root) and returns what the caller may keep. The
// only state kept here is the one count timer of the fight-value panel and
// the one-shot effects that have not ended yet. Game thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Node;
class Sprite;
class XAnimateSprite;
}  // namespace engine

class CsbFile;
class CsbFileEffect;
class Entity;
class Timer;

class EffectManage {
public:
    EffectManage() = delete;

    using Finished = std::function<void()>;
    using Loaded = std::function<void(const std::shared_ptr<CsbFileEffect>&)>;

    // ---- fixed values ----

    static constexpr int kDefaultActionId = 0;
    static constexpr int AUTOFIGHT_TAG = 30000;
    static constexpr int AUTORUN_TAG = 30001;
    // The z-order of the two banners on the UI root: above the HUD, under
    // every window (a window opened over the HUD covers them).
    static constexpr int EFFECT_ZORDER = 5;
    static constexpr float halfTime = 0.2f;
    static constexpr const char* kFightValuePanelName = "fightvaluepanel";
    static constexpr int kFightValueZOrder = 999999;
    static constexpr int kBossDeadFlashZOrder = 9999;
    static constexpr int kFrameActionZOrder = 255;
    // Children of the fight-value panel's "Panel_fight".
    static constexpr int kCounterTag = 99;
    static constexpr int kDifferenceTag = 98;
    static constexpr int kArrowTag = 97;
    static constexpr int kEchoTag = 96;
    // The count: a tick every 0.02 s, 50 steps, 70 ticks shown at the target.
    static constexpr float kCountInterval = 0.02f;
    static constexpr int kCountSteps = 50;
    static constexpr int kTicksAtTarget = 70;
    static constexpr int kBurstCopies = 15;

    static constexpr const char* kFightValueLayout = "csd/main/FightValuePanel.csb";
    static constexpr const char* kCounterDigits = "ui/fonteffect/fightvaluenumber.png";
    static constexpr const char* kDifferenceDigits = "ui/fonteffect/add.png";
    static constexpr const char* kUpArrow = "ui/fonteffect/up.png";
    static constexpr const char* kDownArrow = "ui/common_/arrow_03.png";
    static constexpr const char* kBannerSide = "ui/autorun/img.png";
    static constexpr const char* kBossDeadFile = "engine_anim/csb/public/bossdead.csb";

    // ---- files ----

    // "frame_res/csd/uieffect/uieffect_<id>.csb", animation "uieffect_<id>";
    // with the new-tool flag "frame_res/csb/new_uieffect/<id>/act_all.csb",
    // animation "show_0".
    static std::string uiEffectPath(int effectId, bool newTool = false);
    static std::string uiEffectAnimation(int effectId, bool newTool = false);
    // "frame_res/csd/uichenghao/<id>/act_all.csb".
    static std::string chenghaoPath(int titleId);
    // "frame_res/csb/uishow/ring/<id>/act_all.csb".
    static std::string jieZhiPath(int ringId);
    // "frame/uieffect/<id>/0.plist" (texture "0.png" beside it).
    static std::string frameSheetPath(int effectId);
    // "frame/uieffect/<id>/<sub>/00003.png"; without a sub-effect
    // "frame/uieffect/<id>/00003.png".
    static std::string frameName(int effectId, std::optional<int> subEffectId, int index);

    // ---- timeline effects ----

    // Plays the UI effect under the parent and returns its object at once.
    // Once loaded: at the last frame it removes itself (its node goes back
    // to the file cache) and then calls `finished`; it stands at (x, y),
    // plays once (looped with the loop flag, which never finishes) and takes
    // the z-order when given. Nothing (nullptr) without a parent or an id.
    static std::shared_ptr<CsbFileEffect> playUIEffect(engine::Node* parent, std::optional<int> effectId, float x,
                                                       float y, std::optional<int> zOrder = std::nullopt,
                                                       Finished finished = {}, bool newTool = false,
                                                       bool loop = false);
    // The UI effect looped. Once loaded: `loaded` runs with the object, then
    // the timeline starts looped, then the effect takes (x, y) and the
    // z-order when given (so these replace what `loaded` set).
    static std::shared_ptr<CsbFileEffect> playUIEffectForEver(engine::Node* parent, std::optional<int> effectId,
                                                              float x, float y,
                                                              std::optional<int> zOrder = std::nullopt,
                                                              Loaded loaded = {}, bool newTool = false);
    // The looped effect of a collectible title or a ring ("show_0"). Once
    // loaded: `loaded` runs, the timeline starts looped, the effect takes
    // the position only when both coordinates are given, and the z-order
    // when given.
    static std::shared_ptr<CsbFileEffect> playChenghaoEffectForEver(
        engine::Node* parent, std::optional<int> titleId, std::optional<float> x = std::nullopt,
        std::optional<float> y = std::nullopt, std::optional<int> zOrder = std::nullopt, Loaded loaded = {});
    static std::shared_ptr<CsbFileEffect> playJieZhiEffectForEver(
        engine::Node* parent, std::optional<int> ringId, std::optional<float> x = std::nullopt,
        std::optional<float> y = std::nullopt, std::optional<int> zOrder = std::nullopt, Loaded loaded = {});

    // The file loaded at once, its whole timeline played once from frame 0;
    // it rests on its last frame. Positioned only when both x and y are given.
    static std::shared_ptr<CsbFile> play_csb_effect(std::string path, engine::Node* parent,
                                                    std::optional<float> x = std::nullopt,
                                                    std::optional<float> y = std::nullopt);
    // The named timeline looped, the same positioning rule.
    static std::shared_ptr<CsbFileEffect> play_csb_effect_forever(std::string path, engine::Node* parent,
                                                                  std::optional<float> x, std::optional<float> y,
                                                                  std::string_view timeline);
    // play_csb_effect on the UI root.
    static std::shared_ptr<CsbFile> play_csb_effect_in_screen(std::string path,
                                                              std::optional<float> x = std::nullopt,
                                                              std::optional<float> y = std::nullopt);

    // ---- frame-sheet animations (the sixth argument has no effect) ----

    // Frames "frame/uieffect/<id>/<sub>/<00000>.png" 0 to count - 1, 0.1 s each, forever.
    static void playUIEffectEx(engine::Node* parent, int effectId, float x, float y, int zOrder, std::nullopt_t,
                               int subEffectId, int frameCount);
    // Frames "frame/uieffect/<id>/<00000>.png" 0 to count - 1, frameTime each, forever.
    static std::shared_ptr<engine::Sprite> playUIEffectAnimation(engine::Node* parent, int effectId, float x, float y,
                                                                 int zOrder, std::nullopt_t, int frameCount,
                                                                 float frameTime);

    // ---- frame-action effects ----

    // The effect table's animation of the id under the node (z-order 255,
    // tag = the id), action `actionId`, looped or once (then removing
    // itself at its end), mirrored with the flip flag. An id the table lacks
    // plays nothing (logged).
    static void play_skill_effect(engine::Node* node, int effectId, bool loop, std::optional<float> x = std::nullopt,
                                  std::optional<float> y = std::nullopt, int actionId = kDefaultActionId,
                                  bool flip = false);
    // Removes every child of the node tagged with the effect id.
    static void remove_effect(engine::Node* node, int effectId);
    // 15 one-shot copies in a 5 x 3 grid around the node's origin, each
    // starting after a random 0.2 to 1.0 s.
    static void play_bs_effect(engine::Node* node, int effectId);
    // The sprite loaded and added (not yet playing); nullptr without a node
    // or for an id the table lacks.
    static std::shared_ptr<engine::XAnimateSprite> _create_effect(engine::Node* node, int effectId, bool loop,
                                                                  std::optional<float> x, std::optional<float> y);
    static void _playAction(engine::XAnimateSprite& sprite, bool loop, int actionId = kDefaultActionId);
    // The position of burst copy i (1 to 15).
    static std::pair<float, float> burstPosition(int copy);

    // ---- banners ----

    // The fight-value panel counting from the old to the new value (see the
    // source for the steps). A call during a show starts it afresh.
    static void createFightValueEffect(std::int64_t oldValue, std::int64_t newValue);
    // Moves the fight-value panel, while it shows, clear of what the screen
    // shows now: for a layer that has just come over the windows (a reveal).
    // The show itself looks again every few ticks.
    static void keepFightValueClear();
    // The banner shown (built at the first call) and returned.
    static engine::Node* createAutoFightEffect();
    static engine::Node* createAutoRunEffect();
    // The banner hidden; nothing when it was never built.
    static void removeAutoFightEffect();
    static void removeAutoRunEffect();

    // ---- scene and camera ----

    // Slow motion (game speed 0.1, then 0.2) under an orange flash for 0.6 s
    // of game time (4 s of real time), then speed 1 and the flash gone; the
    // boss-death animation on the boss's model.
    static void playBossDeadAction(Entity* boss);
    // The camera shake: direction 1 vertical, 2 horizontal, else both.
    static void play_screen_jitter(int direction, float seconds, float amplitude);
    // The node under the scene-effect root.
    static void addEffect(const std::shared_ptr<engine::Node>& node);

    // Kept for the callers that name them; they do nothing.
    static void init() {}
    static void play_effect(engine::Node*, int, bool, std::optional<float> = std::nullopt,
                            std::optional<float> = std::nullopt) {}
    static void teleportSceneEffect(const std::function<void()>&) {}

    // ---- state ----

    // The fight-value count timer (idle between shows).
    static const Timer& fightValueTimer();
    // One-shot effects that have not ended yet.
    static std::size_t playingCount();
    // Looped effects held while their node stands under a parent (the
    // caller need not keep them).
    static std::size_t loopingCount();
    // Stops the count and the slow motion's hold on the game speed and
    // forgets the one-shot and looped effects, as at start.
    static void reset();
};
