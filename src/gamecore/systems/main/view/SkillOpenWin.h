// The skill-open window "skillOpenWin": greets a newly learnt active skill
// with its icon and name in the middle of the screen and, after a tap or
// 5 s, flies the icon into the HUD's slot button that the skill now fills.
// Skills learnt while one is on show wait and follow one after another; a
// tap flies the icon and still reaches what lies below, so the player plays
// on while they follow. The greeting opens by itself, so each opening waits
// its turn with the other windows that do (SelfOpenQueue).
//
// The two queues live beside the class (they outlive each window object):
// the slot numbers waiting to be shown and the pending shows, whose first
// entry is the show in progress. The window ends after each flight and is
// opened again for the next skill; a window that ends any other way (a
// scene change, every window closed) empties both queues. Either way its
// end shows the slots the hero's level has opened.
// Game thread only.
#pragma once

#include <any>
#include <deque>
#include <memory>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"

class Callback;
namespace engine {
class ImageView;
class Text;
class Widget;
}  // namespace engine

class SkillOpenWin : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::skillOpenWin;
    static constexpr const char* kLayout = "main/skillOpenWin";
    // The show waits this long for a tap before the icon flies by itself.
    static constexpr float kShowSeconds = 5.0f;
    static constexpr float kFlightSeconds = 1.0f;

    SkillOpenWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);

    // A newly learnt skill of slot `slot` (1 to 4): queued; the window opens
    // at once when no show is in progress. Other slot numbers are ignored.
    static void openBySkill(int slot);
    // The waiting slot numbers and the pending shows (the first in progress).
    static const std::deque<int>& waitingSlots() { return skillIdxs(); }
    static const std::deque<int>& pendingShows() { return callBackAction(); }

    // Shows the next waiting skill.
    void showSkill();
    void destroy() override;

    // The slot and skill on show; whether its icon is flying.
    int slotOnShow() const { return slot_; }
    int skillOnShow() const { return skillId_; }
    bool isFlying() const { return flying_; }

private:
    static std::deque<int>& skillIdxs();
    static std::deque<int>& callBackAction();
    static void openWindow();
    // Whether a greeting is open or waits in the queue of self-opened windows.
    static bool offered();
    void fly();
    void endFlight();

    engine::WidgetPtr panel_;
    std::shared_ptr<engine::ImageView> skillIcon_;
    std::shared_ptr<engine::Text> name_;
    std::shared_ptr<engine::ImageView> flyIcon_;
    engine::WidgetPtr centerPanel_;
    Callback* skillTimer_ = nullptr;
    int slot_ = 0;
    int skillId_ = 0;
    bool flying_ = false;
    bool flightEnded_ = false;
};
