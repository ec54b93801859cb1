/*
 * Runs the chat input line on one text field widget. init() takes the field and hooks up the
 * listener that slides it sideways as the text grows or shrinks. append() and takeText() share
 * firstItem_, while the length limit lives in the field itself. takeText() neither empties the
 * field nor lifts a lowered limit, so clear() has to follow it.
 */
#include "gamecore/systems/chat/view/ChatInputField.h"

#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace {

// Measures with a throwaway label, since the field's own width is fixed at kFieldWidth whatever it
// holds.
float textWidth(const std::string& text, float size, const std::string& font) {
    auto label = engine::Text::create(text, font, size);
    return label->getAutoRenderSize().width;
}

}  // namespace

void ChatInputField::init(std::shared_ptr<engine::TextField> field, const std::string& lastText) {
    field_ = std::move(field);
    field_->setPlaceHolder(kPlaceholder);
    field_->setMaxLengthEnabled(true);
    field_->setMaxLength(kMaxInput);
    field_->setContentSize({kFieldWidth, field_->getContentSize().height});
    field_->setTextAreaSize({kFieldWidth, field_->getContentSize().height});
    if (!lastText.empty()) field_->setString(lastText);
    originX_ = field_->getPositionX() + 5.0f;
    // The saved text is not scrolled yet. scrollWidth_ is still 200, so the first insertion makes
    // up the whole overflow: at width 270 the field moves 70 left.
    wireScrolling();
}

std::string ChatInputField::text() const {
    return field_->getString();
}

void ChatInputField::setText(const std::string& text) {
    field_->setString(text);
}

void ChatInputField::clear() {
    field_->setString("");
    field_->setMaxLength(kMaxInput);
}

void ChatInputField::setLocked(bool locked) {
    field_->setTouchEnabled(!locked);
    field_->setPlaceHolder(locked ? kLockedPlaceholder : kPlaceholder);
}

// With an item pending, "buy [Sword] now" gives "buy ", the markup, then " now". Without brackets
// the text is returned as typed and the markup stays pending.
std::string ChatInputField::takeText() {
    field_->setPositionX(originX_);
    std::string text = field_->getString();
    const std::size_t open = text.find('[');
    const std::size_t close = text.find(']');
    if (open != std::string::npos && close != std::string::npos && itemText_) {
        text = text.substr(0, open) + *itemText_ + text.substr(close + 1);
        itemText_.reset();
    }
    firstItem_ = true;
    return text;
}

void ChatInputField::append(const std::string& text, std::optional<int> kind) {
    const std::string current = field_->getString();
    const int maximum = field_->getMaxLength();
    // Counts bytes and refuses a text that just reaches the limit: at 50, a field holding 40 takes
    // 9 more but not 10.
    if (static_cast<int>(current.size() + text.size()) >= maximum) return;
    if (kind == 1) {
        if (firstItem_) {
            field_->setMaxLength(maximum - 6);
            firstItem_ = false;
        } else {
            const std::size_t open = current.find('[');
            const std::size_t close = open == std::string::npos ? std::string::npos : current.find(']', open);
            // If the bracketed name has been deleted, the new item is appended below instead. The
            // search runs on the old text, so inserted names are not matched again.
            if (close != std::string::npos) {
                const std::string old = current.substr(open, close - open + 1);
                std::string replaced;
                std::size_t from = 0;
                for (std::size_t at = current.find(old); at != std::string::npos; at = current.find(old, from)) {
                    replaced += current.substr(from, at - from) + text;
                    from = at + old.size();
                }
                replaced += current.substr(from);
                field_->setString(replaced);
                return;
            }
        }
    }
    field_->setString(current + text);
}

void ChatInputField::wireScrolling() {
    field_->addEventListener([this](engine::TextField* field, engine::TextField::EventType type) {
        const float w = textWidth(field->getString(), field->getFontSize(), field->getFontName());
        if (type == engine::TextField::EventType::InsertText) {
            // A full field takes no insertion and raises no event, so it never moves here.
            if (w >= kScrollWidth) field->setPositionX(field->getPositionX() - (w - scrollWidth_));
            // Keeps the last width, never below 200, so each move equals the change in overflow:
            // 190 to 212 moves 12 left, 212 to 230 another 18.
            scrollWidth_ = w <= kScrollWidth ? kScrollWidth : w;
        } else if (type == engine::TextField::EventType::DeleteBackward) {
            if (w >= kScrollWidth) {
                field->setPositionX(field->getPositionX() + (scrollWidth_ - w));
            } else {
                field->setPositionX(originX_);
            }
            scrollWidth_ = w <= kScrollWidth ? kScrollWidth : w;
        }
    });
}
