#include "gamecore/systems/bossbuff/model/bossbuffmodel.h"

#include "gamecore/systems/main/view/MainPanel.h"

void bossbuffmodel::hideBossHp(std::int64_t handle) const {
    if (isTracked(handle)) MainPanel::showBossHpBar(false);
}

void bossbuffmodel::showWindow(std::uint32_t change, std::uint32_t maxnumber, const BuffRecord& record) {
    state_.shield = Shield{change, maxnumber, record.endtimeStamp, record.endTime};
}

void bossbuffmodel::updateWin(std::uint32_t change, std::uint32_t maxnumber, std::int64_t handle,
                              const BuffRecord& record) {
    if (!state_.shield || !isTracked(handle)) {
        setBossHanle(handle);
        showWindow(change, maxnumber, record);
        return;
    }
    state_.shield->change = change;
    state_.shield->maxnumber = maxnumber;
}

void bossbuffmodel::hideBossBuff(std::int64_t handle) {
    if (!isTracked(handle)) return;
    MainPanel::showBossHpBar(false);
    state_.handle.reset();
    state_.shield.reset();
}
