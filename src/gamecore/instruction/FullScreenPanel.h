// The guide's mask: a screen-sized base layer with four dark panels around a
// clear hole over the step's target and a looping effect in the hole.
//
// A locking mask makes the four panels take and keep taps (black, invisible
// until the focus animation); a tap on them (acted on when the finger lifts)
// runs the step's click routine, or presses the step's named widget through
// its guide callback, or else plays the focus animation: the darkness closes
// from the whole screen onto the hole in five 0.1 s ticks (opacity 89.6 to
// 192 of 255), holds one tick and vanishes on the seventh, 0.7 s after the
// tap. While it runs the base layer takes every tap, the hole's too. The
// hole passes its taps on to the target below. A mask that does not lock
// leaves the panels undrawn and without taps.
// Game thread only.
#pragma once

#include <array>
#include <memory>

#include "engine/ui/Layout.h"
#include "gamecore/instruction/InstructionConfig.h"

class Timer;

class FullScreenPanel {
public:
    enum PanelIndex { kBottom = 0, kRight = 1, kTop = 2, kLeft = 3 };

    FullScreenPanel(double x, double y, double w, double h, bool lock, InstructionStep config);
    ~FullScreenPanel();
    FullScreenPanel(const FullScreenPanel&) = delete;
    FullScreenPanel& operator=(const FullScreenPanel&) = delete;

    // The base layer the engine puts on the UI root.
    const std::shared_ptr<engine::Layout>& view() const { return view_; }
    const std::shared_ptr<engine::Layout>& panel(PanelIndex index) const { return panels_[index]; }
    const std::shared_ptr<engine::Layout>& hole() const { return hole_; }
    bool locks() const { return lock_; }
    // Lays the four panels around (x, y, w, h) at the opacity.
    void showFocusEffect(double x, double y, double w, double h, float alpha);
    bool isFocusing() const;
    // The mask panels' current opacity (0 to 255).
    float opacity() const { return alpha_; }
    // A tap on one of the locking panels, as its finger lifts.
    void onMaskTap();
    // Stops the focus animation.
    void destroy();

private:
    void startFocus();

    std::shared_ptr<engine::Layout> view_;
    std::array<std::shared_ptr<engine::Layout>, 4> panels_;
    std::shared_ptr<engine::Layout> hole_;
    bool lock_ = true;
    InstructionStep config_;
    double x_, y_, w_, h_;
    std::unique_ptr<Timer> focusTimer_;
    double percent_ = 0.0;
    int count_ = 0;
    float alpha_ = 0.0f;
};
