// Finds the default font of the desktop backend without fontconfig: the
// setting when it names a file that exists, else the first existing one of
// a list of candidates (CJK fonts first, since player texts are Chinese);
// and the files that the font names of the layouts stand for.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FontLocator {
public:
    // The candidates in the order they are tried after the setting.
    static const std::vector<std::string>& candidates();
    // The font file to use; empty when neither the setting nor any candidate exists.
    static std::string locate(std::string_view setting);
    // The same over a given list (tests).
    static std::string locate(std::string_view setting, const std::vector<std::string>& candidates);

    // The font names of the layouts and the code that stand for a font file:
    // the resource "fonts/names.json", an object of name -> file, where an
    // empty file is the default font. Empty when there is no such table (a
    // table that cannot be read is logged).
    using NameTable = std::map<std::string, std::string, std::less<>>;
    static NameTable readNameTable();
    // The file a text style's font name stands for: the name itself when it
    // is a file, else the resource of that name, else the table's file for it
    // (the default font for an empty one); nothing for a name that is none
    // of these.
    static std::optional<std::string> resolve(std::string_view name, const NameTable& names,
                                              const std::string& defaultFont);

    // The characters of the UTF-8 text that the font file has no glyph for
    // (each once, in the order of the text; such a character draws as a box
    // or a question mark); nothing when the file does not open or the text
    // is not UTF-8.
    static std::optional<std::u32string> missingGlyphs(const std::string& fontFile, std::string_view utf8);
};

}  // namespace engine
