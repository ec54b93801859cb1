// The toast: one line of text on a dark bar across the bottom tenth of the
// screen, only one at a time. The bar fades in over 0.5 s, stays for the show
// time (3 s by default), fades out over 0.5 s and removes itself; a new toast
// replaces the one on screen at once. An absent or empty text shows nothing
// and leaves the current toast in place. Game thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class LayerColor;
class Text;
}  // namespace engine

class Toast {
public:
    Toast() = delete;

    static constexpr float kDefaultSeconds = 3.0f;
    static constexpr int TOAST_ZORDER = 1001;
    static constexpr float TOAST_FONT_SIZE = 16.0f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr std::uint8_t kBarOpacity = 128;

    static void show(std::string_view text, float seconds = kDefaultSeconds);
    // The container of the toast on screen (none before the first or once it
    // has left the scene tree), its bar (none once the bar removed itself)
    // and its text.
    static std::shared_ptr<engine::Node> container();
    static std::shared_ptr<engine::LayerColor> bar();
    static std::shared_ptr<engine::Text> text();
    // The texts shown so far (the last 100), oldest first.
    static const std::vector<std::string>& shown();
    // Takes the toast on screen away and forgets the texts, as at start.
    static void clearAll();
};

// The client's name for it.
inline void toast(std::string_view text, float seconds = Toast::kDefaultSeconds) {
    Toast::show(text, seconds);
}
