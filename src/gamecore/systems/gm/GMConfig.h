// The GM hotkey table of the desktop scene: key names to GM command texts.
// The commands travel as chat on channel 7 (ChatModel::sendGMChatInfo); the
// game server decides whether the account may use them. Developer facility:
// the table exists in the debug build only.
#pragma once

#ifndef NDEBUG

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

class GMConfig {
public:
    GMConfig() = delete;

    // Every entry in table order: {key name, command}.
    static const std::vector<std::pair<std::string_view, std::string_view>>& entries();
    // The command of the key name ("KEY_F1"), or nothing.
    static std::optional<std::string_view> command(std::string_view keyName);
};

#endif  // NDEBUG
