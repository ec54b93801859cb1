/*
 * Builds the mask of a guide step and animates it when a tap on it has nothing better to do. The
 * constructor creates the panels, lays them around the hole and puts the hole with its effect on
 * top. A tap goes through onMaskTap, which may start a timer whose ticks call the same layout
 * routine with a shrinking hole. The layout therefore lives in showFocusEffect alone, and the
 * stored hole is both the animation's end point and its resting state.
 */
#include "gamecore/instruction/FullScreenPanel.h"

#include <algorithm>

#include "common/Log.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/Helper.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/instruction/InstructionHost.h"

namespace {

constexpr float kFocusTick = 0.1f;

std::shared_ptr<engine::Layout> darkPanel() {
    auto panel = engine::Layout::create();
    panel->setBackGroundColorType(engine::Layout::BackGroundColorType::Solid);
    panel->setBackGroundColor(engine::Color3B::BLACK);
    panel->setBackGroundColorOpacity(0);
    return panel;
}

// The widget a step names by window and widget name: the window of that name
// (or the UI root's child of that name), then its widget by name, else the
// one its guide lookup gives.
engine::WidgetPtr namedWidget(const std::string& winName, const std::string& btnName) {
    auto& ui = UIManager::instance();
    if (auto window = ui.find_window(winName)) {
        if (auto widget = window->seekWidgetByName(btnName)) return widget;
        if (auto* host = dynamic_cast<InstructionChildHost*>(window.get())) return host->getInstructionChild(btnName);
        // A window that was found ends the search: the UI root is not tried, even if the window
        // lacks the widget.
        return nullptr;
    }
    auto* root = ui.get_ui_root();
    engine::NodePtr child = root ? root->getChildByName(winName) : nullptr;
    if (!child) return nullptr;
    return engine::seekWidgetByName(child.get(), btnName);
}

}  // namespace

FullScreenPanel::FullScreenPanel(double x, double y, double w, double h, bool lock, InstructionStep config)
    : lock_(lock), config_(std::move(config)), x_(x), y_(y), w_(w), h_(h) {
    // A hole on the left or bottom edge is one point narrower or lower.
    if (x_ == 0) w_ -= 1;
    if (y_ == 0) h_ -= 1;
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    view_ = engine::Layout::create();
    view_->setContentSize(screen);
    view_->setTouchEnabled(false);
    for (auto& panel : panels_) {
        panel = darkPanel();
        view_->addChild(panel);
        if (lock_) {
            panel->setTouchEnabled(true);
            panel->addClickEventListener([this](engine::Widget*) { onMaskTap(); });
        } else {
            panel->setVisible(false);
        }
    }
    showFocusEffect(x_, y_, w_, h_, 0.0f);
    hole_ = engine::Layout::create();
    hole_->setName("instructionHole");
    hole_->setContentSize({static_cast<float>(w_), static_cast<float>(h_)});
    hole_->setPosition({static_cast<float>(x_), static_cast<float>(y_)});
    hole_->setTouchEnabled(true);
    hole_->setSwallowTouches(false);
    view_->addChild(hole_);
    // The effect is a child of the hole, so half its width and height is the centre.
    EffectManage::playUIEffectForEver(hole_.get(), Instruction::kHoleEffectId, static_cast<float>(w_ / 2),
                                      static_cast<float>(h_ / 2));
}

FullScreenPanel::~FullScreenPanel() { destroy(); }

void FullScreenPanel::showFocusEffect(double x, double y, double w, double h, float alpha) {
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    const double W = screen.width;
    const double H = screen.height;
    struct Box {
        double x, y, w, h;
    };
    // The four boxes tile the screen without overlapping, so no area is darkened twice. On a 1000
    // x 600 screen with the hole at (100, 200), 300 x 50: bottom (0, 0, 400, 200), right (400, 0,
    // 600, 600), top (100, 250, 300, 350), left (0, 200, 100, 400), each as x, y, width, height.
    const std::array<Box, 4> boxes = {{
        {0, 0, x + w, y},
        {x + w, 0, W - x - w, H},
        {x, y + h, w, H - y - h},
        {0, y, x, H - y},
    }};
    alpha_ = alpha;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        const Box& b = boxes[i];
        panels_[i]->setPosition({static_cast<float>(b.x), static_cast<float>(b.y)});
        // A hole reaching past the screen edge gives a negative extent, which becomes an empty
        // panel.
        panels_[i]->setContentSize({static_cast<float>(std::max(0.0, b.w)), static_cast<float>(std::max(0.0, b.h))});
        panels_[i]->setBackGroundColorOpacity(static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 255.0f)));
    }
}

bool FullScreenPanel::isFocusing() const { return focusTimer_ && !focusTimer_->isIdle(); }

void FullScreenPanel::onMaskTap() {
    bool handled = false;
    if (config_.clickCode) {
        // A routine that fails is logged by the registry; the tap still counts.
        Instruction::runClickRoutine(*config_.clickCode);
        handled = true;
    } else if (config_.winName && config_.btnName) {
        auto widget = namedWidget(*config_.winName, *config_.btnName);
        // A widget that is missing or has no guide callback leaves the tap unhandled, so the focus
        // animation answers it instead.
        if (widget && widget->instructionCB()) {
            // The callback is copied and the widget held by a shared pointer, so both outlast a
            // press that closes the window.
            auto press = widget->instructionCB();
            press(widget.get());
            handled = true;
        }
    }
    // A further tap during the animation does not restart it.
    if (!handled && !isFocusing()) startFocus();
}

void FullScreenPanel::startFocus() {
    percent_ = 0.0;
    count_ = 0;
    view_->setTouchEnabled(true);
    if (!focusTimer_) focusTimer_ = std::make_unique<Timer>();
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    focusTimer_->start(kFocusTick, [this, screen](float) {
        percent_ += 0.2;
        // The tolerance keeps rounding in the repeated 0.2 sums from costing an extra tick. Later
        // ticks go past 1 and are set back to it, so count_ is 1, 2 and 3 on ticks five, six and
        // seven.
        if (percent_ >= 1.0 - 1e-9) {
            percent_ = 1.0;
            ++count_;
        }
        const double p = percent_;
        // Interpolates from the whole screen (p = 0) to the hole (p = 1). For a hole at x 100, 300
        // wide, on a 1000 wide screen, the first tick (p = 0.2) gives x 20 and width 1000 - 0.2 *
        // 700 = 860.
        showFocusEffect(p * x_, p * y_, screen.width + p * (w_ - screen.width), screen.height + p * (h_ - screen.height),
                        static_cast<float>(64.0 + 128.0 * p));
        if (count_ > 2) {
            // Undoes the touch setting made at the start; otherwise the base layer would go on
            // taking the taps meant for the target.
            view_->setTouchEnabled(false);
            focusTimer_->stop();
            showFocusEffect(x_, y_, w_, h_, 0.0f);
        }
    });
}

void FullScreenPanel::destroy() {
    // The tick callback uses this object, so the timer must be stopped before the members go. The
    // view is not taken off its parent here.
    if (focusTimer_) focusTimer_->stop();
}
