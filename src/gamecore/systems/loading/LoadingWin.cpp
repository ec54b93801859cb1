/*
 * Drives the loading bar from a frame timer: each onFrame() either loads a batch of modules, or
 * runs the waiting step and lets the bar climb, or finishes the window. The static operations
 * never move the bar themselves; they change the target, the flag or the step of the open window,
 * and the next frame acts on them. Whether modules are still pending is process-wide, while the
 * position in the list belongs to the window. A window closed halfway through the list therefore
 * makes the next one start again at the first module, and load steps can run more than once.
 */
#include "gamecore/systems/loading/LoadingWin.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "common/Log.h"
#include "common/helpers/CustomEvent.h"
#include "common/helpers/CustomEventHelper.h"
#include "common/helpers/Timer.h"
#include "common/ui/UIManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameFlow.h"
#include "gamecore/systems/loading/FeatureModules.h"
#include "gamecore/systems/loading/LoadingTips.h"
#include "gamecore/systems/login/view/LoginViewShared.h"

using loginview::required;

namespace {

// Process-wide: the feature modules are loaded and the handlers registered once per run.
bool g_modulesPending = true;

}  // namespace

LoadingWin::LoadingWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      bar_(required<engine::LoadingBar>(*this, "LoadingBar")),
      percentText_(required<engine::Text>(*this, "percent")),
      tip_(required<engine::Text>(*this, "tip_1")) {
    // 1. The background swallows touches, so that nothing below reacts.
    auto background = required<engine::Widget>(*this, "Image_1");
    background->setTouchEnabled(true);
    background->addClickEventListenerEx([](engine::Widget*) {});

    // 2. An empty bar.
    current_ = 0.0f;
    showPercent();

    // 3. The opening values and the frame timer.
    target_ = 100.0f;
    speed_ = kStartSpeed;
    enterSuccess_ = true;
    // Positions count from 1; loadModules() subtracts 1 to index the list.
    nextModule_ = 1;
    moduleCount_ = static_cast<int>(FeatureModules::list().size());
    timer_ = &createTimer();
    // The timer belongs to the window and stops with it.
    timer_->start(0.0f, [this](float) { onFrame(); });

    // 4. A tip, any with equal chance.
    const auto& tips = loadingtips::tips();
    if (!tips.empty()) {
        const auto& tip = tips[static_cast<std::size_t>(std::rand()) % tips.size()];
        tip_->setString(tip.text);
        auto icon = required<engine::ImageView>(*this, "Image_icon");
        icon->loadTexture(fmt::format(kIconFormat, tip.icon), engine::TextureResType::Frame);
        icon->ignoreContentAdaptWithSize(true);
    }

    // 5.
    required<engine::Widget>(*this, "Image_bg")->setVisible(false);
}

// The timer's callback captures this, so it is stopped before the base class takes the window
// down.
void LoadingWin::destroy() {
    if (timer_) timer_->stop();
    GUIWindow::destroy();
}


bool LoadingWin::isTimerRunning() const {
    return timer_ && !timer_->isIdle();
}

const std::string& LoadingWin::tipText() const {
    return tip_->getString();
}

void LoadingWin::onFrame() {
    // A target at or below the current percent pauses everything in this branch, module loading
    // and the waiting step included.
    if (current_ < target_) {
        if (g_modulesPending) {
            loadModules();
        } else {
            if (firstFrameStep_) {
                // The step is moved out and the member cleared before the call, so it runs once,
                // and a step that sets a follow-up through setFirstCallFunc() does not have it
                // wiped.
                auto step = std::move(firstFrameStep_);
                firstFrameStep_ = nullptr;
                step();
                // The step may have closed the window (a refused entry).
                if (isDestroyed()) return;
            }
            // Read after the step has run, so a step that clears the flag holds the bar in this
            // same frame.
            if (enterSuccess_) {
                // The cap is 100, not the target, so the bar can pass a lower target by part of
                // one increment. The increments are 0.60, 0.622, 0.644 and so on: from 20 % to 100
                // % takes 63 frames.
                current_ = std::min(100.0f, current_ + speed_);
                speed_ += kSpeedGrowth;
            }
        }
        showPercent();
    } else if (current_ >= 100.0f) {
        // Reached one frame after the bar got to 100, so the full bar is set before the window
        // hides.
        finish();
    }
    // Below 100 the window waits for a higher target.
}

