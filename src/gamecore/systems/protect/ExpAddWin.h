// The experience meter "ExpAddWin": an overlay that shows how much
// experience the hero gains per minute, averaged over the time since the
// first update it got. The measurement starts from the hero's experience
// when the window is made; its clock (wall-clock whole seconds) starts at
// the first update, and updates within that first second show nothing.
// Rates of ten thousand and more show in units of ten thousand with the 万
// mark after the figure; once the clock has run more than a minute the
// second panel shows and stays.
//
// The hero's experience counts within the current level: an update below
// the starting experience (a level-up) starts the measurement again from
// that experience and that second, so the meter never shows a negative rate.
//
// The background is fully transparent and lets every touch through; the
// view sits at 32 % of the screen's height. MainModel::updateExp feeds it
// while it is open.
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class TextAtlas;
class Widget;
}  // namespace engine

class ExpAddWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::ExpAddWin;
    static constexpr const char* kLayout = "csd/equip/ExpAddWin";

    // Widget names of the layout.
    static constexpr const char* kBackground = "Panel_bg";
    static constexpr const char* kView = "Panel_view";
    static constexpr const char* kFigure = "AtlasLabel_exp";
    static constexpr const char* kWanMark = "Image_wan";
    static constexpr const char* kSecondPanel = "Panel_second";

    static constexpr float kViewHeightShare = 0.32f;
    static constexpr float kMarkOffsetShare = 0.7f;
    static constexpr double kWan = 10000.0;

    ExpAddWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
              std::any param);

    // One experience update with the hero's current experience.
    void updateExp(std::uint64_t curExp);

    const std::shared_ptr<engine::TextAtlas>& figure() const { return figure_; }
    const std::shared_ptr<engine::Widget>& wanMark() const { return mark_; }
    const std::shared_ptr<engine::Widget>& secondPanel() const { return second_; }

private:
    std::shared_ptr<engine::TextAtlas> figure_;
    std::shared_ptr<engine::Widget> mark_;
    std::shared_ptr<engine::Widget> second_;
    std::uint64_t lastExp_ = 0;
    std::optional<std::int64_t> lastTime_;
};
