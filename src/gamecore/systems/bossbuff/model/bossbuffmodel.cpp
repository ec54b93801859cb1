#include "gamecore/systems/bossbuff/model/bossbuffmodel.h"

#include "gamecore/systems/main/view/MainPanel.h"

void bossbuffmodel::hideBossHp(std::int64_t handle) const {
    if (isTracked(handle)) MainPanel::showBossHpBar(false);
}

void bossbuffmodel::showWindow(std::uint32_t change, std::uint32_t maxnumber, const BuffRecord& record) {
    shield_ = Shield{change, maxnumber, record.endtimeStamp, record.endTime};
}

void bossbuffmodel::updateWin(std::uint32_t change, std::uint32_t maxnumber, std::int64_t handle,
                              const BuffRecord& record) {
    if (!shield_ || !isTracked(handle)) {
        setBossHanle(handle);
        showWindow(change, maxnumber, record);
        return;
    }
    shield_->change = change;
    shield_->maxnumber = maxnumber;
}

void bossbuffmodel::hideBossBuff(std::int64_t handle) {
    if (!isTracked(handle)) return;
    MainPanel::showBossHpBar(false);
    handle_.reset();
    shield_.reset();
}
