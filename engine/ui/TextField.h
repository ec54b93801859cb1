// A text input field, and the edit box (a field on a background image).
//
// A tap on the field gives it the text-input focus (TextInputFocus of the
// backend); a touch that begins anywhere else, enter (insertNewline) or escape
// takes the focus away again, as does another field that takes it. While it
// has the focus the field takes every key event, so that game hotkeys do not
// fire while the player types. The backend hands it the typed text and turns
// backspace and enter into deleteBackward and insertNewline.
//
// Text is UTF-8. Inserted text that is not valid UTF-8 is repaired (bad bytes
// become U+FFFD). The maximum length counts characters, not bytes; text that
// would exceed it is cut at a character boundary, also in setString. The
// numeric, decimal and phone input modes keep only the characters those
// keyboards offer; a single-line field never holds a line break.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/backend/Backend.h"
#include "engine/backend/TextService.h"
#include "engine/input/EventListener.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/Widget.h"

namespace engine {

class TextField : public Widget, public TextInputDelegate {
public:
    enum class EventType { AttachWithIme, DetachWithIme, InsertText, DeleteBackward };
    using Callback = std::function<void(TextField* sender, EventType type)>;

    enum class InputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
    // Kept for the platform keyboard; the desktop applies only Password.
    enum class InputFlag {
        Password,
        Sensitive,
        InitialCapsWord,
        InitialCapsSentence,
        InitialCapsAllCharacters,
        LowercaseAllCharacters
    };

    TextField();
    ~TextField() override;
    static std::shared_ptr<TextField> create() { return std::make_shared<TextField>(); }
    static std::shared_ptr<TextField> create(std::string placeholder, std::string font, float size);

    void setString(std::string text);
    const std::string& getString() const { return _text; }
    void setText(std::string text) { setString(std::move(text)); }
    const std::string& getText() const { return _text; }
    // The number of characters.
    std::size_t getStringLength() const;

    void setPlaceHolder(std::string text);
    const std::string& getPlaceHolder() const { return _placeholder; }
    void setPlaceHolderColor(Color4B color) { _placeholderColor = color; }
    Color4B getPlaceHolderColor() const { return _placeholderColor; }
    void setTextColor(Color4B color) { _textColor = color; }
    Color4B getTextColor() const { return _textColor; }
    void setFontSize(float size);
    float getFontSize() const { return _renderer.getStyle().size; }
    void setFontName(std::string font);
    const std::string& getFontName() const { return _renderer.getStyle().font; }
    void setTextHorizontalAlignment(TextAlign align);
    TextAlign getTextHorizontalAlignment() const { return _renderer.getStyle().align; }
    void setTextVerticalAlignment(TextVAlign align) { _vAlign = align; }
    TextVAlign getTextVerticalAlignment() const { return _vAlign; }
    void setTextAreaSize(Size size);

    void setMaxLengthEnabled(bool enabled);
    bool isMaxLengthEnabled() const { return _maxLengthEnabled; }
    void setMaxLength(int length);
    int getMaxLength() const { return _maxLength; }
    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const { return _password; }
    // The text shown for each character in password mode ("*" by default).
    void setPasswordStyleText(std::string text);
    void setInputMode(InputMode mode) { _inputMode = mode; }
    InputMode getInputMode() const { return _inputMode; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return _inputFlag; }

    void addEventListener(Callback callback) { _callback = std::move(callback); }
    void releaseListeners() override {
        Widget::releaseListeners();
        _callback = nullptr;
    }

    // Takes the text-input focus.
    void attachWithIME();
    // Gives the focus up.
    void didNotSelectSelf();
    bool getAttachWithIME() const;

    // ---- TextInputDelegate ----
    // A line break in the text confirms the input after the text before it.
    void insertText(std::string_view utf8) override;
    void deleteBackward() override;
    // Confirms the input: the field gives the focus up.
    void insertNewline() override;

    void onExit() override;
    void cleanup() override;
    Size getVirtualRendererSize() const override { return _renderer.size(); }
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

protected:
    void onReleasedInside() override;
    void onSizeChanged() override;
    WidgetPtr createCloneInstance() const override { return TextField::create(); }
    void copySpecialProperties(const Widget& model) override;
    // Space between the box's edges and the text.
    void setTextPadding(float padding) { _padding = padding; }
    void drawText(Renderer& renderer, const AffineTransform& toWorld);

private:
    std::string filtered(std::string_view utf8) const;
    void refreshDisplay();
    void dispatch(EventType type);
    void installInputListeners();
    void removeInputListeners();
    // The focus went elsewhere (or was given up): listeners go, the event is sent.
    void lostFocus();

    std::string _text;
    std::string _placeholder;
    std::string _passwordStyle = "*";
    TextRenderer _renderer;
    Callback _callback;
    std::shared_ptr<EventListenerTouchOneByOne> _outsideTouch;
    std::shared_ptr<EventListenerKeyboard> _keys;
    Color4B _placeholderColor{166, 166, 166, 255};
    Color4B _textColor = Color4B::WHITE;
    TextVAlign _vAlign = TextVAlign::Center;
    InputMode _inputMode = InputMode::Any;
    InputFlag _inputFlag = InputFlag::InitialCapsAllCharacters;
    int _maxLength = 0;
    float _padding = 0.0f;
    bool _maxLengthEnabled = false;
    bool _password = false;
    bool _attached = false;
};

// A text field on a background image (nine-slice), with a fixed size.
class EditBox : public TextField {
public:
    enum class ReturnType { Default, Done, Send, Search, Go, Next };

    EditBox();
    static std::shared_ptr<EditBox> create() { return std::make_shared<EditBox>(); }
    static std::shared_ptr<EditBox> create(Size size, std::string background,
                                           TextureResType type = TextureResType::File);

    void loadBackground(std::string path, TextureResType type = TextureResType::File);
    const std::string& getBackgroundFile() const { return _background.path(); }
    void setCapInsets(Rect insets) { _capInsets = insets; }
    void setReturnType(ReturnType type) { _returnType = type; }
    ReturnType getReturnType() const { return _returnType; }

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

protected:
    void prepareToDraw() override;
    WidgetPtr createCloneInstance() const override { return EditBox::create(); }
    void copySpecialProperties(const Widget& model) override;

private:
    UiImage _background;
    Rect _capInsets;
    ReturnType _returnType = ReturnType::Default;
};

}  // namespace engine
