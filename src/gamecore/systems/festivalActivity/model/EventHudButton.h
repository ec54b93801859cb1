// The HUD button of an operational event on the HUD's second or third
// activity row: added only while none is held (the HUD gives none while it
// is not open or when its key already stands, and a later call tries
// again), with its caption, an optional time label under it (third row),
// its red dot, and forgotten on the reset.
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Types.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class Text;
}

class EventHudButton {
public:
    enum class Row { Second, Third };

    EventHudButton(Row row, int key, std::string caption, bool withTime = false);

    // Adds the button when none is held; true when one is held afterwards.
    bool ensure(std::function<void()> onClick);
    bool held() const { return widget_ != nullptr; }
    const engine::WidgetPtr& widget() const { return widget_; }
    // The time label under the button, when it has one.
    std::shared_ptr<engine::Text> timeLabel() const;
    // The caption label (the child tagged with the key), when a button is held.
    std::shared_ptr<engine::Text> captionLabel() const;
    // The button's red dot; nothing without a button.
    void setRedPoint(bool on, std::optional<engine::Vec2> pos = std::nullopt);
    // Takes the button off its row and forgets it; nothing without one.
    void remove();
    // Forgets the button without touching the HUD (the HUD is gone already).
    void forget() { widget_.reset(); }

    // The caption of the next button added (one held keeps its own).
    void setCaption(std::string caption) { caption_ = std::move(caption); }

    Row row() const { return row_; }
    int key() const { return key_; }

private:
    Row row_;
    int key_;
    std::string caption_;
    bool withTime_;
    engine::WidgetPtr widget_;
};
