// The agreement window "protocolWin": the user agreement (type 1) or the
// guest agreement (any other type) as a list of paragraphs under a title.
// Until update is called it shows the texts of its layout; "confirmBtn"
// hides it. No screen of the road into the game opens it.
#pragma once

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

class ProtocolWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::protocolWin;
    static constexpr const char* kLayout = "login/protocolWin";
    static constexpr int kUserAgreement = 1;

    ProtocolWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param);

    // Empties the list and shows the agreement of the type.
    void update(int type);
    using GUIWindow::update;
};
