#include "gamecore/systems/jinjiefuben/model/JinjieFubenModel.h"

#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"

void JinjieFubenModel::initJinjieFubenProtocol() {
    registerArrivals("JinjieFubenModel", 172, {125, 126});
    PacketDispatcher::register_protocol_callback(172, 127, &JinjieFubenModel::onEnterReply);
    registerArrivals("JinjieFubenModel", 172, {128});
    PacketDispatcher::register_protocol_callback(172, 202, &JinjieFubenModel::onGoalProgress);
}

void JinjieFubenModel::onEnterReply(const ProtocolArgs& args) {
    const int index = args.asInt(0);
    instance().setFbId(index);
    if (auto node = BattleInfoNode::find()) node->updateTimeLeft(index, args.asInt64(1));
}

void JinjieFubenModel::onGoalProgress(const ProtocolArgs& args) {
    if (auto node = BattleInfoNode::find()) node->updateJinjieBattleInfo(args.asInt(0), args.asInt(1));
}
