/*
 * Keeps the opponent of the current duel and switches the screen between the main HUD and the duel
 * window. The (39, 16) reply replaces the opponent and opens the duel view; (39, 17) then changes
 * only the current health.
 */
#include "gamecore/systems/jingjichang/model/pkModel.h"

#include "common/ui/UIManager.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/jingjichang/view/PkWin.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "native/net/NetPacket.h"

void pkModel::initPkProtocol() {
    PacketDispatcher::register_protocol_callback(39, 16, &pkModel::receivePkWinData);
    PacketDispatcher::register_protocol_callback(39, 17, &pkModel::receiveUpdateHp);
}

void pkModel::receivePkWinData(const ProtocolArgs& args) {
    auto& pack = args.pack();
    Opponent o;
    o.level = pack.readInt();
    o.name = pack.readString();
    o.maxHp = pack.readInt();
    o.curHp = pack.readInt();
    o.sex = pack.readInt();
    o.fightValue = pack.readInt();
    o.iconId = pack.readInt();
    o.known = true;
    // The opponent is stored before the view is switched, so initView runs with the new data
    // already in place.
    auto& model = instance();
    model.opponent = std::move(o);
    model.hideMainWindow();
}

void pkModel::receiveUpdateHp(const ProtocolArgs& args) {
    auto& model = instance();
    model.opponent.curHp = args.pack().readUInt();
    if (auto win = PkWin::find()) win->updateHp();
}

void pkModel::hideMainWindow() {
    if (auto hud = MainPanel::find()) hud->showOrHideUserWin(false);
    auto win = PkWin::find();
    if (!win) win = UIManager::instance().showWindowAs<PkWin>(kWindowName);
    if (win) win->initView();
}

void pkModel::showMainWindow() {
    // The main panel is shown first, so that find() can return it for the next step even if it was
    // not open.
    UIManager::instance().showWindow(MainPanel::kWindowName);
    if (auto hud = MainPanel::find()) hud->showOrHideUserWin(true);
    UIManager::instance().hide_window(kWindowName);
}
