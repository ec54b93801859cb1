/*
 * Carries the event from the level hook to the window by way of one reply. checkJuBaoGeIsOpen()
 * stores the variant and adds the button, whose request sets mySend; the reply replaces the stored
 * data and then opens the window, refreshes an open one or ends the event. The window reads its
 * values back through the accessors, so the state must be complete before the window is shown or
 * updated.
 */
#include "gamecore/systems/caishenjubao/model/caiShenJuBaoModel.h"

#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/caishenjubao/config/caishenjubaoConf.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "native/net/NetPacket.h"
#include "outside/yunyingtimemodel.h"

void caiShenJuBaoModel::initCaiShenJuBaoProtocol() {
    PacketDispatcher::register_protocol_callback(
        kSys, 158, [this](const ProtocolArgs& a) { receiveCaiShenJuBaoDataResponse(a.pack()); });
}

void caiShenJuBaoModel::checkJuBaoGeIsOpen() {
    const auto* record = yunyingtimemodel::instance().getYunyingById(kActivityId);
    if (!record) return;
    // Stored ahead of the level test, so amounts and description have their variant even if no
    // button is added now.
    s_.confIndex = record->conf;
    auto hero = EntityManager::instance().get_player_avatar();
    const auto open = GameSysModel::instance().getSysOpenLevel(SystemIDS::siCaiShenJuBao);
    // A missing hero level or opening level counts as 0; without an opening level every hero
    // passes.
    if (!s_.btn.held() && hero && hero->getLevel().value_or(0) >= open.value_or(0)) addCaiShenJuBaoBtn();
}

void caiShenJuBaoModel::addCaiShenJuBaoBtn() {
    // After an ending reply isEnd() keeps later level hooks from bringing the button back, until
    // another reply or fini() clears it.
    if (!s_.btn.held() && !isEnd()) s_.btn.ensure([this] { requestCaiShenData(); });
    checkRed();
}

// The dot shows for a claimable return, or as long as the first-time key has not been set by the
// window.
void caiShenJuBaoModel::checkRed() { s_.btn.setRedPoint(s_.needRed || Utils::isFirstTime(kFirstTimeKey)); }

void caiShenJuBaoModel::removeCaiShenJuBtn() {
    auto& ui = UIManager::instance();
    if (ui.find_window(kWindowName)) ui.hide_window(kWindowName);
    s_.btn.remove();
}

void caiShenJuBaoModel::requestCaiShenData() {
    PacketDispatcher::send_protocol(kSys, 158);
    s_.mySend = true;
}

void caiShenJuBaoModel::requestGetRewardByIndex(std::int32_t day) { PacketDispatcher::send_protocol(kSys, 159, {day}); }

// States 2, 1, 1 give 2, the first claimable; states 2, 2, 0 give 2, the last claimed; an empty
// list gives 1.
int caiShenJuBaoModel::getCanGetRewardIndex() const {
    for (std::size_t i = 0; i < s_.data.size(); ++i) {
        if (s_.data[i].state == 1) return static_cast<int>(i) + 1;
    }
    for (std::size_t i = s_.data.size(); i > 0; --i) {
        if (s_.data[i - 1].state == 2) return static_cast<int>(i);
    }
    return 1;
}

std::int64_t caiShenJuBaoModel::amountOf(int position) const {
    const int percent = caishenjubaoConf::percentOf(caishenjubaoConf::row(s_.confIndex), position + 1);
    // Multiplied first, in 64 bits: 2,000,000,000 at 15 % is 300,000,000.
    return static_cast<std::int64_t>(s_.zongjia) * percent / 100;
}

void caiShenJuBaoModel::receiveCaiShenJuBaoDataResponse(native::NetPacket& p) {
    const std::int32_t day = p.readInt();
    const std::int32_t total = p.readInt();
    // Five bytes is the size of one entry: a 4-byte day and a 1-byte state.
    const std::size_t n = p.readCount<std::int32_t>(4 + 1);
    std::vector<Entry> entries;
    entries.reserve(n);
    bool red = false;
    for (std::size_t i = 0; i < n; ++i) {
        Entry e;
        e.day = p.readInt();
        e.state = p.readByte();
        red = red || e.state == 1;
        entries.push_back(e);
    }
    const std::int32_t end = p.readInt();
    // The packet is read to its end before the first field changes, so the old state is not mixed
    // with a half-read reply.
    s_.needRed = red;
    s_.data = std::move(entries);
    s_.day = day;
    s_.zongjia = total;
    s_.endTime = end;
    s_.isEnd = false;
    // A total of 0 on day 1 does not end the event, since the total is still being built then.
    if (total <= 0 && day >= 2) {
        s_.isEnd = true;
        // A later reply must not open the window unasked.
        s_.mySend = false;
        removeCaiShenJuBtn();
        return;
    }
    auto& ui = UIManager::instance();
    if (s_.mySend) {
        s_.mySend = false;
        ui.showWindow(kWindowName);
    } else if (auto* v = dynamic_cast<CaiShenJuBaoViews*>(ui.find_window(kWindowName).get())) {
        v->updateView();
    }
    checkRed();
}

// Assigning a fresh State also clears isEnd and the variant, so the next level hook starts from
// nothing.
void caiShenJuBaoModel::fini() { s_ = State{}; }
