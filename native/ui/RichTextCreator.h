// The rich-text creator's shared settings: the default font and font size of
// the rich texts the client builds, and the width table of the default font
// (the advance of each character), which lets a text be measured before it
// is laid out.
//
// Width table file: a JSON object whose members map one character (a UTF-8
// text) to its advance in pixels, for example {"a": 10, "中": 20}. Members
// that are not one character with a non-negative number are left out.
// One instance for the application; game thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace native {

class RichTextCreator {
public:
    static RichTextCreator& getInstance();

    RichTextCreator(const RichTextCreator&) = delete;
    RichTextCreator& operator=(const RichTextCreator&) = delete;

    // Reads the width table from the file, replacing the one held. A missing
    // or malformed file is logged and keeps the table held (false).
    bool loadFontWidthTable(const std::string& path);
    bool hasFontWidthTable() const { return !widths_.empty(); }
    // The advance of one character, or nothing when the table has none.
    std::optional<float> getCharWidth(std::string_view character) const;

    void setDefaultFontSize(int size) { fontSize_ = size; }
    int getDefaultFontSize() const { return fontSize_; }
    void setDefaultFont(std::string font) { font_ = std::move(font); }
    const std::string& getDefaultFont() const { return font_; }

    // Back to the start: no table, size 20, no font (tests).
    void resetForTests();

private:
    RichTextCreator() = default;

    std::unordered_map<std::string, float> widths_;
    int fontSize_ = 20;
    std::string font_;
};

}  // namespace native
