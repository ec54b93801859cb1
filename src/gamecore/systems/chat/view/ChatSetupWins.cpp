/*
 * Drives the speaker window and the chat settings window, both of which keep their data in the
 * shared models. TrumpetWin reads the item count from ItemModel, collects a line from typing and
 * the face panel, and send() passes it to ChatModel and closes the window. Its event listeners and
 * face cells find the window by name when they fire, so they hold no pointer to one that may be
 * gone. chatSetUpWin writes each tick into the chat options at once, and closeAndSave() stores
 * them when the window closes.
 */
#include "gamecore/systems/chat/view/ChatSetupWins.h"

#include "common/helpers/CustomEvent.h"
#include "engine/input/Event.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/chat/view/ChatViewParts.h"
#include "gamecore/systems/mall/model/MallModel.h"

namespace {

using chatview::onEnded;

constexpr const char* kFaceBackground = "ui/common_/left_ground.png";
// The list is 10 narrower and 20 lower than its background. Both are anchored at the middle of the
// screen's right edge, which leaves 10 of background on the left, above and below.
constexpr float kFaceBoxWidth = 340.0f;
constexpr float kFaceBoxHeight = 110.0f;
constexpr float kFaceListWidth = 330.0f;
constexpr float kFaceListHeight = 90.0f;

}  // namespace

// ---- the speaker window ----

TrumpetWin::TrumpetWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    init();
}

// A touch on the back panel closes the window as soon as it begins, while the buttons go through
// onEnded().
void TrumpetWin::init() {
    const auto hide = [] { UIManager::instance().hide_window(kWindowName); };
    if (auto back = requiredWidget<engine::Widget>("Panel_1")) {
        back->setTouchEnabled(true);
        back->addTouchEventListener([hide](engine::Widget*, engine::Widget::TouchEventType type) {
            if (type == engine::Widget::TouchEventType::Began) hide();
        });
    }
    onEnded(requiredWidget<engine::Button>("close_btn"), hide);
    input_ = requiredWidget<engine::TextField>("TextField_input");
    input_->setPlaceHolder(kPlaceholder);
    input_->setMaxLengthEnabled(true);
    input_->setMaxLength(kMaxInput);
    number_ = requiredWidget<engine::Text>("Text_number");
    updateNumberChange();
    onEnded(requiredWidget<engine::Button>("Button_confirm"), [this] { send(); });
    onEnded(requiredWidget<engine::Button>("Button_face"), [this] { openfaceView(); });
    onEnded(requiredWidget<engine::Button>("close_add"), [] {
        MallModel::instance().openWin(1, TrumpetWin::kSpeakerItem);
    });
}

void TrumpetWin::listenPurchases() {
    const auto refresh = [] {
        if (auto win = std::dynamic_pointer_cast<TrumpetWin>(UIManager::instance().find_window(kWindowName)))
            win->updateNumberChange();
    };
    // Static handles keep the listeners beyond the life of a single window. With no window open,
    // the lookup in refresh finds nothing and the event passes without effect.
    static EventListenerHandle purchases;
    purchases = CustomEventHelper::listenEvent(CustomEvent::BuyItemNotice, [refresh](engine::EventCustom*) { refresh(); });
    // The purchase notice can come before the bag's change of the item: that one is read too.
    static EventListenerHandle items;
    items = CustomEventHelper::listenEvent(CustomEvent::ItemChangeEvent, [refresh](engine::EventCustom* event) {
        // An event with no id, or with id 0, does not say which item changed, so the count is read
        // again. Another item's id, such as 43002, is ignored.
        const int* id = event ? event->getUserDataAs<int>() : nullptr;
        if (!id || *id == 0 || *id == kSpeakerItem) refresh();
    });
}

