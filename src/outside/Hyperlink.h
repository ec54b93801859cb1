// Hyperlink lies outside the client: the face-code parser of chat and guide
// texts. This stand-in turns each face code, a number in angle brackets
// ("<30>"), into an inline image of the rich-text markup
// ("{t=image,src=ui/face/30.png}"); anything else stays as it is.
// stand-in: outside
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace Hyperlink {

inline std::string parse_face(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            std::size_t j = i + 1;
            while (j < text.size() && j - i <= 3 && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            if (j > i + 1 && j < text.size() && text[j] == '>') {
                out += "{t=image,src=ui/face/";
                out.append(text.substr(i + 1, j - i - 1));
                out += ".png}";
                i = j;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace Hyperlink
