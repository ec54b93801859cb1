// The line-breaking rule the text layouts keep for Chinese text: closing
// punctuation (，。、；：？！ and the closing brackets and quotes) never
// begins a line; the character before it goes down to the next line with it.
#pragma once

#include <cstdint>
#include <string_view>

#include <utf8.h>

namespace engine {

inline bool mayNotBeginLine(std::uint32_t cp) {
    switch (cp) {
        case ',': case '.': case ';': case ':': case '?': case '!': case ')': case ']': case '}':
        case 0x3001:  // 、
        case 0x3002:  // 。
        case 0xFF0C:  // ，
        case 0xFF0E:  // ．
        case 0xFF1A:  // ：
        case 0xFF1B:  // ；
        case 0xFF1F:  // ？
        case 0xFF01:  // ！
        case 0xFF09:  // ）
        case 0xFF3D:  // ］
        case 0xFF5D:  // ｝
        case 0x3009:  // 〉
        case 0x300B:  // 》
        case 0x300D:  // 」
        case 0x300F:  // 』
        case 0x3011:  // 】
        case 0x3015:  // 〕
        case 0x3017:  // 〗
        case 0x201D:  // ”
        case 0x2019:  // ’
        case 0x2026:  // …
        case 0xFF5E:  // ～
            return true;
        default:
            return false;
    }
}

// True when the text's first character may not begin a line.
inline bool beginsWithClosingMark(std::string_view text) {
    if (text.empty()) return false;
    return mayNotBeginLine(utf8::unchecked::peek_next(text.begin()));
}

}  // namespace engine
