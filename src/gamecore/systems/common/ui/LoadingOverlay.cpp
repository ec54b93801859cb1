/*
 * Keeps what the overlay would show in one static record that every operation reaches through
 * overlay(). Hiding clears just the visible flag, so the getters go on reporting the last text,
 * position and opacity until the next show.
 */
#include "gamecore/systems/common/ui/LoadingOverlay.h"

#include <algorithm>
#include <utility>

namespace {

struct OverlayState {
    bool visible = false;
    std::string text;
    std::optional<float> x;
    std::optional<float> y;
    int opacity = LoadingOverlay::kDefaultOpacity;
    int timesShown = 0;
};

OverlayState& overlay() {
    static OverlayState state;
    return state;
}

}  // namespace

void LoadingOverlay::showLoadingBar(std::string text, std::optional<float> x, std::optional<float> y,
                                    std::optional<int> opacity) {
    auto& s = overlay();
    // Counts changes from hidden to visible: show, show, hide, show adds 2.
    if (!s.visible) ++s.timesShown;
    s.visible = true;
    s.text = std::move(text);
    // A position needs both coordinates.
    if (x && y) {
        s.x = x;
        s.y = y;
    } else {
        s.x.reset();
        s.y.reset();
    }
    // 400 becomes 255 and -5 becomes 0; an absent opacity takes the default.
    s.opacity = std::clamp(opacity.value_or(kDefaultOpacity), 0, 255);
}

void LoadingOverlay::hideLoadingBar() {
    overlay().visible = false;
}

bool LoadingOverlay::isVisible() {
    return overlay().visible;
}

// The reference is to the shared record, so a later show changes what it reads.
const std::string& LoadingOverlay::text() {
    return overlay().text;
}

std::optional<float> LoadingOverlay::x() {
    return overlay().x;
}

std::optional<float> LoadingOverlay::y() {
    return overlay().y;
}

int LoadingOverlay::opacity() {
    return overlay().opacity;
}

int LoadingOverlay::timesShown() {
    return overlay().timesShown;
}

void LoadingOverlay::resetForTests() {
    overlay() = OverlayState{};
}
