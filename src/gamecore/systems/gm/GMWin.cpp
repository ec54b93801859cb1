/*
 * Runs the debug command window: a text field, a list of presets and a history. A touch on a
 * preset only fills the field, and the send button passes the field's text to the server and
 * copies it into the history. Replies given to addResponse go into the same history, so both kinds
 * of line share one running index and stand in the order in which they were added.
 */
#include "gamecore/systems/gm/GMWin.h"

#ifndef NDEBUG

#include <utility>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/protocol/PacketDispatcher.h"

namespace {
constexpr float kFontSize = 22.0f;
// Ink on the lists' parchment.
constexpr engine::Color4B kInk{0x3a, 0x2a, 0x14, 255};
constexpr float kPresetGap = 25.0f;
}  // namespace

GMWin::GMWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
             std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      input_(requiredWidget<engine::TextField>("input")),
      history_(requiredWidget<engine::ListView>("listview")),
      presets_(requiredWidget<engine::ListView>("commonList")) {
    requiredWidget<engine::Button>("btn_close")->addClickEventListenerEx(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    requiredWidget<engine::Button>("btn_send")->addClickEventListenerEx([this](engine::Widget*) { onSendClick(); });
    initCommonList();
}

std::shared_ptr<GMWin> GMWin::open() {
    return UIManager::instance().showWindowAs<GMWin>(kWindowName);
}

// Meant to run once, from the constructor: it appends to the list without clearing it, so a second
// call would show the presets twice.
void GMWin::initCommonList() {
    presets_->setClippingEnabled(true);
    presets_->setItemsMargin(kPresetGap);
    for (std::size_t i = 0; i < kPresets.size(); ++i) {
        auto text = engine::Text::create(kPresets[i], "", kFontSize);
        text->setTextColor(kInk);
        const engine::Size size = text->getContentSize();
        auto entry = engine::Layout::create();
        // The entry is as large as its text, so a touch has to land on the words themselves.
        entry->setContentSize(size);
        auto highlight = engine::ImageView::create("ui/common_/name_bg.png", engine::TextureResType::Frame);
        highlight->setScale9Enabled(true);
        highlight->setContentSize(size);
        highlight->setAnchorPoint({0.5f, 0.5f});
        highlight->setPosition(size.width / 2, size.height / 2);
        highlight->setVisible(false);
        text->setAnchorPoint({0.5f, 0.5f});
        text->setPosition(size.width / 2, size.height / 2);
        entry->addChild(highlight);
        entry->addChild(text);
        entry->setTouchEnabled(true);
        // The index is captured by value because the handler outlives the loop. Only the Began
        // phase counts, so one touch picks once.
        entry->addTouchEventListener([this, i](engine::Widget*, engine::Widget::TouchEventType phase) {
            if (phase == engine::Widget::TouchEventType::Began) pickPreset(i);
        });
        highlights_[i] = highlight;
        presets_->pushBackCustomItem(entry);
    }
}

void GMWin::pickPreset(std::size_t index) {
    if (index >= kPresets.size()) return;
    // Hiding comes before showing, so picking the same preset twice leaves it highlighted.
    if (lastHighlight_) lastHighlight_->setVisible(false);
    lastHighlight_ = highlights_[index];
    lastHighlight_->setVisible(true);
    input_->setString(kPresets[index]);
}

void GMWin::onSendClick() {
    std::string text = input_->getString();
    if (text.empty()) return;
    // The text is sent before it is moved into the history; the other way round an empty command
    // would go out.
    sendGM(text);
    addHistoryLine(std::move(text));
    input_->setString("");
}

void GMWin::sendGM(const std::string& text) {
    PacketDispatcher::send_protocol(kChatSys, kChatSub, {Value(kGmChannel), Value(0), Value(text)});
}

void GMWin::addResponse(const std::string& text) {
    addHistoryLine("  server:" + text);
}

void GMWin::addHistoryLine(std::string text) {
    auto line = engine::Text::create(std::move(text), "", kFontSize);
    line->setTextColor(kInk);
    // The index equals the number of lines so far, so each line lands at the end: a command, its
    // reply and the next command take 0, 1 and 2.
    history_->insertCustomItem(line, historyIndex_);
    ++historyIndex_;
}

#endif  // NDEBUG
