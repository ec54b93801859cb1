/*
 * Lays out a list of text, image, custom and line-break elements as child nodes in lines. Changes
 * only mark the layout dirty; prepareToDraw calls formatText, which does the work once. A first
 * pass walks the elements and lets LineBuilder collect nodes and sizes per line, splitting text
 * where it must wrap. A second pass knows the total height and places the lines from the top down.
 * Clicks on link runs come back through dispatchLink to the listeners registered for that event
 * name.
 */
#include "engine/ui/RichText.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/LineBreak.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Gives the height of a line without items: at font size 20 an empty line is 25 high. Other lines
// are as high as their tallest item.
constexpr float kLineHeightFactor = 1.25f;

// A node and the room it takes in its line. For a scaled custom node the size is the scaled one,
// not its content size.
struct Placed {
    NodePtr node;
    Size size;
};

// The width is the sum of the item widths and so also the place where the next item goes.
struct Line {
    std::vector<Placed> items;
    float width = 0.0f;
    float height = 0.0f;
};

// Byte offsets of the character starts of valid UTF-8 text, and its length at the end.
std::vector<std::size_t> charStarts(const std::string& text) {
    // For an "a" followed by a two-byte character the result is 0, 1, 3. There is one entry more
    // than there are characters, and substr(0, starts[n]) holds exactly the first n characters.
    std::vector<std::size_t> starts;
    auto it = text.begin();
    while (it != text.end()) {
        starts.push_back(static_cast<std::size_t>(it - text.begin()));
        // The unchecked step needs valid UTF-8; formatText ensures it by replacing invalid bytes
        // before the text gets here.
        utf8::unchecked::next(it);
    }
    starts.push_back(text.size());
    return starts;
}

// Collects items into lines, always adding to the last one. The constructor opens the first line,
// so _lines.back() is valid from the start.
class LineBuilder {
public:
    LineBuilder(float wrapWidth, TextService* service) : _wrap(wrapWidth), _service(service) { _lines.emplace_back(); }

    float cursor() const { return _lines.back().width; }
    // A wrap width of 0 or less means no limit. The 0.01 absorbs float rounding, so text measured
    // at exactly the line's width still fits.
    bool fits(float width) const { return _wrap <= 0.0f || cursor() + width <= _wrap + 0.01f; }
    void newLine(float emptyHeight) {
        // The height goes to the line being closed, and only if it has no items. The new line
        // starts at height 0.
        if (_lines.back().items.empty()) _lines.back().height = std::max(_lines.back().height, emptyHeight);
        _lines.emplace_back();
    }
    void add(NodePtr node, Size size) {
        Line& l = _lines.back();
        l.items.push_back({std::move(node), size});
        l.width += size.width;
        l.height = std::max(l.height, size.height);
    }
    Size measure(const std::string& text, const TextStyle& style) const {
        // Without a text service each text measures 0 wide.
        return _service && !text.empty() ? _service->measureText(text, style) : Size();
    }
    float wrap() const { return _wrap; }
    std::vector<Line>& lines() { return _lines; }

private:
    float _wrap;
    TextService* _service;
    std::vector<Line> _lines;
};

std::shared_ptr<Text> makeRun(const RichElementText& e, const std::string& text) {
    auto run = Text::create(text, e.getFontName(), e.getFontSize());
    run->setTextColor(Color4B(e.getColor(), e.getOpacity()));
    if (e.getOutlineSize() > 0) run->enableOutline(e.getOutlineColor(), e.getOutlineSize());
    if (e.isUnderline()) {
        // The underline takes the run's content size, so the run needs its font and outline set
        // first.
        const Size size = run->getContentSize();
        auto line = LayerColor::create(Color4B(e.getColor(), e.getOpacity()), size.width, 1.0f);
        line->setName("underline");
        run->addChild(line);
    }
    if (e.hasLink()) {
        run->setTouchEnabled(true);
        run->setSwallowTouches(true);
        run->addClickEventListener([event = e.getLinkEvent(), data = e.getLinkData()](Widget* sender) {
            // The rich text is looked up as the run's parent at click time. The closure holds
            // copies of the link's strings and no pointer to the rich text.
            if (auto* rich = dynamic_cast<RichText*>(sender->getParent())) rich->dispatchLink(event, data);
        });
    }
    return run;
}

