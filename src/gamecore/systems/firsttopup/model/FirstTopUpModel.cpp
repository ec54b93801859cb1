#include "gamecore/systems/firsttopup/model/FirstTopUpModel.h"

#include "gamecore/protocol/PacketDispatcher.h"
#include "outside/yunyingtimemodel.h"

void FirstTopUpModel::showBtn() {
    if (!yunyingtimemodel::instance().getYunyingById(kActivityId)) return;
    buttonOffered_ = true;
    PacketDispatcher::send_protocol(138, 40);
}
