/*
 * Turns small values into display text or colours for windows to use. The lookups by quality, VIP
 * level and number check their range before indexing a fixed table, so a value outside it gives an
 * empty result instead of a bad read. The vertical text and the phone message work on UTF-8 or
 * JSON passed in by the caller. No function keeps state between calls.
 */
#include "common/CommonDefines.h"

#include <fmt/format.h>
#include <utf8.h>

#include "common/Log.h"
#include "native/system/SystemHelpers.h"

std::string ColorRGB::hex() const {
    // Each channel is padded to two digits, so the result is always six long: {5, 0, 255} gives
    // "0500ff".
    return fmt::format("{:02x}{:02x}{:02x}", r, g, b);
}

std::optional<ColorRGB> QualityColorCommon(int quality) {
    static constexpr std::array<ColorRGB, 5> kByQuality{
        CommonQualityColor::COLOR_GREE, CommonQualityColor::COLOR_BLUE, CommonQualityColor::COLOR_PURPLE,
        CommonQualityColor::COLOR_ORANGE, CommonQualityColor::COLOR_RED};
    // Quality counts from 1 and the table from 0, hence the shift below: quality 3 reads index 2,
    // purple.
    if (quality < 1 || quality > static_cast<int>(kByQuality.size())) return std::nullopt;
    return kByQuality[static_cast<size_t>(quality - 1)];
}

std::string_view VIP_NUMBER(int level) {
    static constexpr std::array<std::string_view, 16> kMarks{"",  "Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ",    "Ⅵ",   "Ⅶ",
                                                             "Ⅷ", "Ⅸ", "Ⅹ", "Ⅺ", "Ⅻ", "XIII", "XIV", "XV"};
    if (level < 0 || level >= static_cast<int>(kMarks.size())) {
        Log::logError("VIP_NUMBER: no mark for VIP level", level);
        return {};
    }
    return kMarks[static_cast<size_t>(level)];
}

std::string Num2Cn(std::int64_t n) {
    // This must come before the casts: a negative number turned into size_t would become a huge
    // index.
    if (n < 0 || n > 99) return {};
    const auto tens = static_cast<size_t>(n / 10);
    const auto units = static_cast<size_t>(n % 10);
    // Handles 0 to 9, and is the only way the word for zero is produced.
    if (tens == 0) return std::string(g_num_txt[units]);
    std::string text;
    // The tens digit is written only from 20 up. 12 gives "十二" without a leading "一", 25 gives
    // "二十五", and 20 stops at "二十" because its units are 0.
    if (tens > 1) text += g_num_txt[tens];
    text += g_num_unit_cn[0];
    if (units > 0) text += g_num_txt[units];
    return text;
}

std::string g_func_transformToVerticalFont(std::string_view text) {
    // Checked up front because utf8::next throws on a malformed sequence.
    if (!utf8::is_valid(text.begin(), text.end())) {
        Log::logError("vertical text: not valid UTF-8, left as it is");
        return std::string(text);
    }
    std::string out;
    // Each character takes at least one byte and adds at most one line break, so twice the input
    // size always suffices and the string never has to grow.
    out.reserve(text.size() * 2);
    auto it = text.begin();
    while (it != text.end()) {
        auto start = it;
        utf8::next(it, text.end());
        // The break goes before every character but the first, so the text has no trailing one and
        // an empty input stays empty.
        if (start != text.begin()) out.push_back('\n');
        out.append(start, it);
    }
    return out;
}

namespace {

// Passes the text on when the device services offer sendMsgToPhone.
template <typename Services>
void forwardToPhone(std::string_view json) {
    // The test depends on the template parameter, so when the function is lacking the branch is
    // dropped and the code still compiles. In a plain function the same test would be a compile
    // error.
    if constexpr (requires { Services::sendMsgToPhone(json); }) {
        Services::sendMsgToPhone(json);
    }
}

}  // namespace

void sendMsgToPhone(std::string_view json) {
    forwardToPhone<native::SystemHelpers>(json);
}
