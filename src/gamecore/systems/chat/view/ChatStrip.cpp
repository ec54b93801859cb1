/*
 * Builds the chat strip and keeps its rows, speaker line and tip icons in place as messages come
 * and the strip changes size. Touches and clicks leave through the public handlers, which are
 * tested before use and so may stay unset. Rows and speaker line share one path: markup becomes
 * rich text, its runs are outlined, it is formatted, and its measured size sets the size of the
 * box around it. The parts above the strip are placed from its current height, so a change of
 * height has to move them too. Objects come from create(), because the other methods rely on the
 * children that build() makes.
 */
#include "gamecore/systems/chat/view/ChatStrip.h"

#include <algorithm>
#include <vector>

#include "common/helpers/ReadableColour.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "outside/RichTextHelper.h"

namespace {

constexpr const char* kBackground = "ui/common_/main_chat.png";
constexpr const char* kHorn = "ui/common_/horn.png";
constexpr const char* kChange = "ui/mainpanel/extension.png";
constexpr const char* kSetUp = "ui/common_/set_up.png";
constexpr const char* kVoiceFrame = "ui/common_/chat_voice.png";
constexpr const char* kVoiceIcon = "ui/common_richtext/voice.png";
constexpr float kListX = 15.0f;
constexpr float kIconRise = 35.0f;
constexpr float kIconStep = 55.0f;
constexpr float kIconLeft = 20.0f;
constexpr float kResizeIconRise = 30.0f;
// The settings button stands a little above the strip's foot, clear of the
// experience figures under the strip on wide screens.
constexpr float kSetUpRise = 4.0f;

// One icon button: its node name, its picture and the x it is first given. Once layoutIcons()
// runs, visible icons take their x from their order instead.
struct IconArt {
    const char* name;
    const char* image;
    float x;
};
// The order is the icon's number: icon n stands at index n - 1. The last two, numbers 4 and 5,
// also carry a count, which build() and setIconCount() both rely on.
constexpr std::array<IconArt, ChatStrip::kIcons> kIconArt{{
    {"btnMailTipIcon", "ui/common_/new_meail_tips.png", 20.0f},
    {"acticityBtn", "ui/common_/new_tanhao_tips.png", 85.0f},
    {"chat_Btn", "ui/common_/new_chat_tips.png", 35.0f},
    {"yanhuaBtn", "ui/mainpanel/new_yanhua_tips.png", 205.0f},
    {"redBagBtn", "ui/mainpanel/new_redbag_tips.png", 205.0f},
}};

}  // namespace

std::shared_ptr<ChatStrip> ChatStrip::create() {
    auto strip = std::make_shared<ChatStrip>();
    strip->build();
    return strip;
}

