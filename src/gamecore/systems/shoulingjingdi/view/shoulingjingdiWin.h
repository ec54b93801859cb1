// The forbidden ground window "shoulingjingdiWin": one floor at a time, a
// ring of five bosses with their respawn times (the chosen boss in the
// centre), the chosen boss's rewards and entry conditions with the enter
// button, the floor's follow box, the floor tabs and the links to the other
// boss features. Opened with the floor to show.
//
// The ring turns the short way to a touched slot, one step per 0.1 s move
// and the second step 0.2 s after the first; touches within the same second
// of the monotonic clock as the last accepted one are ignored. Showing
// another floor chooses boss 3 again with the ring.
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers/Callback.h"
#include "common/helpers/Timer.h"
#include "common/ui/GUIWindow.h"
#include "gamecore/systems/shoulingjingdi/model/shoulingjingdimodel.h"

class BagSlot;
class GUIRichText;
namespace engine {
class Button;
class CheckBox;
class ImageView;
class ListView;
class Text;
class Widget;
}  // namespace engine

class shoulingjingdiWin : public GUIWindow {
public:
    static constexpr const char* kLayout = "shoulingjingdi/shoulingjingdiWin";
    static constexpr WindowTextParam kTextParam{WindowTextParam::Kind::Number, false, "the floor to show, from 1"};
    static constexpr int kSlots = 5;
    static constexpr int kCentre = 3;
    static constexpr float kStepSeconds = 0.1f;
    static constexpr float kSecondStepDelay = 0.2f;

    shoulingjingdiWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                      std::any param);
    static std::shared_ptr<shoulingjingdiWin> find();

    // Floor data arrived: redraws the times and counts them down.
    void updateWindowData();
    void destroy() override;

    // Touch on ring slot k (1 to 5).
    void touchSlot(int k);
    // Touch on the tab of a floor.
    void touchFloor(int floor);
    // The enter button.
    void enter();
    // Forgets the last accepted ring touch (the next one is taken whatever the clock says).
    void forgetLastTouch() { clickTime.reset(); }

    // ---- what it shows ----
    int page = 1;
    int startPos = 1;
    int showindex = kCentre;
    // The slot number at each position 1 to 5 (index 0 is position 1).
    const std::array<int, kSlots>& order() const { return order_; }
    // The boss number shown at position p.
    int bossAt(int p) const;
    int selectedTab() const { return selectedTab_; }
    bool stepPending() const { return !_cb.isIdle(); }
    bool counting() const { return !downCountTimer.isIdle(); }
    std::string enterTitle() const;
    std::string costText() const { return costText_; }

private:
    const ForbiddenCityRow* row(int boss) const;
    void showBossData();
    void drawRewards(int boss);
    void updateTimeValue();
    void drawTabs();
    void step(bool left);
    void finishTurn();
    void placeSlots(bool animate);
    void cancelStep() { _cb.cancel(); }

    std::vector<const ForbiddenCityRow*> Config;
    int vipLevel = 0;
    int heroLv = 0;
    std::optional<long long> clickTime;
    std::array<int, kSlots> order_{1, 2, 3, 4, 5};
    std::array<engine::Vec2, kSlots> Pos{};
    std::array<std::shared_ptr<engine::Widget>, kSlots> slots_{};
    std::shared_ptr<engine::ListView> tags_;
    std::shared_ptr<engine::CheckBox> CheckBox;
    std::shared_ptr<engine::Widget> rewardStrip_;
    std::vector<std::shared_ptr<BagSlot>> rewardSlots_;
    std::shared_ptr<engine::Text> btnTitle_;
    std::shared_ptr<GUIRichText> cost_;
    std::string costText_;
    int selectedTab_ = 0;
    Callback _cb;
    Timer downCountTimer;
};
