// The toast: a one-line banner over the bottom tenth of the screen for 3 s by
// default, replacing the previous one; an absent or empty text shows nothing.
//
// For now the banner is not drawn: the module keeps what it shows and since
// when, so the client and its tests can see it. Game thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Toast {
public:
    Toast() = delete;

    static constexpr float kDefaultSeconds = 3.0f;

    static void show(std::string_view text, float seconds = kDefaultSeconds);
    // The texts shown so far, oldest first.
    static const std::vector<std::string>& shown();
    static void resetForTests();
};

// The client's name for it.
inline void toast(std::string_view text, float seconds = Toast::kDefaultSeconds) {
    Toast::show(text, seconds);
}
