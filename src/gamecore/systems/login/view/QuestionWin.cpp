/*
 * Builds a fixed question and answer as rich-text markup and shows it in the window's text panel.
 * registerTouchEvent is the entry: it joins the coloured runs into one string, creates the rich
 * text and passes it to showWindow, which sizes and places it. shown_ keeps the current text so
 * that the next call can take it out again.
 */
#include "gamecore/systems/login/view/QuestionWin.h"

#include <string>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/login/view/LoginViewShared.h"
#include "outside/RichTextHelper.h"

using loginview::required;

namespace {

constexpr const char* kFont = "font0.ttf";
constexpr float kFontSize = 20.0f;
constexpr engine::Color3B kHeading{0x13, 0x83, 0xF0};
constexpr engine::Color3B kBody{0x32, 0x37, 0x3B};

// One run of the answer's markup (the rich-text builder's element form).
std::string run(const char* words, engine::Color3B colour) {
    return RichTextHelper::elementMarkup(RichTextHelper::label(words, static_cast<int>(kFontSize), colour, 255, kFont));
}

}  // namespace

void QuestionWin::wireButtons() {
    auto hide = [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); };
    required<engine::Button>(*this, "button_Close")->addClickEventListenerEx(hide);
    required<engine::Button>(*this, "button_ensure")->addClickEventListenerEx(hide);
}

void QuestionWin::registerTouchEvent() {
    wireButtons();
    // Each run carries its own colour, so blue headings and dark grey answers fit into one text.
    const std::string markup = run("问题一：", kHeading) + "\n" +
                               run("无法登录游戏，提示“无法访问服务器，请稍后尝试”", kBody) + "\n" +
                               run("解决方法：", kHeading) + "\n" +
                               run("一般网络波动造成无法连接到服务器的情况，请切换到其他网络方式例如无线网络，可以解决此问题", kBody);
    showWindow(RichTextHelper::create(RichTextHelper::label(markup, static_cast<int>(kFontSize), kBody, 255, kFont)),
               kTitle);
}

void QuestionWin::showWindow(const std::shared_ptr<engine::RichText>& text, const std::string& title) {
    auto panel = required<engine::Layout>(*this, "Panel_text");
    // Without this a second call would lay the new text over the old one. A null text leaves the
    // panel without one, but the title is still set.
    if (shown_) shown_->removeFromParent();
    shown_ = text;
    if (text) {
        text->ignoreContentAdaptWithSize(false);
        text->setWrapWidth(kTextWidth);
        text->formatText();
        // The anchor is the top-left corner, so the text grows downwards from its position: in a
        // panel 400 high it starts at y = 392.
        text->setAnchorPoint({0.0f, 1.0f});
        text->setPosition({0.0f, panel->getContentSize().height * 0.98f});
        panel->addChild(text);
    }
    required<engine::Text>(*this, "Text_titile")->setString(title);
    wireButtons();
}
