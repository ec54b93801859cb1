/*
 * Keeps the state of the treasure wave dungeon and turns server messages into window, layer and
 * result screen updates. Window data is stored first and then passed to the window if it is open;
 * progress messages create and feed the top layer; the end message removes it and shows the
 * awards. The stored difficulty index links these paths, since targets, wave counts and awards are
 * looked up with it. The ended flag separates one run from the next: requestEnter() clears it and
 * end() sets it.
 */
#include "gamecore/systems/fabaofb/model/FabaoFbModel.h"

#include <fmt/format.h>

#include "common/helpers/CustomEvent.h"
#include "common/ui/UIManager.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/scene/SceneManager.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/fabaofb/config/FabaoFbConfig.h"
#include "gamecore/systems/fabaofb/view/FabaoFbTopLayer.h"
#include "gamecore/systems/fabaofb/view/FabaoFbWin.h"
#include "gamecore/systems/result/view/ResultWin.h"
#include "native/net/NetPacket.h"

FabaoFbModel::FabaoFbModel() { listenSceneLoad(); }

void FabaoFbModel::listenSceneLoad() {
    // Both the constructor and init_fuli_cc() call this, and the check keeps the second call from
    // adding another listener.
    if (sceneListener_.isListening()) return;
    sceneListener_ = CustomEventHelper::listenEvent(CustomEvent::EnterSceneFinish, [](engine::EventCustom*) {
        // A run's layer never stays over the field, even when its end was lost.
        if (FabaoFbModel::exists() && SceneManager::instance().get_cur_fuben() == 0) {
            FabaoFbModel::instance().removeTopLayer();
        }
    });
}

void FabaoFbModel::init_fuli_cc() {
    listenSceneLoad();
    PacketDispatcher::register_protocol_callback(kSys, 16, &FabaoFbModel::onWinData);
    PacketDispatcher::register_protocol_callback(kSys, 17, &FabaoFbModel::onProgress);
    PacketDispatcher::register_protocol_callback(kSys, 18, &FabaoFbModel::onEnd);
}

void FabaoFbModel::requestWinData() { PacketDispatcher::send_protocol(kSys, 16); }

void FabaoFbModel::requestEnter() {
    state_.ended = false;
    PacketDispatcher::send_protocol(kSys, 17);
}

void FabaoFbModel::requestQuit() { PacketDispatcher::send_protocol(kSys, 18); }

void FabaoFbModel::onWinData(const ProtocolArgs& args) {
    auto& m = instance();
    // `left` stays without a value until this reply, so getState() can tell "not known yet" (0)
    // from "none left" (2), while openFbWin() refuses both.
    m.state_.left = args.asInt(0);
    m.state_.index = args.asInt(2);
    m.state_.extra = args.asInt(3);
    if (auto win = FabaoFbWin::find()) win->setData(*m.state_.left, m.state_.index, m.state_.extra);
}

void FabaoFbModel::onProgress(const ProtocolArgs& args) {
    auto& p = args.pack();
    // The reads must follow the packet's order and widths. Values nobody uses are read too,
    // because each read moves the position on for the next one.
    const int wave = p.readByte();
    p.readWord();  // total kills
    p.readInt();   // experience
    const int kills = p.readShort();
    const int seconds = p.readInt();
    instance().progress(wave, kills, seconds);
}

void FabaoFbModel::onEnd(const ProtocolArgs& args) {
    auto& p = args.pack();
    const int flag = p.readByte();
    p.readInt();   // experience
    p.readInt();   // damage
    p.readByte();  // wave
    p.readInt();   // time
    instance().end(flag);
}

void FabaoFbModel::progress(int wave, int kills, int seconds) {
    if (state_.ended) return;
    // A layer that could not be created leaves layer_ empty, so the next progress message tries
    // again.
    if (!layer_) {
        layer_ = FabaoFbTopLayer::create();
        if (!layer_) return;
        layer_->attach();
    }
    const int index = state_.index;
    const auto monster = FabaoFbConfig::getFubenMonster(index, wave);
    const std::string name = monster ? MonsterConfig::getMonsterName(monster->monsterId).value_or("") : "";
    layer_->setData(name, wave, kills, monster ? monster->target : 0, FabaoFbConfig::getFubenWaveCount(index));
    // Called with every progress message, but the layer acts on the first call only.
    layer_->startCountdown(seconds);
}

void FabaoFbModel::end(int flag) {
    removeTopLayer();
    const int result = flag == 2 ? 1 : 2;
    // The awards are looked up before fresh window data is requested, as that reply may overwrite
    // state_.index.
    ResultWin::createByContent(FabaoFbConfig::getRunAwards(state_.index), result, [] {});
    requestWinData();
    state_.ended = true;
}

void FabaoFbModel::removeTopLayer() {
    if (layer_) layer_->remove();
    layer_.reset();
}

bool FabaoFbModel::countdownRunning() const { return layer_ && layer_->countdownRunning(); }

bool FabaoFbModel::openFbWin() {
    if (!state_.left || *state_.left < 1) {
        ChatModel::instance().showText(kNoEntries);
        return false;
    }
    return UIManager::instance().showWindow(kWindowName) != nullptr;
}

int FabaoFbModel::getState() const {
    if (!FabaoFbConfig::getFubenConf()) return -1;
    if (state_.left && *state_.left == 0) return 2;
    return 0;
}

std::string FabaoFbModel::secondToMinute(std::optional<int> seconds) {
    if (!seconds || *seconds == 0) return {};
    const int s = *seconds;
    // Minutes are not split into hours: 3725 seconds gives "62分05秒".
    return fmt::format("{:02d}分{:02d}秒", s / 60, s % 60);
}

void FabaoFbModel::fini() {
    removeTopLayer();
    // Brings `left` back to unknown and clears the ended flag. The scene listener is not part of
    // State and keeps running.
    state_ = State{};
}
