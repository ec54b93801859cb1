// The treasure wave dungeon's window "fabaoFbWin": the entries left with the
// extra entries, the level row's description, the award preview (icons
// only) and the go button, dimmed without entries (a click still asks to
// enter, through the dungeon hub's team check). Its construction asks for
// the window data (20, 16).
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/GUIWindow.h"

class BagSlot;
namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

class FabaoFbWin : public GUIWindow {
public:
    static constexpr const char* kLayout = "fabaofb/fabaoFbWin";
    static constexpr float kSlotStep = 110.0f;
    static constexpr float kSlotX = 10.0f;
    static constexpr float kDescWidth = 690.0f;
    static constexpr int kDescFont = 22;

    FabaoFbWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
               std::any param);
    static std::shared_ptr<FabaoFbWin> find();

    // Entries left L, difficulty index and extra entries E.
    void setData(int left, int index, int extra);
    // The entries text of L and E: "2+1", "0+0", "0+1", "0+3" ...
    static std::string entriesText(int left, int extra);

    bool goDimmed() const { return goDimmed_; }
    std::size_t awardCount() const { return slots_.size(); }

private:
    std::shared_ptr<engine::Text> count_;
    std::shared_ptr<engine::Button> go_;
    std::shared_ptr<engine::Widget> descPanel_, awardPanel_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
    bool goDimmed_ = false;
};