// Makes the children once. The speaker panel and the icons start hidden; the other methods show
// them later.
void ChatStrip::build() {
    setName("mainlayout");
    setContentSize({kWidth, kCollapsedHeight});
    setTouchEnabled(true);
    // The strip, its list and the text of each row have the same handler, so a touch that ends on
    // any of them opens the chat.
    addTouchEventListener([this](engine::Widget*, TouchEventType type) {
        if (type == TouchEventType::Ended && onOpenChat) onOpenChat();
    });

    background_ = engine::ImageView::create(kBackground);
    background_->setName("background");
    background_->setScale9Enabled(true);
    background_->setAnchorPoint({0.0f, 0.0f});
    background_->setContentSize(getContentSize());
    // The negative order keeps the background behind the list and the buttons.
    addChild(background_, -1);

    list_ = engine::ListView::create();
    list_->setName("chatListView");
    list_->setContentSize({kListWidth, 63.0f});
    list_->setPosition({kListX, 0.0f});
    list_->setTouchEnabled(true);
    list_->setBounceEnabled(false);
    list_->addTouchEventListener([this](engine::Widget*, TouchEventType type) {
        if (type == TouchEventType::Ended && onOpenChat) onOpenChat();
    });
    addChild(list_);

    horn_ = engine::Layout::create();
    horn_->setName("hornlayout");
    horn_->setBackGroundImage(kBackground);
    horn_->setBackGroundImageScale9Enabled(true);
    horn_->setAnchorPoint({0.0f, 0.0f});
    horn_->setContentSize({kWidth, 40.0f});
    // The speaker panel sits on the strip's upper edge, outside its own box. changeContentsize()
    // and showSpeaker() move it when that edge has moved.
    horn_->setPosition({0.0f, kCollapsedHeight});
    horn_->setVisible(false);
    hornImage_ = engine::ImageView::create(kHorn);
    hornImage_->setName("horn");
    horn_->addChild(hornImage_);
    addChild(horn_);

    for (int i = 0; i < kIcons; ++i) {
        auto button = engine::Button::create(kIconArt[i].image);
        button->setName(kIconArt[i].name);
        button->setPosition({kIconArt[i].x, kCollapsedHeight + kIconRise});
        button->setVisible(false);
        // Indexes 3 and 4 are icons 4 and 5, the ones with a count. The label is found again by
        // its name "text" in setIconCount().
        if (i >= 3) {
            auto count = engine::Text::create("", "font0.ttf", 24.0f);
            count->setName("text");
            count->setTextColor(engine::Color4B::WHITE);
            count->enableOutline(engine::Color4B::BLACK, 1);
            count->setPosition({34.0f, 10.0f});
            button->addChild(count, 1);
        }
        // Handlers get the icon's number, counted from 1, as the public methods do.
        const int number = i + 1;
        button->addTouchEventListener([this, number](engine::Widget*, TouchEventType type) {
            if (type == TouchEventType::Ended && onIcon) onIcon(number);
        });
        addChild(button, 2);
        icons_[i] = button;
        // The pulse runs from the start, also while the icon is hidden, so setIconVisible() need
        // only show the button.
        pulse(button);
    }

    change_ = engine::Button::create(kChange);
    change_->setName("Change_btn");
    const engine::Size c = change_->getContentSize();
    change_->setPosition({kWidth - c.width / 2.0f + 2.0f, kCollapsedHeight - c.height / 2.0f});
    change_->addClickEventListener([this](engine::Widget*) { changeContentsize(); });
    addChild(change_, 1);

    setUp_ = engine::Button::create(kSetUp);
    setUp_->setName("setUp_btn");
    // Anchored by its lower right corner, so the position is that corner: 5 in from the strip's
    // right edge, whatever the picture's size.
    setUp_->setAnchorPoint({1.0f, 0.0f});
    setUp_->setPosition({kWidth - 5.0f, kSetUpRise});
    setUp_->addClickEventListener([this](engine::Widget*) {
        if (onSettings) onSettings();
    });
    addChild(setUp_, 1);
}

// Shrinks the icon to 0.9 over one second and to 0.7 over the next, without end. From the second
// round on, it swings between these two sizes.
void ChatStrip::pulse(const std::shared_ptr<engine::Button>& button) {
    button->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::ScaleTo::create(1.0f, 0.9f),
        engine::ScaleTo::create(1.0f, 0.7f),
    })));
}

namespace {

// The strip is translucent over the world: each run of its texts gets a
// dark outline, so that the item and name colours read on whatever light
// ground shows through, and a colour too deep for darker ground (a blue item
// over the night grass or a grey road, where the outline melts) is lightened
// in its hue until it reads on a mid grey.
constexpr engine::Color4B kRunOutline{16, 12, 8, 255};
constexpr engine::Color3B kMidGround{100, 100, 100};

// Rebuilds the text run by run, because the outline goes on new runs made with the adjusted
// colour. It must come before formatText(), so that the layout is made from the new runs. Tag,
// opacity, font, link and underline are carried over; a property not copied here would be lost
// from the strip's texts.
void outlineRuns(engine::RichText& text) {
    // The list is copied first, since the next line empties the text; the copy also keeps the
    // elements alive and in order.
    const std::vector<engine::RichElementPtr> elements = text.getElements();
    text.removeAllElements();
    for (const auto& e : elements) {
        // Elements that are not text, such as pictures, go back unchanged in their old place.
        auto* run = dynamic_cast<engine::RichElementText*>(e.get());
        if (!run) {
            text.pushBackElement(e);
            continue;
        }
        // The contrast asked for depends on the run's font size, so the same colour may come out
        // differently in runs of different sizes.
        const engine::Color3B colour =
            readable::colourOn(run->getColor(), kMidGround, readable::leastFor(run->getFontSize()));
        auto shaded = engine::RichElementText::create(run->getTag(), colour, run->getOpacity(), run->getText(),
                                                      run->getFontName(), run->getFontSize());
        shaded->setOutline(kRunOutline, 1);
        shaded->setLink(run->getLinkEvent(), run->getLinkData());
        shaded->setUnderline(run->isUnderline());
        text.pushBackElement(shaded);
    }
}

}  // namespace

