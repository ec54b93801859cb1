/*
 * Holds the typed text, shows it through a TextRenderer and runs the focus life cycle. The stored
 * string is valid UTF-8 because setString and insertText repair their input first, and the
 * counting and cutting of characters rely on that. Changes to the text, the placeholder or the
 * masking pass through refreshDisplay, which picks the string to show. Focus begins in
 * attachWithIME, which installs two input listeners, and ends in lostFocus, which removes them.
 * EditBox reuses all this and draws its background under the text.
 */
#include "engine/ui/TextField.h"

#include <utf8.h>

#include <utility>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

std::string repaired(std::string_view text) {
    std::string out;
    // A replacement character takes three bytes, so the result can outgrow this reserve; the back
    // inserter lets it.
    out.reserve(text.size());
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(out));
    return out;
}

// Counts code points, so a letter followed by a combining accent counts as two. utf8::distance
// throws on malformed input, which is why the text must be repaired before it gets here.
std::size_t charCount(const std::string& valid) {
    return static_cast<std::size_t>(utf8::distance(valid.begin(), valid.end()));
}

// The first `count` characters of valid UTF-8 text.
std::string firstChars(const std::string& valid, std::size_t count) {
    auto it = valid.begin();
    for (std::size_t i = 0; i < count && it != valid.end(); ++i) utf8::next(it, valid.end());
    return std::string(valid.begin(), it);
}

}  // namespace

TextField::TextField() {
    _ignoreSize = true;
    TextStyle style;
    style.size = 20.0f;
    _renderer.setStyle(style);
    setTouchEnabled(true);
}

TextField::~TextField() {
    // Detaches directly instead of through didNotSelectSelf, so that no callback receives a
    // pointer to a field being destroyed.
    if (_attached) TextInputFocus::detach(this);
    removeInputListeners();
}

std::shared_ptr<TextField> TextField::create(std::string placeholder, std::string font, float size) {
    auto field = create();
    field->setFontName(std::move(font));
    field->setFontSize(size);
    field->setPlaceHolder(std::move(placeholder));
    return field;
}

// ---- text ----

void TextField::setString(std::string text) {
    // Repair comes before counting, and line breaks go before the limit is applied so that they
    // use up none of it: with a limit of 3, a single-line field turns "a\nbcd" into "abc". The
    // numeric, decimal and phone filters are not applied here, and no event is sent.
    std::string valid = repaired(text);
    if (_inputMode == InputMode::SingleLine) std::erase_if(valid, [](char c) { return c == '\n' || c == '\r'; });
    if (_maxLengthEnabled && charCount(valid) > static_cast<std::size_t>(_maxLength)) {
        valid = firstChars(valid, static_cast<std::size_t>(_maxLength));
    }
    if (valid == _text) return;
    _text = std::move(valid);
    refreshDisplay();
}

std::size_t TextField::getStringLength() const {
    return charCount(_text);
}

void TextField::setPlaceHolder(std::string text) {
    _placeholder = repaired(text);
    refreshDisplay();
}

void TextField::setFontSize(float size) {
    _renderer.editStyle().size = size;
    rendererSizeChanged();
}

void TextField::setFontName(std::string font) {
    _renderer.editStyle().font = std::move(font);
    rendererSizeChanged();
}

// Drops the rendered image through editStyle but, unlike the font setters, does not report a
// changed text size.
void TextField::setTextHorizontalAlignment(TextAlign align) {
    _renderer.editStyle().align = align;
}

void TextField::setTextAreaSize(Size size) {
    if (size.empty()) {
        ignoreContentAdaptWithSize(true);
        return;
    }
    ignoreContentAdaptWithSize(false);
    setContentSize(size);
}

void TextField::setMaxLengthEnabled(bool enabled) {
    _maxLengthEnabled = enabled;
    // Passing the current text through setString cuts it to the limit at once. With the length
    // still at its default of 0 this empties the field, so set the length first when text has to
    // stay.
    if (enabled) setString(_text);
}

void TextField::setMaxLength(int length) {
    // Negative lengths become 0; otherwise the casts to size_t would turn them into huge limits.
    // While the limit is on, 0 admits no characters.
    _maxLength = length > 0 ? length : 0;
    if (_maxLengthEnabled) setString(_text);
}

