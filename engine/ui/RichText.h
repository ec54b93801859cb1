// Rich text: a run of elements (texts with their own colour, size and font,
// images, custom nodes and line breaks) laid out in lines. Markup is not
// parsed here; the client's rich-text helper builds the elements.
//
// Without a width (the default) lines break only at line-break elements and
// '\n'. With a width (ignoreContentAdaptWithSize(false) and a content size
// whose width is the wrap width) text wraps to it: at the last blank that
// fits when there is one, else between any two characters (Chinese text has
// no blanks); an image or node that does not fit on a line begins the next.
// The laid-out height becomes the widget's height. Elements in a line sit on
// its bottom edge; lines are aligned left, centred or right.
//
// Layout is deferred: changes mark the text, and it is laid out before it is
// drawn, or at once by formatText().
//
// Links: a text element with a link (setLink) is laid out as touchable runs;
// a click on any of them raises its link event with its data on the rich
// text that shows it: the listeners added for that event name on that rich
// text run, in the order they were added (nothing when there are none). A
// link's runs swallow their touches, so a touchable widget below (the rich
// text itself, a row) does not also take the click.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/TextService.h"
#include "engine/ui/Widget.h"

namespace engine {

class RichElement {
public:
    enum class Type { Text, Image, Custom, NewLine };

    virtual ~RichElement() = default;
    Type getType() const { return _type; }
    int getTag() const { return _tag; }
    Color3B getColor() const { return _color; }
    std::uint8_t getOpacity() const { return _opacity; }

protected:
    RichElement(Type type, int tag, Color3B color, std::uint8_t opacity)
        : _type(type), _tag(tag), _color(color), _opacity(opacity) {}

private:
    Type _type;
    int _tag;
    Color3B _color;
    std::uint8_t _opacity;
};

using RichElementPtr = std::shared_ptr<RichElement>;

class RichElementText : public RichElement {
public:
    RichElementText(int tag, Color3B color, std::uint8_t opacity, std::string text, std::string font, float size)
        : RichElement(Type::Text, tag, color, opacity), _text(std::move(text)), _font(std::move(font)), _size(size) {}
    static std::shared_ptr<RichElementText> create(int tag, Color3B color, std::uint8_t opacity, std::string text,
                                                   std::string font, float size) {
        return std::make_shared<RichElementText>(tag, color, opacity, std::move(text), std::move(font), size);
    }

    const std::string& getText() const { return _text; }
    const std::string& getFontName() const { return _font; }
    float getFontSize() const { return _size; }
    void setOutline(Color4B color, int size) {
        _outlineColor = color;
        _outlineSize = size;
    }
    Color4B getOutlineColor() const { return _outlineColor; }
    int getOutlineSize() const { return _outlineSize; }
    // Makes the text a link (see the header comment); an empty event name
    // makes it plain text again.
    void setLink(std::string event, std::string data) {
        _linkEvent = std::move(event);
        _linkData = std::move(data);
    }
    bool hasLink() const { return !_linkEvent.empty(); }
    const std::string& getLinkEvent() const { return _linkEvent; }
    const std::string& getLinkData() const { return _linkData; }
    // A line in the text's colour under each of its runs.
    void setUnderline(bool underline) { _underline = underline; }
    bool isUnderline() const { return _underline; }

private:
    std::string _text;
    std::string _font;
    float _size;
    Color4B _outlineColor = Color4B::BLACK;
    int _outlineSize = 0;
    std::string _linkEvent;
    std::string _linkData;
    bool _underline = false;
};

class RichElementImage : public RichElement {
public:
    RichElementImage(int tag, Color3B color, std::uint8_t opacity, std::string path, TextureResType type)
        : RichElement(Type::Image, tag, color, opacity), _path(std::move(path)), _resType(type) {}
    static std::shared_ptr<RichElementImage> create(int tag, Color3B color, std::uint8_t opacity, std::string path,
                                                    TextureResType type = TextureResType::File) {
        return std::make_shared<RichElementImage>(tag, color, opacity, std::move(path), type);
    }

    const std::string& getPath() const { return _path; }
    TextureResType getResType() const { return _resType; }
    // A fixed size for the image; empty keeps the image's own size.
    void setSize(Size size) { _size = size; }
    Size getSize() const { return _size; }

private:
    std::string _path;
    TextureResType _resType;
    Size _size;
};

class RichElementCustomNode : public RichElement {
public:
    RichElementCustomNode(int tag, Color3B color, std::uint8_t opacity, NodePtr node)
        : RichElement(Type::Custom, tag, color, opacity), _node(std::move(node)) {}
    static std::shared_ptr<RichElementCustomNode> create(int tag, Color3B color, std::uint8_t opacity, NodePtr node) {
        return std::make_shared<RichElementCustomNode>(tag, color, opacity, std::move(node));
    }
    const NodePtr& getNode() const { return _node; }

private:
    NodePtr _node;
};

class RichElementNewLine : public RichElement {
public:
    RichElementNewLine(int tag, Color3B color, std::uint8_t opacity)
        : RichElement(Type::NewLine, tag, color, opacity) {}
    static std::shared_ptr<RichElementNewLine> create(int tag = 0, Color3B color = Color3B::WHITE,
                                                      std::uint8_t opacity = 255) {
        return std::make_shared<RichElementNewLine>(tag, color, opacity);
    }
};

class RichText : public Widget {
public:
    RichText();
    ~RichText() override;
    static std::shared_ptr<RichText> create() { return std::make_shared<RichText>(); }

    void pushBackElement(RichElementPtr element);
    void insertElement(RichElementPtr element, int index);
    void removeElement(int index);
    void removeElement(const RichElementPtr& element);
    void removeAllElements();
    const std::vector<RichElementPtr>& getElements() const { return _elements; }

    // Extra space between lines.
    void setVerticalSpace(float space);
    float getVerticalSpace() const { return _verticalSpace; }
    void setHorizontalAlignment(TextAlign align);
    TextAlign getHorizontalAlignment() const { return _align; }
    // Wraps at this width (0: no wrapping); the same as a fixed content width.
    void setWrapWidth(float width);

    // Lays the elements out now when something changed.
    void formatText();

    // The link events of this rich text (see the header comment).
    using LinkListener = std::function<void(const std::string& data)>;
    void addLinkListener(const std::string& event, LinkListener listener);
    void removeLinkListeners(const std::string& event) { _links.erase(event); }
    void dispatchLink(const std::string& event, const std::string& data);
    std::size_t getLineCount() const { return _lineCount; }
    // The width of the widest line as last laid out (under the wrap width).
    float getWidestLine() const { return _widest; }

    Size getVirtualRendererSize() const override { return _laidOut; }
    void ignoreContentAdaptWithSize(bool ignore) override;

protected:
    void prepareToDraw() override;
    void onSizeChanged() override;
    WidgetPtr createCloneInstance() const override { return RichText::create(); }
    void copySpecialProperties(const Widget& model) override;
    // The elements' nodes are rebuilt by each layout; they are not cloned.
    void copyClonedWidgetChildren(const Widget&) override {}

private:
    void markDirty() { _dirty = true; }
    void clearRendered();

    std::vector<RichElementPtr> _elements;
    std::vector<NodePtr> _rendered;
    std::map<std::string, std::vector<LinkListener>, std::less<>> _links;
    Size _laidOut;
    float _verticalSpace = 0.0f;
    float _widest = 0.0f;
    std::size_t _lineCount = 0;
    TextAlign _align = TextAlign::Left;
    bool _dirty = false;
    bool _formatting = false;
};

}  // namespace engine
