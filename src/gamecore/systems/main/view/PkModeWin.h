// The PK-mode window "pkModeWin": three mode buttons and a close button over
// a transparent backdrop. The HUD's PK-mode buttons open it with the tag of
// the mode in force; a tap on a mode asks the server for it (24, 3), for a
// hero above level 49 only.
//
// Each mode button carries a tag, the PK mode plus 1: "mode_1" 1 (mode 0),
// "mode_2" 3 (mode 2), "mode_3" 4 (mode 3); mode 1 is not offered. The
// choice is not compared with the mode in force: choosing it again asks
// again. The hero's new mode comes back with its properties.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class Button;
}

class PkModeWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::pkModeWin;
    static constexpr const char* kLayout = "main/pkModeWin";
    static constexpr const char* kSelectImage = "ui/common_/bg_item_select.png";
    static constexpr const char* kSelectMarkName = "selectMark";
    static constexpr const char* kLevelNotice = "49级及以下不能切换PK模式";
    // Heroes above this level may change their PK mode.
    static constexpr int kMinLevelExclusive = 49;
    static constexpr std::array<int, 3> kTags{1, 3, 4};
    static constexpr WindowTextParam kTextParam{WindowTextParam::Kind::Number, false,
                                                "the mode tag to mark (1, 3 or 4)"};

    PkModeWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
              std::any param);

    // Opens the window with the mode button of that tag marked (opened by
    // name, an int parameter is the tag to mark).
    static void open(int tag);
    // Marks the mode button of the tag (a tag without a button marks none).
    void updateTag(int tag);
    void destroy() override { GUIWindow::destroy(); }

    // The tag of the marked button, none when none is.
    std::optional<int> markedTag() const { return marked_; }
    std::shared_ptr<engine::Button> modeButton(int tag) const;

private:
    void onModeTap(int tag);

    std::array<std::shared_ptr<engine::Button>, 3> buttons_{};
    std::optional<int> marked_;
};