void TextField::setPasswordEnabled(bool enabled) {
    _password = enabled;
    refreshDisplay();
}

void TextField::setPasswordStyleText(std::string text) {
    std::string style = repaired(text);
    // An empty style would make masked text vanish from the display, so it falls back to the star.
    _passwordStyle = style.empty() ? std::string(1, '*') : std::move(style);
    refreshDisplay();
}

void TextField::setInputFlag(InputFlag flag) {
    _inputFlag = flag;
    // The other flags do not touch masking, so it stays on when the flag later changes from
    // Password.
    if (flag == InputFlag::Password) setPasswordEnabled(true);
}

// Chooses what is shown: the placeholder, never masked, for an empty field, one style text per
// character in password mode, else the text itself. With "*", the four bytes of "añb" show as
// three stars. The size is reported last, after the renderer has the new string.
void TextField::refreshDisplay() {
    std::string shown;
    if (_text.empty()) {
        shown = _placeholder;
    } else if (_password) {
        const std::size_t n = charCount(_text);
        shown.reserve(n * _passwordStyle.size());
        for (std::size_t i = 0; i < n; ++i) shown += _passwordStyle;
    } else {
        shown = _text;
    }
    _renderer.setString(std::move(shown));
    rendererSizeChanged();
}

std::string TextField::filtered(std::string_view utf8) const {
    std::string valid = repaired(utf8);
    std::erase(valid, '\r');
    // Testing single bytes is enough because the kept characters are all ASCII; no byte of a
    // multi-byte character matches one of them.
    auto keep = [&](auto pred) {
        std::string out;
        for (char c : valid) {
            if (pred(c)) out.push_back(c);
        }
        return out;
    };
    switch (_inputMode) {
        case InputMode::Numeric:
            return keep([](char c) { return c >= '0' && c <= '9'; });
        case InputMode::PhoneNumber:
            return keep([](char c) {
                return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '(' || c == ')' || c == ' ' || c == '#' ||
                       c == '*';
            });
        case InputMode::Decimal: {
            // A dot already in the field counts, so no second one is added: ".2" typed after "1.5"
            // adds just "2", and "1.2.3" typed into an empty field becomes "1.23".
            bool dot = _text.find('.') != std::string::npos;
            return keep([&dot](char c) {
                if (c == '.') {
                    if (dot) return false;
                    dot = true;
                    return true;
                }
                return c >= '0' && c <= '9';
            });
        }
        default:
            return valid;
    }
}

// ---- input method ----

void TextField::insertText(std::string_view utf8) {
    // A line break confirms the input: the text before it goes in, then the field closes.
    const auto newline = utf8.find('\n');
    const std::string_view before = newline == std::string_view::npos ? utf8 : utf8.substr(0, newline);
    std::string add = filtered(before);
    if (_maxLengthEnabled) {
        const std::size_t have = charCount(_text);
        // The limit applies after filtering, so dropped characters take no room. With a limit of 5
        // and 3 characters present, "abc" is cut to "ab". The comparison keeps the unsigned
        // subtraction from wrapping when the field is already full.
        const std::size_t room = have >= static_cast<std::size_t>(_maxLength) ? 0 : _maxLength - have;
        if (charCount(add) > room) add = firstChars(add, room);
    }
    if (!add.empty()) {
        _text += add;
        refreshDisplay();
        // Sent after the text and the display are updated, so the callback reads the new string.
        // Input that was filtered away entirely sends nothing.
        dispatch(EventType::InsertText);
    }
    // Confirms even when no text was added; whatever follows the line break is dropped.
    if (newline != std::string_view::npos) insertNewline();
}

void TextField::deleteBackward() {
    if (_text.empty()) return;
    auto end = _text.end();
    auto it = end;
    // Steps back over a whole character, so a two-byte "é" goes in one press. This needs
    // non-empty, valid text.
    utf8::prior(it, _text.begin());
    _text.erase(it, end);
    refreshDisplay();
    dispatch(EventType::DeleteBackward);
}

void TextField::insertNewline() {
    didNotSelectSelf();
}

