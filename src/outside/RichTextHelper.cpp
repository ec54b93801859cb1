#include "outside/RichTextHelper.h"

#include <algorithm>
#include <cstdio>

#include "engine/ui/RichText.h"
#include "native/ui/RichTextCreator.h"

namespace {

engine::Color3B colourOf(std::uint32_t rgb) {
    return engine::Color3B(static_cast<std::uint8_t>((rgb >> 16) & 0xff), static_cast<std::uint8_t>((rgb >> 8) & 0xff),
                           static_cast<std::uint8_t>(rgb & 0xff));
}

std::uint32_t rgbOf(engine::Color3B colour) {
    return (static_cast<std::uint32_t>(colour.r) << 16) | (static_cast<std::uint32_t>(colour.g) << 8) | colour.b;
}

std::vector<native::RichTextElement> elementsOf(std::string_view markup, engine::Color3B colour, float fontSize) {
    return native::RichTextCreator::Parser(markup, native::RichTextStyle{rgbOf(colour), static_cast<int>(fontSize)});
}

}  // namespace

RichLabel RichTextHelper::label(std::string text, int fontSize, int colour, int opacity, std::string font) {
    return label(std::move(text), fontSize, colourOf(static_cast<std::uint32_t>(colour)), opacity, std::move(font));
}

RichLabel RichTextHelper::label(std::string text, int fontSize, engine::Color3B colour, int opacity, std::string font) {
    return RichLabel{std::move(text), static_cast<float>(fontSize), colour,
                     static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)), std::move(font)};
}

std::string RichTextHelper::elementMarkup(const RichLabel& label) {
    char head[48];
    std::snprintf(head, sizeof head, "{t=label,fs=%d,c=%06X,txt=", static_cast<int>(label.fontSize),
                  static_cast<unsigned>(rgbOf(label.colour)));
    std::string out;
    std::string_view rest = label.markup;
    while (true) {
        const std::size_t cut = rest.find('\n');
        const std::string_view piece = rest.substr(0, cut);
        if (!piece.empty()) out.append(head).append(piece).append("}");
        if (cut == std::string_view::npos) break;
        out += '\n';
        rest.remove_prefix(cut + 1);
    }
    return out;
}

std::vector<RichTextHelper::Run> RichTextHelper::parse(std::string_view markup, engine::Color3B defaultColour) {
    std::vector<Run> runs;
    for (const native::RichTextElement& element : elementsOf(markup, defaultColour, 20.0f)) {
        if (element.kind == native::RichTextElement::Kind::Image) continue;
        const std::string text = element.kind == native::RichTextElement::Kind::NewLine ? "\n" : element.text;
        const engine::Color3B colour = colourOf(element.style.colour);
        if (!runs.empty() && runs.back().colour == colour) {
            runs.back().text += text;
        } else {
            runs.push_back(Run{text, colour});
        }
    }
    return runs;
}

std::string RichTextHelper::plainText(std::string_view markup) {
    std::string out;
    for (const Run& run : parse(markup, engine::Color3B::WHITE)) out += run.text;
    return out;
}

std::shared_ptr<engine::RichText> RichTextHelper::create(const RichLabel& label, float width) {
    auto rich = engine::RichText::create();
    if (width > 0.0f) {
        rich->ignoreContentAdaptWithSize(false);
        rich->setContentSize({width, 0.0f});
    }
    int tag = 0;
    for (const native::RichTextElement& element : elementsOf(label.markup, label.colour, label.fontSize)) {
        const engine::Color3B colour = colourOf(element.style.colour);
        switch (element.kind) {
            case native::RichTextElement::Kind::Text:
                rich->pushBackElement(engine::RichElementText::create(tag++, colour, label.opacity, element.text,
                                                                      label.font,
                                                                      static_cast<float>(element.style.fontSize)));
                break;
            case native::RichTextElement::Kind::NewLine:
                rich->pushBackElement(engine::RichElementNewLine::create(tag++, colour, label.opacity));
                break;
            case native::RichTextElement::Kind::Image:
                rich->pushBackElement(engine::RichElementImage::create(tag++, colour, label.opacity, element.text));
                break;
        }
    }
    return rich;
}

std::shared_ptr<engine::RichText> RichTextHelper::createRichText(std::string_view markup, engine::Size size) {
    const int fontSize = native::RichTextCreator::getInstance().getDefaultFontSize();
    auto rich = create(label(std::string(markup), fontSize, engine::Color3B::WHITE, 255), size.width);
    rich->formatText();
    return rich;
}

std::shared_ptr<engine::RichElement> RichTextHelper::image(std::string path) {
    return engine::RichElementImage::create(0, engine::Color3B::WHITE, 255, std::move(path));
}
