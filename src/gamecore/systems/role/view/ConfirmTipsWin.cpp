/*
 * Lays out a confirm window from a text, optional captions and up to two functions. The
 * constructor looks up the widgets and gives the corner button its closing handler; showTipsWin
 * then sets title and text, and lastly picks visibility and handlers of the two lower buttons by
 * which functions it was given. The text block is rebuilt on each call to addText, and text_
 * remembers the current one so that it can be taken out again.
 */
#include "gamecore/systems/role/view/ConfirmTipsWin.h"

#include <utility>

#include "common/helpers/ReadableColour.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "outside/RichTextHelper.h"

namespace {

constexpr int kTextColour = 0x384962;  // (56,73,98)
constexpr float kLineSpace = 5.0f;

}  // namespace

std::shared_ptr<engine::RichText> placeTipsText(engine::Widget& panel, const std::string& text, float fontSize,
                                                float heightShare, const std::shared_ptr<engine::RichText>& old) {
    if (old) old->removeFromParent();
    const engine::Size area = panel.getContentSize();
    auto block =
        RichTextHelper::create(RichTextHelper::label(text, static_cast<int>(fontSize), kTextColour, 255), area.width);
    block->setVerticalSpace(kLineSpace);
    // The layout has to run before the width is read, as the width depends on the line breaks.
    block->formatText();
    // For a panel 400 wide and a widest line of 300, x becomes 50 + 200 = 250: the block spans 50
    // to 450 and its text 50 to 350, which leaves 50 on either side.
    const float widest = block->getVirtualRendererSize().width;
    block->setAnchorPoint({0.5f, 0.5f});
    // The block is as wide as the panel; shifting it by half the unused width
    // centres the text itself.
    block->setPosition((area.width - widest) / 2.0f + area.width / 2.0f, area.height * heightShare);
    panel.addChild(block);
    return block;
}

// The window name is kept as a bare pointer, so the string must outlive the window; closeSelf
// hides the window by that name.
ConfirmTipsWin::ConfirmTipsWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                               engine::NodePtr frame, std::any param, const char* windowName)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      windowName_(windowName),
      bg_(requiredWidget<engine::Widget>("Panel_1")),
      closeWin_(requiredWidget<engine::Button>("Button_closewin")),
      close_(requiredWidget<engine::Button>("Button_close")),
      confirm_(requiredWidget<engine::Button>("Button_confirm")),
      title_(requiredWidget<engine::Text>("Text_titile")),
      panel_(requiredWidget<engine::Widget>("Panel_text")) {
    closeWin_->addClickEventListenerEx([this](engine::Widget*) { closeSelf(); });
}

void ConfirmTipsWin::closeSelf() const {
    UIManager::instance().hide_window(windowName_);
}

void ConfirmTipsWin::setTitle(const std::optional<std::string>& title_name) {
    if (title_name) title_->setString(*title_name);
}

void ConfirmTipsWin::addText(const std::string& text, float heightShare) {
    // Callers colour their numbers and names for any box; on this light body a
    // colour too pale to read is shaded in its own hue until it does.
    const auto* body = dynamic_cast<const engine::Layout*>(panel_->getParent());
    // Only a solid fill has one colour to measure the text against. With another fill, or a parent
    // that is no Layout, the text keeps its colours.
    const bool solid = body && body->getBackGroundColorType() == engine::Layout::BackGroundColorType::Solid;
    const std::string shown =
        solid ? readable::marksOn(text, body->getBackGroundColor(), readable::leastFor(kTextFontSize)) : text;
    text_ = placeTipsText(*panel_, shown, kTextFontSize, heightShare, text_);
}

void ConfirmTipsWin::singleButton() {
    close_->setVisible(false);
    confirm_->setPositionX(panel_->getPositionX());
}

// Expects a freshly opened window, because buttons hidden here are not shown again by a later
// call.
void ConfirmTipsWin::showTipsWin(const std::string& text, const std::optional<std::string>& title_name, Function func_1,
                                 Function func_2, const std::optional<std::string>& btn1_title,
                                 const std::optional<std::string>& btn2_title) {
    setTitle(title_name);
    addText(text);
    if (btn1_title) setLeftCaption(*btn1_title);
    if (btn2_title) setRightCaption(*btn2_title);
    if (!func_1) close_->addClickEventListenerEx([this](engine::Widget*) { closeSelf(); });
    if (func_2) confirm_->addClickEventListenerEx([func_2](engine::Widget*) { func_2(); });

    if (func_1 && func_2) {
        close_->addClickEventListenerEx([func_1](engine::Widget*) { func_1(); });
    } else if (func_1) {
        singleButton();
        confirm_->addClickEventListenerEx([func_1](engine::Widget*) { func_1(); });
        // Replaces a btn2_title set above: with the captions "A" and "B" and only func_1, the one
        // visible button reads "A".
        if (btn1_title) setRightCaption(*btn1_title);
    } else if (!func_2) {
        // A pure information window: its caller shows the corner close button.
        close_->setVisible(false);
        confirm_->setVisible(false);
        // Uses the block made by addText, so it must stay after that call; it lifts the text from
        // the default share of 0.55 to 0.6.
        text_->setPosition(panel_->getContentSize().width * 0.5f, panel_->getContentSize().height * 0.6f);
    }
}
