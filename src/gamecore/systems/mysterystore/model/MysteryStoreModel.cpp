/*
 * Sends the requests of both stores and turns their two replies into window updates; what differs
 * between the stores comes from the twin_ table. An information reply is parsed by onInfo, handed
 * to the open store window and then used to start the two countdowns, which write back through
 * view(). A preview reply opens its own window with the item ids it carried. initMysteryProtocol
 * has to run before either reply can be handled, and a window opened later must request the
 * information again.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/mysterystore/model/MysteryStoreModel.h"

#include <cmath>

#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "native/net/NetPacket.h"
#include "outside/OperationalActivitiesConfig.h"
#include "outside/yunyingtimemodel.h"

namespace {
// moneyType, discount, leftTime, labelType, two prices, the item.
constexpr std::size_t kGoodsBytes = 4 + 8 + 10;
}  // namespace

// The values are positional and follow the member order of MysteryTwin: system 174, then the
// information, refresh, buy and preview sub-ids 74 to 77, then activity 42. A member inserted into
// the struct shifts every value behind it in both tables.
const MysteryTwin MysteryTwin::kMystery{"MysteryModel", 174, 74, 75, 76, 77, 42,
                                        OperationalActivitiesConfig::MYSTERYSTORE, "神秘商店", winnames::MysteryStore,
                                        winnames::MysteryAwardWin, true, "你还有{}次免费刷新", false, "MysteryStore", nullptr,
                                        nullptr};
// The free-refresh text is formatted at run time with one argument, the count, so a second
// automatic placeholder in it would throw.
const MysteryTwin MysteryTwin::kLimit{"MysteryLimitBuyModel", 151, 160, 161, 162, 163, 75,
                                      OperationalActivitiesConfig::MYSTERYLIMITSTORE, "神秘抢购", winnames::MysteryLimitBuy,
                                      winnames::MysteryLimitBuyAwardWin, false, "还有{}次免费刷新", true, "MysteryLimitBuy",
                                      "MysteryLimitBuy_", "神秘抢购活动有机会刷新出以上物品"};

void MysteryStoreModel::reqWinInfo() { PacketDispatcher::send_protocol(twin_.sys, twin_.infoSub); }
// The window passes way 1 while free refreshes are left and 2 otherwise.
void MysteryStoreModel::reqRefresh(int way) { PacketDispatcher::send_protocol(twin_.sys, twin_.refreshSub, {way}); }
// The index is the window's panel number and counts from 1, not from 0.
void MysteryStoreModel::reqBuy(int index) { PacketDispatcher::send_protocol(twin_.sys, twin_.buySub, {index}); }
void MysteryStoreModel::reqReviewAward() { PacketDispatcher::send_protocol(twin_.sys, twin_.previewSub); }

// The handlers capture this, so the model must outlive their registration. The two stores do not
// collide because they register under different systems.
void MysteryStoreModel::initMysteryProtocol() {
    PacketDispatcher::register_protocol_callback(twin_.sys, twin_.infoSub,
                                                 [this](const ProtocolArgs& a) { onInfo(a.pack()); });
    PacketDispatcher::register_protocol_callback(twin_.sys, twin_.previewSub,
                                                 [this](const ProtocolArgs& a) { onPreview(a.pack()); });
}

// Null when the window is not found or does not implement MysteryStoreViews. The pointer is
// borrowed, so callers look it up for each use and do not store it.
MysteryStoreViews* MysteryStoreModel::view() const {
    return dynamic_cast<MysteryStoreViews*>(UIManager::instance().find_window(twin_.window).get());
}

void MysteryStoreModel::showMysteryStoreBtn() {
    // Both stores ask for the same siMysteryStore feature; only the activity id differs. The
    // held() test keeps a repeated call from setting up a button that is already there.
    if (yunyingtimemodel::instance().getYunyingById(twin_.activityId) &&
        GameSysModel::instance().isSysEnabled(SystemIDS::siMysteryStore) && !btn_.held()) {
        const char* window = twin_.window;
        btn_.ensure([window] { UIManager::instance().showWindow(window); });
    }
    reqWinInfo();
}

void MysteryStoreModel::hidemysteryStoreBtn() {
    btn_.remove();
    auto& ui = UIManager::instance();
    if (ui.find_window(twin_.window)) ui.hide_window(twin_.window);
}

void MysteryStoreModel::createRefreshTimer(double timeValue) {
    Utils::CreateDownCounter(refreshTimer_, timeValue, [this](const std::string&, double, double left) {
        // The fraction is dropped before formatting: 59.7 left is shown as 59.
        if (auto* v = view()) v->showRefreshTime(Utils::formatTime(std::floor(left)));
    });
}

void MysteryStoreModel::createActivityTimer() {
    const auto* record = yunyingtimemodel::instance().getYunyingById(twin_.activityId);
    // Without a calendar record there is no end time, so the countdown is not started.
    if (!record) return;
    // The time of day comes from the advancing server clock.
    Utils::showActivityTime(activityTimer_, record->endOrZero(), [this](const std::string& text) {
        if (auto* v = view()) v->showActivityTime(text);
    });
}

// The reads follow the packet's field order, so reordering them shifts every later value.
MysteryInfo MysteryStoreModel::readInfo(native::NetPacket& p) const {
    MysteryInfo info;
    info.leftRefreshTime = p.readInt();
    info.moneyValue = p.readInt();
    info.freeRefreshCount = p.readByte();
    info.lowerstDiscount = p.readByte();
    // A goods entry takes 22 bytes: four single bytes, two four-byte prices and 10 for the item (1
    // + 4 + 4 + 1). kGoodsBytes has to change together with the reads in the loop.
    const std::size_t n = p.readCount<std::uint8_t>(kGoodsBytes);
    info.list.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        MysteryGoods g;
        g.moneyType = p.readByte();
        g.discount = p.readByte();
        g.leftTime = p.readByte();
        g.labelType = p.readByte();
        g.originalPrice = p.readInt();
        g.realPrice = p.readInt();
        // type, id, count, bind: not the shared list's order.
        g.item.type = p.readByte();
        g.item.id = p.readInt();
        g.item.count = p.readInt();
        g.item.bind = p.readByte();
        info.list.push_back(g);
    }
    // These four fields come after the whole list; for the store without a wing they keep their
    // zeros.
    if (twin_.wing) {
        info.wingId = p.readInt();
        info.wingSuipian = p.readInt();
        info.wingSuipianNum = p.readInt();
        info.wingModelID = p.readInt();
    }
    return info;
}

std::vector<int> MysteryStoreModel::readPreview(native::NetPacket& p) {
    const std::size_t n = p.readCount<std::int32_t>(4 + 1);
    std::vector<int> ids;
    ids.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        ids.push_back(p.readInt());
        // Each entry is five bytes, an id and one byte that is not used here. It must still be
        // read, or the next id would start one byte early.
        p.readByte();
    }
    return ids;
}

void MysteryStoreModel::onInfo(native::NetPacket& p) {
    const MysteryInfo info = readInfo(p);
    auto* v = view();
    // A store information while the window is closed is dropped.
    if (!v) return;
    v->updateData(info);
    createActivityTimer();
    createRefreshTimer(info.leftRefreshTime);
}

void MysteryStoreModel::onPreview(native::NetPacket& p) {
    // The ids travel as the window's parameter. MysteryAwardWin casts it back to std::vector<int>,
    // so the type here must match exactly.
    UIManager::instance().showWindow(twin_.previewWindow, readPreview(p));
}

void MysteryStoreModel::fini() {
    btn_ = EventHudButton{EventHudButton::Row::Third, twin_.hudKey, twin_.caption};
    refreshTimer_.stop();
    activityTimer_.stop();
}
