/*
 * Turns rich text markup into engine widgets, coloured runs or plain text, and writes the markup
 * for labels, images, buttons and frame animations. Reading goes through elementsOf, which hands
 * the markup to the native parser with a default colour and font size; create then makes one
 * engine element for each parsed one, while parse merges them into runs that plainText joins. A
 * RichLabel carries the markup with its style between label, elementMarkup and create. The writing
 * functions clamp numbers and encode values so that their output can be read back by the same
 * parser.
 */
#include "outside/RichTextHelper.h"

#include <algorithm>
#include <cstdio>

#include "common/utils/Utils.h"
#include "engine/animation/XAnimateSprite.h"
#include "engine/ui/RichText.h"
#include "native/ui/RichTextCreator.h"

namespace {

// Splits 0xRRGGBB into its bytes: 0xFF8000 gives red 255, green 128, blue 0. Bits above the lowest
// 24 are dropped, so a colour that came in as a signed int does no harm.
engine::Color3B colourOf(std::uint32_t rgb) {
    return engine::Color3B(static_cast<std::uint8_t>((rgb >> 16) & 0xff), static_cast<std::uint8_t>((rgb >> 8) & 0xff),
                           static_cast<std::uint8_t>(rgb & 0xff));
}

// The inverse of colourOf: (255, 128, 0) packs back into 0xFF8000. Each channel is widened before
// its shift so that it lands in the full 32 bits.
std::uint32_t rgbOf(engine::Color3B colour) {
    return (static_cast<std::uint32_t>(colour.r) << 16) | (static_cast<std::uint32_t>(colour.g) << 8) | colour.b;
}

// The frame animation of a frame element in a box of its size: the
// animation centred and scaled to fit the box.
engine::NodePtr frameNode(const native::RichTextElement& element) {
    auto box = std::make_shared<engine::Node>();
    const engine::Size size(static_cast<float>(element.width), static_cast<float>(element.height));
    box->setContentSize(size);
    auto sprite = engine::XAnimateSprite::create();
    std::string actionFile = element.actionFile;
    sprite->initWithActionJson("", actionFile);
    sprite->playAction(element.action, true);
    const engine::Size frame = sprite->getContentSize();
    // An animation without a size, for instance one that did not load, keeps its scale, since
    // dividing by zero would give no usable one. Otherwise the smaller ratio wins, so the whole
    // frame fits undistorted: a 120 by 120 frame in a 60 by 30 box gets min(0.5, 0.25) = 0.25 and
    // shows as 30 by 30.
    if (frame.width > 0.0f && frame.height > 0.0f) {
        sprite->setScale(std::min(size.width / frame.width, size.height / frame.height));
    }
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition({size.width / 2.0f, size.height / 2.0f});
    sprite->setName("frame");
    box->addChild(sprite);
    return box;
}

// Colour and size are only the starting style; an element that names its own comes back with that
// in element.style. The size is cut to a whole number, so 20.8 parses as 20.
std::vector<native::RichTextElement> elementsOf(std::string_view markup, engine::Color3B colour, float fontSize) {
    return native::RichTextCreator::Parser(markup, native::RichTextStyle{rgbOf(colour), static_cast<int>(fontSize)});
}

}  // namespace

RichLabel RichTextHelper::label(std::string text, int fontSize, int colour, int opacity, std::string font) {
    // The packed colour is unpacked here and the other overload does the rest, so both clamp the
    // opacity alike.
    return label(std::move(text), fontSize, colourOf(static_cast<std::uint32_t>(colour)), opacity, std::move(font));
}

RichLabel RichTextHelper::label(std::string text, int fontSize, engine::Color3B colour, int opacity, std::string font) {
    // Clamping has to come before the narrowing to eight bits: 300 becomes 255, where a bare cast
    // would wrap to 44, and -5 becomes 0 instead of 251.
    return RichLabel{std::move(text), static_cast<float>(fontSize), colour,
                     static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)), std::move(font)};
}

