// The chat window's input field: 50 bytes at most (six fewer once an item
// is in it), the text scrolling left as it grows past the visible width and
// back as it shrinks, a placeholder that says when the channel takes no
// input, and the markup of an item picked from the bag, which takes the
// place of the item's bracketed name when the text is sent. Owned by its
// window (ChatWin::inputRow()); the field is the window's widget. Game
// thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {
class TextField;
}

class ChatInputField {
public:
    static constexpr int kMaxInput = 50;
    static constexpr float kScrollWidth = 200.0f;
    static constexpr float kFieldWidth = 1015.0f;
    static constexpr const char* kPlaceholder = "在此输入文字(50)";
    static constexpr const char* kLockedPlaceholder = "不能此频道发言";

    ChatInputField() = default;
    ChatInputField(const ChatInputField&) = delete;
    ChatInputField& operator=(const ChatInputField&) = delete;

    // Takes the window's field, sizes it and shows the text left last time.
    void init(std::shared_ptr<engine::TextField> field, const std::string& lastText);
    const std::shared_ptr<engine::TextField>& field() const { return field_; }
    std::string text() const;
    void setText(const std::string& text);
    // Empties the field and gives back its full length.
    void clear();
    // Kind 1 an item name in brackets (a second item replaces the first),
    // 2 a face's markup, none plain text; nothing past the length.
    void append(const std::string& text, std::optional<int> kind = std::nullopt);
    // A channel without input: the field takes no touch and says so.
    void setLocked(bool locked);
    // The pending item markup (none until a bag item is picked).
    const std::optional<std::string>& itemText() const { return itemText_; }
    void setItemText(std::string markup) { itemText_ = std::move(markup); }
    void forgetItem() {
        itemText_.reset();
        firstItem_ = true;
    }
    // The text to send: the field back at its start, the pending item's
    // markup in place of the bracketed name.
    std::string takeText();

private:
    void wireScrolling();

    std::shared_ptr<engine::TextField> field_;
    float originX_ = 0.0f;
    float scrollWidth_ = kScrollWidth;
    std::optional<std::string> itemText_;
    bool firstItem_ = true;
};
