#include "gamecore/systems/chat/view/ChatNoticeWin.h"

#include <algorithm>
#include <vector>

#include "common/Log.h"
#include "common/helpers/ShownControls.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/common/ui/tips/SelfOpenQueue.h"
#include "gamecore/systems/main/view/HudControls.h"
#include "outside/RichTextHelper.h"

static_assert(ChatNoticeWin::kBandZOrder > UIManager::kMainZOrder &&
                  ChatNoticeWin::kBandZOrder < SelfOpenQueue::kPromptZOrder,
              "the band lies above the HUD and under the prompts and corner tips");

namespace {

// The air the band leaves round a control of the HUD, the step of the
// places it tries from the top of the screen down, and how often it looks
// again while it shows.
constexpr float kControlGap = 6.0f;
constexpr float kPlaceStep = 4.0f;
constexpr float kRecheckSeconds = 0.5f;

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
    placeBand();
    panel_->schedule([this](float) { placeBand(); }, kRecheckSeconds, "keepClearOfTheHud");
}

void ChatNoticeWin::placeBand() {
    engine::Node* parent = panel_->getParent();
    if (!parent) return;
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    const engine::Rect now = panel_->getWorldBoundingBox();
    const float width = now.size.width;
    const float height = now.size.height;
    if (width <= 0 || height <= 0) return;
    std::vector<engine::Rect> hud;
    for (const auto& box : hudControls::boxes(screen)) hud.push_back(hudControls::withGap(box, kControlGap));
    // The greeting or prompt the client opened by itself, while one shows
    // beside the HUD: the band keeps clear of it too where it can.
    std::vector<engine::Rect> withPrompt = hud;
    if (const auto shown = SelfOpenQueue::showing(); shown && SelfOpenQueue::aWindowShows()) {
        const auto window = UIManager::instance().find_window(*shown);
        const auto* body = window ? dynamic_cast<const engine::Widget*>(window->view.get()) : nullptr;
        if (body) {
            const engine::Rect box = body->getWorldBoundingBox();
            if (box.size.width * box.size.height < screen.width * screen.height / 4) withPrompt.push_back(box);
        }
    }
    // From just under the top of the screen down, at each height from the
    // middle across outwards; with no place clear the band stays where it
    // stands.
    std::optional<engine::Vec2> corner;
    const float middle = (screen.width - width) / 2;
    for (const auto* keep : {&withPrompt, &hud}) {
        std::vector<engine::Rect> level;
        for (float top = screen.height; !corner && top - height >= 0; top -= kPlaceStep) {
            // A place shares an area only with the boxes level with it.
            const engine::Rect row(0, top - height, width, height);
            level.clear();
            for (const engine::Rect& box : *keep) {
                if (box.getMinY() < row.getMaxY() && row.getMinY() < box.getMaxY()) level.push_back(box);
            }
            for (float off = 0; !corner && off <= middle; off += kPlaceStep) {
                for (const float x : {middle - off, middle + off}) {
                    if (!shownControls::coversAny(engine::Rect(x, top - height, width, height), level)) {
                        corner = engine::Vec2{x, top - height};
                        break;
                    }
                }
            }
        }
        if (corner) break;
    }
    if (!corner) {
        if (!unplaced_) Log::print("ChatNoticeWin: no place clear of the HUD's controls; the band stays where it stands");
        unplaced_ = true;
        return;
    }
    unplaced_ = false;
    // The panel's anchor in the parent's space, from its world corner.
    const engine::Vec2 to = parent->convertToNodeSpace(*corner);
    const engine::Vec2 from = parent->convertToNodeSpace({now.origin.x, now.origin.y});
    panel_->setPosition(panel_->getPosition() + (to - from));
}

std::optional<engine::Rect> ChatNoticeWin::bandBox() {
    const auto view = UIManager::instance().findVisibleView(kWindowName);
    if (!view) return std::nullopt;
    auto window = std::dynamic_pointer_cast<ChatNoticeWin>(UIManager::instance().find_window(kWindowName));
    if (!window || !window->panel_) return std::nullopt;
    return window->panel_->getWorldBoundingBox();
}

void ChatNoticeWin::active() {
    if (engine::Node* parent = windowView ? windowView->getParent() : nullptr) {
        if (windowView->getLocalZOrder() != kBandZOrder) parent->reorderChild(windowView.get(), kBandZOrder);
    }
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
