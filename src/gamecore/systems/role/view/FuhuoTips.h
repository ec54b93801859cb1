// The knock-down revive window "FuhuoTips": the text (a rich-text label
// naming the killer), the title, "战力差距：" with the fighting-power gap
// (hidden for type 1), the left button "安全复活(n)" counting the seconds
// down once a second (with the wait flag 1 it reads "等待复活n" and takes no
// touches), the right button "原地复活" and, on the left button, the cost of
// the revive in place (the pill count and the 10 gold, each green when
// covered, red when not, then the gold icon). When the countdown reaches 0,
// or on the left button, the window asks to revive at the safe point and
// closes. The right button asks to revive in place when the hero has a
// revive pill or 10 unbound gold (the gold check offers the recharge box
// when short), else it shows "原地复活条件不足"; the dialog goes on.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "outside/RichTextHelper.h"

namespace engine {
class Button;
class RichText;
class Text;
class Widget;
}  // namespace engine

class FuhuoTips : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::FuhuoTips;
    static constexpr const char* kLayout = "common/fuhuoTips";
    // The in-place revive needs one revive item or this much of the currency.
    static constexpr int kReviveItemId = 42004;
    static constexpr int kReviveMoneyType = 3;
    static constexpr int kReviveMoneyCost = 10;
    static constexpr int kTypeWithoutGap = 1;
    static constexpr const char* kNotEnough = "原地复活条件不足";

    FuhuoTips(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
              std::any param);

    using GUIWindow::initView;
    // Fills the window and starts the countdown of the seconds.
    void initView(const RichLabel& text, const std::string& title, int gap, int seconds, int type, int waitFlag);

    // The buttons' actions.
    void onSafeRevive();
    void onReviveInPlace();

    int secondsLeft() const { return seconds_; }
    const std::shared_ptr<engine::Text>& titleText() const { return title_; }
    const std::shared_ptr<engine::Text>& gapText() const { return gap_; }
    const std::shared_ptr<engine::RichText>& contentText() const { return content_; }
    const std::shared_ptr<engine::Button>& leftButton() const { return left_; }
    const std::shared_ptr<engine::Button>& rightButton() const { return right_; }
    const std::shared_ptr<engine::Text>& leftCaption() const { return leftCaption_; }
    const std::shared_ptr<engine::Text>& rightCaption() const { return rightCaption_; }
    // The cost line on the left button, and its markup.
    const std::shared_ptr<engine::RichText>& costLine() const { return cost_; }
    const std::string& costMarkup() const { return costMarkup_; }
    static constexpr const char* kGoldIcon = "icon/money/s1.png";

    void destroy() override;
    // The plain text of the content (its marks left out).
    const std::string& contentPlainText() const { return plain_; }

private:
    void showLeftButton();
    void tick();

    void showCost();

    std::shared_ptr<engine::Widget> bg_;
    std::shared_ptr<engine::Button> closeWin_;
    std::shared_ptr<engine::Text> title_;
    std::shared_ptr<engine::Text> gap_;
    std::shared_ptr<engine::Text> leftCaption_;
    std::shared_ptr<engine::Text> rightCaption_;
    std::shared_ptr<engine::RichText> cost_;
    std::string costMarkup_;
    std::shared_ptr<engine::Widget> contentPanel_;
    std::shared_ptr<engine::Button> left_;
    std::shared_ptr<engine::Button> right_;
    std::shared_ptr<engine::RichText> content_;
    std::string plain_;
    Timer* countdown_ = nullptr;
    int seconds_ = 0;
    bool waiting_ = false;
    bool done_ = false;
};
