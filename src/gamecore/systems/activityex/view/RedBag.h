// A red bag on the screen: it drops from the top of the design screen to a
// random place in 3 s, counts its seconds down in a label below it (the
// count followed by "秒", on its own 1 s timer) and goes when the count has
// shown 0, calling its expiry hook with its index. A touch that ends on it
// runs the owner's touch callback; the owner decides whether the bag goes at
// once or waits for the server. After the background the count is worked
// out again from the wall clock, which runs on while the application is
// away, so a bag whose time passed meanwhile goes at once.
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/helpers/Timer.h"
#include "engine/base/Types.h"

namespace engine {
class Layout;
class Text;
}  // namespace engine

class RedBag {
public:
    using Hook = std::function<void(int index)>;
    using Touch = std::function<void(RedBag& bag)>;

    static constexpr float kWidth = 120.0f, kHeight = 150.0f;
    static constexpr float kStartY = 540.0f;
    static constexpr float kFallSeconds = 3.0f;
    static constexpr int kZOrder = 999;
    static constexpr int kEffect = 26;
    static constexpr int kEffectFrames = 4;

    explicit RedBag(Touch touch);
    ~RedBag();
    RedBag(const RedBag&) = delete;
    RedBag& operator=(const RedBag&) = delete;

    // Places the bag (on the UI root when there is one) and starts it with a
    // life of `life` seconds.
    void setData(int index, std::optional<int> state, Hook expiry, int life);
    void onTick();
    void onClick();
    // Stops the timer and takes the view off the screen; repeated calls do nothing.
    void destroy();
    void onComeBack();

    int index() const { return index_; }
    const std::optional<int>& state() const { return state_; }
    int count() const { return count_; }
    bool alive() const { return alive_; }
    std::string label() const;
    const std::shared_ptr<engine::Layout>& view() const { return view_; }
    // Where the fall ends, on the design screen.
    engine::Vec2 landing() const { return landing_; }

private:
    Touch touch_;
    Hook expiry_;
    int index_ = 0;
    std::optional<int> state_;
    int count_ = 0;
    int total_ = 0;
    double startTime_ = 0;
    bool alive_ = false;
    engine::Vec2 landing_{};
    std::shared_ptr<engine::Layout> view_;
    std::shared_ptr<engine::Text> text_;
    Timer timer_;
};
