// The damage-box panel that the boss fights share: the hero's damage on a bar
// scaled to the third tier ("80万/150万"), three award boxes (0 the red box,
// 1 a looping glow over the box, 2 the empty box), the award view of a box
// with its claim and close buttons, and the rules panel. The owner names the
// tiers and what a claim sends; the claim goes out whatever the box's state
// (the server decides).
// Game thread only.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "common/ui/GUIWindow.h"
#include "gamecore/systems/activityex/config/ActivityExConfig.h"

namespace engine {
class Button;
class ListView;
class LoadingBar;
class Sprite;
class Text;
}  // namespace engine
class BagSlot;

class DamageBoxWin : public GUIWindow {
public:
    static constexpr int kBoxEffect = 38;
    static constexpr int kBoxEffectFrames = 6;
    static constexpr const char* kRedBox = "ui/common_/red_box.png";
    static constexpr const char* kEmptyBox = "ui/common_/box_empty.png";
    static constexpr const char* kAwardItemLayout = "csd/activityex/award_item";

    DamageBoxWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                 std::any param);

    // Opens the named panel when `show` and it is not open (then `opened`
    // runs with it), or closes it; then asks the open HUD to slide its task
    // panel away (show) or back. True when the panel was opened now.
    static bool showPanel(std::string_view name, bool show, const std::function<void(DamageBoxWin*)>& opened);

    void updateHurtValue(std::int64_t damage);
    // The text reads the whole ten-thousands of both; the bar stands at
    // value x 100 / max percent. A value above max is cut to max; a max of
    // 0 or less gives an empty bar at 0 %.
    void setProgress(std::int64_t value, std::int64_t max);
    // Boxes 1 to 3 from the first three states; a missing state leaves its box.
    void updateAwardState(int count, const std::vector<int>& states);
    void setState(int box, int state);
    void onBoxClick(int tier);
    void onGetAward();

    std::optional<int> selectedBox() const { return selected_; }
    bool boxLit(int box) const;
    std::string boxImage(int box) const;
    float barPercent() const;
    std::string barText() const;
    bool awardShown() const;

protected:
    virtual const std::vector<DamageTier>& tiers() const = 0;
    virtual void claim(int tier) = 0;
    std::int64_t fullDamage() const;

private:
    std::shared_ptr<engine::LoadingBar> bar_;
    std::shared_ptr<engine::Text> barText_;
    std::array<std::shared_ptr<engine::Button>, 3> boxes_;
    std::array<std::shared_ptr<engine::Sprite>, 3> effects_;
    std::array<std::string, 3> images_;
    engine::WidgetPtr awardPanel_;
    engine::WidgetPtr tips_;
    std::shared_ptr<engine::Text> awardTitle_;
    std::shared_ptr<engine::ListView> awards_;
    std::vector<std::shared_ptr<BagSlot>> slots_;
    std::optional<int> selected_;
};
