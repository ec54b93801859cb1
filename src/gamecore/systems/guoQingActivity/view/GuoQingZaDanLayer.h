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

class GuoQingZaDanLayer : public EventPage, public ZaDanView {
public:
    static constexpr const char* kLayout = "csd/guoQingActivity/guoQingZhaDan";
    static constexpr const char* kFoundWord = "通过砸蛋获得获得";

    explicit GuoQingZaDanLayer(const EventPageArgs& args);
    ~GuoQingZaDanLayer() override;

    // Shown: the countdown of the container the record names, then the board and the finds are asked for.
    void update(int curIndex) override;
    void onHide() override { board_->onHide(); }
    void destroy() override { board_->destroy(); }

    void initZaDanView() override {}
    void updateZaDanView() override { board_->updateZaDanView(); }
    void initNoticeView() override { board_->initNoticeView(); }
    void insertNewData(const ZaDanFind& record) override { board_->insertNewData(record); }
    void startAction(int slot, std::int32_t itemId, std::int32_t count) override {
        board_->startAction(slot, itemId, count);
    }
    ZaDanBoard& board() { return *board_; }

private:
    std::unique_ptr<ZaDanBoard> board_;
};
