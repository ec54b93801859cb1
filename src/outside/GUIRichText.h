// GUIRichText and GUIText lie outside the client: the rich-text widget and
// the one-line text widget that notices, boxes and help texts build. These
// stand-ins are the least their callers need.
//
// GUIRichText: markup (RichTextHelper's) laid out at a width with free
// height, unmarked text in a default font size and colour; its view reports
// its content size and its widest line. The last argument of create() is
// taken and kept: every caller passes 5.
// GUIText: one line of plain text (marks are not read) in a font size and
// colour.
// Game thread only.
// stand-in: outside
#pragma once

#include <memory>
#include <string>

#include "engine/base/Types.h"

namespace engine {
class RichText;
class Text;
}  // namespace engine

class GUIRichText {
public:
    static std::shared_ptr<GUIRichText> create(const std::string& text, float width, int fontSize,
                                               engine::Color3B colour, int style = 5);

    const std::shared_ptr<engine::RichText>& view() const { return view_; }
    // The width of the widest laid-out line.
    float getTextMaxWidth() const;
    int style() const { return style_; }

private:
    std::shared_ptr<engine::RichText> view_;
    int style_ = 5;
};

class GUIText {
public:
    static std::shared_ptr<GUIText> create(const std::string& text, int fontSize);

    const std::shared_ptr<engine::Text>& view() const { return view_; }
    void setColor(engine::Color3B colour);

private:
    std::shared_ptr<engine::Text> view_;
};
