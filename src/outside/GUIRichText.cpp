/*
 * Wraps the engine's rich and plain text widgets for callers that need a finished view and its
 * measured width.
 */
#include "outside/GUIRichText.h"

#include <algorithm>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "outside/RichTextHelper.h"

std::shared_ptr<GUIRichText> GUIRichText::create(const std::string& text, float width, int fontSize,
                                                 engine::Color3B colour, int style) {
    auto widget = std::make_shared<GUIRichText>();
    widget->style_ = style;
    widget->view_ = RichTextHelper::create(RichTextHelper::label(text, fontSize, colour, 255), width);
    // Laid out at once, so that the view's size can be read without waiting for a frame.
    widget->view_->formatText();
    return widget;
}

float GUIRichText::getTextMaxWidth() const {
    view_->formatText();
    // The laid-out pieces of a line stand side by side from x = 0: the widest
    // line ends at the rightmost edge of any piece.
    float widest = 0.0f;
    for (const auto& child : view_->getChildren()) {
        const engine::Size size = child->getContentSize();
        // A mirrored piece has a negative scale, yet its width must count as positive.
        const float width = size.width * std::abs(child->getScaleX());
        const float anchor = child->isIgnoreAnchorPointForPosition() ? 0.0f : child->getAnchorPoint().x;
        // The left edge plus the width gives the right edge: a piece 20 wide at x = 40 with anchor
        // 0.5 spans 30 to 50.
        widest = std::max(widest, child->getPositionX() - anchor * width + width);
    }
    return widest;
}

std::shared_ptr<GUIText> GUIText::create(const std::string& text, int fontSize) {
    auto widget = std::make_shared<GUIText>();
    widget->view_ = engine::Text::create(text, "", static_cast<float>(fontSize));
    return widget;
}

void GUIText::setColor(engine::Color3B colour) {
    view_->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
}
