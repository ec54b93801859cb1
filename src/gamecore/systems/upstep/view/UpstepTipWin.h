// The advancement tip window "upstepTipWin": tells the player that one of
// the seven advancement lines (1 mount, 2 wings, 3 divine weapon, 4 pet,
// 5 magic vessel, 6 sword aura, 7 shadow trace) can be advanced now, with a
// button that goes there.
//
// The pending tips form one queue, at most one per line, that outlives the
// window; the window shows the first. Tips offered inside a dungeon wait in
// the queue and the scene model shows them when the hero is back in the
// field. Closing a line's tip keeps that line quiet for ten minutes (the
// quiet table, shared with the mount model); following it does not.
// Game thread only.
#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

class Callback;
namespace engine {
class Button;
class ImageView;
class Text;
}  // namespace engine

class UpstepTipWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::upstepTipWin;
    static constexpr const char* kLayoutPath = "upstep/upstepTipWin";
    static constexpr float kQuietSeconds = 10 * 60;
    static constexpr int kLineCount = 7;

    struct Tip {
        int sysIdx = 0;
        std::string title;
        std::string prom;
        std::function<void()> fun;
    };
    using QuietTable = std::map<int, std::shared_ptr<Callback>>;

    UpstepTipWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);

    // Offers a tip of line `sysIdx` (1 to 7; others are ignored).
    static void open(int sysIdx, std::string title, std::string prom, std::function<void()> fun);
    // The pending tips, the first on show.
    static std::deque<Tip>& getTipShows();
    // The quiet callbacks by line; the mount model holds the same table.
    static const std::shared_ptr<QuietTable>& quietTable();
    // Back in the field: opens the window with the first waiting tip; with
    // none left, nothing opens.
    static void showWaiting();
    // Empties the queue and hides the window.
    static void closeWin();
    // The feature id of a line, none for a number outside 1 to 7.
    static std::optional<int> sysId(int sysIdx);

    // Fills the window with the tip and hooks its two buttons.
    void show(const Tip& props);
    // Drops the line's tip (the one on show without a line) and shows the
    // next one, or hides the window when none is left.
    static void closeSelf(std::optional<int> sysIdx = std::nullopt);
    void destroy() override;

private:
    std::shared_ptr<engine::Widget> panel_;
    std::shared_ptr<engine::Text> title_;
    std::shared_ptr<engine::Text> prompt_;
    std::shared_ptr<engine::ImageView> icon_;
    std::shared_ptr<engine::Button> go_;
    std::shared_ptr<engine::Button> close_;
};
