// The main HUD window "mainWin", for now a stand-in: an empty layout that the
// window manager can open, close and find by name, holding the virtual
// joystick. While it is open the HUD state of MainPanel (signal indicator,
// battery, clock, right-menu and ride buttons) is live. The HUD's feature
// replaces the class and its layout under the same name.
// Game thread only.
#pragma once

#include <any>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/main/view/Joystick.h"
#include "gamecore/systems/main/view/MainPanel.h"

class MainWin : public MainPanel {
public:
    static constexpr const char* kWindowName = MainPanel::kWindowName;
    static constexpr const char* kLayoutPath = "main/mainWin";

    MainWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
            std::any param);

    // Registers "mainWin" with the window manager as a main HUD window
    // (a later registration of the name replaces this one).
    static void registerWindow();
    // The joystick of the open "mainWin", or none.
    static Joystick* findJoystick();

    // The virtual joystick of the HUD; the same object while the window lives.
    const std::unique_ptr<Joystick> joystick = std::make_unique<Joystick>();
};
