// The hidden weapon window "AnQiWin": six positions with their attribute,
// level, experience and slot fill, the fight value, the weapon's name and
// overall level, the training cost, the two-ring wheel that spins onto each
// result, the skip-animation box and the two train buttons (once, and
// automatic: the next request 2.5 s after a result, 1 s when skipping).
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/systems/common/helpers/AutoTrainLoop.h"

namespace engine {
class Button;
class CheckBox;
class ImageView;
class Text;
class Widget;
}  // namespace engine

class BagSlot;
class CsbFileEffect;

class AnQiWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::AnQiWin;
    static constexpr const char* kLayoutPath = "anqi/AnQiWin";
    static constexpr float kSpinDelay = 2.5f;
    static constexpr float kSkipDelay = 1.0f;
    static constexpr float kFillFull = 10.0f;
    static constexpr float kFillDepth = 85.0f;
    // The round stencil of each slot's fill, and the alpha above which its pixels count.
    static constexpr const char* kFillStencil = "ui/anqi/bg3.png";
    static constexpr float kFillAlphaThreshold = 0.5f;
    // The looped centre effect in "Panel_effect": its id, place and scale.
    static constexpr int kCentreEffect = 506;
    static constexpr float kCentreX = 50.0f, kCentreY = 50.0f, kCentreScale = 0.5f;
    static constexpr std::array<const char*, 6> kNames = {"天", "坤", "黄", "地", "玄", "乾"};

    AnQiWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
            std::any param);
    static AnQiWin* find();

    void destroy() override;
    void updateView() override;
    void showAction(int position, int gain);
    void endAuto() { loop_.stop(); }
    void onAuto() { loop_.toggle(); }
    void onOnce() { loop_.once(); }

    // The inner wheel's offset for a gain (2, 3, 5; 0 for another).
    static float gainOffset(int gain);
    bool autoRunning() const { return loop_.running(); }
    bool nextPending() const { return loop_.pending(); }

private:
    // Builds slot `position`'s clipped fill and gives it.
    std::shared_ptr<engine::Widget> makeFill(int position);

    struct Line {
        std::shared_ptr<engine::Text> attr, level, exp, up;
        std::shared_ptr<engine::Widget> fill;
    };
    std::array<Line, 6> lines_;
    std::shared_ptr<engine::Text> fight_, cost_, name_, level_;
    std::shared_ptr<engine::Widget> consume_, max_, outer_, inner_;
    std::shared_ptr<engine::CheckBox> skip_;
    std::shared_ptr<BagSlot> slot_;
    std::shared_ptr<CsbFileEffect> centre_;
    AutoTrainLoop loop_;
};
