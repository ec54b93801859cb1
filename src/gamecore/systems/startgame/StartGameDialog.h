// The welcome dialog "startGameDialog" that greets a role created in this
// run at its first scene entry: its art slides and fades in, it closes itself
// after 5 s, or on a click on "Panel_1" once 2 s have passed, and the hero
// then runs its quest again.
#pragma once

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

class StartGameDialog : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::startGameDialog;
    static constexpr const char* kLayout = "startgame/startGameDialog";
    static constexpr int kCountdown = 5;
    // A click counts while the countdown is below this (from the second tick on).
    static constexpr int kClickBelow = 4;

    StartGameDialog(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                    std::any param);
    void destroy() override;

    int countdown() const { return countdown_; }
    // What a click on "Panel_1" does.
    void onPanelClick();

private:
    void tick();
    void close();
    void playEntrance();

    int countdown_ = kCountdown;
    Timer* timer_ = nullptr;  // owned by the window (createTimer)
    bool closed_ = false;
};
