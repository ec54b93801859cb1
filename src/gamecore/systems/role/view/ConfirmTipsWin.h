// What the two-button confirm windows ("skillResetTips", "TanchuangTips")
// share: the widgets of their layouts, the centred text block and the way
// `showTipsWin` lays out the buttons for the functions it is given. The
// windows decide nothing themselves: the buttons run the caller's functions,
// and only the default left button and the corner close button close the
// window here. Game thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/GUIWindow.h"

namespace engine {
class Button;
class RichText;
class Text;
class Widget;
}  // namespace engine

// A rich text of the panel's width (default size, colour (56,73,98), 5 px
// between lines) placed so that its widest line is centred across the panel
// and its centre sits at heightShare of the panel's height. Replaces the
// block passed in (when any) and returns the new one.
std::shared_ptr<engine::RichText> placeTipsText(engine::Widget& panel, const std::string& text, float fontSize,
                                                float heightShare, const std::shared_ptr<engine::RichText>& old);

class ConfirmTipsWin : public GUIWindow {
public:
    using Function = std::function<void()>;

    ConfirmTipsWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                   std::any param, const char* windowName);

    // Fills the window: the text, the title when given, the captions where
    // given, the buttons by the functions given (both: left func_1, right
    // func_2; func_1 only: one button at the panel's x running func_1 and
    // captioned btn1_title; func_2 only: left closes, right runs func_2;
    // neither: no buttons and the text at 60 % of the panel's height).
    void showTipsWin(const std::string& text, const std::optional<std::string>& title_name, Function func_1,
                     Function func_2, const std::optional<std::string>& btn1_title = {},
                     const std::optional<std::string>& btn2_title = {});

    // The corner close button (callers show it and give it their handler).
    const std::shared_ptr<engine::Button>& getBreakBtn() const { return closeWin_; }
    // The right button.
    const std::shared_ptr<engine::Button>& getButtonConfirm() const { return confirm_; }

    const std::shared_ptr<engine::Text>& titleText() const { return title_; }
    const std::shared_ptr<engine::Button>& leftButton() const { return close_; }
    const std::shared_ptr<engine::Widget>& textPanel() const { return panel_; }
    // The text block (none before the window is filled).
    const std::shared_ptr<engine::RichText>& textBlock() const { return text_; }

    // The captions as the player reads them.
    virtual std::string leftCaption() const = 0;
    virtual std::string rightCaption() const = 0;

protected:
    virtual void setLeftCaption(const std::string& caption) = 0;
    virtual void setRightCaption(const std::string& caption) = 0;
    void closeSelf() const;
    void setTitle(const std::optional<std::string>& title_name);
    void addText(const std::string& text, float heightShare = kTextHeightShare);
    // One button: the left hidden, the right at the panel's x.
    void singleButton();

    static constexpr float kTextFontSize = 20.0f;
    static constexpr float kTextHeightShare = 0.55f;

    const char* windowName_;
    std::shared_ptr<engine::Widget> bg_;
    std::shared_ptr<engine::Button> closeWin_;
    std::shared_ptr<engine::Button> close_;
    std::shared_ptr<engine::Button> confirm_;
    std::shared_ptr<engine::Text> title_;
    std::shared_ptr<engine::Widget> panel_;
    std::shared_ptr<engine::RichText> text_;
};