// The item is checked before the text, so a player lacking both sees the message about the item.
// Either refusal leaves the window open and the typed text in place. A line of spaces is not empty
// and is sent.
void TrumpetWin::send() {
    auto& chat = ChatModel::instance();
    if (ItemModel::instance().getItemCountById(kSpeakerItem) < 1) {
        chat.showText(kNoItem);
        return;
    }
    const std::string text = input_->getString();
    if (text.empty()) {
        chat.showText(kEmpty);
        return;
    }
    chat.sendChatMsg(ChatChannel::CHANNEL_SPEAKER, text, 2);
    chat.options().recodeInput(text);
    // Stays last because it closes this window; the text was copied out of the field beforehand.
    UIManager::instance().hide_window(kWindowName);
}

// A face's markup goes in whole or not at all, so the limit never cuts it in half. With 40 bytes
// in the field, 4 more fit and 5 do not.
void TrumpetWin::appendInputText(const std::string& text) {
    const std::string now = input_->getString();
    if (now.size() + text.size() < static_cast<std::size_t>(kMaxInput)) input_->setString(now + text);
}

std::string TrumpetWin::numberText() const { return number_->getString(); }

void TrumpetWin::updateNumberChange() {
    // Reads the bag afresh and keeps no count of its own, so it can be called at any time after
    // init() has found number_.
    number_->setString(std::to_string(ItemModel::instance().getItemCountById(kSpeakerItem)));
}

void TrumpetWin::openfaceView() {
    const engine::Size screen = engine::Director::instance().getVisibleSize();
    auto layer = engine::Layout::create();
    layer->setName("faceLayer");
    layer->setContentSize(screen);
    layer->setTouchEnabled(true);
    // The layer owns this listener. A shared pointer captured here would make the layer keep
    // itself alive, hence the weak one.
    std::weak_ptr<engine::Layout> weakLayer = layer;
    layer->addTouchEventListener([weakLayer](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::Ended) return;
        if (auto l = weakLayer.lock()) l->setVisible(false);
    });
    auto box = engine::ImageView::create(kFaceBackground, engine::TextureResType::Frame);
    box->setScale9Enabled(true);
    box->setContentSize({kFaceBoxWidth, kFaceBoxHeight});
    box->setAnchorPoint({1.0f, 0.5f});
    box->setPosition({screen.width, screen.height / 2});
    layer->addChild(box);
    auto list = engine::ScrollView::create();
    list->setName("faceList");
    list->setDirection(engine::ScrollView::Direction::Vertical);
    list->setClippingEnabled(true);
    list->setContentSize({kFaceListWidth, kFaceListHeight});
    list->setAnchorPoint({1.0f, 0.5f});
    list->setPosition({screen.width, screen.height / 2});
    // With the present constants the width is 40 + 100 + 180 = 320, which fits the list's 330. The
    // height is 40 + 180 + 300 = 520 against 90 visible, so the faces scroll vertically.
    const float w = 2 * kFaceMargin + (kFaceColumns - 1) * kFaceSpacing + kFaceColumns * kFaceSize;
    const float h = 2 * kFaceMargin + (kFaceRows - 1) * kFaceSpacing + kFaceRows * kFaceSize;
    auto faces = engine::Layout::create();
    faces->setName("facePanel");
    faces->setContentSize({w, h});
    for (int row = 0; row < kFaceRows; ++row) {
        for (int col = 0; col < kFaceColumns; ++col) {
            // Faces are numbered from 0 to 59, row by row: row 3, column 2 is face 20.
            const int face = row * kFaceColumns + col;
            auto cell = chatview::createFaceItem(face, kFaceSize, [face] {
                if (auto win = std::dynamic_pointer_cast<TrumpetWin>(UIManager::instance().find_window(kWindowName)))
                    win->appendInputText(ChatMarkup::formatChatFace(face));
            });
            cell->setAnchorPoint({0.0f, 0.0f});
            // Rows count down from the top while y grows upwards. Face 20 lands at x = 20 + 2 * 50
            // = 120 and y = 490 - 3 * 50 = 340. The 490 is the panel height of 520 less one face,
            // so it must change along with the row count, face size or spacing.
            cell->setPosition({kFaceMargin + static_cast<float>(col) * (kFaceSize + kFaceSpacing),
                               490.0f - static_cast<float>(row) * (kFaceSize + kFaceSpacing)});
            faces->addChild(cell);
        }
    }
    list->setInnerContainerSize({w, h});
    list->addChild(faces);
    layer->addChild(list);
    windowView->addChild(layer, 100);
}