// Lays out one '\n'-free segment of a text element, wrapping as needed.
void layoutSegment(LineBuilder& b, const RichElementText& e, std::string segment, const TextStyle& style) {
    const float lineHeight = e.getFontSize() * kLineHeightFactor;
    bool wrapped = false;
    while (!segment.empty()) {
        if (wrapped) {
            // A wrapped line does not begin with the blank it was broken at.
            const auto first = segment.find_first_not_of(' ');
            // Nothing but blanks is left after the break, so the rest is dropped.
            if (first == std::string::npos) return;
            segment.erase(0, first);
        }
        const Size whole = b.measure(segment, style);
        if (b.fits(whole.width)) {
            b.add(makeRun(e, segment), whole);
            return;
        }
        // The longest prefix that fits (by characters).
        const std::vector<std::size_t> starts = charStarts(segment);
        // The last entry of starts is the end of the text, not a character.
        const std::size_t count = starts.size() - 1;
        const float room = b.wrap() - b.cursor();
        std::size_t lo = 0;
        std::size_t hi = count;
        // Binary search for the largest count that fits. With 10 characters and room for 6, mid
        // goes 5, 8, 6, 7 and lo ends at 6. Rounding mid up matters: when hi is lo + 1, rounding
        // down would test lo again forever.
        while (lo < hi) {
            const std::size_t mid = (lo + hi + 1) / 2;
            if (b.measure(segment.substr(0, starts[mid]), style).width <= room + 0.01f) {
                lo = mid;
            } else {
                hi = mid - 1;
            }
        }
        std::size_t take = lo;
        if (take > 0 && take < count) {
            // Prefer to break after the last blank of the prefix.
            const std::string prefix = segment.substr(0, starts[take]);
            const auto blank = prefix.find_last_of(' ');
            // A blank at the very start is no break point, as it would leave a line holding only
            // that blank.
            if (blank != std::string::npos && blank > 0) {
                // Turns the byte offset of the blank into a character count that includes it. In
                // "ab cd" with room for 4 characters the blank is at byte 2, so take becomes 3:
                // "ab " stays and "cd" moves on.
                take = static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), blank) - starts.begin());
            }
        }
        // take > 1 leaves at least one character in the head after the step back.
        if (take > 1 && take < count && beginsWithClosingMark(std::string_view(segment).substr(starts[take]))) {
            // The mark does not begin the next line: the character before it goes with it.
            --take;
        }
        if (take == 0) {
            // Nothing fits behind the items already in this line, so the same text is tried again
            // with a full line's room. On an empty line at least one character is taken, or the
            // loop would never end.
            if (b.cursor() > 0.0f) {
                b.newLine(lineHeight);
                wrapped = true;
                continue;
            }
            take = 1;  // a character wider than the line still goes somewhere
        }
        const std::string head = segment.substr(0, starts[take]);
        b.add(makeRun(e, head), b.measure(head, style));
        segment.erase(0, starts[take]);
        b.newLine(lineHeight);
        wrapped = true;
    }
}

}  // namespace

RichText::RichText() {
    _ignoreSize = true;
}

RichText::~RichText() = default;

void RichText::pushBackElement(RichElementPtr element) {
    if (!element) return;
    _elements.push_back(std::move(element));
    markDirty();
}

void RichText::insertElement(RichElementPtr element, int index) {
    if (!element) return;
    // An index out of range is clamped: a negative one inserts at the front, one too large at the
    // end.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(_elements.size())));
    _elements.insert(_elements.begin() + static_cast<std::ptrdiff_t>(at), std::move(element));
    markDirty();
}

