#include "gamecore/systems/chat/view/ChatNoticeWin.h"

#include <algorithm>

#include "common/Log.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "outside/RichTextHelper.h"

namespace {

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

ChatNoticeWin::ChatNoticeWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    panel_ = requiredWidget<engine::Widget>("Panel_18");
}

void ChatNoticeWin::active() {
    if (running_ || starting_ || UIManager::instance().waitsForScene(kWindowName)) return;
    // Opened with an empty queue (the console), it closes itself a frame later.
    if (ChatModel::instance().getFullSpeakerMsgs_new()) {
        showSpeakerMsg();
        return;
    }
    starting_ = true;
    panel_->runAction(engine::Sequence::create({engine::DelayTime::create(0.0f), engine::CallFunc::create([this] {
                                                    starting_ = false;
                                                    showSpeakerMsg();
                                                })}));
}

std::string ChatNoticeWin::markupOf(const ChatMsg& record) {
    const ChatSender& from = *record.getFrom();
    if (from.systemChannel == -1) {
        return ChatRender::senderSpeakerToRichText(1, from, 1) + ChatRender::chatMsgsToRichText(record);
    }
    return replaceAll(ChatRender::senderInfoTextToRichText(5, record, true), "c=304A72", "c=FFFF00");
}

void ChatNoticeWin::showSpeakerMsg() {
    if (running_) return;
    ChatMsgPtr record = ChatModel::instance().getFullSpeakerMsgs();
    if (!record) {
        running_ = false;
        // Closed, not only hidden: the next queued line builds the window anew.
        UIManager::instance().hide_window(kWindowName);
        return;
    }
    running_ = true;
    if (record->getFrom()->systemChannel == -1) record->setChannelId(0);
    if (text_) text_->removeFromParent();
    text_ = RichTextHelper::createRichText(markupOf(*record), {1280.0f, 30.0f});
    text_->setName("marqueeText");
    text_->formatText();
    // Laid out once more as wide as its widest line: the line's right end is
    // its text's, so it leaves the panel when its last character does.
    text_->setWrapWidth(std::max(1.0f, text_->getWidestLine()));
    text_->formatText();
    const float width = text_->getContentSize().width;
    text_->setAnchorPoint({0.0f, 0.5f});
    text_->setPosition({kStartX, panel_->getContentSize().height / 2.0f - 3.0f});
    panel_->addChild(text_);
    const float distance = kStartX + width;
    const float seconds = distance / kSpeed;
    text_->runAction(engine::Sequence::create({
        engine::MoveBy::create(seconds, {-distance, 0.0f}),
        engine::Place::create({kStartX, text_->getPositionY()}),
        engine::MoveBy::create(seconds, {-distance, 0.0f}),
        engine::Hide::create(),
        engine::CallFunc::create([this] {
            running_ = false;
            showSpeakerMsg();
        }),
    }));
}

ChatPlayerWin::ChatPlayerWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    const auto hide = [](engine::Widget*) { UIManager::instance().hideWindow(kWindowName); };
    if (auto bg = seekWidgetByName("Panel_1")) bg->addClickEventListener(hide);
    if (auto close = seekWidgetByName("Button_close")) close->addClickEventListener(hide);
    for (const char* name : {"Button_check", "Button_addFriend", "Button_shielding"}) {
        if (auto button = seekWidgetByName(name)) {
            button->addClickEventListener([name](engine::Widget*) { Log::print("ChatPlayerWin", name); });
        }
    }
}
