#include "outside/SetSystemModel.h"

#include <algorithm>

#include "gamecore/systems/setting/model/SettingModel.h"

std::optional<int> SetSystemModel::get_date_value_by_key(std::string_view key) {
    if (key != MUSIC_VOLUME) return std::nullopt;
    std::optional<int> value;
    if (SettingModel::exists()) value = SettingModel::instance().getInfoByIndex(SettingModel::MUSIC_VOLUME);
    return std::clamp(value.value_or(kDefaultMusicVolume), 0, 100);
}
