// Constants and small text helpers that windows all over the client share:
// direction codes, text and quality colours, VIP level marks and the Chinese
// number words.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// ---- direction codes (an actor starts facing DIR_RIGHT) --------------------

inline constexpr int DIR_LEFT = 1;
inline constexpr int DIR_RIGHT = 2;
inline constexpr int DIR_UP = 3;
inline constexpr int DIR_DOWN = 4;
inline constexpr int DIR_JUMP_UP = 5;
inline constexpr int DIR_JUMP_DOWN = 6;

// ---- colours ---------------------------------------------------------------

struct ColorRGB {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr bool operator==(const ColorRGB&) const = default;
    // Six lower-case hex digits, as the text markup "{c=32373b}" writes them.
    std::string hex() const;
};

// Named text colours.
struct CommonColor {
    static constexpr ColorRGB TEXT_COLOR_BLACK{0x32, 0x37, 0x3b};
    static constexpr ColorRGB TEXT_COLOR_BLUE{0x26, 0x69, 0xa8};
    static constexpr ColorRGB TEXT_COLOR_WHITE{0xcd, 0xd9, 0xe4};
    static constexpr ColorRGB TEXT_COLOR_YELLOW{0xf6, 0xd6, 0x00};
    static constexpr ColorRGB TEXT_COLOR_GREEN1{0x85, 0xf4, 0x8a};
    static constexpr ColorRGB TEXT_COLOR_GREEN2{0x2c, 0x86, 0x3f};
    static constexpr ColorRGB TEXT_COLOR_RED{0xc4, 0x1c, 0x1c};
    static constexpr ColorRGB TEXT_TITLE_COLOR{0x43, 0x36, 0x31};
    static constexpr ColorRGB TEXT_TAB_COLOR{0xff, 0xf1, 0xc4};
    static constexpr ColorRGB TEXT_TAB_SELECT_COLOR{0x81, 0x38, 0x0d};
};

// Item-quality colours.
struct CommonQualityColor {
    static constexpr ColorRGB COLOR_GREE{0x12, 0xB9, 0x1E};
    static constexpr ColorRGB COLOR_BLUE{0x2B, 0x82, 0xD8};
    static constexpr ColorRGB COLOR_PURPLE{0xC5, 0x3A, 0xDA};
    static constexpr ColorRGB COLOR_ORANGE{0xCF, 0x9E, 0x1C};
    static constexpr ColorRGB COLOR_RED{0xFF, 0x00, 0x00};
};

// The colour of item quality 1 to 5 (green, blue, purple, orange, red);
// nothing for any other quality.
std::optional<ColorRGB> QualityColorCommon(int quality);

// ---- VIP level marks -------------------------------------------------------

// The display form of VIP level 0 to 15, shown right after "至尊": empty for
// 0, "Ⅰ" to "Ⅻ" for 1 to 12, "XIII", "XIV", "XV" for 13 to 15. Any other
// level is logged and gives the empty text.
std::string_view VIP_NUMBER(int level);

// ---- Chinese number words --------------------------------------------------

// The words for 0 to 10; the word for n is at index n.
inline constexpr std::array<std::string_view, 11> g_num_txt{"零", "一", "二", "三", "四", "五",
                                                            "六", "七", "八", "九", "十"};
inline constexpr std::array<std::string_view, 5> g_num_unit_cn{"十", "百", "千", "万", "亿"};
// The formal digits for 0 to 9; the digit for n is at index n.
inline constexpr std::array<std::string_view, 10> g_num_txt2{"零", "壹", "贰", "叁", "肆",
                                                             "伍", "陆", "柒", "捌", "玖"};

// The Chinese words for a whole number from 0 to 99 ("十", "十二", "二十五");
// the empty text below 0 or above 99.
std::string Num2Cn(std::int64_t n);

// The characters of a text one per line, for vertical labels ("五阶" ->
// "五\n阶"). Characters of any UTF-8 length are kept whole; a text that is
// not valid UTF-8 is logged and comes back unchanged.
std::string g_func_transformToVerticalFont(std::string_view text);

// Hands a JSON text to the phone's native layer when the device services
// offer that; otherwise does nothing.
void sendMsgToPhone(std::string_view json);
