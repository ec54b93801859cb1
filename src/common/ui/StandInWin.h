// The window of a name whose system the client does not have (the names that
// docs/stand-ins.md lists under "Stand-in windows"): a small box that says
// "系统未开启" with a button that closes it. The window manager can show,
// find and close it by name, so the callers behave as they will with the
// real window. Features declare it with feature::standIn(name).
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "common/ui/GUIWindow.h"

class StandInWin : public GUIWindow {
public:
    StandInWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);

    static constexpr const char* kLayoutPath = "common/standInWin";
    // What the box says; the window manager shows it as a notice too when a
    // name without any class is opened.
    static constexpr const char* kText = "系统未开启";

    // Registers the stand-in under the name unless a class is registered for it.
    static void registerIfAbsent(std::string_view name, WINDOW_TYPE type = WINDOW_TYPE::NORMAL);
    // Shows the window of the name, registering the stand-in first when no
    // class is registered for it; the window, or nothing when the manager
    // gave none.
    static std::shared_ptr<GUIWindow> show(std::string_view name, std::any param = {});
    // True while the name is registered to the stand-in.
    static bool isStandIn(std::string_view name);
};