// The record must have a sender, because the link event is named after its number. The text is
// laid out at the list's width with free height; only after formatText() is its size known, and
// the row's height and the voice button's place depend on it.
void ChatStrip::addRow(const ChatMsgPtr& record, const std::string& markup, bool voiceButton) {
    auto text = RichTextHelper::createRichText(markup, {kListWidth, 0.0f});
    outlineRuns(*text);
    text->setName("richText");
    text->formatText();
    const engine::Size size = text->getContentSize();
    // The handler keeps its own copy of the record pointer, so a click can still hand the message
    // on after the caller has let go of it.
    text->addLinkListener("chatEvents" + std::to_string(record->getFrom()->num), [this, record](const std::string& data) {
        if (onLink) onLink(record, data);
    });
    text->setTouchEnabled(true);
    text->addTouchEventListener([this](engine::Widget*, TouchEventType type) {
        if (type == TouchEventType::Ended && onOpenChat) onOpenChat();
    });
    text->setAnchorPoint({0.0f, 0.0f});
    text->setPosition({0.0f, 6.0f});
    auto row = engine::Layout::create();
    row->setName("row");
    row->setAnchorPoint({0.0f, 1.0f});
    // The row is 2 higher than its text: a text of 20 gives a row of 22.
    row->setContentSize({kListWidth, size.height + 2.0f});
    row->addChild(text);
    if (voiceButton) {
        auto play = engine::Button::create(kVoiceFrame);
        play->setName("voiceButton");
        play->setScale9Enabled(true);
        play->setContentSize({120.0f, 18.0f});
        play->setAnchorPoint({1.0f, 0.0f});
        play->setFlippedX(true);
        // Anchored by its lower right corner, so the button ends where the text's width ends and
        // covers the last 120 of it.
        play->setPosition({size.width, 0.0f});
        auto icon = engine::ImageView::create(kVoiceIcon);
        icon->setPosition({60.0f, 9.0f});
        play->addChild(icon);
        row->addChild(play);
    }
    // The oldest row goes before the new one comes, so the list holds at most kMaxRows. This also
    // shifts the index that rowText() takes: the former row 1 becomes row 0.
    if (list_->getItems().size() >= static_cast<std::size_t>(kMaxRows)) list_->removeItem(0);
    list_->pushBackCustomItem(row);
    // The list is laid out again before the jump, so that the jump counts the new row's height.
    list_->refreshView();
    list_->jumpToBottom();
}

std::size_t ChatStrip::rowCount() const { return list_->getItems().size(); }

// Gives null for an index past the last row, so callers need not ask rowCount() first.
std::shared_ptr<engine::RichText> ChatStrip::rowText(std::size_t i) const {
    if (i >= list_->getItems().size()) return nullptr;
    return list_->getItems()[i]->getChildByName<engine::RichText>("richText");
}

void ChatStrip::dispatchLink(const std::string& event, const std::string& data) const {
    // A copy: a click may open a window that feeds the strip a new row. Only
    // the rows of that message listen to its event.
    const auto rows = list_->getItems();
    for (const auto& row : rows) {
        if (auto text = row->getChildByName<engine::RichText>("richText")) text->dispatchLink(event, data);
    }
}

