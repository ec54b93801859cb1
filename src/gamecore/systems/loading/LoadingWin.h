// The enter-game loading window "loadingWin": between the choice of a role
// and the first frame of play.
//
// On its first opening in a run it loads the feature modules of the module
// list, four in each frame, which fills the first 20 % of its bar, and in the
// frame of the last batch has every feature model register its message
// handlers (registerAllProtocol of PacketRegister, once per run). On a later
// frame it runs the step the role model gave it, the enter request. While
// the server has not accepted the entry the bar stands still; once it has,
// the bar climbs with growing speed towards the target percent (which the
// hero's preloading of skill-effect textures may lower and raise again); at
// 100 % the window hides itself and dispatches "enter_scene_finish". A later
// opening in the same run (after a reconnect, or back from the login window)
// loads nothing and only shows the climbing bar.
//
// Class operations act on the open "loadingWin" and do nothing when it is
// not open.
//
// It covers the scene (kCoversScene): the windows that wait for the scene
// (SceneWait) stay hidden under it, and the window manager shows them when it
// goes by any road (its end at 100 %, a closeWin, a close of every window, a
// hide), before the end event.
#pragma once

#include <functional>
#include <string_view>
#include <memory>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class LoadingBar;
class Text;
}  // namespace engine

class LoadingWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::loadingWin;
    static constexpr const char* kLayout = "loading/loadingWin";
    static constexpr const char* kPercentFormat = "资源加载中：{}%";
    static constexpr const char* kIconFormat = "ui/loading/{}.png";
    static constexpr int kModulesPerFrame = 4;
    static constexpr float kModulesShare = 20.0f;
    static constexpr float kStartSpeed = 0.60f;
    static constexpr float kSpeedGrowth = 0.022f;
    static constexpr bool kCoversScene = true;

    LoadingWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);
    void destroy() override;

    // ---- class operations ----

    // The step to run once on the first frame after the modules are loaded
    // (on the first frame when they were loaded before).
    static void setFirstCallFunc(std::function<void()> step);
    // While false, the bar does not climb after the module loading.
    static void setEnterSuccState(bool flag);
    static void setPercent(float percent);
    static void addPercent(float percent);
    // Stops the window's timer and closes it; no end event is sent.
    static void closeWin();

    // The open window's enter-success flag (true when none is open).
    static bool enterSuccState();
    // The open window has a first-frame step waiting.
    static bool hasPendingStep();
    // The open window, or nullptr.
    static std::shared_ptr<LoadingWin> openWindow();
    // A loading window is open and shown: it covers the scene.
    static bool covering();

    // True until the modules have been loaded and the handlers registered in this run.
    static bool modulesPending();
    // Modules pending again, as at start.
    static void reset();

    // ---- what the window holds ----
    float currentPercent() const { return current_; }
    float targetPercent() const { return target_; }
    float speed() const { return speed_; }
    int nextModuleIndex() const { return nextModule_; }
    int moduleCount() const { return moduleCount_; }
    bool isTimerRunning() const;
    const std::string& tipText() const;

    // One frame of the window (the frame timer calls it).
    void onFrame();

private:
    void loadModules();
    void showPercent();
    void finish();

    std::shared_ptr<engine::LoadingBar> bar_;
    std::shared_ptr<engine::Text> percentText_;
    std::shared_ptr<engine::Text> tip_;
    float current_ = 0.0f;
    float target_ = 100.0f;
    float speed_ = kStartSpeed;
    bool enterSuccess_ = true;
    int nextModule_ = 1;
    int moduleCount_ = 0;
    std::function<void()> firstFrameStep_;
    Timer* timer_ = nullptr;  // owned by the window (createTimer)
};
