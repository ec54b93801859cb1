// The guide's words on screen: the tip bubble beside a step's target and the
// ride prompt.
//
// A tip bubble takes one of four shapes by the quarter of the screen its
// point lies in (split at x 860 and y 215 of the design frame, the y split
// raised by half the extra screen height for steps with fixed coordinates),
// or by the step's anchor; it may show the line that a tap anywhere goes on
// and a count-down that, at zero, runs the step's time-out routine and the
// guide's automatic run. All bubbles live in one container on the UI root at
// z 999; hideTips removes them and stops the one count-down.
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

class Timer;

class GuideLayer {
public:
    static constexpr float kSplitX = 860.0f;
    static constexpr float kSplitY = 215.0f;

    static std::shared_ptr<GuideLayer> create(float x, float y, const std::string& text, bool flag,
                                              std::optional<int> index, bool showTips,
                                              std::optional<double> timeCount,
                                              std::optional<std::string> timeoutClick);
    // The shape (1 left top ... 4 right bottom) for a point on a screen of the
    // height, a component step (`flag`), the step's anchor and whether the
    // last started guide is the treasure-skill guide.
    static int chooseIndex(float x, float y, bool flag, std::optional<int> anchor, float screenHeight,
                           bool faBaoSkill);
    static const char* layoutFile(int index);

    const std::shared_ptr<engine::Widget>& view() const { return view_; }
    int index() const { return index_; }
    // The message, the tap-anywhere hint and the count-down label (or null).
    const std::shared_ptr<engine::Widget>& message() const { return message_; }
    const std::shared_ptr<engine::Text>& hint() const { return hint_; }
    const std::shared_ptr<engine::Text>& countLabel() const { return countLabel_; }

private:
    void initUI(const std::string& text, bool showTips, std::optional<double> timeCount,
                std::optional<std::string> timeoutClick);

    std::shared_ptr<engine::Widget> view_;
    std::shared_ptr<engine::Widget> message_;
    std::shared_ptr<engine::Text> hint_;
    std::shared_ptr<engine::Text> countLabel_;
    int index_ = 1;
};

class GuideModel {
public:
    static constexpr int kTipsZOrder = 999;
    static constexpr const char* kHint = "（点击任意位置继续）";

    static GuideModel& instance();

    void showTips(float x, float y, const std::string& text, bool flag, bool showTips,
                  std::optional<double> timeCount = std::nullopt,
                  std::optional<std::string> timeoutClick = std::nullopt);
    void hideTips();
    void showGuideRide(const std::string& text, int timeCount, std::function<void()> callback);

    // The tips container (on the UI root once a tip was shown or the guide
    // loaded), and the bubbles shown now.
    engine::Layout* layout();
    const std::vector<std::shared_ptr<GuideLayer>>& tips() const { return tips_; }
    // The one count-down of the tips.
    Timer& countDown();

    // Puts the container on the UI root (when the guide's modules load).
    void attach();

private:
    GuideModel();
    std::shared_ptr<engine::Layout> layout_;
    std::vector<std::shared_ptr<GuideLayer>> tips_;
    std::unique_ptr<Timer> countDown_;
};

// The text style of the tips and the ride prompt: the rich-text message laid
// into the text panel at its width, anchored top left at (0, height - 3).
std::shared_ptr<engine::Widget> guideMessage(engine::Widget& panel, const std::string& text);
// The hint and count-down labels: white, size 22, with a black outline.
std::shared_ptr<engine::Text> guideLabel(const std::string& text);
// "（N）".
std::string guideCount(int n);
