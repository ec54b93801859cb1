// The soul-stone sources window "AncientPathWin" ("获取途径"): four fixed rows,
// each a source with the icon of its feature and a coloured line of the
// qualities it yields. It only informs: no row leads anywhere and nothing is
// sent.
// Game thread only.
#pragma once

#include <array>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

class AncientPathWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::AncientPathWin;
    static constexpr const char* kLayoutPath = "ancient/AncientPathWin";
    struct Source {
        const char* name;
        int sysId;
        const char* desc;
    };
    static const std::array<Source, 4> kSources;

    AncientPathWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param);
    void setData();
    void destroy() override { GUIWindow::destroy(); }
};
