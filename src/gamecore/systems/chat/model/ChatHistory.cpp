/*
 * Turns the hero's private chats into one text, a nested literal after "ChatContent=", and writes
 * it to a file in the data folder. The messages are first built up as a tree of Value nodes, then
 * pack walks that tree recursively, so escaping happens in a single place. A write replaces the
 * whole file with the chats of the hero it was given.
 */
#include "gamecore/systems/chat/model/ChatHistory.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <utility>

#include <fmt/format.h>

#include "common/Log.h"
#include "common/utils/StringEx.h"
#include "native/storage/DataDir.h"

std::string ChatHistory::historyPath() {
    return (std::filesystem::path(native::dataDir()) / "chat" / "chatcontent.txt").string();
}

// Each element of a list or map is followed by a comma, the last one too: a list of true and the
// string a becomes {true,'a',}.
std::string ChatHistory::pack(const Value& value) {
    switch (value.kind) {
        case Value::Kind::Nil: return "nil";
        case Value::Kind::Bool: return value.boolean ? "true" : "false";
        case Value::Kind::Number:
            // Infinity and NaN have no literal form here and go out as 0.
            return std::isfinite(value.number) ? stringEX::numberText(value.number) : "0";
        case Value::Kind::String: {
            std::string out = "'";
            // The bytes are taken as unsigned so that those from 0x80 up, as in Chinese text, pass
            // through unchanged. As signed chars they would be negative and fall under the test
            // for control characters.
            for (unsigned char c : value.text) {
                if (c == '\'' || c == '\\') {
                    out += '\\';
                    out += static_cast<char>(c);
                } else if (c == '\n') {
                    out += "\\n";
                } else if (c == '\r') {
                    out += "\\r";
                } else if (c < 0x20 || c == 0x7f) {
                    // Padding to three digits keeps a digit that follows in the text out of the
                    // escape: a tab and then 1 becomes \0091.
                    out += fmt::format("\\{:03d}", c);
                } else {
                    out += static_cast<char>(c);
                }
            }
            return out + "'";
        }
        case Value::Kind::List: {
            std::string out = "{";
            for (const auto& item : value.list) out += pack(item) + ",";
            return out + "}";
        }
        case Value::Kind::Map: {
            std::string out = "{";
            for (const auto& [k, v] : value.map) out += "[" + pack(k) + "]=" + pack(v) + ",";
            return out + "}";
        }
    }
    return "nil";
}

namespace {

using PackValue = ChatHistory::Value;

PackValue mapOf(std::vector<std::pair<PackValue, PackValue>> pairs) {
    PackValue v;
    v.kind = PackValue::Kind::Map;
    v.map = std::move(pairs);
    return v;
}
PackValue listOf(std::vector<PackValue> items) {
    PackValue v;
    v.kind = PackValue::Kind::List;
    v.list = std::move(items);
    return v;
}
PackValue key(const char* name) { return PackValue::of(std::string(name)); }
PackValue packNumber(double n) { return PackValue::of(n); }

// Ids travel as double, which holds whole numbers exactly up to 2 to the 53rd power.
PackValue packSender(const ChatSender& f) {
    return mapOf({{key("num"), packNumber(f.num)},
                  {key("id"), packNumber(static_cast<double>(f.id))},
                  {key("name"), PackValue::of(f.name)},
                  {key("channelId"), packNumber(f.channelId)},
                  {key("chatText"), PackValue::of(f.chatText)},
                  {key("sendToId"), packNumber(static_cast<double>(f.sendToId))},
                  {key("sendToname"), PackValue::of(f.sendToname)},
                  {key("sex"), packNumber(f.sex)},
                  {key("level"), packNumber(f.level)},
                  {key("icontId"), packNumber(f.icontId)},
                  {key("time"), packNumber(static_cast<double>(f.time))},
                  {key("type"), packNumber(f.type)}});
}

// The sender is dereferenced without a test, so a message handed in must have one.
PackValue packMessage(const ChatMsg& m) {
    std::vector<PackValue> blocks;
    for (const ChatBlock& b : m.getMsgs()) {
        std::vector<std::pair<PackValue, PackValue>> attrs;
        for (const auto& [k, v] : b.attriParams) attrs.emplace_back(PackValue::of(k), PackValue::of(v));
        blocks.push_back(mapOf({{key("msgType"), packNumber(b.msgType)}, {key("attriParams"), mapOf(std::move(attrs))}}));
    }
    return mapOf({{key("channelId"), packNumber(m.getChannelId())},
                  {key("from"), packSender(*m.getFrom())},
                  {key("msgs"), listOf(std::move(blocks))}});
}

}  // namespace

bool ChatHistory::write(std::int64_t heroId, const std::map<std::int64_t, std::vector<ChatMsgPtr>>& secretTable) {
    const std::filesystem::path path = historyPath();
    std::error_code ec;
    // An error from exists counts as no file, and the write goes on. With no file yet, even an
    // empty table is written.
    if (std::filesystem::exists(path, ec) && secretTable.empty()) return false;
    std::vector<std::pair<PackValue, PackValue>> store;
    for (const auto& [partner, list] : secretTable) {
        std::vector<PackValue> messages;
        for (const auto& m : list) messages.push_back(packMessage(*m));
        store.emplace_back(packNumber(static_cast<double>(partner)), listOf(std::move(messages)));
    }
    // The hero's id maps to a list with one entry, the map from partner to messages. With no chats
    // that entry is an empty list, so for an id written as H the text is {[H]={{},},}.
    const PackValue whole =
        mapOf({{packNumber(static_cast<double>(heroId)), listOf({store.empty() ? listOf({}) : mapOf(std::move(store))})}});
    const std::string text = "ChatContent=" + pack(whole);
    // Written next to the file, then renamed over it: a failed write leaves the old file whole.
    if (native::makeDirectories(path.parent_path().string())) {
        const std::filesystem::path temp = path.string() + ".tmp";
        bool written = false;
        {
            // The inner scope closes the stream before the rename, which some platforms refuse
            // while the file is open.
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << text;
            written = static_cast<bool>(out.flush());
        }
        // The rename sets ec anew, so the test below sees its result and not that of the exists
        // call above.
        if (written) std::filesystem::rename(temp, path, ec);
        if (!written || ec) {
            std::filesystem::remove(temp, ec);
            Log::logError("ChatModel.saveChatData: the chat history could not be written");
        }
    }
    // True means that the save was not skipped; it doesn't say that the file reached the disk.
    return true;
}
