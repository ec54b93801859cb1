// SetSystemModel lies outside the client: the settings window's model. This
// stand-in is the least the audio needs: the values of the settings kept on
// the server asked by key, as the settings model hands them over.
// stand-in: outside
#pragma once

#include <optional>
#include <string_view>

class SetSystemModel {
public:
    SetSystemModel() = delete;

    // The music volume, 0 to 100: setting 23 of the server, 100 until the
    // settings have said otherwise; a value out of range is clamped.
    static constexpr std::string_view MUSIC_VOLUME = "MUSIC_VOLUME";
    static constexpr int kDefaultMusicVolume = 100;

    // The value of the setting of that key; nothing for a key it does not know.
    static std::optional<int> get_date_value_by_key(std::string_view key);
    // The settings model hands over the server's value (none: not sent).
    static void set_date_value_by_key(std::string_view key, std::optional<int> value);

private:
    static std::optional<int> musicVolume_;
};
