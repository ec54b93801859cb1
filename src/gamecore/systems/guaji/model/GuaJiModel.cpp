/*
 * Requests the hero's kill count and forwards the reply to the hunting window. No count is kept
 * here: setKillData drops one that arrives while the window is not open.
 */
#include "gamecore/systems/guaji/model/GuaJiModel.h"

#include "common/ui/UIManager.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/systems/guaji/view/GuaJiWin.h"

void GuaJiModel::init_fuli_cc() {
    // The reply shares its id pair with the request sent in requestKillCount.
    PacketDispatcher::register_protocol_callback(26, 30, &GuaJiModel::onKillCount);
}

void GuaJiModel::onKillCount(const ProtocolArgs& args) { instance().setKillData(args.asInt(0)); }

void GuaJiModel::requestKillCount() {
    auto hero = EntityManager::instance().get_player_avatar();
    if (!hero) return;
    PacketDispatcher::send_protocol(26, 30, {hero->getID()});
}

bool GuaJiModel::openGuaJi() {
    requestKillCount();
    UIManager::instance().showWindow(kWindowName);
    return true;
}

int GuaJiModel::getState() const {
    auto hero = EntityManager::instance().get_player_avatar();
    // Without a hero or a known level this counts as level 0, which gives -1.
    const int level = hero ? hero->getLevel().value_or(0) : 0;
    return level >= kOpenLevel ? 0 : -1;
}

void GuaJiModel::setKillData(int count) {
    if (auto win = GuaJiWin::find()) win->setData(count);
}
