#include "gamecore/systems/fuben/model/FubenModel.h"

#include "common/Log.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/fuben/config/FuBenConfig.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"

void FubenModel::initFubenProtocol() {
    registerArrivals("FubenModel", 20, {10});
    PacketDispatcher::register_protocol_callback(20, 12, &FubenModel::onExpBattleInfo);
    registerArrivals("FubenModel", 20, {13, 15, 44});
}

void FubenModel::onExpBattleInfo(const ProtocolArgs& args) {
    auto node = BattleInfoNode::find();
    if (!node) return;
    node->updateBattleInfo(args.asInt(0), args.asInt(1), args.asInt64(2), args.asInt(3), args.asInt64(4));
}

void FubenModel::requestExitFuben() {
    if (SceneManager::instance().get_cur_fuben() == 0) return;
    PacketDispatcher::send_protocol(26, 33);
}

bool FubenModel::showsCountDown(int fubenId) {
    const auto& rows = FuBenConfig::rows();
    for (int row : needShowCountDown) {
        if (row >= 1 && row <= static_cast<int>(rows.size()) && rows[static_cast<std::size_t>(row - 1)].fbid == fubenId) {
            return true;
        }
    }
    return false;
}