void TextField::attachWithIME() {
    if (getAttachWithIME()) return;
    // The field must be owned by a shared_ptr, or the call does nothing. The pointer handed to
    // attach shares that ownership but points at the delegate base.
    auto self = weak_from_this().lock();
    if (!self) return;
    // A field that had the focus is told that it lost it.
    auto before = TextInputFocus::current();
    TextInputFocus::attach(std::shared_ptr<TextInputDelegate>(self, static_cast<TextInputDelegate*>(this)));
    // The old holder was read before attach replaced it. Its listeners go and its DetachWithIme is
    // sent before this field installs its own listeners and sends AttachWithIme.
    if (auto* field = dynamic_cast<TextField*>(before.get()); field && field != this) field->lostFocus();
    _attached = true;
    installInputListeners();
    dispatch(EventType::AttachWithIme);
}

void TextField::didNotSelectSelf() {
    // Ends repeated calls early, so onExit followed by cleanup sends a single DetachWithIme.
    if (!_attached) return;
    TextInputFocus::detach(this);
    lostFocus();
}

bool TextField::getAttachWithIME() const {
    // The flag alone is not enough: something that is not a field can take the focus without
    // telling this one, so the current holder is compared too.
    return _attached && TextInputFocus::current().get() == static_cast<const TextInputDelegate*>(this);
}

void TextField::lostFocus() {
    if (!_attached) return;
    // Cleared before the callback runs, so a callback that calls didNotSelectSelf returns at once,
    // and one that calls attachWithIME can take the focus again.
    _attached = false;
    removeInputListeners();
    dispatch(EventType::DetachWithIme);
}

void TextField::installInputListeners() {
    Director* d = Director::current();
    if (!d) return;
    EventDispatcher& events = d->getEventDispatcher();
    // Sees every touch before the widgets do: one that begins elsewhere closes the input.
    _outsideTouch = EventListenerTouchOneByOne::create();
    // The weak pointer keeps the listener from extending the field's life. Returning false leaves
    // the touch unclaimed, so the tap that closes the input still reaches the widget under it.
    _outsideTouch->onTouchBegan = [weak = weak_from_this()](Touch* touch, EventTouch*) {
        auto self = std::static_pointer_cast<TextField>(weak.lock());
        if (self && !self->hitTest(touch->getLocation())) self->didNotSelectSelf();
        return false;
    };
    _outsideTouch->wouldClaim = [](Vec2) { return false; };
    events.addEventListenerWithFixedPriority(_outsideTouch, -1);
    // Keys go to the field, and no further, while it has the focus (the
    // backend turns backspace and enter into calls of the field itself).
    _keys = EventListenerKeyboard::create();
    _keys->onKeyPressed = [this](KeyCode key, EventKeyboard* event) {
        if (!getAttachWithIME()) {
            // The focus went to something that is not a field.
            lostFocus();
            return;
        }
        event->stopPropagation();
        if (key == KeyCode::Escape) didNotSelectSelf();
    };
    _keys->onKeyReleased = [this](KeyCode, EventKeyboard* event) {
        if (getAttachWithIME()) event->stopPropagation();
    };
    events.addEventListenerWithSceneGraphPriority(_keys, this);
}

void TextField::removeInputListeners() {
    Director* d = Director::current();
    if (d) {
        if (_outsideTouch) d->getEventDispatcher().removeEventListener(_outsideTouch);
        if (_keys) d->getEventDispatcher().removeEventListener(_keys);
    }
    _outsideTouch.reset();
    _keys.reset();
}

void TextField::dispatch(EventType type) {
    if (!_callback) return;
    // Calls a copy, because the callback may replace or clear _callback, which would destroy the
    // function while it runs.
    Callback fn = _callback;
    fn(this, type);
}

void TextField::onReleasedInside() {
    attachWithIME();
}

void TextField::onExit() {
    // Comes before the base call, so the listeners are gone and DetachWithIme is sent before the
    // widget runs its own exit.
    didNotSelectSelf();
    Widget::onExit();
}

void TextField::cleanup() {
    didNotSelectSelf();
    Widget::cleanup();
}

// ---- drawing ----

