/*
 * Keeps the server's view of the sheath in s_ and passes each change on to the open window. The
 * ask methods only send and leave s_ alone; s_ changes when a reply arrives. Each handler reads
 * its packet in wire order, stores the values, then redraws through JianqiaoWin::find(), which may
 * be null. A step up or a pill count also triggers askAttInfo(), whose answer comes back through
 * onAttributes().
 */
#include "gamecore/systems/jianqiao/model/JianqiaoModel.h"

#include <algorithm>
#include <map>

#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/jianqiao/config/JianqiaoConfig.h"
#include "gamecore/systems/jianqiao/view/JianqiaoWin.h"
#include "native/net/NetPacket.h"

namespace {

constexpr int kPassed = 1;
constexpr int kNotMet = 2;

// Gives a type's place in attrOrder(). A type not listed there gets the list's size, which sorts
// it after the known ones.
int orderOf(int type) {
    const auto& order = JianqiaoConfig::attrOrder();
    auto it = std::find(order.begin(), order.end(), type);
    return it == order.end() ? static_cast<int>(order.size()) : static_cast<int>(it - order.begin());
}

}  // namespace

void JianqiaoModel::init_protocol() {
    using Handler = void (JianqiaoModel::*)(native::NetPacket&);
    const std::pair<int, Handler> handlers[] = {{1, &JianqiaoModel::onInfo},        {4, &JianqiaoModel::onLook},
                                                {35, &JianqiaoModel::onProgress},   {36, &JianqiaoModel::onUpState},
                                                {37, &JianqiaoModel::onAttributes}, {40, &JianqiaoModel::onLingdan},
                                                {41, &JianqiaoModel::onXiandan}};
    for (const auto& [sub, h] : handlers) {
        // The callback captures only the member pointer and fetches the model when a packet
        // arrives, so it holds no pointer to this object.
        PacketDispatcher::register_protocol_callback(kSys, sub, [h](const ProtocolArgs& a) { (instance().*h)(a.pack()); });
    }
}

void JianqiaoModel::askToChangeModel(int modelId) { PacketDispatcher::send_protocol(kSys, 4, {modelId}); }
void JianqiaoModel::askProgressInfo() { PacketDispatcher::send_protocol(kSys, 35); }
void JianqiaoModel::askToUpState(int isAuto) { PacketDispatcher::send_protocol(kSys, 36, {isAuto}); }
void JianqiaoModel::askAttInfo() { PacketDispatcher::send_protocol(kSys, 37); }

void JianqiaoModel::onInfo(native::NetPacket& p) {
    s_.currentLv = p.readInt();
    s_.currentModelId = p.readInt();
    const std::size_t n = p.readCount<std::uint8_t>(1);
    std::vector<std::shared_ptr<UserItem>> items;
    // Each UserItem reads its own fields from the packet, so the items must be built in order. The
    // list is filled apart and then replaces the old one whole.
    for (std::size_t i = 0; i < n; ++i) items.push_back(std::make_shared<UserItem>(p));
    s_.equipItemList = std::move(items);
    if (auto* win = JianqiaoWin::find()) win->updateModelView();
}

void JianqiaoModel::onLook(native::NetPacket& p) {
    s_.currentModelId = p.readInt();
    if (auto* win = JianqiaoWin::find()) win->setPageViewShowByPageIndex();
}

void JianqiaoModel::onProgress(native::NetPacket& p) {
    s_.leftTime = p.readInt();
    s_.currentProgress = p.readInt();
    s_.failNum = p.readInt();
    s_.huanhuaSkillId = p.readInt();
    s_.huanhuaSkillLv = p.readByte();
    if (auto* win = JianqiaoWin::find()) {
        win->updateProgress();
        win->updateNeedInfo();
    }
}

// The reply carries no level, so a pass is counted here by adding one. If level 10 shows stage 1
// and level 11 shows stage 2, passing from 10 sets stageRose. The remaining fields are read
// whatever the result.
void JianqiaoModel::onUpState(native::NetPacket& p) {
    const int result = p.readChar();
    bool stageRose = false;
    if (result == kPassed) {
        // The old stage has to be taken before the level rises, or the comparison below would
        // never see a change.
        const int before = JianqiaoConfig::changeToshowLv(s_.currentLv);
        ++s_.currentLv;
        stageRose = JianqiaoConfig::changeToshowLv(s_.currentLv) > before;
        s_.currentModelId = JianqiaoConfig::getModelIdByLv(s_.currentLv);
    }
    s_.currentProgress = p.readInt();
    s_.leftTime = p.readInt();
    s_.ordinaryAddValue = p.readInt();
    s_.vipAddValue = p.readInt();
    s_.criticalPower = p.readByte();
    // Asked before the window check, so the stored attributes are renewed even while the window is
    // closed.
    askAttInfo();
    auto* win = JianqiaoWin::find();
    if (!win) return;
    win->updateProgress();
    win->updateNeedInfo();
    // Automatic advance ends on an unmet condition or a new stage. After a pass within the same
    // stage it keeps running.
    if (result == kNotMet || stageRose) win->stopAuto();
    if (stageRose) win->updateModelView(true);
}

void JianqiaoModel::onAttributes(native::NetPacket& p) {
    s_.allFightValue = p.readInt();
    // Each pair is a type byte and a value.
    const std::size_t n = p.readCount<std::uint8_t>(5);
    // Keyed by type, so a type sent twice keeps its last value.
    std::map<int, double> byType;
    for (std::size_t i = 0; i < n; ++i) {
        const int type = p.readByte();
        byType[type] = p.readInt();
    }
    // Types the server left out are added as 0, so the list holds at least the types of
    // attrOrder(): a packet with attack alone still fills four lines.
    for (int type : JianqiaoConfig::attrOrder()) byType.try_emplace(type, 0.0);
    AttributeList list;
    for (const auto& [type, value] : byType) list.push_back({type, value});
    // Known types come first in display order. The sort is stable, so types outside attrOrder()
    // share one rank and stay in the map's ascending order.
    std::stable_sort(list.begin(), list.end(),
                     [](const Attribute& a, const Attribute& b) { return orderOf(a.type) < orderOf(b.type); });
    s_.attArray = std::move(list);
    if (auto* win = JianqiaoWin::find()) win->updateAttInfo();
}

void JianqiaoModel::onLingdan(native::NetPacket& p) {
    s_.lindanUsedCount = p.readInt();
    askAttInfo();
    if (auto* win = JianqiaoWin::find()) win->udpateLindanMedicine();
}

void JianqiaoModel::onXiandan(native::NetPacket& p) {
    s_.xiandanUsedCount = p.readInt();
    askAttInfo();
    if (auto* win = JianqiaoWin::find()) win->udpateXiandanMedicine();
}
