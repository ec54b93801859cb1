// RichTextHelper lies outside the client: the one builder of the rich texts
// that dialogs, notices and chat show. A label is a text in the game's
// colour markup with its font size, colour and opacity; the element makers
// (elementMarkup, image, button, frame) each return a piece of markup, and
// pieces join by concatenation; create() and createRichText() turn markup
// into the engine's rich text.
//
// The markup is the one native::RichTextCreator::Parser reads: colour and
// font-size marks, line breaks, label, image, button and frame elements; a
// broken mark is text. Outside text put into markup goes through
// Utils::escapeRichText first, so it cannot open or close a mark.
//
// A button is clickable text: a click raises its event with its data on the
// rich text that shows it (engine::RichText::addLinkListener); the rich text
// and its listeners go together, so a listener needs no handle.
// Game thread only.
// stand-in: outside
#pragma once

#include <cstdint>
#include <functional>
#include <map>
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

    // An inline image of the file (a path below the resource root).
    static std::string image(std::string_view path);
    // Clickable text in its colour (0xrrggbb), size and opacity: a click
    // raises `eventName` with `data` on the showing rich text. Flag 1
    // underlines the text; any other flag leaves it plain. The text is taken
    // as plain text (escaped as label texts are); the event name and the data
    // may hold any character.
    static std::string button(std::string_view text, std::string_view eventName, std::string_view data, int flag,
                              int colour, int fontSize, int opacity = 255);
    // An inline frame animation: action `actionIndex` of the action file
    // (frames below `folder`), looping, drawn in a box of width x height.
    static std::string frame(std::string_view folder, std::string_view actionFile, int actionIndex, int width,
                             int height);
    // The pairs "name=value" of a text, separated by blanks: name to value.
    // A piece without "=" is left out; a later name replaces an earlier one;
    // a value runs to the next blank (so it holds no blank).
    static std::map<std::string, std::string, std::less<>> parseAttriParams(std::string_view text);
};
