/*
 * Ties the HUD button, the server's tier counts and the window together. The button's request sets
 * mySend; the reply then opens the window, while a reply with no request pending only refreshes a
 * window already open. The variant is taken from the activity record when the button is added.
 */
#include "gamecore/systems/chongzhihaoli/model/chongZhiHLModel.h"

#include "common/ui/UIManager.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "native/net/NetPacket.h"
#include "outside/yunyingtimemodel.h"

void chongZhiHLModel::initChongZhiHLProtocol() {
    PacketDispatcher::register_protocol_callback(kSys, 184,
                                                 [this](const ProtocolArgs& a) { receiveChongZhiHLResponse(a.pack()); });
}

void chongZhiHLModel::takeVariant() {
    const auto* record = yunyingtimemodel::instance().getYunyingById(kActivityId);
    s_.confIndex = record ? record->conf : 1;
}

void chongZhiHLModel::checkChongZhiHLIsOpen() {
    if (!yunyingtimemodel::instance().getYunyingById(kActivityId)) return;
    takeVariant();
    auto hero = EntityManager::instance().get_player_avatar();
    const auto open = GameSysModel::instance().getSysOpenLevel(SystemIDS::siChongZhiHaoLi);
    // A missing hero level or opening level counts as 0, so without a configured level any hero
    // passes.
    if (!s_.btn.held() && hero && hero->getLevel().value_or(0) >= open.value_or(0)) addChongZhiHLBtn();
}

void chongZhiHLModel::addChongZhiHLBtn() {
    if (s_.btn.held()) return;
    takeVariant();
    s_.btn.ensure([this] { requestChongZhiHLData(); });
}

void chongZhiHLModel::removeChongZhiHLBtn() {
    auto& ui = UIManager::instance();
    if (ui.find_window(kWindowName)) ui.hide_window(kWindowName);
    s_.btn.remove();
}

void chongZhiHLModel::requestChongZhiHLData() {
    PacketDispatcher::send_protocol(kSys, 184);
    s_.mySend = true;
}

void chongZhiHLModel::receiveChongZhiHLResponse(native::NetPacket& p) {
    // 1 + 4 is the size in bytes of one entry: the tier byte and the int count.
    const std::size_t n = p.readCount<std::uint8_t>(1 + 4);
    bool reached = false;
    for (std::size_t i = 0; i < n; ++i) {
        const int tier = p.readByte();
        const int count = p.readInt();
        // Entries (1, 0) and (2, 3) leave the one-time bonus open; (1, 1) ends it.
        if (tier == 1 && count >= 1) reached = true;
    }
    s_.isNeedShow = !reached;
    auto& ui = UIManager::instance();
    if (s_.mySend) {
        // Cleared first, so that the next unrequested reply refreshes the window instead of
        // opening it.
        s_.mySend = false;
        ui.showWindow(kWindowName);
    } else if (auto* v = dynamic_cast<ChongZhiHLViews*>(ui.find_window(kWindowName).get())) {
        v->updateView();
    }
}

void chongZhiHLModel::fini() {
    s_.btn.remove();
    // Saved because State{} would put the variant back to 1.
    const int variant = s_.confIndex;
    s_ = State{};
    s_.confIndex = variant;
}
