#include "gamecore/systems/fuli/model/FuliModel.h"

#include "engine/ui/Widget.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"

FuliModel& FuliModel::instance() {
    static FuliModel model;
    return model;
}

void FuliModel::requestGetOnlineData() {
    PacketDispatcher::send_protocol(150, 2);
}

void FuliModel::init_fuli_cc() {
    registerArrivals("FuliModel", 150, {1, 2, 3, 4, 6, 7});
    registerArrivals("FuliModel", 26, {119, 120});
}

void FuliModel::init() {
    PacketDispatcher::send_protocol(150, 2);
    PacketDispatcher::send_protocol(150, 6);
}

void FuliModel::setButtonState(engine::Widget& button, bool state) {
    button.setEnabled(state);
    button.setTouchEnabled(state);
    button.setBright(state);
    if (state) button.setVisible(true);
}
