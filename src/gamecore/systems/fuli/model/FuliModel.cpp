#include "gamecore/systems/fuli/model/FuliModel.h"

#include "gamecore/protocol/PacketDispatcher.h"

FuliModel& FuliModel::instance() {
    static FuliModel model;
    return model;
}

void FuliModel::requestGetOnlineData() {
    PacketDispatcher::send_protocol(150, 2);
}
