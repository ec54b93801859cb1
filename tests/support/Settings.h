// The character's settings in a test, set the way the game sets them: the
// server's answer installs the table (a character that never saved any gets
// the defaults, and the table is applied to the game), and the player's
// settings window then changes single values (the model's setInfoByIndex,
// which the next save sends).
#pragma once

#include "gamecore/systems/setting/model/SettingModel.h"

namespace testsupport {

// The value of the key, with the default table answered first when no
// answer has arrived yet.
inline void storeSetting(int key, int value) {
    auto& settings = SettingModel::instance();
    if (!settings.getSettingInfo()) settings.setSettingInfo(SettingModel::defaults());
    settings.setInfoByIndex(key, value);
}

}  // namespace testsupport
