#include "gamecore/systems/activity/model/duliactivitymodel.h"

#include "gamecore/systems/quanminliehun/model/QuanminModel.h"

void duliactivitymodel::enterActivity(int index) {
    PacketDispatcher::send_protocol(174, 213, {index});
    if (index == QuanminModel::kActivityId) QuanminModel::instance().reqMyExp();
}
