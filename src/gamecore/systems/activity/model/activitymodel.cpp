#include "gamecore/systems/activity/model/activitymodel.h"

#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/crossServerJJC/model/crossServerJJCmodel.h"
#include "gamecore/systems/shenjiefenghuo/model/KuaFuLeiTaiModel.h"
#include "gamecore/systems/shenjiefenghuo/model/ShenJieFengHuoModel.h"
#include "native/net/NetPacket.h"

namespace {

constexpr int kRingActivity = 17;
constexpr int kReady = 1;
constexpr int kRunning = 2;
constexpr int kEnded = 3;
constexpr std::size_t kRowBytes = 12;

}  // namespace

void activitymodel::registerActivityList() {
    PacketDispatcher::register_protocol_callback(26, 36, &activitymodel::onActivityList);
    PacketDispatcher::register_protocol_callback(26, 60, &activitymodel::onActivityList);
}

void activitymodel::onActivityList(const ProtocolArgs& args) {
    auto& pack = args.pack();
    const std::size_t n = pack.readCount<std::int32_t>(kRowBytes);
    std::vector<ActivityRecord> rows;
    for (std::size_t i = 0; i < n; ++i) {
        ActivityRecord r;
        r.id = pack.readInt();
        r.state = pack.readInt();
        r.time = pack.readInt();
        rows.push_back(r);
    }
    instance().setActivityData(std::move(rows));
}

void activitymodel::setActivityData(std::vector<ActivityRecord> data) {
    activityData_ = std::move(data);
    for (const auto& r : activityData_) {
        if (r.id != kRingActivity) continue;
        auto& ring = KuaFuLeiTaiModel::instance();
        ring.SetActInfo(r.state, r.time);
        if (r.state == kReady) {
            ShenJieFengHuoModel::updateHallOn(ShenJieFengHuoIds::KuaFuLeiTai);
        } else if (r.state == kRunning || r.state == kEnded) {
            ring.SetRedPointState(false);
            ring.StopFightRemindDownCounter();
        }
    }
    crossServerJJCmodel::instance().updateBtnState(getActivityStateById(crossServerJJCmodel::kActivityId));
}

std::optional<int> activitymodel::getActivityState(int id) const {
    for (const auto& r : activityData_) {
        if (r.id == id) return r.state;
    }
    return std::nullopt;
}

void activitymodel::reqEnterActivity(int id, std::optional<int> sceneId) {
    if (sceneId) {
        PacketDispatcher::send_protocol(174, 213, {id, *sceneId});
    } else {
        PacketDispatcher::send_protocol(174, 213, {id});
    }
}