void TextField::onSizeChanged() {
    // Leaves the padding free on both sides: a width of 200 with padding 5 gives 190. Going
    // through editStyle also drops the rendered text on each size change.
    _renderer.editStyle().maxWidth = _ignoreSize ? 0.0f : std::max(0.0f, getContentSize().width - 2 * _padding);
    Widget::onSizeChanged();
}

void TextField::draw(Renderer& renderer, const AffineTransform& toWorld) {
    drawText(renderer, toWorld);
}

void TextField::drawText(Renderer& renderer, const AffineTransform& toWorld) {
    if (_renderer.getString().empty()) return;
    const Size area = getContentSize();
    const Size ts = _renderer.size();
    // Left and bottom are the starting values, and alignment applies just to a field with its own
    // size. In an area 200 wide, with padding 5 and text 80 wide, x is 5 for left, 60 for centre
    // and 115 for right.
    float x = _padding;
    float y = 0.0f;
    if (!_ignoreSize) {
        if (_renderer.getStyle().align == TextAlign::Center) x = (area.width - ts.width) * 0.5f;
        if (_renderer.getStyle().align == TextAlign::Right) x = area.width - _padding - ts.width;
        if (_vAlign == TextVAlign::Top) y = area.height - ts.height;
        if (_vAlign == TextVAlign::Center) y = (area.height - ts.height) * 0.5f;
    }
    const Color4B base = _text.empty() ? _placeholderColor : _textColor;
    const Color3B tint = getDisplayedColor();
    const Color4B color(multiplyChannel(base.r, tint.r), multiplyChannel(base.g, tint.g),
                        multiplyChannel(base.b, tint.b), multiplyChannel(base.a, getDisplayedOpacity()));
    _renderer.draw(renderer, Vec2(x, y), toWorld, color, getProgram());
}

void TextField::copySpecialProperties(const Widget& model) {
    const auto* m = dynamic_cast<const TextField*>(&model);
    if (!m) return;
    _renderer.setStyle(m->_renderer.getStyle());
    _placeholder = m->_placeholder;
    _passwordStyle = m->_passwordStyle;
    _placeholderColor = m->_placeholderColor;
    _textColor = m->_textColor;
    _vAlign = m->_vAlign;
    _inputMode = m->_inputMode;
    _inputFlag = m->_inputFlag;
    _maxLength = m->_maxLength;
    _maxLengthEnabled = m->_maxLengthEnabled;
    _password = m->_password;
    _padding = m->_padding;
    _callback = m->_callback;
    // Copied without setString, as the model's text has already been repaired and cut. Focus and
    // listeners stay with the model. The refresh comes last so that it sees the copied masking and
    // placeholder.
    _text = m->_text;
    refreshDisplay();
}

// ---- EditBox ----

EditBox::EditBox() {
    // A box keeps the size it is given instead of following its text.
    _ignoreSize = false;
    setTextPadding(5.0f);
    setTextHorizontalAlignment(TextAlign::Left);
}

std::shared_ptr<EditBox> EditBox::create(Size size, std::string background, TextureResType type) {
    auto box = create();
    box->setContentSize(size);
    box->loadBackground(std::move(background), type);
    return box;
}

void EditBox::loadBackground(std::string path, TextureResType type) {
    _background.load(std::move(path), type);
}

void EditBox::prepareToDraw() {
    // Covers a background named before the director had a renderer: load leaves it unresolved, and
    // this tries again.
    if (!_background.empty() && !_background.isResolved()) _background.resolve();
}

void EditBox::draw(Renderer& renderer, const AffineTransform& toWorld) {
    const Size s = getContentSize();
    ImageDrawOptions o = imageOptions();
    // Nine-slice is forced whatever the widget's own image options say.
    o.scale9 = true;
    o.capInsets = _capInsets;
    drawUiImage(renderer, _background, Rect(0, 0, s.width, s.height), toWorld, o);
    drawText(renderer, toWorld);
}

void EditBox::copySpecialProperties(const Widget& model) {
    TextField::copySpecialProperties(model);
    const auto* m = dynamic_cast<const EditBox*>(&model);
    if (!m) return;
    _capInsets = m->_capInsets;
    _returnType = m->_returnType;
    // Loaded anew from path and type. A model without a background leaves this box's own as it is.
    if (!m->_background.empty()) _background.load(m->_background.path(), m->_background.type());
}

}  // namespace engine