// Shows a line at once, in place of one still on show. The earlier line's countdown is stopped
// with it, so that line's done is not called.
void ChatStrip::showSpeaker(const std::string& markup, std::function<void()> done) {
    speakerRunning_ = true;
    if (speakerText_) speakerText_->removeFromParent();
    const engine::Size horn = hornImage_->getContentSize();
    // The text gets the width left beside the horn picture, and starts at that picture's right
    // edge.
    speakerText_ = RichTextHelper::createRichText(markup, {kWidth - horn.width, 0.0f});
    outlineRuns(*speakerText_);
    speakerText_->setName("speakerText");
    speakerText_->formatText();
    const engine::Size text = speakerText_->getContentSize();
    // The panel grows with the text and adds half the horn's height: a text of 24 and a horn of 30
    // give 24 + 15 = 39. Horn and text are both centred on half of that.
    const float height = text.height + horn.height / 2.0f;
    horn_->setContentSize({kWidth, height});
    horn_->setPosition({0.0f, getContentSize().height});
    hornImage_->setAnchorPoint({0.0f, 0.5f});
    hornImage_->setPosition({0.0f, height / 2.0f});
    hornImage_->setVisible(true);
    speakerText_->setAnchorPoint({0.0f, 0.5f});
    speakerText_->setPosition({horn.width, height / 2.0f});
    horn_->addChild(speakerText_);
    horn_->setVisible(true);
    // Tag 7 marks the countdown. Without this stop, the countdown of an earlier line would hide
    // the new one too soon.
    horn_->stopActionByTag(7);
    auto wait = engine::Sequence::create({
        engine::DelayTime::create(kSpeakerSeconds),
        engine::CallFunc::create([this, done = std::move(done)] {
            if (speakerText_) speakerText_->setVisible(false);
            hornImage_->setVisible(false);
            horn_->setVisible(false);
            // Cleared before done runs, so that done finds the strip free and can show the next
            // line.
            speakerRunning_ = false;
            if (done) done();
        }),
    });
    wait->setTag(7);
    horn_->runAction(wait);
}

// Icon numbers run from 1; others are ignored. The layout runs even when nothing changed, which
// also puts the icons back in line with the strip's present height.
void ChatStrip::setIconVisible(int icon, bool visible) {
    if (icon < 1 || icon > kIcons) return;
    if (iconShown_[icon - 1] != visible) {
        iconShown_[icon - 1] = visible;
        icons_[icon - 1]->setVisible(visible);
    }
    layoutIcons();
}

bool ChatStrip::isIconVisible(int icon) const { return icon >= 1 && icon <= kIcons && iconShown_[icon - 1]; }

std::shared_ptr<engine::Button> ChatStrip::icon(int icon) const {
    return icon >= 1 && icon <= kIcons ? icons_[icon - 1] : nullptr;
}

void ChatStrip::setIconCount(int icon, int count) {
    if (icon < 4 || icon > kIcons) return;
    if (auto text = icons_[icon - 1]->getChildByName<engine::Text>("text")) text->setString(std::to_string(count));
}

// Packs the visible icons from the left without gaps, in the order of their numbers. With icons 1
// and 3 shown on the collapsed strip they stand at x = 20 and 75, at y = 68 + 35 = 103. Hidden
// icons keep their old position until they are shown.
void ChatStrip::layoutIcons() {
    int k = 0;
    for (int i = 0; i < kIcons; ++i) {
        if (!iconShown_[i]) continue;
        icons_[i]->setPosition({kIconLeft + kIconStep * static_cast<float>(k), getContentSize().height + kIconRise});
        ++k;
    }
}

// Switches between the two heights, 68 and 130. The strip's own height is the only record of its
// state: the limit of 100 lies between the two and is the one expanded() uses, so new heights must
// stay on their sides of it.
void ChatStrip::changeContentsize() {
    const bool grow = getContentSize().height < 100.0f;
    const float height = grow ? kExpandedHeight : kCollapsedHeight;
    setContentSize({kWidth, height});
    background_->setContentSize({kWidth, height});
    list_->setContentSize({kListWidth, grow ? 126.0f : 63.0f});
    horn_->setPosition({0.0f, height});
    for (const auto& button : icons_) button->setPositionY(height + kResizeIconRise);
    // Half a turn on each switch makes the arrow point the other way, and two switches bring it
    // back.
    change_->setRotation(change_->getRotation() + 180.0f);
    const engine::Size c = change_->getContentSize();
    change_->setPosition({kWidth - c.width / 2.0f, height - c.height / 2.0f});
    setUp_->setPositionY(kSetUpRise);
    list_->refreshView();
    list_->jumpToBottom();
    // Called last, so the handler sees the strip in its new size and with its parts in place.
    if (onResize) onResize(grow);
}

// Only build() starts the pulses, so an icon shown again after this call stands still, at the
// scale it had when stopped.
void ChatStrip::stopEffects() {
    for (int i = 0; i < kIcons; ++i) {
        icons_[i]->stopAllActions();
        icons_[i]->setVisible(false);
        iconShown_[i] = false;
    }
}
