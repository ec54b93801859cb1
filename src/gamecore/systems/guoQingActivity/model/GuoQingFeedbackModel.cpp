/*
 * Keeps the red bag state of the last 151, 106 reply and turns it into displayable values. The
 * request methods just send; onData decodes the answer, replaces the state, and then refreshes the
 * shown page and the red dots. Until the first reply, canGet stays empty and bagValue gives 0.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingFeedbackModel.h"

#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/guoQingActivity/config/YunyingEventConf.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingActivityModel.h"
#include "gamecore/systems/guoQingActivity/model/GuoQingPageHooks.h"
#include "gamecore/systems/guoQingActivity/model/RechargeFanout.h"
#include "native/net/NetPacket.h"

namespace {
constexpr int kSys = 151;
// One bag on the wire is 9 bytes: day and money as ints, then the state as a byte. It must match
// the reads in onData.
constexpr std::size_t kBagBytes = 4 + 4 + 1;
}  // namespace

void GuoQingFeedbackModel::registerProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 106, [](const ProtocolArgs& a) { instance().onData(a.pack()); });
}

void GuoQingFeedbackModel::requestFeedbackWinData() { PacketDispatcher::send_protocol(kSys, 106); }
void GuoQingFeedbackModel::requestGetHongBao(int bag) { PacketDispatcher::send_protocol(kSys, 107, {bag}); }

double GuoQingFeedbackModel::getFanLiPresent(int day) { return yunyingconf::feedbackPercent(1, day) / 100.0; }

std::int64_t GuoQingFeedbackModel::bagValue(int i) const {
    // Also covers the time before the first reply, when the list is empty.
    if (i < 1 || i > static_cast<int>(state_.redData.size())) return 0;
    const auto money = static_cast<std::int64_t>(state_.redData[static_cast<std::size_t>(i - 1)].money);
    // The product is formed in 64 bits, since a large int32 sum times a percent could overflow.
    // Dividing last keeps the precision: 1050 at 15 percent is 15750 / 100 = 157.
    return money * yunyingconf::feedbackPercent(1, i) / 100;
}

void GuoQingFeedbackModel::onData(native::NetPacket& pack) {
    pack.readByte();  // the configuration index: the page reads configuration 1
    const std::int32_t day = pack.readInt();
    const std::size_t n = pack.readCount<std::int32_t>(kBagBytes);
    std::vector<Bag> bags(n);
    bool any = false;
    for (auto& b : bags) {
        b.day = pack.readInt();
        b.money = pack.readInt();
        b.state = pack.readByte();
        any = any || b.state == 1;
    }
    state_.currDay = day;
    state_.redData = std::move(bags);
    // A reply without bags stores false, which differs from the empty value that means no reply
    // yet.
    state_.canGet = any;
    if (auto* p = rechargefanout::page<FeedbackHook>(winnames::GuoQingActivityWin)) p->updateFeedbackView();
    GuoQingActivityModel::instance().checkShowRedPoint();
}
