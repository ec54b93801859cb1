// The advancement window "upStepWin" lies outside the client. This stand-in
// is the least its callers and a player need: the seven line tabs (1 mount,
// 2 wings, 3 divine weapon, 4 pet, 5 artefact, 6 sword aura, 7 shadow trace)
// and, for the chosen line, the entry to its divine web ("Button_shenluo"),
// which carries the line's web red flag; the tabs carry theirs. It notes
// the refreshes of its buttons (`updateBtnState`) and of a line's red dot
// (`setNoticeState`), what the mall's purchase replies hand it
// (`updateTotalMoneyData`) and the redraws of its critical-day mark
// (`flushCriticalImage`), so the callers behave as with the real one. The
// divine web answers through the UpStepLines port.
// Game thread only.
// stand-in: outside
#pragma once

#include <any>
#include <array>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class UpStepWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::upStepWin;
    static constexpr const char* kLayoutPath = "upstep/UpStepWin";
    static constexpr int kLines = 7;
    static constexpr std::array<const char*, kLines> kLabels = {"坐骑", "仙羽", "神兵", "灵宠", "法器", "剑气", "影迹"};
    static constexpr const char* kTabNormal = "ui/common_/tab_top1.png";
    static constexpr const char* kTabSelected = "ui/common_/tab_top2.png";

    UpStepWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
              std::any param);

    // Chooses the line (1..7) whose entries the window shows.
    void selectLine(int line);
    int line() const { return line_; }
    // Opens the chosen line's divine web.
    void onShenLuo();
    // Refreshes the window's buttons.
    void updateBtnState();
    // A mall purchase succeeded: the reply's tab and id.
    void updateTotalMoneyData(int tab, int id);
    // Redraws the window's critical-day mark for the kind now stored.
    void flushCriticalImage();
    // Refreshes the red dot of one line (1..7).
    void setNoticeState(int line);

private:
    void refreshDot(int line);

    int line_ = 1;
    std::array<std::shared_ptr<engine::Button>, kLines> tabs_;
    std::shared_ptr<engine::Button> shenluo_;
    std::shared_ptr<engine::Text> lineName_;
};
