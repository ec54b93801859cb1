// The chat block markup: faces, items, animations, positions, team posts
// and voices as blocks "<type=N attr=value>", a typed text as its blocks
// (the attribute escape Utils::encodeChatTextAttri keeps a value inside its
// attribute), the blocks of a received text, an item record's payload, and
// the colour codes of guide texts. Stateless; the chat model's operations.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamecore/systems/chat/model/ChatMsg.h"

class UserItem;

class ChatMarkup {
public:
    static std::string formatChatFace(int faceId);
    static std::string formatChatItem(int itemId);
    static std::string formatChatAnimation(std::string_view path);
    static std::string formatPos(std::string_view sceneName, int sceneId, int x, int y, int dungeonId);
    static std::string formatTeam(std::string_view caption, std::uint32_t teamId, int kind);
    static std::string formatVoice(std::string_view address, std::optional<int> seconds, std::string_view text);
    // The item payload "##fields@@" of an item record.
    static std::string encodeItemData(const UserItem& item);
    // The payload (without "##" and "@@") as an item record.
    static UserItem decodeItemData(std::string_view payload);
    static std::string formatChatText(std::string_view raw);
    static std::vector<ChatBlock> parseChatText(std::string_view text);
    static ChatBlock parseChatTextBlock(std::string_view inside);
    // The chat colour codes ("#c" and six hex digits) of guide texts as rich-text colour marks.
    static std::string AnalyzeInfo(std::string_view text);
};
