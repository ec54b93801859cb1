// The word handling that the developer console's commands share (debug
// build only; private to this folder).
#pragma once

#ifndef NDEBUG

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

namespace consoledetail {

inline std::string refused(std::string_view why) {
    return fmt::format("refused: {}", why);
}

// The first word and the rest after the blanks that follow it.
inline std::pair<std::string, std::string> splitWord(const std::string& text) {
    const std::size_t end = text.find_first_of(" \t");
    if (end == std::string::npos) return {text, {}};
    const std::size_t rest = text.find_first_not_of(" \t", end);
    return {text.substr(0, end), rest == std::string::npos ? std::string() : text.substr(rest)};
}

}  // namespace consoledetail

#endif  // NDEBUG
