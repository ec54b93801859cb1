// The centre notices: short messages that appear at 70 % of the screen
// height, push the earlier ones up and leave one after another, each fading
// out while it rises; and the big text notice, one large purple line (by
// default at 20 % of the height) that a new one replaces.
//
// Stacking: a new notice sets the shift target to its panel's height; while a
// shift runs every notice but the newest rises by 120 x t^2 px a frame (t the
// seconds since the shift began) and no notice's clock runs. Show times are
// staggered 0.6 s apart (0.6, 1.2, 1.8 s for notices arriving together), a
// leaving notice fades for 0.6 s rising 2 px a frame, and removing one takes
// 0.6 s off every later notice so their remaining time is kept.
//
// The frame timer runs only while notices exist. A text whose first character
// is "{" is rich-text markup; any other text is plain. Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Layout;
class Node;
}  // namespace engine

class CenterNoticeItem {
public:
    static constexpr int kZOrder = 500;
    static constexpr float kHeight = 30.0f;

    explicit CenterNoticeItem(std::string_view msg);

    // One frame of the notice's clock (see the header comment).
    void run(float dt);
    void setState(int state) { state_ = state; }
    int getState() const { return state_; }
    void setShowTime(float seconds);
    float getShowTime() const { return time_; }
    // Only while showing; never below 0.
    void setShowTick(float seconds);
    float getTick() const { return tick_; }
    bool expired() const { return tick_ >= time_; }
    float getOffsetY() const { return offsetY_; }
    bool needRemove() const { return state_ == 2; }

    const std::shared_ptr<engine::Layout>& view() const { return view_; }
    // The text node inside the panel (a plain text or the view of a rich text).
    const std::shared_ptr<engine::Node>& label() const { return label_; }
    bool isRichText() const { return rich_; }
    const std::string& text() const { return text_; }

private:
    void setOpacity(float fraction);

    std::shared_ptr<engine::Layout> view_;
    std::shared_ptr<engine::Node> label_;
    std::string text_;
    bool rich_ = false;
    float tick_ = 0.0f;
    float time_ = 0.0f;
    int state_ = 0;
    float offsetY_ = 0.0f;
};

class CenterNotice {
public:
    CenterNotice() = delete;

    static constexpr float ITEM_SHOW_TIME = 0.6f;
    static constexpr float ITEM_EXIT_TIME = 0.6f;
    static constexpr float kShiftAcceleration = 120.0f;
    static constexpr float kBigNoticeSeconds = 5.0f;

    static void addNotice(std::string_view msg) { addItem(msg); }
    static void addItem(std::string_view msg);
    // Centred at (x, y); by default half the window width and 20 % of its height.
    static void addBigTextNotice(std::string_view msg, std::optional<float> x = std::nullopt,
                                 std::optional<float> y = std::nullopt);
    // Stops the timer, forgets the notices and the shift (the panels stay).
    static void destory();

    // The notices on screen, oldest first.
    static const std::vector<std::shared_ptr<CenterNoticeItem>>& items();
    static std::size_t getItemsCount() { return items().size(); }
    static float offsetY();
    static float maxOffsetY();
    static bool timerRunning();
    // The big notice on screen, if any.
    static std::shared_ptr<CenterNoticeItem> bigNotice();

    // The text of the last notice of either kind, none before the first; and
    // every notice text so far (the last 100), oldest first.
    static const std::optional<std::string>& current();
    static const std::vector<std::string>& shown();
    // Removes every panel, stops the timers and forgets everything, as at start.
    static void clearAll();
};
