// The window of a name whose system the client does not have (the names that
// docs/stand-ins.md lists under "Stand-in windows"): a small box that says
// "系统未开启" with a button that closes it. Features declare it under those
// names with feature::standIn(name); callers open, find and close it by name
// through the window manager, as they will the real window.
// Game thread only.
#pragma once

#include <any>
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

    // True while the name is registered to the stand-in.
    static bool isStandIn(std::string_view name);
};
