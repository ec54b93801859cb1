// The smash page (金蛋寻宝 in the national-day container, 气球爆破 in the
// flower container); its twin is the balloon window (QiqiubaopoWin.h).
// Both draw a ZaDanBoard.
// Game thread only.
#pragma once

#include <any>
#include <memory>

#include "gamecore/systems/festivalActivity/view/EventPage.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingZaDanModel.h"
#include "gamecore/systems/guoQingActivity/view/ZaDanBoard.h"

class GuoQingZaDanLayer : public EventPage, public ZaDanBoardView {
public:
    static constexpr const char* kLayout = "csd/guoQingActivity/guoQingZhaDan";
    static constexpr const char* kFoundWord = "通过砸蛋获得";

    explicit GuoQingZaDanLayer(const EventPageArgs& args);
    ~GuoQingZaDanLayer() override;

    // Shown: the countdown of the container the record names, then the board and the finds are asked for.
    void update(int curIndex) override;
    void onHide() override { board_->onHide(); }
    void destroy() override { board_->destroy(); }
};
