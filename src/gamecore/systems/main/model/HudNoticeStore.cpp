#include "gamecore/systems/main/model/HudNoticeStore.h"

#include "engine/ui/Widget.h"

HudNoticeStore& HudNoticeStore::instance() {
    static HudNoticeStore store;
    return store;
}

engine::WidgetPtr HudNoticeStore::setSysNoticeState(std::string_view winName, bool state) {
    const auto it = btnStateArray_.find(winName);
    if (it == btnStateArray_.end()) {
        btnStateArray_.emplace(std::string(winName), state);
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
    const auto it = btnNoticeArray_.find(winName);
    if (it == btnNoticeArray_.end()) {
        btnNoticeArray_.emplace(std::string(winName), std::move(binding));
    } else {
        it->second = std::move(binding);
    }
    if (state(winName) == true) btn->setNoticeVisibleState(true);
    if (pos) btn->setNoticePos(pos->x, pos->y);
}

std::optional<bool> HudNoticeStore::state(std::string_view winName) const {
    const auto it = btnStateArray_.find(winName);
    if (it == btnStateArray_.end()) return std::nullopt;
    return it->second;
}

engine::WidgetPtr HudNoticeStore::boundButton(std::string_view winName) const {
    const auto it = btnNoticeArray_.find(winName);
    if (it == btnNoticeArray_.end()) return nullptr;
    const Binding& binding = it->second;
    if (binding.owned) {
        if (binding.owner.expired()) return nullptr;
    }
    return binding.button.lock();
}

void HudNoticeStore::resetForTests() {
    btnStateArray_.clear();
    btnNoticeArray_.clear();
}
