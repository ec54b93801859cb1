// RichTextHelper lies outside the client: the builder of the rich texts that
// dialogs show. This stand-in is the least its callers need: a label is a
// text in the game's colour markup with its font size, colour and opacity,
// and create() turns it into the engine's rich text.
//
// The markup is the one native::RichTextCreator::Parser reads: colour and
// font-size marks, line breaks, label and image elements; a broken mark is
// text. Outside text put into markup goes through Utils::escapeRichText
// first, so it cannot open or close a mark.
// Game thread only.
// stand-in: outside
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class RichElement;
class RichText;
}

struct RichLabel {
    std::string markup;
    float fontSize = 20.0f;
    engine::Color3B colour = engine::Color3B::WHITE;
    std::uint8_t opacity = 255;
    std::string font;  // empty: the default font
};

class RichTextHelper {
public:
    // One run of the markup in one colour (line breaks as "\n", images left out).
    struct Run {
        std::string text;
        engine::Color3B colour;
        bool operator==(const Run&) const = default;
    };

    // A label of the markup (colour 0xrrggbb for the text before any mark).
    static RichLabel label(std::string text, int fontSize, int colour, int opacity, std::string font = {});
    static RichLabel label(std::string text, int fontSize, engine::Color3B colour, int opacity, std::string font = {});
    // The label as element markup "{t=label,fs=N,c=RRGGBB,txt=TEXT}" in its size and colour; a line break of
    // its text is written as a break between elements. Labels' markups join by concatenation. The text is
    // taken as plain text: outside text in it must have been escaped (Utils::escapeRichText).
    static std::string elementMarkup(const RichLabel& label);
    // The runs of the markup; the text before any mark has the default colour.
    static std::vector<Run> parse(std::string_view markup, engine::Color3B defaultColour);
    // The text of the markup without its marks.
    static std::string plainText(std::string_view markup);
    // The rich text of the label, wrapped to the width (0: no wrap).
    static std::shared_ptr<engine::RichText> create(const RichLabel& label, float width = 0.0f);
    // The markup laid out at the width of `size` (0: no wrap; the height is
    // always free), unmarked text in the creator's default font size, white.
    static std::shared_ptr<engine::RichText> createRichText(std::string_view markup, engine::Size size);

    // An image element of the file (a path below the resource root), pushed
    // after the text elements of a rich text (the revive dialog's gold icon).
    static std::shared_ptr<engine::RichElement> image(std::string path);
};