std::string RichTextHelper::elementMarkup(const RichLabel& label) {
    // Large enough for the longest head: the fixed parts take 20 characters, the colour 6 and an
    // int at most 11, which with the final zero makes 38.
    char head[48];
    std::snprintf(head, sizeof head, "{t=label,fs=%d,c=%06X,txt=", static_cast<int>(label.fontSize),
                  static_cast<unsigned>(rgbOf(label.colour)));
    std::string out;
    std::string_view rest = label.markup;
    // Writes one label element per line and keeps the line breaks outside the braces. "a\n\nb"
    // gives the element for a, two breaks and the element for b; an empty line adds no element,
    // and empty markup gives an empty string.
    while (true) {
        const std::size_t cut = rest.find('\n');
        const std::string_view piece = rest.substr(0, cut);
        if (!piece.empty()) out.append(head).append(piece).append("}");
        // Must leave the loop before the remove_prefix below: npos + 1 wraps to 0, so the last
        // piece would be read again without end.
        if (cut == std::string_view::npos) break;
        out += '\n';
        rest.remove_prefix(cut + 1);
    }
    return out;
}

std::vector<RichTextHelper::Run> RichTextHelper::parse(std::string_view markup, engine::Color3B defaultColour) {
    std::vector<Run> runs;
    // The size 20 is only there to fill the style; a run keeps text and colour, so it does not
    // reach the result.
    for (const native::RichTextElement& element : elementsOf(markup, defaultColour, 20.0f)) {
        // Pictures and animations have no words to add. An image's text field holds its path,
        // which would otherwise turn up in the run's text. Buttons stay in, with their caption.
        if (element.kind == native::RichTextElement::Kind::Image || element.kind == native::RichTextElement::Kind::Frame) {
            continue;
        }
        const std::string text = element.kind == native::RichTextElement::Kind::NewLine ? "\n" : element.text;
        const engine::Color3B colour = colourOf(element.style.colour);
        // Neighbours of one colour become a single run, line breaks included, so two white texts
        // with a white break between them give one run. Only the last run is compared, which keeps
        // the reading order.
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
    // White is an arbitrary default, since the colours are dropped here. They can split the text
    // into several runs, but joining those gives back the same text.
    for (const Run& run : parse(markup, engine::Color3B::WHITE)) out += run.text;
    return out;
}

std::shared_ptr<engine::RichText> RichTextHelper::create(const RichLabel& label, float width) {
    auto rich = engine::RichText::create();
    // A positive width fixes the line width at which the text wraps and leaves the height at 0;
    // with zero or less the widget sizes itself to its content.
    if (width > 0.0f) {
        rich->ignoreContentAdaptWithSize(false);
        rich->setContentSize({width, 0.0f});
    }
    // Tags count up from 0 in element order. Each case below takes exactly one, so a tag is also
    // the element's index in the markup.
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
                // For an image the parser's text field is the picture's path, not words to show.
                rich->pushBackElement(engine::RichElementImage::create(tag++, colour, label.opacity, element.text));
                break;
            case native::RichTextElement::Kind::Button: {
                auto text = engine::RichElementText::create(tag++, colour, label.opacity, element.text, label.font,
                                                            static_cast<float>(element.style.fontSize));
                // A button is an ordinary text element with a link: the event name and its data
                // travel with the element. Link and underline are set before the push because the
                // pointer is moved away there.
                text->setLink(element.event, element.data);
                text->setUnderline(element.underline);
                rich->pushBackElement(std::move(text));
                break;
            }
            case native::RichTextElement::Kind::Frame:
                // The animation is a node of its own, and its box has the size the markup asked
                // for, so the line reserves that space whatever the size of the frames.
                rich->pushBackElement(engine::RichElementCustomNode::create(tag++, colour, label.opacity,
                                                                            frameNode(element)));
                break;
        }
    }
    return rich;
}