void RichText::removeElement(int index) {
    if (index < 0 || index >= static_cast<int>(_elements.size())) return;
    _elements.erase(_elements.begin() + index);
    markDirty();
}

void RichText::removeElement(const RichElementPtr& element) {
    const auto before = _elements.size();
    std::erase(_elements, element);
    if (_elements.size() != before) markDirty();
}

void RichText::removeAllElements() {
    _elements.clear();
    markDirty();
}

void RichText::setVerticalSpace(float space) {
    _verticalSpace = space;
    markDirty();
}

void RichText::setHorizontalAlignment(TextAlign align) {
    _align = align;
    markDirty();
}

// formatText wraps only while _ignoreSize is false and the custom width is above 0. A width of 0
// or less therefore switches back to lines that end only at explicit breaks.
void RichText::setWrapWidth(float width) {
    if (width <= 0.0f) {
        ignoreContentAdaptWithSize(true);
        return;
    }
    ignoreContentAdaptWithSize(false);
    setContentSize(Size(width, getContentSize().height));
    markDirty();
}

void RichText::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    markDirty();
}

void RichText::onSizeChanged() {
    // formatText sets the size itself; without the _formatting test its own result could ask for
    // another layout. While _ignoreSize is true the size is no input to the layout, so a change
    // needs no new one.
    if (!_formatting && !_ignoreSize) markDirty();
    Widget::onSizeChanged();
}

void RichText::prepareToDraw() {
    formatText();
}

void RichText::clearRendered() {
    // Without cleanup: custom nodes come back in the next layout with their actions.
    for (auto& node : _rendered) {
        // A custom node may have been moved to another parent since the last layout; it is left
        // there.
        if (node->getParent() == this) node->removeFromParent(false);
    }
    _rendered.clear();
}

