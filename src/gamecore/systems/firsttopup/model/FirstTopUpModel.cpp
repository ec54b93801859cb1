/*
 * Holds the server's daily top-up state and keeps the HUD button and the open window in step with
 * it. Requests only send a message; the work happens in onState, which reads the reply, rebuilds
 * the button, may schedule the bubble, stores the state and notifies the window. The two resets
 * differ in whether the server's state survives them.
 */
#include "gamecore/systems/firsttopup/model/FirstTopUpModel.h"

#include "common/ui/UIManager.h"
#include "common/utils/Utils.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/protocol/ProtocolArgs.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/tanchuang/model/tanchaung_win.h"
#include "native/net/NetPacket.h"
#include "outside/YunYingModel.h"
#include "outside/yunyingtimemodel.h"

void FirstTopUpModel::init_FirstTopUpModel() {
    PacketDispatcher::register_protocol_callback(kSys, 39, [this](const ProtocolArgs& a) { onState(a.pack()); });
}

void FirstTopUpModel::putButton() {
    s_.btn.ensure([] { UIManager::instance().showWindow(kWindowName); });
}

void FirstTopUpModel::showBtn() {
    if (!yunyingtimemodel::instance().getYunyingById(kActivityId)) return;
    putButton();
    sendUpItemData();
}

void FirstTopUpModel::sendUpItemData() { PacketDispatcher::send_protocol(kSys, 40); }

void FirstTopUpModel::sendShowItemsData(int mode) { PacketDispatcher::send_protocol(kSys, 39, {mode}); }

int FirstTopUpModel::getshowdata() {
    if (s_.asked) return 0;
    // Set before the device record is read, so an answer of 0 also counts as asked.
    s_.asked = true;
    // Entries are compared whole: hero 12 is not found in "xx123".
    if (!Utils::isFirstTime(kShownKey)) return 0;
    Utils::setFirstTime(kShownKey);
    return 1;
}

int FirstTopUpModel::status(int mode) const {
    if (mode < 1 || static_cast<std::size_t>(mode) > s_.statuses.size()) return 2;
    return s_.statuses[static_cast<std::size_t>(mode - 1)];
}

bool FirstTopUpModel::bothClaimed() const {
    // A missing status does not take the button off.
    return s_.statuses.size() >= 2 && s_.statuses[0] == 2 && s_.statuses[1] == 2;
}

const dailyrechargeconf::Day* FirstTopUpModel::dayEntry() const {
    return s_.data ? DailyRechargeConf::day(s_.data->getDay) : nullptr;
}

std::vector<const dailyrechargeconf::DayReward*> FirstTopUpModel::getDayItems() const {
    const auto* day = dayEntry();
    if (!day) return {};
    // Once a day is found there are two entries, but either is null if the table lacks that
    // reward.
    return {DailyRechargeConf::reward(day, 1), DailyRechargeConf::reward(day, 2)};
}

void FirstTopUpModel::removeBtn() { s_.btn.remove(); }

void FirstTopUpModel::onState(native::NetPacket& p) {
    // The reads advance through the packet, so their order is the message layout and must not
    // change.
    Data d;
    d.getWin = p.readChar();
    d.getDay = p.readChar();
    d.getRechange = p.readInt();
    // The amount of the daily first top-up is the day's recharge: it is what
    // the daily cumulative recharge shows as today's total.
    YunYingModel::instance().setTodayTotalCharge(d.getRechange);
    const int stage = p.readChar();
    // Used later as a stage number counted from 1: 0 and 1 both become 1, while 3 stays 3.
    d.jinjieCount = stage <= 1 ? 1 : stage;
    const std::size_t n = p.readCount<std::int8_t>(1);
    std::vector<int> statuses;
    statuses.reserve(n);
    for (std::size_t i = 0; i < n; ++i) statuses.push_back(p.readChar());
    s_.statuses = std::move(statuses);

    // The button is rebuilt at the end of the second row.
    s_.btn.remove();
    if (GameSysModel::instance().isSysEnabled(SystemIDS::siShouchong)) {
        putButton();
        auto hero = EntityManager::instance().get_player_avatar();
        const auto open = GameSysModel::instance().getSysOpenLevel(SystemIDS::siShouchong);
        // Only the exact opening level counts: if the feature opens at 20, a hero at 20 qualifies
        // and one at 21 does not.
        if (s_.btn.held() && hero && open && hero->getLevel().value_or(0) == *open) {
            bubbleDelay_.start(kBubbleDelay, [this](float) {
                // The button may have gone during the delay. Checking first keeps getshowdata from
                // using up its single answer with no button to attach the bubble to.
                if (!s_.btn.held()) return;
                if (getshowdata() == 1) {
                    tanchaung_win::instance().offerTuisongWindow(kBubbleKind, s_.btn.widget());
                }
            });
        }
    }
    s_.btn.setRedPoint(d.getWin == 1);
    if (bothClaimed()) s_.btn.remove();
    // Must precede the notification, because the window reads the state back through getData and
    // dayEntry.
    s_.data = d;
    if (auto* view = dynamic_cast<FirstTopUpViews*>(UIManager::instance().find_window(kWindowName).get())) {
        view->stateArrived();
    }
}

void FirstTopUpModel::fini() {
    // Keeps a bubble scheduled before the reset from firing on a button built shortly after it.
    bubbleDelay_.cancel();
    s_.btn.remove();
    // The server's state is set aside and put back, so the fresh State clears the asked flag
    // without losing the day or the statuses.
    auto data = std::move(s_.data);
    auto statuses = std::move(s_.statuses);
    s_ = State{};
    s_.data = std::move(data);
    s_.statuses = std::move(statuses);
}

void FirstTopUpModel::reset() {
    bubbleDelay_.cancel();
    s_.btn.remove();
    s_ = State{};
}