// Only the width of the size is used; the height follows from the content. The font size comes
// from the native creator's default, with white at full opacity as the starting style.
std::shared_ptr<engine::RichText> RichTextHelper::createRichText(std::string_view markup, engine::Size size) {
    const int fontSize = native::RichTextCreator::getInstance().getDefaultFontSize();
    auto rich = create(label(std::string(markup), fontSize, engine::Color3B::WHITE, 255), size.width);
    // Lays the elements out before returning, so the caller can measure the widget at once.
    rich->formatText();
    return rich;
}

std::string RichTextHelper::image(std::string_view path) {
    // The path is encoded because it sits inside the element's braces, where a comma or a brace
    // would otherwise be taken for markup.
    return "{t=image,src=" + native::RichTextCreator::encodeValue(path) + "}";
}

std::string RichTextHelper::button(std::string_view text, std::string_view eventName, std::string_view data, int flag,
                                   int colour, int fontSize, int opacity) {
    (void)opacity;  // the rich text's opacity applies to every element
    char head[40];
    // The mask keeps the colour to six hex digits, so -1 is written as FFFFFF, and the size is
    // held to 1 to 999. With both bounded the head takes 27 characters with its final zero, well
    // within the buffer.
    std::snprintf(head, sizeof head, "{t=button,fs=%d,c=%06X,", std::clamp(fontSize, 1, 999),
                  static_cast<unsigned>(colour) & 0xffffffu);
    std::string out = head;
    out += "ev=" + native::RichTextCreator::encodeValue(eventName);
    // Without data the field is left out altogether, and only a flag of exactly 1 asks for the
    // underline.
    if (!data.empty()) out += ",data=" + native::RichTextCreator::encodeValue(data);
    if (flag == 1) out += ",u=1";
    // The text runs to the element's "}": a line break or a brace in it would end it.
    std::string caption = Utils::escapeRichText(text);
    // Done after the escaping: a caption "a\nb" ends up as "a b" on one line.
    std::replace(caption.begin(), caption.end(), '\n', ' ');
    out += ",txt=" + caption + "}";
    return out;
}

std::string RichTextHelper::frame(std::string_view folder, std::string_view actionFile, int actionIndex, int width,
                                  int height) {
    // The numbers are forced into range instead of refused: an index of -1 is written as 0, a
    // width of 0 as 1 and a height of 5000 as 999. Folder and file are encoded like an image's
    // path.
    return "{t=frame,dir=" + native::RichTextCreator::encodeValue(folder) +
           ",act=" + native::RichTextCreator::encodeValue(actionFile) + ",id=" + std::to_string(std::max(0, actionIndex)) +
           ",w=" + std::to_string(std::clamp(width, 1, 999)) + ",h=" + std::to_string(std::clamp(height, 1, 999)) + "}";
}

// Reads blank-separated key=value pairs: "id=5 name=a=b" gives id as "5" and name as "a=b", since
// only the first "=" divides. A value therefore cannot hold a blank. The map's transparent
// comparison lets callers look a key up by string_view.
std::map<std::string, std::string, std::less<>> RichTextHelper::parseAttriParams(std::string_view text) {
    std::map<std::string, std::string, std::less<>> out;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view piece = text.substr(0, blank);
        const std::size_t eq = piece.find('=');
        // Pieces without "=" or with nothing before it are skipped, which also covers the empty
        // pieces between doubled blanks. "id=" is kept with an empty value, and a repeated key
        // takes its last value.
        if (eq != std::string_view::npos && eq > 0) {
            out[std::string(piece.substr(0, eq))] = std::string(piece.substr(eq + 1));
        }
        // After the last piece there is no blank to step over; npos + 1 would wrap to 0 and the
        // loop would never end.
        if (blank == std::string_view::npos) break;
        text.remove_prefix(blank + 1);
    }
    return out;
}
