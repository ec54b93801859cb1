// Additions to the standard text operations that the whole client shares.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class stringEX {
public:
    stringEX() = delete;

    // The pieces of `text` between matches of `separator`, empty pieces
    // dropped (so leading, trailing or doubled separators give no empty
    // entry, and the empty text gives an empty list). The separator is matched
    // literally ("," or the two characters ",:"), except that a bracketed set
    // such as "[.]" or "[,;]" matches any one character it holds ("%x" in a
    // set stands for x). An empty separator leaves the text in one piece.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);

    struct PathParts {
        std::string dir;   // up to and including the last '/' or '\\'
        std::string name;  // the file name after dir
        std::string ext;   // after the last dot of the name; empty when it has none
    };
    static PathParts splitpath(std::string_view path);

    // A number as it is joined into a text without a format: the shortest
    // form with up to 14 significant digits ("1", "0.5", "1e+15").
    static std::string numberText(double value);
    // A figure as the growth pages write it: a whole number without a
    // fraction (below 1e15 in size), any other in fmt's shortest form; NaN
    // and infinities as "0".
    static std::string figureText(double value);

    // A whole decimal number ("42", " -7 ", "+3"), blanks around it allowed;
    // nothing for anything else or a number outside 64 bits.
    static std::optional<std::int64_t> wholeNumber(std::string_view text);
};
