/*
 * Both functions step through the text by the length that leadLength reads from a lead byte. That
 * length is at least 1, so each walk advances and ends.
 */
#include "common/utils/TextMeasure.h"

namespace {

std::size_t leadLength(unsigned char lead) {
    if (lead >= 0xFC) return 6;
    if (lead >= 0xF8) return 5;
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::size_t utf8len(std::string_view text) {
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        ++count;
        // This may step past the end: a lone 0xE4 counts once, then i is 3.
        i += leadLength(static_cast<unsigned char>(text[i]));
    }
    return count;
}

bool utf8byte4(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0) return true;
        i += leadLength(lead);
    }
    return false;
}
