/*
 * Two maps share the window name as key, so a state and its button can arrive in either order.
 * Setting a state stores it and then pushes it to the bound button; binding a button stores it and
 * then applies a stored true state.
 */
#include "gamecore/systems/main/model/HudNoticeStore.h"

#include "engine/ui/Widget.h"

HudNoticeStore& HudNoticeStore::instance() {
    static HudNoticeStore store;
    return store;
}

engine::WidgetPtr HudNoticeStore::setSysNoticeState(std::string_view winName, bool state) {
    const auto it = state_.btnStateArray.find(winName);
    if (it == state_.btnStateArray.end()) {
        state_.btnStateArray.emplace(std::string(winName), state);
    } else {
        it->second = state;
    }
    auto button = boundButton(winName);
    if (button) button->setNoticeVisibleState(state);
    return button;
}

void HudNoticeStore::setNoticeState(const engine::WidgetPtr& btn, std::string_view winName,
                                    std::optional<engine::Vec2> pos, const std::shared_ptr<const int>& owner) {
    if (!btn) return;
    Binding binding{btn, owner, owner != nullptr};
    const auto it = state_.btnNoticeArray.find(winName);
    if (it == state_.btnNoticeArray.end()) {
        state_.btnNoticeArray.emplace(std::string(winName), std::move(binding));
    } else {
        it->second = std::move(binding);
    }
    // An empty optional is not equal to true, so an unset name and a stored false both leave the
    // button's dot as it is.
    if (state(winName) == true) btn->setNoticeVisibleState(true);
    if (pos) btn->setNoticePos(pos->x, pos->y);
}

std::optional<bool> HudNoticeStore::state(std::string_view winName) const {
    const auto it = state_.btnStateArray.find(winName);
    if (it == state_.btnStateArray.end()) return std::nullopt;
    return it->second;
}

engine::WidgetPtr HudNoticeStore::boundButton(std::string_view winName) const {
    const auto it = state_.btnNoticeArray.find(winName);
    if (it == state_.btnNoticeArray.end()) return nullptr;
    const Binding& binding = it->second;
    // A binding made without a token has an empty owner, which also counts as expired; the flag
    // keeps such a binding usable.
    if (binding.owned) {
        if (binding.owner.expired()) return nullptr;
    }
    return binding.button.lock();
}
