// The cooldown sweep over a skill button: a dark radial cover laid on the
// button that starts covering a given share of it and turns away clockwise
// until nothing is covered when the cooldown has run out.
//
// SlotSkill lies outside the HUD; this is the least its callers need:
// create over a button (the object gives the button back as `btn`) or over
// another widget such as an image (`btn` is then empty), a sweep
// of a cooldown in seconds from a percentage (an absent percentage is drawn
// as a full cover: it comes right after a cast, when nearly the whole
// cooldown is still to run), the jump button's sweep, an end callback called
// once when a sweep runs out by itself, the stop, the running test and the
// removal. The sweep runs on the button's own actions, so it ends with the
// button. Game thread only.
// stand-in: outside
#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Button;
class ProgressTimer;
class Widget;
}  // namespace engine

class SlotSkill {
public:
    // The cover image, drawn over the button's centre.
    static constexpr const char* kCoverImage = "ui/mainpanel/skill_cd_cover.png";
    // The action tag of the sweep on the cover.
    static constexpr int kSweepTag = 7301;

    // A sweep object over the widget; nothing without a widget.
    static std::shared_ptr<SlotSkill> create(const std::shared_ptr<engine::Widget>& widget);
    explicit SlotSkill(std::shared_ptr<engine::Widget> widget);
    ~SlotSkill();
    SlotSkill(const SlotSkill&) = delete;
    SlotSkill& operator=(const SlotSkill&) = delete;

    // Starts a sweep of `seconds` from `percent` (0 to 100) covered; a
    // running sweep is replaced. `onEnd` runs once when the sweep runs out
    // (not when it is stopped). Zero or fewer seconds, or a share of 0 or
    // less, is a sweep that has already run out: nothing is drawn and
    // `onEnd` runs at once.
    void play_skill_cd_animation(double seconds, std::optional<int> percent = std::nullopt,
                                 std::optional<int> unused = std::nullopt, std::function<void()> onEnd = {});
    // The same for the jump button.
    void play_jump_cd(double seconds, std::optional<int> percent = std::nullopt);
    // Ends a running sweep at once, without its end callback.
    void stop_cd_animation();
    // True while a sweep runs.
    bool isCD() const { return running_; }
    // The share still covered, 0 to 100 (0 without a sweep).
    float coveredPercent() const;
    // Takes the cover off the button; the object does nothing afterwards.
    void destroy();

    const std::shared_ptr<engine::Button> btn;

private:
    void finish();
    void fitCover();

    std::shared_ptr<engine::ProgressTimer> cover_;
    std::function<void()> onEnd_;
    bool running_ = false;
    // Bumped by every start and stop, so a stale end does nothing.
    int generation_ = 0;
};
