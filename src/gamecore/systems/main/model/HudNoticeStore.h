// The red-dot store of the main HUD's buttons, keyed by window name: the
// last state a feature set for a name, and the button bound to the name.
// It lives for the whole run of the program, outside every HUD object: a
// feature may set its dot before the HUD exists or while it is rebuilt, and
// the HUD picks the state up when it binds the name during construction.
// A binding made for a HUD that has been destroyed since is not used.
// Separate from the system menu's own red-dot store, though both use the
// window names of MenuSysNames.
// Game thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Types.h"
#include "engine/ui/UiTypes.h"

class HudNoticeStore {
public:
    static HudNoticeStore& instance();

    // Stores the state; sets the bound button's dot to it and gives the
    // button back, or gives nothing when no usable button is bound.
    engine::WidgetPtr setSysNoticeState(std::string_view winName, bool state);
    // Binds the button to the name, replacing an earlier binding; a stored
    // true state shows its dot at once; the dot goes to `pos` when given.
    // With a HUD's life token the binding holds only while the token lives
    // (the HUD drops it when it is destroyed).
    void setNoticeState(const engine::WidgetPtr& btn, std::string_view winName, std::optional<engine::Vec2> pos,
                        const std::shared_ptr<const int>& owner);

    std::optional<bool> state(std::string_view winName) const;
    engine::WidgetPtr boundButton(std::string_view winName) const;

    // Forgets every state and binding, as at start (the store outlives logouts).
    void reset() { state_ = State{}; }

private:
    HudNoticeStore() = default;
    struct Binding {
        std::weak_ptr<engine::Widget> button;
        std::weak_ptr<const int> owner;
        bool owned = false;
    };
    struct State {
        std::map<std::string, bool, std::less<>> btnStateArray;
        std::map<std::string, Binding, std::less<>> btnNoticeArray;
    };
    State state_;
};
