/*
 * Sends the detail window's requests and turns the replies into structures that the window can
 * display. Opening an activity first shows and fills the window, then sends the request chosen by
 * the id. The reply arrives later through the callbacks registered here, which decode the packet
 * and pass the result to whatever window DuliActivityWin::find returns at that moment.
 */
#include "gamecore/systems/activity/model/duliactivitymodel.h"

#include <vector>

#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/systems/activity/view/DuliActivityWin.h"
#include "gamecore/systems/quanminliehun/model/QuanminModel.h"
#include "native/net/NetPacket.h"

void duliactivitymodel::initduliactivitymodelProtocol() {
    PacketDispatcher::register_protocol_callback(10, 122, [this](const ProtocolArgs& a) { onLordResult(a.pack()); });
    // The ranking replies 10/123 and 138/41 share one handler because both are read with the same
    // row layout.
    PacketDispatcher::register_protocol_callback(10, 123, [this](const ProtocolArgs& a) { onRankRows(a.pack()); });
    PacketDispatcher::register_protocol_callback(138, 41, [this](const ProtocolArgs& a) { onRankRows(a.pack()); });
}

void duliactivitymodel::showduliWindow(int index) {
    auto& ui = UIManager::instance();
    // If the cast yields null, only initview is skipped; the request still goes out.
    auto win = std::dynamic_pointer_cast<DuliActivityWin>(ui.showWindow(kWindowName));
    if (win) win->initview(index);
    requestLastResults(index);
}

void duliactivitymodel::requestLastResults(int index) {
    if (index == 3) getfengyanyaoshouData();
    if (index == 11) getdaluandouData();
    if (index == 5) getchengzhuzhanData();
}

void duliactivitymodel::enterActivity(int index) {
    PacketDispatcher::send_protocol(174, 213, {index});
    if (index == 12) QuanminModel::instance().reqMyExp();
}

void duliactivitymodel::getchengzhuzhanData() { PacketDispatcher::send_protocol(10, 122); }
void duliactivitymodel::getfengyanyaoshouData() { PacketDispatcher::send_protocol(10, 123); }
void duliactivitymodel::getdaluandouData() { PacketDispatcher::send_protocol(138, 41); }

void duliactivitymodel::onLordResult(native::NetPacket& p) {
    DuliActivityWin::LordResult r;
    const int flag = p.readByte();
    r.winner = p.readString();
    // The lord's name is on the wire only when the flag is 1. Reading it otherwise would consume
    // bytes belonging to body, wing and weapon.
    if (flag == 1) r.lord = p.readString();
    r.body = p.readInt();
    r.wing = p.readInt();
    r.weapon = p.readInt();
    if (auto win = DuliActivityWin::find()) win->showServerData(r);
}

void duliactivitymodel::onRankRows(native::NetPacket& p) {
    // The leading byte is the row count, so zero gives an empty list, which is still shown.
    std::vector<DuliActivityWin::RankRow> rows(p.readByte());
    for (auto& row : rows) {
        row.value = p.readByte();
        row.name = p.readString();
    }
    if (auto win = DuliActivityWin::find()) win->showServerData(rows);
}
