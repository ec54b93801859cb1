#include "gamecore/systems/gm/GMConfig.h"

#ifndef NDEBUG

const std::vector<std::pair<std::string_view, std::string_view>>& GMConfig::entries() {
    // Only the F1 and F2 entries have a key that sends them.
    static const std::vector<std::pair<std::string_view, std::string_view>> table = {
        {"KEY_F1", "@acceptrole 26"},
        {"KEY_F2", "@finishmainquest"},
        {"KEY_1", "@addmoney 3 50"},
    };
    return table;
}

std::optional<std::string_view> GMConfig::command(std::string_view keyName) {
    for (const auto& [key, text] : entries()) {
        if (key == keyName) return text;
    }
    return std::nullopt;
}

#endif  // NDEBUG