void RichText::formatText() {
    // Returns at once when nothing has changed, and keeps a call made during a layout from
    // starting a second one inside it.
    if (!_dirty || _formatting) return;
    _formatting = true;
    // Cleared before the work, so a change marked while the layout runs leads to another layout
    // later.
    _dirty = false;
    clearRendered();

    Director* d = Director::current();
    TextService* service = d ? d->getTextService() : nullptr;
    const float wrap = _ignoreSize ? 0.0f : getCustomSize().width;
    LineBuilder b(wrap, service);
    // The height for line breaks that come before any text element; later breaks use the size of
    // the latest text.
    float lastLineHeight = 20.0f * kLineHeightFactor;

    for (const auto& element : _elements) {
        switch (element->getType()) {
            case RichElement::Type::Text: {
                const auto& e = static_cast<const RichElementText&>(*element);
                TextStyle style;
                style.font = e.getFontName();
                style.size = e.getFontSize();
                style.outlineSize = e.getOutlineSize();
                lastLineHeight = e.getFontSize() * kLineHeightFactor;
                std::string text;
                utf8::replace_invalid(e.getText().begin(), e.getText().end(), std::back_inserter(text));
                std::size_t start = 0;
                while (true) {
                    const auto nl = text.find('\n', start);
                    layoutSegment(b, e, text.substr(start, nl == std::string::npos ? std::string::npos : nl - start),
                                  style);
                    if (nl == std::string::npos) break;
                    b.newLine(lastLineHeight);
                    start = nl + 1;
                }
                break;
            }
            case RichElement::Type::Image: {
                const auto& e = static_cast<const RichElementImage&>(*element);
                auto image = ImageView::create(e.getPath(), e.getResType());
                image->setColor(e.getColor());
                image->setOpacity(e.getOpacity());
                if (!e.getSize().empty()) {
                    image->ignoreContentAdaptWithSize(false);
                    image->setContentSize(e.getSize());
                }
                Size s = image->getContentSize();
                // An image is not split, so it moves to a new line when it does not fit. On an
                // empty line it stays, however wide it is. Custom nodes follow the same rule.
                if (!b.fits(s.width) && b.cursor() > 0.0f) b.newLine(lastLineHeight);
                b.add(std::move(image), s);
                break;
            }
            case RichElement::Type::Custom: {
                const auto& e = static_cast<const RichElementCustomNode&>(*element);
                const NodePtr& node = e.getNode();
                if (!node) break;
                // A node has one parent at a time, so it is detached before addChild below takes
                // it.
                if (node->getParent()) node->removeFromParent(false);
                const Size cs = node->getContentSize();
                // The absolute value keeps the size positive for a node mirrored by a negative
                // scale.
                const Size s(cs.width * std::fabs(node->getScaleX()), cs.height * std::fabs(node->getScaleY()));
                if (!b.fits(s.width) && b.cursor() > 0.0f) b.newLine(lastLineHeight);
                b.add(node, s);
                break;
            }
            case RichElement::Type::NewLine:
                b.newLine(lastLineHeight);
                break;
        }
    }

    // A single break at the end adds no line: "a\n" gives one line and "a\n\n" two, the second one
    // empty but with height.
    std::vector<Line>& lines = b.lines();
    // A last line left empty by a trailing break counts only when it has height.
    if (lines.size() > 1 && lines.back().items.empty() && lines.back().height == 0.0f) lines.pop_back();
    float total = 0.0f;
    float widest = 0.0f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        total += lines[i].height;
        if (i > 0) total += _verticalSpace;
        widest = std::max(widest, lines[i].width);
    }
    const float width = wrap > 0.0f ? wrap : widest;
    float top = total;
    for (auto& line : lines) {
        const float bottom = top - line.height;
        float x = 0.0f;
        if (_align == TextAlign::Center) x = (width - line.width) * 0.5f;
        if (_align == TextAlign::Right) x = width - line.width;
        for (auto& item : line.items) {
            const Vec2 ap = item.node->isIgnoreAnchorPointForPosition() ? Vec2() : item.node->getAnchorPoint();
            // Shifted by the anchor so that the item's lower left corner lands at x on the line's
            // bottom edge, whatever its anchor point.
            item.node->setPosition(x + ap.x * item.size.width, bottom + ap.y * item.size.height);
            addChild(item.node);
            _rendered.push_back(item.node);
            x += item.size.width;
        }
        top = bottom - _verticalSpace;
    }
    // LineBuilder always has a first line, so the count is forced to 0 when there are no elements.
    _lineCount = _elements.empty() ? 0 : lines.size();
    _widest = widest;
    _laidOut = Size(width, total);
    if (_laidOut != getContentSize()) {
        // The custom size (the wrap width) stays what the caller gave.
        Node::setContentSize(_laidOut);
        Widget::onSizeChanged();
    }
    _formatting = false;
}

void RichText::addLinkListener(const std::string& event, LinkListener listener) {
    // An empty event name or an empty function is ignored, so dispatchLink can call each stored
    // listener without a test.
    if (event.empty() || !listener) return;
    _links[event].push_back(std::move(listener));
}

void RichText::dispatchLink(const std::string& event, const std::string& data) {
    const auto it = _links.find(event);
    if (it == _links.end()) return;
    // A copy: a listener may add or remove listeners, or drop the rich text's last owner elsewhere.
    const std::vector<LinkListener> listeners = it->second;
    for (const auto& listener : listeners) listener(data);
}

void RichText::copySpecialProperties(const Widget& model) {
    const auto* m = dynamic_cast<const RichText*>(&model);
    if (!m) return;
    // Copies the pointers, so both rich texts refer to the same element objects. Link listeners
    // are not copied.
    _elements = m->_elements;
    _verticalSpace = m->_verticalSpace;
    _align = m->_align;
    _dirty = true;
}

}  // namespace engine
