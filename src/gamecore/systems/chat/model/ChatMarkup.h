// The chat block markup: faces, items, animations, positions, team posts
// and voices as blocks "<type=N attr=value>", a typed text as its blocks
// (the attribute escape Utils::encodeChatTextAttri keeps a value inside its
// attribute), the blocks of a received text, an item record's payload, and
// the colour codes of guide texts. Free functions.
// Game thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamecore/systems/chat/model/ChatMsg.h"

class UserItem;

namespace ChatMarkup {

std::string formatChatFace(int faceId);
std::string formatChatItem(int itemId);
std::string formatChatAnimation(std::string_view path);
std::string formatPos(std::string_view sceneName, int sceneId, int x, int y, int dungeonId);
std::string formatTeam(std::string_view caption, std::uint32_t teamId, int kind);
std::string formatVoice(std::string_view address, std::optional<int> seconds, std::string_view text);
// The item payload "##fields@@" of an item record.
std::string encodeItemData(const UserItem& item);
// The payload (without "##" and "@@") as an item record.
UserItem decodeItemData(std::string_view payload);
std::string formatChatText(std::string_view raw);
std::vector<ChatBlock> parseChatText(std::string_view text);
ChatBlock parseChatTextBlock(std::string_view inside);
// The chat colour codes ("#c" and six hex digits) of guide texts as rich-text colour marks.
std::string AnalyzeInfo(std::string_view text);

}  // namespace ChatMarkup
