// The rich-text creator's shared settings: the default font and font size of
// the rich texts the client builds, and the width table of the default font
// (the advance of each character), which lets a text be measured before it
// is laid out.
//
// Width table file: a JSON object whose members map one character (a UTF-8
// text) to its advance in pixels, for example {"a": 10, "中": 20}. Members
// that are not one character with a non-negative number are left out.
//
// The markup parser (Parser) turns the client's rich-text markup into plain
// elements that any renderer can lay out:
//   "{c=RRGGBB}"  six hex digits, either case: the colour of the text after it;
//   "{fs=N}"      N from 1 to 999: the font size of the text after it;
//   "\n"          a line break;
//   "{t=label,fs=N,c=RRGGBB,txt=TEXT}"  one text element in its own size and
//                 colour (fs and c optional, txt last: it runs to the "}");
//                 no mark holds a "{" between its braces;
//   "{t=image,src=PATH}"  an inline image.
//   "{t=button,fs=N,c=RRGGBB,ev=NAME,data=DATA,u=1,txt=TEXT}"  a text element
//                 that can be clicked: its click raises the event NAME with
//                 DATA on the rich text that shows it (fs, c, data and u
//                 optional; u=1 underlines it; ev and txt required);
//   "{t=frame,dir=FOLDER,act=FILE,id=N,w=W,h=H}"  an inline frame animation:
//                 action N of the action file FILE (frames in FOLDER),
//                 looping, drawn in a box of W x H (1 to 999 each).
// The values of ev, data, src, dir and act hold no "," or "}": a value that
// may is written with encodeValue ("%" followed by two hex digits for "%",
// ",", "{" and "}"), which the parser undoes.
// Anything else, a "{" that does not open a whole mark included, is text:
// a broken mark shows as typed and the parser never fails.
// One instance for the application; game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace native {

// The style of unmarked text: colour 0xRRGGBB and font size.
struct RichTextStyle {
    std::uint32_t colour = 0xffffff;
    int fontSize = 20;
    bool operator==(const RichTextStyle&) const = default;
};

struct RichTextElement {
    enum class Kind { Text, NewLine, Image, Button, Frame };
    Kind kind = Kind::Text;
    // The text of a text or button element, the path of an image, the folder
    // of a frame animation.
    std::string text;
    RichTextStyle style;
    // A button's event name and data, and whether it is underlined.
    std::string event{};
    std::string data{};
    bool underline = false;
    // A frame animation's action file, action and box.
    std::string actionFile{};
    int action = 0;
    int width = 0;
    int height = 0;
    bool operator==(const RichTextElement&) const = default;
};

class RichTextCreator {
public:
    static RichTextCreator& getInstance();

    RichTextCreator(const RichTextCreator&) = delete;
    RichTextCreator& operator=(const RichTextCreator&) = delete;

    // Reads the width table from the file, replacing the one held. A missing
    // or malformed file is logged and keeps the table held (false).
    bool loadFontWidthTable(const std::string& path);
    bool hasFontWidthTable() const { return !state_.widths.empty(); }
    // The advance of one character, or nothing when the table has none.
    std::optional<float> getCharWidth(std::string_view character) const;

    void setDefaultFontSize(int size) { state_.fontSize = size; }
    int getDefaultFontSize() const { return state_.fontSize; }
    void setDefaultFont(std::string font) { state_.font = std::move(font); }
    const std::string& getDefaultFont() const { return state_.font; }

    // The elements of the markup, in order; unmarked text has `defaults`.
    // Neighbouring text of one style is one element.
    static std::vector<RichTextElement> Parser(std::string_view markup, RichTextStyle defaults);
    // A value made safe for an element key other than txt (see above), and back.
    static std::string encodeValue(std::string_view value);
    static std::string decodeValue(std::string_view value);

    // Back to the start: no table, size 20, no font.
    void reset() { state_ = State{}; }

private:
    RichTextCreator() = default;

    struct State {
        std::unordered_map<std::string, float> widths;
        int fontSize = 20;
        std::string font;
    };
    State state_;
};

}  // namespace native
