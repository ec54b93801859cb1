// The in-trial window "BringUpFuBenWin": the current target of the running
// child trial with its progress bar, the target's number among all targets,
// the countdown of the star rating being played for and the time left in the
// run (1 s steps on the game clock). The trial model opens it on every trial
// start; the dungeon HUD closes it when the dungeon is left.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

class Timer;

class BringUpFuBenWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::BringUpFuBenWin;
    static constexpr const char* kLayout = "bring_up/BringUpFuBenWin";
    // Opened by the trial's data as the scene is entered: it waits for the
    // loading screen to go.
    static constexpr SceneWait kSceneWait = SceneWait::WithScene;

    BringUpFuBenWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);
    ~BringUpFuBenWin() override;

    void initView();
    void updateView(int index);
    void startUpdateTime();
    void endTime();
    void destroy() override;

    // ---- whether the star countdown runs ----
    bool counting() const;

private:
    void tick(float dt);

    std::shared_ptr<Timer> downTime_;
    std::optional<double> fubenShengYuTime_;
    std::optional<double> usetime_;
    double tierLeft_ = 0;
    int tierStars_ = 1;
};