// ---- the chat settings window ----

chatSetUpWin::chatSetUpWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                           std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    initTouchEvent();
}

// The ticks are already in the model by now; setData() is what stores them. Closing the window
// some other way skips that call, though the changes still apply.
void chatSetUpWin::closeAndSave() {
    auto& chat = ChatModel::instance();
    chat.options().setCheckBox_chanelState(chat.options().getCheckBox_chanelState());
    chat.options().setCheckBox_autoState(chat.options().getCheckBox_autoState());
    chat.options().setData();
    UIManager::instance().hide_window(kWindowName);
}

void chatSetUpWin::initTouchEvent() {
    onEnded(requiredWidget<engine::Widget>("Panel_1"), [this] { closeAndSave(); });
    onEnded(requiredWidget<engine::Button>("close_btn"), [this] { closeAndSave(); });
    auto& chat = ChatModel::instance();
    // The boxes work on the model's own lists, so every change applies at once.
    for (int i = 1; i <= 6; ++i) {
        auto box = requiredWidget<engine::CheckBox>("CheckBox_" + std::to_string(i));
        const auto& strip = chat.options().getCheckBox_chanelState();
        // The box number is used directly as the index, so entry 0 has no box here. The size test
        // comes first because the list may be shorter than that.
        box->setSelected(static_cast<std::size_t>(i) < strip.size() && strip[static_cast<std::size_t>(i)]);
        box->addEventListener([i](engine::CheckBox*, engine::CheckBox::EventType type) {
            auto& model = ChatModel::instance();
            // Works on a fresh copy taken at each tick, so changes made through the other boxes
            // since the window opened are kept when the list is handed back.
            std::vector<bool> list = model.options().getCheckBox_chanelState();
            // Grows a short list before the write, with the entries in between switched on: size 3
            // and box 5 give size 6, with 3 and 4 true.
            if (static_cast<std::size_t>(i) >= list.size()) list.resize(static_cast<std::size_t>(i) + 1, true);
            list[static_cast<std::size_t>(i)] = type == engine::CheckBox::EventType::Selected;
            model.options().setCheckBox_chanelState(std::move(list));
            model.options().isAutoState();
        });
    }
    for (int i = 1; i <= 3; ++i) {
        // Boxes 1 to 3 stand for entries 2 to 4. The listener captures the entry, not the box
        // number, so reads and writes use the same index.
        const int entry = i + 1;  // team, sect, world
        auto box = requiredWidget<engine::CheckBox>("CheckBox_auto_" + std::to_string(i));
        const auto& autoList = chat.options().getCheckBox_autoState();
        box->setSelected(static_cast<std::size_t>(entry) < autoList.size() && autoList[static_cast<std::size_t>(entry)]);
        box->addEventListener([entry](engine::CheckBox*, engine::CheckBox::EventType type) {
            auto& model = ChatModel::instance();
            std::vector<bool> list = model.options().getCheckBox_autoState();
            // Unlike the list above, the gap is filled with false, so a channel nobody ticked does
            // not start playing voices by itself.
            if (static_cast<std::size_t>(entry) >= list.size()) list.resize(static_cast<std::size_t>(entry) + 1, false);
            list[static_cast<std::size_t>(entry)] = type == engine::CheckBox::EventType::Selected;
            model.options().setCheckBox_autoState(std::move(list));
        });
    }
    // A single flag rather than a list, so the new value is set directly with nothing to copy or
    // grow.
    auto exchange = requiredWidget<engine::CheckBox>("CheckBox_exchange");
    exchange->setSelected(chat.options().getisVoiceToText());
    exchange->addEventListener([](engine::CheckBox*, engine::CheckBox::EventType type) {
        ChatModel::instance().options().setisVoiceToText(type == engine::CheckBox::EventType::Selected);
    });
}
