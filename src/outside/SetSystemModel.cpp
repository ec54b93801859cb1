/*
 * Keeps the raw value or none, and applies the default and the clamp only on reading, so a stored
 * 130 reads as 100.
 */
#include "outside/SetSystemModel.h"

#include <algorithm>

std::optional<int> SetSystemModel::musicVolume_;

std::optional<int> SetSystemModel::get_date_value_by_key(std::string_view key) {
    if (key != MUSIC_VOLUME) return std::nullopt;
    return std::clamp(musicVolume_.value_or(kDefaultMusicVolume), 0, 100);
}

void SetSystemModel::set_date_value_by_key(std::string_view key, std::optional<int> value) {
    if (key == MUSIC_VOLUME) musicVolume_ = value;
}
