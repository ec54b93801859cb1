// Utils: splitting texts.
#include "common/utils/Utils.h"

// Empty pieces are kept, so the result has one piece more than there are separators: "a,,b" gives
// "a", "" and "b", and an empty text gives one empty piece.
std::vector<std::string> Utils::Split_old(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at `from` every time without moving it, and the loop would
    // never end.
    if (separator.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    size_t from = 0;
    while (true) {
        const size_t at = text.find(separator, from);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(from));
            return pieces;
        }
        pieces.emplace_back(text.substr(from, at - from));
        from = at + separator.size();
    }
}

std::vector<std::string> Utils::Split(std::string_view text, char separator) {
    return Split_old(text, std::string_view(&separator, 1));
}

std::vector<std::string> Utils::get_params(std::string_view text, char separator) {
    return Split(text, separator);
}
