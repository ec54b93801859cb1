// The balloon window "QiqiubaopoWin", opened from its HUD button "气球爆破"
// while the smash runs: the smash board in a window of its own, asking for
// the board and the finds once when it is built; its rare rewards follow
// the configuration row of record 57.
// Game thread only.
#pragma once

#include <any>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingZaDanModel.h"
#include "gamecore/systems/guoQingActivity/view/ZaDanBoard.h"

class QiqiubaopoWin : public GUIWindow, public ZaDanBoardView {
public:
    static constexpr const char* kLayout = "qiqiubaopo/QiqiubaopoWin";
    static constexpr const char* kFoundWord = "通过戳破气球获得";

    QiqiubaopoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);
    void destroy() override;
};