// Loads the next batch and scales the bar by the share of the list done. With 10 modules the
// batches are 1-4, 5-8 and 9-10, and the bar goes to 8, 16 and 20 %. A module that load() refuses
// still counts as done.
void LoadingWin::loadModules() {
    const auto& modules = FeatureModules::list();
    moduleCount_ = static_cast<int>(modules.size());
    const int last = std::min(moduleCount_, nextModule_ + kModulesPerFrame - 1);
    for (int position = nextModule_; position <= last; ++position) {
        FeatureModules::load(modules[static_cast<std::size_t>(position - 1)]);
    }
    // False for an empty list (last is 0, nextModule_ is 1), which also keeps the division away
    // from a zero count.
    if (last >= nextModule_) {
        current_ = static_cast<float>(last) / static_cast<float>(moduleCount_) * kModulesShare;
        nextModule_ = last + 1;
    }
    if (nextModule_ > moduleCount_) {
        // An empty list counts as loaded.
        if (moduleCount_ == 0) current_ = kModulesShare;
        // The packet-registration module is part of this build: nothing to load.
        if (auto* flow = GameFlow::port.get()) flow->registerAllProtocol();
        g_modulesPending = false;
    }
}

void LoadingWin::showPercent() {
    bar_->setPercent(current_);
    // Rounded down, so the text shows 99 at 99.9 and reaches 100 only with the full bar.
    percentText_->setString(fmt::format(kPercentFormat, static_cast<int>(std::floor(current_))));
}

void LoadingWin::finish() {
    if (timer_) timer_->stop();
    UIManager::instance().hide_window(kWindowName, true);
    CustomEventHelper::dispatchEvent(CustomEvent::EnterSceneFinish);
}

// ---- class operations ------------------------------------------------------------------

std::shared_ptr<LoadingWin> LoadingWin::openWindow() {
    auto window = std::dynamic_pointer_cast<LoadingWin>(UIManager::instance().find_window(kWindowName));
    // A destroyed window that the manager still finds counts as not open, so the class operations
    // leave it alone.
    if (!window || window->isDestroyed()) return nullptr;
    return window;
}

bool LoadingWin::covering() {
    return UIManager::instance().findVisibleView(kWindowName) != nullptr && openWindow() != nullptr;
}

void LoadingWin::setFirstCallFunc(std::function<void()> step) {
    if (auto window = openWindow()) window->firstFrameStep_ = std::move(step);
}

void LoadingWin::setEnterSuccState(bool flag) {
    if (auto window = openWindow()) window->enterSuccess_ = flag;
}

// Sets the target only; the bar still has to climb there, and a target below the current percent
// does not pull it back.
void LoadingWin::setPercent(float percent) {
    if (auto window = openWindow()) window->target_ = percent;
}

void LoadingWin::addPercent(float percent) {
    if (auto window = openWindow()) window->target_ += percent;
}

void LoadingWin::closeWin() {
    if (auto window = openWindow()) {
        if (window->timer_) window->timer_->stop();
        // A step that has not run yet is dropped with the window, so it never starts after a
        // close.
        window->firstFrameStep_ = nullptr;
        UIManager::instance().hide_window(kWindowName, true);
    }
}

bool LoadingWin::enterSuccState() {
    auto window = openWindow();
    return !window || window->enterSuccess_;
}

bool LoadingWin::hasPendingStep() {
    auto window = openWindow();
    return window && static_cast<bool>(window->firstFrameStep_);
}

bool LoadingWin::modulesPending() {
    return g_modulesPending;
}

// Resets the process-wide flag only; a window already open keeps its position in the list.
void LoadingWin::reset() {
    g_modulesPending = true;
}
